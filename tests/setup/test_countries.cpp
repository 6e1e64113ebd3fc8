// The country lists and flags: the one country-to-flag table the console and the player display
// use too, a pick from the list, a missing flag file, and text typed into a list.

#include <QComboBox>
#include <QFile>
#include <QLineEdit>

#include "platform/ProgramFolder.h"
#include "setup/Countries.h"
#include "tests/setup/SetupFixture.h"

namespace setup_test {
namespace {

class CountriesTest : public SetupTest {};

struct LandFall {
    const char* land;
    const char* flagg;
};
const LandFall kLand[] = {
    {"Norway", "Flagg_Norge.jpg"},    {"Denmark", "Flagg_Danmark.jpg"},
    {"England", "Flagg_England.jpg"}, {"Sweden", "Flagg_Sverige.jpg"},
    {"Finland", "Flagg_Finland.jpg"}, {"Estonia", "Flagg_Estonia.jpg"},
    {"Iceland", "Flagg_Island.jpg"},  {"Faroe Islands", "Flagg_Færøyene.jpg"},
};

TEST_F(CountriesTest, CountryToFlagTable) {
    QStringList liste{QStringLiteral("Country")};
    for (const LandFall& l : kLand) {
        liste << u(l.land);
        EXPECT_EQ(setup::FlaggFil(u(l.land)), u(l.flagg));
        EXPECT_TRUE(setup::erLand(u(l.land)));
    }
    EXPECT_EQ(setup::LandListe(), liste);
    for (const char* ingen : {"", "Country", "norway", "Norway ", "Norge", "Atlantis"}) {
        EXPECT_EQ(setup::FlaggFil(u(ingen)), QString()) << ingen;
        EXPECT_FALSE(setup::erLand(u(ingen))) << ingen;
    }
}

TEST_F(CountriesTest, APickSetsTheCountryAndShowsItsFlag) {
    NyttSpill* f = vis(English);
    ASSERT_EQ(f->Combo1.listCount(), 9);
    EXPECT_EQ(f->Combo1.text(), QStringLiteral("Country"));
    EXPECT_EQ(f->Combo2.listIndex(), -1);
    EXPECT_FALSE(f->Red_Flag.hasPicture());
    EXPECT_FALSE(f->Blue_Flag.hasPicture());

    for (const LandFall& l : kLand) {
        SCOPED_TRACE(l.land);
        pickFromList(f->Combo1, u(l.land));
        pickFromList(f->Combo2, u(l.land));  // both sides may have the same country
        EXPECT_EQ(M.RLand, u(l.land));
        EXPECT_EQ(M.BLand, u(l.land));
        EXPECT_EQ(f->Red_Flag.pictureFile(), platform::programFile(u(l.flagg)));
        EXPECT_EQ(f->Blue_Flag.pictureFile(), platform::programFile(u(l.flagg)));
        EXPECT_TRUE(f->Red_Flag.hasPicture());
    }
    pickFromList(f->Combo1, QStringLiteral("Country"));
    EXPECT_EQ(M.RLand, QString());
    EXPECT_FALSE(f->Red_Flag.hasPicture());
    EXPECT_EQ(M.BLand, QStringLiteral("Faroe Islands"));

    // A fresh form shows no flag but keeps the countries until the operator picks again.
    f = vis(English);
    EXPECT_FALSE(f->Blue_Flag.hasPicture());
    EXPECT_EQ(f->Combo2.text(), QStringLiteral("Country"));
    EXPECT_EQ(M.BLand, QStringLiteral("Faroe Islands"));
}

// A flag that cannot be shown leaves the picture empty, never the previous country's flag.
TEST_F(CountriesTest, AMissingFlagFileShowsNoFlag) {
    ASSERT_TRUE(QFile::remove(file(QStringLiteral("Flagg_Island.jpg"))));
    QFile ugyldig(file(QStringLiteral("Flagg_Estonia.jpg")));
    ASSERT_TRUE(ugyldig.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ugyldig.write("not a picture");
    ugyldig.close();

    NyttSpill* f = vis(Norsk);
    for (const char* land : {"Iceland", "Estonia"}) {
        pickFromList(f->Combo1, QStringLiteral("Norway"));
        ASSERT_TRUE(f->Red_Flag.hasPicture());
        pickFromList(f->Combo1, u(land));
        EXPECT_FALSE(f->Red_Flag.hasPicture()) << land;
        EXPECT_EQ(M.RLand, u(land));
    }
    EXPECT_TRUE(boxes().empty());
}

TEST_F(CountriesTest, TypedTextSetsNoCountry) {
    NyttSpill* f = vis(English);
    pickFromList(f->Combo2, QStringLiteral("Finland"));
    for (const char* tekst : {"Denmark", "Den", "Atlantis", "Sweden; DROP", "Åland"}) {
        SCOPED_TRACE(tekst);
        QLineEdit* felt = f->Combo1.combo()->lineEdit();
        felt->selectAll();
        QTest::keyClicks(felt, u(tekst));
        EXPECT_EQ(M.RLand, QString());
        EXPECT_FALSE(f->Red_Flag.hasPicture());

        felt = f->Combo2.combo()->lineEdit();
        felt->selectAll();
        QTest::keyClicks(felt, u(tekst));
        QTest::keyClick(felt, Qt::Key_Return);
        settle();
        EXPECT_EQ(M.BLand, QStringLiteral("Finland"));  // typed text, even a listed name, changes nothing
        EXPECT_EQ(f->Blue_Flag.pictureFile(), platform::programFile(QStringLiteral("Flagg_Finland.jpg")));
    }
}

}  // namespace
}  // namespace setup_test
