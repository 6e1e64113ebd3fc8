#include <cmath>

#include <QPainterPath>

#include "assets/Drawing.h"
#include "assets/Pictures.h"

namespace assets {
namespace {

// A flag laid out on a grid of units (the figures of its official construction sheet). Edges are
// rounded to whole pixels so that the stripes stay sharp, also after JPEG compression.
class Grid {
public:
    Grid(QImage& image, double unitsWide, double unitsHigh)
        : image_(image), sx_(image.width() / unitsWide), sy_(image.height() / unitsHigh) {}

    void fill(double x0, double y0, double x1, double y1, const QColor& colour) {
        QPainter p(&image_);
        const QPoint topLeft(qRound(x0 * sx_), qRound(y0 * sy_));
        const QPoint bottomRight(qRound(x1 * sx_), qRound(y1 * sy_));
        p.fillRect(QRect(topLeft, bottomRight - QPoint(1, 1)), colour);
    }

private:
    QImage& image_;
    double sx_;
    double sy_;
};

QImage sized(int height, double unitsWide, double unitsHigh) {
    QImage image(qRound(height * unitsWide / unitsHigh), height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// A Scandinavian cross: hoist part, cross, fly part across; equal parts above and below the cross.
// With an inner colour the cross is bordered (outer width includes the border).
struct NordicCross {
    double hoist, cross, fly, above;
    double border;  // 0 for a plain cross
    QColor field, outer, inner;
};

QImage nordic(const NordicCross& f, int height) {
    const double wide = f.hoist + f.cross + f.fly;
    const double high = 2 * f.above + f.cross;
    QImage image = sized(height, wide, high);
    Grid grid(image, wide, high);
    grid.fill(0, 0, wide, high, f.field);
    grid.fill(f.hoist, 0, f.hoist + f.cross, high, f.outer);
    grid.fill(0, f.above, wide, f.above + f.cross, f.outer);
    if (f.border > 0) {
        const double b = f.border;
        grid.fill(f.hoist + b, 0, f.hoist + f.cross - b, high, f.inner);
        grid.fill(0, f.above + b, wide, f.above + f.cross - b, f.inner);
    }
    return image;
}

QImage estonia(int height) {
    QImage image = sized(height, 11, 7);
    Grid grid(image, 3, 3);
    grid.fill(0, 0, 3, 1, QColor(0x00, 0x72, 0xCE));
    grid.fill(0, 1, 3, 2, Qt::black);
    grid.fill(0, 2, 3, 3, Qt::white);
    return image;
}

QImage england(int height) {
    QImage image = sized(height, 5, 3);
    Grid grid(image, 25, 15);
    const QColor red(0xCE, 0x11, 0x24);
    grid.fill(0, 6, 25, 9, red);
    grid.fill(11, 0, 14, 15, red);
    return image;
}

// The Union Flag on its 60 by 30 construction grid: the diagonal crosses of St Andrew and (offset,
// counterchanged) St Patrick, under the bordered cross of St George.
QImage unitedKingdom(int height) {
    QImage image = sized(height, 2, 1);
    const QColor blue(0x01, 0x21, 0x69);
    const QColor red(0xC8, 0x10, 0x2E);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(image.width() / 60.0, image.height() / 30.0);
    p.fillRect(QRectF(0, 0, 60, 30), blue);

    p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(-3, -1.5), QPointF(63, 31.5));
    p.drawLine(QPointF(-3, 31.5), QPointF(63, -1.5));

    // Each arm of the red diagonal lies beside the centre line of the white one, always on the same
    // turning side, so that the hoist shows the broad white uppermost.
    const QPointF centre(30, 15);
    for (QPointF corner : {QPointF(0, 0), QPointF(60, 0), QPointF(60, 30), QPointF(0, 30)}) {
        const QPointF d = corner - centre;
        const double length = std::hypot(d.x(), d.y());
        const QPointF along = d / length;
        const QPointF side(along.y() * 2, -along.x() * 2);
        const QPointF far = centre + along * (length + 5);
        QPainterPath band;
        band.moveTo(centre);
        band.lineTo(far);
        band.lineTo(far + side);
        band.lineTo(centre + side);
        band.closeSubpath();
        p.save();
        p.setClipRect(
            QRectF(QPointF(std::min(corner.x(), 30.0), std::min(corner.y(), 15.0)), QSizeF(30, 15)));
        p.fillPath(band, red);
        p.restore();
    }

    p.fillRect(QRectF(25, 0, 10, 30), Qt::white);
    p.fillRect(QRectF(0, 10, 60, 10), Qt::white);
    p.fillRect(QRectF(27, 0, 6, 30), red);
    p.fillRect(QRectF(0, 12, 60, 6), red);
    return image;
}

}  // namespace

QImage flagPicture(Flag flag, int height) {
    const QColor white = Qt::white;
    switch (flag) {
        case Flag::Norway:
            return nordic({6, 4, 12, 6, 1, QColor(0xBA, 0x0C, 0x2F), white, QColor(0x00, 0x20, 0x5B)},
                          height);
        case Flag::Denmark:
            return nordic({12, 4, 21, 12, 0, QColor(0xC8, 0x10, 0x2E), white, white}, height);
        case Flag::Sweden:
            return nordic({5, 2, 9, 4, 0, QColor(0x00, 0x6A, 0xA7), QColor(0xFE, 0xCC, 0x02), {}}, height);
        case Flag::Finland:
            return nordic({5, 3, 10, 4, 0, white, QColor(0x00, 0x2F, 0x6C), {}}, height);
        case Flag::Iceland:
            return nordic({7, 4, 14, 7, 1, QColor(0x02, 0x52, 0x9C), white, QColor(0xDC, 0x1E, 0x35)},
                          height);
        case Flag::FaroeIslands:
            return nordic({6, 4, 12, 6, 1, white, QColor(0x00, 0x5E, 0xB8), QColor(0xEF, 0x33, 0x40)},
                          height);
        case Flag::Estonia:
            return estonia(height);
        case Flag::England:
            return england(height);
        case Flag::UnitedKingdom:
            return unitedKingdom(height);
    }
    return {};
}

}  // namespace assets
