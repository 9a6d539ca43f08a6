// The ways in which the desktop ends the game from outside, each made a quit like any other, which saves: the hang-up
// of a closed terminal, and a display that goes away, as at a logout or a shutdown.
//
// Xlib's own answer to a lost display is to end the process there and then, inside the wait for events, before the
// game could save. While the window is watched, the loss is only noted and turned into SDL's quit. From then on
// nothing more may be asked of the display: no dialog can be shown, and closing the window would wait forever on the
// connection that is gone.
#pragma once

#include <SDL.h>

namespace engine {

// The relay lasts from SDL's start to its end, the watch from the window's opening to SDL's end. A hang-up that is
// ignored (nohup) or handled already is left so, and so is one where SDL would not hear a SIGTERM as its quit. A
// display not reached through Xlib is not watched.
void CatchHangUp();
void ReleaseHangUp();
void WatchForLostDisplay(SDL_Window& window);
void StopWatchingDisplay();

[[nodiscard]] bool IsDisplayLost();

// Once the game's last save is done, a lost display ends the process with `status` at once, whether it went before or
// goes while the window closes.
void EndWhenDisplayIsLost(int status);

}  // namespace engine
