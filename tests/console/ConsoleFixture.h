#pragma once
// What the referee console's tests share: an open match database, a match started through the
// new-match form in a language as the operator starts one, the class choices of that form, and
// the stored ends of a match.

#include <array>
#include <functional>
#include <ostream>
#include <string>

#include <QString>
#include <QVariantList>

#include "console/Vemrik.h"
#include "display/Spillerform.h"
#include "platform/Database.h"
#include "setup/NyttSpill.h"
#include "shell/MDIForm1.h"
#include "store/Module1.h"
#include "tests/support/Fixture.h"

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace console_test {

// The five languages in the order the console compares them, and a value that is none of them.
inline constexpr std::array<const char*, 6> kSpraak = {"Norsk",   "Dansk",   "English",
                                                       "Svenska", "Finnish", "Deutsch"};
enum Kolonne : int { Norsk, Dansk, English, Svenska, Finnish, Annet };

inline QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// A class choice on the new-match form, as the operator makes it.
using Klassevalg = std::function<void(NyttSpill*)>;

// The class buttons and group options of the new-match form.
namespace velg {
inline void bc1(NyttSpill* f) {
    f->Command1.click();
}
inline void bc2(NyttSpill* f) {
    f->Command2.click();
}
inline void bc3(NyttSpill* f) {
    f->Command3.click();
}
inline void bc4(NyttSpill* f) {
    f->Command4.click();
}
inline void bc5(NyttSpill* f) {
    f->Command16.click();
}
inline void parBC3(NyttSpill* f) {
    f->Command6.click();
}
inline void parBC4(NyttSpill* f) {
    f->Command7.click();
}
inline void parBC5(NyttSpill* f) {
    f->Command17.click();
}
inline void lag(NyttSpill* f) {
    f->Command9.click();
}
inline void fri(NyttSpill* f) {
    f->Command8.click();
}
inline void fri20(NyttSpill* f) {
    f->Command14.click();
}
inline void fri30(NyttSpill* f) {
    f->Command15.click();
}
// "4 min." (individual) or "5 min." (pairs and teams), then option 1 to 4 of the group.
inline Klassevalg gruppe4(int opsjon) {
    return [opsjon](NyttSpill* f) {
        f->Command10.click();
        platform::OptionButton* o[] = {&f->Option1, &f->Option2, &f->Option3, &f->Option4};
        o[opsjon - 1]->setValue(true);
    };
}
inline Klassevalg gruppe5(int opsjon) {
    return [opsjon](NyttSpill* f) {
        f->Command13.click();
        platform::OptionButton* o[] = {&f->Option1, &f->Option2, &f->Option3, &f->Option4};
        o[opsjon - 1]->setValue(true);
    };
}
// A mixed game: the red side's class button, then the blue side's.
inline Klassevalg mixed(Klassevalg roed, Klassevalg blaa) {
    return [roed, blaa](NyttSpill* f) {
        f->Command5.click();
        roed(f);
        blaa(f);
    };
}
}  // namespace velg

class ConsoleTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        ASSERT_TRUE(openDatabase());
    }

    // The new-match form shown afresh in `spraak`, as New Match shows it.
    static NyttSpill* nyKamp(const QString& spraak) {
        Vemrik::unload();
        NyttSpill::unload();
        Spillerform::unload();
        settle();
        M.Spraak = spraak;
        NyttSpill::show();
        settle();
        return NyttSpill::get();
    }
    static NyttSpill* nyKamp(int kolonne) { return nyKamp(QString::fromLatin1(kSpraak[kolonne])); }

    // A match started through the new-match form: names, the class choice, Next.
    static Vemrik* startKamp(int kolonne, const Klassevalg& klasse,
                             const QString& roed = QStringLiteral("Lions"),
                             const QString& blaa = QStringLiteral("Tigers")) {
        NyttSpill* f = nyKamp(kolonne);
        f->Text1.setText(roed);
        f->Text2.setText(blaa);
        klasse(f);
        f->Command11.click();
        settle();
        return Vemrik::get();
    }

    // Start First End pressed on the console.
    static Vemrik* foersteOmgang(Vemrik* v) {
        v->Command11.click();
        settle();
        return v;
    }

    // Stores an end of match `kampNr` as an earlier run of the program would have.
    static void lagreOmgang(int kampNr, int omgang) {
        M.KampDb->exec(QStringLiteral("INSERT INTO VemrikSystem (KampNr, OmgangNr) VALUES (?, ?)"),
                       {kampNr, omgang});
    }
    static int lagredeOmganger(int kampNr) {
        return platform::Recordset::open(
                   M.KampDb, QStringLiteral("SELECT * FROM VemrikSystem WHERE KampNr = ?"), {kampNr})
            ->recordCount();
    }

    static bool konsollVises() {
        return Vemrik::isLoaded() && MDIForm1::get()->shownPage() == Vemrik::get() &&
               !Vemrik::get()->isHidden();
    }
    static QString klokke(const platform::TextBox& min, const platform::TextBox& sek) {
        return min.text() + QLatin1Char(':') + sek.text();
    }
};

}  // namespace console_test
