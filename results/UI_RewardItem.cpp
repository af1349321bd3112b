/*
 * Builds, fills, reveals and settles one reward card of the results popup. BuildCard makes a
 * hidden, empty card; Init then takes the reward's data, and FillByKind sets the counts and flags
 * from which Init writes the labels, bar and icon. AnimateEntrance plays the reveal as a
 * coroutine, while FinalState jumps to the revealed look; UpdateFinalView later shrinks the card
 * into a grid and makes it a button. The tweens started on the way are kept in tweens_ so that
 * they can be killed together. An owned hero's figurines are carried in convertedData and turn
 * into tokens during the reveal.
 */
#include "results/UI_RewardItem.h"

#include <algorithm>
#include <cctype>

#include "battle/flow/LevelManager.h"
#include "data/ColorList.h"
#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "data/LevelDB.h"
#include "data/LevelData.h"
#include "data/Tuning.h"
#include "platform/core/GameObject.h"
#include "platform/device/Preferences.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "profile/UserProfile.h"
#include "results/ResultsArt.h"
#include "lobby/UI_DailyPopup.h"
#include "results/UI_ResultsPopup.h"
#include "platform/core/Log.h"
#include "shell/boot/GeneralManager.h"
#include "shell/popups/PopupHelper.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/VelbrookTools.h"

namespace qm {

namespace {

using IT = Enums::ItemType;
using LD = Enums::LevelDrop;

// Works byte by byte; the cast to unsigned char is needed because std::toupper is undefined for
// negative char values.
std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The hero name in the running language, in capitals.
std::string HeroName(const HeroData& hero) {
    // The Chinese name is returned as stored, since Upper handles single bytes only.
    const bool zh = LanguageManager::Language() == LanguageManager::Locations::ChineseSimplified;
    return zh ? hero.ZnName : Upper(hero.Name);
}

}  // namespace

UI_RewardItem* UI_RewardItem::BuildCard(GameObject& parent, const std::string& name) {
    GameObject* root = GameObject::Create(name, &parent).Get();
    auto* card = root->AddComponent<UI_RewardItem>();
    Widget* w = root->AddComponent<Widget>();
    w->SetDimensions(110, 196);
    card->fader = w->GetHandle<Widget>();
    card->backgroundGlow = ResultsArt::AddSprite(*root, "Glow", "ResultsAtlas", "card_glow", {0, 0, 0}, 150, 236, 50);
    card->background = ResultsArt::AddSprite(*root, "Background", "ResultsAtlas", "card_bg", {0, 0, 0}, 110, 196, 51);
    // The icon hangs on a node of its own so that the reveal can enlarge the prize without scaling
    // the card's labels and background.
    GameObject* scaler = GameObject::Create("PrizeScaler", root).Get();
    scaler->transform().SetLocalPosition({0, 20, 0});
    card->prizeScaler = scaler->GetHandle();
    card->prizeIcon = ResultsArt::AddSprite(*scaler, "PrizeIcon", "ResultsAtlas", "card_bg", {0, 0, 0}, 36, 36, 53);
    card->TitleNameLabel = ResultsArt::AddLabel(*root, "Title", "", 20, {0, 80, 0}, 104, 54, Color::White());
    card->SubTitleNameLabel = ResultsArt::AddLabel(*root, "SubTitle", "", 16, {0, -28, 0}, 104, 54, Color::White());
    card->amountTop = ResultsArt::AddLabel(*root, "AmountTop", "", 26, {34, 52, 0}, 80, 55, Color::White());
    card->amountBottom = ResultsArt::AddLabel(*root, "AmountBottom", "", 28, {0, -62, 0}, 104, 55, Color::White());
    GameObject* progress = GameObject::Create("ProgressNode", root).Get();
    progress->transform().SetLocalPosition({0, -66, 0});
    card->progressNode = progress->GetHandle();
    card->progressBarBG = ResultsArt::AddSprite(*progress, "ProgressBarBG", "ResultsAtlas", "bar_bg", {0, 0, 0}, 96, 20, 54);
    card->progressBar = ResultsArt::AddSprite(*progress, "ProgressBar", "ResultsAtlas", "progress_bar_blue", {0, 0, 0}, 90, 14, 55);
    // The full length of the bar, equal to the width the bar sprite was just given; Init scales it
    // by the progress, so the two must change together.
    card->barWidth = 90;
    card->CountLabel = ResultsArt::AddLabel(*progress, "CountLabel", "", 14, {0, 0, 0}, 96, 56, Color::White());
    // A card is filled while hidden and laid out when revealed (or never, when it is not).
    for (const Handle<Label>& h : {card->TitleNameLabel, card->SubTitleNameLabel, card->amountTop, card->amountBottom, card->CountLabel})
        if (Label* l = h.Get()) l->SetLayoutWhenShown(true);
    root->SetActive(false);
    return card;
}

// The list also holds the tween that shifts the parent row, so destroying a card ends that shift
// as well.
void UI_RewardItem::OnDestroy() {
    for (const TweenPtr& t : tweens_)
        if (t) t->Kill();
}

// A factor for the reveal's durations: smaller is quicker. With animations skipped and quick loot
// on, 0.35 turns a step of 0.5 seconds into 0.175. The arena test must come first, or a skip set
// in the popup would shorten arena reveals too.
float UI_RewardItem::spd(bool quickloot) {
    // The arena results have no skip: an arena battle reveals at full length.
    if (StateManager::IsArenaBattle()) return 1.0f;
    if (UI_ResultsPopup::SkipAnims) return quickloot ? 0.35f : 0.65f;
    return quickloot ? 0.7f : 1.0f;
}

// The row moves half as far again on the chest and daily screens, for a bundle chest, and for as
// long as a daily popup exists, whatever the screen.
float UI_RewardItem::RowShiftFactor() {
    const Enums::ScreenState state = StateManager::ScreenState();
    const bool chestPages = state == Enums::ScreenState::Chests || state == Enums::ScreenState::Daily ||
                            UI_ResultsPopup::IsBundleChest() || static_cast<bool>(UI_DailyPopup::Instance());
    return chestPages ? 1.5f : 1.0f;
}

// Groups digits in threes: 1234567 gives "1,234,567" and -1500 gives "-1,500". Zero gives an empty
// string, so the label shows nothing. With thousands set, amounts from 20000 up are cut down, not
// rounded: 25999 gives "25K", while 19999 still gives "19,999".
std::string UI_RewardItem::FormatAmount(int amount, bool thousands) {
    if (thousands && amount >= 20000) return std::to_string(amount / 1000) + "K";
    if (amount == 0) return "";
    std::string digits = std::to_string(amount < 0 ? -amount : amount), out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits left are a multiple of three; the test on i keeps
        // one from leading a number such as 123.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return amount < 0 ? "-" + out : out;
}

// Tells whether the current level's own drop is exactly this one; a level without a row counts as
// no. Callers ask once for each multiplier they accept.
bool UI_RewardItem::IsPrizeDoubled(Enums::LevelDrop drop) {
    const std::shared_ptr<LevelData> row = LevelDB::GetSubLevel(LevelManager::CurrentStage, LevelManager::CurrentLevelIndex);
    return row && row->DropLevelDrop() == drop;
}

// Must stay in step with IconSprite: a kind whose sprite lies in the collection atlas has to be
// listed here, or its name would be looked up in the results atlas.
std::string UI_RewardItem::IconAtlas(const Data& data) {
    switch (data.ItemType) {
        case IT::Token:
        case IT::Figurine:
        case IT::Gold:
        case IT::DarkGold:
        case IT::Gems:
        case IT::XP:
        case IT::Energy:
        case IT::ArenaCoins: return "CollectionFXAtlas";
        default: return "ResultsAtlas";
    }
}

// An empty result means there is no icon to set, as for an unknown hero or an unlisted kind.
// LevelDrop is read as a hero's number only for tokens and figurines; spices, materials and the
// SpriterRain kind use its enum name as the sprite name. The darkLook argument matters for Gold
// and Key alone.
std::string UI_RewardItem::IconSprite(const Data& data, bool darkLook) {
    const std::shared_ptr<HeroData> hero =
        (data.ItemType == IT::Token || data.ItemType == IT::Figurine) ? HeroDB::GetData(Enums::ToInt(data.LevelDrop)) : nullptr;
    switch (data.ItemType) {
        case IT::Token: return hero ? "token_" + hero->Prefix : "";
        case IT::Figurine: return hero ? "fig_" + hero->Prefix : "";
        case IT::Gold: return darkLook ? "CoinIconUI3_1.5x_dark" : "CoinIconUI3_1.5x";
        case IT::DarkGold: return "CoinIconUI3_1.5x_dark";
        case IT::Gems: return "icon_gems";
        case IT::XP: return "icon_xp";
        case IT::Energy: return "icon_energy";
        case IT::ArenaCoins: return "skull_coin";
        case IT::Spice:
        case IT::Material:
        case IT::SpriterRain: return Enums::ToString(data.LevelDrop);
        case IT::Key: return darkLook ? "key_00_bold_dark" : "key_00_bold";
        case IT::DarkKey: return "key_00_bold_dark";
        default: return "";
    }
}

std::string UI_RewardItem::TopCountText() const {
    if (!showTopCount) return "";
    return "x" + std::to_string(ItemData.Amount);
}

// Gems and XP are written as plain digits, so 1500 stays "1500" and zero shows as "0". The other
// kinds get commas and an empty text for zero, and only gold is shortened to thousands.
std::string UI_RewardItem::BottomCountText() const {
    if (!showBottomCount) return "";
    switch (ItemData.ItemType) {
        case IT::Gold:
        case IT::DarkGold: return FormatAmount(ItemData.Amount, true);
        case IT::Gems:
        case IT::XP: return std::to_string(ItemData.Amount);
        default: return FormatAmount(ItemData.Amount, false);
    }
}

std::string UI_RewardItem::DoublingText() const { return doubling_; }

// The order matters: the previous reward's state is cleared, FillByKind sets the flags and counts
// afresh, and only then are the texts and the bar derived from them. The card stays transparent
// even when show activates it; AnimateEntrance or FinalState brings its alpha up.
void UI_RewardItem::Init(const Data& data, bool show) {
    // During a payout the look comes from the payout's own flag instead of the current mode. The
    // value is kept, since the item information opened later uses it too.
    isDark = GeneralManager::isPayOutReward ? GeneralManager::payoutRewardIsDark : StateManager::DarkMode();
    ItemData = data;
    quickloot_ = UI_ResultsPopup::QuickLoot && !UI_ResultsPopup::ShopChest;
    Animating = false;
    count = countTotal = 0;
    showTopCount = showBottomCount = showSubTitle = false;
    convertedData = {IT::None, LD::None, 0};
    doubling_.clear();
    const bool darkLook = isDark && !StateManager::IsArenaBattle();
    if (Label* t = TitleNameLabel.Get()) t->SetText(Upper(LanguageManager::Get(Enums::ToString(data.ItemType))));
    if (Widget* f = fader.Get()) f->SetAlpha(0);
    if (show) gameObject().SetActive(true);
    FillByKind(darkLook);

    // A multiplier such as "2x" takes the place of the item count in the top corner.
    if (Label* top = amountTop.Get()) top->SetText(doubling_.empty() ? TopCountText() : doubling_);
    if (Label* bottom = amountBottom.Get()) bottom->SetText(BottomCountText());
    if (Label* sub = SubTitleNameLabel.Get()) sub->gameObject().SetActive(showSubTitle);
    // The node also shows without a total, for texts such as the owned count. This relies on
    // FillByKind having emptied the label first, or an earlier reward's text would keep it
    // visible.
    if (GameObject* p = progressNode.Get()) p->SetActive(countTotal > 0 || (CountLabel && !CountLabel->Text().empty()));
    // The test also guards the division. Holding 25 of 50 gives 0.5 and a bar 45 wide; holding 80
    // of 50 is capped at the full 90, and holding none still leaves a sliver of 4.
    if (countTotal > 0)
        if (Sprite* bar = progressBar.Get()) {
            const float fill = std::min(1.0f, static_cast<float>(count) / static_cast<float>(countTotal));
            bar->SetWidth(std::max(4, static_cast<int>(fill * static_cast<float>(barWidth))));
        }
    if (Sprite* icon = prizeIcon.Get()) {
        // A key's icon follows the key's side (a dark battle, or a dark quick loot), not the look.
        const bool keyDark = StateManager::IsDarkBattle() || (isDark && quickloot_);
        const std::string name = IconSprite(data, data.ItemType == IT::Key ? keyDark : darkLook);
        if (!name.empty()) {
            icon->SetAtlas(IconAtlas(data));
            icon->SetSpriteName(name);
            icon->SetDimensions(kIconSize, kIconSize);
        }
        // Figurines about to become tokens start faded; AnimateEntrance restores the icon when it
        // swaps the sprite, and FinalState restores the alpha as well.
        if (convertedData.ItemType == IT::Token) icon->SetAlpha(0.4f);
    }
}

// Only switches flags on, so it counts on Init having cleared them. It also leaves countTotal at 0
// for rewards without a progress bar, which is how Init knows not to size one.
void UI_RewardItem::FillByKind(bool darkLook) {
    Label* sub = SubTitleNameLabel.Get();
    Label* countLabel = CountLabel.Get();
    if (countLabel) countLabel->SetText("");
    // Call this only after count and countTotal are set, because the "count/total" text is built
    // from them at that moment.
    auto progressOf = [&](const HeroData& hero) {
        if (Sprite* bar = progressBar.Get()) bar->SetSpriteName("progress_bar_" + [&] {
                std::string n = Enums::ToString(hero.TileType);
                for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                return n;
            }());
        if (Sprite* bg = progressBarBG.Get()) bg->SetColor(ColorList::GetIdleColor(hero.TileType, 1));
        if (countLabel) countLabel->SetText(std::to_string(count) + "/" + std::to_string(countTotal));
    };
    switch (ItemData.ItemType) {
        case IT::Token: {
            std::shared_ptr<HeroData> hero = HeroDB::GetData(Enums::ToInt(ItemData.LevelDrop));
            showTopCount = ItemData.Amount > 1;
            // An unknown hero leaves the card with its title and count only: no name, no progress.
            if (!hero) break;
            showSubTitle = true;
            if (sub) {
                sub->SetText(HeroName(*hero));
                sub->SetColor(ColorList::GetFontColor(hero->TileType, 1));
            }
            count = UserProfile::GetTokens(hero->Index);
            // An unlocked hero's tokens are measured against the token cost. A locked hero gets
            // just the owned number, and countTotal stays 0.
            if (hero->IsUnlocked()) {
                countTotal = hero->TokenCost();
                progressOf(*hero);
            } else if (countLabel) {
                countLabel->SetText(LanguageManager::Get("Owned") + " " + std::to_string(count));
            }
            break;
        }
        case IT::Figurine: {
            std::shared_ptr<HeroData> hero = HeroDB::GetData(Enums::ToInt(ItemData.LevelDrop));
            showTopCount = ItemData.Amount > 1;
            if (!hero) break;
            showSubTitle = true;
            if (sub) sub->SetText(HeroName(*hero));
            if (hero->IsUnlocked()) {
                // The profile booked the figurines of an owned hero as tokens; the card shows it.
                convertedData = {IT::Token, ItemData.LevelDrop, ItemData.Amount * Tuning::RepeatedFigurineTokenConversion};
                count = UserProfile::GetTokens(hero->Index);
                countTotal = hero->TokenCost();
            } else {
                // A locked hero's figurines count towards the unlock, whose price depends on the
                // hero's tier and index.
                countTotal = Tuning::GetHeroUnlockFigurineRequirement(hero->TierValue(), hero->Index);
                count = UserProfile::GetFigurines(hero->Index);
            }
            progressOf(*hero);
            break;
        }
        case IT::Gold:
        case IT::DarkGold: {
            showBottomCount = true;
            const bool dark = ItemData.ItemType == IT::DarkGold || darkLook;
            if (dark)
                if (Label* b = amountBottom.Get()) b->SetColor(ColorList::DarkGoldFontColor());
            // The level's drop decides whether a multiplier is shown, the popup's value decides
            // which: a gold_2x level with _goldMultiplier at 4 shows "4x". Chest screens and arena
            // battles show none.
            if (StateManager::ScreenState() != Enums::ScreenState::Chests && !StateManager::IsArenaBattle() &&
                UI_ResultsPopup::_goldMultiplier >= 2 &&
                (IsPrizeDoubled(LD::gold_2x) || IsPrizeDoubled(LD::gold_4x) || IsPrizeDoubled(LD::gold_6x)))
                doubling_ = std::to_string(UI_ResultsPopup::_goldMultiplier) + "x";
            break;
        }
        case IT::XP:
            showBottomCount = true;
            if (StateManager::ScreenState() != Enums::ScreenState::Chests && !StateManager::IsArenaBattle() &&
                UI_ResultsPopup::_xpMultiplier >= 2 &&
                (IsPrizeDoubled(LD::xp_2x) || IsPrizeDoubled(LD::xp_4x) || IsPrizeDoubled(LD::xp_6x)))
                doubling_ = std::to_string(UI_ResultsPopup::_xpMultiplier) + "x";
            break;
        case IT::Gems: showBottomCount = true; break;
        case IT::Energy:
            showBottomCount = true;
            showSubTitle = true;
            if (sub) sub->SetText(LanguageManager::Get("gift_pop_stamina"));
            break;
        case IT::ArenaCoins:
            showBottomCount = true;
            showSubTitle = true;
            if (sub) sub->SetText(LanguageManager::Get("arena_coins"));
            break;
        case IT::Spice:
        case IT::Material: {
            showTopCount = ItemData.Amount > 1;
            showSubTitle = true;
            const std::string member = Enums::ToString(ItemData.LevelDrop);
            // A spice's text key is its enum name without the first 14 characters; a name of 14 or
            // fewer is used whole, so the cut never starts past the end.
            const std::string key = ItemData.ItemType == IT::Spice ? (member.size() > 14 ? member.substr(14) : member)
                                                                   : Enums::GetMaterialName(ItemData.LevelDrop);
            if (sub) sub->SetText(Upper(LanguageManager::Get(key)));
            if (sub && ItemData.ItemType == IT::Material) {
                sub->SetColor(ColorList::GetFontColor(Enums::TileType::Purple, 1));
                sub->SetEffectColor(ColorList::GetIdleColor(Enums::TileType::Purple, 1));
            }
            if (ItemData.ItemType == IT::Material)
                if (Label* top = amountTop.Get()) top->SetColor({0.88235295f, 0.8039216f, 0.9843137f, 1});
            if (countLabel) {
                // With countTotal at 0, this text alone makes Init show the progress node.
                countLabel->SetText(LanguageManager::Get("Owned") + " " +
                                    std::to_string(UserProfile::GetRecipeItem(ItemData.LevelDrop)));
                countLabel->SetColor(ColorList::GetHybridColor(Enums::TileType::Purple, 1));
            }
            break;
        }
        case IT::Key:
        case IT::DarkKey: {
            showTopCount = ItemData.Amount > 1;
            showSubTitle = true;
            if (sub) sub->SetText(LanguageManager::Get("chest_key"));
            // For a Key this must match the keyDark test in Init, or the icon and the key count
            // would belong to different sides.
            const bool dark = ItemData.ItemType == IT::DarkKey || StateManager::IsDarkBattle() || (isDark && quickloot_);
            if (countLabel)
                countLabel->SetText(dark ? std::to_string(UserProfile::DarkKeys()) + "/" + std::to_string(Tuning::GoldChestCostInDarkKeys)
                                         : std::to_string(UserProfile::Keys()) + "/" + std::to_string(Tuning::GoldChestCostInKeys));
            break;
        }
        case IT::SpriterRain:
            showBottomCount = true;
            showSubTitle = true;
            if (sub) sub->SetText(LanguageManager::Get("SpriterRain"));
            break;
        default: break;
    }
}

// Without a conversion the reveal waits 0.9 seconds times s, and with one 1.3 seconds times s.
// Pass last for the final card, so that the row is not moved aside for a card that never comes.
Routine UI_RewardItem::AnimateEntrance(Vec3 origin, bool last) {
    Animating = true;
    const float s = RevealSpeed();
    GameObject& me = gameObject();
    // Read before the card jumps to origin, because the row's height and depth for the flight are
    // taken from this place.
    myPos_ = me.transform().Position();
    if (Widget* f = fader.Get()) {
        f->SetAlpha(0);
        tweens_.push_back(VelbrookTools::DOAlpha(*f, 0, 1, 0.4f * s));
    }
    me.transform().SetPosition(origin);
    me.transform().SetLocalScale({0.25f, 0.25f, 1});
    tweens_.push_back(Tweens::Scale(me, 1, 0.5f * s));
    // To the middle at the row's height; the row's shift after the card moves it aside.
    tweens_.push_back(Tweens::Move(me, {0, myPos_.y, myPos_.z}, 0.5f * s));
    if (GameObject* scaler = prizeScaler.Get()) {
        scaler->transform().SetLocalScale({1, 1, 1});
        tweens_.push_back(Tweens::Scale(*scaler, 4, 0.5f * s)->SetEase(Ease::OutElastic));
    }
    // As long as the first tweens, so that the prize's growth to 4 has run its course before the
    // next tween starts on the same scale.
    co_await Wait::Seconds(0.5f * s);
    // The prize settles at twice its size as the card lands.
    if (GameObject* scaler = prizeScaler.Get()) tweens_.push_back(Tweens::Scale(*scaler, 2, 0.3f * s)->SetEase(Ease::InOutBack));
    co_await Wait::Seconds(0.4f * s);
    if (convertedData.ItemType == IT::Token) {
        // The owned hero's figurines show as the tokens the profile booked.
        if (Preferences::GetInt(kFigurineConvertedKey, 1) != 0) Preferences::SetInt(kFigurineConvertedKey, 0);
        if (Sprite* icon = prizeIcon.Get()) {
            if (std::shared_ptr<HeroData> hero = HeroDB::GetData(Enums::ToInt(convertedData.LevelDrop))) {
                icon->SetAtlas("CollectionFXAtlas");
                icon->SetSpriteName("token_" + hero->Prefix);
            }
            icon->SetAlpha(1);
        }
        if (Label* top = amountTop.Get()) top->SetText("x" + std::to_string(convertedData.Amount));
        if (Label* t = TitleNameLabel.Get()) t->SetText(Upper(LanguageManager::Get("Token")));
        co_await Wait::Seconds(0.4f * s);
    }
    // The target is counted from where the row stands now, so a shift begun while another is still
    // running would start from a point midway.
    if (!last)
        if (Transform* row = me.transform().Parent()) {
            const float m = RevealRowShift();
            GameObject& rowObject = row->gameObject();
            tweens_.push_back(Tweens::MoveLocalX(rowObject, row->LocalPosition().x + m * static_cast<float>(OffsetCard), 0.3f * s));
        }
    // Cleared as the row's shift starts, not when it ends: the shift runs on for another 0.3
    // seconds times s.
    Animating = false;
}

// The tweens are killed first, or they would go on overwriting the values set here. The values
// match the end of AnimateEntrance, including the prize at twice its size; the card's position is
// left alone.
void UI_RewardItem::FinalState() {
    for (const TweenPtr& t : tweens_)
        if (t) t->Kill();
    tweens_.clear();
    gameObject().SetActive(true);
    gameObject().transform().SetLocalScale({1, 1, 1});
    if (Widget* f = fader.Get()) f->SetAlpha(1);
    if (GameObject* scaler = prizeScaler.Get()) scaler->transform().SetLocalScale({2, 2, 1});
    if (Sprite* icon = prizeIcon.Get()) icon->SetAlpha(1);
    // A reveal cut short still has to record the conversion and show the token amount in place of
    // the figurine count.
    if (convertedData.ItemType == IT::Token) {
        if (Preferences::GetInt(kFigurineConvertedKey, 1) != 0) Preferences::SetInt(kFigurineConvertedKey, 0);
        if (Label* top = amountTop.Get()) top->SetText("x" + std::to_string(convertedData.Amount));
    }
    Animating = false;
}

// Lays the cards out four to a row, with index counting from 0. Index 0 lands at (-137, 35); index
// 5 is column 1 of the second row, at x = 92 - 137 = -45 and one row spacing lower. The title,
// name and progress are hidden, while the amounts stay.
void UI_RewardItem::UpdateFinalView(int index) {
    gameObject().transform().SetLocalPosition(
        {static_cast<float>((index % 4) * 92 - 137), static_cast<float>(35 - (index / 4) * GridRowSpacing()), 0});
    gameObject().transform().SetLocalScale({0.8f, 0.8f, 1});
    if (GameObject* p = progressNode.Get()) p->SetActive(false);
    if (Label* t = TitleNameLabel.Get()) t->gameObject().SetActive(false);
    if (Label* sub = SubTitleNameLabel.Get()) sub->gameObject().SetActive(false);
    if (Sprite* bg = background.Get()) {
        // The button holds a handle, not a bare pointer, so a press after the card is gone does
        // nothing.
        Handle<UI_RewardItem> self = GetHandle<UI_RewardItem>();
        PopupHelper::RegisterButton(&bg->gameObject(), [self] {
            if (UI_RewardItem* card = self.Get()) card->ShowItemInfo();
        }, false);
    }
}

void UI_RewardItem::ShowItemInfo() {
    Enums::ItemType kind = ItemData.ItemType;
    // Whether the hero is owned is asked at the press, not taken from convertedData, so a hero
    // unlocked since the card was filled opens as tokens too.
    if (kind == IT::Figurine)
        if (std::shared_ptr<HeroData> hero = HeroDB::GetData(Enums::ToInt(ItemData.LevelDrop)); hero && hero->IsUnlocked())
            kind = IT::Token;
    Handle<GeneralManager> manager = GeneralManager::Instance();
    if (!manager) {
        Log::Warning("UI_RewardItem.ShowItemInfo: no GeneralManager to open the item information");
        return;
    }
    manager->CreatItemForGameInfoPop(kind, Enums::ToInt(ItemData.LevelDrop), isDark);
}

// Takes back the sideways shifts that the reveals added to the row, keeping its height.
void UI_RewardItem::ResetParent() {
    if (Transform* row = gameObject().transform().Parent()) row->SetLocalPosition({0, row->LocalPosition().y, 0});
}

void UI_RewardItem::FinishShowing() {
    // Only hero rewards lose their glow here; the other kinds keep it. The fade takes a fixed 0.4
    // seconds, not scaled by the reveal's speed.
    if (ItemData.ItemType != IT::Token && ItemData.ItemType != IT::Figurine) return;
    if (Sprite* glow = backgroundGlow.Get()) tweens_.push_back(VelbrookTools::DOAlpha(*glow, 0, 0.4f));
}

}  // namespace qm
