#include "hilfe/rtf/rtfreader.h"

#include "hilfe/rtf/codepages.h"
#include "hilfe/rtf/heightbound.h"
#include "hilfe/rtf/keywords.h"
#include "hilfe/rtf/tokenizer.h"

#include <QBuffer>
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLocale>
#include <QScreen>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace rtf {

namespace {

// Limits that keep absurd values of a damaged file from turning into absurd work.
constexpr int kMaxDepth = 256;         // deeper groups share the state of this level
constexpr int kMaxColumns = 63;        // as many cells as a row may define
constexpr int kMaxPictureSide = 4000;  // pixels, shown size
constexpr qint64 kMaxPicturePixels = 16 * 1024 * 1024;  // of one picture
constexpr int kPlaceholderSide = 24;
// Characters of a word before it gets a zero-width space as a place to break the
// line. Qt seeks the end of a word before it breaks the word across lines, so
// each line of a longer word costs time in the word's length, and a paragraph
// that is one long word takes time in its square. Words of real text are far
// shorter; long ones (addresses, tables set as text) can break where they must.
constexpr int kMaxWordLength = 100;
// Characters of a paragraph before it is ended at the next blank (or, in a
// word without one, within kMaxWordLength). Qt lays a paragraph out as a
// whole, and again for every width a view tries while it shows its scroll
// bar, where it lays out many paragraphs a screen at a time. A paragraph of
// the help has a few hundred characters.
constexpr int kMaxParagraphLength = 10000;
constexpr int kMaxLength = 30000;  // twips (about 50 cm) for indents, spacing, tabs

int clampTwips(int v) {
    return std::clamp(v, -kMaxLength, kMaxLength);
}

double pixels(int twips) {
    return twips / 15.0;  // 96 dots per inch
}

enum class Dest : uint8_t { Body, Skip, FontTable, ColorTable, Pict, FieldInst };

struct CharProps {
    int font = -1;  ///< number from the font table; -1: the default font
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;
    int8_t vertical = 0;  ///< 1 superscript, -1 subscript
    int foreground = 0;   ///< colour table index; 0 is automatic
    int background = 0;
    int link = -1;  ///< hyperlink target of the field this text is the result of
    bool operator==(const CharProps&) const = default;
};

struct ParaProps {
    Qt::Alignment align = Qt::AlignLeft;
    int left = 0;
    int right = 0;
    int first = 0;
    int before = 0;
    int after = 0;
    int line = 0;
    bool lineMultiple = false;
    bool inTable = false;
    std::vector<int> tabs;
    bool operator==(const ParaProps&) const = default;
};

struct Group {
    CharProps chr;
    ParaProps para;
    Dest dest = Dest::Body;
    int uc = 1;          ///< characters of fallback after each \uN
    int field = -1;      ///< index of the field this group belongs to
    bool inUpr = false;  ///< inside \upr, whose \ud part is read
    bool ownsPict = false;
};

struct Font {
    QString family;
    QFont::StyleHint hint = QFont::AnyStyle;
    int codePage = 0;  ///< 0: the document's
};

struct Picture {
    enum class Kind { None, Png, Jpeg, Other } kind = Kind::None;
    QByteArray data;
    int nibble = -1;  ///< a pending high half-byte of the hex data
    int widthGoal = 0;
    int heightGoal = 0;
    int scaleX = 100;
    int scaleY = 100;
};

/// A piece of a paragraph waiting for its paragraph mark.
struct Run {
    QString text;
    CharProps props;
    int picture = -1;  ///< a picture: its index in the paragraph's pictures
};

/// A paragraph of a table cell, held with its formats until the table is complete.
struct CellParagraph {
    struct Piece {
        QString text;
        QTextCharFormat format;  ///< a QTextImageFormat for a picture
        bool picture = false;
    };
    std::vector<Piece> pieces;
    QTextBlockFormat block;
    QTextCharFormat blockChar;
    bool formatted = false;  ///< false: the cell's own empty paragraph, never ended
};
using CellContent = std::vector<CellParagraph>;

/// A table being read. It goes into the document in one piece when it ends:
/// Qt's table rebuilds its whole cell grid after every added row, so a table
/// grown row by row would cost time in the square of its rows.
struct PendingTable {
    QTextTableFormat format;
    int columns = 1;  ///< as many as the first row's cell boundaries define
    std::vector<std::vector<CellContent>> rows;
};

/// Pixels per pixel at 96 dots per inch: fonts given in points grow on a
/// screen set finer, and Qt's layout grows margins and line heights with them.
double screenScale() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? std::max(1.0, screen->logicalDotsPerInchY() / 96.0) : 1.0;
}

class Reader {
public:
    explicit Reader(QTextDocument& doc) : doc_(doc), cursor_(&doc), scale_(screenScale()) {}
    void run(std::string_view data);

private:
    void readTokens(std::string_view data);
    Group& g() { return stack_.back(); }
    void openGroup();
    void closeGroup();
    void word(const Token& t, Kw kw);
    void symbol(char s);
    void text(std::string_view bytes);
    void byte(uint8_t b);
    void unicode(int32_t n);
    void destination(Kw kw, bool ignorable);

    // Text of the current paragraph.
    void appendByte(char b);
    bool appendRun(std::string_view bytes);
    void appendChars(QStringView chars);
    void prepareAppend();
    void flushBytes();
    void flushText();
    bool countCharacter(bool blank);
    void breakLongWords(QString& text);
    QTextCharFormat charFormat(const CharProps& p);

    // Paragraphs and tables.
    enum class Mark { Paragraph, Cell, End };
    void endParagraph(Mark mark);
    bool heightFits(bool cell);
    double cellWidth() const;
    void endCellParagraph(Mark mark);
    void startTable();
    void insertTable();
    void insertParagraphs(QTextCursor& c, const std::vector<CellParagraph>& paragraphs);
    static void insertPieces(QTextCursor& c, const CellParagraph& p);
    QTextBlockFormat blockFormat();

    // Tables of the header.
    void commitFont();
    void commitColour();
    void finishPicture();
    QString placeholder();
    int codePage();

    QTextDocument& doc_;
    QTextCursor cursor_;
    CodePages codePages_;
    std::vector<Group> stack_;
    int overflow_ = 0;  ///< groups opened beyond kMaxDepth and not yet closed
    bool ignorableNext_ = false;
    int ucSkip_ = 0;
    int documentCodePage_ = 1252;
    int defaultFont_ = 0;

    std::map<int, Font> fonts_;
    int fontEntry_ = 0;
    int fontEntryCharset_ = -1;
    int fontEntryCodePage_ = 0;
    QFont::StyleHint fontEntryHint_ = QFont::AnyStyle;
    std::string fontName_;

    std::vector<QColor> colours_;
    int red_ = -1, green_ = -1, blue_ = -1;

    std::vector<std::string> fieldInst_;
    std::vector<QString> links_;

    Picture pict_;
    int pictures_ = 0;
    qint64 picturePixels_ = 0;  ///< of the pictures kept
    bool placeholderAdded_ = false;

    std::vector<Run> runs_;
    std::vector<QTextImageFormat> runPictures_;
    int wordLength_ = 0;  ///< characters since the last place to break the line
    int paragraphLength_ = 0;
    qint64 paragraphs_ = 0;  ///< and cells
    bool full_ = false;      ///< as many paragraphs as a document may have, or as tall
    bool tooTall_ = false;   ///< full because of its height
    double scale_ = 1.0;     ///< see screenScale
    double height_ = 0;      ///< bound of the height of the paragraphs so far, in pixels
    QString pending_;
    std::string pendingBytes_;
    int bytesCodePage_ = 0;
    CharProps pendingProps_;
    // The formats made last, for the few that a document switches between.
    struct MadeFormat {
        CharProps props;
        QTextCharFormat format;
    };
    std::vector<MadeFormat> formats_;
    size_t nextFormat_ = 0;
    std::optional<std::pair<ParaProps, QTextBlockFormat>> madeBlock_;

    std::optional<PendingTable> table_;
    std::vector<int> cellx_;
    int paperWidth_ = 12240;  ///< twips; the defaults are US Letter's
    int marginLeft_ = 1800;
    int marginRight_ = 1800;
    size_t col_ = 0;
    bool rowEnded_ = false;
    bool inCell_ = false;      ///< a paragraph ending now belongs to cell col_ of the last row
    bool afterTable_ = false;  ///< the cursor's paragraph follows right after a table
    // The formats of the paragraph the cursor is in, where known.
    std::optional<QTextBlockFormat> cursorBlockFormat_;
    std::optional<QTextCharFormat> cursorBlockCharFormat_;
    qint64 tableCells_ = 0;
};

void Reader::run(std::string_view data) {
    // One change for the document's layout, should it have one: laid out
    // after every insertion, a paragraph of many runs would be laid out again
    // for each of them. The reader's own cursor holds the edit block: every
    // cursor of a document is moved along on each insertion, so a second one
    // would only add work.
    cursor_.beginEditBlock();
    readTokens(data);
    cursor_.endEditBlock();
}

void Reader::readTokens(std::string_view data) {
    stack_.reserve(kMaxDepth + 1);
    stack_.push_back(Group{});
    Tokenizer tok(data);
    bool started = false;
    for (Token t = tok.next(); t.type != Token::Type::End && !full_; t = tok.next()) {
        if (t.type == Token::Type::GroupOpen) {
            openGroup();
            started = true;
            continue;
        }
        if (t.type == Token::Type::GroupClose) {
            closeGroup();
            if (started && stack_.size() == 1 && overflow_ == 0) {
                break;  // the document's outer group is closed: what follows is no part of it
            }
            continue;
        }
        if (ucSkip_ > 0) {
            if (t.type == Token::Type::Text) {
                const auto n = std::min<size_t>(size_t(ucSkip_), t.text.size());
                ucSkip_ -= int(n);
                t.text.remove_prefix(n);
                if (t.text.empty()) {
                    continue;
                }
            } else {
                --ucSkip_;
                continue;
            }
        }
        const bool ignorable = ignorableNext_;
        ignorableNext_ = false;
        switch (t.type) {
            case Token::Type::Word:
                if (g().dest != Dest::Skip || (ignorable && g().inUpr)) {
                    const Kw kw = keyword(t.text);
                    if (ignorable) {
                        destination(kw, true);
                    } else {
                        word(t, kw);
                    }
                }
                break;
            case Token::Type::Symbol:
                symbol(t.symbol);
                break;
            case Token::Type::Text:
                text(t.text);
                break;
            case Token::Type::Hex:
                byte(t.byte);
                break;
            case Token::Type::Binary:
                if (g().dest == Dest::Pict) {
                    pict_.data.append(t.text.data(), qsizetype(t.text.size()));
                }
                break;
            default:
                break;
        }
    }
    endParagraph(Mark::End);
    if (table_) {
        insertTable();
    }
    if (full_) {
        cursor_.insertBlock(QTextBlockFormat(), QTextCharFormat());
        QTextCharFormat f;
        f.setFontItalic(true);
        cursor_.insertText(
            tooTall_
                ? QCoreApplication::translate(
                      "Hilfedokument",
                      "Hier endet die Anzeige: Das Dokument ist zu lang, um es ganz zu zeigen.")
                : QCoreApplication::translate(
                      "Hilfedokument",
                      "Hier endet die Anzeige: Das Dokument hat mehr als %1 Absätze.")
                      .arg(QLocale(QLocale::German).toString(kMaxAbsaetze)),
            f);
    }
}

void Reader::openGroup() {
    ucSkip_ = 0;
    if (stack_.size() > kMaxDepth) {
        ++overflow_;
        return;
    }
    Group next = g();
    next.ownsPict = false;
    stack_.push_back(std::move(next));
}

void Reader::closeGroup() {
    ucSkip_ = 0;
    ignorableNext_ = false;
    if (overflow_ > 0) {
        --overflow_;
        return;
    }
    if (stack_.size() <= 1) {
        return;  // more closing braces than opening ones
    }
    const Dest dest = g().dest;
    if (dest == Dest::FontTable) {
        commitFont();
    } else if (dest == Dest::Pict && g().ownsPict) {
        finishPicture();
    }
    stack_.pop_back();
}

void Reader::destination(Kw kw, bool ignorable) {
    Group& grp = g();
    switch (kw) {
        case Kw::FontTable:
            grp.dest = Dest::FontTable;
            break;
        case Kw::ColorTable:
            grp.dest = Dest::ColorTable;
            red_ = green_ = blue_ = -1;
            break;
        case Kw::Pict:
            grp.dest = Dest::Pict;
            grp.ownsPict = true;
            pict_ = Picture{};
            break;
        case Kw::Field:
            grp.field = int(fieldInst_.size());
            fieldInst_.emplace_back();
            break;
        case Kw::FldInst:
            grp.dest = grp.field >= 0 ? Dest::FieldInst : Dest::Skip;
            break;
        case Kw::FldRslt:
            grp.dest = Dest::Body;
            if (grp.field >= 0) {
                // A hyperlink field: HYPERLINK "target", the first quoted text.
                const std::string& inst = fieldInst_[size_t(grp.field)];
                const size_t h = inst.find("HYPERLINK");
                const size_t a = h == std::string::npos ? h : inst.find('"', h);
                const size_t b = a == std::string::npos ? a : inst.find('"', a + 1);
                if (b != std::string::npos) {
                    links_.push_back(QString::fromLatin1(inst.substr(a + 1, b - a - 1)));
                    grp.chr.link = int(links_.size()) - 1;
                }
            }
            break;
        case Kw::Upr:  // its \ud part, read below, has the text
            grp.dest = Dest::Skip;
            grp.inUpr = true;
            break;
        case Kw::Transparent:
            break;
        case Kw::Ud:
            grp.dest = Dest::Body;
            break;
        default:
            if (ignorable || kw == Kw::SkipDest) {
                grp.dest = Dest::Skip;
            }
            break;
    }
}

void Reader::word(const Token& t, Kw kw) {
    const int p = t.param;
    const bool on = !t.hasParam || p != 0;
    Group& grp = g();
    switch (kw) {
        case Kw::Unknown:
            return;
        case Kw::SkipDest:
        case Kw::FontTable:
        case Kw::ColorTable:
        case Kw::Pict:
        case Kw::Field:
        case Kw::FldInst:
        case Kw::FldRslt:
        case Kw::Upr:
        case Kw::Ud:
        case Kw::Transparent:
            destination(kw, false);
            return;
        case Kw::U:
            unicode(p);
            return;
        case Kw::Uc:
            grp.uc = std::clamp(p, 0, 10);
            return;
        default:
            break;
    }

    if (grp.dest == Dest::FontTable) {
        switch (kw) {
            case Kw::F:
                commitFont();
                fontEntry_ = p;
                break;
            case Kw::FCharset:
                fontEntryCharset_ = p;
                break;
            case Kw::Cpg:
                fontEntryCodePage_ = p;
                break;
            case Kw::FRoman:
                fontEntryHint_ = QFont::Serif;
                break;
            case Kw::FSwiss:
                fontEntryHint_ = QFont::SansSerif;
                break;
            case Kw::FModern:
                fontEntryHint_ = QFont::TypeWriter;
                break;
            case Kw::FScript:
                fontEntryHint_ = QFont::Cursive;
                break;
            case Kw::FDecor:
                fontEntryHint_ = QFont::Decorative;
                break;
            default:
                break;
        }
        return;
    }
    if (grp.dest == Dest::ColorTable) {
        const int v = std::clamp(p, 0, 255);
        if (kw == Kw::Red) {
            red_ = v;
        } else if (kw == Kw::Green) {
            green_ = v;
        } else if (kw == Kw::Blue) {
            blue_ = v;
        }
        return;
    }
    if (grp.dest == Dest::Pict) {
        switch (kw) {
            case Kw::PngBlip:
                pict_.kind = Picture::Kind::Png;
                break;
            case Kw::JpegBlip:
                pict_.kind = Picture::Kind::Jpeg;
                break;
            case Kw::OtherBlip:
                pict_.kind = Picture::Kind::Other;
                break;
            case Kw::PicWGoal:
                pict_.widthGoal = std::clamp(p, 0, 1000000);
                break;
            case Kw::PicHGoal:
                pict_.heightGoal = std::clamp(p, 0, 1000000);
                break;
            case Kw::PicScaleX:
                pict_.scaleX = std::clamp(p, 1, 1000);
                break;
            case Kw::PicScaleY:
                pict_.scaleY = std::clamp(p, 1, 1000);
                break;
            default:
                break;
        }
        return;
    }
    if (grp.dest != Dest::Body) {
        return;
    }

    CharProps& c = grp.chr;
    ParaProps& para = grp.para;
    switch (kw) {
        case Kw::Ansi:
            documentCodePage_ = 1252;
            break;
        case Kw::Mac:
            documentCodePage_ = 10000;
            break;
        case Kw::Pc:
            documentCodePage_ = 437;
            break;
        case Kw::Pca:
            documentCodePage_ = 850;
            break;
        case Kw::AnsiCpg:
            documentCodePage_ = p > 0 ? p : 1252;
            break;
        case Kw::Deff:
            defaultFont_ = p;
            break;
        case Kw::DefTab:
            if (p > 0) {
                QTextOption o = doc_.defaultTextOption();
                o.setTabStopDistance(pixels(std::min(p, kMaxLength)));
                doc_.setDefaultTextOption(o);
            }
            break;
        case Kw::PaperW:
            paperWidth_ = std::clamp(p, 1, 10 * kMaxLength);
            break;
        case Kw::MargL:
            marginLeft_ = std::clamp(p, 0, 10 * kMaxLength);
            break;
        case Kw::MargR:
            marginRight_ = std::clamp(p, 0, 10 * kMaxLength);
            break;
        case Kw::F:
            c.font = p;
            break;
        case Kw::Plain: {
            const int link = c.link;
            c = CharProps{};
            c.link = link;
            break;
        }
        case Kw::B:
            c.bold = on;
            break;
        case Kw::I:
            c.italic = on;
            break;
        case Kw::Ul:
            c.underline = on;
            break;
        case Kw::UlNone:
            c.underline = false;
            break;
        case Kw::Strike:
            c.strike = on;
            break;
        case Kw::V:
            c.hidden = on;
            break;
        case Kw::Fs:
            c.halfPoints = t.hasParam ? std::clamp(p, 2, 3276) : 24;
            break;
        case Kw::Cf:
            c.foreground = p;
            break;
        case Kw::Cb:
        case Kw::Highlight:
        case Kw::ChCbPat:
            c.background = p;
            break;
        case Kw::Super:
            c.vertical = 1;
            break;
        case Kw::Sub:
            c.vertical = -1;
            break;
        case Kw::NoSuperSub:
            c.vertical = 0;
            break;
        case Kw::Pard:
            para = ParaProps{};
            break;
        case Kw::Ql:
            para.align = Qt::AlignLeft;
            break;
        case Kw::Qc:
            para.align = Qt::AlignHCenter;
            break;
        case Kw::Qr:
            para.align = Qt::AlignRight;
            break;
        case Kw::Qj:
            para.align = Qt::AlignJustify;
            break;
        case Kw::Li:
            para.left = clampTwips(p);
            break;
        case Kw::Ri:
            para.right = clampTwips(p);
            break;
        case Kw::Fi:
            para.first = clampTwips(p);
            break;
        case Kw::Sb:
            para.before = std::clamp(p, 0, kMaxLength);
            break;
        case Kw::Sa:
            para.after = std::clamp(p, 0, kMaxLength);
            break;
        case Kw::Sl:
            para.line = clampTwips(p);
            break;
        case Kw::SlMult:
            para.lineMultiple = on;
            break;
        case Kw::Tx:
            if (para.tabs.size() < 64) {
                para.tabs.push_back(std::clamp(p, 0, kMaxLength));
            }
            break;
        case Kw::InTbl:
            para.inTable = on;
            break;
        case Kw::Par:
        case Kw::Page:
        case Kw::Sect:
            endParagraph(Mark::Paragraph);
            break;
        case Kw::Cell:
            endParagraph(Mark::Cell);
            break;
        case Kw::Row:
            if (table_) {
                rowEnded_ = true;
                inCell_ = false;
            }
            break;
        case Kw::Trowd:
            cellx_.clear();
            break;
        case Kw::Cellx:
            if (cellx_.size() < size_t(kMaxColumns)) {
                cellx_.push_back(std::clamp(p, 0, 10 * kMaxLength));
            }
            break;
        case Kw::Line:
            appendChars(u"\u2028");
            break;
        case Kw::Tab:
        case Kw::NestCell:
            appendChars(u"\t");
            break;
        case Kw::NestRow:
            appendChars(u"\u2028");
            break;
        case Kw::EmDash:
            appendChars(u"\u2014");
            break;
        case Kw::EnDash:
            appendChars(u"\u2013");
            break;
        case Kw::Bullet:
            appendChars(u"\u2022");
            break;
        case Kw::LQuote:
            appendChars(u"\u2018");
            break;
        case Kw::RQuote:
            appendChars(u"\u2019");
            break;
        case Kw::LDblQuote:
            appendChars(u"\u201C");
            break;
        case Kw::RDblQuote:
            appendChars(u"\u201D");
            break;
        case Kw::EmSpace:
            appendChars(u"\u2003");
            break;
        case Kw::EnSpace:
            appendChars(u"\u2002");
            break;
        case Kw::QmSpace:
            appendChars(u"\u2005");
            break;
        case Kw::Zwj:
            appendChars(u"\u200D");
            break;
        case Kw::Zwnj:
            appendChars(u"\u200C");
            break;
        case Kw::LtrMark:
            appendChars(u"\u200E");
            break;
        case Kw::RtlMark:
            appendChars(u"\u200F");
            break;
        default:
            break;
    }
}

void Reader::symbol(char s) {
    switch (s) {
        case '*':
            ignorableNext_ = true;
            return;
        case '{':
        case '}':
        case '\\':
            text(std::string_view(&s, 1));
            return;
        case '~':
            appendChars(u"\u00A0");
            return;
        case '_':
            appendChars(u"\u2011");
            return;
        case '\n':
            if (g().dest == Dest::Body) {
                endParagraph(Mark::Paragraph);
            }
            return;
        case '\t':
            appendChars(u"\t");
            return;
        default:
            return;  // \- (optional hyphen), \: and \| show nothing
    }
}

void Reader::text(std::string_view bytes) {
    switch (g().dest) {
        case Dest::Body:
            if (!appendRun(bytes)) {
                for (const char b : bytes) {
                    appendByte(b);
                }
            }
            break;
        case Dest::FontTable:
            for (const char b : bytes) {
                if (b == ';') {
                    commitFont();
                } else {
                    fontName_ += b;
                }
            }
            break;
        case Dest::ColorTable:
            for (const char b : bytes) {
                if (b == ';') {
                    commitColour();
                }
            }
            break;
        case Dest::Pict:
            for (const char b : bytes) {
                const int v = hexValue(b);
                if (v < 0 || pict_.kind == Picture::Kind::Other) {
                    continue;
                }
                if (pict_.nibble < 0) {
                    pict_.nibble = v;
                } else {
                    pict_.data.append(char(pict_.nibble * 16 + v));
                    pict_.nibble = -1;
                }
            }
            break;
        case Dest::FieldInst:
            fieldInst_[size_t(g().field)].append(bytes);
            break;
        case Dest::Skip:
            break;
    }
}

void Reader::byte(uint8_t b) {
    if (g().dest == Dest::Body) {
        appendByte(char(b));
    } else if (g().dest == Dest::FontTable) {
        fontName_ += char(b);
    } else if (g().dest == Dest::FieldInst) {
        fieldInst_[size_t(g().field)] += char(b);
    }
}

void Reader::unicode(int32_t n) {
    ucSkip_ = g().uc;
    if (g().dest != Dest::Body) {
        return;
    }
    // Values above 32767 are written as negative numbers.
    const QChar c = n < -32768 || n > 65535 ? QChar(QChar::ReplacementCharacter)
                                            : QChar(char16_t(n < 0 ? n + 65536 : n));
    appendChars(QStringView(&c, 1));
}

int Reader::codePage() {
    const int f = g().chr.font >= 0 ? g().chr.font : defaultFont_;
    const auto it = fonts_.find(f);
    if (it != fonts_.end() && it->second.codePage != 0) {
        return it->second.codePage;
    }
    return documentCodePage_;
}

void Reader::prepareAppend() {
    if ((!pending_.isEmpty() || !pendingBytes_.empty()) && !(g().chr == pendingProps_)) {
        flushText();
    }
    pendingProps_ = g().chr;
}

void Reader::appendByte(char b) {
    if (g().chr.hidden) {
        return;
    }
    const auto u = static_cast<unsigned char>(b);
    if (u < 0x20) {
        if (b == '\t') {
            appendChars(u"\t");
        }
        return;  // other control bytes are no text
    }
    if (countCharacter(b == ' ')) {
        return;
    }
    prepareAppend();
    const int cp = codePage();
    if (!pendingBytes_.empty() && cp != bytesCodePage_) {
        flushBytes();
    }
    bytesCodePage_ = cp;
    pendingBytes_ += b;
}

bool Reader::appendRun(std::string_view bytes) {
    // A run of text is what appendByte makes of its bytes one by one, taken
    // at once where nothing in it can differ from byte to byte: no control
    // byte and no end of a long paragraph within it.
    if (g().chr.hidden) {
        return true;
    }
    const auto n = static_cast<qsizetype>(bytes.size());
    if (paragraphLength_ + n > kMaxParagraphLength ||
        std::any_of(bytes.begin(), bytes.end(),
                    [](char b) { return static_cast<unsigned char>(b) < 0x20; })) {
        return false;
    }
    paragraphLength_ += int(n);
    prepareAppend();
    const int cp = codePage();
    if (!pendingBytes_.empty() && cp != bytesCodePage_) {
        flushBytes();
    }
    bytesCodePage_ = cp;
    pendingBytes_.append(bytes);
    return true;
}

void Reader::appendChars(QStringView chars) {
    if (g().dest != Dest::Body || g().chr.hidden) {
        return;
    }
    if (countCharacter(false)) {
        return;
    }
    prepareAppend();
    flushBytes();
    pending_ += chars;
}

bool Reader::countCharacter(bool blank) {
    ++paragraphLength_;
    if (paragraphLength_ <= kMaxParagraphLength ||
        (!blank && paragraphLength_ <= kMaxParagraphLength + kMaxWordLength)) {
        return false;
    }
    endParagraph(Mark::Paragraph);
    if (blank) {
        return true;  // the blank the paragraph ends at is no part of the next
    }
    paragraphLength_ = 1;
    return false;
}

void Reader::flushBytes() {
    if (!pendingBytes_.empty()) {
        codePages_.decode(bytesCodePage_, pendingBytes_, pending_);
        pendingBytes_.clear();
    }
}

void Reader::flushText() {
    flushBytes();
    if (!pending_.isEmpty()) {
        breakLongWords(pending_);
        runs_.push_back(Run{std::move(pending_), pendingProps_});
        pending_.clear();
    }
}

void Reader::breakLongWords(QString& text) {
    auto trennt = [](char16_t c) {
        return c == u' ' || c == u'\t' || c == u'\u2028' || c == u'\u200B';
    };
    if (wordLength_ + text.size() <= kMaxWordLength) {
        // No word can grow too long here: only the length of the last one
        // is wanted, counted back from the end.
        qsizetype i = text.size();
        while (i > 0 && !trennt(text[i - 1].unicode())) {
            --i;
        }
        wordLength_ = i > 0 ? int(text.size() - i) : wordLength_ + int(text.size());
        return;
    }
    QString out;
    qsizetype copied = 0;
    bool broken = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (trennt(c)) {
            wordLength_ = 0;
        } else if (++wordLength_ > kMaxWordLength && !text[i].isLowSurrogate()) {
            out.append(QStringView(text).sliced(copied, i - copied)).append(u'\u200B');
            copied = i;
            broken = true;
            wordLength_ = 1;
        }
    }
    if (broken) {
        text = out.append(QStringView(text).sliced(copied));
    }
}

QTextCharFormat Reader::charFormat(const CharProps& p) {
    for (const MadeFormat& m : formats_) {
        if (m.props == p) {
            return m.format;
        }
    }
    QTextCharFormat f;
    const auto font = fonts_.find(p.font >= 0 ? p.font : defaultFont_);
    if (font != fonts_.end() && !font->second.family.isEmpty()) {
        f.setFontFamilies(QStringList{font->second.family});
        f.setFontStyleHint(font->second.hint);
    }
    f.setFontPointSize(p.halfPoints / 2.0);
    f.setFontWeight(p.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(p.italic);
    f.setFontUnderline(p.underline);
    f.setFontStrikeOut(p.strike);
    if (p.vertical != 0) {
        f.setVerticalAlignment(p.vertical > 0 ? QTextCharFormat::AlignSuperScript
                                              : QTextCharFormat::AlignSubScript);
    }
    if (p.foreground > 0 && size_t(p.foreground) < colours_.size() &&
        colours_[size_t(p.foreground)].isValid()) {
        f.setForeground(colours_[size_t(p.foreground)]);
    }
    if (p.background > 0 && size_t(p.background) < colours_.size() &&
        colours_[size_t(p.background)].isValid()) {
        f.setBackground(colours_[size_t(p.background)]);
    }
    if (p.link >= 0) {
        f.setAnchor(true);
        f.setAnchorHref(links_[size_t(p.link)]);
    }
    constexpr size_t kKept = 16;
    if (formats_.size() < kKept) {
        formats_.push_back({p, f});
    } else {
        formats_[nextFormat_++ % kKept] = {p, f};
    }
    return f;
}

QTextBlockFormat Reader::blockFormat() {
    const ParaProps& p = stack_.back().para;
    // Most paragraphs have the properties of the one before: the format made
    // for them is handed out again, and being the same object it compares
    // equal at once where the cursor's format is checked.
    if (madeBlock_ && madeBlock_->first == p) {
        return madeBlock_->second;
    }
    QTextBlockFormat f;
    f.setAlignment(p.align);
    f.setLeftMargin(pixels(std::max(0, p.left)));
    f.setRightMargin(pixels(std::max(0, p.right)));
    f.setTextIndent(pixels(std::max(p.first, -std::max(0, p.left))));
    f.setTopMargin(pixels(p.before));
    f.setBottomMargin(pixels(p.after));
    if (p.line != 0) {
        if (p.lineMultiple && p.line > 0) {
            f.setLineHeight(std::min(p.line, 2400) * 100.0 / 240,
                            QTextBlockFormat::ProportionalHeight);
        } else if (p.line > 0) {
            f.setLineHeight(pixels(p.line), QTextBlockFormat::MinimumHeight);
        } else {
            f.setLineHeight(pixels(-p.line), QTextBlockFormat::FixedHeight);
        }
    }
    // RTF measures tab stops from the page margin, Qt from where the first line
    // of the paragraph starts.
    const int lineStart = std::max(0, p.left) + std::max(p.first, -std::max(0, p.left));
    QList<QTextOption::Tab> tabs;
    for (const int t : p.tabs) {
        if (t > lineStart) {
            tabs.append(QTextOption::Tab(pixels(t - lineStart), QTextOption::LeftTab));
        }
    }
    if (tabs.isEmpty() && p.first < 0 && p.left > 0) {
        // A hanging indent: the tab after a list number goes to the indent.
        tabs.append(
            QTextOption::Tab(pixels(std::max(0, p.left) - lineStart), QTextOption::LeftTab));
    }
    if (!tabs.isEmpty()) {
        f.setTabPositions(tabs);
    }
    madeBlock_ = {p, f};
    return f;
}

void Reader::endParagraph(Mark mark) {
    flushText();
    wordLength_ = 0;
    paragraphLength_ = 0;
    if (mark != Mark::End && ++paragraphs_ >= kMaxAbsaetze) {
        full_ = true;  // the rest of the file is not read
    }
    if (mark == Mark::End && runs_.empty()) {
        // Nothing after the last paragraph mark: drop the empty paragraph it opened.
        if (!table_ && !afterTable_ && cursor_.block().length() == 1 &&
            cursor_.block().previous().isValid()) {
            cursor_.deletePreviousChar();
        }
        return;
    }
    const bool cell = mark == Mark::Cell || g().para.inTable;
    if (!heightFits(cell)) {
        runs_.clear();
        runPictures_.clear();
        return;
    }
    if (cell) {
        endCellParagraph(mark);
        return;
    }
    if (table_) {
        insertTable();
    }
    for (const Run& r : runs_) {
        if (r.picture >= 0) {
            cursor_.insertImage(runPictures_[size_t(r.picture)]);
        } else {
            cursor_.insertText(r.text, charFormat(r.props));
        }
    }
    runs_.clear();
    runPictures_.clear();
    // Formats are set only where they change: most paragraphs have those of
    // the one before, and setting them is a good part of the work.
    const QTextBlockFormat block = blockFormat();
    const QTextCharFormat blockChar = charFormat(g().chr);
    if (!cursorBlockFormat_ || *cursorBlockFormat_ != block) {
        cursor_.setBlockFormat(block);
    }
    if (!cursorBlockCharFormat_ || *cursorBlockCharFormat_ != blockChar) {
        cursor_.setBlockCharFormat(blockChar);
    }
    if (mark == Mark::Paragraph) {
        cursor_.insertBlock(block, blockChar);
        cursorBlockFormat_ = block;
        cursorBlockCharFormat_ = blockChar;
        afterTable_ = false;
    }
}

bool Reader::heightFits(bool cell) {
    ParagraphHeight h(scale_);
    h.addText(QStringView(), g().chr.halfPoints * 2 / 3.0);  // the paragraph mark's font
    for (const Run& r : runs_) {
        if (r.picture >= 0) {
            const double shown = runPictures_[size_t(r.picture)].height();
            h.addPicture(shown > 0 ? shown : kPlaceholderSide);
        } else {
            h.addText(r.text, r.props.halfPoints * 2 / 3.0);
        }
    }
    // A cell's border and padding come with each of its paragraphs.
    height_ += cell ? h.bound(blockFormat(), cellWidth()) + 8 * scale_
                    : h.bound(blockFormat(), kSchmalsteZeile);
    if (height_ > kMaxDokumentHoehe) {
        full_ = true;
        tooTall_ = true;
        return false;
    }
    return true;
}

double Reader::cellWidth() const {
    const size_t column = !table_ || rowEnded_ ? 0 : col_;
    if (column >= cellx_.size()) {
        return 0;  // no width known: every character may take a line
    }
    // As startTable shares the line, but no column wider than an equal share:
    // a table whose rows have more cells than the first one loses its widths.
    const double total = std::max(cellx_.back(), 1);
    const int line = std::max(paperWidth_ - marginLeft_ - marginRight_, 1440);
    const double table = kSchmalsteZeile * std::clamp(total / line, 0.05, 1.0);
    const int previous = column > 0 ? cellx_[column - 1] : 0;
    const double share = std::max(0, cellx_[column] - previous) / total;
    return std::min(table * share, table / double(cellx_.size()));
}

void Reader::startTable() {
    PendingTable t;
    t.columns = std::max<int>(1, int(cellx_.size()));
    QTextTableFormat& f = t.format;
    f.setBorder(1);
    f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    f.setBorderCollapse(true);
    f.setCellPadding(3);
    f.setCellSpacing(0);
    if (!cellx_.empty()) {
        // The columns share the table as in the file, and the table takes the
        // same part of the line as on the page it was written for.
        QList<QTextLength> widths;
        const double total = std::max(cellx_.back(), 1);
        int previous = 0;
        for (const int x : cellx_) {
            widths.append(QTextLength(QTextLength::PercentageLength,
                                      std::max(0, x - previous) * 100.0 / total));
            previous = std::max(previous, x);
        }
        f.setColumnWidthConstraints(widths);
        const int line = std::max(paperWidth_ - marginLeft_ - marginRight_, 1440);
        f.setWidth(QTextLength(QTextLength::PercentageLength,
                               std::clamp(total * 100.0 / line, 5.0, 100.0)));
    }
    t.rows.emplace_back();
    table_ = std::move(t);
    col_ = 0;
    rowEnded_ = false;
    inCell_ = false;
}

void Reader::endCellParagraph(Mark mark) {
    if (!table_) {
        startTable();
    } else if (rowEnded_ && table_->rows.size() >= size_t(kMaxTabellenZellen)) {
        // So many rows exceed the document's cells anyway: they go into the
        // document now, instead of waiting in memory for the end of the table.
        insertTable();
        startTable();
    } else if (rowEnded_) {
        table_->rows.emplace_back();
        col_ = 0;
        rowEnded_ = false;
        inCell_ = false;
    }
    std::vector<CellContent>& row = table_->rows.back();
    if (col_ >= size_t(kMaxColumns)) {
        col_ = kMaxColumns - 1;  // a row of too many cells runs on in its last one
        inCell_ = true;
    }
    if (row.size() <= col_) {
        row.resize(col_ + 1);
    }
    inCell_ = true;
    CellContent& cell = row[col_];
    if (cell.empty()) {
        cell.emplace_back();
    }
    CellParagraph& p = cell.back();
    for (const Run& r : runs_) {
        if (r.picture >= 0) {
            p.pieces.push_back({QString(), runPictures_[size_t(r.picture)], true});
        } else {
            p.pieces.push_back({r.text, charFormat(r.props), false});
        }
    }
    runs_.clear();
    runPictures_.clear();
    p.block = blockFormat();
    p.blockChar = charFormat(g().chr);
    p.formatted = true;
    if (mark == Mark::Paragraph) {
        // The next paragraph of the cell starts in the formats this one ended in.
        CellParagraph next;
        next.block = p.block;
        next.blockChar =
            !p.pieces.empty() && !p.pieces.back().picture ? p.pieces.back().format : p.blockChar;
        next.formatted = true;
        cell.push_back(std::move(next));
    } else if (mark == Mark::Cell) {
        ++col_;
        inCell_ = false;
    }
}

void Reader::insertPieces(QTextCursor& c, const CellParagraph& p) {
    for (const CellParagraph::Piece& piece : p.pieces) {
        if (piece.picture) {
            c.insertImage(piece.format.toImageFormat());
        } else {
            c.insertText(piece.text, piece.format);
        }
    }
}

void Reader::insertParagraphs(QTextCursor& c, const std::vector<CellParagraph>& paragraphs) {
    bool first = true;
    for (const CellParagraph& p : paragraphs) {
        if (!first) {
            c.insertBlock();
        }
        first = false;
        insertPieces(c, p);
        if (p.formatted) {
            c.setBlockFormat(p.block);
            c.setBlockCharFormat(p.blockChar);
        }
    }
}

void Reader::insertTable() {
    PendingTable t = std::move(*table_);
    table_.reset();
    cursorBlockFormat_.reset();
    cursorBlockCharFormat_.reset();
    inCell_ = false;
    rowEnded_ = false;
    size_t columns = size_t(t.columns);
    for (const std::vector<CellContent>& row : t.rows) {
        columns = std::max(columns, row.size());
    }
    if (columns > size_t(t.columns)) {
        t.format.clearColumnWidthConstraints();  // more cells than the first row has places for
    }
    // Rows beyond the document's share of cells keep their text, each row a
    // paragraph after the table with its cells apart by tabs.
    const qint64 room = std::max<qint64>(0, kMaxTabellenZellen - tableCells_) / qint64(columns);
    const size_t rows = std::min<size_t>(t.rows.size(), size_t(room));
    if (rows > 0) {
        QTextTable* table = cursor_.insertTable(int(rows), int(columns), t.format);
        tableCells_ += qint64(rows * columns);
        // The table leaves the empty paragraph it was inserted at in front of
        // it; joining that to the paragraph before keeps the text as written.
        QTextCursor before(table->firstCursorPosition());
        before.movePosition(QTextCursor::PreviousBlock);
        if (!afterTable_ && before.block().length() == 1 && before.block().previous().isValid()) {
            before.deletePreviousChar();
        }
        for (size_t r = 0; r < rows; ++r) {
            for (size_t c = 0; c < t.rows[r].size(); ++c) {
                QTextCursor at = table->cellAt(int(r), int(c)).firstCursorPosition();
                insertParagraphs(at, t.rows[r][c]);
            }
        }
        cursor_ = table->lastCursorPosition();
        cursor_.movePosition(QTextCursor::NextBlock);
        afterTable_ = true;
    }
    for (size_t r = rows; r < t.rows.size(); ++r) {
        const std::vector<CellContent>& row = t.rows[r];
        for (size_t c = 0; c < row.size(); ++c) {
            if (c > 0) {
                cursor_.insertText(QStringLiteral("\t"));
            }
            bool first = true;
            for (const CellParagraph& p : row[c]) {
                if (!first) {
                    cursor_.insertText(QStringLiteral("\u2028"));
                }
                first = false;
                insertPieces(cursor_, p);
            }
        }
        if (!row.empty() && !row.front().empty() && row.front().front().formatted) {
            cursor_.setBlockFormat(row.front().front().block);
            cursor_.setBlockCharFormat(row.front().front().blockChar);
        }
        cursor_.insertBlock();
        afterTable_ = false;
    }
}

void Reader::commitFont() {
    // The name ends at ';'; blanks around it are no part of it.
    std::string name = fontName_;
    fontName_.clear();
    while (!name.empty() && (name.back() == ' ' || name.back() == ';')) {
        name.pop_back();
    }
    size_t start = 0;
    while (start < name.size() && name[start] == ' ') {
        ++start;
    }
    if (start >= name.size()) {
        return;
    }
    Font font;
    font.hint = fontEntryHint_;
    font.codePage = fontEntryCodePage_ > 0   ? fontEntryCodePage_
                    : fontEntryCharset_ >= 0 ? codePageOfCharset(fontEntryCharset_)
                                             : 0;
    if (font.codePage != kSymbolCodePage) {
        // Symbol fonts' glyphs are read as Unicode look-alikes, shown in the normal font.
        codePages_.decode(font.codePage > 0 ? font.codePage : documentCodePage_,
                          std::string_view(name).substr(start), font.family);
    }
    fonts_[fontEntry_] = font;
    fontEntryCharset_ = -1;
    fontEntryCodePage_ = 0;
    fontEntryHint_ = QFont::AnyStyle;
    formats_.clear();
}

void Reader::commitColour() {
    if (colours_.size() < 4096) {
        colours_.push_back(
            red_ < 0 && green_ < 0 && blue_ < 0
                ? QColor()
                : QColor(std::max(red_, 0), std::max(green_, 0), std::max(blue_, 0)));
    }
    red_ = green_ = blue_ = -1;
    formats_.clear();
}

void Reader::finishPicture() {
    if (pict_.kind != Picture::Kind::Png && pict_.kind != Picture::Kind::Jpeg) {
        return;
    }
    QBuffer buffer(&pict_.data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, pict_.kind == Picture::Kind::Png ? "png" : "jpeg");
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) {
        return;
    }
    // The pixel count is known before decoding: a picture that would take the
    // document beyond its share is never decoded.
    const qint64 announced = qint64(size.width()) * size.height();
    QImage image;
    if (announced <= kMaxPicturePixels && picturePixels_ + announced <= kMaxBildPixel) {
        image = reader.read();
        if (image.isNull()) {
            return;
        }
        const qint64 decoded = qint64(image.width()) * image.height();
        if (picturePixels_ + decoded > kMaxBildPixel) {
            image = QImage();  // larger than its header said
        } else {
            picturePixels_ += decoded;
        }
    }
    QTextImageFormat shown;
    if (image.isNull()) {
        shown.setName(placeholder());
    } else {
        const QString name = QStringLiteral("rtf-picture:%1").arg(++pictures_);
        doc_.addResource(QTextDocument::ImageResource, QUrl(name), image);
        double w = pict_.widthGoal > 0 ? pixels(pict_.widthGoal) : image.width();
        double h = pict_.heightGoal > 0 ? pixels(pict_.heightGoal) : image.height();
        w = std::clamp(w * pict_.scaleX / 100.0, 1.0, double(kMaxPictureSide));
        h = std::clamp(h * pict_.scaleY / 100.0, 1.0, double(kMaxPictureSide));
        shown.setName(name);
        shown.setWidth(w);
        shown.setHeight(h);
    }
    countCharacter(false);
    flushText();
    runs_.push_back(Run{QString(), CharProps{}, int(runPictures_.size())});
    runPictures_.push_back(shown);
}

QString Reader::placeholder() {
    QString name = QStringLiteral("rtf-picture:0");
    if (!placeholderAdded_) {
        // A small grey frame where a picture would take too much memory.
        QImage p(kPlaceholderSide, kPlaceholderSide, QImage::Format_RGB32);
        p.fill(QColor(0xd8, 0xd8, 0xd8));
        for (int i = 0; i < kPlaceholderSide; ++i) {
            for (const QPoint at : {QPoint(i, 0), QPoint(i, kPlaceholderSide - 1), QPoint(0, i),
                                    QPoint(kPlaceholderSide - 1, i)}) {
                p.setPixel(at, qRgb(0x80, 0x80, 0x80));
            }
        }
        doc_.addResource(QTextDocument::ImageResource, QUrl(name), p);
        placeholderAdded_ = true;
    }
    return name;
}

}  // namespace

bool read(QByteArrayView data, QTextDocument& doc) {
    doc.clear();
    const std::string_view bytes(data.data(), size_t(data.size()));
    if (!bytes.starts_with("{\\rtf")) {
        return false;
    }
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    {
        Reader reader(doc);
        reader.run(bytes);
    }
    doc.setUndoRedoEnabled(undo);
    return true;
}

}  // namespace rtf
