#include "engine/sdl/system_dialog.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <initializer_list>
#include <string_view>

#include <SDL.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <poll.h>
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
// How long the dialog waits at most for the window manager to say how it frames it, and for any other reply.
constexpr int kFrameWaitMilliseconds = 300;
constexpr int kLongestWaitMilliseconds = 2000;
constexpr int kMostMoves = 3;
constexpr int kSettlingMilliseconds = 200;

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

// What a window manager's frame adds to a window on each side.
struct Edges {
    int left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const Edges&) const = default;
};

// The part of the game's screen that panels leave free.
SDL_Rect UsableAreaOf(SDL_Window& owner, Display& display) {
    SDL_Rect usable{};
    const int index = std::max(SDL_GetWindowDisplayIndex(&owner), 0);
    if (SDL_GetDisplayUsableBounds(index, &usable) != 0 || usable.w <= 0) {
        const int screen = DefaultScreen(&display);
        usable = {0, 0, DisplayWidth(&display, screen), DisplayHeight(&display, screen)};
    }
    return usable;
}

// Where a window stands on the screen, its frame left out.
SDL_Rect AreaOf(Display& display, ::Window window) {
    SDL_Rect area{};
    XWindowAttributes attributes{};
    ::Window child = 0;
    if (XGetWindowAttributes(&display, window, &attributes)) {
        XTranslateCoordinates(&display, window, attributes.root, 0, 0, &area.x, &area.y, &child);
        area.w = attributes.width;
        area.h = attributes.height;
    }
    return area;
}

// Centred on `owner` along one side where that fits, and moved no further than needed to stand within `usable`.
int CentredWithin(int ownerStart, int ownerLength, int usableStart, int usableLength, int length) {
    const int centred = ownerStart + (ownerLength - length) / 2;
    return std::clamp(centred, usableStart, usableStart + std::max(usableLength - length, 0));
}

// Viewable: mapped, and so are all the windows it stands in, a window manager's frame among them. Only such a window
// can take the keys.
bool IsViewableWindow(Display& display, ::Window window) {
    XWindowAttributes attributes{};
    return window != 0 && XGetWindowAttributes(&display, window, &attributes) && attributes.map_state == IsViewable;
}

// A window manager redirects what the root's children ask for.
bool HasWindowManager(Display& display) {
    XWindowAttributes root{};
    return XGetWindowAttributes(&display, DefaultRootWindow(&display), &root) &&
           (root.all_event_masks & SubstructureRedirectMask) != 0;
}

// A property of 32-bit items, which Xlib hands over as longs.
std::vector<long> ItemsOf(Display& display, ::Window window, ::Atom property, ::Atom type) {
    ::Atom typeFound = 0;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    std::vector<long> items;
    if (XGetWindowProperty(&display, window, property, 0, 1024, False, type, &typeFound, &format, &count, &left,
                           &data) == Success &&
        typeFound == type && format == 32) {
        const auto* values = reinterpret_cast<const long*>(data);
        items.assign(values, values + count);
    }
    if (data) XFree(data);
    return items;
}

std::optional<Edges> EdgesOf(Display& display, ::Window window) {
    const std::vector<long> edges =
        ItemsOf(display, window, XInternAtom(&display, "_NET_FRAME_EXTENTS", False), XA_CARDINAL);
    if (edges.size() < 4) return std::nullopt;
    return Edges{int(edges[0]), int(edges[1]), int(edges[2]), int(edges[3])};
}

bool IsSupported(Display& display, const char* feature) {
    const std::vector<long> supported =
        ItemsOf(display, DefaultRootWindow(&display), XInternAtom(&display, "_NET_SUPPORTED", False), XA_ATOM);
    return std::ranges::count(supported, long(XInternAtom(&display, feature, False))) > 0;
}

// A property of `window` that changed.
struct PropertyChange {
    ::Window window;
    ::Atom property;
};

Bool IsChangeOf(Display* /*display*/, XEvent* event, XPointer change) {
    const auto& wanted = *reinterpret_cast<const PropertyChange*>(change);
    return event->type == PropertyNotify && event->xproperty.window == wanted.window &&
           event->xproperty.atom == wanted.property;
}

// Waits no longer than `milliseconds` for the change, and leaves all other news queued.
std::optional<XPropertyEvent> WaitForChange(Display& display, PropertyChange change, int milliseconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        XEvent event;
        if (XCheckIfEvent(&display, &event, IsChangeOf, reinterpret_cast<XPointer>(&change))) return event.xproperty;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || IsConnectionLost(display)) return std::nullopt;
        pollfd news{.fd = ConnectionNumber(&display), .events = POLLIN, .revents = 0};
        poll(&news, 1, int(left.count()));
    }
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
        owner_ = ownerWindow;
        hasWindowManager_ = HasWindowManager(display_);
        usable_ = UsableAreaOf(owner, display_);
        text_ = content.text;
        Create();
        Describe(content.title);
        frame_ = FrameEdges();
        if (content.isAskedFor) MarkAsAskedFor();
        // The dialog's own connection hears when the game's window takes the keys, and when it shows.
        XSelectInput(&display_, owner_, FocusChangeMask | StructureNotifyMask | VisibilityChangeMask);
        isOwnerAway_ = !IsViewableWindow(display_, owner_);
        // The player who closes a minimised game from a taskbar gets it back with the question.
        if (isOwnerAway_ && askedAt_ != CurrentTime && hasWindowManager_) {
            AskToBeActive(owner_);
        }
        MapOnceOwnerShows();
    }

    [[nodiscard]] int Socket() const override { return ConnectionNumber(&display_); }

    [[nodiscard]] bool HasNewsRead() const override { return XEventsQueued(&display_, QueuedAlready) > 0; }

    // Closed by another program, the connection leaves nothing to answer.
    [[nodiscard]] std::optional<int> HandleNews() override {
        if (!isMapped_ && !IsConnectionLost(display_)) MapOnceOwnerShows();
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

    // Lays the dialog out for the room that `frame` leaves it on the screen, and centres the frame on the game's
    // window. A window manager puts a dialog's frame where the dialog asks for its own window.
    void Place(const Edges& frame) {
        frame_ = frame;
        const int roomWidth = std::max(usable_.w - frame.left - frame.right - 2 * kBorder, 1);
        const int roomHeight = std::max(usable_.h - frame.top - frame.bottom - 2 * kBorder, 1);
        lines_ = WrappedLines(font_, text_, std::clamp(roomWidth - 2 * kPadding, 1, kWidestText));
        const SDL_Point size = Layout(roomWidth, roomHeight);
        const SDL_Rect owner = AreaOf(display_, owner_);
        const int frameWidth = size.x + 2 * kBorder + frame.left + frame.right;
        const int frameHeight = size.y + 2 * kBorder + frame.top + frame.bottom;
        const int x = CentredWithin(owner.x, owner.w, usable_.x, usable_.w, frameWidth);
        const int y = CentredWithin(owner.y, owner.h, usable_.y, usable_.h, frameHeight);
        framePlace_ = askedPlace_ = {x, y};
        isPlaced_ = false;
        FixPlace(x, y, size);
        XMoveResizeWindow(&display_, window_, x, y, unsigned(size.x), unsigned(size.y));
        if (isMapped_) Draw();
    }

    // A window manager that frames the dialog otherwise than it said is heard as it does. One that says nothing of its
    // frames may also read a move otherwise than as the frame's: it is asked again for the difference, a few times and
    // only until the frame has stood where it should, so that the player may move it.
    void OnFrameChange() {
        if (!isMapped_ || moves_ == kMostMoves) return;
        const std::optional<Edges> told = EdgesOf(display_, window_);
        const std::optional<Edges> frame = told ? told : MeasuredFrame();
        if (!frame) return;
        if (*frame != frame_) {
            ++moves_;
            return Place(*frame);
        }
        const SDL_Rect inner = AreaOf(display_, window_);
        const SDL_Point off{framePlace_.x - (inner.x - frame->left), framePlace_.y - (inner.y - frame->top)};
        if (told || isPlaced_ || (off.x == 0 && off.y == 0)) {
            isPlaced_ = true;
            return;
        }
        ++moves_;
        askedPlace_ = {askedPlace_.x + off.x, askedPlace_.y + off.y};
        XMoveWindow(&display_, window_, askedPlace_.x, askedPlace_.y);
    }

    // The frame as it stands: the window that holds the dialog among the root's children, border included.
    [[nodiscard]] std::optional<Edges> MeasuredFrame() {
        ::Window frame = window_, root = 0, parent = 0;
        for (;;) {
            ::Window* children = nullptr;
            unsigned count = 0;
            if (!XQueryTree(&display_, frame, &root, &parent, &children, &count)) return std::nullopt;
            if (children) XFree(children);
            if (parent == root) break;
            frame = parent;
        }
        int x = 0, y = 0;
        unsigned width = 0, height = 0, border = 0, depth = 0;
        if (frame == window_ || !XGetGeometry(&display_, frame, &root, &x, &y, &width, &height, &border, &depth)) {
            return std::nullopt;
        }
        const SDL_Rect inner = AreaOf(display_, window_);
        const int left = inner.x - x, top = inner.y - y;
        const Edges edges{left, int(width + 2 * border) - inner.w - left, top,
                          int(height + 2 * border) - inner.h - top};
        if (std::min({edges.left, edges.right, edges.top, edges.bottom}) < 0) return std::nullopt;  // not framed yet
        return edges;
    }

    // Lays the buttons out in a row on the right below the text, or one below the other where the row is too wide,
    // and gives the dialog's size within the room it has. Text that is too tall for the room is cut above the buttons.
    SDL_Point Layout(int roomWidth, int roomHeight) {
        int textWidth = 0;
        for (const Line& line : lines_) textWidth = std::max(textWidth, WidthOf(font_, line));
        const int buttonHeight = font_.ascent + font_.descent + 2 * kButtonInset;
        const int widestRow = std::max(roomWidth - 2 * kPadding, 1);
        int rowWidth = -kButtonGap, widestButton = 0;
        for (Button& button : buttons_) {
            button.area.width = std::max(kNarrowestButton, WidthOf(font_, button.label) + 4 * kButtonInset);
            button.area.height = buttonHeight;
            rowWidth += button.area.width + kButtonGap;
            widestButton = std::max(widestButton, int(button.area.width));
        }
        const bool isInRow = rowWidth <= widestRow;
        const int count = int(buttons_.size());
        const int buttonsWidth = isInRow ? rowWidth : std::min(widestButton, widestRow);
        const int buttonsHeight = isInRow ? buttonHeight : count * buttonHeight + (count - 1) * kButtonGap;
        const int width = std::min(std::max(textWidth, buttonsWidth) + 2 * kPadding, roomWidth);
        const int shownLines =
            std::clamp((roomHeight - buttonsHeight - 3 * kPadding) / LineHeight(), 0, int(lines_.size()));
        CutText(shownLines, width - 2 * kPadding);
        const int height = std::min(shownLines * LineHeight() + buttonsHeight + 3 * kPadding, roomHeight);
        int left = width - kPadding - buttonsWidth, top = height - kPadding - buttonsHeight;
        for (Button& button : buttons_) {
            button.area.x = short(left);
            button.area.y = short(top);
            if (isInRow) {
                left += button.area.width + kButtonGap;
            } else {
                button.area.width = static_cast<unsigned short>(buttonsWidth);
                top += buttonHeight + kButtonGap;
            }
        }
        return {width, height};
    }

    // Keeps the first `count` lines, the last of them ending in an ellipsis where any are dropped.
    void CutText(int count, int widest) {
        if (count >= int(lines_.size())) return;
        lines_.resize(std::size_t(count));
        if (lines_.empty()) return;
        Line& last = lines_.back();
        last.push_back(CharacterOf(U'\u2026'));
        while (last.size() > 1 && WidthOf(font_, last) > widest) last.erase(last.end() - 2);
    }

    void Create() {
        const int screen = DefaultScreen(&display_);
        XSetWindowAttributes attributes{};
        attributes.background_pixel = colours_.face;
        attributes.border_pixel = colours_.edge;
        attributes.event_mask = ExposureMask | KeyPressMask | ButtonPressMask | ButtonReleaseMask |
                                StructureNotifyMask | VisibilityChangeMask | PropertyChangeMask;
        window_ = XCreateWindow(&display_, RootWindow(&display_, screen), 0, 0, 1, 1, kBorder, CopyFromParent,
                                InputOutput, CopyFromParent, CWBackPixel | CWBorderPixel | CWEventMask, &attributes);
        gc_ = XCreateGC(&display_, window_, 0, nullptr);
        XSetFont(&display_, gc_, font_.fid);
    }

    // What the window manager reads: the dialog's name, and whose dialog it is.
    void Describe(const std::string& title) {
        if (XWMHints* hints = XAllocWMHints()) {
            hints->flags = InputHint | StateHint;
            hints->input = True;
            hints->initial_state = NormalState;
            XSetWMHints(&display_, window_, hints);
            XFree(hints);
        }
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

    // The frame that the window manager will put round the dialog, as it says when asked, or else as it has put round
    // the game's window.
    [[nodiscard]] Edges FrameEdges() {
        if (!hasWindowManager_) return {};
        if (IsSupported(display_, "_NET_REQUEST_FRAME_EXTENTS")) {
            SendToWindowManager(AtomNamed("_NET_REQUEST_FRAME_EXTENTS"), {});
            if (WaitForChange(display_, {window_, AtomNamed("_NET_FRAME_EXTENTS")}, kFrameWaitMilliseconds)) {
                if (const std::optional<Edges> edges = EdgesOf(display_, window_)) return *edges;
            }
        }
        return EdgesOf(display_, owner_).value_or(Edges{});
    }

    // The size is fixed, and the place is the frame's.
    void FixPlace(int x, int y, SDL_Point size) {
        XSizeHints* hints = XAllocSizeHints();
        if (!hints) return;
        hints->flags = PPosition | PSize | PMinSize | PMaxSize;
        hints->x = x;
        hints->y = y;
        hints->width = hints->min_width = hints->max_width = size.x;
        hints->height = hints->min_height = hints->max_height = size.y;
        XSetWMNormalHints(&display_, window_, hints);
        XFree(hints);
    }

    // A window manager that keeps new windows from taking the keys while the player works elsewhere lets one through
    // that the player has just asked for: the time of its asking is now, later than anything done since.
    void MarkAsAskedFor() {
        const ::Atom userTime = AtomNamed("_NET_WM_USER_TIME");
        XChangeProperty(&display_, window_, userTime, XA_CARDINAL, 32, PropModeAppend, nullptr, 0);
        const std::optional<XPropertyEvent> change =
            WaitForChange(display_, {window_, userTime}, kLongestWaitMilliseconds);
        if (!change) return;
        askedAt_ = change->time;
        const long time = long(askedAt_);
        SetProperty("_NET_WM_USER_TIME", XA_CARDINAL, 32, &time, 1);
    }

    void SendToWindowManager(::Atom message, std::initializer_list<long> data, ::Window about = 0) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = about != 0 ? about : window_;
        event.xclient.message_type = message;
        event.xclient.format = 32;
        std::ranges::copy(data, event.xclient.data.l);
        XSendEvent(&display_, DefaultRootWindow(&display_), False, SubstructureRedirectMask | SubstructureNotifyMask,
                   &event);
        XFlush(&display_);
    }

    // As an application, at the time of the asking.
    void AskToBeActive(::Window window) {
        SendToWindowManager(AtomNamed("_NET_ACTIVE_WINDOW"), {1, long(askedAt_), 0}, window);
    }

    // A dialog for a game that is minimised, or on another desktop, waits to come with it, until the game's window
    // has stood still for a moment: a window manager may show it moving back to its place.
    void MapOnceOwnerShows() {
        if (isMapped_ || window_ == 0 || !IsViewableWindow(display_, owner_)) return;
        if (isOwnerAway_) {
            const SDL_Rect area = AreaOf(display_, owner_);
            const auto now = std::chrono::steady_clock::now();
            if (!SDL_RectEquals(&area, &ownerSeen_.area)) ownerSeen_ = {area, now};
            if (now - ownerSeen_.time < std::chrono::milliseconds(kSettlingMilliseconds)) return;
        }
        Place(frame_);
        isMapped_ = true;
        XMapRaised(&display_, window_);
        XFlush(&display_);
    }

    // As it comes on the screen. One asked for asks to be the active window.
    void OnShown() {
        if (!IsViewableWindow(display_, window_)) return;
        if (!isShown_ && askedAt_ != CurrentTime && hasWindowManager_) {
            AskToBeActive(window_);
        }
        isShown_ = true;
        OnFrameChange();
        PassFocusOn();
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
                return OnShown();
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
            case FocusIn:
                if (event.xfocus.window == owner_ && event.xfocus.detail != NotifyPointer) PassFocusOn();
                return;
            case MapNotify:
            case VisibilityNotify:
                return event.xany.window == owner_ ? MapOnceOwnerShows() : OnShown();
            case ConfigureNotify:
                if (event.xconfigure.window == window_) OnFrameChange();
                return;
            case PropertyNotify:
                if (event.xproperty.atom == AtomNamed("_NET_FRAME_EXTENTS")) OnFrameChange();
                return;
            case DestroyNotify:  // by another program
                if (event.xdestroywindow.window == window_) {
                    window_ = 0;
                    answer_ = escapeAnswer_;
                }
                if (event.xdestroywindow.window == owner_) owner_ = 0;
                return;
        }
    }

    // Whenever the game's window takes the keys while the dialog is up, a click on it, say, the dialog takes them on:
    // not every window manager hands them to a modal dialog, and where none runs, nobody does.
    void PassFocusOn() {
        ::Window focus = 0;
        int revertTo = 0;
        XGetInputFocus(&display_, &focus, &revertTo);
        if (focus == owner_ && owner_ != 0 && IsViewableWindow(display_, window_)) {
            XSetInputFocus(&display_, window_, RevertToParent, CurrentTime);
            XFlush(&display_);
        }
    }

    // Where no window manager hands them back, the game's window takes the keys again if the dialog still has them.
    void GiveFocusBack() {
        ::Window focus = 0;
        int revertTo = 0;
        if (IsConnectionLost(display_) || hasWindowManager_) return;
        XGetInputFocus(&display_, &focus, &revertTo);
        if (focus == window_ && IsViewableWindow(display_, owner_))
            XSetInputFocus(&display_, owner_, RevertToParent, CurrentTime);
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
    std::string text_;
    std::vector<Line> lines_;  // as shown
    std::vector<Button> buttons_;
    SDL_Rect usable_{};
    Edges frame_;
    SDL_Point framePlace_{};  // the frame's top left corner as it should stand
    SDL_Point askedPlace_{};  // what the window last asked for
    bool isPlaced_ = false;   // the frame has stood there
    int moves_ = 0;           // asked for since the dialog came
    ::Window owner_ = 0;
    ::Window window_ = 0;
    GC gc_ = nullptr;
    ::Atom deleteWindow_ = 0;
    bool hasWindowManager_ = false;
    bool isOwnerAway_ = false;  // as the dialog came
    struct {
        SDL_Rect area;
        std::chrono::steady_clock::time_point time;
    } ownerSeen_{};          // where the game's window was last seen standing, and since when
    bool isMapped_ = false;  // asked to be
    bool isShown_ = false;   // once viewable
    Time askedAt_ = CurrentTime;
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
        ForgetConnection(*display);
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
