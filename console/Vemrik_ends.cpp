#include <array>
#include <cstdint>
#include <limits>

#include "console/Vemrik.h"
#include "display/Spillerform.h"
#include "platform/MsgBox.h"
#include "platform/Numbers.h"
#include "setup/Classes.h"
#include "shell/Language.h"
#include "store/Module1.h"

namespace {

constexpr platform::Colour kCurrentEnd = 0x8080FF;    // the current end and the ends reached
constexpr platform::Colour kNotReached = 0xC0C0;      // an end not reached yet
constexpr platform::Colour kTieBreakAtRest = 0xFFFF;  // the tie-break box at rest

const lang::Row kNameMissing = {
    "Du må oppgi navn på spillerne først!",           "Du må indtaste navn på spillerne først!",
    "You have to write names of the athletes first!", "Du måste uppge namn på spelarne först!",
    "Kirjoita ensin joukkueen/pelaajan nimi!",        "Du må oppgi navn på spillerne først!"};

// The end entry of the selected end: the bar's total minus the ends before it. A total lowered
// below the earlier ends gives a negative entry, which is kept as it is.
void setEndPoints(PoengPerOmgang& points, int endNo, int total) {
    int earlier = 0;
    for (int e = 1; e < endNo; ++e) earlier += points.get(e).value_or(0);
    const int difference = total - earlier;
    if (difference < std::numeric_limits<int16_t>::min() || difference > std::numeric_limits<int16_t>::max())
        return;
    points.set(endNo, static_cast<int16_t>(difference));
}

}  // namespace

// Start First End. In a free game the common clock starts at once, which needs both names; without
// them nothing at all happens, so the referee can press again once the names are in.
void Vemrik::Command11_Click() {
    const bool isFree = setup::erFriOrd(M.Klasse);
    if (isFree && (Text1.text().isEmpty() || Text2.text().isEmpty())) {
        platform::MsgBox(lang::text(kNameMissing), platform::MsgStyle::Critical);
        return;
    }
    Option5.setValue(true);
    M.AktivOmgangNr = 1;
    Command11.setVisible(false);
    Command5.setVisible(true);
    for (platform::Control* c : std::initializer_list<platform::Control*>{&Command3, &Command1, &Command12,
                                                                          &Command13, &HScroll1, &HScroll2})
        c->setEnabled(true);
    // The clocks' stop buttons give Time Out back.
    Command14.setEnabled(false);
    if (!isFree) return;

    Command19.setVisible(true);
    Timer1.setEnabled(true);
    M.RKlokkeMin = platform::CInt(platform::Val(Text3.text()));
    M.RKlokkeSek = platform::CInt(platform::Val(Text5.text()));
    if (M.RKlokkeMin == 0 && M.RKlokkeSek == 0) Text9.setVisible(false);
}

std::array<platform::TextBox*, 6> Vemrik::endBoxes() {
    return {&Text12, &Text13, &Text14, &Text15, &Text16, &Text17};
}

namespace {
std::array<platform::TextBox*, 6> endMarkers(Spillerform* s) {
    return {&s->Text11, &s->Text12, &s->Text13, &s->Text14, &s->Text15, &s->Text16};
}
}  // namespace

void Vemrik::Option5_Click() {
    Spillerform* display = Spillerform::get();
    Text18.setVisible(false);
    display->Text17.setVisible(false);
    const auto boxes = endBoxes();
    const auto markers = endMarkers(display);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i]->setBackColor(i == 0 ? kCurrentEnd : kNotReached);
        markers[i]->setBackColor(i == 0 ? kCurrentEnd : kNotReached);
    }
    Text18.setBackColor(kTieBreakAtRest);
    display->Text17.setBackColor(kTieBreakAtRest);
    Command5.setEnabled(true);
    M.AktivOmgangNr = 1;
    Label8.setVisible(false);
    Spillerform::show();
}

// Ends 2 to 6: the end is marked where the ends already reached stay marked, and both side clocks
// go back to the time per end.
void Vemrik::selectEnd(int endNo) {
    M.AktivOmgangNr = static_cast<int16_t>(endNo);
    endBoxes()[endNo - 1]->setBackColor(kCurrentEnd);
    endMarkers(Spillerform::get())[endNo - 1]->setBackColor(kCurrentEnd);
    Reset_Blue();
    Reset_Red();
}

void Vemrik::Option6_Click() {
    selectEnd(2);
}
void Vemrik::Option7_Click() {
    selectEnd(3);
}
void Vemrik::Option8_Click() {
    selectEnd(4);
}
void Vemrik::Option9_Click() {
    selectEnd(5);
}
void Vemrik::Option10_Click() {
    selectEnd(6);
}

void Vemrik::Option11_Click() {
    Spillerform* display = Spillerform::get();
    Text18.setVisible(true);
    Text18.setBackColor(kCurrentEnd);
    display->Text17.setVisible(true);
    display->Text17.setBackColor(kCurrentEnd);
    const auto boxes = endBoxes();
    const auto markers = endMarkers(display);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i]->setBackColor(kNotReached);
        markers[i]->setBackColor(kNotReached);
    }
    for (platform::OptionButton* o : {&Option5, &Option6, &Option7, &Option8, &Option9, &Option10})
        o->setEnabled(false);
    Reset_Blue();
    Reset_Red();
}

// The selected end 1 to 6, first in option order; 0 for the tie-break or before any end.
int Vemrik::selectedEnd() const {
    const platform::OptionButton* options[] = {&Option5, &Option6, &Option7, &Option8, &Option9, &Option10};
    for (int i = 0; i < 6; ++i)
        if (options[i]->value()) return i + 1;
    return 0;
}

// A points bar carries its side's running total. During the tie-break it gives the tie-break
// points only; otherwise the display follows and the selected end's entry is recomputed.
void Vemrik::pointsChanged(platform::HScrollBar& bar, platform::TextBox& total, int16_t& tieBreakPoints,
                           platform::TextBox& displayBox, int16_t& pointsTotal, PoengPerOmgang& endPoints) {
    const int t = bar.value();
    total.setText(QString::number(t));
    if (M.TieBreakModus) {
        tieBreakPoints = static_cast<int16_t>(t);
        return;
    }
    displayBox.setText(total.text());
    pointsTotal = static_cast<int16_t>(t);
    if (const int endNo = selectedEnd()) setEndPoints(endPoints, endNo, t);
}

void Vemrik::HScroll1_Change() {
    pointsChanged(HScroll1, Text11, M.RPoengTB, Spillerform::get()->Text7, M.RPoengSum, M.RPoengOmgang);
}
void Vemrik::HScroll2_Change() {
    pointsChanged(HScroll2, Text19, M.BPoengTB, Spillerform::get()->Text8, M.BPoengSum, M.BPoengOmgang);
}

// A name typed on the console counts once the referee leaves the box.
void Vemrik::Text1_LostFocus() {
    M.RNavn = Text1.text();
}
void Vemrik::Text2_LostFocus() {
    M.BNavn = Text2.text();
}
