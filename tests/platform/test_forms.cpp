// Forms: loading on touch, show/hide/unload, activation of top-level forms and child pages.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>
#include <QWidget>

#include "platform/Controls.h"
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

class FormsTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        TestMain::counts = PageA::counts = PageB::counts = TopForm::counts = OtherTop::counts = {};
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

TEST_F(FormsTest, ShowActivatesEveryTimeForTopLevel) {
    TopForm::show();
    TopForm::show();
    EXPECT_EQ(TopForm::counts.activate, 2);
    EXPECT_EQ(Form::activeForm(), TopForm::get());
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
