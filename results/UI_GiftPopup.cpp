/*
 * Runs the free gift popup from prize draw to closing. Build creates the widgets and stores their
 * handles; Start reports the opening, and Setup then grants the prize and fills those widgets
 * before the intro animation begins. Grant leaves its outcome in granted, dropType, amount, atlas,
 * sprite and title, which the later steps read instead of drawing again. The prize is therefore
 * already in the profile while the box is still falling, and the animation and the collect button
 * only present it. Dark mode selects its own clock, currencies and pools throughout.
 */
#include "results/UI_GiftPopup.h"

#include <algorithm>
#include <cctype>

#include "battle/effects/FXManager.h"
#include "data/AmuletDB.h"
#include "data/ColorList.h"
#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "data/Tuning.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetTweens.h"
#include "platform/tween/Tween.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "results/ResultsArt.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "lobby/UI_MainScreen.h"
#include "shell/boot/GeneralManager.h"
#include "shell/hud/UI_HUD.h"
#include "stalls/StoreManager.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/Core.h"
#include "shell/util/PressUtil.h"
#include "shell/util/VelbrookTools.h"

namespace qm {

namespace {

using IT = Enums::ItemType;
using Add = DataUpEnums::AddPotID;
using Cost = DataUpEnums::CostPotID;

// Works byte by byte; the cast to unsigned char is needed because std::toupper is undefined for
// negative values, which a plain char can hold in non-ASCII text.
std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

bool InDeck(const std::vector<int>& deck, int index) { return std::find(deck.begin(), deck.end(), index) != deck.end(); }

}  // namespace

void UI_GiftPopup::Awake() { Instance = GetHandle<Component>(); }

// Clears Instance only if it still points here, so a popup destroyed late does not wipe the entry
// of a newer one. The registered open condition for the gift tests this same handle.
void UI_GiftPopup::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void UI_GiftPopup::Start() {
    const bool dark = StateManager::DarkMode();
    Quillmoor_DataUpLoading& report = Quillmoor_DataUpLoading::GetInstance();
    const int light = UserProfile::GetMaxLevelIndex(false), darkMax = UserProfile::GetMaxLevelIndex(true);
    // Both reports carry the light and the dark maximum level; the mode only decides which of the
    // two is sent.
    if (dark) report.UpLoadingDataForOnlineGiftDark(light, darkMax, UserProfile::LevelIDLast(), UserProfile::LevelStarLast());
    else report.UpLoadingDataForOnlineGiftLight(light, darkMax, UserProfile::LevelIDLast(), UserProfile::LevelStarLast());
    // Setup must come before the intro, which relies on granted and on the icon that Setup has
    // filled.
    Setup();
    StartCoroutine(AnimateIntro());
}

// Gives the width of the gold band from how badly the player lacks gold for upgrades the tokens
// already allow. Only heroes in the current deck that are ready to level up count, and the costs
// run up in one sum across all of them, not per hero.
float UI_GiftPopup::CalculateGoldOdds() {
    const bool dark = StateManager::DarkMode();
    const std::vector<int> deck = dark ? UserProfile::DarkDeck() : UserProfile::Deck();
    const int gold = dark ? UserProfile::DarkGold() : UserProfile::Gold();
    int candidates = 0, sum = 0, shortfalls = 0;
    for (const auto& hero : dark ? HeroDB::GetAllData_Dark() : HeroDB::GetAllData()) {
        if (!hero || !hero->IsReadyToLevelUp() || !InDeck(deck, hero->Index)) continue;
        ++candidates;
        const int cost = hero->TokenCost();
        // Levels the tokens can pay for at the present token cost, capped by the levels left:
        // level 3 of 10 with 25 tokens at 10 each gives min(7, 2) = 2. A zero cost gives 0 and
        // avoids dividing by zero.
        const int levels = cost == 0 ? 0 : std::min(hero->LevelMax() - hero->Level, UserProfile::GetTokens(hero->Index) / cost);
        for (int k = 0; k < levels; ++k) {
            sum += hero->GetCoinCostByLevel(hero->Level + k);
            // Counts each upgrade step at which the running total exceeds the gold held: with 100
            // gold and steps of 60 and 70, the sums are 60 and 130, so there is one shortfall.
            if (gold < sum) ++shortfalls;
        }
    }
    if (candidates == 0 || shortfalls == 0) return 0;
    // What the four fixed bands leave over. If they add up to 0.6, rest is 0.4: one shortfall
    // gives gold 0.2 and leaves 0.2 for tokens, more give gold the whole 0.4, and none leaves it
    // all to tokens.
    const float rest =
        1 - (Tuning::GiftSpiceChance + Tuning::GetGiftEnergyChance() + Tuning::GetGiftGemChance() + Tuning::GiftKeyChance);
    return shortfalls == 1 ? rest / 2 : rest;
}

// Picks the first bracket whose upper bound reaches the player's level, so the bounds must be in
// ascending order. With bounds 10, 20 and 30, level 15 uses index 1. Dark mode counts levels from
// 20, so level 25 is looked up as 5.
int UI_GiftPopup::GetGoldAmount() {
    const bool dark = StateManager::DarkMode();
    const int level = UserProfile::XPLevel() - (dark ? 20 : 0);
    const std::vector<int>& brackets = Tuning::GiftGoldXPBracket;
    for (std::size_t k = 0; k < brackets.size(); ++k)
        if (brackets[k] >= level) {
            // A multiplier list shorter than the bracket list is tolerated: brackets without an
            // entry use 1.
            const int multiplier = k < Tuning::GiftGoldXPBracketMultiplier.size() ? Tuning::GiftGoldXPBracketMultiplier[k] : 1;
            return (dark ? Tuning::GiftDarkGoldAmount : Tuning::GiftGoldAmount) * multiplier;
        }
    // Reached when the level lies above the last bound, or when there are no brackets at all.
    return 333;
}

// Serves both the gold band and the fallback for an empty spice, material or token pool, so it
// sets every outcome field itself and replaces whatever the caller had in mind.
void UI_GiftPopup::GiveGold(bool dark) {
    dropType = IT::Gold;
    amount = GetGoldAmount();
    atlas = ResultsArt::kAtlas;
    sprite = dark ? "gift_coins_dark" : "gift_coins";
    title = std::to_string(amount) + " " + Upper(LanguageManager::Get(dark ? "DarkGold" : "Gold"));
    if (dark) {
        UserProfile::SetDarkGold(UserProfile::DarkGold() + amount);
    } else {
        // The balance is read once, so the report and the stored value are built from the same
        // starting figure.
        const int before = UserProfile::Gold();
        Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForGold(amount, Cost::None, Add::OnlineGift, before, before + amount);
        UserProfile::SetGold(before + amount);
    }
}

// Draws one prize, writes it to the profile and restarts the gift clock. Returns false, with
// nothing changed, when the clock of the current mode has not run out; granted then keeps the
// prize hidden and stops the flying effect.
bool UI_GiftPopup::Grant() {
    const bool d = StateManager::DarkMode();
    if (!(d ? UserProfile::IsHourlyRewardReady_Dark() : UserProfile::IsHourlyRewardReady())) {
        Log::Warning("UI_GiftPopup: the free gift is not due; nothing is granted");
        return false;
    }
    // Measured before anything is added, so the prize itself cannot alter the odds.
    goldChance = CalculateGoldOdds();
    Quillmoor_DataUpLoading& report = Quillmoor_DataUpLoading::GetInstance();
    // Stays alive until the function returns, so the prize and the clock restart both fall inside
    // one scope.
    UserProfile::SaveScope oneSave;
    const float v = Random::Value();
    float chance = 0;
    // One random value is tested against a growing total, so each call covers the next slice. With
    // chances 0.1 and 0.2, v = 0.25 fails 0.1 and passes 0.3. The else-if chain stops at the first
    // hit, and its order decides which slice belongs to which prize.
    auto band = [&](float c) {
        chance += c;
        return v < chance;
    };
    if (band(Tuning::GiftKeyChance)) {
        dropType = IT::Key;
        amount = 1;
        atlas = ResultsArt::kAtlas;
        sprite = d ? "key_00_bold_dark" : "key_00_bold";
        title = LanguageManager::Get("gift_pop_key");
        if (d) UserProfile::SetDarkKeys(UserProfile::DarkKeys() + 1);
        else UserProfile::SetKeys(UserProfile::Keys() + 1);
        // The main screen refreshes its shop and chest state here because the key count has just
        // gone up.
        if (UI_MainScreen* main = UI_MainScreen::Instance().Get()) main->CheckForShopAndChest();
    } else if (band(Tuning::GetGiftEnergyChance())) {
        dropType = IT::Energy;
        amount = Tuning::GiftEnergyAmount;
        atlas = "CollectionFXAtlas";
        sprite = "icon_energy";
        title = std::to_string(amount) + "x " + LanguageManager::Get("gift_pop_stamina");
        const int before = UserProfile::Energy();
        report.UpLoadingDataForEnergy(amount, Cost::None, Add::OnlineGift, before, before + amount);
        UserProfile::SetEnergy(before + amount);
    } else if (band(Tuning::GiftSpiceChance)) {
        const std::vector<Enums::LevelDrop> pool = d ? AmuletDB::GetMaterialDrawList(0) : UserProfile::IngPossibleDrops();
        // An empty pool has no valid index to draw, so the player gets gold instead of losing the
        // gift.
        if (pool.empty()) {
            Log::Warning(d ? " AmuletDB.GetMaterialDrawList UI_GiftPopup error" : "possibleIngs UI_GiftPopup error");
            GiveGold(d);
        } else {
            const Enums::LevelDrop item = pool[static_cast<std::size_t>(Random::Range(0, static_cast<int>(pool.size())))];
            dropType = d ? IT::Material : IT::Spice;
            amount = d ? Tuning::GiftMaterialAmount : Tuning::GiftSpiceAmount;
            atlas = ResultsArt::kAtlas;
            sprite = Enums::ToString(item);
            // Spice names are looked up without the first 14 characters of the sprite name; a name
            // of 14 characters or fewer is used whole.
            const std::string name = d ? Enums::GetMaterialName(item) : (sprite.size() > 14 ? sprite.substr(14) : sprite);
            title = std::to_string(amount) + "x " + Upper(LanguageManager::Get(name));
            (d ? GeneralManager::materialAddPotID : GeneralManager::spiceAddPotID) = Add::OnlineGift;
            UserProfile::AddRecipeItem(item, amount, true);
        }
    } else if (band(Tuning::GetGiftGemChance())) {
        dropType = IT::Gems;
        amount = Tuning::GiftGemAmount;
        atlas = "CollectionFXAtlas";
        sprite = "icon_gems";
        title = std::to_string(amount) + " " + Upper(LanguageManager::Get("Gems"));
        const int before = UserProfile::Gems();
        report.UpLoadingDataForGem(amount, Cost::None, Add::OnlineGift, before, before + amount);
        UserProfile::SetGems(before + amount);
    } else if (band(goldChance)) {
        GiveGold(d);
    } else {
        // Takes whatever the earlier bands leave. When goldChance is 0, that includes the entire
        // share gold could have had.
        const std::vector<Enums::LevelDrop>& pool = d ? UserProfile::DarkTokensPossibleDrops() : UserProfile::TokensPossibleDrops();
        if (pool.empty()) {
            Log::Warning("possibleTokens UI_GiftPopup error");
            GiveGold(d);
        } else {
            const Enums::LevelDrop hero = pool[static_cast<std::size_t>(Random::Range(0, static_cast<int>(pool.size())))];
            dropType = IT::Token;
            amount = Tuning::GiftTokenAmount;
            atlas = "CollectionFXAtlas";
            const std::shared_ptr<HeroData> data = HeroDB::GetData(Enums::ToInt(hero));
            // Without hero data the sprite name stays empty, and Setup then leaves the icon's
            // atlas and sprite untouched.
            sprite = data ? Enums::CheckForDarkTokenSpriteName("token_" + data->Prefix) : "";
            title = std::to_string(amount) + "x " + LanguageManager::Get("Tokens");
            // The source is set before AddTokens so that it is already in place while that call
            // runs.
            GeneralManager::tokenAddPotID = Add::OnlineGift;
            // Saved with the clock's restart below, in the same step.
            UserProfile::AddTokens(Enums::ToInt(hero), amount, false);
        }
    }
    // Every prize branch, including the gold fallbacks, ends here, so a grant cannot leave the old
    // clock running.
    UserProfile::ResetHourlyGift();
    return true;
}

void UI_GiftPopup::Setup() {
    Handle<UI_GiftPopup> self = GetHandle<UI_GiftPopup>();
    // The callback captures a handle rather than this, so a press arriving after the popup is gone
    // finds null and does nothing.
    RegisterButton(collectButton.Get(), [self] {
        if (auto* p = self.Get()) p->ContinueClicked();
    }, true);
    if (StoreManager::Instance() && StoreManager::IsRaining) StoreManager::ToggleRain(false);
    // Has to run before the widgets are filled, since title, atlas, sprite and dropType come from
    // it.
    granted = Grant();
    setUp = true;
    const bool dark = StateManager::DarkMode();
    if (Label* l = titleLabel.Get()) {
        l->SetText(title);
        // The prize line takes its currency's font colour.
        if (granted && dropType == IT::Gems) l->SetColor(ColorList::GemFontColor());
        else if (granted && dropType == IT::Gold) l->SetColor(dark ? ColorList::DarkGoldFontColor() : ColorList::GoldFontColor());
    }
    if (Sprite* icon = itemIcon.Get(); icon && !sprite.empty()) {
        icon->SetAtlas(atlas);
        icon->SetSpriteName(sprite);
    }
    if (Sprite* box = giftIcon.Get()) box->SetSpriteName(dark ? "gift_icon_dark" : "gift_icon");
    // Runs after the currency colour was chosen, so in dark mode the title takes the dark gold
    // colour whatever the prize.
    if (dark) {
        if (Sprite* b = blackout.Get()) b->SetColor({0.05f, 0.05f, 0.1f, 1});
        if (Label* l = titleLabel.Get()) {
            l->SetApplyGradient(false);
            l->SetColor(ColorList::DarkGoldFontColor());
        }
        // The suffix is added to the current name, turning "StoneBGframe" into "StoneBGframeDark";
        // a second pass over the same sprites would add it twice.
        for (const Handle<Sprite>& bg : bgs)
            if (Sprite* sprite = bg.Get()) sprite->SetSpriteName(sprite->SpriteName() + "Dark");
    }
    // Over the shell's shared blackout, with the standard intro.
    InitPopup(Pivot::Center, true);
    // Started after Grant because the timer reads the remaining seconds once, and the grant has
    // just reset them.
    StartCoroutine(StartTimer());
}

Routine UI_GiftPopup::StartTimer() {
    // The wait until the next gift, which this gift has just restarted.
    int secs = StateManager::DarkMode() ? UserProfile::HourlyGiftSecs_Dark() : UserProfile::HourlyGiftSecs();
    while (true) {
        // The count is kept locally and goes on below zero, so the clamp holds the display at
        // zero. The loop has no exit of its own.
        if (Label* l = timerLabel.Get()) l->SetText(Core::TimerFromSeconds(std::max(0, secs)));
        secs -= 1;
        co_await Wait::Seconds(1);
    }
}

// Plays the opening in timed steps and pauses for one tap. Each widget is checked before use, so a
// missing one drops its part while the sounds and waits go on.
Routine UI_GiftPopup::AnimateIntro() {
    auto sfx = [](const char* clip, bool low = false) {
        if (SoundManager* s = SoundManager::Instance().Get()) s->PlaySfx(clip, low);
    };
    // 1. The gift drops in with its shadow; the prize waits hidden at the centre.
    Vec3 tokenAt;
    if (GameObject* token = tokenNode.Get()) {
        // At the popup's centre (its own scale-in would skew a world position read now).
        tokenAt = token->transform().LocalPosition();
        token->transform().SetLocalPosition({0, 0, tokenAt.z});
        token->SetActive(false);
    }
    // Stays null if there is no gift node; the wait on it below then ends at once.
    TweenPtr drop;
    if (GameObject* node = giftNode.Get()) {
        if (Sprite* box = giftIcon.Get()) VelbrookTools::DOAlpha(*box, 0, 1, 0.2f);
        node->transform().SetLocalPosition({0, 500, 0});
        drop = Tweens::MoveLocalY(*node, 0, 0.7f);
        drop->SetEase(Ease::OutBounce);
    }
    if (Sprite* shadow = giftShadow.Get()) {
        // The shadow's present alpha is read as the target, so it fades in to the strength it was
        // built with.
        VelbrookTools::DOAlpha(*shadow, 0, shadow->Alpha(), 0.3f);
        shadow->transform().SetLocalScale({1, 1, 1});
        Tweens::Scale(shadow->gameObject(), 2, 0.7f)->SetEase(Ease::OutBounce);
    }
    sfx(AudioConfig::GemCollect);
    co_await Wait::Seconds(0.28f);
    // 2.
    sfx(AudioConfig::ChestOpen);
    // The frame keeps the tween; the wait holds only its address (the compiler destroys a
    // lambda's captures twice when the lambda is made inside the awaited expression).
    co_await Wait::While([d = drop.get()] { return d && d->IsPlaying(); });
    // 3. Unwrapped on the player's tap.
    co_await Wait::Until([] { return PressUtil::GetPress(); });
    sfx(AudioConfig::MagicChest, true);
    if (Sprite* shadow = giftShadow.Get()) VelbrookTools::DOAlpha(*shadow, 0, 0.2f);
    if (Sprite* box = giftIcon.Get()) {
        WidgetTweens::ColorTo(*box, ColorList::Bleach(), Color::Clear(), 0.35f)->SetEase(Ease::OutQuad);
        Tweens::PunchScale(box->gameObject(), 0.5f, 0.3f, 4, 0.4f);
        // The fade lasts longer than the 0.35 second colour change and the 0.3 second punch, so
        // the box is still fading out as the prize appears.
        VelbrookTools::DOAlpha(*box, 0, 0.5f)->SetEase(Ease::InExpo);
    }
    sfx(AudioConfig::SlideSlow);
    co_await Wait::Seconds(0.05f);
    // 4. The prize comes out of the gift and moves to its place.
    FXManager::ShowAnimatedFX(Enums::AnimatedFXtype::BigPoofSoft, {0, 0, 0});
    FXManager::ShowAnimatedFX(Enums::AnimatedFXtype::Damage, {0, 0, 0});
    if (GameObject* token = tokenNode.Get()) {
        // After a refused grant the node stays inactive, so the box opens without showing a prize.
        token->SetActive(granted);
        if (Sprite* icon = itemIcon.Get()) WidgetTweens::ColorTo(*icon, ColorList::Bleach(), Color::White(), 1);
        Tweens::MoveLocal(*token, tokenAt, 1.3f)->SetEase(Ease::InOutExpo);
    }
    // Shorter than the 1.3 second move, so the closing sound plays while the prize is still
    // travelling.
    co_await Wait::Seconds(0.8f);
    // 5.
    sfx(AudioConfig::SlideSoft);
}

void UI_GiftPopup::ContinueClicked() {
    // Once the screen state has left Gift, further taps end here and the closing steps are not
    // repeated.
    if (StateManager::ScreenState() != Enums::ScreenState::Gift) return;
    StateManager::GoTo(Enums::ScreenState::MainLobby);
    if (SoundManager* s = SoundManager::Instance().Get()) s->PlaySfx(AudioConfig::GemCollect);
    if (UI_MainScreen* main = UI_MainScreen::Instance().Get()) main->UpdateAllNotifications();
    QuitPopup(true);
}

void UI_GiftPopup::OnDisable() {
    // The prize flies from its icon to its counter on the top bar.
    if (!granted) return;
    FXManager* fx = FXManager::Instance().Get();
    UI_HUD* hud = UI_HUD::Instance().Get();
    Sprite* icon = itemIcon.Get();
    // The effect is decoration over a grant already stored, so nothing is lost when the effects
    // manager, top bar or icon is missing.
    if (!fx || !hud || !icon) return;
    const Vec3 from = icon->transform().Position();
    const bool dark = StateManager::DarkMode();
    // Only gold, gems and energy have a flight here; keys, spices, materials and tokens close
    // without one.
    if (dropType == IT::Gold)
        fx->ShowFlyingItemFX(from, dark ? hud->GetDarkGoldPos() : hud->GetGoldPos(), GetGoldAmount(), dark ? IT::DarkGold : IT::Gold);
    else if (dropType == IT::Gems) fx->ShowFlyingItemFX(from, hud->GetGemsPos(), Tuning::GiftGemAmount, IT::Gems);
    else if (dropType == IT::Energy) fx->ShowFlyingItemFX(from, hud->GetEnergyPos(), Tuning::GiftEnergyAmount, IT::Energy);
}

// Creates the widget tree and stores the handles the other methods use. Depths rise from the
// backdrop at 40 through the frame, heading, gift and prize to the button at 47, so the prize is
// drawn over the box it comes out of.
void UI_GiftPopup::Build(GameObject& root, UI_GiftPopup& popup) {
    constexpr const char* A = ResultsArt::kAtlas;
    PopupLayout::AddPanel(root, 40);
    popup.blackout = ResultsArt::AddSprite(root, "Blackout", A, "results_backdrop", {0, 0, 0}, 720, 1600, 40);
    popup.bgs.push_back(ResultsArt::AddSprite(root, "Frame", A, "StoneBGframe", {0, 40, 0}, 560, 640, 41));
    ResultsArt::AddLabel(root, "Heading", LanguageManager::Get("gift_pop_title"), 44, {0, 300, 0}, 500, 42, {1, 0.86f, 0.3f, 1});
    GameObject* gift = ResultsArt::AddNode(root, "GiftNode", {0, 0, 0});
    popup.giftNode = gift->GetHandle();
    popup.giftShadow = ResultsArt::AddSprite(*gift, "Shadow", A, "chest_shadow", {0, -110, 0}, 220, 50, 43);
    popup.giftIcon = ResultsArt::AddSprite(*gift, "GiftIcon", A, "gift_icon", {0, 0, 0}, 200, 200, 44);
    // This position is the prize's final place: the intro remembers it, moves the node to the
    // centre and later animates it back.
    GameObject* token = ResultsArt::AddNode(root, "TokenNode", {0, 40, 0});
    popup.tokenNode = token->GetHandle();
    popup.itemIcon = ResultsArt::AddSprite(*token, "ItemIcon", A, "gift_coins", {0, 40, 0}, 140, 140, 45);
    // Starts empty, as does the timer label below; Setup and StartTimer supply the texts.
    popup.titleLabel = ResultsArt::AddLabel(*token, "Title", "", 36, {0, -80, 0}, 500, 46, Color::White());
    ResultsArt::AddLabel(root, "NextGift", LanguageManager::Get("gift_pop_next"), 22, {0, -170, 0}, 500, 46, {0.93f, 0.9f, 1, 1});
    popup.timerLabel = ResultsArt::AddLabel(root, "Timer", "", 30, {0, -210, 0}, 300, 46, Color::White());
    popup.collectButton =
        PopupLayout::AddButton(root, "CollectButton", LanguageManager::Get("btn_collect"), {0, -330, 0}, 280, 96, "green", 47)
            ->GetHandle();
}

}  // namespace qm
