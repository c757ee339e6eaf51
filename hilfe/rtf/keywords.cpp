/*
 * Turns the name of an RTF control word into the Kw value the reader switches on. Two constant
 * lists, the words with a meaning of their own and the destinations to skip, are merged into one
 * table, which is sorted and indexed by first letter when keyword is first called. After that the
 * table is only read, and each look-up walks the few entries that share the name's first letter.
 */
#include "hilfe/rtf/keywords.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace rtf {

namespace {

// The name is a view of a string literal, so sorting the entries moves no text and the views stay
// valid for the whole run.
struct Entry {
    std::string_view name;
    Kw kw;
};

// Destinations that hold no body text. Some writers leave off the "\*" that
// would let an unknowing reader skip them, so they are named here.
constexpr std::string_view kSkipped[] = {
    "aftncn",
    "aftnsep",
    "aftnsepc",
    "annotation",
    "atnauthor",
    "atndate",
    "atnicn",
    "atnid",
    "atnparent",
    "atnref",
    "atntime",
    "atrfend",
    "atrfstart",
    "author",
    "bkmkend",
    "bkmkstart",
    "buptim",
    "category",
    "colorschememapping",
    "comment",
    "company",
    "creatim",
    "datafield",
    "datastore",
    "do",
    "doccomm",
    "docvar",
    "falt",
    "fchars",
    "filetbl",
    "fname",
    "footer",
    "footerf",
    "footerl",
    "footerr",
    "footnote",
    "formfield",
    "ftncn",
    "ftnsep",
    "ftnsepc",
    "generator",
    "header",
    "headerf",
    "headerl",
    "headerr",
    "hlinkbase",
    "info",
    "keywords",
    "latentstyles",
    "lchars",
    "listoverridetable",
    "listpicture",
    "listtable",
    "manager",
    "nonshppict",
    "objalias",
    "objclass",
    "objdata",
    "objname",
    "objsect",
    "objtime",
    "operator",
    "panose",
    "pgdsctbl",
    "pn",
    "pntxta",
    "pntxtb",
    "printim",
    "private",
    "pwd",
    "revtbl",
    "revtim",
    "rsidtbl",
    "rxe",
    "shpinst",
    "sn",
    "sp",
    "stylesheet",
    "subject",
    "sv",
    "tc",
    "template",
    "themedata",
    "title",
    "txe",
    "userprops",
    "xe",
    "xmlnstbl",
};

// The order here is free, since the table is sorted later. Several spellings may share one value:
// "uldb" and "ulwave" both give a plain underline, and "li" and "lin" set the same indent, so the
// one read last wins. A name must stand only once in this list and kSkipped together, because a
// look-up returns just the first match.
constexpr Entry kWords[] = {
    {"fonttbl", Kw::FontTable},
    {"colortbl", Kw::ColorTable},
    {"pict", Kw::Pict},
    {"field", Kw::Field},
    {"fldinst", Kw::FldInst},
    {"fldrslt", Kw::FldRslt},
    {"upr", Kw::Upr},
    {"ud", Kw::Ud},
    {"shppict", Kw::Transparent},
    {"ansi", Kw::Ansi},
    {"mac", Kw::Mac},
    {"pc", Kw::Pc},
    {"pca", Kw::Pca},
    {"ansicpg", Kw::AnsiCpg},
    {"deff", Kw::Deff},
    {"deftab", Kw::DefTab},
    {"paperw", Kw::PaperW},
    {"margl", Kw::MargL},
    {"margr", Kw::MargR},
    {"f", Kw::F},
    {"fcharset", Kw::FCharset},
    {"cpg", Kw::Cpg},
    {"froman", Kw::FRoman},
    {"fswiss", Kw::FSwiss},
    {"fmodern", Kw::FModern},
    {"fscript", Kw::FScript},
    {"fdecor", Kw::FDecor},
    {"red", Kw::Red},
    {"green", Kw::Green},
    {"blue", Kw::Blue},
    {"plain", Kw::Plain},
    {"b", Kw::B},
    {"i", Kw::I},
    {"ul", Kw::Ul},
    {"uld", Kw::Ul},
    {"uldash", Kw::Ul},
    {"uldb", Kw::Ul},
    {"ulw", Kw::Ul},
    {"ulth", Kw::Ul},
    {"ulwave", Kw::Ul},
    {"uldashd", Kw::Ul},
    {"uldashdd", Kw::Ul},
    {"ulnone", Kw::UlNone},
    {"strike", Kw::Strike},
    {"striked", Kw::Strike},
    {"fs", Kw::Fs},
    {"cf", Kw::Cf},
    {"cb", Kw::Cb},
    {"highlight", Kw::Highlight},
    {"chcbpat", Kw::ChCbPat},
    {"super", Kw::Super},
    {"sub", Kw::Sub},
    {"nosupersub", Kw::NoSuperSub},
    {"v", Kw::V},
    {"pard", Kw::Pard},
    {"par", Kw::Par},
    {"line", Kw::Line},
    {"tab", Kw::Tab},
    {"ql", Kw::Ql},
    {"qc", Kw::Qc},
    {"qr", Kw::Qr},
    {"qj", Kw::Qj},
    {"qd", Kw::Qj},
    {"li", Kw::Li},
    {"lin", Kw::Li},
    {"ri", Kw::Ri},
    {"rin", Kw::Ri},
    {"fi", Kw::Fi},
    {"sb", Kw::Sb},
    {"sa", Kw::Sa},
    {"sl", Kw::Sl},
    {"slmult", Kw::SlMult},
    {"tx", Kw::Tx},
    {"tb", Kw::Tx},
    {"intbl", Kw::InTbl},
    {"page", Kw::Page},
    {"sect", Kw::Sect},
    {"trowd", Kw::Trowd},
    {"cellx", Kw::Cellx},
    {"cell", Kw::Cell},
    {"row", Kw::Row},
    {"nestcell", Kw::NestCell},
    {"nestrow", Kw::NestRow},
    {"u", Kw::U},
    {"uc", Kw::Uc},
    {"pngblip", Kw::PngBlip},
    {"jpegblip", Kw::JpegBlip},
    {"emfblip", Kw::OtherBlip},
    {"wmetafile", Kw::OtherBlip},
    {"dibitmap", Kw::OtherBlip},
    {"wbitmap", Kw::OtherBlip},
    {"macpict", Kw::OtherBlip},
    {"pmmetafile", Kw::OtherBlip},
    {"picwgoal", Kw::PicWGoal},
    {"pichgoal", Kw::PicHGoal},
    {"picscalex", Kw::PicScaleX},
    {"picscaley", Kw::PicScaleY},
    {"emdash", Kw::EmDash},
    {"endash", Kw::EnDash},
    {"bullet", Kw::Bullet},
    {"lquote", Kw::LQuote},
    {"rquote", Kw::RQuote},
    {"ldblquote", Kw::LDblQuote},
    {"rdblquote", Kw::RDblQuote},
    {"emspace", Kw::EmSpace},
    {"enspace", Kw::EnSpace},
    {"qmspace", Kw::QmSpace},
    {"zwj", Kw::Zwj},
    {"zwnj", Kw::Zwnj},
    {"ltrmark", Kw::LtrMark},
    {"rtlmark", Kw::RtlMark},
};

using Table = std::array<Entry, std::size(kWords) + std::size(kSkipped)>;

// Joins both lists into one array whose size is computed from theirs, so a word added to either
// needs no other change here. Names from kSkipped all get Kw::SkipDest.
Table sortedTable() {
    Table t{};
    size_t n = 0;
    for (const Entry& e : kWords) {
        t[n++] = e;
    }
    for (std::string_view s : kSkipped) {
        t[n++] = {s, Kw::SkipDest};
    }
    // Gives entries of equal first letter and length a fixed alphabetical order, which the stable
    // sort in Index keeps.
    std::sort(t.begin(), t.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return t;
}

/// The table ordered by first letter and length, with, for each first
/// letter, where its words begin: a look-up compares the lengths of a handful
/// of words and the letters of the one or two as long as the name.
struct Index {
    // Filled by its initialiser before the constructor body runs, which then reorders it in place.
    Table table = sortedTable();
    std::array<uint16_t, 27> anfang{};  ///< for 'a'..'z', and the end
    Index() {
        // Reads name[0] unchecked, so no name in the lists may be empty. The ascending length
        // within a letter is what lets keyword stop early.
        std::stable_sort(table.begin(), table.end(), [](const Entry& a, const Entry& b) {
            return a.name[0] != b.name[0] ? a.name[0] < b.name[0] : a.name.size() < b.name.size();
        });
        size_t i = 0;
        for (int c = 0; c < 26; ++c) {
            // i is never set back: one pass over the table serves all letters. A letter without
            // words gets the same start as the next one, so its range is empty; no word begins
            // with 'y', for example, and anfang[24] equals anfang[25].
            while (i < table.size() && table[i].name[0] < 'a' + c) {
                ++i;
            }
            anfang[size_t(c)] = uint16_t(i);
        }
        // Closes the range of 'z', so that keyword can read anfang[c + 1] for the last letter as
        // for the others.
        anfang[26] = uint16_t(table.size());
    }
};

}  // namespace

Kw keyword(std::string_view name) {
    // Built once, on the first call; the language makes this initialisation safe even when several
    // threads call at the same time.
    static const Index index;
    if (name.empty() || name[0] < 'a' || name[0] > 'z') {
        return Kw::Unknown;  // every word of the table is lower case
    }
    const size_t c = size_t(name[0] - 'a');
    // For "bold" the range of 'b' starts with "b", which is too short, then "blue", which has the
    // right length but other letters; "bullet" is longer, so the search ends there with Unknown.
    for (size_t i = index.anfang[c]; i < index.anfang[c + 1]; ++i) {
        const Entry& e = index.table[i];
        if (e.name.size() > name.size()) {
            break;
        }
        if (e.name.size() == name.size() && e.name == name) {
            return e.kw;
        }
    }
    return Kw::Unknown;
}

}  // namespace rtf
