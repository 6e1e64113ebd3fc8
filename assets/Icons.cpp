/*
 * Draws the program's icons and markers on a 100 by 100 grid. iconPicture and markerPicture each
 * make an image, scale a fresh painter so the grid fills it, and then draw, through drawIcon or
 * through a switch of their own. The shape helpers below work in grid units and leave their pen
 * and brush set afterwards, so the cases set pen and brush themselves before drawing. Some cases
 * translate or rotate the painter and do not undo it; this does not matter, because each image
 * gets its own painter.
 */
#include <cmath>
#include <numbers>

#include <QPainterPath>
#include <QPolygonF>

#include "assets/Drawing.h"
#include "assets/Pictures.h"

namespace assets {
namespace {

// Icons and markers are drawn on a 100 by 100 grid and scaled to the picture.
const QColor Green(0x1E, 0x9E, 0x3A);
const QColor Red(0xD0, 0x20, 0x20);
const QColor Blue(0x20, 0x50, 0xC0);
const QColor Yellow(0xFF, 0xD0, 0x00);
const QColor Ink(0x20, 0x20, 0x20);

// The star is a closed ten-point path that alternates the outer and inner radius, stepping 36
// degrees. It starts straight up: point 0 is (cx, cy - outer), and point 1 lies at -54 degrees on
// the inner radius.
QPainterPath star(QPointF centre, double outer, double inner) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double r = i % 2 == 0 ? outer : inner;
        const QPointF point = centre + QPointF(r * std::cos(angle), r * std::sin(angle));
        if (i == 0) {
            path.moveTo(point);
        } else {
            path.lineTo(point);
        }
    }
    path.closeSubpath();
    return path;
}

// The apex sits in the middle, 4% below the top. The base corners sit 3% in from the sides and 5%
// above the bottom. The outline is 6% of the width with round joins. The function leaves the pen
// as NoPen and the brush as Ink.
void warningTriangle(QPainter& p, const QRectF& box) {
    const double w = box.width();
    const double h = box.height();
    QPainterPath triangle;
    triangle.moveTo(box.left() + w / 2, box.top() + h * 0.04);
    triangle.lineTo(box.right() - w * 0.03, box.bottom() - h * 0.05);
    triangle.lineTo(box.left() + w * 0.03, box.bottom() - h * 0.05);
    triangle.closeSubpath();
    p.setPen(QPen(Ink, w * 0.06, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Yellow);
    p.drawPath(triangle);
    // The exclamation mark: a tapering bar and a dot.
    const double x = box.left() + w / 2;
    // The bar is 13% of the width across at 32% down and narrows to 7% at 68%. The dot below it is
    // centred at 79% with a radius of 5.5% of the width.
    QPolygonF bar;
    bar << QPointF(x - w * 0.065, box.top() + h * 0.32) << QPointF(x + w * 0.065, box.top() + h * 0.32)
        << QPointF(x + w * 0.035, box.top() + h * 0.68) << QPointF(x - w * 0.035, box.top() + h * 0.68);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawPolygon(bar);
    p.drawEllipse(QPointF(x, box.top() + h * 0.79), w * 0.055, w * 0.055);
}

// The disc has a radius of 45 and a 4-wide rim, so the rim reaches 47 from the centre and stays
// inside the grid.
void disc(QPainter& p, const QColor& colour) {
    p.setPen(QPen(colour.darker(150), 4));
    p.setBrush(colour);
    p.drawEllipse(QPointF(50, 50), 45, 45);
}

// The crown and stem sit on top. The face at (50,58) has a radius of 36, and its 6-wide rim spans
// y 19 to 97. One hand points straight up, and a shorter one points down and to the right.
void stopwatch(QPainter& p, const QColor& face) {
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawRoundedRect(QRectF(42, 4, 16, 10), 3, 3);
    p.drawRect(QRectF(46, 12, 8, 8));
    p.setPen(QPen(Ink, 6));
    p.setBrush(face);
    p.drawEllipse(QPointF(50, 58), 36, 36);
    p.setPen(QPen(Ink, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(50, 58), QPointF(50, 32));
    p.drawLine(QPointF(50, 58), QPointF(66, 66));
}

// A green disc with a white ring, and a white tick stroked at 30% of the radius across it.
void checkMark(QPainter& p, QPointF centre, double radius) {
    p.setPen(QPen(Qt::white, radius * 0.15));
    p.setBrush(Green);
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(Qt::white, radius * 0.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPolygonF tick;
    tick << centre + QPointF(-radius * 0.5, 0) << centre + QPointF(-radius * 0.1, radius * 0.4)
         << centre + QPointF(radius * 0.5, -radius * 0.35);
    p.drawPolyline(tick);
}

void arrow(QPainter& p, double left, double right, double thickness, const QColor& colour) {
    QPolygonF shape;
    const double head = (right - left) * 0.45;
    shape << QPointF(left, 50 - thickness / 2) << QPointF(right - head, 50 - thickness / 2)
          << QPointF(right - head, 50 - thickness * 1.3) << QPointF(right, 50)
          << QPointF(right - head, 50 + thickness * 1.3) << QPointF(right - head, 50 + thickness / 2)
          << QPointF(left, 50 + thickness / 2);
    p.setPen(QPen(colour.darker(160), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colour);
    p.drawPolygon(shape);
}

void drawIcon(QPainter& p, Icon icon) {
    switch (icon) {
        // A navy rounded square with the emblem inset by 6 units on each side.
        case Icon::App:
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x00, 0x20, 0x5B));
            p.drawRoundedRect(QRectF(2, 2, 96, 96), 18, 18);
            detail::drawEmblem(p, QRectF(8, 8, 84, 84));
            break;
        case Icon::Results: {
            // A score sheet on a clipboard.
            p.setPen(QPen(QColor(0x6B, 0x45, 0x20), 3));
            p.setBrush(QColor(0xB0, 0x7A, 0x40));
            p.drawRoundedRect(QRectF(14, 8, 72, 88), 6, 6);
            p.setPen(QPen(Ink, 2));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(22, 18, 56, 70));
            p.setPen(Qt::NoPen);
            p.setBrush(Ink);
            p.drawRoundedRect(QRectF(36, 3, 28, 12), 3, 3);
            // The five rows are 12 apart and run from y 28 to y 82, inside the white sheet from y
            // 18 to y 88.
            for (int row = 0; row < 5; ++row) {
                const double y = 28 + row * 12;
                p.setBrush(Red);
                p.drawRect(QRectF(28, y, 18, 6));
                p.setBrush(Blue);
                p.drawRect(QRectF(54, y, 18, 6));
            }
            break;
        }
        case Icon::Exit: {
            // A door standing open with an arrow leading out.
            p.setPen(QPen(Ink, 4));
            p.setBrush(QColor(0x40, 0x40, 0x40));
            p.drawRect(QRectF(10, 8, 46, 84));
            // The open door shares the frame's top-left corner. Its free edge at x 40 runs from y
            // 18 down to y 98, which is lower than the frame's bottom at 92.
            QPolygonF door;
            door << QPointF(10, 8) << QPointF(40, 18) << QPointF(40, 98) << QPointF(10, 92);
            p.setBrush(QColor(0xB0, 0x7A, 0x40));
            p.drawPolygon(door);
            p.setBrush(Yellow);
            p.drawEllipse(QPointF(33, 56), 3, 3);
            // The arrow is drawn around y 50, so this shift puts it at y 56, level with the door
            // knob.
            p.translate(0, 6);
            arrow(p, 46, 96, 16, Red);
            break;
        }
        case Icon::Mixed: {
            // One ball, half red and half blue.
            p.save();
            // The clip is limited to the left half for the red ball and then replaced by the right
            // half for the blue one. drawBall's own save and restore do not undo a clip set here,
            // so the outer restore is needed before the divider is drawn. The white line covers
            // the seam over the ball's height.
            p.setClipRect(QRectF(0, 0, 50, 100));
            detail::drawBall(p, {50, 50}, 42, QColor(210, 20, 30));
            p.setClipRect(QRectF(50, 0, 50, 100));
            detail::drawBall(p, {50, 50}, 42, QColor(20, 60, 200));
            p.restore();
            p.setPen(QPen(Qt::white, 4));
            p.drawLine(QPointF(50, 9), QPointF(50, 91));
            break;
        }
        case Icon::Next:
            arrow(p, 6, 94, 28, Green);
            break;
        case Icon::Start: {
            // The play triangle has white fill and a white pen with round joins, which rounds its
            // corners.
            disc(p, Green);
            QPolygonF play;
            play << QPointF(38, 26) << QPointF(74, 50) << QPointF(38, 74);
            p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::white);
            p.drawPolygon(play);
            break;
        }
        case Icon::Stop:
            disc(p, Red);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawRoundedRect(QRectF(30, 30, 40, 40), 4, 4);
            break;
        case Icon::NextEnd:
            // Each chevron is 46 wide and the second is shifted 38 to the right, so they overlap
            // from x 46 to 54 and the second one lies on top.
            for (double x : {8.0, 46.0}) {
                QPolygonF chevron;
                chevron << QPointF(x, 14) << QPointF(x + 22, 14) << QPointF(x + 46, 50) << QPointF(x + 22, 86)
                        << QPointF(x, 86) << QPointF(x + 24, 50);
                p.setPen(QPen(QColor(0xA0, 0x50, 0x00), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                p.setBrush(QColor(0xFF, 0x80, 0x00));
                p.drawPolygon(chevron);
            }
            break;
        case Icon::TimeOut:
            stopwatch(p, Qt::white);
            break;
        // An orange badge with a "2" sits at the lower right over the stopwatch. The font size of
        // 24 is in grid units, because the painter is already scaled.
        case Icon::WarmUp:
            stopwatch(p, QColor(0xC8, 0xF0, 0xC8));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xFF, 0x80, 0x00));
            p.drawEllipse(QPointF(76, 82), 16, 16);
            p.setPen(Qt::white);
            p.setFont(detail::boldFont(24));
            p.drawText(QRectF(60, 66, 32, 32), Qt::AlignCenter, QStringLiteral("2"));
            break;
        // The post and the beam are stroked first. Each pan hangs from two cords and ends in a
        // flat line at y 61, just under a ball of radius 11 centred at y 50.
        case Icon::TieBreak: {
            // A balance with a red and a blue ball in its pans.
            p.setPen(QPen(Ink, 5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(50, 12), QPointF(50, 88));
            p.drawLine(QPointF(30, 90), QPointF(70, 90));
            p.drawLine(QPointF(14, 24), QPointF(86, 24));
            p.setPen(QPen(Ink, 2));
            for (double x : {22.0, 78.0}) {
                p.drawLine(QPointF(x, 24), QPointF(x - 14, 60));
                p.drawLine(QPointF(x, 24), QPointF(x + 14, 60));
            }
            detail::drawBall(p, {22, 50}, 11, QColor(210, 20, 30));
            detail::drawBall(p, {78, 50}, 11, QColor(20, 60, 200));
            p.setPen(QPen(Ink, 4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(6, 61), QPointF(38, 61));
            p.drawLine(QPointF(62, 61), QPointF(94, 61));
            break;
        }
        case Icon::Warning:
            warningTriangle(p, QRectF(2, 4, 96, 90));
            break;
        case Icon::WarningRelease:
            // The triangle is shrunk to 84 by 80 at the top left so that the tick badge at
            // (72,72), with radius 24, overlaps its lower right corner and still ends inside the
            // 100 grid.
            warningTriangle(p, QRectF(0, 0, 84, 80));
            checkMark(p, QPointF(72, 72), 24);
            break;
        case Icon::Medical:
            disc(p, Green);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(40, 18, 20, 64));
            p.drawRect(QRectF(18, 40, 64, 20));
            break;
        case Icon::Technical: {
            // A spanner across the picture.
            p.translate(50, 50);
            p.rotate(-45);
            QPainterPath spanner;
            spanner.addRoundedRect(QRectF(-8, -8, 56, 16), 6, 6);
            QPainterPath head;
            head.addEllipse(QPointF(-30, 0), 22, 22);
            QPainterPath jaw;
            jaw.addRect(QRectF(-56, -9, 30, 18));
            spanner = spanner.united(head.subtracted(jaw));
            p.setPen(QPen(Ink, 4));
            p.setBrush(QColor(0xA8, 0xB0, 0xB8));
            p.drawPath(spanner);
            break;
        }
        case Icon::Penalty:
            // A yellow and a red card.
            p.setPen(QPen(Ink, 3));
            // The red card's transform is saved and restored so the yellow card's rotation starts
            // from the plain grid. Yellow is drawn second and covers part of the red card.
            p.save();
            p.translate(40, 52);
            p.rotate(-12);
            p.setBrush(Red);
            p.drawRoundedRect(QRectF(-24, -36, 48, 70), 6, 6);
            p.restore();
            p.translate(60, 50);
            p.rotate(12);
            p.setBrush(Yellow);
            p.drawRoundedRect(QRectF(-24, -36, 48, 70), 6, 6);
            break;
        case Icon::ExtraTime:
            // A green badge with a white plus, 24 long and 8 thick, sits at the lower right of the
            // stopwatch.
            stopwatch(p, Qt::white);
            p.setPen(Qt::NoPen);
            p.setBrush(Green);
            p.drawEllipse(QPointF(76, 78), 20, 20);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(72, 66, 8, 24));
            p.drawRect(QRectF(64, 74, 24, 8));
            break;
        case Icon::Return: {
            // A bent arrow pointing back to the left.
            QPainterPath bend;
            // The stroke is 16 wide with flat caps and ends at x 32. The head's base is at x 36
            // with a half height of 24, so the head covers the stroke's end and leaves no gap.
            bend.moveTo(84, 88);
            bend.lineTo(84, 56);
            bend.cubicTo(84, 40, 72, 34, 58, 34);
            bend.lineTo(32, 34);
            p.setPen(QPen(Blue, 16, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(bend);
            QPolygonF head;
            head << QPointF(6, 34) << QPointF(36, 10) << QPointF(36, 58);
            p.setPen(Qt::NoPen);
            p.setBrush(Blue);
            p.drawPolygon(head);
            break;
        }
    }
}

}  // namespace

// The image is transparent and square, and the grid is scaled to it. Example: at size 48 the scale
// is 0.48, so a disc of radius 45 is 21.6 pixels.
QImage iconPicture(Icon icon, int size) {
    QImage image = detail::blankImage(QSize(size, size));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 100.0, size / 100.0);
    drawIcon(p, icon);
    return image;
}

QImage markerPicture(Marker marker, QSize size) {
    // Only the Result marker gets a black background; the others are transparent. The x and y
    // scales are set separately, so a size that is not square stretches the drawing.
    QImage image =
        detail::blankImage(size, marker == Marker::Result ? QColor(Qt::black) : QColor(Qt::transparent));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size.width() / 100.0, size.height() / 100.0);
    const QColor cyan(0x00, 0xFF, 0xFF);
    switch (marker) {
        case Marker::Winner:
            p.setPen(QPen(QColor(0x00, 0x60, 0x70), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(cyan);
            p.drawPath(star({50, 53}, 47, 19));
            break;
        case Marker::Result:
            // A white star with a smaller cyan star inside it, which leaves a white border 14
            // units wide at the tips.
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawPath(star({50, 53}, 47, 19));
            p.setBrush(cyan);
            p.drawPath(star({50, 53}, 33, 13));
            break;
        case Marker::Warning:
            warningTriangle(p, QRectF(2, 4, 96, 92));
            break;
    }
    return image;
}

}  // namespace assets
