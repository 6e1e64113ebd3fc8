#pragma once
// Whole matches through the real windows: the operator's clicks and typing on the new-match form,
// the referee's on the console and the time-out window, the clocks driven by their tick handlers.
// What was stored is read back through a connection of its own, as another program would see the
// file.

#include <sqlite3.h>

#include <QFileInfo>
#include <QLineEdit>
#include <QScrollBar>
#include <QString>
#include <QTest>
#include <vector>

#include "console/Vemrik.h"
#include "display/Spillerform.h"
#include "setup/NyttSpill.h"
#include "shell/MDIForm1.h"
#include "store/Module1.h"
#include "tests/support/Fixture.h"
#include "timeouts/TimeOut.h"

// One row of the match database, as stored.
struct StoredEnd {
    int kampNr = 0;
    int omgangNr = 0;
    int rPoeng = 0;
    int bPoeng = 0;
    int rMin = 0, rSek = 0, bMin = 0, bSek = 0;
    QString kampNavn, rSpiller, bSpiller;
    bool tieBreak = false, advarselR = false, advarselB = false;
};

class WholeMatchTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        ASSERT_TRUE(openDatabase());
    }

    static void click(platform::Control& control) {
        QTest::mouseClick(control.widget(), Qt::LeftButton);
        settle();
    }
    static void type(platform::TextBox& box, const QString& text) {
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

    // The match defined on the new-match form: the class buttons clicked in order, the names typed,
    // the countries picked from their lists (empty: none); then Next.
    Vemrik* define(const QString& spraak, const std::vector<platform::CommandButton NyttSpill::*>& classes,
                   const QString& red, const QString& blue, const QString& redCountry,
                   const QString& blueCountry) {
        M.Spraak = spraak;
        NyttSpill::show();
        settle();
        NyttSpill* f = NyttSpill::get();
        for (auto button : classes) click(f->*button);
        type(f->Text1, red);
        type(f->Text2, blue);
        if (!redCountry.isEmpty()) pickFromList(f->Combo1, redCountry);
        if (!blueCountry.isEmpty()) pickFromList(f->Combo2, blueCountry);
        proposedNumber_ = f->Text6.text();
        click(f->Command11);
        EXPECT_TRUE(MDIForm1::get()->shownPage() == Vemrik::get());
        return Vemrik::get();
    }
    // The match number the new-match form proposed for the match defined last.
    QString proposedNumber() const { return proposedNumber_; }

    // Runs the red clock, then the blue clock, for the given number of seconds each.
    static void runSideClocks(Vemrik* v, int redSeconds, int blueSeconds) {
        click(v->Command1);
        for (int i = 0; i < redSeconds; ++i) v->Timer1_Timer();
        click(v->Command2);
        click(v->Command3);
        for (int i = 0; i < blueSeconds; ++i) v->Timer2_Timer();
        click(v->Command4);
    }

    // Next End, answering Yes to its question.
    void nextEnd(Vemrik* v) {
        answer(platform::MsgAnswer::Yes);
        click(v->Command5);
    }

    // New Match on the main window, answered Yes.
    void newMatch() {
        answer(platform::MsgAnswer::Yes);
        click(MDIForm1::get()->Command1);
        settle();
    }

    // Counts a running time-out down on the time-out window to its end, then goes back to the console.
    static int countDownAndReturn(TimeOut* w) {
        click(w->Command7);  // Start
        int ticks = 0;
        while (w->Timer3.enabled() && ticks < 2000) {
            w->Timer3_Timer();
            ++ticks;
        }
        click(w->Command9);
        settle();
        return ticks;
    }

    static bool displayShown() { return Spillerform::isLoaded() && !Spillerform::get()->isHidden(); }

    // The digits a clock of the player display shows ("0400"), from the pictures it loaded.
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

    // Every stored row, read from the file through a connection of its own.
    std::vector<StoredEnd> storedEnds() const {
        std::vector<StoredEnd> rows;
        sqlite3* db = nullptr;
        const QByteArray path = file(QStringLiteral("Boccia_Vemrik.vrk")).toUtf8();
        if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << "cannot open the match database";
            sqlite3_close(db);
            return rows;
        }
        sqlite3_stmt* st = nullptr;
        const char* sql =
            "SELECT KampNr, OmgangNr, RPoeng, BPoeng, RMin, RSek, BMin, BSek, KampNavn, RSpiller, "
            "BSpiller, TieBreak, AdvarselR, AdvarselB FROM VemrikSystem "
            "ORDER BY KampNr, coalesce(TieBreak, 0) <> 0, OmgangNr";
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sqlite3_errmsg(db);
        } else {
            auto text = [st](int c) {
                return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
            };
            while (sqlite3_step(st) == SQLITE_ROW) {
                StoredEnd e;
                e.kampNr = sqlite3_column_int(st, 0);
                e.omgangNr = sqlite3_column_int(st, 1);
                e.rPoeng = sqlite3_column_int(st, 2);
                e.bPoeng = sqlite3_column_int(st, 3);
                e.rMin = sqlite3_column_int(st, 4);
                e.rSek = sqlite3_column_int(st, 5);
                e.bMin = sqlite3_column_int(st, 6);
                e.bSek = sqlite3_column_int(st, 7);
                e.kampNavn = text(8);
                e.rSpiller = text(9);
                e.bSpiller = text(10);
                e.tieBreak = sqlite3_column_int(st, 11) != 0;
                e.advarselR = sqlite3_column_int(st, 12) != 0;
                e.advarselB = sqlite3_column_int(st, 13) != 0;
                rows.push_back(e);
            }
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        return rows;
    }

private:
    QString proposedNumber_;
};
