// Fuzz target for the city file reader. A refused file must leave the houses
// as they were; an accepted one gives 1 to 999 records with pictures 0 to 9,
// the empty building 0, and touches nothing but X, Y and Typ.
#include "gastrolux/city/cityfile.h"
#include "harness.h"

#include <memory>

using namespace gastrolux;

namespace {

bool gleich(const Haus& a, const Haus& b) {
    return a.Typ == b.Typ && a.X == b.X && a.Y == b.Y && a.Angebot == b.Angebot &&
           a.Miete == b.Miete && a.Kaufpreis == b.Kaufpreis && a.Kunden == b.Kunden;
}

/// Every slot holds a value of its own, so that any stray write is seen.
std::unique_ptr<GameState> stadtVorher() {
    auto s = makeGameState();
    for (int k = 0; k < kMaxHaeuser; ++k) {
        const auto w = static_cast<int16_t>(k);
        s->Haeuser[k] = {
            static_cast<int16_t>(k % 10), w, static_cast<int16_t>(-w), 1000, k * 3, k * 7,
            static_cast<int16_t>(k + 1)};
    }
    s->HausAnzahl = 6;
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::unique_ptr<GameState> vorher = stadtVorher();
    static std::unique_ptr<GameState> s = stadtVorher();

    QString fehler;
    const QByteArrayView eingabe(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const bool ok = leseStadt(eingabe, QStringLiteral("fuzz.cty"), *s, fehler);

    int gelesen = 0;  // records that may differ from before
    if (!ok) {
        if (fehler.isEmpty()) {
            fuzz::verletzt("a refused city gives no reason", QString());
        }
        if (s->HausAnzahl != vorher->HausAnzahl) {
            fuzz::verletzt("a refused city changed HausAnzahl", fehler);
        }
    } else {
        gelesen = s->HausAnzahl + 1;
        if (gelesen < 1 || gelesen > kMaxStadtGebaeude) {
            fuzz::verletzt("an accepted city has a record count outside 1..999",
                           QString::number(gelesen));
        }
        const Haus& null = s->Haeuser[0];
        if (null.X != 0 || null.Y != 0 || null.Typ != 0) {
            fuzz::verletzt("building 0 is not the empty building", QString());
        }
    }
    for (int k = 0; k < kMaxHaeuser; ++k) {
        const Haus& a = vorher->Haeuser[k];
        const Haus& b = s->Haeuser[k];
        if (k > gelesen || (!ok && k == 0)) {
            if (!gleich(a, b)) {
                fuzz::verletzt("the reader touched a house it did not read", QString::number(k));
            }
            continue;
        }
        if (b.Typ < 0 || b.Typ >= kGebaeudeBilder) {
            fuzz::verletzt("an accepted city has a picture outside 0..9", QString::number(b.Typ));
        }
        if (b.Angebot != a.Angebot || b.Miete != a.Miete || b.Kaufpreis != a.Kaufpreis ||
            b.Kunden != a.Kunden) {
            fuzz::verletzt("the reader touched more than X, Y and Typ", QString::number(k));
        }
    }
    // The next input starts from the same city.
    s->Haeuser = vorher->Haeuser;
    s->HausAnzahl = vorher->HausAnzahl;
    return 0;
}
