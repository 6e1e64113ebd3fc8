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

#include "platform/Controls.h"
#include "platform/Form.h"

class Vemrik : public platform::FormOf<Vemrik> {
public:
    Vemrik();

    // The end is over without the referee's confirmation: both side clocks ran out, the extra
    // time ran out, or the last regular end was stored. Next End then asks nothing.
    bool OmgangFerdig = false;

    // --- Window, activation, time per end, ends and points, warnings ---

    // --- Side clocks, common clock, Next End and tie-break ---
    // Connects the clock, Next End and tie-break handlers to their controls (called by the constructor).
    void connectClockAndEndHandlers();
    // --- end ---
};
