/*
 * Settles tasks and resumes whoever waits on them, and links live routines into a list, newest
 * first, so that the waiting ones can be freed at the end.
 */
#include "core/tasks/ko_task.h"

#include <stdexcept>
#include <string>

#include "core/log_printer.h"

namespace game {
namespace {

constinit detail::Routine* newestRoutine = nullptr;

}  // namespace

void (*ExceptionHandler)(const std::exception_ptr&) = LogPrinter::Error;

void ReportUnawaited(const std::exception_ptr& failure) noexcept {
    if (ExceptionHandler) ExceptionHandler(failure);
}

// Destroying a frame runs ~Routine, which moves newestRoutine on; that is what ends the loop.
void DestroySuspendedRoutines() noexcept {
    while (newestRoutine) newestRoutine->frame.destroy();
}

namespace detail {

void Outcome::Settle(AwaiterStatus outcome) {
    status = outcome;
    // Resuming may release the last handle to this task, so the field is cleared beforehand and
    // nothing here is read afterwards.
    if (continuation) std::exchange(continuation, nullptr).resume();
}

void Outcome::RequirePending() const {
    if (status != AwaiterStatus::Pending) throw std::logic_error("TaskT_TransitionToFinal_AlreadyCompleted");
}

void Outcome::RequireSuccess(bool hasValue) const {
    if (status == AwaiterStatus::Succeeded) return;
    if (status == AwaiterStatus::Faulted) std::rethrow_exception(failure);
    throw std::logic_error(std::string(hasValue ? "KTask" : "KoTask") +
                           " does not allow call GetResult directly when task not completed. Please use 'await'.");
}

Routine::Routine() noexcept : next(std::exchange(newestRoutine, this)) {
    if (next) next->previous = this;
}

// A routine without a previous one is the head, so newestRoutine itself moves on.
Routine::~Routine() {
    (previous ? previous->next : newestRoutine) = next;
    if (next) next->previous = previous;
}

}  // namespace detail
}  // namespace game
