#pragma once
// The operator's and the referee's input as the end-to-end tests give it: mouse clicks on the real
// widgets and typed keys; and what the player display and the clock boxes show. One copy for the
// e2e fixtures, so that they all drive the windows the same way.

#include <QFileInfo>
#include <QLineEdit>
#include <QPoint>
#include <QScrollBar>
#include <QString>
#include <QTest>
#include <cstdlib>

#include "console/Vemrik.h"
#include "display/Spillerform.h"
#include "setup/NyttSpill.h"
#include "store/Module1.h"
#include "tests/support/Fixture.h"

class InteractionTest : public GuiTest {
protected:
    static void click(platform::Control& control) {
        QTest::mouseClick(control.widget(), Qt::LeftButton);
        settle();
    }
    // Clicks into the box and types where the click left the cursor.
    static void type(platform::TextBox& box, const QString& text) {
        QTest::mouseClick(box.widget(), Qt::LeftButton);
        QTest::keyClicks(box.edit(), text);
    }
    // Clicks into the box and types over all it holds.
    static void typeOver(platform::TextBox& box, const QString& text) {
        QTest::mouseClick(box.widget(), Qt::LeftButton);
        box.edit()->selectAll();
        QTest::keyClicks(box.edit(), text);
    }
    // Clicks a points bar's right arrow (one point a click) or, for a negative count, its left one.
    static void addPoints(platform::HScrollBar& bar, int points) {
        QScrollBar* b = bar.bar();
        const QPoint arrow(points >= 0 ? b->width() - 4 : 4, b->height() / 2);
        for (int i = 0; i < std::abs(points); ++i) QTest::mouseClick(b, Qt::LeftButton, {}, arrow);
        settle();
    }

    // The new-match form shown in the given language.
    static NyttSpill* openNewMatchForm(const QString& spraak) {
        M.Spraak = spraak;
        NyttSpill::show();
        settle();
        return NyttSpill::get();
    }

    // Next End, answering Yes to its question.
    void nextEnd(Vemrik* v) {
        answer(platform::MsgAnswer::Yes);
        click(v->Command5);
    }

    static bool displayShown() { return Spillerform::isLoaded() && !Spillerform::get()->isHidden(); }

    // The digits a clock of the player display shows ("0430"), from the pictures it loaded.
    template <std::size_t N>
    static QString digits(platform::ControlArray<platform::Image, N>& images, int first) {
        QString out;
        for (int i = first; i < first + 4; ++i)
            out += QFileInfo(images[i].pictureFile()).completeBaseName().right(1);
        return out;
    }

    static QString clockText(const platform::TextBox& min, const platform::TextBox& sec) {
        return min.text() + QLatin1Char(':') + sec.text();
    }
};
