#include "console/Vemrik.h"
#include "display/Spillerform.h"
#include "results/Korrigering.h"
#include "store/Module1.h"
#include "timeouts/TimeOut.h"

namespace {

using Markoerer = platform::ControlArray<platform::Image, 6>;

// The warning markers on the player display are the side's warning count: shown lowest first,
// hidden highest first. A give shows the next one; six is the most a side can have.
void giAdvarsel(Markoerer& markoerer, platform::TextBox& antall, bool& advarsel,
                platform::CommandButton& loesUt) {
    for (std::size_t i = 0; i < markoerer.size(); ++i) {
        if (markoerer[i].visible()) continue;
        markoerer[i].setVisible(true);
        antall.setVisible(true);
        antall.setText(QString::number(i + 1));
        break;
    }
    if (markoerer[0].visible()) advarsel = true;
    loesUt.setVisible(true);
}

// A release hides the highest marker shown; the one that leaves none clears the pending warning.
void loesUtAdvarsel(Markoerer& markoerer, platform::TextBox& antall, bool& advarsel,
                    platform::CommandButton& loesUt) {
    for (std::size_t n = markoerer.size(); n-- > 0;) {
        if (!markoerer[n].visible()) continue;
        markoerer[n].setVisible(false);
        antall.setText(QString::number(n));
        break;
    }
    if (markoerer[0].visible()) return;
    advarsel = false;
    antall.setVisible(false);
    loesUt.setVisible(false);
}

}  // namespace

void Vemrik::Command12_Click() {
    giAdvarsel(Spillerform::get()->Image1, Text27, M.RAdvarsel, Command6);
}
void Vemrik::Command13_Click() {
    giAdvarsel(Spillerform::get()->Image2, Text26, M.BAdvarsel, Command16);
}
void Vemrik::Command6_Click() {
    loesUtAdvarsel(Spillerform::get()->Image1, Text27, M.RAdvarsel, Command6);
}
void Vemrik::Command16_Click() {
    loesUtAdvarsel(Spillerform::get()->Image2, Text26, M.BAdvarsel, Command16);
}

// Time Out opens the time-out window with no kind chosen, or brings it to the front while it is
// open (its countdown and kind then stay as they are). The console comes back by a click on it or
// by the time-out window's own return button.
void Vemrik::Command14_Click() {
    const bool aapen = TimeOut::isLoaded() && !TimeOut::get()->isHidden();
    if (!aapen) M.TimeOutKode.clear();
    TimeOut::show();
    M.TimeOutAktiv = TimeOut::isLoaded();
}

void Vemrik::Command10_Click() {
    Korrigering::show();
}
