// Each control is drawn in its design font's face, and the texts that fit their controls in the
// design fit them here too: measured in the control's own font, as the window shows it.

#include <functional>

#include <QFontInfo>
#include <QTableWidget>

#include "display/Spillerform.h"
#include "platform/Form.h"
#include "results/Resultater.h"
#include "store/Module1.h"
#include "tests/support/Fixture.h"
#include "tests/support/TextFit.h"
#include "timeouts/TimeOut.h"

namespace {

class DesignFontsTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        ASSERT_TRUE(openDatabase());
    }

    // The time-out window as Next End opens it for a penalty: the minute choices shown.
    static TimeOut* penaltyWindow() {
        M.TimeOutKode = QStringLiteral("Straffe");
        M.StraffeVenter = true;
        return timeOutWindow();
    }
    static TimeOut* timeOutWindow() {
        TimeOut::show();
        settle();
        return TimeOut::get();
    }
    static Spillerform* playerDisplay() {
        Spillerform::show();
        settle();
        return Spillerform::get();
    }
    // A heading of the results grid, found by its text.
    static TextFit gridHeading(const QString& heading) {
        Resultater::show();
        settle();
        const QTableWidget* grid = Resultater::get()->MSFlexGrid1.table();
        for (int c = 0; c < grid->columnCount(); ++c) {
            const QTableWidgetItem* cell = grid->item(0, c);
            if (cell && cell->text() == heading) return cellFit(grid, 0, c);
        }
        ADD_FAILURE() << "no heading " << heading.toStdString();
        return {};
    }
};

// The texts that DejaVu Sans, once the program's only face, cut, and that fit in the design.
TEST_F(DesignFontsTest, TextsThatFitInTheDesignFitTheirControls) {
    using Measure = std::function<TextFit()>;
    const Measure option1 = [] { return textFit(penaltyWindow()->Option1.widget()); };
    const Measure option2 = [] { return textFit(penaltyWindow()->Option2.widget()); };
    const Measure redMedical = [] { return textFit(timeOutWindow()->Command1.widget()); };
    const Measure blueMedical = [] { return textFit(timeOutWindow()->Command3.widget()); };
    const Measure tenMinutes = [] {
        TimeOut* w = timeOutWindow();
        w->Command1.click();  // a medical time-out: ten minutes
        return textFit(w->Text7.widget());
    };
    const Measure close = [] { return textFit(playerDisplay()->Command1.widget()); };
    const Measure redBanner = [] { return textFit(playerDisplay()->Text9.widget()); };
    const Measure blueBanner = [] { return textFit(playerDisplay()->Text10.widget()); };
    const Measure returnButton = [] { return textFit(timeOutWindow()->Command9.widget()); };
    const Measure tieBreakHeading = [] { return gridHeading(QStringLiteral("TieBreak")); };

    const struct {
        const char* window;
        const char* control;
        const char* spraak;
        const Measure& measure;
        const char* text;
    } cases[] = {
        {"TimeOut", "Option1", "Norsk", option1, "1 minutt"},
        {"TimeOut", "Option2", "Norsk", option2, "2 minutter"},
        {"TimeOut", "Option1", "Finnish", option1, "1 minuuttie"},
        {"TimeOut", "Option2", "Finnish", option2, "2 minuuttia"},
        {"TimeOut", "Command1", "Finnish", redMedical, "Lääketieteellinen\n10 minuuttia"},
        {"TimeOut", "Command3", "Finnish", blueMedical, "Lääketieteellinen\n10 minuuttia"},
        {"TimeOut", "Text7", "Norsk", tenMinutes, "10"},
        {"Spillerform", "Command1", "English", close, "Close"},
        {"Spillerform", "Command1", "Svenska", close, "Stäng"},
        {"Spillerform", "Text9", "English", redBanner, " * * * The Winner * * * "},
        {"Spillerform", "Text10", "English", blueBanner, " * * * The Winner * * * "},
        {"TimeOut", "Command9", "Finnish", returnButton, "Palaa tuomarinäyttöön"},
        {"Resultater", "MSFlexGrid1 heading", "Norsk", tieBreakHeading, "TieBreak"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.control + " " + c.spraak);
        M.Spraak = QString::fromLatin1(c.spraak);
        M.TimeOutKode.clear();
        M.StraffeVenter = false;
        const TextFit fit = c.measure();
        EXPECT_EQ(fit.text.toStdString(), c.text);
        EXPECT_TRUE(fit.fits()) << fit.describe().toStdString();
        platform::destroyAllForms();
        settle();
    }
}

// Each design family is drawn in the face that stands in for it: Comic Neue for "Comic Sans MS",
// Liberation Sans for "MS Sans Serif" and for a control whose design names no font.
TEST_F(DesignFontsTest, EachDesignFamilyIsDrawnInItsStandInFace) {
    TimeOut* w = timeOutWindow();
    EXPECT_EQ(w->Label1.font().family.toStdString(), "Comic Sans MS");
    EXPECT_EQ(QFontInfo(w->Label1.widget()->font()).family().toStdString(), "Comic Neue");
    EXPECT_EQ(w->Command1.font().family.toStdString(), "MS Sans Serif");
    EXPECT_EQ(QFontInfo(w->Command1.widget()->font()).family().toStdString(), "Liberation Sans");
    EXPECT_TRUE(QFontInfo(w->Command1.widget()->font()).bold());

    Resultater::show();
    settle();
    const platform::ComboBox& plain = Resultater::get()->Combo1;
    EXPECT_EQ(plain.font().family.toStdString(), "MS Sans Serif");
    EXPECT_EQ(plain.font().points, 8.25);
    EXPECT_EQ(QFontInfo(plain.widget()->font()).family().toStdString(), "Liberation Sans");
}

}  // namespace
