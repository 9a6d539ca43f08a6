#include "engine/sdl/session_end.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

#include <SDL_syswm.h>
#include <unistd.h>

#include "engine/log.h"

namespace engine {
namespace {

bool HasHandler(int signal) {
    struct sigaction current{};
    return sigaction(signal, nullptr, &current) == 0 && current.sa_handler != SIG_DFL && current.sa_handler != SIG_IGN;
}

// SDL turns SIGTERM into its quit event at its next look at the events. The hang-up has already broken a wait for
// events.
void PassOnHangUp(int /*signal*/) { std::raise(SIGTERM); }

std::atomic<bool> displayLost = false;
std::optional<int> closingStatus;
pid_t watcher = 0;
XIOErrorHandler earlierHandler = nullptr;

[[noreturn]] void EndProcess(int status) {
    std::fflush(nullptr);
    _exit(status);
}

// Queued from inside SDL's wait for events, the quit event would go with a wake-up on SDL's other connection to the
// display, whose exit handler is still Xlib's own. SDL turns SIGTERM or SIGINT into the quit event outside the wait.
// Where it handles neither, a loss found inside the wait still ends the process.
void Quit() {
    for (const int signal : {SIGTERM, SIGINT}) {
        if (HasHandler(signal)) {
            std::raise(signal);
            return;
        }
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

// Xlib calls this for whichever of the process's connections finds the loss, and then that connection's exit handler,
// which ends the process unless it is `KeepRunning`. A dialog's process, forked from the game, shares this handler
// and has nothing to save.
int OnConnectionLost(Display* /*display*/) {
    if (getpid() != watcher) _exit(EXIT_FAILURE);  // what it has buffered is the game's
    const bool isFirstNews = !displayLost.exchange(true);
    if (isFirstNews) LogWarning("the display has gone: closing as at a quit");
    if (closingStatus) EndProcess(*closingStatus);
    if (isFirstNews) Quit();
    return 0;
}

// Returning, in place of ending the process, leaves Xlib's calls on this connection doing nothing.
void KeepRunning(Display* /*display*/, void* /*data*/) {}

}  // namespace

void CatchHangUp() {
    struct sigaction hangUp{};
    if (sigaction(SIGHUP, nullptr, &hangUp) != 0 || hangUp.sa_handler != SIG_DFL || !HasHandler(SIGTERM)) return;
    hangUp.sa_handler = PassOnHangUp;
    sigemptyset(&hangUp.sa_mask);
    hangUp.sa_flags = 0;
    sigaction(SIGHUP, &hangUp, nullptr);
}

// Once SDL is gone, SIGTERM ends the process as it comes.
void ReleaseHangUp() {
    struct sigaction hangUp{};
    if (sigaction(SIGHUP, nullptr, &hangUp) == 0 && hangUp.sa_handler == PassOnHangUp) std::signal(SIGHUP, SIG_DFL);
}

void WatchForLostDisplay(SDL_Window& window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (watcher != 0 || !SDL_GetWindowWMInfo(&window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    displayLost = false;
    closingStatus.reset();
    watcher = getpid();
    earlierHandler = XSetIOErrorHandler(OnConnectionLost);
    XSetIOErrorExitHandler(info.info.x11.display, KeepRunning, nullptr);
}

void StopWatchingDisplay() {
    if (std::exchange(watcher, 0) != 0) XSetIOErrorHandler(earlierHandler);
}

bool IsDisplayLost() { return displayLost; }

void EndWhenDisplayIsLost(int status) {
    if (watcher == 0) return;
    if (displayLost) EndProcess(status);
    closingStatus = status;
}

}  // namespace engine
