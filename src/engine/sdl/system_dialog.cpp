#include "engine/sdl/system_dialog.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <string_view>

#include <SDL.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include "engine/log.h"
#include "engine/sdl/session_end.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

// Core fonts of the X server, from the most readable down to the one that every server has.
constexpr const char* kFonts[] = {"-misc-fixed-medium-r-normal--15-*-*-*-*-*-iso10646-1",
                                  "-*-*-medium-r-normal--*-120-*-*-*-*-iso10646-1", "fixed"};
constexpr int kBorder = 1;  // where no window manager frames the dialog
constexpr int kPadding = 16;
constexpr int kLineGap = 3;
constexpr int kButtonGap = 10;
constexpr int kButtonInset = 8;
constexpr int kNarrowestButton = 96;
constexpr int kWidestText = 640;  // some 70 characters

using Line = std::vector<XChar2b>;

XChar2b CharacterOf(char32_t character) {
    if (character > 0xFFFF) character = 0xFFFD;  // beyond what a core font can index
    return {static_cast<unsigned char>(character >> 8), static_cast<unsigned char>(character & 0xFF)};
}

Line LineOf(std::string_view text) {
    Line line;
    while (!text.empty()) line.push_back(CharacterOf(TakeCharacter(text)));
    return line;
}

int WidthOf(XFontStruct& font, const Line& line) { return XTextWidth16(&font, line.data(), int(line.size())); }

// Breaks a line at its last space that fits, and inside a word only where the word alone is too wide. The spaces at
// a break are dropped.
std::vector<Line> WrappedLines(XFontStruct& font, std::string_view text, int widest) {
    const auto isSpace = [](const XChar2b& character) { return character.byte1 == 0 && character.byte2 == ' '; };
    std::vector<Line> lines(1);
    bool isBroken = false;  // the line being filled goes on from the one before
    while (!text.empty()) {
        const char32_t character = TakeCharacter(text);
        Line& line = lines.back();
        if (character == '\n') {
            lines.emplace_back();
            isBroken = false;
            continue;
        }
        if (character == ' ' && line.empty() && isBroken) continue;
        line.push_back(CharacterOf(character));
        if (line.size() < 2 || WidthOf(font, line) <= widest) continue;
        auto wordStart = std::find_if(line.rbegin(), line.rend(), isSpace).base();
        auto kept = std::find_if_not(std::make_reverse_iterator(wordStart), line.rend(), isSpace).base();
        if (kept == line.begin()) wordStart = kept = line.end() - 1;  // no word before this one: break inside it
        Line rest(wordStart, line.end());
        line.erase(kept, line.end());
        lines.push_back(std::move(rest));
        isBroken = true;
    }
    return lines;
}

struct Colours {
    unsigned long face, text, button, pressed, edge, chosen;
};

unsigned long PixelOf(Display& display, const char* name, unsigned long otherwise) {
    XColor colour{};
    const Colormap map = DefaultColormap(&display, DefaultScreen(&display));
    return XParseColor(&display, map, name, &colour) && XAllocColor(&display, map, &colour) ? colour.pixel : otherwise;
}

Colours ColoursOf(Display& display) {
    const int screen = DefaultScreen(&display);
    const unsigned long black = BlackPixel(&display, screen), white = WhitePixel(&display, screen);
    return {.face = PixelOf(display, "#ececec", white),
            .text = PixelOf(display, "#202020", black),
            .button = PixelOf(display, "#fafafa", white),
            .pressed = PixelOf(display, "#cfcfcf", white),
            .edge = PixelOf(display, "#8c8c8c", black),
            .chosen = PixelOf(display, "#3a6ea8", black)};
}

struct Button {
    Line label;
    XRectangle area;
};

// The game's window on the screen, and the part of its screen that panels leave free.
struct Placement {
    SDL_Rect owner;
    SDL_Rect usable;
};

Placement PlacementOf(SDL_Window& owner, Display& display, ::Window ownerWindow) {
    Placement placement{};
    XWindowAttributes attributes{};
    ::Window child = 0;
    if (XGetWindowAttributes(&display, ownerWindow, &attributes)) {
        XTranslateCoordinates(&display, ownerWindow, attributes.root, 0, 0, &placement.owner.x, &placement.owner.y,
                              &child);
        placement.owner.w = attributes.width;
        placement.owner.h = attributes.height;
    }
    const int index = std::max(SDL_GetWindowDisplayIndex(&owner), 0);
    if (SDL_GetDisplayUsableBounds(index, &placement.usable) != 0 || placement.usable.w <= 0) {
        const int screen = DefaultScreen(&display);
        placement.usable = {0, 0, DisplayWidth(&display, screen), DisplayHeight(&display, screen)};
    }
    return placement;
}

// Centred on `owner` along one side where that fits, and moved no further than needed to stand within `usable`.
int CentredWithin(int ownerStart, int ownerLength, int usableStart, int usableLength, int length) {
    const int centred = ownerStart + (ownerLength - length) / 2;
    return std::clamp(centred, usableStart, usableStart + std::max(usableLength - length, 0));
}

class X11Dialog final : public DesktopDialog {
public:
    X11Dialog(Display& display, XFontStruct& font, const DialogContent& content)
        : display_(display),
          font_(font),
          colours_(ColoursOf(display)),
          escapeAnswer_(content.escapeAnswer),
          returnAnswer_(content.returnAnswer) {
        for (const std::string& label : content.buttons) buttons_.push_back({LineOf(label), {}});
    }

    ~X11Dialog() override {
        if (window_ != 0) {
            GiveFocusBack();
            XDestroyWindow(&display_, window_);
        }
        if (gc_) XFreeGC(&display_, gc_);
        XFreeFont(&display_, &font_);
        ForgetConnection(display_);
        XCloseDisplay(&display_);
    }

    X11Dialog(const X11Dialog&) = delete;
    X11Dialog& operator=(const X11Dialog&) = delete;

    void Show(SDL_Window& owner, ::Window ownerWindow, const DialogContent& content) {
        const Placement placement = PlacementOf(owner, display_, ownerWindow);
        const int widestText = std::clamp(placement.usable.w - 2 * kPadding, 1, kWidestText);
        lines_ = WrappedLines(font_, content.text, widestText);
        const SDL_Rect& usable = placement.usable;
        const SDL_Rect size = Layout({usable.x, usable.y, usable.w - 2 * kBorder, usable.h - 2 * kBorder});
        const int x = CentredWithin(placement.owner.x, placement.owner.w, usable.x, usable.w, size.w + 2 * kBorder);
        const int y = CentredWithin(placement.owner.y, placement.owner.h, usable.y, usable.h, size.h + 2 * kBorder);
        owner_ = ownerWindow;
        Create(x, y, size.w, size.h);
        Describe(content.title, x, y, size.w, size.h);
        XMapRaised(&display_, window_);
        XFlush(&display_);
    }

    [[nodiscard]] int Socket() const override { return ConnectionNumber(&display_); }

    [[nodiscard]] bool HasNewsRead() const override { return XEventsQueued(&display_, QueuedAlready) > 0; }

    // Closed by another program, the connection leaves nothing to answer.
    [[nodiscard]] std::optional<int> HandleNews() override {
        while (!answer_ && !IsConnectionLost(display_) && XPending(&display_) > 0) {
            XEvent event;
            XNextEvent(&display_, &event);
            OnEvent(event);
        }
        if (IsConnectionLost(display_)) answer_ = escapeAnswer_;
        return answer_;
    }

private:
    [[nodiscard]] int LineHeight() const { return font_.ascent + font_.descent + kLineGap; }

    // Lays the buttons out in a row on the right below the text, and gives the dialog's size, which the screen
    // bounds: text that is too tall for it is cut.
    SDL_Rect Layout(const SDL_Rect& usable) {
        int textWidth = 0;
        for (const Line& line : lines_) textWidth = std::max(textWidth, WidthOf(font_, line));
        const int buttonHeight = font_.ascent + font_.descent + 2 * kButtonInset;
        int rowWidth = -kButtonGap;
        for (Button& button : buttons_) {
            button.area.width = std::max(kNarrowestButton, WidthOf(font_, button.label) + 4 * kButtonInset);
            button.area.height = buttonHeight;
            rowWidth += button.area.width + kButtonGap;
        }
        const int width = std::min(std::max(textWidth, rowWidth) + 2 * kPadding, usable.w);
        const int textHeight = int(lines_.size()) * LineHeight();
        const int height = std::min(textHeight + buttonHeight + 3 * kPadding, usable.h);
        int left = width - kPadding - rowWidth;
        for (Button& button : buttons_) {
            button.area.x = short(left);
            button.area.y = short(height - kPadding - buttonHeight);
            left += button.area.width + kButtonGap;
        }
        return {0, 0, width, height};
    }

    void Create(int x, int y, int width, int height) {
        const int screen = DefaultScreen(&display_);
        XSetWindowAttributes attributes{};
        attributes.background_pixel = colours_.face;
        attributes.border_pixel = colours_.edge;
        attributes.event_mask = ExposureMask | KeyPressMask | ButtonPressMask | ButtonReleaseMask | StructureNotifyMask;
        window_ = XCreateWindow(&display_, RootWindow(&display_, screen), x, y, unsigned(width), unsigned(height),
                                kBorder, CopyFromParent, InputOutput, CopyFromParent,
                                CWBackPixel | CWBorderPixel | CWEventMask, &attributes);
        gc_ = XCreateGC(&display_, window_, 0, nullptr);
        XSetFont(&display_, gc_, font_.fid);
    }

    // What the window manager reads: the dialog's name, its place and fixed size, and whose dialog it is.
    void Describe(const std::string& title, int x, int y, int width, int height) {
        XSizeHints* size = XAllocSizeHints();
        XWMHints* hints = XAllocWMHints();
        if (size && hints) {
            size->flags = PPosition | PSize | PMinSize | PMaxSize;
            size->x = x;
            size->y = y;
            size->width = size->min_width = size->max_width = width;
            size->height = size->min_height = size->max_height = height;
            hints->flags = InputHint | StateHint;
            hints->input = True;
            hints->initial_state = NormalState;
            XSetWMProperties(&display_, window_, nullptr, nullptr, nullptr, 0, size, hints, nullptr);
        }
        XFree(size);
        XFree(hints);
        XStoreName(&display_, window_, title.c_str());
        SetProperty("_NET_WM_NAME", AtomNamed("UTF8_STRING"), 8, title.data(), int(title.size()));
        XSetTransientForHint(&display_, window_, owner_);
        const ::Atom type = AtomNamed("_NET_WM_WINDOW_TYPE_DIALOG"), modal = AtomNamed("_NET_WM_STATE_MODAL");
        SetProperty("_NET_WM_WINDOW_TYPE", XA_ATOM, 32, &type, 1);
        SetProperty("_NET_WM_STATE", XA_ATOM, 32, &modal, 1);
        const long process = getpid();
        SetProperty("_NET_WM_PID", XA_CARDINAL, 32, &process, 1);
        deleteWindow_ = AtomNamed("WM_DELETE_WINDOW");
        XSetWMProtocols(&display_, window_, &deleteWindow_, 1);
    }

    ::Atom AtomNamed(const char* name) { return XInternAtom(&display_, name, False); }

    // Format 32 properties are handed over as longs, whatever their size on the wire.
    void SetProperty(const char* name, ::Atom type, int format, const void* data, int count) {
        XChangeProperty(&display_, window_, AtomNamed(name), type, format, PropModeReplace,
                        static_cast<const unsigned char*>(data), count);
    }

    void OnEvent(const XEvent& event) {
        switch (event.type) {
            case Expose:
                if (event.xexpose.count == 0) Draw();
                return;
            case KeyPress: {
                XKeyEvent key = event.xkey;
                return OnKey(XLookupKeysym(&key, 0));
            }
            case ButtonPress:
                if (event.xbutton.button == Button1) pressed_ = ButtonAt(event.xbutton.x, event.xbutton.y);
                return Draw();
            case ButtonRelease:
                if (event.xbutton.button != Button1) return;
                if (pressed_ && pressed_ == ButtonAt(event.xbutton.x, event.xbutton.y)) answer_ = *pressed_;
                pressed_.reset();
                return Draw();
            case ClientMessage:
                if (::Atom(event.xclient.data.l[0]) == deleteWindow_) answer_ = escapeAnswer_;
                return;
            case MapNotify:
                return TakeFocus();
            case DestroyNotify:  // by another program
                if (event.xdestroywindow.window == window_) {
                    window_ = 0;
                    answer_ = escapeAnswer_;
                }
                return;
        }
    }

    // Where no window manager hands the keys to a new dialog, it takes them from the game's window, and gives them back
    // if it still has them when it closes.
    void TakeFocus() {
        ::Window focus = 0;
        int revertTo = 0;
        XGetInputFocus(&display_, &focus, &revertTo);
        if (focus == owner_) XSetInputFocus(&display_, window_, RevertToParent, CurrentTime);
    }

    void GiveFocusBack() {
        ::Window focus = 0;
        int revertTo = 0;
        if (IsConnectionLost(display_)) return;
        XGetInputFocus(&display_, &focus, &revertTo);
        if (focus == window_) XSetInputFocus(&display_, owner_, RevertToParent, CurrentTime);
    }

    void OnKey(KeySym key) {
        if (key == XK_Return || key == XK_KP_Enter) answer_ = returnAnswer_;
        if (key == XK_Escape) answer_ = escapeAnswer_;
    }

    [[nodiscard]] std::optional<int> ButtonAt(int x, int y) const {
        for (int index = 0; index < int(buttons_.size()); ++index) {
            const XRectangle& area = buttons_[std::size_t(index)].area;
            if (x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height) return index;
        }
        return std::nullopt;
    }

    void Draw() {
        if (window_ == 0) return;
        XClearWindow(&display_, window_);
        XSetForeground(&display_, gc_, colours_.text);
        for (int row = 0; row < int(lines_.size()); ++row) {
            const Line& line = lines_[std::size_t(row)];
            XDrawString16(&display_, window_, gc_, kPadding, kPadding + font_.ascent + row * LineHeight(), line.data(),
                          int(line.size()));
        }
        for (int index = 0; index < int(buttons_.size()); ++index) DrawButton(index);
        XFlush(&display_);
    }

    // The button that Return presses has a coloured edge.
    void DrawButton(int index) {
        const Button& button = buttons_[std::size_t(index)];
        const XRectangle& area = button.area;
        XSetForeground(&display_, gc_, pressed_ == index ? colours_.pressed : colours_.button);
        XFillRectangle(&display_, window_, gc_, area.x, area.y, area.width, area.height);
        const bool isChosen = index == returnAnswer_;
        XSetForeground(&display_, gc_, isChosen ? colours_.chosen : colours_.edge);
        XSetLineAttributes(&display_, gc_, isChosen ? 2 : 1, LineSolid, CapButt, JoinMiter);
        XDrawRectangle(&display_, window_, gc_, area.x, area.y, area.width - 1u, area.height - 1u);
        XSetForeground(&display_, gc_, colours_.text);
        const int x = area.x + (area.width - WidthOf(font_, button.label)) / 2;
        const int y = area.y + (area.height - font_.ascent - font_.descent) / 2 + font_.ascent;
        XDrawString16(&display_, window_, gc_, x, y, button.label.data(), int(button.label.size()));
    }

    Display& display_;
    XFontStruct& font_;
    Colours colours_;
    int escapeAnswer_;
    int returnAnswer_;
    std::vector<Line> lines_;
    std::vector<Button> buttons_;
    ::Window owner_ = 0;
    ::Window window_ = 0;
    GC gc_ = nullptr;
    ::Atom deleteWindow_ = 0;
    std::optional<int> pressed_;
    std::optional<int> answer_;
};

XFontStruct* FirstFont(Display& display) {
    for (const char* name : kFonts) {
        if (XFontStruct* font = XLoadQueryFont(&display, name)) return font;
    }
    return nullptr;
}

// SDL's own dialog, where it is shown, runs in a child process, or in a program that such a child starts. Were the
// game killed with the dialog up, the child would live on: the dialog would stay on the screen, and answering it would
// do nothing. While one is shown, a child forked ends with the game.
class ShowingDialog {
public:
    ShowingDialog() {
        static const bool isRegistered = pthread_atfork(nullptr, nullptr, EndWithTheGame) == 0;
        (void)isRegistered;
        showingGame_ = getpid();
    }
    ~ShowingDialog() { showingGame_ = 0; }
    ShowingDialog(const ShowingDialog&) = delete;
    ShowingDialog& operator=(const ShowingDialog&) = delete;

private:
    // Runs in the child, where only calls that are safe in a signal handler may be made. A game that died before the
    // signal was asked for has left its child to another parent already.
    static void EndWithTheGame() {
        const pid_t game = showingGame_;
        if (game == 0) return;
        if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != game) _exit(EXIT_FAILURE);
    }

    static inline std::atomic<pid_t> showingGame_ = 0;
};

}  // namespace

std::unique_ptr<DesktopDialog> DesktopDialog::Open(SDL_Window& owner, const DialogContent& content) {
    const std::optional<X11Window> ownerWindow = X11WindowOf(owner);
    if (!ownerWindow) return nullptr;
    Display* display = XOpenDisplay(DisplayString(ownerWindow->connection));
    if (!display) {
        LogWarning("no dialog could be shown: the display refused a connection");
        return nullptr;
    }
    CoverConnection(*display);
    XFontStruct* font = FirstFont(*display);
    if (!font) {
        LogWarning("no dialog could be shown: the display has no font");
        XCloseDisplay(display);
        return nullptr;
    }
    auto dialog = std::make_unique<X11Dialog>(*display, *font, content);
    dialog->Show(owner, ownerWindow->id, content);
    return dialog;
}

int ShowWaitingDialog(SDL_Window& owner, const DialogContent& content) {
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (int index = 0; index < int(content.buttons.size()); ++index) {
        Uint32 flags = 0;
        if (index == content.escapeAnswer) flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        if (index == content.returnAnswer) flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        buttons.push_back({flags, index, content.buttons[std::size_t(index)].c_str()});
    }
    const SDL_MessageBoxData dialog{content.isWarning ? SDL_MESSAGEBOX_WARNING : SDL_MESSAGEBOX_INFORMATION,
                                    &owner,
                                    content.title.c_str(),
                                    content.text.c_str(),
                                    int(buttons.size()),
                                    buttons.data(),
                                    nullptr};
    int pressed = content.escapeAnswer;
    const ShowingDialog showing;
    if (SDL_ShowMessageBox(&dialog, &pressed) != 0) {
        LogWarning(std::string("no dialog could be shown: ") + SDL_GetError());
        return content.unshownAnswer;
    }
    return pressed < 0 ? content.escapeAnswer : pressed;
}

}  // namespace engine
