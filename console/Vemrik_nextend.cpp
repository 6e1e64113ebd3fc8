// Next End: the press that closes the end being played. It asks the referee to confirm, hands a
// pending warning over to the penalty time-out, stores the end exactly once, writes its result,
// selects the next end and, once the last end is closed, ends the match with a winner, a draw or
// the way into the tie-break (Vemrik_tiebreak.cpp).

#include <array>

#include "console/Vemrik.h"
#include "console/Vemrik_parts.h"
#include "display/Spillerform.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/MsgBox.h"
#include "results/SluttResultat.h"
#include "shell/Language.h"
#include "store/MatchStore.h"
#include "store/Module1.h"
#include "timeouts/TimeOut.h"
#include "timeouts/TimeOut2.h"

using platform::MsgAnswer;
using platform::MsgBox;
using platform::MsgStyle;

namespace {

const lang::Row kNextEnd1 = {"Vil du gå til neste omgang?",     "Vil du gå til næste runde?",
                             "Will you go to next end?",        "Vil du gå till nästa omgång?",
                             "Haluatko mennä seuraavaan erään", "Vil du gå til neste omgang?"};
const lang::Row kNextEnd2 = {"Svar Ja for neste omgang!",      "Svar Ja for næste runde!",
                             "Answer Yes for next end!",       "Svara Ja för nästa omgång!",
                             "Vastaa kyllä seuraavaan erään!", "Svar Ja for neste omgang!"};
const lang::Row kNextEnd3 = {
    "Svar Nei for å fortsette med samme omgang", "Svar Nej for å fortsætte med samme runde",
    "Answer No to continue with same end",       "Svara Nej för att fortsätta med samma omgång",
    "Vastaa Ei jatkaaksesi samaa erää",          "Svar Nei for å fortsette med samme omgang"};

// End of the match, by variant.
struct Variant {
    lang::Row text;
    lang::Row question;
    lang::Row redWinner;
    lang::Row blueWinner;
    lang::Row drawNotice;
    lang::Row nextEndQuestion;
    lang::Row drawCaption;  // the draw that stands; nullptr leaves Label8 as it was
};

const Variant kSixEnds = {
    {"Avslutt Kampen", "Afslutt Kampen", "Stop the Match", "Avsluta Matchen", "Lopeta ottelu?",
     "Avslutt Kampen"},
    {"Vil du avslutte kampen nå?", "Vil du afslutte kampen?", "Do you want to stop the match now?",
     "Vill du avsluta matchen nu?", "Haluatko lopettaa ottelun nyt?", "Ønsker du å avslutte kampen nå?"},
    {"Vinner: Rød spiller", "Vinner: Rød spiller", "Winner: Red athlete", "Vinnare: Röd spelare",
     "Voittaja: Punainen pelaaja", "Vinner: Rød spiller"},
    {"Vinner: Blå spiller", "Vinner: Blå spiller", "Winner: Blue athlete", "Vinnare: Blå spelare",
     "Voittaja: Sininen pelaaja", "Vinner: Blå spiller"},
    {"Det ble uavgjort, dvs Tie-Break", "Det blev uavgjort, dvs Tie-Break", "It was a draw, ie Tie-Break",
     "Det blev oavgjort, dvs Tie-Break", "Se oli solmio eli Tie-Break", "Det blev oavgjort, dvs Tie-Break"},
    {"Neste Omgang", "Neste Omgang", "Next End", "Nästa Omgång", "Seuraava erä", "Neste Omgang"},
    {"UAVGJORT", "UAFGJORT", "Draw", "UAVGJORD", "Tasapeli", nullptr},
};

const Variant kFourEnds = {
    {"Avslutt Kampen", "Afslutt Kampen", "Terminate the Match", "Avsluta Matchen", "Lopeta ottelu",
     "Avslutt Kampen"},
    {"Ønsker du å avslutte kampen nå?", "Ønsker du å afslutte kampen nu?",
     "Do you want to terminate the Match now?", "Önsker du att avsluta matchen nu?",
     "Haluatko lopettaa ottelun?", "Ønsker du å avslutte kampen nå?"},
    {"Vinner: Rød spiller", "Vinner: Rød spiller", "Winner: Red athlete", "Vinnare: Röd spelare",
     "Voittaja: Punainen", "Vinner: Rød spiller"},
    {"Vinner: Blå spiller", "Vinner: Blå spiller", "Winner: Blue athlete", "Vinnare: Blå spelare",
     "Voittaja: Sininen", "Vinner: Blå spiller"},
    {"Det ble uavgjort, dvs Tie-Break", "Det blev uavgjort, dvs Tie-Break", "It was a draw, ie Tie-Break",
     "Det blev oavgjord, dvs Tie-Break", "Tasapeli", "Det ble uavgjort, dvs Tie-Break"},
    {"Neste Omgang", "Næste Runde", "Next End", "Nästa Omgång", "Seuraava erä", "Neste Omgang"},
    {"UAVGJORT", "UAVGJORT", "UAVGJORT", "UAVGJORT", "UAVGJORT", "UAVGJORT"},
};

const lang::Row kResult = {
    " Resultat :   ", " Resultat :   ", " Result :   ", " Resultat :   ", "Tulokset :   ", " Resultat :   "};

// The console's own store message: the replacement of an end is the store's work done in two steps.
const QString kNotStored = QStringLiteral(
    "Omgangen ble ikke lagret i kampdatabasen.\n"
    "The end was not stored in the match database.");

// The store has already told the operator why the end was not stored.
struct AlreadyReported {};

bool isSixEndClass(const QString& classText) {
    static const std::array<const char*, 6> words = {"Lag", "Hold", "Joukkue", "Fri", "Free", "Vapaa"};
    if (classText.startsWith(QLatin1Char('T'))) return true;
    for (const char* o : words)
        if (classText == QLatin1String(o)) return true;
    return false;
}

// The regular ends of the match: 4, 6 in team and free games, and in the timed free game 4 with
// 20 minutes and 6 with 30.
int endCount() {
    if (M.FellesKlokkeModus) return M.TidsValg == 30 ? 6 : 4;
    return isSixEndClass(M.Klasse) ? 6 : 4;
}

QString resultText(int16_t red, int16_t blue, const char* separator) {
    return QString::number(red) + QLatin1String(separator) + QString::number(blue);
}

}  // namespace

namespace vemrik {

// Whether the end already has a stored regular row: storing it again replaces that row.
bool hasStoredEnd() {
    M.KampRs =
        platform::Recordset::open(M.KampDb,
                                  QStringLiteral("SELECT count(*) AS n FROM VemrikSystem WHERE KampNr=? AND "
                                                 "OmgangNr=? AND coalesce(TieBreak, 0)=0"),
                                  {int(M.AktivKampNr), int(M.AktivOmgangNr)});
    return M.KampRs->field(QStringLiteral("n")).toInt() > 0;
}

void setWinner(bool red) {
    M.VinnerSide = red ? QStringLiteral("Red") : QStringLiteral("Blue");
    Spillerform* s = Spillerform::get();
    platform::TextBox& banner = red ? s->Text9 : s->Text10;
    banner.setForeColor(0xFFFFFF);
    banner.setBackColor(red ? 0xC0 : 0x800000);
    banner.setVisible(true);
    // The winner's marker blinks at once, not only from the display's next activation.
    s->Timer1.setEnabled(true);
}

}  // namespace vemrik

void Vemrik::Command5_Click() {
    // A match with a winner is over. A press that still reaches the button (end 1's option enables
    // it again, and the player display that keeps it disabled may be closed) decides nothing twice.
    if (!M.VinnerSide.isEmpty()) return;
    bool closed = OmgangFerdig;
    if (M.EkstraTidUte) {
        MsgBox(lang::current() == lang::Norsk
                   ? QStringLiteral("Ekstratid er slutt, du må avslutte!")
                   : QStringLiteral("The extra time is expired, you have to stop!"),
               MsgStyle::Ok);
        // The end is over as by a time-up: stored without a question, then the match ends.
        closed = true;
    }
    if (!closed) {
        const QString lf2 = QStringLiteral("\n\n");
        const QString question =
            lang::text(kNextEnd1) + lf2 + lang::text(kNextEnd2) + lf2 + lang::text(kNextEnd3);
        if (MsgBox(question, MsgStyle::YesNo) != MsgAnswer::Yes) return;
    }
    M.RTidUte = false;
    M.BTidUte = false;
    Command1.setEnabled(true);
    Command3.setEnabled(true);
    if (vemrik::isFreeGame()) {
        Command1.setVisible(false);
        Command3.setVisible(false);
    }
    if (M.RAdvarsel || M.BAdvarsel) {
        M.TimeOutKode = QStringLiteral("Straffe");
        M.StraffeVenter = true;
        TimeOut::show();
        TimeOut2::show();
        return;
    }
    if (M.TieBreakModus) return closeTieBreakEnd();
    closeRegularEnd();
}

// Stores the end being closed. A regular end stored before (the referee went back to an earlier
// end and played it again) has its row replaced, in one transaction, so no end is stored twice.
// Answers false, after a message saying what failed, when nothing was stored.
bool Vemrik::storeEnd() {
    if (M.TieBreakModus) return LagreOmgang();
    bool earlier = false;
    if (!platform::reportOnFailure(kNotStored, [&] { earlier = vemrik::hasStoredEnd(); })) return false;
    if (!earlier) return LagreOmgang();
    bool saved = false;
    try {
        platform::reportOnFailure(kNotStored, [&] {
            M.KampDb->transaction([&] {
                M.KampDb->exec(QStringLiteral("DELETE FROM VemrikSystem WHERE KampNr=? AND OmgangNr=? AND "
                                              "coalesce(TieBreak, 0)=0"),
                               {int(M.AktivKampNr), int(M.AktivOmgangNr)});
                if (!LagreOmgang()) throw AlreadyReported{};
            });
            saved = true;
        });
    } catch (const AlreadyReported&) {
    }
    return saved;
}

void Vemrik::closeRegularEnd() {
    const bool sixEnds = isSixEndClass(M.Klasse);
    if (!lastEndClosed_) {
        // A failed store changes nothing more: the press can be repeated.
        if (!storeEnd()) return;
        const std::array<platform::OptionButton*, 6> endOptions = {&Option5, &Option6, &Option7,
                                                                   &Option8, &Option9, &Option10};
        const std::array<platform::Label*, 6> results = {&Label4,  &Label9,  &Label10,
                                                         &Label11, &Label12, &Label13};
        int selected = 0;
        for (int i = 0; i < 6 && selected == 0; ++i)
            if (endOptions[i]->value()) selected = i + 1;
        if (selected > 0) {
            platform::Label& r = *results[selected - 1];
            r.setCaption(resultText(M.RPoengOmgang.get(selected).value_or(0),
                                    M.BPoengOmgang.get(selected).value_or(0), "  -  "));
            r.setVisible(true);
        }
        M.RAdvarsel = false;
        M.BAdvarsel = false;
        Command12.setBackColor(0xC0);
        Command6_Click();
        Command16_Click();
        Text9.setVisible(false);
        Text10.setVisible(false);
        if (selected > 0 && selected < endCount() && !M.EkstraTidUte) {
            // A time-up let this press close its end without a question; the next end asks again.
            OmgangFerdig = false;
            endOptions[selected]->setValue(true);
            endOptions[selected]->setEnabled(true);
            return;
        }
        OmgangFerdig = true;
        lastEndClosed_ = true;
        // The 20-minute timed free game, and a match whose extra time is over, end with this press.
        const bool timedTwenty = M.FellesKlokkeModus && M.TidsValg != 30;
        if (!timedTwenty && !M.EkstraTidUte) return;
    }
    endOfMatch(sixEnds);
}

void Vemrik::endOfMatch(bool sixEnds) {
    const Variant& v = sixEnds ? kSixEnds : kFourEnds;
    Command5.setCaption(lang::text(v.text));
    if (MsgBox(lang::text(v.question), MsgStyle::YesNo) != MsgAnswer::Yes) return;
    platform::Beep();
    Command5.setEnabled(false);
    Command10.setEnabled(false);
    Command12.setEnabled(false);
    Command13.setEnabled(false);
    if (sixEnds) {
        Command18.setEnabled(false);
        Command19.setEnabled(false);
    }
    Timer1.setEnabled(false);
    Command14.setEnabled(true);

    const QString points = resultText(M.RPoengSum, M.BPoengSum, " - ");
    if (M.RPoengSum != M.BPoengSum) {
        Reset_Red();
        Reset_Blue();
        Command1.setEnabled(false);
        Command3.setEnabled(false);
        Frame1.setVisible(true);
        Label8.setVisible(true);
        Label5.setCaption(points);
        const bool red = M.RPoengSum > M.BPoengSum;
        Label8.setCaption(lang::text(red ? v.redWinner : v.blueWinner));
        vemrik::setWinner(red);
        // The common clock stays stopped after the result: the reset has switched it on.
        if (vemrik::isFreeGame()) Timer1.setEnabled(false);
        return;
    }
    if (M.TieBreakTillatt) {
        MsgBox(lang::text(v.drawNotice), MsgStyle::Ok);
        Command5.setCaption(lang::text(v.nextEndQuestion));
        if (!sixEnds) {
            SluttResultat::get()->Label3.setCaption(lang::text(kResult) +
                                                    resultText(M.RPoengSum, M.BPoengSum, "  -  "));
            Spillerform::unload();
        }
        Command9.setVisible(true);
        if (!sixEnds) SluttResultat::show();
        Option11.setValue(true);
        Option11.setEnabled(true);
        Label8.setVisible(true);
        Frame1.setVisible(true);
        Label5.setCaption(points);
        Label8.setCaption(QStringLiteral("Tie-Break"));
        Klart_For_TieBreak();
        return;
    }
    // The draw stands (the timed free game).
    Spillerform::unload();
    SluttResultat::show();
    Label8.setVisible(true);
    Frame1.setVisible(true);
    Label5.setCaption(points);
    if (lang::hasText(v.drawCaption)) Label8.setCaption(lang::text(v.drawCaption));
}
