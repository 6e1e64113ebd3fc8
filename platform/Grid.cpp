/*
 * Wraps a table widget as a grid of text cells with fixed heading rows at the top and a current
 * cell that text(), setText() and the cell colour methods act on. Column widths (in twips) and
 * alignments are kept in two vectors beside the table, one entry per column, and are resized with
 * it. Any row or column outside the table raises a RuntimeError through checkCell(). applyScale()
 * sets the pixel column widths from the stored twips at every relayout.
 */
#include "platform/Grid.h"

#include <QHeaderView>
#include <QTableWidget>

#include "platform/Errors.h"

namespace platform {

namespace {
// Every alignment also centres vertically. The return after the switch covers a value outside the
// enum.
Qt::Alignment toQt(Align align) {
    switch (align) {
        case Align::Left:
            return Qt::AlignLeft | Qt::AlignVCenter;
        case Align::Center:
            return Qt::AlignHCenter | Qt::AlignVCenter;
        case Align::Right:
            return Qt::AlignRight | Qt::AlignVCenter;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}
}  // namespace

Grid::Grid(Form* form, Control* container)
    : Control(form, container, new QTableWidget(containerWidget(form, container))) {
    QTableWidget* t = table();
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    // A new grid has 2 columns of 960 twips, left aligned, and 2 rows, the first of them a heading
    // row.
    setCols(2);
    setRows(2);
}

QTableWidget* Grid::table() const {
    return static_cast<QTableWidget*>(widget_.data());
}

int Grid::rows() const {
    return table()->rowCount();
}
int Grid::cols() const {
    return table()->columnCount();
}

void Grid::setRows(int rows) {
    // The row count never drops below the fixed rows: with one fixed row, setRows(0) leaves one
    // row. The current row moves up to the last row when it falls off the end.
    table()->setRowCount(std::max(rows, fixedRows_));
    if (row_ >= this->rows()) row_ = this->rows() - 1;
}

void Grid::setCols(int cols) {
    // Only columns added past the old count get the default width and alignment and have their
    // width set. Existing columns keep theirs, and shrinking drops the trailing entries.
    const int before = static_cast<int>(widths_.size());
    table()->setColumnCount(cols);
    widths_.resize(cols, 960);
    aligns_.resize(cols, Align::Left);
    for (int c = before; c < cols; ++c) table()->setColumnWidth(c, qRound(twipsToPixels(widths_[c])));
    if (col_ >= cols) col_ = cols - 1;
}

void Grid::setFixedRows(int rows) {
    fixedRows_ = rows;
    // Raising the fixed rows grows the table to hold them. Lowering them keeps the row count.
    if (this->rows() < rows) setRows(rows);
}

int Grid::colWidth(int col) const {
    // Row 0 is passed so that only the column is checked.
    checkCell(0, col);
    return widths_[col];
}

void Grid::setColWidth(int col, int twips) {
    checkCell(0, col);
    widths_[col] = twips;
    table()->setColumnWidth(col, qRound(twipsToPixels(twips)));
}

Align Grid::colAlignment(int col) const {
    checkCell(0, col);
    return aligns_[col];
}

void Grid::setColAlignment(int col, Align align) {
    checkCell(0, col);
    aligns_[col] = align;
    // Heading rows keep their centring. Cells without an item take the new alignment when
    // setTextMatrix() fills them.
    for (int r = fixedRows_; r < rows(); ++r) {
        if (QTableWidgetItem* item = table()->item(r, col)) item->setTextAlignment(toQt(align));
    }
}

void Grid::checkCell(int row, int col) const {
    if (row < 0 || row >= rows() || col < 0 || col >= cols())
        throw RuntimeError(QStringLiteral("Subscript out of range (grid cell %1, %2)").arg(row).arg(col));
}

void Grid::setRow(int row) {
    checkCell(row, 0);
    row_ = row;
}

void Grid::setCol(int col) {
    checkCell(0, col);
    col_ = col;
}

QString Grid::textMatrix(int row, int col) const {
    checkCell(row, col);
    const QTableWidgetItem* item = table()->item(row, col);
    return item ? item->text() : QString();
}

void Grid::setTextMatrix(int row, int col, const QString& text) {
    checkCell(row, col);
    QTableWidgetItem* item = table()->item(row, col);
    if (!item) {
        item = new QTableWidgetItem;
        table()->setItem(row, col, item);
    }
    item->setText(text);
    // Heading cells are always centred. Other cells take their column's alignment at each write.
    item->setTextAlignment(row < fixedRows_ ? (Qt::AlignHCenter | Qt::AlignVCenter) : toQt(aligns_[col]));
}

QString Grid::text() const {
    return textMatrix(row_, col_);
}
void Grid::setText(const QString& text) {
    setTextMatrix(row_, col_, text);
}

Colour Grid::cellBackColor() const {
    const QTableWidgetItem* item = table()->item(row_, col_);
    // The colour is kept as a number in the item's user data. A cell that was never coloured
    // reports kWindowBackground.
    if (!item || !item->data(Qt::UserRole).isValid()) return kWindowBackground;
    return item->data(Qt::UserRole).toUInt();
}

void Grid::setCellBackColor(Colour colour) {
    // An empty item is created first so the colour has an item to stay on.
    if (!table()->item(row_, col_)) setTextMatrix(row_, col_, QString());
    QTableWidgetItem* item = table()->item(row_, col_);
    item->setData(Qt::UserRole, colour);
    item->setBackground(toQColor(colour));
}

void Grid::addItem(const QString& line) {
    const int r = rows();
    // The row is appended even past the current size. For "a\tb\tc" in 2 columns, the cells get
    // "a" and "b", and "c" is dropped. Missing parts leave cells empty.
    table()->setRowCount(r + 1);
    const QStringList parts = line.split(QLatin1Char('\t'));
    for (int c = 0; c < cols() && c < parts.size(); ++c) setTextMatrix(r, c, parts[c]);
}

void Grid::clear() {
    // Items stay in place, so cell colours survive a clear.
    for (int r = 0; r < rows(); ++r) {
        for (int c = 0; c < cols(); ++c) {
            if (QTableWidgetItem* item = table()->item(r, c)) item->setText(QString());
        }
    }
}

void Grid::applyScale(double sx, double sy) {
    Control::applyScale(sx, sy);
    // Widths are scaled from the stored twips each time, so repeated resizes do not compound.
    for (int c = 0; c < static_cast<int>(widths_.size()); ++c)
        table()->setColumnWidth(c, qRound(twipsToPixels(widths_[c]) * sx));
}

}  // namespace platform
