// The bank panel beside the bank screen: the three page buttons, the bank
// totals and, on the stock page, the lists of owned lots and of all companies.
#pragma once

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <memory>

class QListWidget;

namespace Ui {
class BankPanel;
}

namespace gastrolux {

struct BankSummen;

class BankPanel : public QWidget {
    Q_OBJECT

public:
    BankPanel(const QString& ordner, QWidget* parent);
    ~BankPanel() override;

    void zeigeSummen(const BankSummen& summen);
    /// Fills both lists anew, which clears their highlighted lines.
    void fuelleListen(const QStringList& posten, const QStringList& firmen);
    void zeigeListen(bool sichtbar);

    QListWidget* postenListe() const;
    QListWidget* firmenListe() const;

signals:
    /// A page button: 0 deposit, 1 loan, 2 shares.
    void seiteGewaehlt(int seite);
    void postenGeklickt(int posten);
    void firmaGeklickt(int firma);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<Ui::BankPanel> ui_;
    QImage hintergrund_;
};

}  // namespace gastrolux
