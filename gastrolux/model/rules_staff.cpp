#include "gastrolux/model/rules_staff.h"

#include "gastrolux/model/balken.h"
#include "gastrolux/model/numberformat.h"

#include <algorithm>

namespace gastrolux {

namespace {

constexpr int16_t kStartWert = 50;  ///< contentment and motivation of every new employee

int letzterBewerber(const GameState& s) {
    return std::min<int>(s.BewerberAnzahl, kMaxBewerber - 1);
}

WertZeile wertZeile(const char* beschriftung, int wert) {
    return {QString::fromUtf8(beschriftung), QString::number(wert), balkenBreite(wert)};
}

QString alterText(int alter) {
    return QString::number(alter) + QStringLiteral(" Jahre");
}

}  // namespace

BewerberAnzeige bewerberAnzeige(const GameState& s, int pos) {
    BewerberAnzeige a;
    if (!bewerberVerfuegbar(s) || pos < 0 || pos > letzterBewerber(s)) {
        a.leer = true;
        a.hinweis = QStringLiteral(
            "[Alle Bewerber auf dem Arbeitsmarkt sind bereits angestellt. Neue Bewerber gibt es "
            "nicht.]");
        return a;
    }
    const Angestellter& b = s.Bewerber[pos];
    a.name = b.Name;
    a.beruf = b.Beruf;
    a.alter = alterText(b.Alter);
    a.gehalt = QStringLiteral("Gehaltsforderung: ") + formatDollar(b.Gehalt);
    a.werte = {wertZeile("Intelligenz", b.Intelligenz),
               wertZeile("Zuverlässigkeit", b.Zuverlaessigkeit), wertZeile("Kochen", b.Kochen),
               wertZeile("Servieren", b.Servieren)};
    return a;
}

PersonalAnzeige personalAnzeige(const GameState& s, int pos) {
    PersonalAnzeige a;
    const Filiale& f = s.aktFiliale();
    const int letzter = std::min<int>(f.AngestelltenAnzahl, kMaxAngestellte - 1);
    if (letzter < 0 || pos < 0 || pos > letzter) {
        a.leer = true;
        a.hinweis = QStringLiteral("[Sie haben bisher noch keine Angestelleten]");
        return a;
    }
    const Angestellter& m = f.Angestellte[pos];
    a.name = m.Name;
    a.beruf = m.Beruf;
    a.alter = alterText(m.Alter);
    a.gehalt = QStringLiteral("Gehalt: ") + formatDollar(m.Gehalt);
    a.links = {wertZeile("Intelligenz", m.Intelligenz), wertZeile("Kochen", m.Kochen),
               wertZeile("Motivation", m.Motivation)};
    a.rechts = {wertZeile("Servieren", m.Servieren), wertZeile("Zufriedenheit", m.Zufriedenheit),
                wertZeile("Zuverlässigkeit", m.Zuverlaessigkeit)};
    return a;
}

bool bewerberVerfuegbar(const GameState& s) {
    for (int i = 0; i <= letzterBewerber(s); ++i) {
        if (!s.Bewerber[i].Vergeben) {
            return true;
        }
    }
    return false;
}

bool blaettereBewerber(const GameState& s, int& pos, bool vorwaerts) {
    // The pool is never refilled: once everybody is hired the skipping below
    // would search for ever.
    if (!bewerberVerfuegbar(s)) {
        return false;
    }
    const int letzter = letzterBewerber(s);
    do {
        if (vorwaerts) {
            pos = pos + 1 > letzter ? 0 : pos + 1;
        } else {
            pos = pos - 1 < 0 ? letzter : pos - 1;
        }
    } while (pos < 0 || pos > letzter || s.Bewerber[pos].Vergeben);
    return true;
}

bool anstellen(GameState& s, int& pos, GameHost& host) {
    if (pos < 0 || pos > letzterBewerber(s) || s.Bewerber[pos].Vergeben) {
        host.meldung(bewerberVerfuegbar(s)
                         ? QStringLiteral("Dieser Bewerber wurde bereits angestellt!")
                         : QStringLiteral("Es gibt keine Bewerber mehr. Alle Bewerber auf dem "
                                          "Arbeitsmarkt sind bereits angestellt!"));
        return false;
    }
    Filiale& f = s.aktFiliale();
    if (f.AngestelltenAnzahl + 1 >= kMaxAngestellte) {
        host.meldung(
            QStringLiteral("Sie können in einer Filiale höchstens 200 Angestellte beschäftigen!"));
        return false;
    }
    Angestellter& b = s.Bewerber[pos];
    ++f.AngestelltenAnzahl;
    Angestellter& neu = f.Angestellte[f.AngestelltenAnzahl];
    // Vergeben of the slot is left as it is; it only ever moves with the record.
    neu.Alter = b.Alter;
    neu.Intelligenz = b.Intelligenz;
    neu.Kochen = b.Kochen;
    neu.Gehalt = b.Gehalt;
    neu.Name = b.Name;
    neu.Servieren = b.Servieren;
    neu.Beruf = b.Beruf;
    neu.Zuverlaessigkeit = b.Zuverlaessigkeit;
    neu.Zufriedenheit = kStartWert;
    neu.Motivation = kStartWert;
    b.Vergeben = true;
    host.meldung(QStringLiteral("Sie haben ") + b.Name + QStringLiteral(" angestellt!"));
    blaettereBewerber(s, pos, true);
    host.geaendert(Bereich::Personal);
    return true;
}

bool personalAnzeigen(const GameState& s, int& pos) {
    const Filiale& f = s.aktFiliale();
    if (f.AngestelltenAnzahl < 0) {
        return false;
    }
    if (pos < 0 || pos > f.AngestelltenAnzahl) {
        pos = 0;
    }
    return true;
}

void blaetterePersonal(const GameState& s, int& pos, bool vorwaerts) {
    const int letzter = s.aktFiliale().AngestelltenAnzahl;
    if (letzter < 0) {
        pos = 0;
        return;
    }
    if (vorwaerts) {
        pos = pos + 1 > letzter ? 0 : pos + 1;
    } else {
        pos = pos <= 0 ? letzter : pos - 1;
    }
}

bool entlassen(GameState& s, int& pos, GameHost& host) {
    Filiale& f = s.aktFiliale();
    const int letzter = std::min<int>(f.AngestelltenAnzahl, kMaxAngestellte - 1);
    if (pos < 0 || pos > letzter) {
        return f.AngestelltenAnzahl >= 0;  // the cover panel leaves nobody to fire
    }
    host.meldung(QStringLiteral("Sie haben ") + f.Angestellte[pos].Name +
                 QStringLiteral(" gefeuert."));
    for (int i = pos; i < letzter; ++i) {
        f.Angestellte[i] = f.Angestellte[i + 1];
    }
    --f.AngestelltenAnzahl;
    const bool bleiben = f.AngestelltenAnzahl >= 0;
    if (bleiben) {
        pos = 0;
    }
    host.geaendert(Bereich::Personal);
    return bleiben;
}

}  // namespace gastrolux
