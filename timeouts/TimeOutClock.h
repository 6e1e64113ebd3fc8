#pragma once
// The time-out display's clock, drawn from digit pictures in the program folder: the time-out
// window's minute box Text7 and second box Text8 into TimeOut2's four digits and its colon, with the
// plain, the red or the blue set. Each loads the two windows hidden when they are not loaded.
//
// A picture that cannot be loaded keeps that image's last picture; the other pictures of the same
// drawing are still drawn, and the missing file is named once on standard error.

#include <QString>

void VisTimeOutTid();   // plain digits: every kind but a side's time-out
void VisTimeOutTidR();  // red digits: "R_Med", "R_Tech"
void VisTimeOutTidB();  // blue digits: "B_Med", "B_Tech"

// A side's time-out, drawn in its colour: "R_Med", "R_Tech" / "B_Med", "B_Tech" (exactly).
bool isRedTimeOut(const QString& kode);
bool isBlueTimeOut(const QString& kode);
inline bool isSideTimeOut(const QString& kode) {
    return isRedTimeOut(kode) || isBlueTimeOut(kode);
}

// The drawing that belongs to a time-out kind: red, blue, or plain for every other kind.
void VisTimeOutTidForKode(const QString& kode);
