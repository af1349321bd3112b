/*
 * Provides the reward popup's card for one granted record, built on top of the general
 * UI_RewardItem card. BuildCard lets the base build the parts and takes them over; Init then runs
 * the base's setup and overrides what a store record shows differently, such as key counts, evo
 * colours and icons. The record is kept in StoreData, so that a later request for item information
 * still knows its kind, id and side. Icon atlas and sprite name are chosen by two separate
 * switches that have to agree for each kind.
 */
#include "results/UI_RewardStoreItem.h"

#include "data/ColorList.h"
#include "data/EnemyDB.h"
#include "data/EnemyData.h"
#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "data/Tuning.h"
#include "platform/core/Log.h"
#include "shell/boot/GeneralManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "profile/UserProfile.h"
#include "results/ResultsArt.h"
#include "results/UI_RewardPopup.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"

namespace qm {

namespace {
using IT = Enums::ItemType;
}  // namespace

// Reuses the base builder and swaps the component on the same object. Each part handle is copied
// by hand, so a part added to the base card has to be copied here too or it stays empty on the
// store card.
UI_RewardStoreItem* UI_RewardStoreItem::BuildCard(GameObject& parent, const std::string& name) {
    UI_RewardItem* base = UI_RewardItem::BuildCard(parent, name);
    GameObject& root = base->gameObject();
    // The card's parts move to the twin component.
    auto* card = root.AddComponent<UI_RewardStoreItem>();
    card->fader = base->fader;
    card->background = base->background;
    card->backgroundGlow = base->backgroundGlow;
    card->prizeIcon = base->prizeIcon;
    card->progressBar = base->progressBar;
    card->progressBarBG = base->progressBarBG;
    card->prizeScaler = base->prizeScaler;
    card->progressNode = base->progressNode;
    card->TitleNameLabel = base->TitleNameLabel;
    card->SubTitleNameLabel = base->SubTitleNameLabel;
    card->amountTop = base->amountTop;
    card->amountBottom = base->amountBottom;
    card->CountLabel = base->CountLabel;
    card->barWidth = base->barWidth;
    // Only after the handles are copied may the base component go; the object and its parts stay,
    // now driven by the new component.
    Destroy(base);
    return card;
}

// Arena battles always run at full length, whatever the skip flag says. Elsewhere a tap during the
// opening cuts the factor to 0.65.
float UI_RewardStoreItem::spd() {
    if (StateManager::IsArenaBattle()) return 1.0f;
    return UI_RewardPopup::SkipAnims ? 0.65f : 1.0f;
}

std::string UI_RewardStoreItem::IconAtlas(const Data& data) {
    switch (data.Type) {
        case IT::Bubble: return "CollectionFXAtlas";
        case IT::Evo:
        case IT::GemKey:
        case IT::SuperGemKey:
        case IT::DarkGemKey:
        case IT::DarkSuperGemKey: return ResultsArt::kAtlas;
        // The base takes only kind, drop and amount, so kinds that need BindID must be handled
        // before this default.
        default: return UI_RewardItem::IconAtlas({data.Type, data.Drop, data.Amount});
    }
}

std::string UI_RewardStoreItem::IconSprite(const Data& data) {
    switch (data.Type) {
        case IT::Bubble: {
            const std::shared_ptr<EnemyData> enemy = EnemyDB::GetEnemyData(static_cast<Enums::EnemyType>(data.BindID));
            // The picture is named after the enemy's prefix; without enemy data the name is empty
            // and Init leaves the icon as the base set it.
            return enemy ? enemy->Prefix + "_bubble" : "";
        }
        case IT::Evo: return Enums::ToString(static_cast<Enums::Evos>(data.BindID));
        case IT::GemKey: return "key_01_bold";
        case IT::SuperGemKey: return "key_02_bold";
        case IT::DarkGemKey: return "key_01_bold_dark";
        case IT::DarkSuperGemKey: return "key_02_bold_dark";
        // A light key shows the light key whatever the screen's side.
        case IT::Key: return "key_00_bold";
        case IT::ArenaChest:
        case IT::Bundle:
        case IT::None:
        case IT::RMB: return "";
        // The side is passed along explicitly, so the icon follows the record and not the current
        // mode.
        default: return UI_RewardItem::IconSprite({data.Type, data.Drop, data.Amount}, data.IsDark);
    }
}

void UI_RewardStoreItem::ShowItemInfo() {
    const Data& d = StoreData;
    Enums::ItemType kind = d.Type;
    // Figurines of a hero who is already unlocked open the token information instead.
    if (kind == IT::Figurine)
        if (std::shared_ptr<HeroData> hero = HeroDB::GetData(Enums::ToInt(d.Drop)); hero && hero->IsUnlocked()) kind = IT::Token;
    // These kinds carry their id in Drop, the others in BindID. The test uses the record's own
    // type, and the switch from figurine to token does not matter because both use Drop.
    const bool byDrop = d.Type == IT::Token || d.Type == IT::Spice || d.Type == IT::Figurine || d.Type == IT::Material ||
                        d.Type == IT::SpriterRain;
    Handle<GeneralManager> manager = GeneralManager::Instance();
    if (!manager) {
        Log::Warning("UI_RewardStoreItem.ShowItemInfo: no GeneralManager to open the item information");
        return;
    }
    manager->CreatItemForGameInfoPop(kind, byDrop ? Enums::ToInt(d.Drop) : d.BindID, d.IsDark);
}

void UI_RewardStoreItem::Init(const Data& data) {
    StoreData = data;
    // The base setup comes first because the lines below overwrite its texts, colours and icon. It
    // is given neither side nor BindID, which is why isDark is set separately.
    UI_RewardItem::Init({data.Type, data.Drop, data.Amount});
    isDark = data.IsDark;
    Label* sub = SubTitleNameLabel.Get();
    Label* count = CountLabel.Get();
    Label* bottom = amountBottom.Get();
    // Fills in a key card: the title, and the owned count against the chest's cost, such as 3/10.
    // Only dark keys change the title's colour.
    auto keys = [&](int owned, int cost, bool dark) {
        if (sub) {
            sub->gameObject().SetActive(true);
            sub->SetText(LanguageManager::Get("chest_key"));
            if (dark) sub->SetColor(ColorList::DarkGoldFontColor());
        }
        if (count) count->SetText(std::to_string(owned) + "/" + std::to_string(cost));
    };
    switch (data.Type) {
        case IT::Bubble:
        case IT::Evo:
            if (bottom) bottom->SetText(std::to_string(data.Amount));
            if (data.Type == IT::Evo && bottom) {
                // Evos take their colour from the remainder by 5, so a BindID of 7 uses tile type
                // 2, the same as a BindID of 2.
                const auto tile = static_cast<Enums::TileType>(data.BindID % 5);
                bottom->SetColor(ColorList::GetFontColor(tile, 1));
                bottom->SetEffectColor(ColorList::GetIdleColor(tile, 1));
                bottom->SetGradientBottom(ColorList::GetIdleColor(tile, 1));
            }
            break;
        case IT::SpriterRain:
            if (bottom) {
                bottom->SetText(std::to_string(data.Amount));
                bottom->SetColor({0.3137237f, 0.8110475f, 0.8867137f, 1});
                bottom->SetEffectColor({0.0513f, 0.2785f, 0.3113f, 1});
            }
            break;
        // The owned count is the profile's balance, not the amount granted; the granted amount
        // appears in the top label set further down.
        case IT::Key: keys(UserProfile::Keys(), Tuning::GoldChestCostInKeys, false); break;
        case IT::DarkKey: keys(UserProfile::DarkKeys(), Tuning::GoldChestCostInDarkKeys, true); break;
        case IT::GemKey: keys(UserProfile::GemKeys(), Tuning::GemChestCostInKeys, false); break;
        case IT::SuperGemKey: keys(UserProfile::SuperGemKeys(), Tuning::GemSuperChestCostInKeys, false); break;
        case IT::DarkGemKey: keys(UserProfile::DarkGemKeys(), Tuning::GemChestCostInDarkKeys, true); break;
        case IT::DarkSuperGemKey: keys(UserProfile::DarkSuperGemKeys(), Tuning::GemSuperChestCostInDarkKeys, true); break;
        case IT::Gold:
        case IT::XP:
            // An offer's gold and XP never show a doubling factor.
            if (Label* top = amountTop.Get()) top->SetText(TopCountText());
            break;
        default: break;
    }
    if (data.Type == IT::Key || data.Type == IT::DarkKey || data.Type == IT::GemKey || data.Type == IT::SuperGemKey ||
        data.Type == IT::DarkGemKey || data.Type == IT::DarkSuperGemKey) {
        // A single key shows no top count; the flag is set from two keys on.
        showTopCount = data.Amount > 1;
        if (Label* top = amountTop.Get()) top->SetText(TopCountText());
        if (GameObject* p = progressNode.Get()) p->SetActive(true);
    }
    if (Sprite* icon = prizeIcon.Get()) {
        const std::string name = IconSprite(data);
        // With no name of its own the card keeps whatever icon the base setup chose. Otherwise
        // atlas and name are set together, as a name is only meaningful within its atlas.
        if (!name.empty()) {
            icon->SetAtlas(IconAtlas(data));
            icon->SetSpriteName(name);
            icon->SetDimensions(kIconSize, kIconSize);
        }
    }
}

}  // namespace qm
