#pragma once
// An offer popup as the game opens it: the shell's popups, the offers', the reward popup's and
// the shop's registrations, a popup manager that loads a popup when its screen state is
// entered, the purchaser on the manager's object, the shipped price list and card tables,
// and, for paid purchases, the phone with its Java side.
#include <memory>
#include <string>
#include <vector>

#include "offers/catalogue/Quillmoor_MonthCardPayDB.h"
#include "offers/catalogue/Quillmoor_PayConfig.h"
#include "offers/catalogue/Quillmoor_WeekCardPayDB.h"
#include "offers/popups/OffersRegistration.h"
#include "profile/UserProfile.h"
#include "results/ResultsRegistration.h"
#include "results/UI_RewardPopup.h"
#include "sdk/OrsinaSDKForAndroid.h"
#include "shell/popups/PopupManager.h"
#include "shop/Purchaser.h"
#include "framework/time/OrsinaSDKTimer.h"
#include "tests/profile/profile_test_support.h"
#include "tests/sdk/sdk_test_support.h"
#include "tests/shell/popup_test_support.h"

namespace qm::test {

class OfferPopupTest : public PopupTest {
protected:
    void SetUp() override {
        ResetProfileWorld();
        PopupTest::SetUp();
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
        PopupTest::TearDown();
        ResetProfileWorld();
    }

    // The phone with its Java side; payments on unless `payOpen` is false.
    void OnPhone(bool payOpen = true) {
        Application::SetPlatform(RuntimePlatform::Android);
        java.value2["isOpenPay"] = payOpen ? 0 : 1;  // 0: payments open
        java.Install();
        GameObject::Create("Timers")->AddComponent<OrsinaSDKTimer>();
        OrsinaSDKManager::GetInstance()->SetSdk(std::make_shared<OrsinaSDKForAndroid>());
        OrsinaSDK_AndroidUtil::GetInstance();
        JavaBridge::SetHandler(OrsinaSDK_AndroidUtil::kJsUtilClass, "callPayBack", [this](const JavaBridge::Args&) {
            ++acks;
            return JavaValue{};
        });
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
};

}  // namespace qm::test
