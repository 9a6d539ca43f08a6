#include "engine/sdl/window.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <utility>

#include <SDL_image.h>
#include <SDL_syswm.h>
#include <poll.h>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/sdl/session_end.h"
#include "engine/sdl/system_dialog.h"

namespace engine {
namespace {

constexpr int kSmallestHeight = 320;
// How long a sleep lasts at most: what SDL hears without the display's saying, a signal that came just as the sleep
// began, say, waits no longer than this.
constexpr int kLongestSleepMilliseconds = 500;
constexpr float kShareOfDisplayHeight = 0.9f;

// The mouse buttons are negative, to keep clear of the touch devices' own numbers.
constexpr ContactId ContactOfButton(int button) { return -button; }
constexpr int kFingerButtons[] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT};

int WidthFor(int height) { return int(float(height) * kLayoutWidth / kMinLayoutHeight); }

int OpeningHeight() {
    SDL_Rect display{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &display);
    // A multiple of 16 gives a width of whole pixels.
    const int height = int(float(display.h) * kShareOfDisplayHeight) / 16 * 16;
    return std::clamp(height, kSmallestHeight, int(kMinLayoutHeight));
}

// Left to itself, SDL falls back on a driver that shows nothing.
bool StartVisibleVideo() {
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER)) return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    const auto start = [](const char* variable, const char* driver) {
        return SDL_getenv(variable) && SDL_SetHint(SDL_HINT_VIDEODRIVER, driver) &&
               SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    };
    return start("DISPLAY", "x11") || start("WAYLAND_DISPLAY", "wayland");
}

}  // namespace

Window::VideoScope::VideoScope() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (!StartVisibleVideo()) throw std::runtime_error("there is no display to open a window on");
    CatchDesktopSignals();
}

Window::VideoScope::~VideoScope() {
    ReleaseDesktopSignals();
    SDL_Quit();
    StopWatchingWindow();
}

Window::Window(const std::string& title) {
    const int height = OpeningHeight();
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WidthFor(height),
                                   height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_.get(), WidthFor(kSmallestHeight), kSmallestHeight);
    presenter_ = MakeGpuPresenter(*window_);
    if (!presenter_) presenter_ = MakeSoftwarePresenter(*window_);
    SDL_ShowWindow(window_.get());
    WatchWindow(*window_);
    if (const std::optional<X11Window> x11 = X11WindowOf(*window_)) display_ = x11->connection;
}

void Window::SetIcon(const std::string& pngPath) {
    const Owned<SDL_Surface> icon(IMG_Load(pngPath.c_str()));
    if (icon) SDL_SetWindowIcon(window_.get(), icon.get());
}

void Window::FitScreen(Engine& engine) {
    if (IsWindowGone()) return;
    const auto [width, height] = presenter_->SurfaceSize();
    engine.SetSurfaceSize(width, height);
    surfaceSize_ = {float(width), float(height)};
    screenSize_ = engine.ScreenSize();
    const Vec2 size = screenSize_ * engine.PixelScale();
    const Vec2 margin = (surfaceSize_ - size) / 2;
    viewport_ = Rect::FromSize({std::max(0.0f, std::floor(margin.x)), std::max(0.0f, std::floor(margin.y))}, size);
}

void Window::Show(Engine& engine) {
    if (IsWindowGone()) return;
    engine.KeepsScreenAwake() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    presenter_->Present(engine.Draw(), int(viewport_.min.x), int(viewport_.min.y));
}

void Window::PumpEvents(Engine& engine) {
    if (std::exchange(isQuitHeld_, false)) engine.RequestQuit();
    if (std::exchange(wasPlayHeld_, false)) {
        engine.GetInput().CancelAll();  // a finger lifted meanwhile was not heard
        Refit(engine);
    }
    if (!engine.IsFocused() && !engine.IsQuitRequested()) SleepUntilNews();
    SDL_Event event;
    while (SDL_PollEvent(&event)) OnEvent(event, engine);
    if (IsWindowGone()) engine.RequestQuit();
    engine.SetFocused(hasFocus_ && !isMinimized_);
}

bool Window::ConfirmQuit(Engine& engine) {
    isConfirmingQuit_ = true;
    const bool isConfirmed = engine.ConfirmQuit();
    isConfirmingQuit_ = isCloseAsked_ = isQuitHeld_ = false;
    return isConfirmed;
}

int Window::ShowDialog(const DialogContent& asked) {
    if (IsWindowGone()) return asked.unshownAnswer;
    DialogContent content = asked;
    content.isAskedFor = asked.isAskedFor || (isConfirmingQuit_ && isCloseAsked_);
    wasPlayHeld_ = true;
    presenter_->PresentAgain();  // a window that has shown nothing yet shows black, not what lies behind it
    if (!display_) return ShowWaitingDialog(*window_, content);
    const std::unique_ptr<DesktopDialog> dialog = DesktopDialog::Open(*window_, content);
    if (!dialog) return content.unshownAnswer;
    // A dialog that only tells gives way to a quit, which must not wait on the player: at a logout, say.
    const bool givesWayToQuit = content.buttons.size() == 1;
    for (;;) {
        if (const std::optional<int> answer = dialog->HandleNews())
            return IsWindowGone() ? content.unshownAnswer : *answer;
        KeepAnswering();
        if (IsWindowGone()) return content.unshownAnswer;
        if (isQuitHeld_ && givesWayToQuit) return content.escapeAnswer;
        SleepUntilNews(dialog.get());
    }
}

// Not in SDL's own wait for events, which is woken through SDL's second connection to the display: a display lost
// meanwhile would end the process there. A signal breaks the sleep.
void Window::SleepUntilNews(const DesktopDialog* dialog) const {
    if (!display_) {
        SDL_WaitEventTimeout(nullptr, kLongestSleepMilliseconds);
        return;
    }
    if (XEventsQueued(display_, QueuedAlready) > 0 || (dialog && dialog->HasNewsRead())) return;
    pollfd news[] = {{.fd = ConnectionNumber(display_), .events = POLLIN, .revents = 0},
                     {.fd = dialog ? dialog->Socket() : -1, .events = POLLIN, .revents = 0}};
    poll(news, std::size(news), kLongestSleepMilliseconds);
}

// While a dialog is up the play is held, and what would reach the game is kept for after it or dropped. The window
// still answers the desktop, and shows its last picture again wherever it was covered, fitted to its new size where it
// was resized: the engine is not drawn from inside game code.
void Window::KeepAnswering() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                isQuitHeld_ = true;
                break;
            case SDL_WINDOWEVENT:
                NoteWindowState(event.window);
                if (IsResizeOrExposure(event.window) && !IsWindowGone()) presenter_->PresentAgain();
                break;
            case SDL_RENDER_DEVICE_RESET:
                presenter_->ForgetTextures();
                break;
            case SDL_SYSWMEVENT:
                NoteSystemEvent(*event.syswm.msg);
                break;
        }
    }
}

void Window::OnEvent(const SDL_Event& event, Engine& engine) {
    switch (event.type) {
        case SDL_QUIT:  // Also SIGINT, SIGTERM and SIGHUP.
            return engine.RequestQuit();
        case SDL_WINDOWEVENT:
            return OnWindowEvent(event.window, engine);
        case SDL_RENDER_DEVICE_RESET:
            return presenter_->ForgetTextures();
        case SDL_SYSWMEVENT:
            return NoteSystemEvent(*event.syswm.msg);
    }
    // No frame would take it, and it would all arrive at once when the player comes back.
    if (!hasFocus_) return;

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return OnMouseButton(event.button, engine);
        case SDL_MOUSEMOTION:
            return OnMouseMotion(event.motion, engine);
        case SDL_MOUSEWHEEL:
            return engine.GetInput().Scroll(ScreenPointOfMouse(event.wheel.mouseX, event.wheel.mouseY),
                                            event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return OnTouch(event.tfinger, engine);
        case SDL_TEXTINPUT:
            return engine.GetInput().Type(event.text.text);
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_BACKSPACE) engine.GetInput().Type("\b");
    }
}

void Window::OnWindowEvent(const SDL_WindowEvent& event, Engine& engine) {
    NoteWindowState(event);
    if (IsResizeOrExposure(event)) Refit(engine);
}

void Window::NoteWindowState(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE:  // the quit follows
            isCloseAsked_ = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            hasFocus_ = true;
            isMinimized_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            hasFocus_ = false;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            isMinimized_ = event.event == SDL_WINDOWEVENT_MINIMIZED;
            break;
    }
}

bool Window::IsResizeOrExposure(const SDL_WindowEvent& event) {
    return event.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.event == SDL_WINDOWEVENT_EXPOSED;
}

// A frame in play draws the window anew anyway.
void Window::Refit(Engine& engine) {
    FitScreen(engine);
    if (!engine.IsFocused()) Show(engine);
}

void Window::OnMouseButton(const SDL_MouseButtonEvent& event, Engine& engine) const {
    if (!std::ranges::count(kFingerButtons, event.button)) return;
    const Vec2 point = ScreenPointOfMouse(event.x, event.y);
    if (event.state == SDL_RELEASED) {
        engine.GetInput().Release(point, ContactOfButton(event.button));
    } else if (Rect{{}, screenSize_}.Contains(point)) {
        engine.GetInput().Press(point, ContactOfButton(event.button));
    }
}

void Window::OnMouseMotion(const SDL_MouseMotionEvent& event, Engine& engine) const {
    for (const int button : kFingerButtons) {
        if (!(event.state & SDL_BUTTON(button))) continue;
        engine.GetInput().Move(ScreenPointOfMouse(event.x, event.y), ContactOfButton(button));
    }
}

void Window::OnTouch(const SDL_TouchFingerEvent& event, Engine& engine) const {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A touchpad moves the mouse.
    const Vec2 point = ScreenPointOfTouch({event.x, event.y});
    if (event.type == SDL_FINGERUP) {
        engine.GetInput().Release(point, event.fingerId);
    } else if (event.type == SDL_FINGERMOTION) {
        engine.GetInput().Move(point, event.fingerId);
    } else if (Rect{{}, screenSize_}.Contains(point)) {
        engine.GetInput().Press(point, event.fingerId);
    }
}

// The window's own units are not real pixels on a dense display.
Vec2 Window::ScreenPointOfMouse(int x, int y) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return ScreenPointOfTouch({(float(x) + 0.5f) / float(width), (float(y) + 0.5f) / float(height)});
}

Vec2 Window::ScreenPointOfTouch(Vec2 fractions) const {
    const Vec2 pixel = fractions * surfaceSize_ - viewport_.min;
    return screenSize_ * Vec2{pixel.x / viewport_.Width(), 1 - pixel.y / viewport_.Height()};
}

}  // namespace engine
