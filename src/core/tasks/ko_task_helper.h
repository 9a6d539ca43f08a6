// Waiting for several tasks at once.
#pragma once

#include <vector>

#include "core/tasks/ko_cancellation_token.h"
#include "core/tasks/ko_task.h"

namespace game::KoTaskHelper {

[[nodiscard]] inline bool IsCancel(const KoCancellationToken& token) { return token.IsDispose(); }

// A task that fails counts as finished: its failure goes to the ExceptionHandler, never to the combined wait.
KoTask<> WaitAll(const std::vector<KoTask<>>& tasks);
KoTask<> WaitAny(const std::vector<KoTask<>>& tasks);

}  // namespace game::KoTaskHelper
