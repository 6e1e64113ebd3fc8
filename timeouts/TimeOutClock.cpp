#include "timeouts/TimeOutClock.h"

#include <cmath>
#include <set>

#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/ProgramFolder.h"
#include "timeouts/TimeOut.h"
#include "timeouts/TimeOut2.h"

namespace {

struct DigitSet {
    const char* siffer;  // file name before the digit
    const char* kolon;
    bool synlighetForst;  // the plain set sets the tens' visibility before the colon
};

const DigitSet kVanlig{"Tallet ", "Kolon.jpg", true};
const DigitSet kRoed{"TalletR", "Kolon_R.jpg", false};
const DigitSet kBlaa{"TalletB", "Kolon_B.jpg", false};

// A picture that cannot be loaded leaves the image as it was. Each missing file is named once on
// standard error, not at every tick, and again only after it has been loaded in between.
void lastInn(platform::Image& bilde, const QString& navn) {
    static std::set<QString> savnet;
    const QString fil = platform::programFile(navn);
    if (bilde.loadPicture(fil)) {
        savnet.erase(fil);
        return;
    }
    if (savnet.insert(fil).second)
        platform::reportToStderr(QStringLiteral("Picture not loaded: %1").arg(fil));
}

void lastSiffer(platform::Image& bilde, const DigitSet& sett, int siffer) {
    lastInn(bilde, QString::fromLatin1(sett.siffer) + QString::number(siffer) + QStringLiteral(".jpg"));
}

// A value selects pictures only as a whole number in its range; nothing is clamped or rounded.
bool heltIOmraade(double verdi, int hoeyest) {
    return verdi >= 0 && verdi <= hoeyest && verdi == std::floor(verdi);
}

void tegn(const DigitSet& sett) {
    TimeOut* vindu = TimeOut::get();
    const double min = platform::Val(vindu->Text7.text());
    const double sek = platform::Val(vindu->Text8.text());
    TimeOut2* visning = TimeOut2::get();

    const auto synlighet = [&] { visning->Image1[0].setVisible(min >= 10); };
    const auto kolon = [&] { lastInn(visning->Image2, QString::fromLatin1(sett.kolon)); };
    if (sett.synlighetForst) {
        synlighet();
        kolon();
    } else {
        kolon();
        synlighet();
    }
    if (heltIOmraade(min, 20)) {
        const int m = static_cast<int>(min);
        lastSiffer(visning->Image1[0], sett, m / 10);
        lastSiffer(visning->Image1[1], sett, m % 10);
    }
    if (heltIOmraade(sek, 59)) {
        const int s = static_cast<int>(sek);
        lastSiffer(visning->Image1[2], sett, s / 10);
        lastSiffer(visning->Image1[3], sett, s % 10);
    }
}

}  // namespace

bool isRedTimeOut(const QString& kode) {
    return kode == QLatin1String("R_Med") || kode == QLatin1String("R_Tech");
}

bool isBlueTimeOut(const QString& kode) {
    return kode == QLatin1String("B_Med") || kode == QLatin1String("B_Tech");
}

void VisTimeOutTid() {
    tegn(kVanlig);
}

void VisTimeOutTidR() {
    tegn(kRoed);
}

void VisTimeOutTidB() {
    tegn(kBlaa);
}

void VisTimeOutTidForKode(const QString& kode) {
    if (isRedTimeOut(kode)) {
        VisTimeOutTidR();
    } else if (isBlueTimeOut(kode)) {
        VisTimeOutTidB();
    } else {
        VisTimeOutTid();
    }
}
