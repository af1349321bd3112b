/*
 * Runs one flat list of static reset calls and leaves the process ready to be set up, not running.
 * Callers still rescan the resource folders, write the preferences, set the screen size and
 * register the popups, hooks and scenes before they load the boot scene. The two boot benchmarks
 * call it before each boot with the timer paused, so its cost stays out of their figures. Two
 * places in the list are fixed: the engine goes first and the preference store last. No call
 * reports a result, and a class that is not listed keeps whatever the last boot left in it.
 */
#pragma once
// A fresh process's statics, reset between boots of one benchmark (or test) process: every
// registry, hook, singleton, counter and table the game keeps in statics, through each
// class's reset for tests, so that the second boot plays the very game the first did.
// What a fresh process would only have to build again, and which changes nothing the game
// does, stays: the fonts and their glyphs, the atlases and the rasterised vector pictures
// (a boot after the first times the steady figure, as the benchmarks say).
#include "arena/UI_ArenaPopup.h"
#include "battle/board/GameManager.h"
#include "battle/board/Grid.h"
#include "battle/combatants/CombatantFX.h"
#include "battle/combatants/EnemyTurnReport.h"
#include "battle/combatants/HealthBar.h"
#include "battle/combatants/Hero.h"
#include "battle/combatants/HeroTurnReport.h"
#include "battle/effects/AnimationList.h"
#include "battle/effects/FXManager.h"
#include "battle/flow/BattleStatsProfile.h"
#include "battle/flow/LevelManager.h"
#include "battle/popups/UI_PausePopup.h"
#include "battle/popups/UI_RevivePopup.h"
#include "data/AmuletDB.h"
#include "data/ArenaDB.h"
#include "data/ColorList.h"
#include "data/CurrentArenaFloor.h"
#include "data/EnemyDB.h"
#include "data/GameSession.h"
#include "data/HeroBondState.h"
#include "data/HeroDB.h"
#include "data/LevelDB.h"
#include "data/Quillmoor_ActionLimitDB.h"
#include "data/Quillmoor_ControllerDB.h"
#include "data/Quillmoor_ItemForGame.h"
#include "data/SpiritDB.h"
#include "data/StallSelection.h"
#include "data/StoreDB.h"
#include "data/Tuning.h"
#include "data/WhispData.h"
#include "framework/core/OrsinaSDK_EventCenter.h"
#include "framework/core/OrsinaSDK_MonoMgr.h"
#include "framework/core/OrsinaSDK_PoolMgr.h"
#include "framework/core/OrsinaSDK_ResMgr.h"
#include "framework/core/StandInCalls.h"
#include "framework/storage/ArchiveHooks.h"
#include "framework/storage/FrameworkSettings.h"
#include "framework/storage/GameConfig.h"
#include "framework/storage/OrsinaSDK_CheckData.h"
#include "framework/storage/OrsinaSDK_ConfigData.h"
#include "framework/storage/OrsinaSDK_GlobalValue.h"
#include "framework/storage/OrsinaSDK_OnFileMgr.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "framework/time/OrsinaSDKTimer.h"
#include "framework/ui/OrsinaSDK_CoinData.h"
#include "framework/ui/OrsinaSDK_UIManager.h"
#include "heroes/bonds/Quillmoor_FetterDB.h"
#include "heroes/bonds/UI_FetterPopup.h"
#include "heroes/growth/UI_AmuletPopup.h"
#include "heroes/growth/UI_CharacterInfo.h"
#include "heroes/growth/UI_EvoPopup.h"
#include "heroes/growth/UI_EvolutionPopup.h"
#include "heroes/growth/UI_HeroUnlockPopup.h"
#include "heroes/growth/UI_LevelUp.h"
#include "heroes/spirit/UI_SpiritPopup.h"
#include "heroes/team/UI_TeamPopup.h"
#include "lobby/UI_DailyPopup.h"
#include "lobby/UI_DarkModeButton.h"
#include "lobby/UI_ItemPopup.h"
#include "lobby/UI_MainScreen.h"
#include "offers/catalogue/grids/Quillmoor_LeftStoreGridWidget.h"
#include "offers/catalogue/grids/Quillmoor_StoreGridWidget.h"
#include "offers/catalogue/packs/Quillmoor_DailyTimePayDB.h"
#include "offers/catalogue/packs/Quillmoor_EvoGradePayDB.h"
#include "offers/catalogue/packs/Quillmoor_GiftTimePayDB.h"
#include "offers/catalogue/packs/Quillmoor_GoldGradePayDB.h"
#include "offers/catalogue/packs/Quillmoor_MonthCardPayDB.h"
#include "offers/catalogue/packs/Quillmoor_PassPayDB.h"
#include "offers/catalogue/packs/Quillmoor_SpriterRainPayDB.h"
#include "offers/catalogue/packs/Quillmoor_StagePayDB.h"
#include "offers/catalogue/packs/Quillmoor_TotalPayDB.h"
#include "offers/catalogue/packs/Quillmoor_WeekCardPayDB.h"
#include "offers/catalogue/state/Quillmoor_OnLineCalu.h"
#include "offers/catalogue/tables/GrowthFundDB.h"
#include "offers/catalogue/tables/Quillmoor_OnLineDB.h"
#include "offers/catalogue/tables/Quillmoor_PayConfig.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/device/Analytics.h"
#include "platform/device/AnalyticsRecorder.h"
#include "platform/device/AssetBundle.h"
#include "platform/device/Attribution.h"
#include "platform/device/AudioDevice.h"
#include "platform/device/HttpClient.h"
#include "platform/device/JavaBridge.h"
#include "platform/device/LocalNotifications.h"
#include "platform/device/Preferences.h"
#include "platform/device/RemoteSettings.h"
#include "platform/device/StreamingAssets.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Input.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/TouchRouter.h"
#include "profile/ProfileSession.h"
#include "profile/Quillmoor_UserDataMgr.h"
#include "profile/UserProfile.h"
#include "reporting/PendingReports.h"
#include "reporting/ReportedPlayer.h"
#include "reporting/analytics/AnalyticsManager.h"
#include "reporting/datasdk/IdTool.h"
#include "reporting/datasdk/PembradataConfig.h"
#include "reporting/datasdk/TimeTool.h"
#include "reporting/events/Quillmoor_AllDataUpLoading.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "results/UI_ResultsPopup.h"
#include "results/UI_RewardPopup.h"
#include "sdk/CDKeyManager.h"
#include "sdk/OrsinaSDKManager.h"
#include "sdk/OrsinaSDK_AndroidUtil.h"
#include "sdk/OrsinaSDK_CommonInit.h"
#include "sdk/OrsinaSDK_GrantedOrders.h"
#include "sdk/OrsinaSDK_JavaDouble.h"
#include "sdk/SubscribeManager.h"
#include "shell/boot/Boot.h"
#include "shell/boot/DataManager.h"
#include "shell/boot/GameServicesManager.h"
#include "shell/boot/GeneralManager.h"
#include "shell/boot/QuillmoorIntro.h"
#include "shell/boot/Quillmoor_ADS.h"
#include "shell/boot/StartupSteps.h"
#include "shell/boot/TestMemory.h"
#include "shell/debug/DebugPayConfigDB.h"
#include "shell/hud/UI_HUD.h"
#include "shell/hud/UI_HUD_widget.h"
#include "shell/popups/AlertManager.h"
#include "shell/popups/PopupHelper.h"
#include "shell/popups/PopupRegistry.h"
#include "shell/state/BackKeyRegistry.h"
#include "shell/state/Events.h"
#include "shell/state/PushNotifications.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/text/Localization.h"
#include "shell/util/ScreenX.h"
#include "shop/Quillmoor_VideoTime.h"
#include "shop/UI_ChestPopup.h"
#include "shop/UI_ConfirmationPopup.h"
#include "shop/UI_ShopPopup.h"
#include "stalls/StoreManager.h"
#include "stalls/UI_StallUnlockPopup.h"
#include "stalls/UI_Store.h"
#include "stalls/UI_StoreButton.h"
#include "stalls/UI_StorePopup.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialManager.h"

// The statics of a fresh process, as a start-up benchmark begins each run: the engine and its
// scenes first (their objects' teardown may still reach the statics below), then each layer
// from the screens down, and empty preferences kept in memory.
inline void ResetToFreshProcess() {
    using namespace qm;
    // The boot benchmarks also end each iteration with Engine::ResetAll, so from the second boot
    // on this call meets an engine that is already reset and has to cope with that. Moved further
    // down, it could let an object's teardown write into a static that had just been put back, and
    // the next boot would inherit the value.
    Engine::ResetAll();
    // battle/
    GameManager::Reset();
    // A new class that keeps statics needs its reset in the block of its folder and its header
    // included above. Leaving it out gives no error: the code still compiles and the first boot is
    // right, and only a later boot in the same process starts from different state.
    Grid::Reset();
    CombatantFX::Reset();
    EnemyTurnReport::Reset();
    HealthBar::Reset();
    Hero::Reset();
    HeroTurnReport::Reset();
    AnimationList::Reset();
    FXManager::Reset();
    BattleStatsProfile::Reset();
    // BoardOpen in the start-up benchmark takes the board as open only when
    // GameManager::GameHasStarted is set and this class returns at least one active enemy. An
    // enemy left from the last boot could meet that condition before the new first wave is on the
    // field, and the timed loop could then stop too soon.
    LevelManager::Reset();
    UI_PausePopup::Reset();
    UI_RevivePopup::Reset();
    // lobby/
    UI_DailyPopup::Reset();
    UI_DarkModeButton::Reset();
    UI_ItemPopup::Reset();
    UI_MainScreen::Reset();
    // heroes/
    Quillmoor_FetterDB::Reset();
    UI_FetterPopup::Reset();
    UI_AmuletPopup::Reset();
    UI_CharacterInfo::Reset();
    UI_EvoPopup::Reset();
    UI_EvolutionPopup::Reset();
    UI_HeroUnlockPopup::Reset();
    UI_LevelUp::Reset();
    UI_SpiritPopup::Reset();
    UI_TeamPopup::Reset();
    // results/
    UI_ResultsPopup::Reset();
    UI_RewardPopup::Reset();
    // shop/
    Quillmoor_VideoTime::ResetForTests();
    UI_ChestPopup::Reset();
    UI_ConfirmationPopup::Reset();
    UI_ShopPopup::Reset();
    // stalls/
    StoreManager::Clear();
    // StoreManager is the one class in the list with two calls, Clear and then Reset. Move them
    // together if the block is reordered.
    StoreManager::Reset();
    UI_StallUnlockPopup::Reset();
    UI_Store::Reset();
    UI_StoreButton::Reset();
    UI_StorePopup::Reset();
    // arena/
    UI_ArenaPopup::Reset();
    // tutorial/
    Tutorial::Reset();
    // BoardOpen also accepts a blocked board while TutorialManager::IsTutorialOn() holds. A
    // tutorial still marked as on from the last boot would let a blocked board count as open.
    TutorialManager::Reset();
    // offers/
    Quillmoor_LeftStoreGridWidget::Reset();
    Quillmoor_StoreGridWidget::Reset();
    Quillmoor_DailyTimePayDB::ResetForTests();
    Quillmoor_EvoGradePayDB::ResetForTests();
    Quillmoor_GiftTimePayDB::ResetForTests();
    Quillmoor_GoldGradePayDB::ResetForTests();
    Quillmoor_MonthCardPayDB::ResetForTests();
    Quillmoor_PassPayDB::ResetForTests();
    Quillmoor_SpriterRainPayDB::ResetForTests();
    Quillmoor_StagePayDB::ResetForTests();
    Quillmoor_TotalPayDB::ResetForTests();
    Quillmoor_WeekCardPayDB::ResetForTests();
    Quillmoor_OnLineCalu::ResetForTests();
    GrowthFundDB::ResetForTests();
    Quillmoor_OnLineDB::ResetForTests();
    Quillmoor_PayConfig::Reset();
    // shell/
    Boot::Reset();
    DataManager::Reset();
    GameServicesManager::Reset();
    GeneralManager::Reset();
    QuillmoorIntro::Reset();
    Quillmoor_ADS::Reset();
    // The start-up steps are emptied here, as are the popup and back key registries below, so a
    // boot straight after this function would find none of the game's entries. Callers run
    // GameRegistration::RegisterAll afterwards; registering before this function would lose the
    // entries again.
    StartupSteps::Clear();
    TestMemory::Reset();
    DebugPayConfigDB::Reset();
    UI_HUD::Reset();
    UI_HUD_widget::Reset();
    AlertManager::Reset();
    PopupHelper::Reset();
    PopupRegistry::Clear();
    BackKeyRegistry::Clear();
    Events::Reset();
    PushNotifications::Reset();
    StateManager::Reset();
    // The language of the next boot comes from the "Language" preference, which callers write
    // after this function returns, once the new preference store is open.
    LanguageManager::Reset();
    Localization::Reset();
    // One process can boot at 640 x 1136 for the lobby benchmark and at 720 x 1280 for the new
    // install, so nothing worked out for one screen may reach the other. Callers set the size
    // after this function.
    ScreenX::Reset();
    // profile/
    ProfileSession::Reset();
    Quillmoor_UserDataMgr::Reset();
    // ReturningProfile builds its player in memory, with 40 XP and the tutorial finished, just
    // before the first timed boot. Dropping that player here makes the boot read it from the saved
    // text, which is part of the work being timed.
    UserProfile::Reset();
    // reporting/
    PendingReports::Reset();
    ReportedPlayer::Reset();
    AnalyticsManager::Reset();
    IdTool::Reset();
    PembradataConfig::Reset();
    TimeTool::Reset();
    Quillmoor_AllDataUpLoading::Reset();
    Quillmoor_DataUpLoading::Reset();
    // data/
    AmuletDB::ResetForTests();
    ArenaDB::Clear();
    ColorList::ResetForTests();
    CurrentArenaFloor::Reset();
    // BM_AllDesignTables makes this same Clear call, and ArenaDB's, before each repeated Init of
    // the two tables.
    EnemyDB::Clear();
    GameSession::Reset();
    HeroBondState::Reset();
    // ReturningProfile has already run Init on HeroDB, StoreDB and LevelDB when the first timed
    // boot is prepared. Without the three resets that boot would start with tables already filled.
    HeroDB::Reset();
    LevelDB::Reset();
    Quillmoor_ActionLimitDB::ResetForTests();
    Quillmoor_ControllerDB::ResetForTests();
    Quillmoor_ItemForGame::ResetForTests();
    SpiritDB::ResetForTests();
    StallSelection::Reset();
    StoreDB::ResetForTests();
    Tuning::ResetToDefaults();
    WhispData::Reset();
    // framework/
    StandInCalls::Clear();
    ArchiveHooks::Reset();
    FrameworkSettings::Reset();
    GameConfig::Reset();
    OrsinaSDK_CheckData::Reset();
    OrsinaSDK_ConfigData::Reset();
    OrsinaSDK_GlobalValue::Reset();
    // The file store and the OrsinaSDK_StorageMgr instance, dropped near the end, belong together:
    // LoadLateGame in the profile benchmark resets both between writing the profile preference and
    // loading the profile. Resetting only one could leave the next load with data from the earlier
    // store.
    OrsinaSDK_OnFileMgr::ResetForTests();
    OrsinaSDKTimer::ResetForTests();
    OrsinaSDK_CoinData::Reset();
    // sdk/
    CDKeyManager::Reset();
    OrsinaSDKManager::ResetHooks();
    OrsinaSDK_AndroidUtil::ResetForTests();
    OrsinaSDK_CommonInit::Reset();
    OrsinaSDK_GrantedOrders::ResetForTests();
    OrsinaSDK_JavaDouble::Reset();
    SubscribeManager::Reset();
    // platform/
    Resources::ClearOverrides();
    Analytics::Reset();
    AnalyticsRecorder::Reset();
    AssetBundle::Reset();
    Attribution::Reset();
    AudioDevice::Reset();
    // OpenLibraries opens the HTTP library once, ahead of the iterations, while this reset runs in
    // each of them. The benchmark does not open the library again for the later boots.
    HttpClient::Reset();
    JavaBridge::Reset();
    LocalNotifications::Reset();
    RemoteSettings::Clear();
    StreamingAssets::Reset();
    AnimationCurve::ResetNamed();
    Tweens::Reset();
    Input::Reset();
    LocalizedLabel::Reset();
    TouchRouter::Reset();
    // These six framework singletons are dropped after every class above has been reset. A reset
    // placed below them that asked for one of the instances could create it anew, and the next
    // boot would start with that one.
    OrsinaSDK_StorageMgr::ResetInstance();
    OrsinaSDK_UIManager::ResetInstance();
    OrsinaSDK_ResMgr::ResetInstance();
    OrsinaSDK_PoolMgr::ResetInstance();
    OrsinaSDK_EventCenter::ResetInstance();
    OrsinaSDK_MonoMgr::ResetInstance();
    // Being last, this leaves the previous preference store open through all the resets, so a
    // value that one of them writes goes to the old store and not to the new, empty one. Callers
    // must write the profile and language after this call, as FreshProcess does. ReturningProfile
    // hands its text back as a string of its own, which outlives the store it was read from.
    Preferences::OpenInMemory();
}
