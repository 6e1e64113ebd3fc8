// Whole matches, one per class group, from the new-match form to the result, through clicks as the
// referee's table plays them: warnings and a penalty, a medical time-out, a correction, a tie-break
// and the extra time of the timed free game on the way. At the end the database holds exactly the
// ends played, the console, the player display and the final-result window show the result, and the
// next match gets the next number and starts clean.

#include <QApplication>

#include "results/Korrigering.h"
#include "results/Resultater.h"
#include "results/SluttResultat.h"
#include "shell/Startbilde.h"
#include "tests/e2e/WholeMatchFixture.h"
#include "timeouts/TimeOut2.h"

namespace {

QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Something the referee does in one end besides playing it.
enum class Extra {
    None,
    WarningsAndPenalty,  // red and blue warnings; red's still pending at Next End: a penalty first
    MedicalTimeOut,      // blue medical time-out counted down to its end
    Correction,          // end 1's red points corrected on the correction window
    BothClocksRunOut,    // both side clocks run out: Next End closes the end without asking
    CommonClockOut,      // the common clock runs out; 6 extra minutes from the time-out window
    ReplayEarlierEnd,    // the referee goes back to the end before, gives blue a point more there
};

bool has(const std::vector<std::pair<int, Extra>>& extras, int end, Extra extra) {
    for (const auto& [e, x] : extras)
        if (e == end && x == extra) return true;
    return false;
}

struct MatchCase {
    const char* name;
    const char* spraak;
    std::vector<platform::CommandButton NyttSpill::*> classes;
    const char* red;
    const char* blue;
    const char* redCountry;
    const char* blueCountry;
    // What the new-match form made of it, and the names as stored (with the country's code).
    const char* klasse;
    const char* kampNavn;
    const char* redStored;
    const char* blueStored;
    bool freeGame;
    int redSecondsPerEnd;  // each side's time per end; a free game's common clock instead
    int blueSecondsPerEnd;
    std::vector<std::pair<int, int>> ends;      // each end's points as played
    std::vector<std::pair<int, Extra>> extras;  // in which end
    const char* winnerText;                     // the console's Label8
};

// clang-format off
const MatchCase kMatches[] = {
    {"IndividualBC2", "Norsk", {&NyttSpill::Command2}, "Åse Ødegård", "Bjørn Ås", "Norway", "Estonia",
     "BC2", "Boccia Ind. BC2", "Åse Ødegård (NOR)", "Bjørn Ås", false, 210, 210,
     {{2, 0}, {0, 1}, {1, 0}, {3, 1}},
     {{2, Extra::WarningsAndPenalty}, {4, Extra::BothClocksRunOut}}, "Vinner: Rød spiller"},
    {"Team", "Norsk", {&NyttSpill::Command9}, "Lag Øst", "Lag Vest", "Denmark", "Faroe Islands",
     "Lag", "Boccia Team BC1/2", "Lag Øst (DEN)", "Lag Vest (FAR)", false, 360, 360,
     {{1, 0}, {0, 2}, {0, 1}, {1, 0}, {0, 3}, {1, 1}},
     {{3, Extra::MedicalTimeOut}, {4, Extra::ReplayEarlierEnd}, {5, Extra::BothClocksRunOut}},
     "Vinner: Blå spiller"},
    {"FreeGame", "English", {&NyttSpill::Command8}, "Lions", "Tigers", "England", "Sweden",
     "Free", "Boccia Team Free", "Lions (UK)", "Tigers (SWE)", true, 3600, 0,
     {{1, 0}, {0, 2}, {2, 0}, {1, 0}, {0, 1}, {3, 0}},
     {{3, Extra::Correction}}, "Winner: Red athlete"},
    {"TimedFreeGameOf30", "Norsk", {&NyttSpill::Command8, &NyttSpill::Command15}, "Nord", "Sør", "Finland", "Iceland",
     "Fri", "Boccia Lag Fri", "Nord (FIN)", "Sør", true, 1800, 0,
     {{0, 1}, {1, 0}, {0, 2}, {1, 0}, {0, 1}, {0, 0}},
     {{6, Extra::CommonClockOut}}, "Vinner: Blå spiller"},
    {"MixedBC1AgainstBC3", "English", {&NyttSpill::Command5, &NyttSpill::Command1, &NyttSpill::Command3},
     "Red Mixed", "Blue Mixed", "", "",
     "Mixed", "Boccia Ind. BC3", "Red Mixed", "Blue Mixed", false, 270, 360,
     {{0, 1}, {2, 0}, {0, 0}, {0, 2}},
     {{2, Extra::BothClocksRunOut}, {4, Extra::WarningsAndPenalty}}, "Winner: Blue athlete"},
};
// clang-format on

void PrintTo(const MatchCase& c, std::ostream* os) {
    *os << c.name;
}

class WholeMatches : public WholeMatchTest, public ::testing::WithParamInterface<MatchCase> {
protected:
    // The seconds the clock ran in end `end` (1-based): a different count each end.
    static int redRun(int end) { return 5 + 3 * end; }
    static int blueRun(int end) { return 2 + 4 * end; }

    // The pictures a side clock of the player display shows for that many seconds ("0330").
    static QString clockDigits(int seconds) {
        return QStringLiteral("%1%2")
            .arg(seconds / 60, 2, 10, QLatin1Char('0'))
            .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    }

    // Both side clocks run to their time-up, red first, then blue, which the red time-up hands over to.
    void runOut(Vemrik* v) {
        click(v->Command1);
        for (int i = 0; i < 1000 && v->Timer1.enabled(); ++i) v->Timer1_Timer();
        EXPECT_TRUE(M.RTidUte);
        EXPECT_TRUE(v->Text9.visible());
        ASSERT_TRUE(v->Command3.enabled());
        click(v->Command3);
        for (int i = 0; i < 1000 && v->Timer2.enabled(); ++i) v->Timer2_Timer();
        EXPECT_TRUE(M.BTidUte);
        EXPECT_EQ(clockText(v->Text3, v->Text5) + " " + clockText(v->Text4, v->Text6),
                  QStringLiteral("0:00 0:00"));
        EXPECT_EQ(digits(Spillerform::get()->Image5, 0), QStringLiteral("0000"));
    }

    void warningsAndPenalty(Vemrik* v) {
        Spillerform* s = Spillerform::get();
        click(v->Command13);  // blue warning, released at once
        EXPECT_TRUE(s->Image2[0].visible());
        click(v->Command16);
        EXPECT_FALSE(s->Image2[0].visible());
        click(v->Command12);  // red warning
        click(v->Command12);  // and a second one
        EXPECT_TRUE(s->Image1[0].visible());
        EXPECT_TRUE(s->Image1[1].visible());
        EXPECT_EQ(v->Text27.text(), QStringLiteral("2"));

        // Next End hands over to the penalty while a warning is pending; nothing is stored.
        const std::size_t before = storedEnds().size();
        const int omgang = M.AktivOmgangNr;
        nextEnd(v);
        ASSERT_TRUE(TimeOut::isLoaded());
        ASSERT_TRUE(TimeOut2::isLoaded());
        TimeOut* w = TimeOut::get();
        EXPECT_EQ(w->Label1.caption(), QStringLiteral("Straffe/Penalty"));
        EXPECT_EQ(clockText(w->Text7, w->Text8), QStringLiteral("0:00"));  // until a choice is clicked
        click(w->Option2);                                                 // two minutes
        EXPECT_EQ(countDownAndReturn(w), 121);
        EXPECT_FALSE(TimeOut::isLoaded());
        EXPECT_FALSE(TimeOut2::isLoaded());
        EXPECT_TRUE(displayShown());
        EXPECT_EQ(storedEnds().size(), before);
        EXPECT_EQ(M.AktivOmgangNr, omgang);

        click(v->Command6);  // both red warnings released
        click(v->Command6);
        EXPECT_FALSE(M.RAdvarsel);
        EXPECT_FALSE(s->Image1[0].visible());
    }

    void medicalTimeOut(Vemrik* v) {
        const QString red = v->Text11.text(), blue = v->Text19.text();
        click(v->Command14);
        ASSERT_TRUE(TimeOut::isLoaded());
        TimeOut* w = TimeOut::get();
        click(w->Command3);  // blue medical time-out
        ASSERT_TRUE(TimeOut2::isLoaded());
        EXPECT_FALSE(TimeOut2::get()->isHidden());
        EXPECT_EQ(countDownAndReturn(w), 601);
        EXPECT_FALSE(TimeOut::isLoaded());
        EXPECT_FALSE(M.TimeOutAktiv);
        EXPECT_EQ(MDIForm1::get()->shownPage(), Vemrik::get());
        EXPECT_EQ(v->Text11.text(), red);
        EXPECT_EQ(v->Text19.text(), blue);
        EXPECT_TRUE(displayShown());  // the audience sees the match again
    }

    // The end before is selected again and replayed: its stored row is replaced, not added to.
    void replayEnd(Vemrik* v, int earlier, std::pair<int, int>& points) {
        const std::array<platform::OptionButton*, 6> options = {&v->Option5, &v->Option6, &v->Option7,
                                                                &v->Option8, &v->Option9, &v->Option10};
        const std::array<platform::Label*, 6> results = {&v->Label4,  &v->Label9,  &v->Label10,
                                                         &v->Label11, &v->Label12, &v->Label13};
        ASSERT_TRUE(options[earlier - 1]->enabled());
        click(*options[earlier - 1]);
        ASSERT_EQ(M.AktivOmgangNr, earlier);
        addPoints(v->HScroll2, 1);
        points.second += 1;
        EXPECT_EQ(*M.BPoengOmgang.get(earlier), points.second);
        nextEnd(v);
        EXPECT_EQ(M.AktivOmgangNr, earlier + 1);
        EXPECT_TRUE(options[earlier]->value());
        EXPECT_EQ(storedEnds().size(), std::size_t(earlier));
        EXPECT_EQ(results[earlier - 1]->caption(),
                  QString::number(points.first) + QStringLiteral("  -  ") + QString::number(points.second));
    }

    // The common clock of a timed free game runs out; the referee gives 6 extra minutes from the
    // time-out window instead of the console's offer, and plays one of them.
    void extraTimeFromTheTimeOutWindow(Vemrik* v) {
        for (int i = 0; i < 4000 && !v->Frame5.visible(); ++i) v->Timer1_Timer();
        ASSERT_TRUE(v->Frame5.visible());
        EXPECT_EQ(clockText(v->Text23, v->Text25), QStringLiteral("0:00"));
        ASSERT_TRUE(v->Command14.enabled());
        click(v->Command14);
        ASSERT_TRUE(TimeOut::isLoaded());
        TimeOut* w = TimeOut::get();
        click(w->Command13);  // 6 extra minutes
        EXPECT_FALSE(w->Command7.enabled());
        EXPECT_EQ(clockText(v->Text23, v->Text25), QStringLiteral("06:00"));
        EXPECT_EQ(digits(Spillerform::get()->Image4, 4), QStringLiteral("0600"));
        EXPECT_FALSE(v->Text9.visible());
        EXPECT_FALSE(w->Timer3.enabled());
        click(w->Command9);  // back to the console
        settle();
        EXPECT_FALSE(TimeOut::isLoaded());
        click(v->Command18);
        for (int i = 0; i < 60; ++i) v->Timer1_Timer();
        EXPECT_EQ(clockText(v->Text23, v->Text25), QStringLiteral("5:00"));
        EXPECT_EQ(digits(Spillerform::get()->Image4, 4), QStringLiteral("0500"));
        EXPECT_FALSE(M.EkstraTidUte);
    }

    // End 1's red points corrected to `points`: the console's totals and the display follow.
    void correction(Vemrik* v, int points) {
        const int redTotal = M.RPoengSum;
        const int oldPoints = *M.RPoengOmgang.get(1);
        clearBoxes();
        click(v->Command10);
        ASSERT_TRUE(Korrigering::isLoaded());
        Korrigering* k = Korrigering::get();
        EXPECT_EQ(k->Text1[1].text(), QString::number(oldPoints));
        typeOver(k->Text1[1], QString::number(points));
        click(k->Command2);  // update
        EXPECT_TRUE(boxes().empty()) << boxes().back().prompt.toStdString();
        click(k->Command1);  // done
        settle();
        EXPECT_FALSE(Korrigering::isLoaded());
        const int total = redTotal - oldPoints + points;
        EXPECT_EQ(M.RPoengSum, total);
        EXPECT_EQ(v->HScroll1.value(), total);
        EXPECT_EQ(v->Text11.text(), QString::number(total));
        EXPECT_EQ(Spillerform::get()->Text7.text(), QString::number(total));
        EXPECT_EQ(v->Label4.caption(), QString::number(points) + QStringLiteral("  -  ") +
                                           QString::number(*M.BPoengOmgang.get(1)));
    }
};

constexpr int kCorrectedPoints = 4;

TEST_P(WholeMatches, PlayedToTheEndAndTheNextMatchStartsClean) {
    const MatchCase& c = GetParam();
    Vemrik* v = define(u(c.spraak), c.classes, u(c.red), u(c.blue), u(c.redCountry), u(c.blueCountry));
    ASSERT_TRUE(boxes().empty());
    EXPECT_EQ(proposedNumber(), QStringLiteral("1"));
    EXPECT_EQ(M.Klasse, u(c.klasse));
    EXPECT_EQ(M.AktivKampNavn, u(c.kampNavn));
    if (c.freeGame) {
        EXPECT_EQ(v->Text23.text().toInt() * 60 + v->Text25.text().toInt(), c.redSecondsPerEnd);
    } else {
        EXPECT_EQ(v->Text3.text().toInt() * 60 + v->Text5.text().toInt(), c.redSecondsPerEnd);
        EXPECT_EQ(v->Text4.text().toInt() * 60 + v->Text6.text().toInt(), c.blueSecondsPerEnd);
    }

    click(v->Command11);  // Start First End
    ASSERT_TRUE(displayShown());
    Spillerform* s = Spillerform::get();
    EXPECT_EQ(s->Text1.text(), u(c.red));
    EXPECT_EQ(s->Text2.text(), u(c.blue));
    EXPECT_EQ(s->Image11.hasPicture(), *c.redCountry != 0);
    EXPECT_EQ(s->Image12.hasPicture(), *c.blueCountry != 0);

    std::vector<std::pair<int, int>> expected = c.ends;
    std::vector<int> commonClockAtPress;  // seconds the common clock showed before each Next End
    int commonTicks = 0;
    int redTotal = 0, blueTotal = 0;
    for (int end = 1; end <= int(c.ends.size()); ++end) {
        SCOPED_TRACE("end " + std::to_string(end));
        ASSERT_EQ(M.AktivOmgangNr, end);
        if (has(c.extras, end, Extra::ReplayEarlierEnd)) {
            replayEnd(v, end - 1, expected[end - 2]);
            blueTotal += 1;
        }
        if (c.freeGame) {
            for (int i = 0; i < 20 * end; ++i) v->Timer1_Timer();
            commonTicks += 20 * end;
            if (has(c.extras, end, Extra::CommonClockOut)) extraTimeFromTheTimeOutWindow(v);
            EXPECT_EQ(digits(s->Image4, 4), QStringLiteral("%1%2")
                                                .arg(v->Text23.text().toInt(), 2, 10, QLatin1Char('0'))
                                                .arg(v->Text25.text()));
        } else if (has(c.extras, end, Extra::BothClocksRunOut)) {
            runOut(v);
        } else {
            runSideClocks(v, redRun(end), blueRun(end));
        }
        addPoints(v->HScroll1, c.ends[end - 1].first);
        addPoints(v->HScroll2, c.ends[end - 1].second);
        redTotal += c.ends[end - 1].first;
        blueTotal += c.ends[end - 1].second;
        EXPECT_EQ(s->Text7.text(), QString::number(M.RPoengSum));
        EXPECT_EQ(s->Text8.text(), QString::number(blueTotal));

        if (has(c.extras, end, Extra::WarningsAndPenalty)) warningsAndPenalty(v);
        if (has(c.extras, end, Extra::MedicalTimeOut)) medicalTimeOut(v);
        if (has(c.extras, end, Extra::Correction)) {
            if (c.freeGame) click(v->Command19);  // the clock stops for the correction
            correction(v, kCorrectedPoints);
            expected[0].first = kCorrectedPoints;
            if (c.freeGame) click(v->Command18);
        }
        commonClockAtPress.push_back(v->Text23.text().toInt() * 60 + v->Text25.text().toInt());
        if (has(c.extras, end, Extra::BothClocksRunOut) || has(c.extras, end, Extra::CommonClockOut)) {
            click(v->Command5);  // the end is over: no question, and it is stored (D14)
        } else {
            nextEnd(v);
        }
        if (end < int(c.ends.size())) {
            // The next end: its result beside the closed one, both side clocks back to the time per end.
            EXPECT_EQ(M.AktivOmgangNr, end + 1);
            if (!c.freeGame) {
                EXPECT_EQ(v->Text3.text().toInt() * 60 + v->Text5.text().toInt(), c.redSecondsPerEnd);
                EXPECT_EQ(v->Text4.text().toInt() * 60 + v->Text6.text().toInt(), c.blueSecondsPerEnd);
                EXPECT_EQ(digits(s->Image4, 0), clockDigits(c.redSecondsPerEnd));
                EXPECT_EQ(digits(s->Image5, 0), clockDigits(c.blueSecondsPerEnd));
            }
            EXPECT_EQ(s->Text11.backColor(), 0x8080FFu);
            EXPECT_EQ(s->Text12.backColor(), 0x8080FFu);
        }
    }
    redTotal = 0;
    blueTotal = 0;
    for (auto [r, b] : expected) redTotal += r, blueTotal += b;

    // The end of the match: its question, then the winner.
    answer(platform::MsgAnswer::Yes);
    click(v->Command5);
    settle();

    // The database holds exactly the ends played, as played.
    const std::vector<StoredEnd> rows = storedEnds();
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("stored end " + std::to_string(i + 1));
        const StoredEnd& e = rows[i];
        EXPECT_EQ(e.kampNr, 1);
        EXPECT_EQ(e.omgangNr, int(i) + 1);
        EXPECT_EQ(e.rPoeng, expected[i].first);
        EXPECT_EQ(e.bPoeng, expected[i].second);
        EXPECT_EQ(e.kampNavn, u(c.kampNavn));
        EXPECT_EQ(e.rSpiller, u(c.redStored));
        EXPECT_EQ(e.bSpiller, u(c.blueStored));
        EXPECT_FALSE(e.tieBreak);
        EXPECT_FALSE(e.advarselR);
        EXPECT_FALSE(e.advarselB);
        if (c.freeGame) {
            // The clock runs on a real timer too: a tick that fell due may come in with the click.
            EXPECT_LE(e.rMin * 60 + e.rSek, commonClockAtPress[i]);
            EXPECT_GE(e.rMin * 60 + e.rSek, commonClockAtPress[i] - 1);
            EXPECT_EQ(e.bMin * 60 + e.bSek, 0);
        } else {
            const int end = int(i) + 1;
            const bool out = has(c.extras, end, Extra::BothClocksRunOut);
            EXPECT_FALSE(has(c.extras, end, Extra::CommonClockOut));
            // A replayed end is stored as the replay left its clocks: reset and not run again.
            const bool replayed = has(c.extras, end + 1, Extra::ReplayEarlierEnd);
            EXPECT_EQ(e.rMin * 60 + e.rSek, out ? 0 : c.redSecondsPerEnd - (replayed ? 0 : redRun(end)));
            EXPECT_EQ(e.bMin * 60 + e.bSek, out ? 0 : c.blueSecondsPerEnd - (replayed ? 0 : blueRun(end)));
        }
    }
    if (c.freeGame) {
        // The common clock ran on across the ends; what the last press stored is what it showed.
        EXPECT_LE(rows.back().rMin * 60 + rows.back().rSek, c.redSecondsPerEnd - commonTicks);
    }

    // The console shows the result and the winner; the player display the totals and the banner.
    const bool redWins = redTotal > blueTotal;
    ASSERT_NE(redTotal, blueTotal);
    const QString score = QString::number(redTotal) + QStringLiteral(" - ") + QString::number(blueTotal);
    EXPECT_TRUE(v->Frame1.visible());
    EXPECT_EQ(v->Label5.caption(), score);
    EXPECT_EQ(v->Label8.caption(), u(c.winnerText));
    EXPECT_FALSE(v->Command5.enabled());
    EXPECT_EQ(M.VinnerSide, redWins ? QStringLiteral("Red") : QStringLiteral("Blue"));
    const std::array<platform::Label*, 6> results = {&v->Label4,  &v->Label9,  &v->Label10,
                                                     &v->Label11, &v->Label12, &v->Label13};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(results[i]->caption(), QString::number(expected[i].first) + QStringLiteral("  -  ") +
                                             QString::number(expected[i].second))
            << "result of end " << i + 1;
    if (c.freeGame) {
        EXPECT_FALSE(v->Timer1.enabled());  // the common clock stays stopped
    }
    ASSERT_TRUE(displayShown());
    EXPECT_EQ(s->Text7.text(), QString::number(redTotal));
    EXPECT_EQ(s->Text8.text(), QString::number(blueTotal));
    EXPECT_EQ((redWins ? s->Text9 : s->Text10).visible(), true);
    EXPECT_EQ((redWins ? s->Text10 : s->Text9).visible(), false);
    platform::Image& marker = redWins ? s->Image8 : s->Image9;
    const bool shownBefore = marker.visible();
    s->Timer1_Timer();  // the winner's marker blinks
    EXPECT_NE(marker.visible(), shownBefore);
    s->Timer1_Timer();
    EXPECT_EQ(marker.visible(), shownBefore);
    EXPECT_FALSE((redWins ? s->Image9 : s->Image8).visible());
    EXPECT_FALSE(SluttResultat::isLoaded() && !SluttResultat::get()->isHidden());  // for a draw only
    grab(MDIForm1::get()->window(), QStringLiteral("whole_match_%1_console").arg(QLatin1String(c.name)));
    grab(s->window(), QStringLiteral("whole_match_%1_display").arg(QLatin1String(c.name)));

    // The next match: the next number, and nothing of this one carried over.
    newMatch();
    ASSERT_EQ(MDIForm1::get()->shownPage(), NyttSpill::get());
    EXPECT_EQ(NyttSpill::get()->Text6.text(), QStringLiteral("2"));
    EXPECT_FALSE(Spillerform::isLoaded());
    EXPECT_TRUE(Startbilde::isLoaded() && !Startbilde::get()->isHidden());
    // The same sides, this time without countries: the fresh form's lists show none.
    v = define(u(c.spraak), c.classes, u(c.red), u(c.blue), QString(), QString());
    ASSERT_TRUE(boxes().size() == 0u || boxes().back().style != platform::MsgStyle::Critical);
    EXPECT_FALSE(v->Image2.hasPicture() || v->Image3.hasPicture());
    EXPECT_EQ(M.AktivKampNr, 2);
    EXPECT_TRUE(M.VinnerSide.isEmpty());
    EXPECT_FALSE(M.RAdvarsel || M.BAdvarsel || M.StraffeVenter || M.TimeOutAktiv || M.TieBreakModus);
    EXPECT_EQ(M.RPoengSum + M.BPoengSum, 0);
    EXPECT_TRUE(v->Command11.visible());
    EXPECT_FALSE(v->Command5.visible());
    EXPECT_FALSE(v->Frame1.visible());
    for (platform::Label* l : {&v->Label4, &v->Label9, &v->Label10, &v->Label11, &v->Label12, &v->Label13})
        EXPECT_FALSE(l->visible());
    EXPECT_EQ(v->Text11.text(), QStringLiteral("0"));
    EXPECT_EQ(v->Text19.text(), QStringLiteral("0"));
    EXPECT_FALSE(v->Text27.visible());
    click(v->Command11);
    ASSERT_TRUE(displayShown());
    s = Spillerform::get();
    EXPECT_FALSE(s->Text9.visible());
    EXPECT_FALSE(s->Text10.visible());
    EXPECT_FALSE(s->Image8.visible());
    EXPECT_FALSE(s->Image9.visible());
    for (std::size_t i = 0; i < 6; ++i) EXPECT_FALSE(s->Image1[i].visible() || s->Image2[i].visible());
    EXPECT_EQ(s->Text7.text(), QStringLiteral("0"));
    EXPECT_EQ(s->Text8.text(), QStringLiteral("0"));
    EXPECT_FALSE(s->Image11.hasPicture() || s->Image12.hasPicture());
    EXPECT_TRUE(v->Command5.enabled());
    addPoints(v->HScroll2, 1);
    nextEnd(v);
    const std::vector<StoredEnd> after = storedEnds();
    ASSERT_EQ(after.size(), expected.size() + 1);
    EXPECT_EQ(after.back().kampNr, 2);
    EXPECT_EQ(after.back().omgangNr, 1);
    EXPECT_EQ(after.back().rPoeng, 0);
    EXPECT_EQ(after.back().bPoeng, 1);
    EXPECT_EQ(after.back().rSpiller, u(c.red));
    EXPECT_EQ(after.back().bSpiller, u(c.blue));
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(after[i].kampNr, 1);
}

INSTANTIATE_TEST_SUITE_P(ClassGroups, WholeMatches, ::testing::ValuesIn(kMatches),
                         [](const ::testing::TestParamInfo<MatchCase>& info) {
                             return std::string(info.param.name);
                         });

using WholeMatch = WholeMatchTest;

// A pair match level after four ends: the draw on the final-result window, a tie-break end played
// level and stored, the next one decides; the final-result window then shows the tie-break's winner.
TEST_F(WholeMatch, PairMatchDecidedInTheSecondTieBreakEnd) {
    Vemrik* v = define(u("English"), {&NyttSpill::Command7}, u("Pia"), u("Per"), u("Denmark"), u("Finland"));
    ASSERT_TRUE(boxes().empty());
    EXPECT_EQ(M.Klasse, QStringLiteral("Pair BC4"));
    click(v->Command11);
    const std::pair<int, int> ends[] = {{1, 0}, {0, 1}, {2, 0}, {0, 2}};
    for (auto [r, b] : ends) {
        runSideClocks(v, 10, 12);
        addPoints(v->HScroll1, r);
        addPoints(v->HScroll2, b);
        nextEnd(v);
    }
    // The end of the match, then the notice that a tie-break follows.
    answer(platform::MsgAnswer::Yes);
    answer(platform::MsgAnswer::Ok);
    click(v->Command5);
    settle();
    ASSERT_TRUE(SluttResultat::isLoaded());
    SluttResultat* f = SluttResultat::get();
    EXPECT_FALSE(f->isHidden());
    EXPECT_FALSE(Spillerform::isLoaded() && !Spillerform::get()->isHidden());
    EXPECT_EQ(f->Label4.caption(), QStringLiteral("The match ended in a draw"));
    EXPECT_EQ(f->Label3.caption(), QStringLiteral("Result    : 3 - 3"));
    EXPECT_EQ(f->Label5.caption(), QStringLiteral("Red Athlete: Pia"));
    EXPECT_FALSE(f->Image1.visible() || f->Image2.visible());
    EXPECT_EQ(v->Label8.caption(), QStringLiteral("Tie-Break"));
    EXPECT_EQ(v->Label5.caption(), QStringLiteral("3 - 3"));
    EXPECT_TRUE(v->Command9.visible());
    EXPECT_EQ(storedEnds().size(), 4u);

    // Tie-break end 1: level at 1 - 1, stored, and the next one starts without a question of its own.
    click(v->Command9);
    ASSERT_TRUE(displayShown());
    Spillerform* s = Spillerform::get();
    EXPECT_TRUE(s->Text17.visible());
    EXPECT_EQ(s->Text7.text(), QStringLiteral("3"));  // the regular-time totals stay on show
    EXPECT_EQ(s->Text11.text(), QStringLiteral("1"));
    runSideClocks(v, 30, 25);
    addPoints(v->HScroll1, 1);
    addPoints(v->HScroll2, 1);
    EXPECT_EQ(M.RPoengTB, 1);
    EXPECT_EQ(s->Text7.text(), QStringLiteral("3"));
    nextEnd(v);
    EXPECT_EQ(v->HScroll1.value(), 0);
    EXPECT_EQ(s->Text11.text(), QStringLiteral("2"));
    EXPECT_EQ(storedEnds().size(), 5u);

    // Tie-break end 2: 0 - 2, the match is over.
    runSideClocks(v, 5, 5);
    addPoints(v->HScroll2, 2);
    answer(platform::MsgAnswer::Yes);  // next end
    answer(platform::MsgAnswer::Yes);  // end the match
    click(v->Command5);
    settle();

    const std::vector<StoredEnd> rows = storedEnds();
    ASSERT_EQ(rows.size(), 6u);
    const std::pair<int, int> tieBreaks[] = {{1, 1}, {0, 2}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        const bool tb = i >= 4;
        EXPECT_EQ(rows[i].kampNr, 1);
        EXPECT_EQ(rows[i].tieBreak, tb);
        EXPECT_EQ(rows[i].omgangNr, tb ? int(i) - 2 : int(i) + 1);  // tie-break ends are stored from 2
        const auto [r, b] = tb ? tieBreaks[i - 4] : ends[i];
        EXPECT_EQ(rows[i].rPoeng, r);
        EXPECT_EQ(rows[i].bPoeng, b);
        EXPECT_EQ(rows[i].kampNavn, QStringLiteral("Boccia Pair BC4"));
        EXPECT_EQ(rows[i].rSpiller, QStringLiteral("Pia (DEN)"));
        EXPECT_EQ(rows[i].bSpiller, QStringLiteral("Per (FIN)"));
    }
    EXPECT_EQ(rows[4].rMin * 60 + rows[4].rSek, 4 * 60 - 30);

    EXPECT_EQ(M.VinnerSide, QStringLiteral("Blue"));
    EXPECT_EQ(v->Label8.caption(), QStringLiteral("Winner of TieBreak: \tBlue athlete : 0 - 2"));
    EXPECT_FALSE(v->Command5.enabled());
    EXPECT_FALSE(v->Command1.enabled() || v->Command3.enabled());  // no clock can be started
    EXPECT_FALSE(v->Command12.enabled() || v->Command13.enabled());
    EXPECT_TRUE(s->Text10.visible());
    EXPECT_FALSE(s->Text9.visible());
    EXPECT_EQ(s->Text7.text(), QStringLiteral("3"));
    EXPECT_EQ(s->Text8.text(), QStringLiteral("3"));

    // The operator brings the final-result window forward: it shows the tie-break's winner.
    SluttResultat::show();
    settle();
    EXPECT_EQ(f->Label4.caption(), QStringLiteral("The Winner of Tie-Break: Blue athlete"));
    EXPECT_EQ(f->Label3.caption(), QStringLiteral(" Result :   0  -  2"));
    EXPECT_TRUE(f->Image2.visible());
    EXPECT_FALSE(f->Image1.visible());
    grab(f->window(), QStringLiteral("whole_match_tiebreak_final_result"));

    // The next match gets the next number.
    newMatch();
    EXPECT_EQ(NyttSpill::get()->Text6.text(), QStringLiteral("2"));
    EXPECT_FALSE(SluttResultat::isLoaded());
}

// The timed free game of 20 minutes: the common clock runs out in end 4, the referee grants the 4
// extra minutes, and when they are over Next End stores end 4 and ends the match; the draw stands.
TEST_F(WholeMatch, TimedFreeGameOf20WithExtraTimeEndsInADraw) {
    Vemrik* v = define(u("Norsk"), {&NyttSpill::Command8, &NyttSpill::Command14}, u("Hav"), u("Fjell"),
                       u("Norway"), u("Sweden"));
    ASSERT_TRUE(boxes().empty());
    EXPECT_TRUE(M.FellesKlokkeModus);
    EXPECT_EQ(clockText(v->Text23, v->Text25), QStringLiteral("20:00"));
    EXPECT_FALSE(v->Option9.visible());
    click(v->Command11);
    Spillerform* s = Spillerform::get();
    EXPECT_FALSE(s->Text15.visible());  // four ends
    int ticks = 0;
    const std::pair<int, int> ends[] = {{2, 1}, {0, 1}, {1, 0}, {1, 2}};
    for (int end = 1; end <= 3; ++end) {
        for (int i = 0; i < 300; ++i, ++ticks) v->Timer1_Timer();
        addPoints(v->HScroll1, ends[end - 1].first);
        addPoints(v->HScroll2, ends[end - 1].second);
        nextEnd(v);
    }
    ASSERT_EQ(M.AktivOmgangNr, 4);
    addPoints(v->HScroll1, ends[3].first);
    addPoints(v->HScroll2, ends[3].second);

    // The common clock runs out: the offer of 4 extra minutes.
    while (!v->Frame5.visible() && ticks < 1300) {
        v->Timer1_Timer();
        ++ticks;
    }
    EXPECT_LE(ticks, 1201);
    ASSERT_TRUE(v->Frame5.visible());
    EXPECT_EQ(v->Text9.text(), QStringLiteral("-  - Tiden er ute -  -"));
    EXPECT_EQ(digits(s->Image4, 4), QStringLiteral("0000"));
    click(v->SSCommand1);
    EXPECT_FALSE(v->Frame5.visible());
    EXPECT_EQ(digits(s->Image4, 4), QStringLiteral("0400"));
    click(v->Command18);
    int extra = 0;
    while (!M.EkstraTidUte && extra < 400) {
        v->Timer1_Timer();
        ++extra;
    }
    EXPECT_LE(extra, 241);
    ASSERT_TRUE(M.EkstraTidUte);
    EXPECT_EQ(v->Text9.text(), QStringLiteral("-  - Den ekstra tiden er ute -"));

    // Next End: the notice, no question for the end, end 4 stored, then the end of the match.
    answer(platform::MsgAnswer::Ok);
    answer(platform::MsgAnswer::Yes);
    click(v->Command5);
    settle();
    ASSERT_EQ(boxes().size(), 3u + 2u);
    EXPECT_EQ(boxes()[3].prompt, QStringLiteral("Ekstratid er slutt, du må avslutte!"));
    EXPECT_EQ(boxes()[4].prompt,
              QStringLiteral("Vil du avslutte kampen nå?"));  // "Fri" plays the six-end text

    const std::vector<StoredEnd> rows = storedEnds();
    ASSERT_EQ(rows.size(), 4u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("end " + std::to_string(i + 1));
        EXPECT_EQ(rows[i].omgangNr, int(i) + 1);
        EXPECT_EQ(rows[i].rPoeng, ends[i].first);
        EXPECT_EQ(rows[i].bPoeng, ends[i].second);
        EXPECT_EQ(rows[i].kampNavn, QStringLiteral("Boccia Lag Fri"));
        EXPECT_EQ(rows[i].rSpiller, QStringLiteral("Hav (NOR)"));
        EXPECT_EQ(rows[i].bSpiller, QStringLiteral("Fjell (SWE)"));
        EXPECT_FALSE(rows[i].tieBreak);
    }
    EXPECT_EQ(rows[3].rMin * 60 + rows[3].rSek, 0);

    // The draw stands: on the final-result window in place of the player display, and on the console.
    ASSERT_TRUE(SluttResultat::isLoaded());
    SluttResultat* f = SluttResultat::get();
    EXPECT_FALSE(f->isHidden());
    EXPECT_FALSE(Spillerform::isLoaded());
    EXPECT_EQ(f->Label4.caption(), QStringLiteral("Kampen endte uavgjort"));
    EXPECT_EQ(f->Label3.caption(), QStringLiteral("Resultat    : 4 - 4"));
    EXPECT_EQ(f->Label7.caption(), QStringLiteral("Blå spiller  : Fjell"));
    EXPECT_EQ(v->Label5.caption(), QStringLiteral("4 - 4"));
    EXPECT_EQ(v->Label8.caption(), QStringLiteral("UAVGJORT"));
    EXPECT_FALSE(v->Command9.visible());
    EXPECT_TRUE(M.VinnerSide.isEmpty());
    EXPECT_FALSE(v->Timer1.enabled());
    grab(f->window(), QStringLiteral("whole_match_timed_draw_final_result"));

    // The next match starts clean: no extra time left over, the clock back at 20 minutes.
    newMatch();
    EXPECT_EQ(NyttSpill::get()->Text6.text(), QStringLiteral("2"));
    v = define(u("Norsk"), {&NyttSpill::Command8, &NyttSpill::Command14}, u("Hav"), u("Fjell"), u("Norway"),
               u("Sweden"));
    EXPECT_FALSE(M.EkstraTid || M.EkstraTidUte);
    EXPECT_EQ(clockText(v->Text23, v->Text25), QStringLiteral("20:00"));
    EXPECT_FALSE(v->Frame5.visible());
    EXPECT_FALSE(v->Text9.visible());
    click(v->Command11);
    v->Timer1_Timer();
    EXPECT_EQ(clockText(v->Text23, v->Text25), QStringLiteral("19:59"));
    nextEnd(v);
    EXPECT_EQ(storedEnds().back().kampNr, 2);
    EXPECT_EQ(storedEnds().size(), 5u);
}

// A six-end match level after regular time goes to the tie-break on the console with the player
// display kept (no final-result window); the common clock of a free game runs on into the tie-break
// and stops once it is decided.
struct SixEndTieBreak {
    const char* name;
    const char* spraak;
    std::vector<platform::CommandButton NyttSpill::*> classes;
    const char* drawNotice;
    std::pair<int, int> tieBreak;
    const char* winnerText;
    const char* bannerText;  // the winner's banner on the player display
};

void PrintTo(const SixEndTieBreak& c, std::ostream* os) {
    *os << c.name;
}

// clang-format off
const SixEndTieBreak kSixEndTieBreaks[] = {
    {"TeamRedWins", "Norsk", {&NyttSpill::Command9}, "Det ble uavgjort, dvs Tie-Break", {2, 1},
     "Vinner av TieBreak\tRød spiller : 2 - 1", "* * * Vinner * * *"},
    {"FreeGameBlueWins", "Svenska", {&NyttSpill::Command8}, "Det blev oavgjort, dvs Tie-Break", {0, 1},
     "Vinnare av TieBreak: \tBlå spelare : 0 - 1", " * * * Vinnare * * * "},
};
// clang-format on

class SixEndTieBreaks : public WholeMatchTest, public ::testing::WithParamInterface<SixEndTieBreak> {};

TEST_P(SixEndTieBreaks, DecidedOnTheConsoleWithThePlayerDisplayKept) {
    const SixEndTieBreak& c = GetParam();
    Vemrik* v = define(u(c.spraak), c.classes, u("Rød side"), u("Blå side"), QString(), QString());
    ASSERT_TRUE(boxes().empty());
    const bool free = v->SSPanel1.visible();
    click(v->Command11);
    const std::pair<int, int> ends[] = {{1, 0}, {0, 1}, {2, 0}, {0, 2}, {1, 1}, {0, 0}};
    for (auto [r, b] : ends) {
        if (free) {
            for (int i = 0; i < 30; ++i) v->Timer1_Timer();
        } else {
            runSideClocks(v, 10, 12);
        }
        addPoints(v->HScroll1, r);
        addPoints(v->HScroll2, b);
        nextEnd(v);
    }
    answer(platform::MsgAnswer::Yes);  // end the match
    answer(platform::MsgAnswer::Ok);   // the draw notice
    click(v->Command5);
    settle();
    EXPECT_EQ(boxes().back().prompt, u(c.drawNotice));
    EXPECT_FALSE(SluttResultat::isLoaded() && !SluttResultat::get()->isHidden());
    ASSERT_TRUE(displayShown());
    EXPECT_EQ(v->Label5.caption(), QStringLiteral("4 - 4"));
    EXPECT_TRUE(v->Command9.visible());
    if (free) {
        // The clock resets of the tie-break's preparation set the common clock running again.
        EXPECT_TRUE(v->Timer1.enabled());
    }

    click(v->Command9);
    Spillerform* s = Spillerform::get();
    EXPECT_TRUE(s->Text17.visible());
    if (free) {
        for (int i = 0; i < 30; ++i) v->Timer1_Timer();
    } else {
        runSideClocks(v, 20, 20);
    }
    addPoints(v->HScroll1, c.tieBreak.first);
    addPoints(v->HScroll2, c.tieBreak.second);
    EXPECT_EQ(s->Text7.text(), QStringLiteral("4"));
    EXPECT_EQ(s->Text8.text(), QStringLiteral("4"));
    answer(platform::MsgAnswer::Yes);  // next end
    answer(platform::MsgAnswer::Yes);  // end the match
    click(v->Command5);
    settle();

    const std::vector<StoredEnd> rows = storedEnds();
    ASSERT_EQ(rows.size(), 7u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(rows[i].omgangNr, int(i) + 1);
        EXPECT_EQ(rows[i].rPoeng, ends[i].first);
        EXPECT_EQ(rows[i].bPoeng, ends[i].second);
        EXPECT_FALSE(rows[i].tieBreak);
    }
    EXPECT_TRUE(rows[6].tieBreak);
    EXPECT_EQ(rows[6].omgangNr, 2);
    EXPECT_EQ(rows[6].rPoeng, c.tieBreak.first);
    EXPECT_EQ(rows[6].bPoeng, c.tieBreak.second);
    EXPECT_EQ(rows[6].rSpiller, u("Rød side"));

    const bool redWins = c.tieBreak.first > c.tieBreak.second;
    EXPECT_EQ(v->Label8.caption(), u(c.winnerText));
    EXPECT_EQ(M.VinnerSide, redWins ? QStringLiteral("Red") : QStringLiteral("Blue"));
    EXPECT_FALSE(v->Command5.enabled());
    EXPECT_FALSE(v->Timer1.enabled());  // no clock runs after the result
    platform::TextBox& banner = redWins ? s->Text9 : s->Text10;
    EXPECT_TRUE(banner.visible());
    EXPECT_EQ(banner.text(), u(c.bannerText));
    EXPECT_FALSE((redWins ? s->Text10 : s->Text9).visible());
    EXPECT_EQ(s->Text7.text(), QStringLiteral("4"));
    grab(s->window(), QStringLiteral("whole_match_%1_display").arg(QLatin1String(c.name)));
}

INSTANTIATE_TEST_SUITE_P(ClassGroups, SixEndTieBreaks, ::testing::ValuesIn(kSixEndTieBreaks),
                         [](const ::testing::TestParamInfo<SixEndTieBreak>& info) {
                             return std::string(info.param.name);
                         });

// A free game of an hour that the referee turns into a timed game of 20 minutes by typing 20 into
// the common clock: it is played over four ends, and the press that closes the fourth ends it.
TEST_F(WholeMatch, FreeGameTurnedIntoATimedGameByTyping20) {
    Vemrik* v = define(u("Norsk"), {&NyttSpill::Command8}, u("Ask"), u("Embla"), QString(), QString());
    ASSERT_TRUE(boxes().empty());
    EXPECT_EQ(clockText(v->Text23, v->Text25), QStringLiteral("60:00"));
    // The referee's click brings the main window to the front again (the player display opened last).
    QApplication::setActiveWindow(MDIForm1::get()->window());
    settle();
    typeOver(v->Text23, QStringLiteral("20"));
    click(v->Text25);  // the minutes box loses the focus
    EXPECT_TRUE(M.FellesKlokkeModus);
    EXPECT_FALSE(v->Option9.visible());
    EXPECT_EQ(M.RKlokkeMin, 20);
    click(v->Command11);
    Spillerform* s = Spillerform::get();
    EXPECT_EQ(digits(s->Image4, 4), QStringLiteral("2000"));
    EXPECT_FALSE(s->Text15.visible());
    v->Timer1_Timer();
    EXPECT_EQ(clockText(v->Text23, v->Text25), QStringLiteral("19:59"));
    const std::pair<int, int> ends[] = {{1, 0}, {0, 2}, {3, 0}, {0, 1}};
    for (int end = 1; end <= 4; ++end) {
        for (int i = 0; i < 100; ++i) v->Timer1_Timer();
        addPoints(v->HScroll1, ends[end - 1].first);
        addPoints(v->HScroll2, ends[end - 1].second);
        if (end < 4) {
            nextEnd(v);
        } else {
            answer(platform::MsgAnswer::Yes);  // next end
            answer(platform::MsgAnswer::Yes);  // end the match, at the same press
            click(v->Command5);
        }
    }
    const std::vector<StoredEnd> rows = storedEnds();
    ASSERT_EQ(rows.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[i].rPoeng, ends[i].first);
        EXPECT_EQ(rows[i].bPoeng, ends[i].second);
        EXPECT_EQ(rows[i].kampNavn, QStringLiteral("Boccia Lag Fri"));
    }
    EXPECT_EQ(M.VinnerSide, QStringLiteral("Red"));
    EXPECT_EQ(v->Label5.caption(), QStringLiteral("4 - 3"));
    EXPECT_EQ(v->Label8.caption(), QStringLiteral("Vinner: Rød spiller"));
    EXPECT_TRUE(s->Text9.visible());
    EXPECT_FALSE(v->Timer1.enabled());
}

// The database emptied on the results window after a won match: the next match is number 1 again
// and opens on a fresh console, nothing of the won match left on it or on the player display.
TEST_F(WholeMatch, NextMatchAfterTheDatabaseWasEmptied) {
    Vemrik* v = define(u("Norsk"), {&NyttSpill::Command1}, u("Første"), u("Andre"), QString(), QString());
    click(v->Command11);
    for (int end = 1; end <= 4; ++end) {
        runSideClocks(v, 3, 3);
        addPoints(v->HScroll1, 1);
        nextEnd(v);
    }
    answer(platform::MsgAnswer::Yes);
    click(v->Command5);
    ASSERT_EQ(M.VinnerSide, QStringLiteral("Red"));
    ASSERT_EQ(storedEnds().size(), 4u);

    click(MDIForm1::get()->Command4);
    ASSERT_TRUE(Resultater::isLoaded());
    EXPECT_EQ(Resultater::get()->MSFlexGrid1.rows(), 5);
    answer(platform::MsgAnswer::Yes);
    click(Resultater::get()->Command4);  // empty the database
    settle();
    EXPECT_TRUE(storedEnds().empty());
    ASSERT_EQ(MDIForm1::get()->shownPage(), NyttSpill::get());
    EXPECT_EQ(NyttSpill::get()->Text6.text(), QStringLiteral("1"));

    v = define(u("Norsk"), {&NyttSpill::Command1}, u("Tredje"), u("Fjerde"), QString(), QString());
    EXPECT_EQ(M.AktivKampNr, 1);
    EXPECT_TRUE(M.VinnerSide.isEmpty());
    EXPECT_TRUE(v->Command11.visible());
    EXPECT_FALSE(v->Frame1.visible());
    EXPECT_FALSE(v->Label4.visible());
    click(v->Command11);
    Spillerform* s = Spillerform::get();
    EXPECT_FALSE(s->Text9.visible());
    s->Timer1_Timer();  // no winner holds the console
    EXPECT_TRUE(v->Command5.enabled());
    EXPECT_TRUE(v->Command10.enabled());
    addPoints(v->HScroll2, 1);
    nextEnd(v);
    const std::vector<StoredEnd> rows = storedEnds();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].kampNr, 1);
    EXPECT_EQ(rows[0].rSpiller, QStringLiteral("Tredje"));
    EXPECT_EQ(rows[0].bPoeng, 1);
}
}  // namespace
