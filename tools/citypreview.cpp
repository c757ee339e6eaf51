// gastrolux_citypreview: draws the city the way the game's city view does (never-cleared
// back buffer, black as transparent colour, the same culling and cutting), to check the
// committed city file and pictures together.
//   gastrolux_citypreview <data dir> <out.png> <ScrollLinks> <ScrollOben> [branch house...]
//   gastrolux_citypreview <data dir> <out.png> map      (the whole map, half size)
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct House {
    int x, y, typ;
};

std::vector<House> readCity(const QString& path) {
    QFile f(path);
    std::vector<House> houses{{0, 0, 0}};  // house 0 is the game's empty building
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> lines = f.readAll().split('\n');
    std::vector<int> v;
    for (const QByteArray& l : lines) {
        if (!l.trimmed().isEmpty())
            v.push_back(l.trimmed().toInt());
    }
    for (size_t i = 0; i + 2 < v.size(); i += 3)
        houses.push_back({v[i], v[i + 1], v[i + 2]});
    houses.pop_back();  // the file's last record is never used
    return houses;
}

// Copies src onto dst at (x, y), leaving out pure black.
void keyedBlit(QImage& dst, const QImage& src, int x, int y, int w, int h) {
    for (int sy = 0; sy < h; ++sy) {
        for (int sx = 0; sx < w; ++sx) {
            const QRgb c = src.pixel(sx, sy);
            if ((c & 0xFFFFFF) == 0)
                continue;
            const int dx = x + sx, dy = y + sy;
            if (dx >= 0 && dy >= 0 && dx < dst.width() && dy < dst.height())
                dst.setPixel(dx, dy, c);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: %s <data dir> <out.png> <ScrollLinks> <ScrollOben> [branch...]\n",
                     argv[0]);
        return 2;
    }
    const QString data = QString::fromLocal8Bit(argv[1]);
    const std::vector<House> houses = readCity(data + "/city/city01.cty");
    std::vector<QImage> pics;
    for (int i = 1; i <= 10; ++i) {
        pics.push_back(QImage(data + QStringLiteral("/res/res%1.bmp").arg(i))
                           .convertToFormat(QImage::Format_RGB32));
    }
    const QImage marker = QImage(data + "/res/ress.bmp").convertToFormat(QImage::Format_RGB32);
    // A loud colour where nothing was drawn makes gaps obvious.
    QImage back(800, 800, QImage::Format_RGB32);
    back.fill(QColor(255, 0, 255));

    if (QByteArray(argv[3]) == "map") {
        QImage map(3800, 2100, QImage::Format_RGB32);
        map.fill(QColor(255, 0, 255));
        for (size_t i = 1; i < houses.size(); ++i) {
            const QImage& p = pics[houses[i].typ];
            keyedBlit(map, p, houses[i].x, houses[i].y, p.width(), p.height());
        }
        map.scaled(map.width() / 2, map.height() / 2, Qt::IgnoreAspectRatio,
                   Qt::SmoothTransformation)
            .save(QString::fromLocal8Bit(argv[2]));
        return 0;
    }

    const int scrollLinks = atoi(argv[3]);
    const int scrollOben = argc > 4 ? atoi(argv[4]) : 230;
    for (const House& h : houses) {
        const int dx = h.x - scrollLinks, dy = h.y - scrollOben;
        if (!(dx > -260 && dx < 550 && dy > -260 && dy < 550))
            continue;
        const QImage& p = pics[h.typ];
        int w = p.width(), hh = p.height();
        // The cut only ever shortens a picture; it never reads past the picture's edge.
        if (dx >= 260)
            w = std::min(w, 780 - (dx + 260));
        if (dy >= 260)
            hh = std::min(hh, 780 - (dy + 260));
        if (w <= 0 || hh <= 0)
            continue;
        keyedBlit(back, p, dx + 260, dy + 260, w, hh);
    }
    for (int i = 5; i < argc; ++i) {
        const House& h = houses[atoi(argv[i])];
        QPainter pm(&back);
        pm.drawImage(h.x - scrollLinks + 360, h.y - scrollOben + 420, marker, 0, 0, 22, 32);
    }
    back.copy(220, 300, 560, 480).save(QString::fromLocal8Bit(argv[2]));
    return 0;
}
