// The stock page: buying and selling lots, the quantity dialog's checks and
// cost label, the chart's eleven points and the labels of the page and lists.
#pragma once

#include "gastrolux/model/bankvalues.h"
#include "gastrolux/model/gamestate.h"
#include "gastrolux/model/host.h"
#include "gastrolux/model/rules_bank.h"

#include <QPointF>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace gastrolux {

/// What the stock page has chosen.
enum class AktienAuswahl { Nichts, Firma, Posten };

/// The stock page's own state (not saved).
struct AktienSeite {
    AktienAuswahl auswahl = AktienAuswahl::Nichts;  ///< current selection
    int firma = 0;                                  ///< company list position last clicked
    int posten = 0;                                 ///< lot list position last chosen
    QString mengeText = QStringLiteral("50");       ///< the quantity box, kept between buys
};

/// Company clicked in the company list.
void firmaGewaehlt(AktienSeite& seite, int firma);
/// Lot clicked in the lot list (or just bought).
void postenGewaehlt(AktienSeite& seite, int posten);

/// Index into every price history for a step, kept inside 0..999 so that a
/// day pointer past the end shows the last price instead of reading beyond it.
int kursIndex(int tag);
/// Today's price of company k.
double kursHeute(const GameState& s, int firma);

/// The chart of company k: the prices KursTag-10 .. KursTag from x = 50 to 500,
/// price 0 at y = 325, one pixel per price unit.
std::array<QPointF, 11> kursPunkte(const GameState& s, int firma);

/// A price to two decimals in its shortest form: 69 -> "69", 12.3456 -> "12,35".
QString zweiStellen(double wert);

/// The lot list: the company name of every lot, in lot order.
QStringList postenListe(const GameState& s);
/// The company list: every company name in index order.
QStringList firmenListe(const GameState& s);

/// The page's labels and buttons for the current selection.
struct AktienAnzeige {
    int chartFirma = -1;     ///< company whose chart is drawn; -1 = empty chart
    QString titel;           ///< chart title: the company name
    QString besitz;          ///< "Aktien der Firma in ihrem Besitz: 50" (lot chosen)
    QString kurs;            ///< "Aktueller Kurs: 69 €"
    QString einkauf;         ///< "Einkaufspreis 69 €" (lot chosen)
    bool kaufen = true;      ///< "Aktien kaufen" visible
    bool verkaufen = false;  ///< "Aktien verkaufen" visible
};
AktienAnzeige aktienAnzeige(const GameState& s, const AktienSeite& seite);

/// Everything the bank screen and its side panel show: both bank pages, the
/// totals, the two stock lists and the stock page.
struct BankAnzeige {
    FestgeldSeite festgeld;
    KreditSeite kredit;
    BankSummen summen;
    QStringList posten;  ///< the lot list
    QStringList firmen;  ///< the company list
    AktienAnzeige aktien;
};
BankAnzeige bankAnzeige(const GameState& s, const BankWerte& w, const AktienSeite& seite);

/// The quantity a box text stands for: its whole part when that is at least 1
/// and fits a lot; nothing otherwise.
std::optional<int32_t> aktienMenge(const QString& text);

/// The dialog's cost label: "Kosten: 3450 €", empty while the box holds no
/// valid quantity.
QString aktienKostenText(const GameState& s, int firma, const QString& mengeText);

/// The dialog's "Aktien kaufen": true when it may close; otherwise it shows
/// "Ungültige Eingabe! Geben Sie eine Zahl ein!" and the dialog stays open.
bool aktienDialogBestaetigen(const QString& mengeText, GameHost& host);

/// The dialog's "Abbrechen" puts this into the box.
inline const QString kAbbruchMenge = QStringLiteral("-1");

/// Opens the quantity dialog modally on the box text and returns when it closed.
using MengenDialog = std::function<void(QString& mengeText)>;

/// "Aktien kaufen" of the stock page. True when a lot was bought; the page then
/// shows the new lot and the bank screen has been refreshed.
bool aktienKaufen(GameState& s, AktienSeite& seite, GameHost& host, const MengenDialog& dialog);

/// "Aktien verkaufen" for the chosen lot. True when sold; the page then shows
/// the first company.
bool aktienVerkaufen(GameState& s, AktienSeite& seite, GameHost& host);

}  // namespace gastrolux
