/*
 * Gives tests a host that turns calls into plain text and number sources whose output repeats from
 * run to run. The host's handlers append to one shared log, so a test can compare the order of
 * different kinds of calls, while separate lists, counters and flags hold the details. The free
 * functions turn a game state, a folder or a file into values that can be compared directly.
 */
#include "testsupport.h"

#include "gastrolux/model/savegame.h"

#include <QDir>
#include <QFile>

namespace gastrolux::test {

void RecordingHost::meldung(const QString& text) {
    meldungen << text;
    log << QStringLiteral("meldung: ") + text;
    // Runs after both lists are updated, so the callback already finds its own message there.
    // Calling an empty std::function would throw, hence the test.
    if (beiMeldung) {
        beiMeldung(text);
    }
}

void RecordingHost::systemMeldung(const QString& text) {
    meldungen << QStringLiteral("System: ") + text;
    log << QStringLiteral("systemMeldung: ") + text;
}

void RecordingHost::sound(Sound s) {
    sounds.push_back(s);
    log << QStringLiteral("sound");
}

void RecordingHost::zuwenigGeld() {
    ++zuwenigGeldBoxen;
    log << QStringLiteral("zuwenigGeld");
}

void RecordingHost::uhrStopp() {
    laeuft = false;
    log << QStringLiteral("uhrStopp");
}

void RecordingHost::uhrStart() {
    laeuft = true;
    log << QStringLiteral("uhrStart");
}

void RecordingHost::zeigeMonatsbericht() {
    ++berichte;
    log << QStringLiteral("bericht");
}

void RecordingHost::beenden() {
    beendet = true;
    log << QStringLiteral("beenden");
}

float ScriptedRandom::Rnd() {
    // A draw past the end leaves pos_ alone, so gezogen() counts scripted values only: 11 values
    // and 13 draws still give 11, and just erschoepft() shows the difference.
    if (pos_ >= values_.size()) {
        exhausted_ = true;
        return 0.0f;
    }
    return values_[pos_++];
}

float SeededRandom::Rnd() {
    // SplitMix64 step: the state advances by a fixed odd constant and wraps modulo 2^64, so equal
    // seeds give equal sequences.
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // Shifting by 40 keeps the top 24 of 64 bits, as many as a float's significand holds.
    return uniformFromBits(static_cast<uint32_t>(z >> 40));
}

void RecordingHost::geaendert(Bereich bereich) {
    log << QStringLiteral("geaendert:") + bereichName(bereich);
}

QString bereichName(Bereich b) {
    switch (b) {
        case Bereich::Datum:
            return QStringLiteral("Datum");
        case Bereich::Kurs:
            return QStringLiteral("Kurs");
        case Bereich::Trends:
            return QStringLiteral("Trends");
        case Bereich::Filialen:
            return QStringLiteral("Filialen");
        case Bereich::AktFiliale:
            return QStringLiteral("AktFiliale");
        case Bereich::Haeuser:
            return QStringLiteral("Haeuser");
        case Bereich::Geld:
            return QStringLiteral("Geld");
        case Bereich::Moebel:
            return QStringLiteral("Moebel");
        case Bereich::Personal:
            return QStringLiteral("Personal");
        case Bereich::Speisekarte:
            return QStringLiteral("Speisekarte");
        case Bereich::Lager:
            return QStringLiteral("Lager");
        case Bereich::Werbung:
            return QStringLiteral("Werbung");
        case Bereich::Bank:
            return QStringLiteral("Bank");
        case Bereich::Tempo:
            return QStringLiteral("Tempo");
    }
    return QStringLiteral("?");
}

QByteArray kodiert(const GameState& s) {
    QString fehler;
    const auto b = savegame::kodiere(s, fehler);
    if (!b) {
        // qFatal ends the process, so the dereference below never meets an empty optional.
        qFatal("kodiere: %s", qPrintable(fehler));
    }
    return *b;
}

QStringList alles(const QString& ordner) {
    QStringList l = QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                           QDir::NoDotAndDotDot);
    // Sorts again by case, since QDir's default order ignores it: "B" now comes before "a".
    l.sort();
    return l;
}

QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    // An empty file and one that fails to open give the same result.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace gastrolux::test
