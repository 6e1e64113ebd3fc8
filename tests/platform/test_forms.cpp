// Forms: loading on touch, show/hide/unload, activation of top-level forms and child pages.

#include <functional>
#include <vector>

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "platform/Controls.h"
#include "platform/Dispatch.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "platform/Screens.h"
#include "tests/support/Fixture.h"

using platform::Form;

namespace {

struct Counts {
    int load = 0, activate = 0, unload = 0;
};

class TestMain : public platform::FormOf<TestMain> {
public:
    static inline Counts counts;
    TestMain() : FormOf(design()), Label1(this) { Label1.setGeometryTwips(100, 100, 3000, 400); }
    platform::Label Label1;
    void Form_Load() override { ++counts.load; }
    void Form_Activate() override { ++counts.activate; }
    void Form_Unload() override { ++counts.unload; }

private:
    static Design design() {
        Design d;
        d.kind = Kind::MainWindow;
        d.widthTwips = 12000;
        d.heightTwips = 900;
        return d;
    }
};

Form::Design pageDesign() {
    Form::Design d;
    d.kind = Form::Kind::ChildPage;
    d.widthTwips = 12000;
    d.heightTwips = 8000;
    d.mainWindow = [] { return static_cast<Form*>(TestMain::get()); };
    return d;
}

class PageA : public platform::FormOf<PageA> {
public:
    static inline Counts counts;
    PageA() : FormOf(pageDesign()), Text1(this) {}
    platform::TextBox Text1;
    void Form_Load() override { ++counts.load; }
    void Form_Activate() override { ++counts.activate; }
    void Form_Unload() override { ++counts.unload; }
};

class PageB : public platform::FormOf<PageB> {
public:
    static inline Counts counts;
    PageB() : FormOf(pageDesign()) {}
    void Form_Activate() override { ++counts.activate; }
};

class TopForm : public platform::FormOf<TopForm> {
public:
    static inline Counts counts;
    static inline QString textSeenAtLoad;
    TopForm() : FormOf(design()), Text1(this), Command1(this) {
        Text1.setText(QStringLiteral("design"));
        Command1.onClick([this] { Command1_Click(); });
    }
    platform::TextBox Text1;
    platform::CommandButton Command1;
    void Form_Load() override {
        ++counts.load;
        textSeenAtLoad = Text1.text();
    }
    void Form_Activate() override { ++counts.activate; }
    void Form_Unload() override { ++counts.unload; }
    // Closes itself, as a window's own close button does; then maybe tells the operator something.
    void Command1_Click() {
        unload();
        if (noticeAfterUnload) platform::MsgBox(QStringLiteral("closed"), platform::MsgStyle::Ok);
    }
    static inline bool noticeAfterUnload = false;

private:
    static Design design() {
        Design d;
        d.caption = QStringLiteral("Top");
        return d;
    }
};

class OtherTop : public platform::FormOf<OtherTop> {
public:
    static inline Counts counts;
    OtherTop() : FormOf(Design{}) {}
    void Form_Activate() override { ++counts.activate; }
};

// Forms whose unload handlers unload themselves or each other.
class SelfUnloading : public platform::FormOf<SelfUnloading> {
public:
    static inline Counts counts;
    SelfUnloading() : FormOf(Design{}) {}
    void Form_Load() override { ++counts.load; }
    void Form_Unload() override {
        ++counts.unload;
        unload();
    }
};

class CycleB;
class CycleA : public platform::FormOf<CycleA> {
public:
    static inline Counts counts;
    CycleA() : FormOf(Design{}) {}
    void Form_Load() override { ++counts.load; }
    void Form_Unload() override;
};
class CycleB : public platform::FormOf<CycleB> {
public:
    static inline Counts counts;
    CycleB() : FormOf(Design{}) {}
    void Form_Load() override { ++counts.load; }
    void Form_Unload() override {
        ++counts.unload;
        CycleA::unload();
    }
};
void CycleA::Form_Unload() {
    ++counts.unload;
    CycleB::unload();
}

class FormsTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        TestMain::counts = PageA::counts = PageB::counts = TopForm::counts = OtherTop::counts = {};
        SelfUnloading::counts = CycleA::counts = CycleB::counts = {};
    }
};

TEST_F(FormsTest, TouchLoadsHiddenWithoutActivation) {
    EXPECT_FALSE(TopForm::isLoaded());
    TopForm::get()->Text1.setText(QStringLiteral("x"));
    EXPECT_TRUE(TopForm::isLoaded());
    EXPECT_EQ(TopForm::counts.load, 1);
    EXPECT_EQ(TopForm::counts.activate, 0);
    EXPECT_TRUE(TopForm::get()->isHidden());
    EXPECT_EQ(TopForm::textSeenAtLoad, QStringLiteral("design"));

    TopForm::show();  // the controls set while hidden show now
    EXPECT_EQ(TopForm::counts.load, 1);
    EXPECT_EQ(TopForm::counts.activate, 1);
    EXPECT_FALSE(TopForm::get()->isHidden());
    EXPECT_EQ(TopForm::get()->Text1.text(), QStringLiteral("x"));
}

TEST_F(FormsTest, HidingLoadsToo) {
    TopForm::hide();
    EXPECT_TRUE(TopForm::isLoaded());
    EXPECT_EQ(TopForm::counts.load, 1);
    EXPECT_EQ(TopForm::counts.activate, 0);
}

// One rule for the main window and every other top-level form: show() activates a form that is not
// the program's active form (also one visible behind another), never the active one again.
TEST_F(FormsTest, ShowActivatesOnlyAFormThatIsNotTheActiveOne) {
    const struct {
        const char* name;
        std::function<void()> show;
        const Counts* counts;
        std::function<Form*()> form;
    } cases[] = {
        {"top-level form", [] { TopForm::show(); }, &TopForm::counts, [] { return (Form*)TopForm::get(); }},
        {"main window", [] { TestMain::show(); }, &TestMain::counts, [] { return (Form*)TestMain::get(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestMain::counts = TopForm::counts = OtherTop::counts = {};
        c.show();
        c.show();
        EXPECT_EQ(c.counts->activate, 1);
        EXPECT_EQ(Form::activeForm(), c.form());
        OtherTop::show();  // now it is visible behind another form
        settle();
        c.show();
        EXPECT_EQ(c.counts->activate, 2);
        EXPECT_EQ(Form::activeForm(), c.form());
        platform::destroyAllForms();
        settle();
    }
}

TEST_F(FormsTest, UnloadStartsAgainFromDesignState) {
    TopForm::show();
    TopForm::get()->Text1.setText(QStringLiteral("changed"));
    TopForm::unload();
    EXPECT_FALSE(TopForm::isLoaded());
    EXPECT_EQ(TopForm::counts.unload, 1);
    settle();
    EXPECT_EQ(TopForm::get()->Text1.text(), QStringLiteral("design"));
    EXPECT_EQ(TopForm::counts.load, 2);
}

TEST_F(FormsTest, UnloadingAFormThatIsNotLoadedDoesNothing) {
    TopForm::unload();
    EXPECT_FALSE(TopForm::isLoaded());
    EXPECT_EQ(TopForm::counts.load, 0);
    EXPECT_EQ(TopForm::counts.unload, 0);
}

// An unload inside Form_Unload of the form being unloaded does nothing: no second unload handler, no
// endless recursion, nothing loaded again.
TEST_F(FormsTest, UnloadingAFormThatIsBeingUnloadedDoesNothing) {
    const struct {
        const char* name;
        std::function<void()> loadAndUnload;
        std::vector<const Counts*> unloaded;
        std::function<bool()> anyLoaded;
    } cases[] = {
        {"itself",
         [] {
             SelfUnloading::show();
             SelfUnloading::unload();
         },
         {&SelfUnloading::counts},
         [] { return SelfUnloading::isLoaded(); }},
        {"a cycle of two",
         [] {
             CycleA::show();
             CycleB::show();
             CycleA::unload();
         },
         {&CycleA::counts, &CycleB::counts},
         [] { return CycleA::isLoaded() || CycleB::isLoaded(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.loadAndUnload();
        EXPECT_FALSE(c.anyLoaded());
        for (const Counts* counts : c.unloaded) {
            EXPECT_EQ(counts->load, 1);
            EXPECT_EQ(counts->unload, 1);
        }
        settle();
        EXPECT_FALSE(c.anyLoaded());
    }
    // The other form of a cycle that is not loaded is not created by it.
    CycleA::counts = CycleB::counts = {};
    CycleA::get();
    CycleA::unload();
    EXPECT_EQ(CycleB::counts.load, 0);
    EXPECT_FALSE(CycleB::isLoaded());
}

TEST_F(FormsTest, FormThatUnloadsItselfInItsHandlerIsGoneAfterwards) {
    TopForm::show();
    QTest::mouseClick(TopForm::get()->Command1.widget(), Qt::LeftButton);
    EXPECT_FALSE(TopForm::isLoaded());
    EXPECT_EQ(TopForm::counts.unload, 1);
    settle();
}

// A real message box runs its own event loop; the unloaded form must live through it.
TEST_F(FormsTest, FormThatUnloadsItselfSurvivesAMessageBoxInTheSameHandler) {
    TopForm::show();
    QPointer<QWidget> window = TopForm::get()->window();
    bool aliveInBox = false;
    platform::setMsgBoxResponder([&](const QString&, platform::MsgStyle, const QString&) {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        aliveInBox = !window.isNull();
        return platform::MsgAnswer::Ok;
    });
    TopForm::noticeAfterUnload = true;
    QTest::mouseClick(TopForm::get()->Command1.widget(), Qt::LeftButton);
    TopForm::noticeAfterUnload = false;
    EXPECT_TRUE(aliveInBox);
    EXPECT_FALSE(TopForm::isLoaded());
    settle();
    EXPECT_TRUE(window.isNull());  // destroyed once the handler had returned
}

TEST_F(FormsTest, CloseBoxUnloads) {
    TopForm::show();
    TopForm::get()->window()->close();
    settle();
    EXPECT_FALSE(TopForm::isLoaded());
    EXPECT_EQ(TopForm::counts.unload, 1);
}

TEST_F(FormsTest, ChildPageLoadsTheMainWindowFirst) {
    PageA::show();
    EXPECT_EQ(TestMain::counts.load, 1);
    EXPECT_EQ(TestMain::counts.activate, 1);
    EXPECT_EQ(PageA::counts.load, 1);
    EXPECT_EQ(PageA::counts.activate, 1);
    EXPECT_FALSE(PageA::get()->isHidden());
    EXPECT_EQ(TestMain::get()->pageArea()->currentWidget(), PageA::get()->window());
}

TEST_F(FormsTest, ChildActivatesOnlyWhenItBecomesTheShownPage) {
    PageA::show();
    PageA::show();
    EXPECT_EQ(PageA::counts.activate, 1);
    PageB::show();
    EXPECT_EQ(PageB::counts.activate, 1);
    EXPECT_TRUE(PageA::get()->isHidden());
    PageA::show();
    EXPECT_EQ(PageA::counts.activate, 2);
}

TEST_F(FormsTest, FocusBackFromTopLevelOrMessageBoxIsNoChildActivation) {
    PageA::show();
    ASSERT_EQ(PageA::counts.activate, 1);
    const int mainActivations = TestMain::counts.activate;

    // Another window of the program, then the operator clicks back into the main window.
    TopForm::show();
    QTest::mousePress(TestMain::get()->Label1.widget(), Qt::LeftButton);
    EXPECT_EQ(TestMain::counts.activate, mainActivations + 1);
    EXPECT_EQ(PageA::counts.activate, 1);

    // Closing the top-level window brings the main window back: again only its own activation.
    TopForm::show();
    TopForm::unload();
    settle();
    EXPECT_EQ(Form::activeForm(), TestMain::get());
    EXPECT_EQ(TestMain::counts.activate, mainActivations + 2);
    EXPECT_EQ(PageA::counts.activate, 1);

    // A message box is no activation at all.
    answer(platform::MsgAnswer::Ok);
    platform::MsgBox(QStringLiteral("notice"), platform::MsgStyle::Ok);
    settle();
    EXPECT_EQ(TestMain::counts.activate, mainActivations + 2);
    EXPECT_EQ(PageA::counts.activate, 1);
}

// A title-bar click or the window system's window switching makes another form the active window
// (offscreen, a form's activateWindow() reports just that, as the window system would).
TEST_F(FormsTest, TheWindowSystemActivatingAnotherFormActivatesIt) {
    PageA::show();
    OtherTop::show();
    TopForm::show();
    settle();
    ASSERT_EQ(OtherTop::counts.activate, 1);
    ASSERT_EQ(TopForm::counts.activate, 1);
    const int mainActivations = TestMain::counts.activate;

    OtherTop::get()->window()->activateWindow();
    settle();
    EXPECT_EQ(OtherTop::counts.activate, 2);
    EXPECT_EQ(Form::activeForm(), OtherTop::get());

    TestMain::get()->window()->activateWindow();
    settle();
    EXPECT_EQ(TestMain::counts.activate, mainActivations + 1);
    EXPECT_EQ(PageA::counts.activate, 1);  // the main window's own activation only
    EXPECT_EQ(Form::activeForm(), TestMain::get());

    TopForm::get()->window()->activateWindow();
    settle();
    EXPECT_EQ(TopForm::counts.activate, 2);
    EXPECT_EQ(OtherTop::counts.activate, 2);
}

// A message box, or another application, in between is no activation when the program's active form
// gets the focus back; a form of the program coming to the front straight from outside is one.
TEST_F(FormsTest, ReturnFromAMessageBoxOrAnotherApplicationIsNoActivation) {
    OtherTop::show();
    TopForm::show();
    settle();
    ASSERT_EQ(TopForm::counts.activate, 1);

    // A real box, opened by a handler of the active form and closed by the operator.
    platform::setMsgBoxResponder({});
    QTimer::singleShot(0, [] {
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    platform::dispatch([] { platform::MsgBox(QStringLiteral("notice"), platform::MsgStyle::Ok); });
    TopForm::get()->window()->activateWindow();
    settle();
    EXPECT_EQ(TopForm::counts.activate, 1);
    EXPECT_EQ(OtherTop::counts.activate, 1);

    // Another application's window takes the focus, and the operator comes back.
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    settle();
    TopForm::get()->window()->activateWindow();
    settle();
    EXPECT_EQ(TopForm::counts.activate, 1);

    // Out again, and back straight to the other form: the program's active form changes.
    elsewhere.activateWindow();
    settle();
    OtherTop::get()->window()->activateWindow();
    settle();
    EXPECT_EQ(OtherTop::counts.activate, 2);
    EXPECT_EQ(TopForm::counts.activate, 1);
    EXPECT_EQ(Form::activeForm(), OtherTop::get());
}

// The window system's answers to the program's own show() are no second activation, however late
// they come: two forms shown in one handler activate once each, the last one shown is active.
TEST_F(FormsTest, TheWindowSystemFollowingShowIsNoSecondActivation) {
    platform::dispatch([] {
        OtherTop::show();
        TopForm::show();
    });
    settle();
    EXPECT_EQ(OtherTop::counts.activate, 1);
    EXPECT_EQ(TopForm::counts.activate, 1);
    EXPECT_EQ(Form::activeForm(), TopForm::get());

    // Closing the active form: the program picks the form active before it, once.
    TopForm::unload();
    settle();
    EXPECT_EQ(OtherTop::counts.activate, 2);
    EXPECT_EQ(Form::activeForm(), OtherTop::get());
}

// The operator clicks into another form before the window system has answered the program's own
// show(): its late answers are still no activation.
TEST_F(FormsTest, AClickBeforeTheWindowSystemAnswersShowIsNoExtraActivation) {
    OtherTop::show();
    TopForm::show();
    QTest::mousePress(OtherTop::get()->window(), Qt::LeftButton);
    EXPECT_EQ(OtherTop::counts.activate, 2);
    settle();  // the answers to both show() arrive now
    EXPECT_EQ(OtherTop::counts.activate, 2);
    EXPECT_EQ(TopForm::counts.activate, 1);
    EXPECT_EQ(Form::activeForm(), OtherTop::get());
}

TEST_F(FormsTest, ClickOnAnotherTopLevelActivatesIt) {
    OtherTop::show();
    TopForm::show();
    QTest::mousePress(OtherTop::get()->window(), Qt::LeftButton);
    EXPECT_EQ(OtherTop::counts.activate, 2);
    EXPECT_EQ(Form::activeForm(), OtherTop::get());
}

TEST_F(FormsTest, UnloadingTheMainWindowUnloadsItsPagesFirst) {
    PageA::show();
    TestMain::unload();
    EXPECT_FALSE(PageA::isLoaded());
    EXPECT_EQ(PageA::counts.unload, 1);
    EXPECT_EQ(TestMain::counts.unload, 1);
    settle();
}

TEST_F(FormsTest, ClosingTheLastWindowEndsTheProgram) {
    TopForm::show();
    TopForm::get()->window()->close();
    settle();
    EXPECT_EQ(endCalls(), 1);
}

TEST_F(FormsTest, ResizerKeepsControlsInProportion) {
    PageA::get()->Text1.setGeometryTwips(1500, 3000, 3000, 600);  // 100,200 200x40 px at design
    PageA::show();
    QWidget* page = PageA::get()->window();
    page->resize(1600, 1066);  // design 800x533 px: twice the size
    settle();
    const QRect r = PageA::get()->Text1.widget()->geometry();
    EXPECT_NEAR(r.x(), 200, 2);
    EXPECT_NEAR(r.y(), 400, 2);
    EXPECT_NEAR(r.width(), 400, 2);
    EXPECT_NEAR(r.height(), 80, 2);
    EXPECT_NEAR(PageA::get()->Text1.widget()->font().pointSizeF(), 2 * 8.25, 0.1);  // the font too
}

// A window takes its controls' fonts when it first shows, at the size it shows at; until then its
// text boxes measure nothing. A font set later applies at once, also while the window is hidden.
TEST_F(FormsTest, FontsSetBeforeTheFirstShowApplyWhenTheWindowShows) {
    TopForm* f = TopForm::get();
    f->Text1.setFont(platform::Font{.points = 12, .bold = true});
    TopForm::show();
    EXPECT_NEAR(f->Text1.widget()->font().pointSizeF(), 12, 0.01);
    EXPECT_TRUE(f->Text1.widget()->font().bold());
    TopForm::hide();
    f->Text1.setFont(platform::Font{.points = 9});
    EXPECT_NEAR(f->Text1.widget()->font().pointSizeF(), 9, 0.01);
    EXPECT_FALSE(f->Text1.widget()->font().bold());
}

TEST_F(FormsTest, AudienceWindowGoesToTheSecondScreen) {
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    TopForm::get()->moveToAudienceScreen();
    TopForm::show();
    settle();
    EXPECT_EQ(platform::audienceScreen()->geometry().x(), 1920);
    EXPECT_EQ(TopForm::get()->window()->geometry().x(), 1920);
    EXPECT_EQ(TopForm::get()->window()->screen(), platform::audienceScreen());
    EXPECT_TRUE(TopForm::get()->window()->isMaximized());
}

}  // namespace

// Runs in a program started with one screen only (the ctest entry platform_one_screen).
TEST(OneScreen, AudienceWindowFallsBackToThePrimaryScreen) {
    if (QGuiApplication::screens().size() != 1) GTEST_SKIP() << "needs an application with one screen";
    EXPECT_EQ(platform::audienceScreen(), nullptr);
    QWidget window;
    platform::placeOnAudienceScreen(&window);
    window.show();
    EXPECT_EQ(window.geometry().x(), 0);
    EXPECT_TRUE(window.isMaximized());
}
