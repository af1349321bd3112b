#pragma once
// An offer popup as the game opens it: the shell's popups, the offers', the reward popup's and
// the shop's registrations, a popup manager that loads a popup when its screen state is
// entered, the purchaser on the manager's object, the shipped price list and card tables,
// and, for paid purchases, the phone with its Java side.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "offers/catalogue/packs/Quillmoor_MonthCardPayDB.h"
#include "offers/catalogue/tables/Quillmoor_PayConfig.h"
#include "offers/catalogue/packs/Quillmoor_WeekCardPayDB.h"
#include "offers/popups/OffersRegistration.h"
#include "offers/popups/frame/OfferPopupFrame.h"
#include "profile/UserProfile.h"
#include "results/ResultsRegistration.h"
#include "results/UI_RewardPopup.h"
#include "sdk/OrsinaSDKForAndroid.h"
#include "shell/popups/PopupManager.h"
#include "shop/Purchaser.h"
#include "framework/time/OrsinaSDKTimer.h"
#include "tests/profile/profile_test_support.h"
#include "tests/sdk/sdk_test_support.h"
#include "platform/core/Templates.h"
#include "platform/render/ScriptRunner.h"
#include "platform/ui/Input.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/UIRoot.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/GeneralManager.h"
#include "shell/popups/PopupHelper.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/ScreenX.h"

namespace qm::test {

// Where a screenshot test writes its picture: $QM_SHOT_DIR when set, else the temp folder.
inline std::string ShotPath(const std::string& name) {
    const char* dir = std::getenv("QM_SHOT_DIR");
    return ((dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path()) / name).string();
}

// A written file's bytes (to tell two pictures apart).
inline std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class OfferPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProfileWorld();
        StateManager::Reset();
        Events::Reset();
        PopupHelper::Reset();
        GeneralManager::Reset();
        SpriteAtlas::Reset();
        LanguageManager::Reset();
        ScreenX::Reset();
        Input::Reset();
        Application::SetScreenSize(720, 1280);
        DeviceServices::InstallFrameHooks();
        GameObject::Create("Events")->AddComponent<Events>();
        GameObject* root = UIRoot::Create("UI Root").Get();
        GameObject* camera = GameObject::Create("Camera", root).Get();
        GameObject::Create("PopupNest", camera);
        JavaBridge::Reset();
        Application::SetPlatform(RuntimePlatform::Desktop);
        OrsinaSDK_AndroidUtil::ResetForTests();
        OrsinaSDK_GrantedOrders::ResetForTests();
        OrsinaSDKManager::ResetHooks();
        Quillmoor_PayConfig::Reset();
        Quillmoor_MonthCardPayDB::ResetForTests();
        Quillmoor_WeekCardPayDB::ResetForTests();
        UI_RewardPopup::Reset();
        RegisterResults();
        RegisterOffers();
        PopupTemplates::EnsureRegistered();
        GameObject* manager = GameObject::Create("Manager").Get();
        manager->AddComponent<PopupManager>();
        GeneralManager::Purchaser = manager->AddComponent<Purchaser>()->GetHandle<Purchaser>();
        Quillmoor_MonthCardPayDB::Init();
        Quillmoor_WeekCardPayDB::Init();
        UserProfile::SetCanGetFreeCardDay(true);
        Frames(1);
    }
    void TearDown() override {
        JavaBridge::Reset();
        Application::SetPlatform(RuntimePlatform::Desktop);
        OrsinaSDK_AndroidUtil::ResetForTests();
        OrsinaSDK_GrantedOrders::ResetForTests();
        OrsinaSDKManager::ResetHooks();
        Quillmoor_PayConfig::Reset();
        UI_RewardPopup::Reset();
        GeneralManager::Purchaser.Reset();
        GeneralManager::PaySuccessCallBack = nullptr;
        GeneralManager::PayOrderId.clear();
        DeviceServices::RemoveFrameHooks();
        StateManager::Reset();
        Events::Reset();
        PopupHelper::Reset();
        GeneralManager::Reset();
        LanguageManager::Reset();
        ResetProfileWorld();
    }

    // The phone with its Java side, payments on.
    void OnPhone() {
        Application::SetPlatform(RuntimePlatform::Android);
        java.value2["isOpenPay"] = 0;  // 0: payments open
        java.Install();
        GameObject::Create("Timers")->AddComponent<OrsinaSDKTimer>();
        OrsinaSDKManager::GetInstance()->SetSdk(std::make_shared<OrsinaSDKForAndroid>());
        OrsinaSDK_AndroidUtil::GetInstance();
        JavaBridge::SetHandler(OrsinaSDK_AndroidUtil::kJsUtilClass, "callPayBack", [this](const JavaBridge::Args&) {
            ++acks;
            return JavaValue{};
        });
        OrsinaSDKManager::GetInstance()->payOutAwarding = [this](int, const std::string& order, std::function<void()>) {
            replays.push_back(order);
        };
    }
    // The pay id the price list gives a purchaser product.
    static int PayId(const std::string& product) {
        return Quillmoor_PayConfig::GetPayIDByPayName(OfferPopupFrame::ListedName(product));
    }

    static void Frames(int n = 1) { Engine::RunFrames(n, kFrame); }
    static int Seconds(float s) { return static_cast<int>(s / kFrame + 0.5); }
    // A press and a release on the centre of the object's touch area.
    static void Tap(GameObject& o) {
        Vec2 topLeft;
        ASSERT_TRUE(ScriptRunner::TouchPoint(o, topLeft)) << o.Path();
        const Vec2 p{topLeft.x, static_cast<float>(Application::ScreenHeight()) - topLeft.y};
        Input::QueuePointerDown(p);
        Input::QueuePointerUp(p);
        Frames(2);
    }
    static GameObject* Find(const std::string& path) { return GameObject::Find(path); }
    static bool Shown(const std::string& path) {
        GameObject* o = Find(path);
        return o && o->ActiveInHierarchy();
    }
    // A tap on a scene object that must exist and show.
    void TapOn(const std::string& path) {
        GameObject* o = Find(path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_TRUE(o->ActiveInHierarchy()) << path;
        Tap(*o);
    }
    // Runs shoot once in each look the popups' pictures are taken in: light then dark, each in
    // English then Simplified Chinese, with that language and mode set and tag naming the look
    // ("light_en", "light_zh", "dark_en", "dark_zh"). A fatal failure ends the round as it
    // would end the test.
    static void InModesAndLanguages(const std::function<void(const std::string& tag, bool dark)>& shoot) {
        for (bool dark : {false, true})
            for (auto language : {LanguageManager::Locations::English, LanguageManager::Locations::ChineseSimplified}) {
                const std::string tag = std::string(dark ? "dark" : "light") +
                                        (language == LanguageManager::Locations::English ? "_en" : "_zh");
                SCOPED_TRACE(tag);
                LanguageManager::SetLanguage(language);
                StateManager::SetDarkMode(dark);
                shoot(tag, dark);
                if (::testing::Test::HasFatalFailure()) return;
            }
    }
    // A lobby-coloured screen under the popup, for its picture; the caller destroys it.
    static GameObject* LobbyBackdrop(bool dark) {
        GameObject* backdrop = GameObject::Create("Backdrop", Find("UI Root")).Get();
        Sprite* screen = backdrop->AddComponent<Sprite>();
        screen->SetSpriteName(dark ? "Lobby_dark" : "Lobby_green");
        screen->SetDimensions(720, 1280);
        screen->SetDepth(-10);
        return backdrop;
    }
    // Closes the reward popup on top through its button, then lets its outro end.
    void CloseReward() {
        GameObject* button = Find("UI Root/Camera/PopupNest/RewardPopup/ButtonNode/MainButton");
        ASSERT_NE(button, nullptr);
        Frames(Seconds(3));  // the cards' reveal
        Tap(*button);
        Frames(Seconds(0.5f));
    }

    JavaSide java;
    int acks = 0;
    std::vector<std::string> replays;
};

}  // namespace qm::test
