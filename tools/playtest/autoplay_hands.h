// The taps behind each thing that the automatic player decides to do.
#pragma once

#include <string>

namespace playtest {

class Session;

// A tap that finds its button gone or covered is simply missed, as a player's would be; the next turn tries again.
class Hands {
public:
    Hands(Session& session, bool watchesAds) : session_(session), watchesAds_(watchesAds) {}

    // Deals with whatever lies over the main screen. False when nothing does.
    bool AnswerPopup();

    // The truck whose upgrade panel is open, or 0.
    [[nodiscard]] int PanelTruck() const { return panelTruck_; }

    void Collect();
    void LevelUp(int truck);
    void Reset(int truck);
    void BuyTruck(int truck);
    void BuyStreet(int street);
    void OpenStreet(int street);
    void Research();
    void ClaimAward();
    // The boosts and offers of the side bar, for a player who watches advertisements.
    void TakeOffers();

private:
    bool Tap(const std::string& path, double secondsAfter = 0.5);
    void Look(const std::string& path);
    void OpenPanel(int truck);

    Session& session_;
    bool watchesAds_;
    int panelTruck_ = 0;
};

}  // namespace playtest
