#pragma once
#include <functional>
#include <string>

#include "framework/ui/OrsinaSDK_CoinAniNodeType.h"

namespace qm {

// Run-time globals of the publisher framework.
class OrsinaSDK_GlobalValue {
public:
    static constexpr const char* sdkVersion = "2023/4/11-1";
    // Storage key names of the framework's own settings.
    static constexpr const char* MusicSwitch = "Key_BgMusic";
    static constexpr const char* SoundSwitch = "Key_Sound";
    static constexpr const char* VibrateSwitch = "Key_Vibrate";
    static constexpr const char* AudioVolControl = "Key_AudioVol";
    static constexpr const char* Key_Gold = "Key_Gold";

    // Editor test mode of a mini-game platform's payment.
    static bool isEditorTest();
    static void SetIsEditorTest(bool value);
    // Prefix of prefixed storage keys and folder of the game's templates; "YouGameName"
    // until the publisher start-up sets the game's name.
    static const std::string& GameName();
    static void SetGameName(std::string value);
    // Folder of the framework's own templates.
    static const std::string& SdkForderName();
    static void SetSdkForderName(std::string value);
    static const std::string& bgMus();
    static void SetBgMus(std::string value);
    static OrsinaSDK_CoinAniNodeType CoinType();
    static void SetCoinType(OrsinaSDK_CoinAniNodeType value);
    // Store-review mode.
    static bool isAudit();
    static void SetIsAudit(bool value);
    // Rewarded videos are available.
    static bool isOpenVedio();
    static void SetIsOpenVedio(bool value);
    // Test-video mode: rewarded videos and payments succeed at once without the platform.
    // It can be switched on only in builds with the debug aids; elsewhere the request is
    // logged and the mode stays off.
    static bool isTestVideo();
    static void SetIsTestVideo(bool value);

    // The game's test mode. Writing it calls every listener with the new value, in order,
    // also when the value did not change.
    using TestModeListener = std::function<void(bool)>;
    static bool GameTestMode();
    static void SetGameTestMode(bool value);
    // A listener is known by its key (usually its owner): adding a key that is already
    // there keeps the one entry; removing an absent key does nothing.
    static void GameTestModeAddEvent(const void* key, TestModeListener listener);
    static void GameTestModeRemoveEvent(const void* key);
    static std::size_t GameTestModeListenerCount();

    // Back to the defaults, no listeners (tests).
    static void Reset();
};

}  // namespace qm
