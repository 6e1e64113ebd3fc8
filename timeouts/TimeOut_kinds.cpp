// The kind buttons, the extra playing time and the reset of the time-out window.

#include <array>

#include "console/Vemrik.h"
#include "display/Klokker.h"
#include "platform/Errors.h"
#include "shell/Language.h"
#include "shell/Startbilde.h"
#include "store/Module1.h"
#include "timeouts/TimeOut.h"
#include "timeouts/TimeOut2.h"
#include "timeouts/TimeOutClock.h"

namespace {

struct KindButton {
    const char* kode;
    const char* minutter;  // full time put into the minute box
    lang::Row tittel;      // title by language; any other value keeps the title
};

// In the order of TimeOut::kindButtons().
const std::array<KindButton, 7> kKinds = {{
    {"R_Med",
     "10",
     {"Rød - Medisinsk Time Out", "Rød - Medisinsk Time Out", "Red - Medical Time Out",
      "Röd - Medisinsk Time Out", "Punainen - lääketieteellinen Aikalisä", nullptr}},
    {"R_Tech",
     "10",
     {"Rød - Teknisk Time Out", "Rød - Teknisk Time Out", "Red - Technical Time Out",
      "Röd - Teknisk Time Out", "Punainen - tekninen aika", nullptr}},
    {"B_Med",
     "10",
     {"Blå - Medisinsk Time Out", "Blå - Medisinsk Time Out", "Blue - Medical Time Out",
      "Blå - Medisinsk Time Out", "Sininen - Lääketieteellinen aika", nullptr}},
    {"B_Tech",
     "10",
     {"Blå - Teknisk Time Out", "Blå - Teknisk Time Out", "Blue - Technical Time Out",
      "Blå - Teknisk Time Out", "Sininen - tekninen Aikalisä", nullptr}},
    {"Warm_Up", "2", {"Oppvarming", "Oppvarming", "Warm Up", "Uppvärmning", "Lämmitellä", nullptr}},
    {"Straffe", "1", {"Straffe", "Straffe", "Penalty", "Straff", "Rangaistus", nullptr}},
    {"Omgang", "1", {"Ny omgang", "Ny rnde", "New end", "Ny omgång", "Uusi erä", nullptr}},
}};

// Extra playing time: Command12 and Command13.
const std::array<KindButton, 2> kExtraTime = {{
    {"Add4Min",
     "04",
     {"Tillegg 4 min.", "Tillegg 4 min.", "Add extra 4 min.", "Lägg till extra 4 min.",
      "Lisää ylimääräistä 4. min.", nullptr}},
    {"Add6Min",
     "06",
     {"Tillegg 6 min.", "Tillegg 6 min.", "Add extra 6 min.", "Lägg till extra 6 min.",
      "Lisää ylimääräistä 6. min.", nullptr}},
}};

}  // namespace

void TimeOut::chooseKind(int kind) {
    const KindButton& k = kKinds[kind];
    if (lang::hasText(k.tittel)) Label1.setCaption(lang::text(k.tittel));
    M.TimeOutKode = QString::fromLatin1(k.kode);
    Text7.setText(QString::fromLatin1(k.minutter));
    Text8.setText(QStringLiteral("00"));
    TimeOut2::show();
}

void TimeOut::Command1_Click() {
    chooseKind(0);
}
void TimeOut::Command2_Click() {
    chooseKind(1);
}
void TimeOut::Command3_Click() {
    chooseKind(2);
}
void TimeOut::Command4_Click() {
    chooseKind(3);
}
void TimeOut::Command6_Click() {
    chooseKind(4);
}
void TimeOut::Command10_Click() {
    chooseKind(5);
}
void TimeOut::Command11_Click() {
    chooseKind(6);
}

void TimeOut::grantExtraTime(int kind) {
    const KindButton& k = kExtraTime[kind];
    const QString minutter = QString::fromLatin1(k.minutter);
    if (lang::hasText(k.tittel)) Label1.setCaption(lang::text(k.tittel));
    // Extra time is granted once per opening of the window: it starts no countdown here.
    Command7.setEnabled(false);
    Command12.setEnabled(false);
    Command13.setEnabled(false);
    M.TimeOutKode = QString::fromLatin1(k.kode);
    Text7.setText(minutter);

    // Onto the console's common clock and red clock; the red boxes' change handlers take the
    // time into the red clock.
    Vemrik* konsoll = Vemrik::get();
    konsoll->Text23.setText(minutter);
    konsoll->Text3.setText(minutter);
    M.RKlokkeSek = 0;
    konsoll->Text25.setText(QStringLiteral("00"));
    konsoll->Text5.setText(QStringLiteral("00"));
    Text8.setText(QStringLiteral("00"));
    // A picture that cannot be drawn must not keep the console's notice banner up.
    platform::skipOnFailure(QStringLiteral("Common clock"), [] { VisFellesKlokke(); });
    konsoll->Text9.setVisible(false);
}

void TimeOut::Command12_Click() {
    grantExtraTime(0);
}
void TimeOut::Command13_Click() {
    grantExtraTime(1);
}

void TimeOut::Command5_Click() {
    Timer3.setEnabled(false);
    const QString& kode = M.TimeOutKode;
    QString minutter = QStringLiteral("0");
    if (isSideTimeOut(kode)) {
        minutter = QStringLiteral("10");
    } else if (kode == QLatin1String("Warm_Up")) {
        minutter = QStringLiteral("2");
    } else if (kode == QLatin1String("Omgang")) {
        minutter = QStringLiteral("1");
    }
    Text7.setText(minutter);
    Text8.setText(QStringLiteral("00"));
    Command7.setVisible(true);
    Command8.setVisible(false);
    Text11.setVisible(false);
    M.TimeOutKode.clear();
    TimeOut2::unload();
    Startbilde::show();
}
