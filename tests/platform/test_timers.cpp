// Held ticks: ticks that fall due while a handler waits in a message box are one count per timer,
// delivered one by one once the handler has returned, from a loop (never nested), and dropped once
// the timer is disabled, given another interval or unloaded.

#include <algorithm>
#include <functional>
#include <vector>

#include <QCoreApplication>
#include <QTimer>

#include "platform/Controls.h"
#include "platform/Dispatch.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "tests/support/Fixture.h"

namespace {

// A clock as the windows have one: a second less per tick, and at 0 the time-up, which stops it.
class Clock : public platform::FormOf<Clock> {
public:
    Clock() : FormOf(Design{}), Timer1(this) {
        Timer1.onTimer([this] { Timer1_Timer(); });
    }
    platform::Timer Timer1;  // the clock's tick

    void Timer1_Timer() {
        ++running;
        maxRunning = std::max(maxRunning, running);
        frames.push_back(__builtin_frame_address(0));
        ++ticks;
        ++allTicks;
        if (seconds > 0) {
            --seconds;
            if (seconds == 0) {
                ++timeUps;
                Timer1.setEnabled(false);
            }
        } else {
            ++ticksAfterTimeUp;
        }
        --running;
    }

    int seconds = 30000;
    int ticks = 0, timeUps = 0, ticksAfterTimeUp = 0;
    int running = 0, maxRunning = 0;
    std::vector<void*> frames;       // where each tick ran: one place when they come from a loop
    static inline int allTicks = 0;  // outlives the form
};

// What the handler that opened the box saw.
struct Box {
    int ticksInBox = -1;
    std::size_t heldItems = 0;
    int heldTicks = -1;
    int ticksWhenHandlerEnded = -1;
};

class TimerTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        platform::setRealTicks(true);  // these tests are about real scheduling
        Clock::allTicks = 0;
    }

    // As the event loop does when `intervals` intervals have passed: the timer falls due that often.
    static void fallDue(int intervals) {
        QTimer* timer = Clock::get()->window()->findChild<QTimer*>();
        ASSERT_NE(timer, nullptr);
        for (int i = 0; i < intervals; ++i) QMetaObject::invokeMethod(timer, "timeout");
    }

    // A handler that waits in a message box while the clock falls due `intervals` times, then does
    // `afterBox` before it returns.
    static Box handlerWithABoxOpenFor(int intervals, const std::function<void()>& afterBox = {}) {
        Box box;
        platform::setMsgBoxResponder([&](const QString&, platform::MsgStyle, const QString&) {
            fallDue(intervals);
            box.ticksInBox = Clock::allTicks;
            box.heldItems = platform::heldCount();
            box.heldTicks = Clock::isLoaded() ? Clock::get()->Timer1.heldTicks() : -1;
            return platform::MsgAnswer::Ok;
        });
        platform::dispatch([&] {
            platform::MsgBox(QStringLiteral("Sure?"), platform::MsgStyle::Ok);
            if (afterBox) afterBox();
            box.ticksWhenHandlerEnded = Clock::allTicks;
        });
        return box;
    }

    static Clock* runningClock(int seconds, int interval = 1000) {
        Clock* c = Clock::get();
        c->seconds = seconds;
        c->Timer1.setInterval(interval);
        c->Timer1.setEnabled(true);
        return c;
    }
};

TEST_F(TimerTest, ABoxOpenForNIntervalsDeliversExactlyNTicksAfterTheHandlerNoneNested) {
    for (int n : {1, 2, 24, 1000}) {
        SCOPED_TRACE(n);
        Clock::allTicks = 0;
        Clock* c = runningClock(30000);
        const Box box = handlerWithABoxOpenFor(n);

        EXPECT_EQ(box.ticksInBox, 0);
        EXPECT_EQ(box.heldItems, 1u);  // one entry with a count, not one per tick
        EXPECT_EQ(box.heldTicks, n);
        EXPECT_EQ(box.ticksWhenHandlerEnded, 0);  // nothing ran inside the handler

        EXPECT_EQ(c->ticks, n);
        EXPECT_EQ(c->seconds, 30000 - n);  // in order, one second each
        EXPECT_EQ(c->maxRunning, 1);
        ASSERT_EQ(c->frames.size(), size_t(n));
        EXPECT_EQ(std::count(c->frames.begin(), c->frames.end(), c->frames.front()), n)
            << "a tick ran deeper in the stack than the one before it: delivered nested";
        EXPECT_EQ(c->Timer1.heldTicks(), 0);
        EXPECT_EQ(platform::heldCount(), 0u);
        Clock::unload();
        settle();
    }
}

// A queue of held work that grew by one item per tick, delivered by nesting, overflowed the stack.
TEST_F(TimerTest, FiftyThousandHeldTicksAreOneEntryAndRunFromALoop) {
    Clock* c = runningClock(60000, 20);
    const Box box = handlerWithABoxOpenFor(50000);
    EXPECT_EQ(box.heldItems, 1u);
    EXPECT_EQ(c->ticks, 50000);
    EXPECT_EQ(c->maxRunning, 1);
    EXPECT_EQ(c->frames.front(), c->frames.back());
}

TEST_F(TimerTest, AClockAtThreeSecondsWithABoxOpenForFiveReachesTimeUpOnceAndTicksNoMore) {
    Clock* c = runningClock(3);
    handlerWithABoxOpenFor(5);
    EXPECT_EQ(c->seconds, 0);
    EXPECT_EQ(c->timeUps, 1);
    EXPECT_EQ(c->ticks, 3);
    EXPECT_EQ(c->ticksAfterTimeUp, 0);
    EXPECT_FALSE(c->Timer1.enabled());
    EXPECT_EQ(c->Timer1.heldTicks(), 0);
    EXPECT_EQ(platform::heldCount(), 0u);
}

// What the handler does after its box decides whether the ticks held meanwhile still come.
TEST_F(TimerTest, HeldTicksAreDroppedOnceTheirRunIsOver) {
    const struct {
        const char* name;
        std::function<void()> afterBox;
        int ticks;
    } cases[] = {
        {"nothing: all three come", [] {}, 3},
        {"disabled", [] { Clock::get()->Timer1.setEnabled(false); }, 0},
        {"another interval", [] { Clock::get()->Timer1.setInterval(500); }, 0},
        {"interval 0", [] { Clock::get()->Timer1.setInterval(0); }, 0},
        {"stopped and started again",
         [] {
             Clock::get()->Timer1.setEnabled(false);
             Clock::get()->Timer1.setEnabled(true);
         },
         0},
        {"enabled again while running: the same run", [] { Clock::get()->Timer1.setEnabled(true); }, 3},
        {"the same interval again: the same run", [] { Clock::get()->Timer1.setInterval(1000); }, 3},
        {"form unloaded", [] { Clock::unload(); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Clock::allTicks = 0;
        runningClock(30000);
        const Box box = handlerWithABoxOpenFor(3, c.afterBox);
        EXPECT_EQ(box.heldTicks, 3);
        EXPECT_EQ(Clock::allTicks, c.ticks);
        EXPECT_EQ(platform::heldCount(), 0u);
        Clock::unload();
        settle();
        EXPECT_EQ(Clock::allTicks, c.ticks);
    }
}

// Two clocks held in one box: each gets all its own ticks, one at a time.
TEST_F(TimerTest, TwoTimersHoldOneEntryEach) {
    Clock* c = runningClock(30000);
    platform::Timer second(c);
    int secondTicks = 0;
    second.onTimer([&] { ++secondTicks; });
    second.setInterval(1000);
    second.setEnabled(true);
    std::vector<QTimer*> timers;
    for (QTimer* t : c->window()->findChildren<QTimer*>()) timers.push_back(t);
    ASSERT_EQ(timers.size(), 2u);
    std::size_t held = 0;
    platform::setMsgBoxResponder([&](const QString&, platform::MsgStyle, const QString&) {
        for (int i = 0; i < 4; ++i)
            for (QTimer* t : timers) QMetaObject::invokeMethod(t, "timeout");
        held = platform::heldCount();
        return platform::MsgAnswer::Ok;
    });
    platform::dispatch([] { platform::MsgBox(QStringLiteral("Sure?"), platform::MsgStyle::Ok); });
    EXPECT_EQ(held, 2u);
    EXPECT_EQ(c->ticks, 4);
    EXPECT_EQ(secondTicks, 4);
    EXPECT_EQ(c->maxRunning, 1);
    second.setEnabled(false);
}

}  // namespace
