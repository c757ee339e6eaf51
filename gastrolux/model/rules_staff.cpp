/*
 * Moves people from the shared applicant pool into the current branch and out of it again, and
 * builds the texts and bars that show them. Hiring copies a record and marks the applicant as
 * taken; the pool itself keeps its order and size. The caller owns the screen position, which
 * paging, hiring and firing adjust through a reference. BewerberAnzahl and AngestelltenAnzahl are
 * last indices, so -1 means nobody.
 */
#include "gastrolux/model/rules_staff.h"

#include "gastrolux/model/balken.h"
#include "gastrolux/model/numberformat.h"
#include "gastrolux/model/texte/personal.h"

#include <algorithm>

namespace gastrolux {

namespace {

constexpr int16_t kStartWert = 50;  ///< contentment and motivation of every new employee

// Highest index that may be read from the pool, capped to the array; it is negative for an empty
// pool, so loops up to it do not run.
int letzterBewerber(const GameState& s) {
    return std::min<int>(s.BewerberAnzahl, kMaxBewerber - 1);
}

WertZeile wertZeile(const QString& beschriftung, int wert) {
    return {beschriftung, QString::number(wert), balkenBreite(wert)};
}

QString alterText(int alter) {
    return texte::personal::alter(alter);
}

}  // namespace

BewerberAnzeige bewerberAnzeige(const GameState& s, int pos) {
    BewerberAnzeige a;
    // A position on a hired applicant still shows that person as long as somebody else is
    // available.
    if (!bewerberVerfuegbar(s) || pos < 0 || pos > letzterBewerber(s)) {
        a.leer = true;
        a.hinweis = texte::personal::alleAngestellt();
        return a;
    }
    const Angestellter& b = s.Bewerber[pos];
    a.name = b.Name;
    a.beruf = texte::personal::beruf(b.Beruf);
    a.alter = alterText(b.Alter);
    a.gehalt = texte::personal::gehaltsforderung(formatDollar(b.Gehalt));
    a.werte = {wertZeile(texte::personal::intelligenz(), b.Intelligenz),
               wertZeile(texte::personal::zuverlaessigkeit(), b.Zuverlaessigkeit),
               wertZeile(texte::personal::kochen(), b.Kochen),
               wertZeile(texte::personal::servieren(), b.Servieren)};
    return a;
}

PersonalAnzeige personalAnzeige(const GameState& s, int pos) {
    PersonalAnzeige a;
    const Filiale& f = s.aktFiliale();
    const int letzter = std::min<int>(f.AngestelltenAnzahl, kMaxAngestellte - 1);
    // The cap above keeps the index inside the array; a branch without staff gives -1 and ends
    // here.
    if (letzter < 0 || pos < 0 || pos > letzter) {
        a.leer = true;
        a.hinweis = texte::personal::nochKeineAngestellten();
        return a;
    }
    const Angestellter& m = f.Angestellte[pos];
    a.name = m.Name;
    a.beruf = texte::personal::beruf(m.Beruf);
    a.alter = alterText(m.Alter);
    a.gehalt = texte::personal::gehalt(formatDollar(m.Gehalt));
    a.links = {wertZeile(texte::personal::intelligenz(), m.Intelligenz),
               wertZeile(texte::personal::kochen(), m.Kochen),
               wertZeile(texte::personal::motivation(), m.Motivation)};
    a.rechts = {wertZeile(texte::personal::servieren(), m.Servieren),
                wertZeile(texte::personal::zufriedenheit(), m.Zufriedenheit),
                wertZeile(texte::personal::zuverlaessigkeit(), m.Zuverlaessigkeit)};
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

// Steps at least once, then on past hired applicants. If the only available one is already at pos,
// the search goes full circle, ends there and still returns true.
bool blaettereBewerber(const GameState& s, int& pos, bool vorwaerts) {
    // The pool is never refilled: once everybody is hired the skipping below
    // would search for ever.
    if (!bewerberVerfuegbar(s)) {
        return false;
    }
    const int letzter = letzterBewerber(s);
    // With a last index of 4, forward from 4 goes to 0 and backward from 0 goes to 4. The range
    // test in the condition also brings a position from outside back into the pool.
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
    // The range test must come first, as it guards the array access. The message then tells a
    // single taken applicant from an exhausted pool.
    if (pos < 0 || pos > letzterBewerber(s) || s.Bewerber[pos].Vergeben) {
        host.meldung(bewerberVerfuegbar(s) ? texte::personal::bereitsAngestellt()
                                           : texte::personal::keineBewerberMehr());
        return false;
    }
    Filiale& f = s.aktFiliale();
    // AngestelltenAnzahl + 1 is the slot the new employee would take, so it has to stay below the
    // array size.
    if (f.AngestelltenAnzahl + 1 >= kMaxAngestellte) {
        host.meldung(texte::personal::hoechstens200());
        return false;
    }
    Angestellter& b = s.Bewerber[pos];
    // The count is raised first because it is then the index of the new slot: from -1 it becomes 0
    // for the first employee.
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
    // Must be set before paging on, or the search could stop at this applicant again. After the
    // last hire the position stays where it is.
    b.Vergeben = true;
    host.meldung(texte::personal::angestellt(b.Name));
    blaettereBewerber(s, pos, true);
    host.geaendert(Bereich::Personal);
    return true;
}

bool personalAnzeigen(const GameState& s, int& pos) {
    const Filiale& f = s.aktFiliale();
    if (f.AngestelltenAnzahl < 0) {
        return false;
    }
    // Corrects the caller's position, for instance after switching to a branch with fewer staff.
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
        // Position 0 and anything below it wrap to the last employee.
        pos = pos <= 0 ? letzter : pos - 1;
    }
}

bool entlassen(GameState& s, int& pos, GameHost& host) {
    Filiale& f = s.aktFiliale();
    const int letzter = std::min<int>(f.AngestelltenAnzahl, kMaxAngestellte - 1);
    if (pos < 0 || pos > letzter) {
        // Nothing is changed or reported for an invalid position; the result still says whether
        // the branch has staff.
        return f.AngestelltenAnzahl >= 0;  // the cover panel leaves nobody to fire
    }
    // The name has to be read before the shift below overwrites this slot.
    host.meldung(texte::personal::gefeuert(f.Angestellte[pos].Name));
    // Firing 1 of 0..3 copies 2 to 1 and 3 to 2. The old slot 3 keeps its data but lies beyond the
    // lowered count.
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
