// Controls, timers, message boxes and the grid.

#include <QApplication>
#include <algorithm>
#include <functional>
#include <limits>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "platform/Controls.h"
#include "platform/Dispatch.h"
#include "platform/Errors.h"
#include "platform/Form.h"
#include "platform/Grid.h"
#include "platform/MsgBox.h"
#include "store/Module1.h"
#include "tests/support/Fixture.h"

namespace {

class Panel : public platform::FormOf<Panel> {
public:
    Panel()
        : FormOf(Design{}),
          Text1(this),
          Frame1(this),
          Option1(this, &Frame1),
          Option2(this, &Frame1),
          Option3(this),
          HScroll1(this),
          Combo1(this),
          Image1(this),
          Label1(this),
          Grid1(this),
          Check1(this),
          Timer1(this) {
        Check1.setGeometryTwips(120, 3000, 2400, 300);
        Check1.onClick([this] { ++checkClicks; });
        Text1.onChange([this] { changes.push_back(Text1.text()); });
        Option1.onClick([this] { ++option1Clicks; });
        Option2.onClick([this] { ++option2Clicks; });
        HScroll1.setMax(100);
        HScroll1.onChange([this] { scrollValues.push_back(HScroll1.value()); });
        Combo1.onClick([this] { ++comboClicks; });
        Timer1.onTimer([this] { ++ticks; });
    }
    platform::TextBox Text1;
    platform::Frame Frame1;
    platform::OptionButton Option1, Option2;
    platform::OptionButton Option3;  // in another container
    platform::HScrollBar HScroll1;
    platform::ComboBox Combo1;
    platform::Image Image1;
    platform::Label Label1;
    platform::Grid Grid1;
    platform::CheckBox Check1;
    platform::Timer Timer1;

    std::vector<QString> changes;
    int option1Clicks = 0, option2Clicks = 0, comboClicks = 0, checkClicks = 0, ticks = 0;
    std::vector<int> scrollValues;
};

using ControlsTest = GuiTest;

TEST_F(ControlsTest, TextBoxChangeRunsOnEveryWriteAndKeystroke) {
    Panel* p = Panel::get();
    p->Text1.setText(QStringLiteral("05"));
    p->Text1.setText(QStringLiteral("05"));  // the same text runs it again
    EXPECT_EQ(p->changes, (std::vector<QString>{"05", "05"}));

    Panel::show();
    p->changes.clear();
    p->Text1.edit()->clear();
    QTest::keyClicks(p->Text1.edit(), QStringLiteral("12"));
    EXPECT_EQ(p->changes, (std::vector<QString>{"1", "12"}));
}

// A text wider than its box shows from its first character when code wrote it, as the old
// runtime's boxes showed it (Qt would show its end), also when the box had the focus then or gets
// it later by Tab.
TEST_F(ControlsTest, ATextWrittenByCodeShowsItsStart) {
    Panel* p = Panel::get();
    p->Text1.setGeometryTwips(120, 120, 1500, 300);
    Panel::show();
    p->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p->window()));
    QLineEdit* e = p->Text1.edit();
    QWidget* elsewhere = p->Check1.widget();
    elsewhere->setFocus();
    const QString start = QStringLiteral("Norges");
    p->Text1.setText(start);
    const QRect firstWord(0, 0, e->fontMetrics().horizontalAdvance(start), e->height());
    const QImage alone = e->grab().toImage().copy(firstWord);

    e->setFocus();
    ASSERT_TRUE(e->hasFocus());
    p->Text1.setText(start + QStringLiteral(" Bocciaforbund Lag Øst-Viken"));
    ASSERT_GT(e->fontMetrics().horizontalAdvance(e->text()), e->width());
    elsewhere->setFocus();
    EXPECT_EQ(e->grab().toImage().copy(firstWord), alone);

    // Focus that comes by Tab (Qt passes it on so when a focused button hides itself) leaves the
    // text where it stands; Qt would select it all and show its end.
    e->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(e->hasFocus());
    elsewhere->setFocus();
    EXPECT_EQ(e->grab().toImage().copy(firstWord), alone);
}

// Code runs an option's handler only when it selects it; the operator's click runs it every time,
// also on the option already selected.
TEST_F(ControlsTest, OptionHandlerRunsOnEveryClickButFromCodeOnlyWhenItBecomesSelected) {
    Panel* p = Panel::get();
    p->Option1.setValue(true);
    p->Option1.setValue(true);
    EXPECT_EQ(p->option1Clicks, 1);
    p->Option2.setValue(true);
    EXPECT_FALSE(p->Option1.value());  // exclusive within the frame
    EXPECT_EQ(p->option2Clicks, 1);
    EXPECT_EQ(p->option1Clicks, 1);  // deselecting is no click
    p->Option3.setValue(true);
    EXPECT_TRUE(p->Option2.value());  // another container is another group

    Panel::show();
    clickOption(p->Option1);
    EXPECT_EQ(p->option1Clicks, 2);
    clickOption(p->Option1);  // already selected
    EXPECT_EQ(p->option1Clicks, 3);
    EXPECT_TRUE(p->Option1.value());
    p->Option1.setValue(true);  // from code, still nothing on the selected one
    EXPECT_EQ(p->option1Clicks, 3);
    EXPECT_EQ(p->option2Clicks, 1);
}

// An option takes the operator's click anywhere on the control, as the old runtime's did, also
// right of a caption that ends early.
TEST_F(ControlsTest, AClickAnywhereOnAnOptionSelectsIt) {
    Panel* p = Panel::get();
    p->Option2.setGeometryTwips(0, 0, 3000, 375);
    p->Option2.setCaption(QStringLiteral("A"));
    Panel::show();
    QWidget* w = p->Option2.widget();
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() - 3, w->height() / 2));
    EXPECT_TRUE(p->Option2.value());
    EXPECT_EQ(p->option2Clicks, 1);
}

// Options on the form and in two frames, as the console has them: each container is a group.
class OptionsPanel : public platform::FormOf<OptionsPanel> {
public:
    OptionsPanel()
        : FormOf(Design{}),
          Frame1(this),
          Frame2(this),
          Option1(this),
          Option2(this),
          Option3(this, &Frame1),
          Option4(this, &Frame1),
          Option5(this, &Frame2),
          Option6(this, &Frame2) {
        Frame1.setGeometryTwips(120, 1200, 2400, 1500);
        Frame2.setGeometryTwips(2700, 1200, 2400, 1500);
        int top = 120;
        for (platform::OptionButton* o : options()) {
            o->setCaption(QStringLiteral("Option"));
            o->setGeometryTwips(120, top, 1800, 300);
            o->onClick([this, o] { clicks.push_back(o); });
            top = top == 120 ? 480 : 120;
        }
    }
    std::vector<platform::OptionButton*> options() {
        return {&Option1, &Option2, &Option3, &Option4, &Option5, &Option6};
    }
    platform::Frame Frame1, Frame2;
    platform::OptionButton Option1, Option2;  // on the form
    platform::OptionButton Option3, Option4;  // in Frame1
    platform::OptionButton Option5, Option6;  // in Frame2
    std::vector<platform::OptionButton*> clicks;
};

TEST_F(ControlsTest, OptionsAreExclusivePerContainerAndAClickKeepsTheSelectedOne) {
    OptionsPanel* p = OptionsPanel::get();
    p->Option3.setValue(true);
    p->Option5.setValue(true);
    p->Option1.setValue(true);
    const std::vector<bool> selected{true, false, true, false, true, false};
    auto values = [p] {
        std::vector<bool> v;
        for (platform::OptionButton* o : p->options()) v.push_back(o->value());
        return v;
    };
    EXPECT_EQ(values(), selected);  // one selected option in each container

    OptionsPanel::show();
    p->clicks.clear();
    // A click on the selected option of each container leaves every option as it was (with Qt's
    // own auto-exclusivity the form's option would lose its selection to the options in the
    // frames) and runs its own handler only.
    for (platform::OptionButton* o : {&p->Option1, &p->Option3, &p->Option5}) {
        clickOption(*o);
        EXPECT_EQ(values(), selected);
    }
    EXPECT_EQ(p->clicks, (std::vector<platform::OptionButton*>{&p->Option1, &p->Option3, &p->Option5}));
    p->clicks.clear();

    // A click on another option moves the selection within its own container only.
    clickOption(p->Option4);
    EXPECT_EQ(values(), (std::vector<bool>{true, false, false, true, true, false}));
    EXPECT_EQ(p->clicks, std::vector<platform::OptionButton*>{&p->Option4});

    // Deselecting from code works also for the selected option of an exclusive group.
    p->Option4.setValue(false);
    EXPECT_EQ(values(), (std::vector<bool>{true, false, false, false, true, false}));
    p->Option2.setValue(true);
    EXPECT_EQ(values(), (std::vector<bool>{false, true, false, false, true, false}));
}

// The bands of rows holding caption ink inside a button's bevel: the lines of its caption.
int captionLines(QWidget* button) {
    const QImage image = button->grab().toImage();
    int lines = 0;
    bool inLine = false;
    for (int y = 4; y < image.height() - 4; ++y) {
        bool ink = false;
        for (int x = 5; x < image.width() - 5 && !ink; ++x) ink = qGray(image.pixel(x, y)) < 100;
        if (ink && !inLine) ++lines;
        inLine = ink;
    }
    return lines;
}

// A caption too long for the button breaks between words, as the old runtime drew it, rather than
// being cut off; a picture does not keep it from breaking.
TEST_F(ControlsTest, CommandButtonBreaksALongCaptionBetweenWords) {
    class Buttons : public platform::FormOf<Buttons> {
    public:
        Buttons() : FormOf(Design{}), Command1(this) {}
        platform::CommandButton Command1;
    };
    const struct {
        const char* caption;
        int widthTwips;
        bool picture;
        int lines;
    } cases[] = {
        {"Slutt", 1800, false, 1},
        {"Tilbake til Dommer skjerm", 1800, false, 2},
        {"Tilbake til Dommer skjerm", 4500, false, 1},
        {"Tilbake til Dommer skjerm", 2400, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 at %2 twips")
                         .arg(QString::fromLatin1(c.caption))
                         .arg(c.widthTwips)
                         .toStdString());
        Buttons::unload();
        Buttons* f = Buttons::get();
        f->Command1.setGeometryTwips(120, 120, c.widthTwips, 735);
        f->Command1.setBackColor(0xFFFFFF);
        f->Command1.setForeColor(0x000000);
        f->Command1.setFont(platform::Font{.points = 8.25, .bold = true});
        f->Command1.setCaption(QString::fromLatin1(c.caption));
        if (c.picture) {
            QPixmap light(16, 16);
            light.fill(QColor(200, 230, 200));  // no ink of its own
            f->Command1.setPicture(light);
        }
        Buttons::show();
        EXPECT_EQ(captionLines(f->Command1.widget()), c.lines);
    }
    Buttons::unload();
}

TEST_F(ControlsTest, ScrollBarChangeRunsOnANewValueOnly) {
    Panel* p = Panel::get();
    p->HScroll1.setValue(5);
    p->HScroll1.setValue(5);
    p->HScroll1.setValue(6);
    EXPECT_EQ(p->scrollValues, (std::vector<int>{5, 6}));
    EXPECT_EQ(p->HScroll1.bar()->singleStep(), 1);
    EXPECT_EQ(p->HScroll1.bar()->pageStep(), 1);
    p->HScroll1.bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(p->scrollValues.back(), 7);
}

// The old runtime refused a value outside Min..Max with the run-time error "Invalid property value":
// the value stays, the change handler does not run, and in a handler the error stops that handler.
TEST_F(ControlsTest, ScrollBarRefusesAValueOutsideItsRange) {
    Panel* p = Panel::get();
    p->HScroll1.setValue(5);
    for (int value : {-1, 101, 32767, -32768}) {
        SCOPED_TRACE(value);
        QString error;
        try {
            p->HScroll1.setValue(value);
        } catch (const platform::RuntimeError& e) {
            error = e.message();
        }
        EXPECT_EQ(error, QStringLiteral("Invalid property value"));
        EXPECT_EQ(p->HScroll1.value(), 5);
        EXPECT_EQ(p->scrollValues, (std::vector<int>{5}));
    }
    p->HScroll1.setValue(100);
    p->HScroll1.setValue(0);  // both ends are in range
    EXPECT_EQ(p->scrollValues, (std::vector<int>{5, 100, 0}));

    bool handlerWentOn = false;
    testing::internal::CaptureStderr();
    platform::dispatch([&] {
        p->HScroll1.setValue(101);
        handlerWentOn = true;
    });
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(handlerWentOn);
    EXPECT_NE(err.find("Invalid property value"), std::string::npos) << err;

    // Min may lie above Max: the range is between them, and both read back as set.
    p->HScroll1.setMin(10);
    p->HScroll1.setMax(0);
    EXPECT_EQ(p->HScroll1.min(), 10);
    EXPECT_EQ(p->HScroll1.max(), 0);
    p->HScroll1.setValue(7);
    EXPECT_EQ(p->HScroll1.value(), 7);
    EXPECT_THROW(p->HScroll1.setValue(11), platform::RuntimeError);
    EXPECT_EQ(p->HScroll1.value(), 7);
}

// A check box's click handler runs when its value changes, from code or by the operator's click.
TEST_F(ControlsTest, CheckBoxClickRunsOnEveryChange) {
    Panel* p = Panel::get();
    p->Check1.setValue(true);
    EXPECT_EQ(p->checkClicks, 1);
    EXPECT_TRUE(p->Check1.value());
    p->Check1.setValue(true);  // no change, no click
    EXPECT_EQ(p->checkClicks, 1);
    p->Check1.setValue(false);
    EXPECT_EQ(p->checkClicks, 2);
    EXPECT_FALSE(p->Check1.value());

    Panel::show();
    QTest::mouseClick(p->Check1.widget(), Qt::LeftButton, {}, QPoint(6, p->Check1.widget()->height() / 2));
    EXPECT_EQ(p->checkClicks, 3);
    EXPECT_TRUE(p->Check1.value());
    p->Check1.setEnabled(false);
    QTest::mouseClick(p->Check1.widget(), Qt::LeftButton, {}, QPoint(6, p->Check1.widget()->height() / 2));
    EXPECT_EQ(p->checkClicks, 3);  // a disabled box takes no click
    EXPECT_TRUE(p->Check1.value());
}

TEST_F(ControlsTest, ComboClickOnlyOnAPickFromTheList) {
    Panel* p = Panel::get();
    p->Combo1.addItem(QStringLiteral("Norway"));
    p->Combo1.addItem(QStringLiteral("Denmark"));
    p->Combo1.setText(QStringLiteral("Nor"));
    EXPECT_EQ(p->comboClicks, 0);
    EXPECT_EQ(p->Combo1.text(), QStringLiteral("Nor"));
    EXPECT_EQ(p->Combo1.listIndex(), -1);
    Panel::show();
    // Typed text is no pick, also when it names an item or begins one and Return is pressed.
    for (const char* typed : {"Denmark", "Den"}) {
        QLineEdit* field = p->Combo1.combo()->lineEdit();
        field->selectAll();
        QTest::keyClicks(field, QString::fromLatin1(typed));
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(p->comboClicks, 0) << typed;
        EXPECT_EQ(p->Combo1.text(), QString::fromLatin1(typed));
    }
    p->Combo1.combo()->activated(1);  // what a pick from the drop-down emits
    EXPECT_EQ(p->comboClicks, 1);
    EXPECT_EQ(p->Combo1.listCount(), 2);
    EXPECT_EQ(p->Combo1.list(1), QStringLiteral("Denmark"));
}

TEST_F(ControlsTest, OwnFlagsAndColoursReadBackWhileHidden) {
    Panel* p = Panel::get();
    ASSERT_TRUE(p->isHidden());
    p->Label1.setVisible(false);
    p->Text1.setEnabled(false);
    p->Frame1.setEnabled(false);
    p->Label1.setBackColor(0xC0C0);
    p->Label1.setForeColor(0x80000012);
    EXPECT_FALSE(p->Label1.visible());
    EXPECT_TRUE(p->Image1.visible());
    EXPECT_FALSE(p->Text1.enabled());
    EXPECT_TRUE(p->Option1.enabled());  // its frame is disabled, its own flag is not
    EXPECT_EQ(p->Label1.backColor(), 0xC0C0u);
    EXPECT_EQ(p->Label1.foreColor(), 0x80000012u);
    EXPECT_EQ(platform::toQColor(0xFF), QColor(255, 0, 0));
    EXPECT_EQ(platform::toQColor(0xC00000), QColor(0, 0, 0xC0));
}

TEST_F(ControlsTest, ImageKeepsItsPictureWhenAFileIsMissing) {
    Panel* p = Panel::get();
    ASSERT_TRUE(p->Image1.loadPicture(file(QStringLiteral("Tallet 1.jpg"))));
    EXPECT_FALSE(p->Image1.loadPicture(file(QStringLiteral("missing.jpg"))));
    EXPECT_TRUE(p->Image1.hasPicture());
    EXPECT_EQ(p->Image1.pictureFile(), file(QStringLiteral("Tallet 1.jpg")));
}

TEST_F(ControlsTest, TickDuringAMessageBoxIsHeldUntilTheHandlerReturns) {
    platform::setRealTicks(true);  // real scheduling
    Panel* p = Panel::get();
    p->Timer1.setInterval(5);
    int ticksInsideBox = -1;
    int fallenDue = 0;  // what the event loop delivered to the timer while the box was open
    QTimer* timer = p->window()->findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    QObject::connect(timer, &QTimer::timeout, timer, [&] { ++fallenDue; });
    platform::setMsgBoxResponder([&](const QString&, platform::MsgStyle, const QString&) {
        p->Timer1.setEnabled(true);
        QElapsedTimer t;
        t.start();
        // Some ticks fall due while the box is open, however slowly the machine gets to them.
        while ((t.elapsed() < 60 || fallenDue == 0) && t.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        ticksInsideBox = p->ticks;
        return platform::MsgAnswer::Ok;
    });
    int ticksWhenHandlerEnded = -1;
    platform::dispatch([&] {
        platform::MsgBox(QStringLiteral("held"), platform::MsgStyle::Ok);
        ticksWhenHandlerEnded = p->ticks;
    });
    const int heldInBox = fallenDue;
    EXPECT_EQ(ticksInsideBox, 0);
    EXPECT_EQ(ticksWhenHandlerEnded, 0);
    ASSERT_GT(heldInBox, 0) << "no tick fell due while the box was open";
    EXPECT_EQ(p->ticks, heldInBox);  // each one delivered once the handler had returned
    p->Timer1.setEnabled(false);
}

// A tick held during a box is dropped when the handler disabled the timer, or stopped and started it
// again (a clock restarted for a new end must not get the old run's tick).
TEST_F(ControlsTest, HeldTickIsDroppedWhenTheTimerWasStoppedMeanwhile) {
    const struct {
        const char* name;
        std::function<void(platform::Timer&)> afterBox;
    } cases[] = {
        {"disabled", [](platform::Timer& t) { t.setEnabled(false); }},
        {"restarted",
         [](platform::Timer& t) {
             t.setEnabled(false);
             t.setInterval(1000);
             t.setEnabled(true);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Panel* p = Panel::get();
        p->ticks = 0;
        p->Timer1.setInterval(5);
        int held = 0;
        platform::setRealTicks(true);  // real scheduling
        platform::setMsgBoxResponder([&](const QString&, platform::MsgStyle, const QString&) {
            p->Timer1.setEnabled(true);
            QElapsedTimer t;
            t.start();
            while (p->Timer1.heldTicks() == 0 && t.elapsed() < 10000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            held = p->Timer1.heldTicks();
            return platform::MsgAnswer::Ok;
        });
        platform::dispatch([&] {
            platform::MsgBox(QStringLiteral("held"), platform::MsgStyle::Ok);
            c.afterBox(p->Timer1);
        });
        ASSERT_GT(held, 0) << "no tick fell due while the box was open";
        EXPECT_EQ(p->ticks, 0);  // nothing delivered on the handler's return
        p->Timer1.setEnabled(false);
    }
}

// Setting the interval to 0 stops the ticks, as disabling does.
TEST_F(ControlsTest, IntervalZeroStopsTheTicks) {
    platform::setRealTicks(true);  // real scheduling
    Panel* p = Panel::get();
    p->Timer1.setInterval(20);
    p->Timer1.setEnabled(true);
    p->Timer1.setInterval(0);
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 60) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(p->ticks, 0);
    p->Timer1.setEnabled(false);
}

// When, on the test's clock that reads `now`, the timer's next tick is scheduled: no later than
// this (now, when it is overdue; never, when none is scheduled). Read from the schedule, not from
// when a tick arrives, so a busy machine that delivers late cannot make a timer that keeps its
// schedule look as if it drifted.
qint64 nextTickDue(Panel* p, qint64 now) {
    QTimer* timer = p->window()->findChild<QTimer*>();
    return timer && timer->isActive() ? now + timer->remainingTime() : std::numeric_limits<qint64>::max();
}

// Real scheduling: a slow handler does not push the following ticks. Tick n is due at start +
// n × 50 ms: never earlier, and scheduled no later, whatever the ticks before it cost.
TEST_F(ControlsTest, TimerTicksKeepToStartPlusMultiplesOfTheInterval) {
    platform::setRealTicks(true);  // real scheduling
    Panel* p = Panel::get();
    QElapsedTimer clock;
    std::vector<qint64> at, next;
    p->Timer1.onTimer([&] {
        const qint64 now = clock.elapsed();
        at.push_back(now);
        next.push_back(nextTickDue(p, now));
        if (at.size() == 1) QThread::msleep(300);  // a late handler
    });
    p->Timer1.setInterval(50);
    clock.start();
    p->Timer1.setEnabled(true);
    const qint64 phase = clock.elapsed();  // the timer's start, on the test's clock, at the latest
    while (at.size() < 8 && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    p->Timer1.setEnabled(false);
    ASSERT_EQ(at.size(), 8u);
    for (qint64 n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        EXPECT_GE(at[n - 1], n * 50 - 2);
        // Ticks 2 to 6 are overdue once the first handler is over: a timer that drifted would put
        // each of them a whole interval after the one before.
        EXPECT_LE(next[n - 1], std::max(at[n - 1], (n + 1) * 50 + phase + 1));
    }
}

TEST_F(ControlsTest, EnablingARunningTimerKeepsItsPhase) {
    platform::setRealTicks(true);  // real scheduling
    Panel* p = Panel::get();
    QElapsedTimer clock;
    std::vector<qint64> at;
    p->Timer1.onTimer([&] { at.push_back(clock.elapsed()); });
    p->Timer1.setInterval(300);
    clock.start();
    p->Timer1.setEnabled(true);
    const qint64 phase = clock.elapsed();
    while (clock.elapsed() < 150) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const qint64 ticksBefore = static_cast<qint64>(at.size());  // a busy machine may have let one in
    const qint64 again = clock.elapsed();
    p->Timer1.setEnabled(true);
    const qint64 due = nextTickDue(p, clock.elapsed());
    // A restarted phase would put the next tick a whole interval after the second enable.
    EXPECT_LE(due, std::max(again, (ticksBefore + 1) * 300 + phase + 1));
    while (at.empty() && clock.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    p->Timer1.setEnabled(false);
    ASSERT_FALSE(at.empty());
    EXPECT_GE(at[0], 298);
}

// The form is destroyed only once the event loop runs again; a tick due by then must not reach it.
TEST_F(ControlsTest, UnloadStopsTheFormsTimers) {
    platform::setRealTicks(true);  // real scheduling
    Panel* p = Panel::get();
    int ticks = 0;
    p->Timer1.onTimer([&] { ++ticks; });
    p->Timer1.setInterval(5);
    p->Timer1.setEnabled(true);
    QElapsedTimer t;
    t.start();
    while (ticks == 0 && t.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // A stall may have let several ticks in together: what counts is that none comes after.
    const int beforeUnload = ticks;
    ASSERT_GT(beforeUnload, 0);
    QThread::msleep(20);  // the next ticks are due
    Panel::unload();
    EXPECT_FALSE(p->Timer1.enabled());  // the unloaded form still exists here
    t.restart();
    while (t.elapsed() < 30) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(ticks, beforeUnload);
    EXPECT_FALSE(Panel::isLoaded());
}

TEST_F(ControlsTest, MessageBoxTitleDefaultsToTheProgramsTitle) {
    answer(platform::MsgAnswer::Yes);
    EXPECT_EQ(platform::MsgBox(QStringLiteral("Sure?"), platform::MsgStyle::YesNo), platform::MsgAnswer::Yes);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].title, QStringLiteral("BocciaVemrikSystem"));
    EXPECT_EQ(boxes()[0].style, platform::MsgStyle::YesNo);
    platform::Beep();
    EXPECT_EQ(platform::beepCount(), 1);
}

// The real boxes, answered by the operator's keys or the close box.
TEST_F(ControlsTest, RealMessageBoxesAnswerAsTheStyleSays) {
    platform::setMsgBoxResponder({});
    const struct {
        platform::MsgStyle style;
        std::function<void(QMessageBox*)> operatorDoes;
        platform::MsgAnswer answer;
        QMessageBox::Icon icon;
    } cases[] = {
        {platform::MsgStyle::YesNo, [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); },
         platform::MsgAnswer::No, QMessageBox::NoIcon},
        {platform::MsgStyle::YesNo, [](QMessageBox* b) { b->close(); }, platform::MsgAnswer::No,
         QMessageBox::NoIcon},
        {platform::MsgStyle::YesNo, [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Return); },
         platform::MsgAnswer::Yes, QMessageBox::NoIcon},
        {platform::MsgStyle::YesNoDefaultNo, [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Return); },
         platform::MsgAnswer::No, QMessageBox::NoIcon},
        {platform::MsgStyle::Critical, [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); },
         platform::MsgAnswer::Ok, QMessageBox::Critical},
        {platform::MsgStyle::Ok, [](QMessageBox* b) { b->close(); }, platform::MsgAnswer::Ok,
         QMessageBox::NoIcon},
    };
    for (const auto& c : cases) {
        QString title;
        QMessageBox::Icon icon = QMessageBox::Information;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            icon = box->icon();
            c.operatorDoes(box);
        });
        EXPECT_EQ(platform::MsgBox(QStringLiteral("Sure?"), c.style), c.answer) << int(c.style);
        EXPECT_EQ(title, QStringLiteral("BocciaVemrikSystem"));
        EXPECT_EQ(icon, c.icon) << int(c.style);
    }
}

// A real question box speaks the language in force when it opens, with the program set up by
// nothing but linking its shared module; its accelerator answers as the button does.
TEST_F(ControlsTest, RealQuestionBoxesAnswerInTheOperatorsLanguage) {
    platform::setMsgBoxResponder({});
    const struct {
        const char* spraak;
        const char* yes;
        const char* no;
        Qt::Key accelerator;  // with Alt: the yes button
    } cases[] = {
        {"Norsk", "&Ja", "&Nei", Qt::Key_J},     {"Dansk", "&Ja", "&Nej", Qt::Key_J},
        {"Svenska", "&Ja", "&Nej", Qt::Key_J},   {"English", "&Yes", "&No", Qt::Key_Y},
        {"Finnish", "&Kyllä", "&Ei", Qt::Key_K}, {"Deutsch", "&Ja", "&Nei", Qt::Key_J},
        {"", "&Ja", "&Nei", Qt::Key_J},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spraak);
        M.Spraak = QString::fromLatin1(c.spraak);
        QString yes, no, ok;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->buttons().size(), 2);
            yes = box->button(QMessageBox::Yes)->text();
            no = box->button(QMessageBox::No)->text();
            QApplication::setActiveWindow(box);  // the offscreen platform activates no window itself
            QTest::keyClick(box, c.accelerator, Qt::AltModifier);
            // A button clicks a moment after its accelerator, as it shows itself pressed.
            if (!QTest::qWaitFor([box] { return !box->isVisible(); }, 5000)) {
                ADD_FAILURE() << "Alt+" << QKeySequence(c.accelerator).toString().toStdString()
                              << " did not answer";
                box->button(QMessageBox::Yes)->click();
            }
        });
        EXPECT_EQ(platform::MsgBox(QStringLiteral("Sure?"), platform::MsgStyle::YesNoDefaultNo),
                  platform::MsgAnswer::Yes);
        EXPECT_EQ(yes.toStdString(), c.yes);
        EXPECT_EQ(no.toStdString(), c.no);

        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            ok = box->button(QMessageBox::Ok)->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        EXPECT_EQ(platform::MsgBox(QStringLiteral("Done."), platform::MsgStyle::Ok), platform::MsgAnswer::Ok);
        EXPECT_EQ(ok.toStdString(), "OK");
    }
}

TEST_F(ControlsTest, AnErrorStopsOnlyItsHandler) {
    bool after = false;
    testing::internal::CaptureStderr();
    platform::dispatch([] { throw platform::RuntimeError(QStringLiteral("Overflow")); });
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Overflow"), std::string::npos) << err;
    EXPECT_FALSE(platform::inHandler());
    platform::runWhenIdle([&] { after = true; });  // not held: no handler runs any more
    EXPECT_TRUE(after);
}

TEST_F(ControlsTest, GridRowsCellsAndColours) {
    platform::Grid& g = Panel::get()->Grid1;
    g.setCols(3);
    g.setRows(1);
    g.setFixedRows(1);
    g.setColWidth(1, 1500);
    g.setColAlignment(2, platform::Align::Right);
    g.setTextMatrix(0, 0, QStringLiteral("KampNr"));
    g.addItem(QStringLiteral("1\tBoccia Ind. BC1\t3"));
    g.addItem(QStringLiteral("2\tx"));
    EXPECT_EQ(g.rows(), 3);
    EXPECT_EQ(g.textMatrix(1, 1), QStringLiteral("Boccia Ind. BC1"));
    EXPECT_EQ(g.textMatrix(2, 2), QString());
    g.setRow(1);
    g.setCol(2);
    EXPECT_EQ(g.text(), QStringLiteral("3"));
    g.setCellBackColor(0xFF);
    EXPECT_EQ(g.cellBackColor(), 0xFFu);
    EXPECT_EQ(g.colWidth(1), 1500);
    EXPECT_EQ(g.colAlignment(2), platform::Align::Right);
    EXPECT_THROW(g.setRow(5), platform::RuntimeError);
}

}  // namespace
