#pragma once
// The referee console: the second child page of the main window, on which the referee's table runs
// the match end by end (clocks, points, warnings, time-outs, Next End, winner and tie-break).
//
// Its handlers are split by concern over several files of this folder:
//   Vemrik.cpp              the window, its load and activation, time per end
//   Vemrik_ends.cpp         ends and points
//   Vemrik_warnings.cpp     warnings, the time-out hand-over and the notice options
//   Vemrik_clocks.cpp       the side clocks
//   Vemrik_commonclock.cpp  the common clock and the extra time of the timed free game
//   Vemrik_nextend.cpp      Next End and the end of the match
//   Vemrik_tiebreak.cpp     the tie-break

#include <array>
#include <cstdint>

#include "platform/Controls.h"
#include "platform/Form.h"

class PoengPerOmgang;

class Vemrik : public platform::FormOf<Vemrik> {
public:
    Vemrik();
    ~Vemrik() override;

    // The end is over without the referee's confirmation: both side clocks ran out, the extra
    // time ran out, or the last regular end was stored. Next End then asks nothing.
    bool OmgangFerdig = false;

    // --- Window, activation, time per end, ends and points, warnings ---

    // Title and the right-hand column. Declared before the frames that follow so that the
    // controls placed over the frames (notice banner, common clock) are drawn on top of them.
    platform::Label Label1;             // title "Dommer Skjerm"
    platform::CommandButton Command14;  // Time Out
    platform::CommandButton Command15;  // warm-up: never shown
    platform::CommandButton Command9;   // Start tie-break end
    platform::CommandButton Command11;  // Start First End
    platform::CommandButton Command5;   // Next End, in Command11's place
    platform::CommandButton Command10;  // opens the correction window

    // Red half.
    platform::Frame Frame2;             // "Rødt"
    platform::TextBox Text1;            // red name
    platform::Label Label6;             // "Klasse:"
    platform::TextBox Text20;           // red class box: chooses the red time per end
    platform::Image Image2;             // red flag
    platform::Label Label2;             // "Rød Poeng"
    platform::HScrollBar HScroll1;      // red running match total
    platform::TextBox Text11;           // red total as text
    platform::TextBox Text3;            // red clock minutes; in a free game the common clock's
    platform::TextBox Text7;            // colon of the red clock
    platform::TextBox Text5;            // red clock seconds
    platform::CommandButton Command1;   // Start red clock
    platform::CommandButton Command2;   // Stop red clock, in Command1's place
    platform::CommandButton Command12;  // give a red warning
    platform::CommandButton Command6;   // release a red warning
    platform::TextBox Text27;           // red warning count

    // Blue half.
    platform::Frame Frame3;             // "Blått"
    platform::TextBox Text2;            // blue name
    platform::Label Label7;             // "Klasse:"
    platform::TextBox Text21;           // blue class box: chooses the blue time per end
    platform::Image Image3;             // blue flag
    platform::Label Label3;             // "Blå Poeng"
    platform::HScrollBar HScroll2;      // blue running match total
    platform::TextBox Text19;           // blue total as text
    platform::TextBox Text4;            // blue clock minutes
    platform::TextBox Text8;            // colon of the blue clock
    platform::TextBox Text6;            // blue clock seconds
    platform::CommandButton Command3;   // Start blue clock
    platform::CommandButton Command4;   // Stop blue clock, in Command3's place
    platform::CommandButton Command13;  // give a blue warning
    platform::CommandButton Command16;  // release a blue warning
    platform::TextBox Text26;           // blue warning count
    platform::TextBox Text10;           // blue notice banner

    // Red notice banner over the red half, common clock and the extra time of the timed free game.
    platform::TextBox Text9;            // red (or common clock) notice banner
    platform::SSPanel SSPanel1;         // common-clock panel, free games only
    platform::TextBox Text23;           // common clock minutes
    platform::TextBox Text24;           // colon of the common clock
    platform::TextBox Text25;           // common clock seconds
    platform::TextBox Text22;           // "Felles klokke"
    platform::CommandButton Command18;  // Start common clock
    platform::CommandButton Command19;  // Stop common clock, in Command18's place
    platform::Frame Frame5;             // offer of 4 extra minutes
    platform::SSCommand SSCommand1;     // grants the 4 extra minutes

    // Ends.
    platform::OptionButton Option5;   // "Omgang 1"
    platform::OptionButton Option6;   // "Omgang 2"
    platform::OptionButton Option7;   // "Omgang 3"
    platform::OptionButton Option8;   // "Omgang 4"
    platform::OptionButton Option9;   // "Omgang 5"
    platform::OptionButton Option10;  // "Omgang 6"
    platform::OptionButton Option11;  // tie-break end: selected by code only
    platform::Label Label4;           // result of end 1: red points "  -  " blue points
    platform::Label Label9;           // result of end 2
    platform::Label Label10;          // result of end 3
    platform::Label Label11;          // result of end 4
    platform::Label Label12;          // result of end 5
    platform::Label Label13;          // result of end 6
    platform::TextBox Text12;         // end box 1; the tie-break end number during the tie-break
    platform::TextBox Text13;         // end box 2
    platform::TextBox Text14;         // end box 3
    platform::TextBox Text15;         // end box 4
    platform::TextBox Text16;         // end box 5
    platform::TextBox Text17;         // end box 6
    platform::TextBox Text18;         // tie-break box

    // Final result of the match.
    platform::Frame Frame1;  // "Sluttresultat for kampen:"
    platform::Label Label5;  // the final score
    platform::Label Label8;  // winner, draw or tie-break text

    // Notice options: never shown, Option1 stays selected (notices and time-up alerts always on).
    platform::Frame Frame4;          // "Opsjoner"
    platform::OptionButton Option1;  // remaining-time notices given
    platform::OptionButton Option2;  // no notices
    platform::OptionButton Option4;  // notice at time-up only

    // Logos, one per language.
    platform::Image Image1;  // Norsk, and any value that is none of the five languages
    platform::Image Image4;  // Dansk
    platform::Image Image5;  // English and Svenska
    platform::Image Image6;  // never shown
    platform::Image Image7;  // Finnish

    platform::Timer Timer1;  // red clock's tick; in a free game the common clock's
    platform::Timer Timer2;  // blue clock's tick

    void Form_Load() override;
    void Form_Activate() override;

    // Puts one side's clock back to the class's time per end for a new end.
    void Reset_Red();
    void Reset_Blue();

    // Ends and points.
    void Command11_Click();
    void Option5_Click();
    void Option6_Click();
    void Option7_Click();
    void Option8_Click();
    void Option9_Click();
    void Option10_Click();
    void Option11_Click();
    void HScroll1_Change();
    void HScroll2_Change();
    void Text1_LostFocus();
    void Text2_LostFocus();

    // Warnings, Time Out and the correction window.
    void Command12_Click();
    void Command13_Click();
    void Command6_Click();
    void Command16_Click();
    void Command14_Click();
    void Command10_Click();

    // --- Side clocks, common clock, Next End and tie-break ---
    // Connects the clock, Next End and tie-break handlers to their controls (called by the constructor).
    void connectClockAndEndHandlers();

    // Side clocks.
    void Command1_Click();  // start red
    void Command2_Click();  // stop red
    void Command3_Click();  // start blue
    void Command4_Click();  // stop blue
    void Text3_Change();
    void Text5_Change();
    void Text4_Change();
    void Text6_Change();
    void Timer1_Timer();  // red tick; in a free game the common clock's
    void Timer2_Timer();  // blue tick

    // Common clock and the extra time of the timed free game.
    void Command18_Click();  // start common
    void Command19_Click();  // stop common
    void Text23_LostFocus();
    void Text25_LostFocus();
    void SSCommand1_Click();  // grants the 4 extra minutes

    // Next End, the end of the match and the tie-break.
    void Command5_Click();
    void Command9_Click();  // starts the tie-break
    void Klart_For_TieBreak();

private:
    // Parts of the clocks (Vemrik_parts.h).
    struct SideClock;
    struct Notices;
    SideClock redClock();
    SideClock blueClock();
    void connectCommonClockHandlers();
    void convertClockBox(platform::TextBox& box, int16_t& value, bool red);
    void startSideClock(const SideClock& side);
    void tickSideClock(const SideClock& side);
    bool countDown(const SideClock& side);
    void giveNotices(const SideClock& side, const Notices& texts);
    void showNotice(platform::TextBox& banner, bool red, const QString& text, platform::Colour back,
                    platform::Colour fore);
    void clockRunOut(const SideClock& side);
    bool handOver(const SideClock& side);
    void sideTimeUp(const SideClock& side);
    void commonTick();
    void commonTimeUp();

    // Next End and the tie-break.
    bool storeEnd();
    void closeRegularEnd();
    void endOfMatch(bool sixEnds);
    void closeTieBreakEnd();

    // The operator has typed into the common minutes since code last wrote them.
    bool commonMinutesEdited_ = false;
    // The last regular end has been closed and stored: the next press ends the match and stores
    // nothing. (OmgangFerdig alone also marks an end closed by a time-up, whose press still stores it.)
    bool lastEndClosed_ = false;

public:
    // --- end ---

private:
    void designWindow();
    void connectHandlers();
    void setLoadCaptions();
    void setCommonClock();
    void showLogo();
    std::array<platform::TextBox*, 6> endBoxes();
    void selectEnd(int endNo);
    int selectedEnd() const;
    void pointsChanged(platform::HScrollBar& bar, platform::TextBox& total, int16_t& tieBreakPoints,
                       platform::TextBox& displayBox, int16_t& pointsTotal, PoengPerOmgang& endPoints);
};
