#include "platform/Fonts.h"

#include <algorithm>

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>

#include "platform/Colors.h"

namespace platform {

namespace {

QString standIn(const QString& family) {
    if (family.compare(QLatin1String(kComicSansMS), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Comic Neue");
    if (family.isEmpty() || family.compare(QLatin1String(kMSSansSerif), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    return family;
}

}  // namespace

QString installedFace(const QString& family) {
    // Asked for every control at every resize: the answer is kept per family. The list of real
    // families is asked, not the font matching, which would answer with an alias's target.
    static QHash<QString, QString> faces;
    const auto known = faces.constFind(family);
    if (known != faces.constEnd()) return *known;
    const bool installed =
        !family.isEmpty() && QFontDatabase::families().contains(family, Qt::CaseInsensitive);
    return faces.insert(family, installed ? family : standIn(family)).value();
}

QFont toQFont(const Font& font, double scale) {
    QFont f = QApplication::font();
    f.setFamilies({installedFace(font.family)});
    f.setPointSizeF(std::max(1.0, font.points * scale));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

Font fittedOnOneLine(Font font, const QString& text, int roomTwips) {
    const double width = QFontMetricsF(toQFont(font)).horizontalAdvance(text);
    const double room = twipsToPixels(roomTwips) * 0.95;
    if (width > room) font.points *= room / width;
    return font;
}

}  // namespace platform
