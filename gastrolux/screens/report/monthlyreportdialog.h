// The monthly report (Form12) with the last settlement's figures, and the flow
// between it and the messages list that the clock and the menu open.
#pragma once

#include "gastrolux/city/cityview.h"
#include "gastrolux/model/gamestate.h"
#include "gastrolux/model/host.h"
#include "gastrolux/screens/common/framedialog.h"
#include "gastrolux/screens/report/messageslistdialog.h"
#include "gastrolux/screens/report/verlaufdialog.h"
#include "gastrolux/sim/monthlyreport.h"

#include "ui_monthlyreportdialog.h"

#include <QPointer>
#include <memory>

namespace gastrolux {

class PictureArea;

class MonthlyReportDialog : public FrameDialog {
    Q_OBJECT

public:
    /// 484 x 361 and one more row of buttons, for "Verlauf".
    static constexpr QSize kGroesse{484, 407};
    /// What closed the report.
    enum Ergebnis { Schliessen = QDialog::Accepted, WichtigeMeldungen = 2, Verlauf = 3 };

    /// `programmOrdner` holds res/bar.png, the satisfaction bar; without it a
    /// painted bar stands in.
    MonthlyReportDialog(const Monatsbericht& bericht, const QString& programmOrdner,
                        QWidget* parent = nullptr);

    /// Takes the figures from the report data (done on every showing).
    void fuelle();

    Glanzknopf::pmbutton* meldungenKnopf() const { return ui_->WichtigeMeldungen; }
    Glanzknopf::pmbutton* schliessenKnopf() const { return ui_->Schliessen; }
    Glanzknopf::pmbutton* verlaufKnopf() const { return ui_->VerlaufKnopf; }
    /// Where the bar picture starts, in the dialog.
    static constexpr QPoint kBalken{246, 117};
    /// The groove the bar lies in, seen where the bar is short.
    static inline const QColor kRille{10, 18, 45};

public slots:
    /// Closing the window counts as "Schließen"; Enter and Esc press it.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<Ui::MonthlyReportDialog> ui_;
    const Monatsbericht& bericht_;
    PictureArea* balken_;
};

/// Opens the report as the clock after a settlement and the menu do, and runs
/// its back and forth with the messages list and the history's charts until
/// "Schließen".
class ModalRunner;

class ReportFlow {
public:
    ReportFlow(QWidget* parent, ModalRunner& modal, const Monatsbericht& bericht,
               const QString& programmOrdner, const GameState& s);
    ~ReportFlow();

    /// Hides the city view when it is current, stops the clock, shows the report
    /// modally and, after "Schließen", starts the clock and brings the city back.
    void zeigeBericht();

    MonthlyReportDialog* bericht() const { return bericht_; }
    MessagesListDialog* liste() const { return liste_; }
    VerlaufDialog* verlauf() const { return verlauf_; }

private:
    ModalRunner& modal_;
    QPointer<MonthlyReportDialog> bericht_;
    QPointer<MessagesListDialog> liste_;
    QPointer<VerlaufDialog> verlauf_;
};

}  // namespace gastrolux
