#pragma once
// Whether a widget shows all of its text: the width the text needs in the widget's own font beside
// the room the widget draws it in, measured as each kind of widget lays its text out.

#include <QString>

class QTableWidget;
class QWidget;

struct TextFit {
    QString text;
    int needed = 0;          // pixels; for a text that wraps, its longest word
    int room = 0;            // pixels
    bool tallEnough = true;  // the wrapped lines fit the height
    bool fits() const { return needed <= room && tallEnough; }
    QString describe() const;  // "'2 minutter' needs 93 px, has 90 px"
};

// The fit of a text box's, label's, command button's or option's own text.
TextFit textFit(const QWidget* widget);
// The fit of one cell of a table.
TextFit cellFit(const QTableWidget* table, int row, int col);
