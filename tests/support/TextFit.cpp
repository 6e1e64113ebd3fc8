#include "tests/support/TextFit.h"

#include <algorithm>

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTableWidget>

namespace {

// The widest word of a text; words end at spaces and line breaks, or, as the command buttons place
// their picture, at spaces only.
int longestWord(const QFontMetrics& metrics, const QString& text, bool spacesOnly = false) {
    static const QRegularExpression whitespace(QStringLiteral("\\s+"));
    const QStringList words = spacesOnly ? text.split(QLatin1Char(' '), Qt::SkipEmptyParts)
                                         : text.split(whitespace, Qt::SkipEmptyParts);
    int longest = 0;
    for (const QString& word : words) longest = std::max(longest, metrics.horizontalAdvance(word));
    return longest;
}

// A text broken between words, centred, in `area`.
TextFit wrapped(const QWidget* w, const QString& text, const QRect& area) {
    const QFontMetrics metrics = w->fontMetrics();
    TextFit fit{text, longestWord(metrics, text), area.width()};
    fit.tallEnough =
        metrics.boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, text).height() <= area.height();
    return fit;
}

// As the command buttons draw themselves: a picture left of the caption, or above it when a word
// would not fit beside it.
TextFit buttonFit(const QPushButton* b) {
    QRect area = b->rect().adjusted(4, 3, -4, -3);
    if (!b->icon().isNull() && !b->text().isEmpty()) {
        const QSize icon = b->iconSize();
        if (longestWord(b->fontMetrics(), b->text(), true) > area.width() - icon.width() - 6)
            area.setTop(area.top() + std::min(icon.height(), area.height() * 2 / 5) + 2);
        else
            area.setLeft(area.left() + icon.width() + 5);
    }
    return wrapped(b, b->text(), area);
}

// As a line edit lays out its line: inside the style's contents rectangle, less its text margins,
// two pixels each side, and one for the cursor.
TextFit lineEditFit(const QLineEdit* e) {
    QStyleOptionFrame panel;
    panel.initFrom(e);
    panel.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, e) : 0;
    const QRect contents = e->style()->subElementRect(QStyle::SE_LineEditContents, &panel, e);
    const QMargins margins = e->textMargins();
    const int room = contents.width() - margins.left() - margins.right() - 4;
    return {e->text(), e->fontMetrics().horizontalAdvance(e->text()) + 1, room};
}

TextFit optionFit(const QAbstractButton* b, QStyle::SubElement contents) {
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    const QRect room = b->style()->subElementRect(contents, &option, b);
    return {b->text(), b->fontMetrics().horizontalAdvance(b->text()), room.width()};
}

}  // namespace

QString TextFit::describe() const {
    QString d = QStringLiteral("'%1' needs %2 px, has %3 px").arg(text).arg(needed).arg(room);
    if (!tallEnough) d += QStringLiteral(", its lines too tall");
    return d;
}

TextFit textFit(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return lineEditFit(e);
    if (auto* b = qobject_cast<const QPushButton*>(w)) return buttonFit(b);
    if (auto* r = qobject_cast<const QRadioButton*>(w)) return optionFit(r, QStyle::SE_RadioButtonContents);
    if (auto* c = qobject_cast<const QCheckBox*>(w)) return optionFit(c, QStyle::SE_CheckBoxContents);
    if (auto* g = qobject_cast<const QGroupBox*>(w)) {
        // The title stands inside the frame, clear of its left and right edges.
        return {g->title(), g->fontMetrics().horizontalAdvance(g->title()), g->width() - 16};
    }
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->wordWrap()) return wrapped(l, l->text(), l->contentsRect());
        return {l->text(), l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width()};
    }
    return {};
}

TextFit cellFit(const QTableWidget* table, int row, int col) {
    const QTableWidgetItem* item = table->item(row, col);
    const QString text = item ? item->text() : QString();
    // Item views draw a cell's text inside the focus frame's margin and one pixel more, each side.
    const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    return {text, table->fontMetrics().horizontalAdvance(text), table->columnWidth(col) - 2 * margin};
}

QStringList cutTexts(const QWidget* window) {
    QStringList cut;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window)) continue;
        if (auto* table = qobject_cast<const QTableWidget*>(w)) {
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                    if (const TextFit fit = cellFit(table, r, c); !fit.fits()) cut << fit.describe();
            continue;
        }
        const TextFit fit = textFit(w);
        if (!fit.text.isEmpty() && !fit.fits()) cut << fit.describe();
    }
    return cut;
}
