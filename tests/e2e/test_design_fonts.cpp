// Each control is drawn in its design font's face, and the texts that fit their controls in the
// design fit them here too: measured in the control's own font, as the window shows it.

#include <functional>

#include <QFontInfo>
#include <QTableWidget>

#include "display/Spillerform.h"
#include "platform/Form.h"
#include "results/Korrigering.h"
#include "results/Resultater.h"
#include "results/SluttResultat.h"
#include "store/Module1.h"
#include "tests/support/Fixture.h"
#include "tests/support/TextFit.h"
#include "timeouts/TimeOut.h"
#include "timeouts/TimeOut2.h"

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
        return shown<TimeOut>();
    }
    static TimeOut* timeOutWindow() { return shown<TimeOut>(); }
    static Spillerform* playerDisplay() { return shown<Spillerform>(); }
    // The window shown, as the operator sees it.
    template <typename Window>
    static Window* shown() {
        Window::show();
        settle();
        return Window::get();
    }
    // A control of a window, picked once the window is shown.
    template <typename Window, typename Control>
    static std::function<platform::Control&()> in(Control Window::*control) {
        return [control]() -> platform::Control& { return shown<Window>()->*control; };
    }
    // A heading of the results grid, found by its text.
    static TextFit gridHeading(const QString& heading) {
        const QTableWidget* grid = shown<Resultater>()->MSFlexGrid1.table();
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

// Each control keeps its design font, and each design family is drawn in the face that stands in
// for it: Comic Neue for "Comic Sans MS", Liberation Sans for "MS Sans Serif" and for a control
// whose design names no font. A panel's underline stays with the panel.
TEST_F(DesignFontsTest, EachControlIsDrawnInItsDesignFontsFace) {
    const struct {
        const char* control;
        std::function<platform::Control&()> pick;
        const char* family;
        double points;
        bool bold;
        bool underline;
    } cases[] = {
        {"TimeOut.Label1", in(&TimeOut::Label1), "Comic Sans MS", 36, true, false},
        {"TimeOut.Command1", in(&TimeOut::Command1), "MS Sans Serif", 17.25, true, false},
        {"TimeOut.Option2", in(&TimeOut::Option2), "Comic Sans MS", 14.25, true, false},
        {"TimeOut.Text11", in(&TimeOut::Text11), "MS Sans Serif", 17.25, true, false},
        {"Spillerform.SSPanel1", in(&Spillerform::SSPanel1), "Comic Sans MS", 20.25, true, true},
        {"Spillerform.Text1", in(&Spillerform::Text1), "Comic Sans MS", 36, true, false},
        {"Spillerform.Text7", in(&Spillerform::Text7), "Comic Sans MS", 72, true, false},
        {"Spillerform.Text11", in(&Spillerform::Text11), "MS Sans Serif", 13.5, false, false},
        {"Spillerform.Text17", in(&Spillerform::Text17), "MS Sans Serif", 17.25, true, false},
        {"TimeOut2.Label2", in(&TimeOut2::Label2), "Comic Sans MS", 72, true, false},
        {"TimeOut2.Text1", in(&TimeOut2::Text1), "MS Sans Serif", 8.25, false, false},
        {"Resultater.Label2", in(&Resultater::Label2), "MS Sans Serif", 9.75, true, false},
        {"Resultater.Combo1", in(&Resultater::Combo1), "MS Sans Serif", 8.25, false, false},
        {"SluttResultat.Label6", in(&SluttResultat::Label6), "Comic Sans MS", 72, true, true},
        {"SluttResultat.Label5", in(&SluttResultat::Label5), "Comic Sans MS", 36, true, false},
        {"Korrigering.Label1", in(&Korrigering::Label1), "Comic Sans MS", 12, false, false},
        {"Korrigering.Frame3", in(&Korrigering::Frame3), "MS Sans Serif", 12, true, false},
        {"Korrigering.Command1", in(&Korrigering::Command1), "Comic Sans MS", 12, true, false},
        {"Korrigering.Text1(1)", []() -> platform::Control& { return shown<Korrigering>()->Text1[1]; },
         "MS Sans Serif", 9.75, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        M.Spraak = QStringLiteral("Norsk");
        platform::Control& control = c.pick();
        const platform::Font& font = control.font();
        EXPECT_EQ(font.family.toStdString(), c.family);
        EXPECT_EQ(font.points, c.points);
        EXPECT_EQ(font.bold, c.bold);
        EXPECT_EQ(font.underline, c.underline);
        const QFont drawn = control.widget()->font();
        const QFontInfo face(drawn);
        const bool comic = std::string(c.family) == "Comic Sans MS";
        EXPECT_EQ(face.family().toStdString(), comic ? "Comic Neue" : "Liberation Sans");
        EXPECT_EQ(face.bold(), c.bold);
        EXPECT_EQ(drawn.underline(), c.underline);
        platform::destroyAllForms();
        settle();
    }
}

}  // namespace
