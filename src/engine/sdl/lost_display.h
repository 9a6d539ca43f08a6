// A display whose server goes away, as at a logout or a shutdown, is a quit like any other.
//
// Xlib's own answer to a lost connection is to end the process there and then, inside the wait for events, before the
// game could save. While the window is watched, a lost connection in play is only noted and queued as SDL's quit event,
// which also wakes a wait for events. From then on nothing more may be asked of the display: no dialog can be shown,
// and closing the window would wait forever on the connection that is gone.
#pragma once

#include <SDL.h>

namespace engine {

// Does nothing on a display that is not reached through Xlib. Lasts until `StopWatchingDisplay`.
void WatchForLostDisplay(SDL_Window& window);
void StopWatchingDisplay();
[[nodiscard]] bool IsDisplayLost();

// For the game's last save done: all that is left is closing the window. If the display has gone, or goes while the
// window closes, the process ends at once, with `status`.
void EndProcessIfDisplayLost(int status);

}  // namespace engine
