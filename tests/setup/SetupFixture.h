#pragma once
// What the new-match form's tests share: an open match database, the form shown in a language as
// the program shows it, stored match numbers, and texts by language in the form's column order.

#include <array>
#include <initializer_list>
#include <ostream>
#include <string>

#include <QString>
#include <QTest>
#include <QVariantList>

#include "console/Vemrik.h"
#include "display/Spillerform.h"
#include "platform/Database.h"
#include "setup/Classes.h"
#include "setup/NyttSpill.h"
#include "shell/MDIForm1.h"
#include "shell/Startbilde.h"
#include "store/Module1.h"
#include "tests/support/Fixture.h"

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace setup_test {

// The five languages in the order the form compares them, and a value that is none of them.
inline constexpr std::array<const char*, 6> kSpraak = {"Norsk",   "Dansk",   "English",
                                                       "Svenska", "Finnish", "Deutsch"};
enum Kolonne : int { Norsk, Dansk, English, Svenska, Finnish, Annet };

// One expected text per column of kSpraak; nullptr where the form leaves the text as it was.
using Tekster = std::array<const char*, 6>;
inline constexpr Tekster alle(const char* t) {
    return {t, t, t, t, t, t};
}

inline QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

class SetupTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        ASSERT_TRUE(openDatabase());
    }

    // The form shown afresh in `spraak`, as New Match shows it (the console unloaded first).
    static NyttSpill* vis(const QString& spraak) {
        Vemrik::unload();
        NyttSpill::unload();
        settle();
        M.Spraak = spraak;
        NyttSpill::show();
        settle();
        return NyttSpill::get();
    }
    static NyttSpill* vis(int kolonne) { return vis(QString::fromLatin1(kSpraak[kolonne])); }

    // Stores one end of each match number.
    static void lagreKamper(std::initializer_list<QVariant> kampNr) {
        for (const QVariant& nr : kampNr)
            M.KampDb->exec(QStringLiteral("INSERT INTO VemrikSystem (KampNr, OmgangNr) VALUES (?, 1)"), {nr});
    }

    // Names and a class that pass Next's checks.
    static void fyllUt(NyttSpill* f) {
        f->Text1.setText(QStringLiteral("Rød"));
        f->Text2.setText(QStringLiteral("Blå"));
        f->Command1.click();
    }

    static bool konsollVises() {
        return Vemrik::isLoaded() && MDIForm1::get()->shownPage() == Vemrik::get() &&
               !Vemrik::get()->isHidden();
    }
};

}  // namespace setup_test
