// The stand-alone help viewer's window: the help or the tutorial on the
// backdrop, moved by dragging its title bar, minimized or closed by the two
// spots at the top right, which light up while the pointer is on them.
#pragma once

#include <QImage>
#include <QStringList>
#include <QWidget>
#include <memory>

namespace Ui {
class HelpWindow;
}

class QTextBrowser;

namespace hilfe {

class DragStrip;
class HoverSpot;

/// The document the command line asks for: exactly "t" is the tutorial,
/// anything else the help. `argumente` holds the arguments after the program.
QString dokumentName(const QStringList& argumente);

class HelpWindow : public QWidget {
    Q_OBJECT

public:
    /// Loads the document at `pfad` once, for the whole run.
    explicit HelpWindow(const QString& pfad, QWidget* parent = nullptr);
    ~HelpWindow() override;

    QTextBrowser* text() const;
    DragStrip* zieher() const;
    HoverSpot* minimieren() const;
    HoverSpot* schliessen() const;
    QWidget* fokus() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void beleuchte(HoverSpot* spot);

    std::unique_ptr<Ui::HelpWindow> ui_;
    QImage hintergrund_;
};

}  // namespace hilfe
