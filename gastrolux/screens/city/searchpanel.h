// The right-hand panel's search panel: the first hint and "Suchen". Without a
// button it is the plain backdrop of views that name no panel of their own.
#pragma once

#include "ui_searchpanel.h"

#include <QImage>
#include <QWidget>
#include <memory>

namespace gastrolux {

class SearchPanel : public QWidget {
    Q_OBJECT

public:
    explicit SearchPanel(const QString& ordner, QWidget* parent = nullptr);

    Glanzknopf::pmbutton* suchenKnopf() const { return ui_->Suchen; }
    QLabel* hinweis() const { return ui_->Label12; }
    /// After the first search the hint is gone for good.
    void hinweisWeg();

signals:
    void suchen();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<Ui::SearchPanel> ui_;
    QImage hintergrund_;
};

}  // namespace gastrolux
