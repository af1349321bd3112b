// The arena's screens of the confirmation dialog: the keys the current floor lacks, bought at
// once with gems; the arena's cool-down, leading to the arena shop; the countdown both show;
// and an arena-shop item bought with arena coins.
#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "arena/UI_ArenaPopup.h"
#include "arena/UI_ArenaShopItem.h"
#include "arena/UI_ArenaWidget.h"
#include "data/ArenaDB.h"
#include "data/ColorList.h"
#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "data/LevelData.h"
#include "data/Tuning.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "reporting/events/Quillmoor_PointConifg.h"
#include "sdk/OrsinaSDKManager.h"
#include "shell/hud/UI_HUD.h"
#include "shell/hud/UI_HUD_widget.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/Core.h"
#include "shop/UI_ConfirmationPopup.h"
#include "stalls/StoreManager.h"

namespace qm {

namespace {

// Marks a price above the player's balance, for gems and arena coins alike. The tests use a strict
// less-than, so a balance equal to the price keeps the normal colour.
constexpr Color kRed{0.87f, 0.27f, 0.27f, 1};
// The glow behind the key and clock pictures.
constexpr float kArenaGlowAlpha = 0.1f;
// The item screen: a hero item's glow, how much the other items' glow is faded, the evo
// picture's rise, the grower (a short target a little longer, so it shows), the counter's
// punch and the bar's pulsing.
constexpr float kHeroGlowAlpha = 0.35f;
// Subtracted from the ingredient colour's own alpha, not used as the alpha: a colour with alpha 1
// would glow at 0.18.
constexpr float kItemGlowFade = 0.82f;
constexpr float kEvoRise = 2.5f;
constexpr float kEvoRiseSeconds = 0.2f;
// Targets below this width get kShortBarExtra on top: a target of 30 grows to 34, while 50 stays
// 50.
constexpr int kShortBar = 50;
constexpr int kShortBarExtra = 4;
constexpr float kGrowSeconds = 0.2f;
constexpr float kCounterPunch = 0.1f;
constexpr float kCounterPunchSeconds = 0.4f;
constexpr float kPulseHigh = 1.0f;
constexpr float kPulseLow = 0.45f;
constexpr float kPulseSeconds = 0.5f;

// Works byte by byte on its own copy. The unsigned char parameter matters: std::toupper has
// undefined behaviour for a negative char, which bytes of accented or Chinese text can be.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The one place that picks the countdown's source. ArenaClock asks again on each tick, so the
// label follows the game's timers and keeps no count of its own.
int ArenaClockSeconds(bool cooldown) {
    return cooldown ? UI_ArenaWidget::_remaining : UserProfile::ArenaTotalKeysTimerSecs();
}

}  // namespace

// Works out the shortfall and its gem price once, at opening, and keeps both in members that
// BuyArenaKeys later charges. A floor costing 5 keys with 3 held gives 2 missing keys at twice the
// price of one.
void UI_ConfirmationPopup::LaunchArenaKeyPopup() {
    const std::shared_ptr<LevelData> floor = ArenaDB::GetCurrentArenaLevel();
    // Without a floor there is no key cost to compare with, so no dialog opens. The click flag is
    // cleared here because BuyArenaKeys, which also clears it, will not be reached.
    if (!floor) {
        Log::Warning("UI_ConfirmationPopup: no arena floor to buy keys for");
        UI_ArenaPopup::clicked = false;
        return;
    }
    PlaySound("Error");
    // A player who is not short misses nothing and pays nothing.
    missingArenaKeys = std::max(0, floor->EnergyCost - UserProfile::ArenaKeys());
    missingGemCost = missingArenaKeys * Tuning::ArenaPriceKey;
    // The plural title starts at two missing keys; one or none takes the singular.
    Show(ScreenType::ArenaKeys, LanguageManager::Get(missingArenaKeys > 1 ? "arena_not_enough_plural" : "arena_not_enough"),
         "", "confirm_gotoshop", "btn_cancel");
    SetTopPicture("skull_key", ColorList::GetIdleColor(Enums::TileType::Purple, 1), kArenaGlowAlpha);
    StyleTitle(ColorList::ArenaKeyFontColor(), ColorList::ArenaKeyFontColorDarker());
    if (Label* l = timerCaption.Get()) l->SetText(LanguageManager::Get("next_arena_key"));
    // The gem price on the main button, red while the gems fall short of it.
    if (Label* l = MainLabel.Get()) {
        l->SetText(UI_HUD_widget::FormatValue(missingGemCost) + " " + LanguageManager::Get("Gems"));
        l->SetColor(UserProfile::Gems() < missingGemCost ? kRed : ColorList::GemFontColor());
    }
    if (Label* l = arenaAmountLabel.Get()) {
        // The count appears from two keys on, such as "x3". For one or none the text is emptied,
        // so a count from an earlier opening does not stay.
        l->SetText(missingArenaKeys > 1 ? "x" + std::to_string(missingArenaKeys) : std::string());
        l->SetColor(ColorList::ArenaKeyFontColor());
    }
    if (GameObject* p = timerPanel.Get()) p->SetActive(true);
    PlaySound("Error");
    StoreManager::CheckForRain(true);
    // Started last, because StartArenaClock does nothing unless the dialog's object is already
    // active.
    StartArenaClock(false);
}

// Turns gems into the missing keys, then has the lobby enter the floor. The balances change before
// the lobby is called, so the floor's start finds the new keys in the profile.
void UI_ConfirmationPopup::BuyArenaKeys() {
    if (arenaKeysBought_) return;
    // Copied because the member is set to zero further down, while the check, the report and the
    // deduction must all use the same price.
    const int cost = missingGemCost;
    // On a refusal nothing has been reported, spent or marked as bought, so the button can be
    // tapped again.
    if (!GemCheck(cost)) return;
    if (OrsinaSDKManager* sdk = OrsinaSDKManager::Existing())
        sdk->CustomEventDot(
            Quillmoor_PointConifg::GetPointString(Quillmoor_PointConifg::PointConifgEnum::Quillmoor_ArenaCompletion));
    // Read before spending, so the report carries the balance on both sides: with 100 gems and a
    // cost of 30 it sends -30, 100 and 70.
    const int gems = UserProfile::Gems();
    Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForGem(-cost, DataUpEnums::CostPotID::ConvertGemToArenaKeys,
                                                               DataUpEnums::AddPotID::None, gems, gems - cost);
    UserProfile::SetGems(gems - cost);
    // The number fixed at opening is added to the keys held now, so keys gained while the dialog
    // stood open are kept.
    UserProfile::SetArenaKeys(UserProfile::ArenaKeys() + missingArenaKeys);
    // With both amounts at zero, another pass before the next launch has no keys to add and no
    // gems to take.
    missingArenaKeys = 0;
    missingGemCost = 0;
    UI_ArenaPopup::clicked = false;
    UI_ArenaPopup* lobby = UI_ArenaPopup::Instance().Get();
    // The purchase is already complete here, so the player keeps the keys; only the entry into the
    // floor is left out and the dialog closes.
    if (!lobby) {
        Log::Warning("UI_ConfirmationPopup: the keys are bought but no arena lobby enters the floor");
        CallItQuits();
        return;
    }
    // The dialog stays while the floor's start takes over; a second tap meanwhile must not
    // buy again, so the main button takes no more taps (its cancel still closes it).
    arenaKeysBought_ = true;
    lobby->EnterPressed();
}

// Sells nothing itself: it shows the time left and offers the way to the shop, so no price or
// missing amount is set.
void UI_ConfirmationPopup::LaunchArenaCooldown() {
    Show(ScreenType::ArenaCooldown, LanguageManager::Get("arena_cooldown"), "", "confirm_gotoshop", "btn_cancel");
    // Replaces the caption handed to Show with the same text in capitals.
    if (Label* l = MainLabel.Get()) l->SetText(Upper(LanguageManager::Get("confirm_gotoshop")));
    if (UI_HUD* hud = UI_HUD::Instance().Get()) hud->TurnOff();
    SetTopPicture("clock_big_arena", ColorList::GetIdleColor(Enums::TileType::Purple, 1), kArenaGlowAlpha);
    StyleTitle(ColorList::GetFontColor(Enums::TileType::Purple, 1), ColorList::GetIdleColor(Enums::TileType::Purple, 1));
    if (Label* l = timerCaption.Get()) l->SetText(LanguageManager::Get("arena_next"));
    if (GameObject* p = timerPanel.Get()) p->SetActive(true);
    PlaySound("Error");
    StoreManager::CheckForRain(true);
    StartArenaClock(true);
}

// Starts the label's countdown over: any earlier clock is stopped first, so two routines never
// write to the same label.
void UI_ConfirmationPopup::StartArenaClock(bool cooldown) {
    StopArenaTimer();
    if (!HasOwner() || !gameObject().ActiveInHierarchy()) return;
    // Used only to choose the colour, which is settled once at the start. The routine reads its
    // own value for the text.
    const int seconds = ArenaClockSeconds(cooldown);
    if (Label* l = arenaTimerLabel.Get()) {
        // Keys that would come only after the run ends are shown in red.
        const bool inTime = cooldown || UserProfile::ArenaRemainingSecs() >= seconds;
        // With the next key 300 seconds away, a run with 200 seconds left gives red and one with
        // exactly 300 gives purple. The cool-down is always purple.
        const Enums::TileType tile = inTime ? Enums::TileType::Purple : Enums::TileType::Red;
        l->SetColor(ColorList::GetFontColor(tile, 1));
        l->SetEffectColor(ColorList::GetIdleColor(tile, 1));
    }
    arenaClock_ = StartCoroutine(ArenaClock(cooldown));
}

// May be called with no clock started. The handle is emptied even when there is nothing to stop,
// so a finished routine is not stopped later by mistake.
void UI_ConfirmationPopup::StopArenaTimer() {
    if (arenaClock_.IsRunning() && HasOwner()) StopCoroutine(arenaClock_);
    arenaClock_ = RoutineHandle{};
}

// Writes the time, waits a second and reads the timer afresh, until the reading drops below zero
// or the dialog is closed.
Routine UI_ConfirmationPopup::ArenaClock(bool cooldown) {
    int seconds = ArenaClockSeconds(cooldown);
    // Zero is still shown for one second: readings of 2, 1, 0 and -1 put three times on the label
    // and then end the loop.
    while (seconds >= 0) {
        if (Label* l = arenaTimerLabel.Get()) l->SetText(Core::TimerFromSeconds(seconds));
        co_await Wait::Seconds(1.0f);
        seconds = ArenaClockSeconds(cooldown);
        // Tested after the wait, so a dialog closed in the meantime ends the clock before the
        // label is written again.
        if (!IsOn()) break;
    }
    // Reached when the loop ends by itself; with the handle emptied, StopArenaTimer finds no
    // running clock.
    arenaClock_ = RoutineHandle{};
}

// First collects the title, colours, picture and owned count for the item's kind, and only then
// opens the screen. An item that cannot be shown returns before Show, leaving the dialog and the
// stored arenaItem as they were.
void UI_ConfirmationPopup::LaunchBuyArenaItem(const ArenaShopItemData& data) {
    using Item = Enums::ItemType;
    std::string title, picture, subtitle;
    Color titleColor = Color::White();
    Color titleEffect = ColorList::GetIdleColor(Enums::TileType::Purple, 1);
    std::shared_ptr<HeroData> hero;
    // Only these two kinds look up a hero. Further down a non-null hero also decides the glow
    // colour and whether the progress bar is shown.
    if (data.Type == Item::Token || data.Type == Item::Figurine) {
        hero = HeroDB::GetData(data.ItemIndex);
        if (!hero) {
            Log::Warning("UI_ConfirmationPopup: the arena item names no hero " + std::to_string(data.ItemIndex));
            return;
        }
    }
    // ItemIndex means a hero, an evo or a drop depending on Type. Both casts are made up front,
    // but each result is used only in its own case, after IsDefined has accepted it.
    const auto drop = static_cast<Enums::LevelDrop>(data.ItemIndex);
    const auto evo = static_cast<Enums::Evos>(data.ItemIndex);
    switch (data.Type) {
        case Item::Token:
        case Item::Figurine: {
            const bool token = data.Type == Item::Token;
            title = Upper(hero->ZnName) + " " + LanguageManager::Get(token ? "Token" : "Figurine");
            titleColor = ColorList::GetFontColor(hero->TileType, 1);
            titleEffect = ColorList::GetIdleColor(hero->TileType, 1);
            picture = (token ? "token_" : "fig_") + hero->Prefix;
            subtitle = token ? "to_levelup" : "to_unlock";
            ArenaItemCount = token ? UserProfile::GetTokens(data.ItemIndex) : UserProfile::GetFigurines(data.ItemIndex);
            break;
        }
        case Item::Energy:
            title = LanguageManager::Get(data.TierArrayIndex != 0 ? "stam_pop_largepot" : "stam_pop_tinypot");
            titleColor = ColorList::EnergyFontColor();
            // Tier 0 is the small pot and takes energy_item_2; any other tier is the large pot and
            // takes energy_item_0.
            picture = std::string("energy_item_") + (data.TierArrayIndex == 0 ? "2" : "0");
            subtitle = "level_reward";
            // For energy the subtitle's number is the amount being bought; the other kinds show
            // what the player already owns.
            ArenaItemCount = data.Amount;
            break;
        case Item::Evo:
            // Leaving here keeps picture empty, which the check after the switch takes as the sign
            // of an item that cannot be shown. Undefined drops go the same way.
            if (!Enums::IsDefined(evo)) break;
            title = Enums::GetEvoName(evo);
            // Evos run through five tile colours in turn: number 7 gives 7 % 5 = 2, the same
            // colour as number 2.
            titleColor = ColorList::GetFontColor(static_cast<Enums::TileType>(Enums::ToInt(evo) % 5), 1);
            titleEffect = ColorList::GetIdleColor(static_cast<Enums::TileType>(Enums::ToInt(evo) % 5), 1);
            picture = std::string(Enums::ToString(evo));
            subtitle = "finder_pop_youhave";
            ArenaItemCount = UserProfile::GetEvo(evo);
            break;
        case Item::Spice:
        case Item::Material: {
            if (!Enums::IsDefined(drop)) break;
            const std::string name(Enums::ToString(drop));
            if (data.Type == Item::Spice) {
                // The first 14 characters of a spice's name are cut off and the rest is the text
                // key. A name of 14 characters or fewer is used whole; the picture keeps the full
                // name.
                title = Upper(LanguageManager::Get(name.size() > 14 ? name.substr(14) : name));
                titleColor = ColorList::IngredientFontColor();
            } else {
                title = Upper(LanguageManager::Get(Enums::GetMaterialName(drop)));
                titleColor = ColorList::GetFontColor(Enums::TileType::Purple, 1);
            }
            picture = name;
            subtitle = "finder_pop_youhave";
            ArenaItemCount = UserProfile::GetRecipeItem(drop);
            break;
        }
        default:
            break;
    }
    if (picture.empty()) {
        Log::Warning("UI_ConfirmationPopup: an arena item of kind " + std::to_string(Enums::ToInt(data.Type)) +
                     " and index " + std::to_string(data.ItemIndex) + " cannot be shown");
        return;
    }
    // Kept for AttemptArenaItemPurchase, which takes the price from it and hands it to the lobby.
    arenaItem = data;
    Show(ScreenType::ArenaPurchase, title, LanguageManager::Get(subtitle) + " " + std::to_string(ArenaItemCount),
         "confirm_buy", "btn_cancel");
    StyleTitle(titleColor, titleEffect);
    // A hero's tokens and figurines glow in the hero's colour, the other items in the
    // ingredient colour, faded.
    Color glow = ColorList::IngredientFontColor();
    glow.a -= kItemGlowFade;
    if (hero) glow = ColorList::GetIdleColor(hero->TileType, kHeroGlowAlpha);
    SetTopPicture(picture, glow, glow.a);
    // The rise is measured from topSpritePos, not from where the picture happens to stand.
    if (data.Type == Item::Evo)
        if (Sprite* top = topSprite.Get())
            Tweens::MoveLocalY(top->gameObject(), topSpritePos.y + kEvoRise, kEvoRiseSeconds);
    if (Label* l = arenaAmountLabel.Get()) {
        // Energy always shows its amount, as "+1" or "+20". Other items show "x3" for three and
        // nothing for one.
        const bool plain = data.Type == Item::Energy || data.Amount == 1;
        l->SetText(data.Type == Item::Energy ? "+" + std::to_string(data.Amount)
                   : plain                   ? std::string()
                                             : "x" + std::to_string(data.Amount));
    }
    // The price on the main button: red while the arena coins fall short of it.
    if (Label* l = MainLabel.Get()) {
        l->SetText(UI_HUD_widget::FormatValue(data.Price));
        const bool short_ = UserProfile::ArenaCoins() < data.Price;
        l->SetColor(short_ ? kRed : ColorList::ArenaKeyFontColor());
        l->SetEffectColor(short_ ? ColorList::GetIdleColor(Enums::TileType::Red, 1) : ColorList::ArenaKeyFontColorDarker());
        l->SetApplyGradient(false);
    }
    if (Sprite* icon = priceIcon.Get()) {
        icon->gameObject().SetActive(true);
        // The sprite is exchanged only while the gold coin is still in place; clearing the flag
        // spares later openings the exchange.
        if (goldCoin) {
            SetSpriteFromAtlases(*icon, "skull_coin");
            goldCoin = false;
        }
    }
    const bool bar = hero != nullptr;
    if (GameObject* p = arenaProgressPanel.Get()) p->SetActive(bar);
    if (bar) {
        arenaProgressColor = ColorList::GetFontString(hero->TileType, 1, false);
        ArenaItemTotal = hero->TokenCost();
        // The tile type's name in lower case completes the sprite's name, so "Purple" asks for
        // progress_bar_purple.
        const std::string barSprite = "progress_bar_" + [&] {
            std::string n(Enums::ToString(hero->TileType));
            std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            return n;
        }();
        const int owned = ArenaItemCount;
        // Keeps the divisions below from dividing by zero. The counter still prints the hero's
        // real cost.
        const int total = std::max(1, ArenaItemTotal);
        // If the full bar were 200 wide, 3 owned of 10 would give 60, and buying 2 more a target
        // of 100. Both are capped, so 12 of 10 still ends at 200.
        const int width = std::min(arenafullbar, owned * arenafullbar / total);
        const int target = std::min((owned + data.Amount) * arenafullbar / total, arenafullbar);
        if (Sprite* s = arenaBar.Get()) {
            SetSpriteFromAtlases(*s, barSprite);
            s->SetWidth(width);
            s->gameObject().SetActive(owned > 0);
        }
        if (Sprite* s = arenaGrower.Get()) {
            // The grower shows what the purchase adds: from the owned part to the target.
            SetSpriteFromAtlases(*s, barSprite);
            s->SetWidth(width);
            // The pulse below never ends by itself, so tweens from an earlier opening must go
            // before new ones start on the same sprite.
            Tweens::Kill(&s->gameObject());
            WidgetTweens::Width(*s, target < kShortBar ? target + kShortBarExtra : target, kGrowSeconds);
            s->SetAlpha(kPulseHigh);
            arenaPulse_ = WidgetTweens::Alpha(*s, kPulseLow, kPulseSeconds)->SetLoops(Tween::Endless, LoopType::Yoyo);
        }
        if (Label* l = arenaCounter.Get()) {
            // Shows the count as it would stand after the purchase: 3 owned plus 2 bought of 10
            // reads 5/10. Unlike the bar it is not capped, so 12/10 can appear.
            l->SetText("[" + arenaProgressColor + "]" + std::to_string(owned + data.Amount) + "[-]/" +
                       std::to_string(ArenaItemTotal));
            // A punch still under way is brought to its end, so that the new one starts from the
            // settled scale.
            Tweens::Complete(&l->gameObject(), TweenPart::Transform);
            Tweens::PunchScale(l->gameObject(), kCounterPunch, kCounterPunchSeconds, 10, 1);
        }
        // The arrow is for tokens alone and appears once the purchase reaches the cost: 8 owned
        // plus 2 bought of 10 shows it, 7 plus 2 does not.
        if (Sprite* arrow = arenaUpgradeArrow.Get())
            arrow->gameObject().SetActive(data.Type == Item::Token && owned + data.Amount >= ArenaItemTotal);
        if (Label* l = arenaLeftLabel.Get())
            l->SetText(data.Type == Item::Figurine ? hero->Name + " " + LanguageManager::Get("Figurine") : std::string());
    } else {
        // Clears the total a hero's item may have left from an earlier opening.
        ArenaItemTotal = 0;
    }
    PlaySound("Click");
}

// Checks the coins here but leaves the purchase itself to the lobby. When the coins fall short
// only the error sound plays, and the dialog stays open with its item.
void UI_ConfirmationPopup::AttemptArenaItemPurchase() {
    if (UserProfile::ArenaCoins() < arenaItem.Price) {
        PlaySound("Error");
        return;
    }
    if (UI_ArenaPopup* lobby = UI_ArenaPopup::Instance().Get()) {
        // PurchaseItem takes no argument, so the item has to be in SelectedItem before the call.
        UI_ArenaPopup::SelectedItem = arenaItem;
        lobby->PurchaseItem();
    } else {
        Log::Warning("UI_ConfirmationPopup: no arena lobby to buy the item from");
    }
    // Done with or without a lobby, so the shop's click flag is released whenever the dialog
    // closes here.
    UI_ArenaShopItem::clicked = false;
    CallItQuits();
}

}  // namespace qm
