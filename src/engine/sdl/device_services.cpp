// The services of a desktop: its clock, its data folder, a game controller's rumble, system message boxes and the
// decimal separator of the player's locale.
#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <random>

#include <SDL.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include "engine/log.h"
#include "engine/sdl/sdl_speakers.h"
#include "engine/sdl/session_end.h"
#include "engine/services/advertisements.h"
#include "engine/services/analytics.h"
#include "engine/services/clock.h"
#include "engine/services/device.h"
#include "engine/services/disk_file_store.h"
#include "engine/services/numeric_locale.h"
#include "engine/services/services.h"

namespace engine {
namespace {

class RumbleHaptics final : public Haptics {
public:
    RumbleHaptics() : available_(SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0) {}
    ~RumbleHaptics() override {
        if (available_) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }

    // The frequency shares the amplitude out between the slow motor and the fast one.
    void Pulse(float amplitude, float frequency) override {
        constexpr Uint32 kPulseMilliseconds = 40;
        const auto strength = [&](float share) {
            return static_cast<Uint16>(std::clamp(amplitude * share, 0.0f, 1.0f) * 0xFFFF);
        };
        if (SDL_Joystick* device = FirstDevice()) {
            SDL_JoystickRumble(device, strength(1 - frequency), strength(frequency), kPulseMilliseconds);
        }
    }

private:
    // Stays open until the subsystem quits; looked up each time because controllers come and go.
    [[nodiscard]] SDL_Joystick* FirstDevice() const {
        if (!available_ || SDL_NumJoysticks() <= 0) return nullptr;
        SDL_Joystick* opened = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(0));
        return opened ? opened : SDL_JoystickOpen(0);
    }

    bool available_;
};

// SDL shows a dialog from a child process of its own. Were the game killed with a dialog up, the child would live on:
// the dialog would stay on the screen, answering it would do nothing, and the child would go on holding the lock on
// the save's folder, which a fork shares, so that the next start would find the game "already running". While one is
// shown, a child forked ends with the game.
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

class SystemDialogs final : public Dialogs {
public:
    explicit SystemDialogs(std::string title) : title_(std::move(title)) {}

    void ShowMessage(std::string_view text) override {
        LogWarning(text);
        Show(SDL_MESSAGEBOX_WARNING, std::string(text));
    }

    void ShowRatingPrompt() override {
        Show(SDL_MESSAGEBOX_INFORMATION, "Enjoying " + title_ + "? Please rate it where you got it. Thank you!");
    }

    bool Ask(std::string_view text, std::string_view yes, std::string_view no) override {
        LogWarning(text);
        if (IsWindowGone()) return false;
        const std::string message(text), yesText(yes), noText(no);
        const SDL_MessageBoxButtonData buttons[] = {
            {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kNo, noText.c_str()},
            {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kYes, yesText.c_str()},
        };
        const SDL_MessageBoxData dialog{SDL_MESSAGEBOX_WARNING,
                                        SDL_GetKeyboardFocus(),
                                        title_.c_str(),
                                        message.c_str(),
                                        SDL_arraysize(buttons),
                                        buttons,
                                        nullptr};
        int pressed = kNo;
        const ShowingDialog showing;
        if (SDL_ShowMessageBox(&dialog, &pressed) != 0) {
            LogWarning(std::string("no dialog could be shown: ") + SDL_GetError());
            return false;
        }
        return pressed == kYes;
    }

private:
    static constexpr int kNo = 0, kYes = 1;

    void Show(SDL_MessageBoxFlags kind, const std::string& text) const {
        if (IsWindowGone()) return;
        const ShowingDialog showing;
        SDL_ShowSimpleMessageBox(kind, title_.c_str(), text.c_str(), SDL_GetKeyboardFocus());
    }

    std::string title_;
};

std::string DataFolder(std::string title) {
    std::erase(title, ' ');
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", title.c_str()), SDL_free);
    if (!path) throw FileError(std::string("no folder to save in: ") + SDL_GetError());
    return path.get();
}

}  // namespace

Services DeviceServices(const std::string& title) {
    const auto clock = std::make_shared<SystemClock>();
    const auto files = std::make_shared<DiskFileStore>(DataFolder(title));
    return {.clock = clock,
            .files = files,
            .advertisements = std::make_shared<Advertisements>(),
            .analytics = std::make_shared<FileAnalytics>(files, clock),
            .haptics = std::make_shared<RumbleHaptics>(),
            .dialogs = std::make_shared<SystemDialogs>(title),
            .speakers = std::make_shared<SdlSpeakers>(),
            .randomSeed = std::random_device()(),
            .decimalSeparator = DecimalSeparator(EnvironmentNumericLocale())};
}

}  // namespace engine
