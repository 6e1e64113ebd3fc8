#include "platform/Dispatch.h"

#include <deque>

#include <QCoreApplication>
#include <QTimer>

#include "platform/Errors.h"

namespace platform {
namespace {

struct Held {
    std::function<void()> work;
    std::function<bool()> stillWanted;
};

int depth = 0;
std::deque<Held> held;
bool delivering = false;

// Delivers the held work one item after the other. Each item runs as a handler of its own, whose
// end would start a delivery again: that one returns at once and this loop goes on, so however
// much was held, nothing is delivered nested in the item before it.
void deliverHeld() {
    if (delivering) return;
    delivering = true;
    while (depth == 0 && !held.empty()) {
        Held item = std::move(held.front());
        held.pop_front();
        if (item.stillWanted && !item.stillWanted()) continue;
        dispatch(item.work);
    }
    delivering = false;
}

}  // namespace

void dispatch(const std::function<void()>& handler) {
    ++depth;
    try {
        handler();
    } catch (const std::exception& e) {
        reportToStderr(QStringLiteral("Run-time error: %1").arg(QString::fromUtf8(e.what())));
    } catch (...) {
        // Whatever was thrown, the handler is over: later handlers and held ticks must still run.
        reportToStderr(QStringLiteral("Run-time error"));
    }
    --depth;
    if (depth == 0) deliverHeld();
}

bool inHandler() {
    return depth > 0;
}

std::size_t heldCount() {
    return held.size();
}

void runWhenIdle(std::function<void()> work, std::function<bool()> stillWanted) {
    if (depth > 0) {
        held.push_back({std::move(work), std::move(stillWanted)});
        return;
    }
    if (stillWanted && !stillWanted()) return;
    dispatch(work);
}

void post(std::function<void()> work, std::function<bool()> stillWanted) {
    QTimer::singleShot(0, QCoreApplication::instance(),
                       [work = std::move(work), stillWanted = std::move(stillWanted)]() mutable {
                           runWhenIdle(std::move(work), std::move(stillWanted));
                       });
}

}  // namespace platform
