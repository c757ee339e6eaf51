// The city map (Form14): buildings composed into a never-cleared back buffer,
// branch markers on top, the visible part painted into the content area.
#pragma once

#include "gastrolux/model/gamestate.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>
#include <vector>

namespace gastrolux {

/// The pictures the map is drawn with.
struct CityPictures {
    QImage hintergrund;               ///< back buffer start picture, at least 780 x 780
    QImage markierung;                ///< branch marker; its rectangle (0, 0, 22, 32) is used
    std::array<QImage, 10> gebaeude;  ///< building pictures by Typ, black = transparent
};

/// One copy into the back buffer.
struct CityBlit {
    enum class Art { Gebaeude, Markierung };
    Art art = Art::Gebaeude;
    int index = 0;  ///< house index (building) or branch index (marker)
    int bild = 0;   ///< picture number (Typ) of a building
    QRect quelle;   ///< source rectangle inside the picture
    QPoint ziel;    ///< top-left corner in the back buffer
    bool operator==(const CityBlit&) const = default;
};

class CityView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kBreite = 560;  ///< drawn area
    static constexpr int kHoehe = 480;
    static constexpr int kMindestGroesse = 780;                   ///< smallest back buffer side
    static constexpr QRect kSichtbar{220, 300, kBreite, kHoehe};  ///< visible back-buffer part
    static constexpr QRect kMarkierung{0, 0, 22, 32};
    static constexpr int kSchritt = 20;  ///< map pixels per drag event

    explicit CityView(GameState& s, QWidget* parent = nullptr);

    /// Loads res/resbg.bmp, res/ress.bmp and res/res1.bmp .. res/res10.bmp below
    /// the program folder. On failure `fehler` says which file and what is wrong.
    bool ladeBilder(const QString& programmOrdner, QString& fehler);
    /// Takes pictures from memory (tests); the same checks as ladeBilder.
    bool setzeBilder(const CityPictures& bilder, QString& fehler);

    /// Composes the map into the back buffer and repaints the visible part.
    void redraw();
    /// Shows the view, lets the black background appear, then redraws.
    void zeigen();
    void verstecken();
    /// Centres on house h (no bounds applied) and redraws.
    void scrollZuHaus(int h);

    /// The copies a redraw makes for the given state, in drawing order.
    /// `bildGroessen` holds the size of each building picture (empty = none).
    static void planeRedraw(const GameState& s, const std::array<QSize, 10>& bildGroessen,
                            QSize puffer, std::vector<CityBlit>& plan);

    const QImage& puffer() const { return puffer_; }
    bool ziehtGerade() const { return zieht_; }

signals:
    /// Esc was pressed: the program is to end at once, without saving.
    void beendenAngefordert();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    /// The opaque pixels of a building picture as runs per row, so that a copy
    /// touches only what it shows (most of a picture is transparent margin).
    struct Laeufe {
        struct Lauf {
            int x;
            int laenge;
        };
        std::vector<Lauf> laeufe;
        std::vector<int> zeilenAnfang;  ///< first run of row y; one entry more than rows
    };
    static Laeufe findeLaeufe(const QImage& bild);
    void kopiereGebaeude(const CityBlit& b, uchar* puffer, qsizetype pufferZeile);
    void kopiereMarkierung(QPoint ziel, uchar* puffer, qsizetype pufferZeile);
    void ziehSchritt(QPoint global);
    bool pruefeUndUebernimm(const CityPictures& bilder, const QString& hintergrundName,
                            const QString& markierungName, QString& fehler);

    GameState& s_;
    QImage puffer_;                    ///< back buffer, never cleared
    QImage markierung_;                ///< opaque, exactly 22 x 32
    std::array<QImage, 10> gebaeude_;  ///< premultiplied, black made transparent
    std::array<QSize, 10> groessen_;
    std::array<Laeufe, 10> laeufe_;
    std::vector<CityBlit> plan_;  ///< reused so a redraw allocates nothing
    bool zieht_ = false;
    QPoint anker_;
};

}  // namespace gastrolux
