#include "engine/sdl/session_end.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include <SDL_syswm.h>
#include <fmt/core.h>
#include <pthread.h>
#include <unistd.h>

#include "engine/log.h"

namespace engine {
namespace {

bool HasHandler(int signal) {
    struct sigaction current{};
    return sigaction(signal, nullptr, &current) == 0 && current.sa_handler != SIG_DFL && current.sa_handler != SIG_IGN;
}

// SDL turns SIGTERM into its quit event at its next look at the events. The hang-up has already broken a sleep.
void PassOnHangUp(int /*signal*/) { std::raise(SIGTERM); }

std::atomic<bool> isWindowGone = false;
std::atomic<bool> isWatching = false;
constexpr int kNotClosing = -1;
std::atomic<int> closingStatus = kNotClosing;
::Window watchedWindow = 0;
std::vector<_XDisplay*> ownConnections;   // covered by the engine, besides the window's
std::vector<_XDisplay*> lostConnections;  // of those
XIOErrorHandler earlierLossHandler = nullptr;
XErrorHandler earlierRefusalHandler = nullptr;

[[noreturn]] void EndProcess(int status) {
    std::fflush(nullptr);
    _exit(status);
}

// `what` is a text with no secrets in it: only static strings and numbers.
void NoteGone(const char* what) {
    if (!isWindowGone.exchange(true)) LogWarning(fmt::format("{}: closing as at a quit", what));
}

// Xlib calls this for whichever of the process's connections finds the loss, and then that connection's exit handler,
// which ends the process unless the connection is covered. One of the engine's own may have been closed by another
// program alone: where the display has really gone, the window's connection finds it too.
int OnConnectionLost(_XDisplay* connection) {
    if (std::ranges::count(ownConnections, connection) > 0) {
        lostConnections.push_back(connection);
        return 0;
    }
    NoteGone("the display has gone");
    if (const int status = closingStatus; status != kNotClosing) EndProcess(status);
    return 0;
}

// Returning, in place of ending the process, leaves Xlib's calls on this connection doing nothing.
void KeepRunning(_XDisplay* /*connection*/, void* /*data*/) {}

// Called for a request that failed, which Xlib would end the process for. It may make no request itself.
int OnRequestRefused(_XDisplay* connection, XErrorEvent* error) {
    char reason[160] = "";
    XGetErrorText(connection, error->error_code, reason, sizeof reason);
    LogWarning(
        fmt::format("the display refused request {}.{}: {}", int(error->request_code), int(error->minor_code), reason));
    return 0;
}

}  // namespace

void CatchDesktopSignals() {
    // A line written to an output whose reader has gone is lost, and the game goes on.
    std::signal(SIGPIPE, SIG_IGN);
    // Blocked by whatever started the game, the desktop's quit would never be heard.
    sigset_t quits;
    sigemptyset(&quits);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&quits, signal);
    pthread_sigmask(SIG_UNBLOCK, &quits, nullptr);
    struct sigaction hangUp{};
    if (sigaction(SIGHUP, nullptr, &hangUp) != 0 || hangUp.sa_handler != SIG_DFL || !HasHandler(SIGTERM)) return;
    hangUp.sa_handler = PassOnHangUp;
    sigemptyset(&hangUp.sa_mask);
    hangUp.sa_flags = 0;
    sigaction(SIGHUP, &hangUp, nullptr);
}

// Once SDL is gone, SIGTERM ends the process as it comes.
void ReleaseDesktopSignals() {
    struct sigaction hangUp{};
    if (sigaction(SIGHUP, nullptr, &hangUp) == 0 && hangUp.sa_handler == PassOnHangUp) std::signal(SIGHUP, SIG_DFL);
}

std::optional<X11Window> X11WindowOf(SDL_Window& window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(&window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    return X11Window{info.info.x11.display, info.info.x11.window};
}

void WatchWindow(SDL_Window& window) {
    const std::optional<X11Window> watched = X11WindowOf(window);
    if (isWatching || !watched) return;
    isWindowGone = false;
    closingStatus = kNotClosing;
    watchedWindow = watched->id;
    earlierLossHandler = XSetIOErrorHandler(OnConnectionLost);
    earlierRefusalHandler = XSetErrorHandler(OnRequestRefused);
    XSetIOErrorExitHandler(watched->connection, KeepRunning, nullptr);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    isWatching = true;
}

void StopWatchingWindow() {
    if (!isWatching.exchange(false)) return;
    XSetIOErrorHandler(earlierLossHandler);
    XSetErrorHandler(earlierRefusalHandler);
}

void CoverConnection(_XDisplay& connection) {
    XSetIOErrorExitHandler(&connection, KeepRunning, nullptr);
    ownConnections.push_back(&connection);
}

void ForgetConnection(_XDisplay& connection) {
    std::erase(ownConnections, &connection);
    std::erase(lostConnections, &connection);
}

bool IsConnectionLost(_XDisplay& connection) { return std::ranges::count(lostConnections, &connection) > 0; }

void NoteSystemEvent(const SDL_SysWMmsg& message) {
    if (message.subsystem != SDL_SYSWM_X11) return;
    const XEvent& event = message.msg.x11.event;
    if (event.type == DestroyNotify && event.xdestroywindow.window == watchedWindow) {
        NoteGone("another program destroyed the window");
    }
}

bool IsWindowGone() { return isWindowGone; }

void EndWhenWindowIsGone(int status) {
    if (!isWatching) return;
    if (isWindowGone) EndProcess(status);
    closingStatus = status;
}

}  // namespace engine
