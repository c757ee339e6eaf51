// Writes the help and the tutorial as RTF documents from their plain sources in
// hilfe/texte/ (UTF-8). The RTF uses nothing but widespread words, so the files
// open in any word processor, and it checks the online help's search texts:
// each one must first occur at the start of its heading; and the help's
// heading about the keys ("Tastatur", "Keyboard") must name the key of every
// menu entry. The German documents come from hilfe.txt and tutorial.txt, the
// English ones from hilfe_en.txt and tutorial_en.txt, checked against the
// English search texts of hilfe/rtf/topicnames.
//
// Source format, one paragraph per block of lines (an empty line ends one):
//   # Titel            the document's title
//   ## Überschrift     a section heading (an empty line is put before it)
//   ### Unterpunkt     a smaller heading
//   - Punkt            a bullet point
//   1. Schritt         a numbered step (the number as written)
//   | a | b |          a table row; rows in a row form a table, the first in bold
//   > Tipp             a tip, in italics
//   **fett**, *kursiv* inside any paragraph
//
// Usage: gastrolux_helpdocgen [source folder] [target folder]
#include "gastrolux/model/ansicht.h"
#include "hilfe/rtf/topicnames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <cstdio>

namespace {

enum class Art { Titel, Ueberschrift, Unterpunkt, Absatz, Punkt, Schritt, Tipp, Zeile, Leer };

struct Absatz {
    Art art;
    QString text;        ///< with the inline marks still in it
    QStringList zellen;  ///< a table row's cells
    QString nummer;      ///< a step's number, "1."
};

QList<Absatz> lies(const QString& quelle) {
    QList<Absatz> absaetze;
    Absatz* offen = nullptr;  // a paragraph that further lines continue
    for (QString zeile : quelle.split(u'\n')) {
        zeile = zeile.trimmed();
        if (zeile.isEmpty()) {
            offen = nullptr;
            continue;
        }
        static const QRegularExpression schritt(QStringLiteral("^(\\d+\\.)\\s+(.*)$"));
        const auto m = schritt.match(zeile);
        if (zeile.startsWith(u"### ")) {
            absaetze.append({Art::Unterpunkt, zeile.mid(4), {}, {}});
        } else if (zeile.startsWith(u"## ")) {
            absaetze.append({Art::Leer, {}, {}, {}});
            absaetze.append({Art::Ueberschrift, zeile.mid(3), {}, {}});
        } else if (zeile.startsWith(u"# ")) {
            absaetze.append({Art::Titel, zeile.mid(2), {}, {}});
        } else if (zeile.startsWith(u"| ")) {
            QStringList zellen = zeile.mid(1).split(u'|');
            if (zellen.last().trimmed().isEmpty()) {
                zellen.removeLast();
            }
            for (QString& z : zellen) {
                z = z.trimmed();
            }
            absaetze.append({Art::Zeile, {}, zellen, {}});
        } else if (zeile.startsWith(u"- ")) {
            absaetze.append({Art::Punkt, zeile.mid(2), {}, {}});
        } else if (zeile.startsWith(u"> ")) {
            absaetze.append({Art::Tipp, zeile.mid(2), {}, {}});
        } else if (m.hasMatch()) {
            absaetze.append({Art::Schritt, m.captured(2), {}, m.captured(1)});
        } else if (offen) {
            offen->text += u' ' + zeile;
            continue;
        } else {
            absaetze.append({Art::Absatz, zeile, {}, {}});
        }
        offen = absaetze.last().art == Art::Zeile ? nullptr : &absaetze.last();
    }
    return absaetze;
}

/// Text in RTF: the specials escaped, Windows-1252 as \'xx, the rest as \uN.
QByteArray rtfText(QStringView text) {
    QByteArray out;
    QStringEncoder cp1252("windows-1252");
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += '\\';
            out += char(u);
        } else if (u >= 0x20 && u < 0x80) {
            out += char(u);
        } else {
            const QByteArray b = cp1252.encode(QStringView(&c, 1));
            if (b.size() == 1 && b[0] != '?') {
                out += "\\'" + QByteArray::number(uchar(b[0]), 16).rightJustified(2, '0');
            } else {
                out += "\\u" + QByteArray::number(int(short(u))) + "?";
            }
        }
    }
    return out;
}

/// A paragraph's text with **bold** and *italic* as groups.
QByteArray inline_(const QString& text) {
    QByteArray out;
    static const QRegularExpression marke(QStringLiteral("\\*\\*(.+?)\\*\\*|\\*(.+?)\\*"));
    qsizetype pos = 0;
    for (auto it = marke.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out += rtfText(QStringView(text).mid(pos, m.capturedStart() - pos));
        out += m.capturedLength(1) > 0 ? "{\\b " + rtfText(m.captured(1)) + "}"
                                       : "{\\i " + rtfText(m.captured(2)) + "}";
        pos = m.capturedEnd();
    }
    out += rtfText(QStringView(text).mid(pos));
    return out;
}

/// The text a reader sees: inline marks gone, bullets and numbers with their tab.
QString sichtbar(const Absatz& a) {
    QString t = a.text;
    t.remove(QStringLiteral("**"));
    t.remove(u'*');
    if (a.art == Art::Punkt) {
        return QStringLiteral("\u2022\t") + t;
    }
    if (a.art == Art::Schritt) {
        return a.nummer + u'\t' + t;
    }
    return t;
}

/// What differs between the documents of the two languages.
struct Sprachangaben {
    QByteArray deflang;          ///< RTF language code of the text
    QString autor;               ///< the document's author, in its own language
    QString tastenUeberschrift;  ///< the heading that lists the menu keys
};

const Sprachangaben kDeutsch{"1031", QStringLiteral("Gastrolux-Team"), QStringLiteral("Tastatur")};
const Sprachangaben kEnglisch{"2057", QStringLiteral("The Gastrolux team"),
                              QStringLiteral("Keyboard")};

QByteArray rtf(const QList<Absatz>& absaetze, const QString& titel, const Sprachangaben& sprache) {
    QByteArray r;
    r += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang" + sprache.deflang + "\r\n";
    r += "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n";
    // 1 text, 2 title blue, 3 heading green, 4 tip grey
    r += "{\\colortbl;\\red0\\green0\\blue0;\\red20\\green60\\blue150;\\red25\\green95\\blue40;"
         "\\red90\\green90\\blue90;}\r\n";
    r += "{\\info{\\title " + rtfText(titel) + "}{\\author " + rtfText(sprache.autor) + "}}\r\n";
    r += "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134\\deftab567\r\n";
    const QByteArray text = "\\pard\\plain\\f0\\fs20\\cf1";
    for (qsizetype i = 0; i < absaetze.size(); ++i) {
        const Absatz& a = absaetze[i];
        QByteArray zeile;
        switch (a.art) {
            case Art::Titel:
                zeile = "\\pard\\plain\\f0\\fs36\\b\\cf2\\qc\\sa120 " + inline_(a.text) + "\\par";
                break;
            case Art::Ueberschrift:
                zeile = "\\pard\\plain\\f0\\fs28\\b\\cf3\\keepn\\sa80 " + inline_(a.text) + "\\par";
                break;
            case Art::Unterpunkt:
                zeile = "\\pard\\plain\\f0\\fs22\\b\\cf1\\keepn\\sb80\\sa40 " + inline_(a.text) +
                        "\\par";
                break;
            case Art::Absatz: {
                // After a table a paragraph keeps some distance to it.
                const bool nachTabelle = i > 0 && absaetze[i - 1].art == Art::Zeile;
                zeile =
                    text + (nachTabelle ? "\\sb120" : "") + "\\sa100 " + inline_(a.text) + "\\par";
                break;
            }
            case Art::Tipp:
                zeile = text + "\\i\\cf4\\li283\\sa100 " + inline_(a.text) + "\\par";
                break;
            case Art::Punkt:
                zeile =
                    text + "\\fi-283\\li567\\tx567\\sa40 \\'95\\tab " + inline_(a.text) + "\\par";
                break;
            case Art::Schritt:
                zeile = text + "\\fi-340\\li624\\tx624\\sa60 " + rtfText(a.nummer) + "\\tab " +
                        inline_(a.text) + "\\par";
                break;
            case Art::Leer:
                zeile = text + " \\par";
                break;
            case Art::Zeile: {
                const bool kopf = i == 0 || absaetze[i - 1].art != Art::Zeile;
                const int n = int(a.zellen.size());
                zeile = "\\trowd\\trgaph70\\trleft0";
                for (int c = 1; c <= n; ++c) {
                    zeile +=
                        "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw1"
                        "0"
                        "\\clbrdrr\\brdrs\\brdrw10\\cellx" +
                        QByteArray::number(9638 * c / n);
                }
                zeile += "\r\n";
                for (const QString& z : a.zellen) {
                    zeile += "\\pard\\plain\\intbl\\f0\\fs20\\cf1" +
                             QByteArray(kopf ? "\\b " : " ") + inline_(z) + "\\cell\r\n";
                }
                zeile += "\\row";
                break;
            }
        }
        r += zeile + "\r\n";
    }
    r += "}\r\n";
    return r;
}

/// The online help's search texts must each first occur at the start of their
/// heading, counting paragraph ends as CR LF and matching case, as the game
/// searches. Returns the faults.
QStringList pruefeThemen(const QList<Absatz>& absaetze, const QStringList& themen) {
    QString alles;
    QList<qsizetype> ueberschriften;
    for (const Absatz& a : absaetze) {
        if (!alles.isEmpty()) {
            alles += QStringLiteral("\r\n");
        }
        if (a.art == Art::Ueberschrift) {
            ueberschriften.append(alles.size());
        }
        alles += a.art == Art::Zeile ? a.zellen.join(QStringLiteral("\r\n")) : sichtbar(a);
    }
    QStringList fehler;
    for (const QString& thema : themen) {
        const qsizetype p = alles.indexOf(thema);
        if (!ueberschriften.contains(p)) {
            fehler << QStringLiteral("\"%1\" first found at %2, not at its heading: ...%3...")
                          .arg(QString(thema).replace(QStringLiteral("\r\n"),
                                                      QStringLiteral("<CRLF>")))
                          .arg(p)
                          .arg(alles.mid(std::max<qsizetype>(0, p - 40), 80));
        }
    }
    return fehler;
}

/// The heading about the keys must list the key of every menu entry
/// (gastrolux::menuTaste) as the first cell of a table row, so that the help
/// names the keys the game answers. Returns the faults.
QStringList pruefeTasten(const QList<Absatz>& absaetze, const QString& kUeberschrift) {
    bool darin = false;
    bool gesehen = false;
    QStringList genannt;
    for (const Absatz& a : absaetze) {
        if (a.art == Art::Ueberschrift) {
            darin = a.text == kUeberschrift;
            gesehen = gesehen || darin;
        } else if (darin && a.art == Art::Zeile && !a.zellen.isEmpty()) {
            genannt << a.zellen.first().trimmed();
        }
    }
    if (!gesehen) {
        return {QStringLiteral("no heading \"%1\"").arg(kUeberschrift)};
    }
    QStringList fehler;
    for (int e = 0; e < gastrolux::kMenuEintraege; ++e) {
        const QString taste = gastrolux::menuTaste(static_cast<gastrolux::MenuEintrag>(e));
        if (!genannt.contains(taste)) {
            fehler << QStringLiteral("the key \"%1\" of menu entry %2 is missing under \"%3\"")
                          .arg(taste)
                          .arg(e + 1)
                          .arg(kUeberschrift);
        }
    }
    return fehler;
}

bool schreibe(const QString& quelle, const QString& ziel, const QString& titel,
              const QStringList& themen, bool mitTasten, const Sprachangaben& sprache) {
    QFile in(quelle);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(quelle));
        return false;
    }
    const QList<Absatz> absaetze = lies(QString::fromUtf8(in.readAll()));
    QStringList fehler = pruefeThemen(absaetze, themen);
    if (mitTasten) {
        fehler << pruefeTasten(absaetze, sprache.tastenUeberschrift);
    }
    for (const QString& f : fehler) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(quelle), qPrintable(f));
    }
    QFile out(ziel);
    if (!fehler.isEmpty() || !out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "%s not written\n", qPrintable(ziel));
        return false;
    }
    out.write(rtf(absaetze, titel, sprache));
    std::printf("%s\n", qPrintable(ziel));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString quellen = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                     : QStringLiteral(GASTROLUX_SOURCE_DIR "/hilfe/texte");
    const QString ziel = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                  : QStringLiteral(GASTROLUX_SOURCE_DIR "/data/hilfe");
    QDir().mkpath(ziel);
    // The search texts of the game's online help, one per view, and those that
    // find the same topics in the English help.
    QStringList themen;
    QStringList englisch;
    bool ok = true;
    for (const gastrolux::AnsichtZeile& zeile : gastrolux::ansichten()) {
        themen << QString::fromUtf8(zeile.hilfeThema);
        if (const auto en = rtf::englischesThema(themen.last())) {
            englisch << *en;
        } else {
            std::fprintf(stderr, "no English search text for \"%s\" (hilfe/rtf/topicnames.cpp)\n",
                         zeile.hilfeThema);
            ok = false;
        }
    }
    ok = ok &&
         schreibe(quellen + u"/hilfe.txt"_qs, ziel + u"/hilfe.rtf"_qs, u"Hilfe zum Gastrolux"_qs,
                  themen, true, kDeutsch) &&
         schreibe(quellen + u"/tutorial.txt"_qs, ziel + u"/tutorial.rtf"_qs,
                  u"Gastrolux-Tutorial"_qs, {}, false, kDeutsch) &&
         schreibe(quellen + u"/hilfe_en.txt"_qs, ziel + u"/hilfe_en.rtf"_qs, u"Gastrolux Help"_qs,
                  englisch, true, kEnglisch) &&
         schreibe(quellen + u"/tutorial_en.txt"_qs, ziel + u"/tutorial_en.rtf"_qs,
                  u"Gastrolux Tutorial"_qs, {}, false, kEnglisch);
    return ok ? 0 : 1;
}
