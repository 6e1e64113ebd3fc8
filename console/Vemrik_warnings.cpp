#include "console/Vemrik.h"
#include "display/Spillerform.h"
#include "results/Korrigering.h"
#include "store/Module1.h"
#include "timeouts/TimeOut.h"

namespace {

using Markers = platform::ControlArray<platform::Image, 6>;

// The warning markers on the player display are the side's warning count: shown lowest first,
// hidden highest first. A give shows the next one; six is the most a side can have.
void giveWarning(Markers& markers, platform::TextBox& counter, bool& warning,
                 platform::CommandButton& release) {
    for (std::size_t i = 0; i < markers.size(); ++i) {
        if (markers[i].visible()) continue;
        markers[i].setVisible(true);
        counter.setVisible(true);
        counter.setText(QString::number(i + 1));
        break;
    }
    if (markers[0].visible()) warning = true;
    release.setVisible(true);
}

// A release hides the highest marker shown; the one that leaves none clears the pending warning.
void releaseWarning(Markers& markers, platform::TextBox& counter, bool& warning,
                    platform::CommandButton& release) {
    for (std::size_t n = markers.size(); n-- > 0;) {
        if (!markers[n].visible()) continue;
        markers[n].setVisible(false);
        counter.setText(QString::number(n));
        break;
    }
    if (markers[0].visible()) return;
    warning = false;
    counter.setVisible(false);
    release.setVisible(false);
}

}  // namespace

void Vemrik::Command12_Click() {
    giveWarning(Spillerform::get()->Image1, Text27, M.RAdvarsel, Command6);
}
void Vemrik::Command13_Click() {
    giveWarning(Spillerform::get()->Image2, Text26, M.BAdvarsel, Command16);
}
void Vemrik::Command6_Click() {
    releaseWarning(Spillerform::get()->Image1, Text27, M.RAdvarsel, Command6);
}
void Vemrik::Command16_Click() {
    releaseWarning(Spillerform::get()->Image2, Text26, M.BAdvarsel, Command16);
}

// Time Out opens the time-out window with no kind chosen, or brings it to the front while it is
// open (its countdown and kind then stay as they are). The console comes back by a click on it or
// by the time-out window's own return button.
void Vemrik::Command14_Click() {
    const bool timeOutOpen = TimeOut::isLoaded() && !TimeOut::get()->isHidden();
    if (!timeOutOpen) M.TimeOutKode.clear();
    TimeOut::show();
    M.TimeOutAktiv = TimeOut::isLoaded();
}

void Vemrik::Command10_Click() {
    Korrigering::show();
}
