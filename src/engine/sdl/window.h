// The game's window: shows the engine's frames, and reports fingers, focus, size and quitting to it.
#pragma once

#include <string>

#include "engine/geometry.h"
#include "engine/sdl/owned.h"
#include "engine/sdl/presenter.h"

struct _XDisplay;

namespace engine {

class DesktopDialog;
class Engine;
struct DialogContent;

class Window {
public:
    // Throws when there is no display.
    explicit Window(const std::string& title);

    // A picture that cannot be read leaves the desktop's own icon.
    void SetIcon(const std::string& pngPath);

    // Hands on all that has happened. While the engine is out of focus, first sleeps until something does. A window
    // that is gone asks the engine to quit, and is neither drawn nor measured again.
    void PumpEvents(Engine& engine);
    void FitScreen(Engine& engine);
    void Show(Engine& engine);

    // Asks the engine whether the quit that it was asked for may go on, which the player may call off at a question.
    // A quit asked for meanwhile is part of this one.
    [[nodiscard]] bool ConfirmQuit(Engine& engine);

    // Shows a system dialog that belongs to the window, and returns the button pressed. Meanwhile the play is held,
    // but on an Xlib display the window is drawn and answers the desktop, and a quit asked for meanwhile comes at the
    // next look at the events; elsewhere SDL's own dialog waits. A quit ends a dialog that has only one button. With
    // the window gone, or the dialog impossible to show, the answer is the content's `unshownAnswer`. A dialog shown
    // while a quit that the player asked for by closing the window is confirmed comes to the front.
    [[nodiscard]] int ShowDialog(const DialogContent& content);

private:
    struct VideoScope {
        VideoScope();
        ~VideoScope();
    };

    void SleepUntilNews(const DesktopDialog* dialog = nullptr) const;
    void KeepAnswering();
    void OnEvent(const SDL_Event& event, Engine& engine);
    void OnWindowEvent(const SDL_WindowEvent& event, Engine& engine);
    void NoteWindowState(const SDL_WindowEvent& event);
    [[nodiscard]] static bool IsResizeOrExposure(const SDL_WindowEvent& event);
    void Refit(Engine& engine);
    void OnMouseButton(const SDL_MouseButtonEvent& event, Engine& engine) const;
    void OnMouseMotion(const SDL_MouseMotionEvent& event, Engine& engine) const;
    void OnTouch(const SDL_TouchFingerEvent& event, Engine& engine) const;
    [[nodiscard]] Vec2 ScreenPointOfMouse(int x, int y) const;
    [[nodiscard]] Vec2 ScreenPointOfTouch(Vec2 fractions) const;

    VideoScope video_;
    Owned<SDL_Window> window_;
    std::unique_ptr<Presenter> presenter_;
    Vec2 surfaceSize_;
    Vec2 screenSize_;
    Rect viewport_;                 // Where the screen lies on the surface, in real pixels from the top left.
    _XDisplay* display_ = nullptr;  // Where SDL reaches the display through Xlib.
    // Focused until told otherwise, because without a window manager nobody ever tells.
    bool hasFocus_ = true;
    bool isMinimized_ = false;
    bool isQuitHeld_ = false;        // heard while a dialog was up
    bool wasPlayHeld_ = false;       // for a dialog, since the last look at the events
    bool isCloseAsked_ = false;      // through the window, since the last quit was confirmed
    bool isConfirmingQuit_ = false;  // the engine is being asked whether it may quit
};

}  // namespace engine
