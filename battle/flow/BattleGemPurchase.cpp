/*
 * Takes a gem pack request from the shop to the purchaser and turns the matching answer into gems.
 * AttemptGemsPurchase records the pending pack, darkens the screen and hands over;
 * OnPurchaseFinished checks the answer against that record, clears it and either grants or plays
 * the error sound. The answer arrives through the event hub, or from the turn director once
 * forwarding is switched on. The pair of attempting and pendingIndex ties the two halves together,
 * so they are set and cleared as one.
 */
#include "battle/flow/BattleGemPurchase.h"

#include <string>

#include "data/Tuning.h"
#include "framework/storage/OrsinaSDK_OnFileMgr.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Sprite.h"
#include "profile/UserProfile.h"
#include "shell/audio/AudioConfig.h"
#include "shell/state/Events.h"
#include "shell/boot/GeneralManager.h"
#include "shell/popups/PopupHelper.h"
#include "shell/audio/SoundManager.h"
#include "shell/util/VelbrookTools.h"
#include "shop/Purchaser.h"
#include "shop/UI_NewStore.h"
#include "shop/UI_ShopPopup.h"

namespace qm {

namespace {

Handle<BattleGemPurchase>& Slot() {
    static Handle<BattleGemPurchase> instance;
    return instance;
}

void PlaySfx(const char* clip) {
    if (SoundManager* sound = SoundManager::Instance().Get()) sound->PlaySfx(clip);
}

}  // namespace

Handle<BattleGemPurchase> BattleGemPurchase::Instance() { return Slot(); }

void BattleGemPurchase::Awake() { Slot() = GetHandle<BattleGemPurchase>(); }

void BattleGemPurchase::OnEnable() {
    // Without a hub subscribed_ stays false, so the next enable tries again.
    if (subscribed_ || forwarded_) return;
    if (Events* hub = Events::Instance().Get()) {
        hub->UI_On_PurchaseFinished.Add(this, &BattleGemPurchase::OnPurchaseFinished);
        subscribed_ = true;
    } else {
        Log::Warning("BattleGemPurchase: no event hub in the scene; purchase answers will not arrive");
    }
}

void BattleGemPurchase::OnDisable() {
    if (!subscribed_) return;
    if (Events* hub = Events::Instance().Get()) hub->UI_On_PurchaseFinished.Remove(this, &BattleGemPurchase::OnPurchaseFinished);
    subscribed_ = false;
}

void BattleGemPurchase::ForwardAnswersThroughDirector() {
    // The flag is set as well as unsubscribing, so a later OnEnable does not listen again.
    // OnDisable is called here as a plain method; the component itself stays enabled.
    forwarded_ = true;
    OnDisable();
}

void BattleGemPurchase::OnDestroy() {
    if (Slot().Get() == this) Slot() = Handle<BattleGemPurchase>();
}

void BattleGemPurchase::FadeBlackout(float alpha, float duration) {
    Sprite* blackout = Blackout.Get();
    if (!blackout) blackout = PopupHelper::MainBlackout().Get();
    if (!blackout) return;
    // An answer can come before the half-second darkening has ended. The old fade is killed first,
    // or it would go on pulling the alpha towards 0.6 against the new one.
    Tweens::Kill(&blackout->gameObject());
    VelbrookTools::DOAlpha(*blackout, alpha, duration)->SetEase(Ease::OutQuad);
}

void BattleGemPurchase::AttemptGemsPurchase(int index) {
    // The refusals below all return before any state changes, so a refused request neither blocks
    // the next one nor darkens the screen.
    if (attempting) {
        Log::Info("BattleGemPurchase: gem pack " + std::to_string(index) + " ignored, a purchase is pending");
        return;
    }
    const Tuning::IntArray packs = Tuning::ShopGemPackages();
    if (index < 0 || index >= static_cast<int>(packs.size())) {
        Log::Warning("BattleGemPurchase: no gem pack " + std::to_string(index) + "; nothing bought");
        return;
    }
    Purchaser* purchaser = GeneralManager::Purchaser.Get();
    if (!purchaser) {
        Log::Warning("BattleGemPurchase: no purchaser; gem pack " + std::to_string(index) + " not bought");
        return;
    }
    // The pending state is set before the purchaser is called, so that an answer given within the
    // call itself already finds its purchase.
    attempting = true;
    pendingIndex = index;
    FadeBlackout(0.6f, 0.5f);
    purchaser->BuyConsumable(index);
}

void BattleGemPurchase::OnPurchaseFinished(int index, bool success, bool bundle, bool) {
    const std::string what = (bundle ? "bundle " : "gem pack ") + std::to_string(index);
    if (!attempting) {
        Log::Warning("BattleGemPurchase: answer for " + what + " with no purchase pending; nothing granted");
        return;
    }
    // With pack 2 pending, an answer for pack 3 or for bundle 2 stops here and leaves pack 2
    // waiting for its own answer.
    if (bundle || index != pendingIndex) {
        Log::Warning("BattleGemPurchase: answer for " + what + " while gem pack " + std::to_string(pendingIndex) +
                     " is pending; nothing granted");
        return;
    }
    // The record is cleared before anything is granted, so a repeat of the same answer fails the
    // first check above.
    attempting = false;
    pendingIndex = -1;
    FadeBlackout(0, 0.2f);
    if (!success) {
        PlaySfx(AudioConfig::Error);
        return;
    }
    const Tuning::IntArray packs = Tuning::ShopGemPackages();
    // The pack was checked when the purchase started; the table is the same for the battle.
    if (index >= static_cast<int>(packs.size())) {
        Log::Warning("BattleGemPurchase: gem pack " + std::to_string(index) + " left the table; nothing granted");
        return;
    }
    // The gems, the order's ledger record and then its completion: one commit holds the
    // grant and the record before the payer hears of it, so a kill cannot grant it twice.
    const int gems = packs[static_cast<std::size_t>(index)];
    GeneralManager::CompletePayOut([gems] {
        // The balance is read when the callback runs, not when it is made: 120 gems at that moment
        // and a pack of 50 give 170.
        UserProfile::SetGems(UserProfile::Gems() + gems);
        return true;
    });
    PlaySfx(AudioConfig::GemCollect);
    if (UI_ShopPopup* shop = UI_ShopPopup::Instance().Get()) shop->OnBackButton();
    if (Handle<UI_NewStore> store = UI_NewStore::instance()) store->QuitPopup(true);
    OrsinaSDK_OnFileMgr::Instance().SaveToOnLineActualTime(0);
}

}  // namespace qm
