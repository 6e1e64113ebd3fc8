#include "tests/support/TextFit.h"

#include <algorithm>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTableWidget>

#include "platform/Controls.h"

namespace {

// The widest word of a text; words end at spaces and line breaks.
int longestWord(const QFontMetrics& metrics, const QString& text) {
    static const QRegularExpression whitespace(QStringLiteral("\\s+"));
    int longest = 0;
    for (const QString& word : text.split(whitespace, Qt::SkipEmptyParts))
        longest = std::max(longest, metrics.horizontalAdvance(word));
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

// Inside the caption's place that the button leaves beside or under its picture.
TextFit buttonFit(const QPushButton* b) {
    return wrapped(b, b->text(), platform::detail::buttonLayout(*b).caption);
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

// Beside the round button.
TextFit optionFit(const QRadioButton* b) {
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    const QRect room = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, b);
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
    if (auto* r = qobject_cast<const QRadioButton*>(w)) return optionFit(r);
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
