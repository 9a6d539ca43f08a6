#include "engine/sdl/lost_display.h"

#include <atomic>
#include <cstdio>
#include <optional>
#include <utility>

#include <SDL_syswm.h>
#include <unistd.h>

#include "engine/log.h"

namespace engine {
namespace {

std::atomic<bool> displayLost = false;
std::optional<int> closingStatus;
XIOErrorHandler earlierHandler = nullptr;
bool isWatching = false;

[[noreturn]] void EndProcess(int status) {
    std::fflush(nullptr);
    _exit(status);
}

// Xlib calls this for whichever connection of the process finds the loss, SDL has more than one, and then that
// connection's exit handler, which ends the process unless it is `KeepRunning`.
int OnConnectionLost(Display* /*display*/) {
    const bool isFirstNews = !displayLost.exchange(true);
    if (isFirstNews) LogWarning("the display has gone: closing as at a quit");
    if (closingStatus) EndProcess(*closingStatus);
    if (isFirstNews) {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
    return 0;
}

// Returning, in place of ending the process, leaves Xlib's calls on this connection doing nothing.
void KeepRunning(Display* /*display*/, void* /*data*/) {}

}  // namespace

void WatchForLostDisplay(SDL_Window& window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (isWatching || !SDL_GetWindowWMInfo(&window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    displayLost = false;
    closingStatus.reset();
    earlierHandler = XSetIOErrorHandler(OnConnectionLost);
    XSetIOErrorExitHandler(info.info.x11.display, KeepRunning, nullptr);
    isWatching = true;
}

void StopWatchingDisplay() {
    if (std::exchange(isWatching, false)) XSetIOErrorHandler(earlierHandler);
}

bool IsDisplayLost() { return displayLost; }

void EndProcessIfDisplayLost(int status) {
    if (!isWatching) return;
    if (displayLost) EndProcess(status);
    closingStatus = status;
}

}  // namespace engine
