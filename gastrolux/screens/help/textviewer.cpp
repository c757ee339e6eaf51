#include "gastrolux/screens/help/textviewer.h"

#include "gastrolux/screens/common/paths.h"
#include "gastrolux/screens/common/picturearea.h"
#include "gastrolux/screens/common/pictures.h"
#include "hilfe/rtf/documentchoice.h"
#include "hilfe/rtf/documentfile.h"
#include "hilfe/rtf/scrollkeys.h"
#include "hilfe/rtf/topicnames.h"
#include "hilfe/rtf/topicsearch.h"
#include "ui_textviewer.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QScrollBar>
#include <QTextDocument>

namespace gastrolux {

TextViewer::TextViewer(const QString& ordner, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      ui_(std::make_unique<Ui::TextViewer>()),
      ordner_(ordner),
      hintergrund_(
          ladeBild(ordner, QStringLiteral("hilfe_bg.png"), {640, 480}, QColor(120, 200, 110))),
      hervorhebung_(
          ladeBild(ordner, QStringLiteral("hilfe_close_hi.png"), {20, 18}, QColor(230, 90, 120))) {
    ui_->setupUi(this);
    setFixedSize(640, 479);
    setMouseTracking(true);
    // The minimize symbol of the backdrop does nothing here: a piece of the
    // title bar beside it covers it.
    const QRect abdeckung = ui_->Abdeckung->geometry();
    ui_->Abdeckung->setPixmap(
        QPixmap::fromImage(hintergrund_.copy(abdeckung.translated(-abdeckung.width() - 8, 0))));
    // The focus sink lies behind the text area, so that no caret shows in the
    // text; the keys that scroll reach the text all the same.
    ui_->Fokus->lower();
    rtf::leiteBlaetterTastenUm(*ui_->Fokus, *ui_->Text);
    connect(ui_->Schliessen, &PictureArea::bewegt, this,
            [this] { ui_->Schliessen->setBild(hervorhebung_); });
    connect(ui_->Schliessen, &PictureArea::gedrueckt, this, &QDialog::accept);
}

TextViewer::~TextViewer() = default;

QTextBrowser* TextViewer::text() const {
    return ui_->Text;
}
PictureArea* TextViewer::schliessen() const {
    return ui_->Schliessen;
}

void TextViewer::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (QWidget* spiel = parentWidget() ? parentWidget()->window() : nullptr) {
        move(spiel->geometry().center() - rect().center());
    }
    ui_->Schliessen->setBild({});
    ladeUndPositioniere();
}

void TextViewer::ladeUndPositioniere() {
    const bool tutorial = anfrage_.marke == QStringLiteral("t");
    const rtf::Dokumentwahl wahl = rtf::dokumentInSprache(
        datei(ordner_, QStringLiteral("hilfe")),
        tutorial ? QStringLiteral("tutorial.rtf") : QStringLiteral("hilfe.rtf"));
    {
        // Read in full before the text area lays it out, in one go.
        auto neu = rtf::loadFile(wahl.pfad);
        neu->setDocumentMargin(8);
        rtf::zeige(*ui_->Text, std::move(neu));
    }
    QTextDocument* doc = ui_->Text->document();
    if (tutorial || anfrage_.marke.isEmpty()) {
        ui_->Text->moveCursor(QTextCursor::Start);
        ui_->Fokus->setFocus();
        return;
    }
    // From the end, moving the caret up to the topic scrolls its heading to the top.
    ui_->Text->moveCursor(QTextCursor::End);
    ui_->Text->ensureCursorVisible();
    ui_->Text->verticalScrollBar()->setValue(ui_->Text->verticalScrollBar()->maximum());
    // The topic is named as in the German help; the English help finds it by its own heading.
    const int p =
        rtf::findTopic(*doc, rtf::themaIn(wahl.sprache, anfrage_.marke), anfrage_.versatz);
    if (p < 0) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Gastrolux"), tr("Error!"),
                        QMessageBox::Ok, this);
        box.exec();
        return;
    }
    QTextCursor c(doc);
    c.setPosition(p);
    ui_->Text->setTextCursor(c);
    ui_->Text->ensureCursorVisible();
    ui_->Text->setFocus();
    ui_->Fokus->setFocus();
}

void TextViewer::paintEvent(QPaintEvent*) {
    maleHintergrund(this, hintergrund_);
}

void TextViewer::mouseMoveEvent(QMouseEvent*) {
    ui_->Schliessen->setBild({});
}

void TextViewer::keyPressEvent(QKeyEvent* event) {
    // Esc does what the close spot does; other keys only take the focus off
    // the text.
    if (event->key() == Qt::Key_Escape && !event->isAutoRepeat()) {
        accept();
    }
    ui_->Fokus->setFocus();
    event->accept();
}

}  // namespace gastrolux
