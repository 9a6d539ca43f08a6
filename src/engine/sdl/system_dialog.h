// System dialogs, each a window of its own that belongs to the game's window: it stands above it, and the window
// manager keeps the player's clicks and keys for it until it is answered.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;

namespace engine {

struct DialogContent {
    std::string title;
    std::string text;                  // UTF-8; lines that are too wide are wrapped
    std::vector<std::string> buttons;  // from left to right
    int escapeAnswer = 0;              // the button that Escape and closing the dialog stand for
    int returnAnswer = 0;              // the one that Return presses
    int unshownAnswer = 0;             // the one that stands where no dialog can be shown, or the window goes
    bool isWarning = true;             // or it only informs; SDL's own dialog shows which
    // It answers what the player has just done, a close of the game's window, say: it comes to the front with the
    // keys even from behind another window. A dialog that comes unbidden may stay behind and ask for attention.
    bool isAskedFor = false;
};

// Drawn with Xlib on a connection of its own, transient for the game's window and modal to it, its frame centred on it
// where that fits and wholly on the usable part of its screen, the text cut where it is too tall. It comes when the
// game's window is on the screen, so that one for a minimised game comes as the game is restored. Whenever the game's
// window takes the keys, the dialog takes them on. It does not wait for the answer: its owner hands it the display's
// news beside its own, so that the game's window goes on answering meanwhile. Closing it takes the window.
class DesktopDialog {
public:
    // Null where the window is not reached through Xlib, or the dialog cannot be opened.
    [[nodiscard]] static std::unique_ptr<DesktopDialog> Open(SDL_Window& owner, const DialogContent& content);

    virtual ~DesktopDialog() = default;

    // Where the dialog's news arrives.
    [[nodiscard]] virtual int Socket() const = 0;
    // News that has been read from the socket already, which waiting on it would not see.
    [[nodiscard]] virtual bool HasNewsRead() const = 0;
    // Handles the news that has come, and gives the answer once the player has chosen.
    [[nodiscard]] virtual std::optional<int> HandleNews() = 0;
};

// Where the display is not reached through Xlib: SDL's own dialog, attached to `owner`, which waits for the answer
// and gives `unshownAnswer` when it cannot be shown.
[[nodiscard]] int ShowWaitingDialog(SDL_Window& owner, const DialogContent& content);

}  // namespace engine
