// The ways in which the desktop ends the game from outside, each made a quit like any other, which saves: the hang-up
// of a closed terminal, an output whose reader has gone, a display that goes away, as at a logout or a shutdown, and a
// window that another program destroys.
//
// Xlib's own answer to a lost display, or to a request that the display refuses, is to end the process there and then,
// before the game could save. While the window is watched, either is only noted, and a display or a window that is gone
// makes the window's next look at its events a quit. From then on nothing more may be asked of the display: nothing is
// drawn, no dialog can be shown, and closing the window would wait forever on the connection that is gone.
//
// A connection that Xlib finds lost ends the process unless it is covered. The window's is, and so is each that the
// engine opens itself. SDL keeps one more, which it writes to only from inside its own wait for events: the window
// never sleeps there. A signal is not needed to carry the loss, so the signals that the game was started with do not
// matter to it.
#pragma once

#include <optional>

#include <SDL.h>

struct _XDisplay;

namespace engine {

// The window as Xlib knows it, where SDL reaches the display through Xlib.
struct X11Window {
    _XDisplay* connection;
    unsigned long id;
};
[[nodiscard]] std::optional<X11Window> X11WindowOf(SDL_Window& window);

// The relay lasts from SDL's start to its end, the watch from the window's opening to SDL's end. A hang-up that is
// ignored (nohup) or handled already is left so, and so is one where SDL would not hear a SIGTERM as its quit. A quit
// signal that the game was started with blocked is unblocked; one that it was started to ignore stays ignored. A
// display not reached through Xlib is not watched.
void CatchDesktopSignals();
void ReleaseDesktopSignals();
void WatchWindow(SDL_Window& window);
void StopWatchingWindow();

// A connection of the engine's own to the window's display, from its opening until it is forgotten, just before it is
// closed. Its loss ends only what uses it: where the display has gone, the window's own connection finds that.
void CoverConnection(_XDisplay& connection);
void ForgetConnection(_XDisplay& connection);
[[nodiscard]] bool IsConnectionLost(_XDisplay& connection);

// Hears of the window's destruction among the display's own events, which the watch asks SDL to pass on.
void NoteSystemEvent(const SDL_SysWMmsg& message);

// The display has gone, or the window has been destroyed. Safe to ask from any thread.
[[nodiscard]] bool IsWindowGone();

// Once the game's last save is done, a window that is gone ends the process with `status` at once, whether it went
// before or goes while the window closes.
void EndWhenWindowIsGone(int status);

}  // namespace engine
