#include <array>

#include <QPainterPath>

#include "assets/Drawing.h"
#include "assets/Pictures.h"

namespace assets {
namespace {

// The outlines of the ten digits at a large size, and the box that holds all of them, so that
// every digit is scaled alike and stands on the same baseline.
struct DigitGlyphs {
    std::array<QPainterPath, 10> paths;
    QRectF ink;
};

const DigitGlyphs& glyphs() {
    static const DigitGlyphs glyphs = [] {
        DigitGlyphs g;
        const QFont font = detail::boldFont(1000);
        for (int d = 0; d < 10; ++d) {
            g.paths[d].addText(0, 0, font, QString::number(d));
            g.ink = g.ink.isNull() ? g.paths[d].boundingRect() : g.ink.united(g.paths[d].boundingRect());
        }
        return g;
    }();
    return glyphs;
}

// Share of the cell that the digits fill; the rest is a margin so that neighbours do not touch.
constexpr double DigitFill = 0.86;
// The font's strokes are widened by this share of the digit height: heavier figures read better
// from across a hall.
constexpr double ExtraWeight = 0.035;
// Distance of each colon dot from the middle, and its diameter, as shares of the digit height.
constexpr double ColonSpread = 0.19;
constexpr double ColonDot = 0.17;

}  // namespace

QColor digitBackground(DigitSet set) {
    switch (set) {
        case DigitSet::Plain:
            return Qt::white;
        case DigitSet::Red:
            return QColor(0xFF, 0x00, 0x00);
        case DigitSet::Blue:
            return QColor(0x00, 0x00, 0xC0);
    }
    return Qt::white;
}

QColor digitForeground(DigitSet set) {
    return set == DigitSet::Plain ? QColor(Qt::black) : QColor(Qt::white);
}

QImage digitPicture(DigitSet set, int digit, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(digitBackground(set));
    if (digit < 0 || digit > 9) return image;

    const DigitGlyphs& g = glyphs();
    const double digitHeight = size.height() * DigitFill;
    const double weight = digitHeight * ExtraWeight;
    const double scale = std::min((digitHeight - weight) / g.ink.height(),
                                  (size.width() * DigitFill - weight) / g.ink.width());
    const QPainterPath& path = g.paths[digit];

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(size.width() / 2.0, size.height() / 2.0);
    p.scale(scale, scale);
    // Each digit is centred on its own outline across (a "1" stands in the middle of its cell) and on
    // the common box upright (all digits share one baseline and one height).
    p.translate(-path.boundingRect().center().x(), -g.ink.center().y());
    p.setPen(QPen(digitForeground(set), weight / scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(digitForeground(set));
    p.drawPath(path);
    return image;
}

QImage colonPicture(DigitSet set, QSize size, double digitHeight) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(digitBackground(set));
    const double height = size.height() * digitHeight * DigitFill;
    const double diameter = std::min(height * ColonDot, size.width() * 0.8);
    const QPointF middle(size.width() / 2.0, size.height() / 2.0);

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(digitForeground(set));
    for (double offset : {-height * ColonSpread, height * ColonSpread}) {
        p.drawEllipse(middle + QPointF(0, offset), diameter / 2, diameter / 2);
    }
    return image;
}

}  // namespace assets
