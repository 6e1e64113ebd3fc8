#pragma once
// Helpers shared by the drawing files of this folder; not part of the library's interface.
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace assets::detail {

inline constexpr const char* FontFamily = "DejaVu Sans";

QFont boldFont(double pixelSize);
// The largest bold font (up to maxPixelSize) whose rendering of text fits inside box.
QFont fittedFont(const QString& text, const QSizeF& box, bool bold, double maxPixelSize = 1000);
// A boccia ball with a soft highlight, centred on centre.
void drawBall(QPainter& p, QPointF centre, double radius, const QColor& colour);
// The emblem of the program: a red and a blue ball with the white jack in front, inside box.
void drawEmblem(QPainter& p, const QRectF& box);
// An ARGB image filled with colour (transparent by default).
QImage blankImage(QSize size, const QColor& fill = Qt::transparent);

}  // namespace assets::detail
