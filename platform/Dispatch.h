#pragma once
// One handler at a time. Every event handler of a form runs through dispatch(); timer ticks and
// deferred activations that fall due while a handler is still running (that is, while it waits in a
// modal message box) are held and delivered after it has returned.

#include <cstddef>
#include <functional>

#include <QString>

namespace platform {

// Runs an event handler. A run-time error escaping the handler is reported on standard error and
// stops only that handler, as the program's handlers never crash the program.
void dispatch(const std::function<void()>& handler);

// Whether some handler is running now.
bool inHandler();

// How many items are held now (a timer's held ticks are one item, whatever their number).
std::size_t heldCount();

// Runs `work` now when no handler is running, or holds it until the running one has returned.
// A held item is dropped if `stillWanted` (when given) says no at delivery time.
void runWhenIdle(std::function<void()> work, std::function<bool()> stillWanted = {});

// Queues `work` for the event loop; on delivery it goes through runWhenIdle.
void post(std::function<void()> work, std::function<bool()> stillWanted = {});

}  // namespace platform
