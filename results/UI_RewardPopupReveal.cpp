// The offer reward popup's reveal and template: the gift chest drops and opens, one card per
// granted record flies out, and the cards end in a list (the last granted first) under the
// title, with the close button sliding in.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "results/ResultsArt.h"
#include "results/UI_RewardPopup.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/popups/PopupLayout.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/PressUtil.h"
#include "shell/util/VelbrookTools.h"

namespace qm {

namespace {
void Sfx(const char* clip) {
    if (SoundManager* s = SoundManager::Instance().Get()) s->PlaySfx(clip);
}
}  // namespace

Routine UI_RewardPopup::AnimateEntrance() {
    co_await Wait::NextFrame();
    co_await Wait::Seconds(0.2f);
    if (Sprite* shadow = ChestShadow.Get()) VelbrookTools::DOAlpha(*shadow, 0, 1, 0.5f);
    if (Sprite* chest = Chest.Get()) {
        VelbrookTools::DOAlpha(*chest, 0, 1, 0.3f);
        chest->gameObject().transform().SetLocalPosition({0, 50, 0});
        Tweens::MoveLocalY(chest->gameObject(), -static_cast<float>(offsetChestY), 0.5f)->SetEase(Ease::OutBounce);
    }
    Sfx(AudioConfig::Slide);
    co_await Wait::Seconds(0.25f);
    Sfx(AudioConfig::ChestOpen);
    co_await Wait::Seconds(0.4f);
    StartCoroutine(OpenChest());
}

Routine UI_RewardPopup::OpenChest() {
    chestRevealed = true;
    if (Sprite* chest = Chest.Get()) chest->SetSpriteName("storeGift_open");
    if (Sprite* lid = ChestLid.Get()) lid->gameObject().SetActive(true);
    co_await Wait::Seconds(0.15f);
    const Vec3 origin = Chest ? Chest->gameObject().transform().Position() + Vec3{0, 40, 0} : Vec3{};
    for (std::size_t i = 0; i < _storeItems.size(); ++i) {
        UI_RewardStoreItem* card = _storeItems[i].Get();
        if (!card) continue;
        if (PressUtil::GetPressDown()) SkipAnims = true;
        card->gameObject().SetActive(true);
        card->StartCoroutine(card->AnimateEntrance(origin, i + 1 == _storeItems.size()));
        co_await Wait::Seconds(0.15f);
        co_await Wait::NextFrame();
        co_await Wait::While([] { return UI_RewardItem::Animating; });
    }
    FinishChestReveal();
}

void UI_RewardPopup::FinishChestReveal() {
    if (revealEnded_) return;
    revealEnded_ = true;
    if (Sprite* chest = Chest.Get()) VelbrookTools::DOAlpha(*chest, 0, 0.3f);
    if (Sprite* shadow = ChestShadow.Get()) VelbrookTools::DOAlpha(*shadow, 0, 0.3f);
    if (Sprite* lid = ChestLid.Get()) lid->gameObject().SetActive(false);
    // The final list: the last granted record takes the first tile.
    if (GameObject* row = CardRow.Get()) row->transform().SetLocalPosition({0, 90, 0});
    const int n = static_cast<int>(_storeItems.size());
    for (int k = 0; k < n; ++k)
        if (UI_RewardStoreItem* card = _storeItems[static_cast<std::size_t>(n - 1 - k)].Get()) {
            card->FinalState();
            card->UpdateFinalView(k);
            card->FinishShowing();
        }
    if (GameObject* node = ButtonNode.Get()) Tweens::MoveLocalY(*node, buttonPos, 0.4f)->SetEase(Ease::OutQuint);
}

void UI_RewardPopup::Build(GameObject& root, UI_RewardPopup& popup) {
    constexpr const char* A = ResultsArt::kAtlas;
    PopupLayout::AddPanel(root, 40);
    ResultsArt::AddSprite(root, "Blackout", A, "results_backdrop", {0, 0, 0}, 720, 1600, 40);
    ResultsArt::AddSprite(root, "Frame", A, "levelup_panel", {0, 60, 0}, 600, 620, 41);
    popup.TitleLabel = ResultsArt::AddLabel(root, "Title", "", 40, {0, 330, 0}, 540, 45, {1, 0.86f, 0.3f, 1});
    GameObject* chest = ResultsArt::AddNode(root, "ChestNode", {0, 0, 0});
    popup.ChestNode = chest->GetHandle();
    popup.ChestShadow = ResultsArt::AddSprite(*chest, "ChestShadow", A, "chest_shadow", {0, -290, 0}, 260, 60, 46, {1, 1, 1, 0});
    popup.Chest = ResultsArt::AddSprite(*chest, "Chest", A, "storeGift", {0, -210, 0}, 240, 200, 47, {1, 1, 1, 0});
    popup.ChestLid = ResultsArt::AddSprite(*chest, "ChestLid", A, "storeGift_lid", {0, -130, 0}, 240, 120, 48);
    popup.ChestLid->gameObject().SetActive(false);
    popup.CardRow = ResultsArt::AddNode(root, "CardRow", {0, 210, 0})->GetHandle();
    GameObject* node = ResultsArt::AddNode(root, "ButtonNode", {0, -760, 0});
    popup.ButtonNode = node->GetHandle();
    popup.MainButton =
        PopupLayout::AddButton(*node, "MainButton", LanguageManager::Get("btn_collect"), {0, 0, 0}, 280, 96, "green", 60)->GetHandle();
}

}  // namespace qm
