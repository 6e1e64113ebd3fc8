#pragma once
// The results grid: rows and columns of text with fixed heading rows, a current cell, column
// widths in twips and per-column alignment.

#include <QString>

#include "platform/Controls.h"

class QTableWidget;

namespace platform {

class Grid : public Control {
public:
    explicit Grid(Form* form, Control* container = nullptr);

    int rows() const;
    void setRows(int rows);
    int cols() const;
    void setCols(int cols);
    int fixedRows() const { return fixedRows_; }
    void setFixedRows(int rows);

    int colWidth(int col) const;  // twips
    void setColWidth(int col, int twips);
    Align colAlignment(int col) const;
    void setColAlignment(int col, Align align);

    // The current cell.
    int row() const { return row_; }
    void setRow(int row);
    int col() const { return col_; }
    void setCol(int col);
    QString text() const;
    void setText(const QString& text);
    Colour cellBackColor() const;
    void setCellBackColor(Colour colour);

    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);

    // Appends a row whose cells are the tab-separated parts of `line`.
    void addItem(const QString& line);
    void clear();  // empties every cell, keeps the shape

    QTableWidget* table() const;
    void applyScale(double sx, double sy) override;

private:
    void checkCell(int row, int col) const;
    int fixedRows_ = 1;
    int row_ = 0, col_ = 0;
    std::vector<int> widths_;
    std::vector<Align> aligns_;
};

}  // namespace platform
