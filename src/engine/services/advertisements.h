// The advertising service: one advertisement at a time, and every request ends in Closed or a failure.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class AdKind { Rewarded, Interstitial };
enum class AdNotice { Shown, Closed, LoadFailed, FailedToShow };

// What the next requests meet: an advertisement, none at all, or one that claims to be ready and then fails to show.
enum class AdSupply { Ready, None, Fail };

// Notices never come from inside a Show call: they wait for the next Update, which the engine makes every frame.
// With no presenter an advertisement stays open until a test calls Close.
class Advertisements {
public:
    using Action = std::function<void()>;
    // Puts an advertisement on the screen, and sees to it that Close follows. If it throws, the request fails.
    using Presenter = std::function<void(AdKind)>;

    [[nodiscard]] bool IsReady() const { return supply_ != AdSupply::None && !request_; }
    // `onReward` runs once, after Closed, when the player watched to the end. Either action may be empty.
    void ShowRewarded(std::string placement, Action onReward, Action onFail = {});
    void ShowInterstitial();
    void Listen(AdKind kind, AdNotice notice, Action listener);

    void Update();
    // Ends the open advertisement, if there is one.
    void Close(bool watchedToTheEnd);
    // Forgets the listeners, the presenter and the open request without a word: the game they belong to is closing.
    void Disconnect();

    void SetPresenter(Presenter presenter) { presenter_ = std::move(presenter); }
    void SetSupply(AdSupply supply) { supply_ = supply; }
    // The kind that is open now, if any.
    [[nodiscard]] std::optional<AdKind> Showing() const;
    [[nodiscard]] const std::string& LastPlacement() const { return lastPlacement_; }
    void Notify(AdKind kind, AdNotice notice);

private:
    struct Request {
        AdKind kind;
        Action onReward;
        Action onFail;
        AdNotice firstNotice = AdNotice::Shown;
        bool announced = false;
    };
    struct Listener {
        AdKind kind;
        AdNotice notice;
        Action action;
    };

    void Begin(Request request);
    [[nodiscard]] AdNotice Present(AdKind kind);
    void End(AdNotice notice, Action Request::* outcome);

    AdSupply supply_ = AdSupply::Ready;
    Presenter presenter_;
    std::optional<Request> request_;
    std::vector<Listener> listeners_;
    std::string lastPlacement_;
};

}  // namespace engine
