#pragma once
// The correction window: the current match's stored regular ends in a grid of boxes, one row per
// end. Update carries the corrected points to the match state, the referee console, the player
// display and the database together, or refuses and changes nothing.

#include <array>
#include <cstdint>

#include "platform/Controls.h"
#include "platform/Form.h"

class Korrigering : public platform::FormOf<Korrigering> {
public:
    Korrigering();

    void Form_Load() override;
    void Form_Activate() override;

    void Les_Omgangsdata();    // fills the grid from the stored ends
    void Lagre_Omgangsdata();  // writes the grid back into the stored ends
    void Command1_Click();     // Done
    void Command2_Click();     // Update

    platform::Label Label1;   // heading
    platform::Label Label2;   // match-number line
    platform::Label Label3;   // match-title line
    platform::Label Label5;   // heading of the end-number column
    platform::Frame Frame3;   // points
    platform::Label Label6;   // red points heading
    platform::Label Label7;   // blue points heading
    platform::Frame Frame2;   // red time
    platform::Label Label8;   // red minutes heading
    platform::Label Label9;   // red seconds heading
    platform::Frame Frame1;   // blue time
    platform::Label Label10;  // blue minutes heading
    platform::Label Label11;  // blue seconds heading

    // One row per end: Text1 is end 1 ... Text6 end 6. Columns: (0) end number, (1) red points,
    // (2) blue points, (3) red minutes, (4) red seconds, (5) blue minutes, (6) blue seconds.
    platform::ControlArray<platform::TextBox, 7> Text1;
    platform::ControlArray<platform::TextBox, 7> Text2;
    platform::ControlArray<platform::TextBox, 7> Text3;
    platform::ControlArray<platform::TextBox, 7> Text4;
    platform::ControlArray<platform::TextBox, 7> Text5;
    platform::ControlArray<platform::TextBox, 7> Text6;

    platform::CommandButton Command2;  // Update, "Oppdater Data"
    platform::CommandButton Command1;  // Done, "Ferdig"

    // Row e (1..6) of the grid.
    platform::ControlArray<platform::TextBox, 7>& row(int end);

private:
    int16_t loadedMatch_ = 0;  // AktivKampNr when the grid was read
    int rowsInUse_ = 4;        // 4, or 6 for a six-end class
    bool read_ = false;        // the stored ends were read when the window loaded
    // The checked values of the boxes, by end (1..6) and column (1..6), for Lagre_Omgangsdata.
    std::array<std::array<int, 7>, 7> pending_{};
};
