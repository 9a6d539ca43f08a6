/*
 * Assembles the services that the engine gets on a desktop. The clock and the file store are made
 * first because analytics shares both, and a missing data folder throws before anything else is
 * built. Rumble goes to the first joystick and does nothing without one, while messages and
 * questions are shown through the window, which the dialogs hold by reference.
 */
#include "engine/sdl/device_services.h"

#include <algorithm>
#include <random>

#include <SDL.h>

#include "engine/log.h"
#include "engine/sdl/sdl_speakers.h"
#include "engine/sdl/system_dialog.h"
#include "engine/sdl/window.h"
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
        // SDL counts the starts of a subsystem, so only a successful one may be matched by a quit.
        if (available_) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }

    // The frequency shares the amplitude out between the slow motor and the fast one.
    void Pulse(float amplitude, float frequency) override {
        constexpr Uint32 kPulseMilliseconds = 40;
        const auto strength = [&](float share) {
            // Clamped first, as a float outside the range of Uint16 cannot be converted safely.
            // Amplitude 0.8 at frequency 0.25 gives the slow motor 0.6 and the fast one 0.2 of
            // full strength.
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
        // Reuses a joystick that is already open, since each SDL_JoystickOpen would add a
        // reference that nothing here closes.
        SDL_Joystick* opened = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(0));
        return opened ? opened : SDL_JoystickOpen(0);
    }

    bool available_;
};

class SystemDialogs final : public Dialogs {
public:
    SystemDialogs(std::string title, Window& window) : title_(std::move(title)), window_(window) {}

    void ShowMessage(std::string_view text) override {
        LogWarning(text);
        Tell(std::string(text), true);
    }

    void ShowRatingPrompt() override {
        Tell("Enjoying " + title_ + "? Please rate it where you got it. Thank you!", false);
    }

    Answer Ask(const Question& question) override {
        LogWarning(question.text);
        const QuestionDialog dialog = DialogOf(title_, question);
        // The dialog gives back a button's position, which picks the answer at the same position;
        // `at` throws if there is none.
        return dialog.answers.at(std::size_t(window_.ShowDialog(dialog.content)));
    }

private:
    void Tell(std::string text, bool isWarning) const {
        (void)window_.ShowDialog({.title = title_, .text = std::move(text), .buttons = {"OK"}, .isWarning = isWarning});
    }

    std::string title_;
    Window& window_;
};

std::string DataFolder(std::string title) {
    // "My Game" saves under "MyGame". A changed title means another folder, where earlier saves
    // are not found.
    std::erase(title, ' ');
    // SDL creates the folder if need be and allocates the returned string, which therefore has to
    // go back through SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", title.c_str()), SDL_free);
    if (!path) throw FileError(std::string("no folder to save in: ") + SDL_GetError());
    return path.get();
}

}  // namespace

// The one that throws something away on the left, away from the one that Return presses.
QuestionDialog DialogOf(std::string title, const Question& question) {
    // Buttons and answers must stay in the same order, and the three numbers are positions in it:
    // Escape cancels at 1, Return says yes at 2, and 0 is no.
    return {.content = {.title = std::move(title),
                        .text = std::string(question.text),
                        .buttons = {std::string(question.no), std::string(question.cancel), std::string(question.yes)},
                        .escapeAnswer = 1,
                        .returnAnswer = 2,
                        .unshownAnswer = 0},
            .answers = {Answer::kNo, Answer::kCancel, Answer::kYes}};
}

Services DeviceServices(const std::string& title, Window& window) {
    const auto clock = std::make_shared<SystemClock>();
    const auto files = std::make_shared<DiskFileStore>(DataFolder(title));
    return {.clock = clock,
            .files = files,
            .advertisements = std::make_shared<Advertisements>(),
            .analytics = std::make_shared<FileAnalytics>(files, clock),
            .haptics = std::make_shared<RumbleHaptics>(),
            .dialogs = std::make_shared<SystemDialogs>(title, window),
            .speakers = std::make_shared<SdlSpeakers>(),
            .randomSeed = std::random_device()(),
            .decimalSeparator = DecimalSeparator(EnvironmentNumericLocale())};
}

}  // namespace engine
