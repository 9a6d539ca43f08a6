// The numbers by which a timer names its handler. app/type_list.cpp pairs them with the handlers.
#pragma once

namespace game::TimerInvokeType {

// A timer carries one of these numbers as its type, and TimerSchedule::Run passes it to
// EntityEventSystem::Invoke when the timer fires. A number must stay unique here, or two kinds of
// timer would name the same handler. Waits keep the default type 0, which is never invoked.
inline constexpr int SaveFile = 100;
inline constexpr int DailyMidnightCycle = 200;
inline constexpr int AdInterstitialLoopSpawn = 1001;
inline constexpr int AdInterstitialLoopSpeedUp = 1002;
// The numbers ascend with gaps, as from 1002 to 1102, so they work as keys and not as positions.
inline constexpr int StoreProfitBoostAction = 1102;
inline constexpr int AccumulateSecond = 1227;
inline constexpr int ProductionLineAvailable = 1228;
inline constexpr int CoolDown = 1229;
inline constexpr int ProductionOnce = 1230;
inline constexpr int ESTimeImg = 1330;
inline constexpr int ESSideBarAd = 1331;
inline constexpr int SideBarAdStart = 1337;
inline constexpr int SideBarAdReappear = 1338;
inline constexpr int ProducerAvailable = 1340;
inline constexpr int SideBarInformationSpawn = 1341;
inline constexpr int PiggyBankComponentSpawn = 1342;
inline constexpr int TrashCanSpawn = 1343;
inline constexpr int CleanerAction = 1344;
inline constexpr int CleanerReappear = 1345;
inline constexpr int FlyingObjectStart = 1346;
inline constexpr int FlyingObjectReappear = 1347;
inline constexpr int ESFlyingObjectCountDownAd = 1348;
inline constexpr int SideBarSelectiveFeatureStart = 1349;
inline constexpr int SideBarSelectiveFeatureReappear = 1350;

}  // namespace game::TimerInvokeType
