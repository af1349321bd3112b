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
#include "results/Quillmoor_InstanceField.h"
#include "results/UI_RewardPopup.h"
#include "shell/boot/GeneralManager.h"
#include "shell/hud/UI_HUD.h"
#include "shell/state/StateManager.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/popups/PopupLayout.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/PressUtil.h"
#include "shell/util/VelbrookTools.h"

namespace qm {

namespace {
// The chest is drawn at 160 by 133, so this scale shows it at 240 by about 200, as wide as the
// unscaled lid. Each punch returns to this value.
constexpr float kChestScale = 1.5f;
}  // namespace

void UI_RewardPopup::SetDarkBG() {
    // A re-issued order keeps the side stored with it, which may differ from the mode the player
    // is in now.
    const bool dark = GeneralManager::isPayOutReward ? GeneralManager::payoutRewardIsDark : StateManager::DarkMode();
    if (Sprite* bg = innerBG.Get()) bg->SetSpriteName(std::string("StoneBGframe") + (dark ? "Dark" : ""));
}

void UI_RewardPopup::CreateChest() {
    chestType = Enums::ChestTypes::ShopSuperGem;
    if (Sprite* chest = Chest.Get()) {
        chest->SetSpriteName("storeGift");
        chest->gameObject().transform().SetLocalScale({kChestScale, kChestScale, 1});
    }
}

// Drops the chest and its shadow together, then hands over to OpenChest. The two waits after the
// drop add up to 0.65 seconds, so the 0.5 second bounce is over before the opening starts.
Routine UI_RewardPopup::AnimateEntrance() {
    co_await Wait::NextFrame();
    co_await Wait::Seconds(0.2f);
    if (GameObject* holder = ChestNode.Get()) holder->SetActive(true);
    // offsetChestY is a distance downwards, so it is negated for the local position.
    const float landing = -static_cast<float>(offsetChestY);
    if (Sprite* shadow = ChestShadow.Get()) {
        // The shadow's picture hangs below its node, which lands with the chest.
        if (Transform* node = shadow->transform().Parent()) Tweens::MoveLocalY(node->gameObject(), landing, 0.4f);
        VelbrookTools::DOAlpha(*shadow, 0, 1, 0.5f);
    }
    if (Sprite* chest = Chest.Get()) {
        VelbrookTools::DOAlpha(*chest, 0, 1, 0.3f);
        // The start height is set before the tween is created, so that the fall begins at 50 and
        // not at the place given in Build.
        chest->gameObject().transform().SetLocalPosition({0, 50, 0});
        Tweens::MoveLocalY(chest->gameObject(), landing, 0.5f)->SetEase(Ease::OutBounce);
    }
    SoundManager::PlayEffect(AudioConfig::Slide);
    co_await Wait::Seconds(0.25f);
    SoundManager::PlayEffect(AudioConfig::ChestOpen);
    co_await Wait::Seconds(0.4f);
    // The handle is kept because SkipProcess has to stop the opening midway.
    openChest_ = StartCoroutine(OpenChest());
}

Routine UI_RewardPopup::CheckForSpeedUpTap() {
    // The frame the opening starts counts.
    while (!PressUtil::GetPressDown()) co_await Wait::NextFrame();
    // UI_RewardStoreItem::spd reads this flag and goes from 1 to 0.65 outside arena battles, so a
    // tap speeds up the reveal without ending it.
    SkipAnims = true;
}

void UI_RewardPopup::ShowSkipBtn() {
    if (GameObject* skip = SkipBtn.Get()) skip->SetActive(true);
}

// Builds all cards hidden, opens the chest, then reveals the cards one at a time and ends in
// FinishChestReveal. SkipProcess can cut it off at any of its waits, so what must happen in both
// cases belongs in FinishChestReveal.
Routine UI_RewardPopup::OpenChest() {
    chestRevealed = true;
    _storeItems.clear();
    if (GameObject* row = CardRow.Get())
        for (std::size_t i = 0; i < prizes.size(); ++i) {
            UI_RewardStoreItem* card = UI_RewardStoreItem::BuildCard(*row, "Card" + std::to_string(i + 1));
            // Cards are laid out leftwards in grant order, one and a half card offsets apart, with
            // the first at the row's origin.
            card->gameObject().transform().SetLocalPosition(
                {-static_cast<float>(i) * 1.5f * static_cast<float>(UI_RewardItem::OffsetCard), 0, 0});
            // The grant has already changed the profile by now, so key cards show an owned count
            // that includes it.
            card->Init(prizes[i]);
            card->gameObject().SetActive(false);
            // Handles are stored instead of pointers, so later steps can check with Get that a
            // card still exists.
            _storeItems.push_back(card->GetHandle<UI_RewardStoreItem>());
        }
    ShowSkipBtn();
    speedUp_ = StartCoroutine(CheckForSpeedUpTap());
    if (GameObject* row = CardRow.Get()) row->transform().SetLocalPosition({0, 210, 0});
    co_await Wait::Seconds(0.15f);
    if (Sprite* chest = Chest.Get()) {
        chest->SetSpriteName("storeGift_open");
        chest->gameObject().transform().SetLocalScale({kChestScale, kChestScale, 1});
    }
    if (Sprite* lid = ChestLid.Get()) {
        lid->SetSpriteName("storeGift_lid");
        lid->gameObject().SetActive(true);
    }
    // Cards fly out from a point 40 above the chest's position, or from the zero position if there
    // is no chest.
    const Vec3 origin = Chest ? Chest->gameObject().transform().Position() + Vec3{0, 40, 0} : Vec3{};
    for (std::size_t i = 0; i < _storeItems.size(); ++i) {
        UI_RewardStoreItem* card = _storeItems[i].Get();
        if (!card) continue;
        SoundManager::PlayEffect(AudioConfig::ChestItem, Random::Range(0.9f, 1.2f), 0.65f);
        card->gameObject().SetActive(true);
        // The entrance runs on the card itself, so stopping OpenChest would not stop it; the
        // handle is collected for SkipProcess. The second argument is true only for the last card.
        cardReveals_.push_back(card->StartCoroutine(card->AnimateEntrance(origin, i + 1 == _storeItems.size())));
        if (Sprite* chest = Chest.Get()) {
            GameObject& c = chest->gameObject();
            // The previous card's punch and jump are finished first. Otherwise the new jump would
            // read a position in mid-air as its base and the chest would drift.
            Tweens::Complete(&c);
            c.transform().SetLocalScale({kChestScale, kChestScale, 1});
            // The callback holds a handle because the chest may be gone by the time the punch
            // ends.
            Tweens::PunchScale(c, Vec3{0.2f, 0, 0}, spd * 0.2f, 2, 1)->OnComplete([h = c.GetHandle()] {
                if (GameObject* o = h.Get()) o->transform().SetLocalScale({kChestScale, kChestScale, 1});
            });
            Tweens::LocalJump(c, c.transform().LocalPosition(), 20, 1, spd * 0.3f);
        }
        if (Sprite* lid = ChestLid.Get()) {
            GameObject& l = lid->gameObject();
            Tweens::Complete(&l);
            Tweens::PunchScale(l, Vec3{0.1f, 0, 0}, spd * 0.3f, 10, 1);
            Tweens::LocalJump(l, l.transform().LocalPosition(), 10, 1, spd * 0.4f);
        }
        co_await Wait::Seconds(0.15f);
        SoundManager::PlayEffect(AudioConfig::Match2, Random::Range(0.9f, 1.1f), 0.65f);
        co_await Wait::NextFrame();
        // The next card waits for the shared Animating flag to clear, so entrances do not overlap.
        co_await Wait::While([] { return UI_RewardItem::Animating; });
    }
    if (GameObject* skip = SkipBtn.Get()) skip->SetActive(false);
    clicked = false;
    if (GameObject* row = CardRow.Get())
        Tweens::MoveLocalX(*row, row->transform().LocalPosition().x - 1.5f * static_cast<float>(UI_RewardItem::OffsetCard), 0.2f);
    // Matches the 0.2 second slide of the row, so the slide is done before the final list is laid
    // out.
    co_await Wait::Seconds(0.2f);
    FinishChestReveal();
}

// Jumps to the end state from any point of the opening. Everything still running is stopped first,
// as it would otherwise go on moving cards that FinishChestReveal is placing.
void UI_RewardPopup::SkipProcess() {
    if (revealEnded_) return;
    // The card entrances, the row's slide and the opening stop before the end runs once.
    for (const RoutineHandle& h : cardReveals_) Scheduler::Stop(h);
    cardReveals_.clear();
    if (GameObject* row = CardRow.Get()) Tweens::Kill(row);
    StopCoroutine(openChest_);
    // A stopped entrance can no longer clear this shared flag, and a later reveal would wait on it
    // without end.
    UI_RewardItem::Animating = false;
    FinishChestReveal();
    // Runs only on the skip path, after FinishChestReveal has already cleared isPayOutReward.
    Quillmoor_InstanceField::GetInstance().InitPayOutParm();
}

void UI_RewardPopup::DisplayAnimation() {
    if (!_storeItems.empty())
        if (UI_RewardStoreItem* first = _storeItems.front().Get()) first->ResetParent();
    // The final list: the last granted record takes the first tile.
    const int n = static_cast<int>(_storeItems.size());
    // Tiles are filled from the back of the grant order: with three cards, tile 0 takes card 2,
    // tile 1 card 1 and tile 2 card 0.
    for (int k = 0; k < n; ++k)
        if (UI_RewardStoreItem* card = _storeItems[static_cast<std::size_t>(n - 1 - k)].Get()) {
            // Cards are hidden while they take their final places; ShowAni turns them on again one
            // by one.
            card->gameObject().SetActive(false);
            card->FinalState();
            card->UpdateFinalView(k);
        }
}

Routine UI_RewardPopup::ShowAni() {
    // Counts down from the last card, the same order as the tiles, so the list fills from its
    // first tile. The test comes before the decrement, which keeps the unsigned index valid and an
    // empty list harmless.
    for (std::size_t k = _storeItems.size(); k-- > 0;) {
        if (UI_RewardStoreItem* card = _storeItems[k].Get()) card->gameObject().SetActive(true);
        co_await Wait::Seconds(0.15f);
    }
}

// The common end of both paths, the finished opening and the skip. The revealEnded_ guard lets it
// run once, whichever comes first.
void UI_RewardPopup::FinishChestReveal() {
    if (revealEnded_) return;
    revealEnded_ = true;
    // The re-issued order is delivered (its other pay-out parameters are reset by the skip).
    GeneralManager::isPayOutReward = false;
    if (GameObject* skip = SkipBtn.Get()) skip->SetActive(false);
    if (Sprite* chest = Chest.Get()) VelbrookTools::DOAlpha(*chest, 0, 0.3f);
    if (Sprite* shadow = ChestShadow.Get()) VelbrookTools::DOAlpha(*shadow, 0, 0.3f);
    if (Sprite* lid = ChestLid.Get()) lid->gameObject().SetActive(false);
    // Must come before ShowAni starts, since it hides the cards that ShowAni then reveals.
    DisplayAnimation();
    StartCoroutine(ShowAni());
    for (const Handle<UI_RewardStoreItem>& h : _storeItems)
        if (UI_RewardStoreItem* card = h.Get())
            if (card->StoreData.Type == Enums::ItemType::Figurine || card->StoreData.Type == Enums::ItemType::Token)
                card->FinishShowing();
    if (GameObject* row = CardRow.Get()) {
        // The sideways slide from the opening may still be running and would compete with this
        // move for the row's x.
        Tweens::Kill(row);
        Tweens::MoveLocal(*row, {0, 90, 0}, 0.5f)->SetEase(Ease::OutExpo);
    }
    if (GameObject* button = MainButton.Get()) button->SetActive(true);
    // Only the node moves; the button is its child and comes along at its fixed height of 140
    // above it.
    if (GameObject* node = ButtonNode.Get()) Tweens::MoveLocalY(*node, buttonPos, 0.4f)->SetEase(Ease::OutQuint);
    if (Handle<UI_HUD> hud = UI_HUD::Instance()) hud->ShowAllTops(true);
    if (Label* t = TitleLabel.Get()) {
        Tweens::Kill(&t->gameObject());
        VelbrookTools::DOAlpha(*t, 1, 0.4f);
    }
}

// Creates the node tree and stores its handles in the popup without starting any animation. The
// chest and its shadow begin with alpha 0 because AnimateEntrance fades them in.
void UI_RewardPopup::Build(GameObject& root, UI_RewardPopup& popup) {
    constexpr const char* A = ResultsArt::kAtlas;
    PopupLayout::AddPanel(root, 40);
    ResultsArt::AddSprite(root, "Blackout", A, "results_backdrop", {0, 0, 0}, 720, 1600, 40);
    // The light frame is the default; SetDarkBG replaces the sprite name to suit the side.
    popup.innerBG = ResultsArt::AddSprite(root, "innerBG", A, "StoneBGframe", {0, 60, 0}, 600, 620, 41);
    popup.TitleLabel = ResultsArt::AddLabel(root, "Title", "", 40, {0, 330, 0}, 540, 45, {1, 0.86f, 0.3f, 1});
    GameObject* chest = ResultsArt::AddNode(root, "ChestNode", {0, 0, 0});
    popup.ChestNode = chest->GetHandle();
    // The shadow's node lands with the chest; its picture hangs below the chest's foot.
    GameObject* shadow = ResultsArt::AddNode(*chest, "ChestShadowNode", {0, -210, 0});
    popup.ChestShadow = ResultsArt::AddSprite(*shadow, "ChestShadow", A, "chest_shadow", {0, -80, 0}, 260, 60, 46, {1, 1, 1, 0});
    // Drawn at two thirds of its size: the chest is scaled 1.5 when it is built.
    popup.Chest = ResultsArt::AddSprite(*chest, "Chest", A, "storeGift", {0, -210, 0}, 160, 133, 47, {1, 1, 1, 0});
    popup.ChestLid = ResultsArt::AddSprite(*chest, "ChestLid", A, "storeGift_lid", {0, -130, 0}, 240, 120, 48);
    popup.ChestLid->gameObject().SetActive(false);
    popup.CardRow = ResultsArt::AddNode(root, "CardRow", {0, 210, 0})->GetHandle();
    popup.SkipBtn =
        PopupLayout::AddButton(root, "SkipBtn", LanguageManager::Get("results_skip"), {0, -520, 0}, 220, 84, "blue", 62)->GetHandle();
    // Stays hidden until OpenChest calls ShowSkipBtn, when there is something to skip.
    popup.SkipBtn->SetActive(false);
    // The node stands at the screen's foot; the button sits above it.
    GameObject* node = ResultsArt::AddNode(root, "ButtonNode", {0, -900, 0});
    popup.ButtonNode = node->GetHandle();
    popup.MainButton =
        PopupLayout::AddButton(*node, "MainButton", LanguageManager::Get("btn_collect"), {0, 140, 0}, 280, 96, "green", 60)->GetHandle();
}

}  // namespace qm
