/*
 * Draws the program's logo in each language edition, the pictures of the game classes, and the
 * console's background. logoPicture takes its colours and tag line from edition(), paints a
 * two-band stripe along the bottom, and picks one of three layouts by the ratio of width to
 * height. Text is sized with detail::fittedFont so it fills its box. classPicture and
 * consoleBackground reuse the shared ball and emblem drawing.
 */
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>

#include "assets/Drawing.h"
#include "assets/Pictures.h"

namespace assets {
namespace {

// Each language edition wears the colours of its flag and a tag line in its own language.
struct Edition {
    QColor background;
    QColor text;
    QColor stripe;
    QColor stripeBorder;
    const char* tagLine;
};

Edition edition(Language language) {
    // The values are, in order: background, text, stripe, stripeBorder and tagLine. A value
    // outside the switch falls back to English, whose case returns directly, so the recursion ends
    // after one step.
    switch (language) {
        case Language::Norsk:
            return {QColor(0x00, 0x20, 0x5B), Qt::white, QColor(0xBA, 0x0C, 0x2F), Qt::white, "Kampklokke"};
        case Language::Dansk:
            return {QColor(0xC8, 0x10, 0x2E), Qt::white, Qt::white, QColor(0xC8, 0x10, 0x2E), "Kampur"};
        case Language::English:
            return {QColor(0x01, 0x21, 0x69), Qt::white, QColor(0xC8, 0x10, 0x2E), Qt::white, "Match Clock"};
        case Language::Svenska:
            return {QColor(0x00, 0x6A, 0xA7), QColor(0xFE, 0xCC, 0x02), QColor(0xFE, 0xCC, 0x02),
                    QColor(0x00, 0x6A, 0xA7), "Matchklocka"};
        case Language::Finnish:
            return {Qt::white, QColor(0x00, 0x2F, 0x6C), QColor(0x00, 0x2F, 0x6C), Qt::white, "Ottelukello"};
    }
    return edition(Language::English);
}

void drawText(QPainter& p, const QRectF& box, const QString& text, bool bold, const QColor& colour,
              Qt::Alignment align) {
    // The font is the largest that fits the box, up to 1000 px. The text is centred vertically,
    // and the caller chooses the horizontal alignment.
    p.setFont(detail::fittedFont(text, box.size(), bold));
    p.setPen(colour);
    p.drawText(box, align | Qt::AlignVCenter, text);
}

}  // namespace

QImage logoPicture(Language language, QSize size) {
    const Edition e = edition(language);
    QImage image(size, QImage::Format_RGB32);
    image.fill(e.background);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const double w = size.width();
    const double h = size.height();
    // A stripe in the flag's cross colour along the bottom edge, with a thin border line above it.
    const double stripe = h * 0.09;
    p.fillRect(QRectF(0, h - stripe * 1.35, w, stripe * 0.35), e.stripeBorder);
    p.fillRect(QRectF(0, h - stripe, w, stripe), e.stripe);
    // The margin is 6% of the height at the left, top and right, and the area stops 4% of the
    // height above the border band. Example with 600 by 200: the area is (12, 12, 576, 155.7).
    const QRectF area(h * 0.06, h * 0.06, w - h * 0.12, h - stripe * 1.35 - h * 0.10);

    const QString name = QStringLiteral("Boccia Vemrik System");
    const QString tagLine = QString::fromUtf8(e.tagLine);
    // Examples of the layout choice: 900 by 200 has a ratio of 4.5 and gives the strip, 600 by 200
    // has 3 and gives the wide layout, and 400 by 200 has 2 and falls to the narrow layout.
    if (w >= 4.5 * h) {
        // Very wide (a strip): the emblem, then the name and the tag line on one line.
        const QRectF emblem(area.left(), area.top(), area.height(), area.height());
        detail::drawEmblem(p, emblem);
        const QRectF text(emblem.right() + area.height() * 0.2, area.top(),
                          area.right() - emblem.right() - area.height() * 0.2, area.height());
        const QString gap = QStringLiteral("  ");
        // One bold font is fitted to the whole line. The regular font keeps its pixel size, so
        // both parts share one height. The tag line starts at the measured bold width of the name
        // plus the gap.
        const QFont bold = detail::fittedFont(name + gap + tagLine, text.size(), true);
        QFont regular = bold;
        regular.setBold(false);
        p.setPen(e.text);
        p.setFont(bold);
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, name + gap);
        const double nameWidth = QFontMetricsF(bold).horizontalAdvance(name + gap);
        p.setFont(regular);
        p.drawText(text.adjusted(nameWidth, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, tagLine);
    } else if (w >= 2.6 * h) {
        // Wide: the emblem on the left, the name and the tag line beside it.
        const QRectF emblem(area.left(), area.top(), area.height(), area.height());
        detail::drawEmblem(p, emblem);
        const QRectF text(emblem.right() + area.height() * 0.15, area.top(),
                          area.right() - emblem.right() - area.height() * 0.15, area.height());
        // The name fills the top 62% of the text box and the tag line fills the bottom 36%, with
        // 2% between them.
        drawText(p, QRectF(text.left(), text.top(), text.width(), text.height() * 0.62), name, true, e.text,
                 Qt::AlignLeft);
        drawText(p,
                 QRectF(text.left(), text.top() + text.height() * 0.64, text.width(), text.height() * 0.36),
                 tagLine, false, e.text, Qt::AlignLeft);
    } else {
        // Narrow: the emblem above, the name on two lines below it.
        const QRectF emblem(area.left(), area.top(), area.width(), area.height() * 0.42);
        detail::drawEmblem(p, emblem);
        // The lower 58% of the area is split as 1.15, 1 and 0.85 lines. Example with an area
        // height of 300: the emblem gets 126, a line is 58, and the three boxes are 66.7, 58 and
        // 49.3 high.
        const double line = area.height() * 0.58 / 3;
        const double top = emblem.bottom();
        drawText(p, QRectF(area.left(), top, area.width(), line * 1.15), QStringLiteral("Boccia"), true,
                 e.text, Qt::AlignHCenter);
        drawText(p, QRectF(area.left(), top + line * 1.15, area.width(), line),
                 QStringLiteral("Vemrik System"), true, e.text, Qt::AlignHCenter);
        drawText(p, QRectF(area.left(), top + line * 2.15, area.width(), line * 0.85), tagLine, false, e.text,
                 Qt::AlignHCenter);
    }
    return image;
}

QImage classPicture(ClassPicture picture, QSize size) {
    QImage image = detail::blankImage(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The 160 by 120 grid is scaled separately in x and y, so a size that is not 4 by 3 stretches
    // the balls into ellipses.
    p.scale(size.width() / 160.0, size.height() / 120.0);
    // A strip of court floor with the balls of the game on it.
    QLinearGradient floor(0, 0, 0, 120);
    floor.setColorAt(0, QColor(0xF2, 0xE2, 0xC4));
    floor.setColorAt(1, QColor(0xD9, 0xBE, 0x8E));
    p.setPen(QPen(QColor(0x8A, 0x6A, 0x3A), 2));
    p.setBrush(floor);
    p.drawRoundedRect(QRectF(2, 2, 156, 116), 14, 14);
    const QColor red(210, 20, 30);
    const QColor blue(20, 60, 200);
    const QColor jack(245, 245, 245);
    switch (picture) {
        case ClassPicture::Individual:
            detail::drawBall(p, {58, 64}, 26, red);
            detail::drawBall(p, {108, 64}, 26, blue);
            break;
        case ClassPicture::Pair:
            detail::drawBall(p, {36, 46}, 20, red);
            detail::drawBall(p, {36, 88}, 20, red);
            detail::drawBall(p, {124, 46}, 20, blue);
            detail::drawBall(p, {124, 88}, 20, blue);
            detail::drawBall(p, {80, 67}, 13, jack);
            break;
        case ClassPicture::Team:
            // Three balls on each side stand 32 apart, at y 28, 60 and 92, with the jack at the
            // centre between the two columns.
            for (int i = 0; i < 3; ++i) {
                detail::drawBall(p, QPointF(30, 28 + i * 32), 15, red);
                detail::drawBall(p, QPointF(130, 28 + i * 32), 15, blue);
            }
            detail::drawBall(p, {80, 60}, 12, jack);
            break;
        case ClassPicture::Free:
            detail::drawBall(p, {50, 42}, 20, red);
            detail::drawBall(p, {112, 50}, 20, blue);
            detail::drawBall(p, {80, 88}, 14, jack);
            break;
    }
    return image;
}

QImage consoleBackground(QSize size) {
    // The console's own back colour (&H80C0FF), so the picture sits on the form without an edge.
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0xFF, 0xC0, 0x80));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The emblem is inset 4 pixels on each side and drawn in the largest centred square of what
    // remains, because this painter is not scaled.
    detail::drawEmblem(p, QRectF(QPointF(0, 0), QSizeF(size)).adjusted(4, 4, -4, -4));
    return image;
}

}  // namespace assets
