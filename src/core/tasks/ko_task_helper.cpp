/*
 * Runs one small coroutine per task, and all of them share a countdown that completes the combined
 * wait on reaching zero.
 */
#include "core/tasks/ko_task_helper.h"

namespace game::KoTaskHelper {
namespace {

struct CoroutineBlocker {
    std::ptrdiff_t count;
    KoTask<> released = KoTask<>::Create();
};

KoVoid RunSubCoroutineAsync(std::shared_ptr<CoroutineBlocker> blocker, KoTask<> task) {
    std::exception_ptr failure;
    try {
        co_await task;
    } catch (...) {
        failure = std::current_exception();
    }
    // Only the step onto zero completes the wait: WaitAny over two tasks counts 1, 0, -1, so the
    // later one cannot complete it again. A failure is rethrown after the count, so it cannot hold
    // up the others.
    if (--blocker->count == 0) blocker->released.SetResult();
    if (failure) std::rethrow_exception(failure);
}

KoTask<> WaitFor(std::ptrdiff_t count, const std::vector<KoTask<>>& tasks) {
    if (tasks.empty()) return KoTask<>::CompletedTask();
    const auto blocker = std::make_shared<CoroutineBlocker>(count);
    for (const KoTask<>& task : tasks) RunSubCoroutineAsync(blocker, task);
    return blocker->released;
}

}  // namespace

KoTask<> WaitAll(const std::vector<KoTask<>>& tasks) { return WaitFor(std::ssize(tasks), tasks); }
KoTask<> WaitAny(const std::vector<KoTask<>>& tasks) { return WaitFor(1, tasks); }

}  // namespace game::KoTaskHelper
