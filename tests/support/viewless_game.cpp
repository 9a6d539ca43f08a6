#include "tests/support/viewless_game.h"

#include "app/start_up.h"
#include "app/type_list.h"
#include "config/config.h"
#include "config/config_component.h"
#include "model/economy/offline_revenue.h"
#include "model/rules/level.h"

namespace game {

void ViewlessGame::Start() {
    Quit();
    const auto listTypes = [this](TypeList& types) {
        ListModelTypes(types);
        if (extraTypes) extraTypes(types);
    };
    framework_.emplace(listTypes, services);

    auto& config = Scene().AddComponent<ConfigComponent>();
    ConfigComponentSystem::Load(config).GetResult();
    ConfigComponentSystem::SwitchLanguage(config, LanguageType::En);
    if (tune) tune(*config.tables);

    CodeLoadCompleteLoading::LoadSave(Scene());
    CodeLoadCompleteLoading::AddAdViews(Scene());
    CodeLoadCompleteLoading::AddEconomy(Scene());
    OfflineRevenueComponentSystem::CalRewardValue(Scene().Require<OfflineRevenueComponent>());  // as its window would
    CodeLoadCompleteLoading::StartLoops(Scene());
}

void ViewlessGame::Crash() {
    auto files = services.files->files;
    services.files->StopFailing();
    Quit();
    services.files->files = std::move(files);
}

void ViewlessGame::Restart(double secondsLater) {
    Quit();
    services.clock->AdvanceSeconds(secondsLater);
    Start();
}

void ViewlessGame::Wait(double seconds) {
    framework_.value().RunFrames(static_cast<int>(seconds * 1000 / BareFramework::kFrameMilliseconds));
}

void ViewlessGame::GoAway(double seconds) {
    Engine().SetFocused(false);
    services.clock->AdvanceSeconds(seconds);
    Engine().SetFocused(true);
}

ProductionLine& ViewlessGame::GetLine(int id) {
    return *ProductionLineHelper::Get(Scene(), Config().TbProductionLine.Get(id).WorldId, id);
}

Producer& ViewlessGame::GetProducer(int id) {
    const DocProducer& row = Config().TbProducer.Get(id);
    return *ProducerHelper::Get(Scene(), row.WorldId, row.ProductionLineId, id);
}

Producer& ViewlessGame::Open(int producerId) {
    const double money = Player().Money();
    Producer& producer = GetProducer(producerId);
    ProductionLine& line = ProducerSystem::GetProductionLine(producer);
    WorldSystem::Unlock(ProducerSystem::GetWorld(producer), Worlds());

    Player().SetMoney(ProductionLineSystem::GetUnlockCost(line).moneyValue);
    ProductionLineSystem::Unlock(line, line.RequireParent<ProductionLineComponent>());
    AvailableComponentSystem::Available(line.Require<AvailableComponent>());
    ProductionLineSystem::ManualAvailable(line);

    Player().SetMoney(ProducerSystem::GetUnlockCost(producer).moneyValue);
    ProducerSystem::Unlock(producer, producer.RequireParent<ProducerComponent>());
    AvailableComponentSystem::Available(producer.Require<AvailableComponent>());
    producer.hasChooseItem = true;
    ProducerSystem::ManualAvailable(producer);

    Player().SetMoney(money);
    return producer;
}

void ViewlessGame::LevelTo(Producer& producer, int level) {
    for (int steps = level - LevelOf(producer); steps > 0; --steps) ProducerSystem::AdUpgradeLevel(producer);
}

}  // namespace game
