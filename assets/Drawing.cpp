/*
 * Font and painting helpers shared by the picture files of this folder: fonts in the one family
 * FontFamily, a shaded ball, the three-ball emblem built from that ball, and a filled blank image.
 * drawEmblem is the only helper that calls another; none of them keeps state between calls.
 */
#include "assets/Drawing.h"

#include <QFontMetricsF>
#include <QRadialGradient>

namespace assets::detail {

// The pixel size is rounded to whole pixels and kept at 1 or more, so a zero or tiny request still
// gives a usable font: 0.4 becomes 1, and 23.6 becomes 24.
QFont boldFont(double pixelSize) {
    QFont font(FontFamily);
    font.setBold(true);
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    return font;
}

QFont fittedFont(const QString& text, const QSizeF& box, bool bold, double maxPixelSize) {
    QFont font(FontFamily);
    font.setBold(bold);
    // Measure at a large size once, then scale: text width grows in proportion to the pixel size.
    font.setPixelSize(1000);
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(text);
    const double height = metrics.ascent() + metrics.descent();
    // Example: for a 200 by 50 box, a text 4000 wide at 1000 px, and ascent plus descent of 1160,
    // the width allows 50 and the height allows 43.1, so 43.1 wins. Empty text makes the width
    // ratio infinite, so only the height and maxPixelSize decide.
    const double size = std::min({maxPixelSize, 1000 * box.width() / width, 1000 * box.height() / height});
    // The size is truncated, not rounded, so the result never grows past the box: 43.1 becomes 43.
    font.setPixelSize(std::max(1, static_cast<int>(size)));
    return font;
}

void drawBall(QPainter& p, QPointF centre, double radius, const QColor& colour) {
    // The focus sits up and left of the centre by 0.35 of the radius and reaches 1.3 radii, so the
    // light side is top-left and the darkest shade falls past the lower-right edge.
    QRadialGradient shade(centre - QPointF(radius * 0.35, radius * 0.35), radius * 1.3);
    shade.setColorAt(0, colour.lighter(160));
    shade.setColorAt(0.45, colour);
    shade.setColorAt(1, colour.darker(170));
    // save and restore leave the caller's pen and brush as they were.
    p.save();
    p.setPen(QPen(colour.darker(250), std::max(1.0, radius * 0.06)));
    p.setBrush(shade);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

void drawEmblem(QPainter& p, const QRectF& box) {
    // The emblem uses the largest square centred in box. Example with a side of 100: r is 27, red
    // sits at (30,36) and blue at (70,36), so they overlap by 14; the smaller white ball at
    // (50,72) is drawn last and lies in front.
    const double side = std::min(box.width(), box.height());
    const QRectF square(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    const double r = side * 0.27;
    drawBall(p, square.topLeft() + QPointF(side * 0.30, side * 0.36), r, QColor(210, 20, 30));
    drawBall(p, square.topLeft() + QPointF(side * 0.70, side * 0.36), r, QColor(20, 60, 200));
    drawBall(p, square.topLeft() + QPointF(side * 0.50, side * 0.72), r * 0.72, QColor(245, 245, 245));
}

QImage blankImage(QSize size, const QColor& fill) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

}  // namespace assets::detail
