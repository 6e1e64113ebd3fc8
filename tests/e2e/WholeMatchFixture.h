#pragma once
// Whole matches through the real windows: the operator's clicks and typing on the new-match form,
// the referee's on the console and the time-out window, the clocks driven by their tick handlers.
// What was stored is read back through a connection of its own, as another program would see the
// file.

#include <sqlite3.h>

#include <QString>
#include <vector>

#include "console/Vemrik.h"
#include "setup/NyttSpill.h"
#include "shell/MDIForm1.h"
#include "tests/e2e/Interaction.h"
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

class WholeMatchTest : public InteractionTest {
protected:
    void SetUp() override {
        InteractionTest::SetUp();
        ASSERT_TRUE(openDatabase());
    }

    // The match defined on the new-match form: the class buttons clicked in order, the names typed,
    // the countries picked from their lists (empty: none); then Next.
    Vemrik* define(const QString& spraak, const std::vector<platform::CommandButton NyttSpill::*>& classes,
                   const QString& red, const QString& blue, const QString& redCountry,
                   const QString& blueCountry) {
        NyttSpill* f = openNewMatchForm(spraak);
        for (auto button : classes) click(f->*button);
        typeOver(f->Text1, red);
        typeOver(f->Text2, blue);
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
