// The in-game text viewer: the help or the tutorial in a modal window that looks
// like the help program, opened at the section of a topic for the online help.
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>
#include <memory>

namespace Ui {
class TextViewer;
}

class QTextBrowser;

namespace gastrolux {

class PictureArea;

/// What the viewer shows: the tutorial, the help from its start, or the help
/// at a topic (its search text, with line ends as CR LF, and an offset).
struct TextAnfrage {
    QString marke;    ///< "t": the tutorial; empty: the help; else the topic's search text
    int versatz = 0;  ///< added to the position where the topic was found

    static TextAnfrage tutorial() { return {QStringLiteral("t"), 0}; }
    static TextAnfrage hilfe() { return {}; }
};

class TextViewer : public QDialog {
    Q_OBJECT

public:
    TextViewer(const QString& ordner, QWidget* parent = nullptr);
    ~TextViewer() override;

    /// The request for the next showing; the caller then runs the viewer modally.
    void setAnfrage(const TextAnfrage& anfrage) { anfrage_ = anfrage; }
    const TextAnfrage& anfrage() const { return anfrage_; }

    QTextBrowser* text() const;
    PictureArea* schliessen() const;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ladeUndPositioniere();

    std::unique_ptr<Ui::TextViewer> ui_;
    QString ordner_;
    QImage hintergrund_;
    QImage hervorhebung_;
    TextAnfrage anfrage_;
};

}  // namespace gastrolux
