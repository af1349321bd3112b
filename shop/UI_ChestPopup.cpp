#include "shop/UI_ChestPopup.h"

#include <algorithm>

#include "data/Quillmoor_ControllerDB.h"
#include "data/Tuning.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Routine.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "reporting/events/Quillmoor_PointConifg.h"
#include "sdk/OrsinaSDKManager.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/hud/UI_HUD.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/Core.h"
#include "lobby/UI_MainScreen.h"
#include "results/UI_ResultsPopup.h"
#include "shop/Quillmoor_ChestItem.h"
#include "shop/UI_ConfirmationPopup.h"
#include "shop/UI_IconDisplay.h"
#include "shop/UI_ShopPopup.h"
#include "platform/ui/WidgetTweens.h"
#include "tutorial/Tutorial.h"

namespace qm {

namespace {

using Cost = DataUpEnums::CostPotID;
using Point = Quillmoor_PointConifg::PointConifgEnum;

constexpr const char* kTitleKeys[3] = {"chest_treasure_title", "chest_magic_title", "chest_mystic_title"};
// Colour prefixes of the key counters: the light and dark key colours, and short of keys.
constexpr const char* kKeyColor = "[FFC967FF]";
constexpr const char* kDarkKeyColor = "[C2B7C7FF]";
constexpr const char* kShortColor = "[FF0000]";
const Color kRed{0.87f, 0.27f, 0.27f, 1};

// "#,###": thousands grouped with commas.
std::string Grouped(int value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
    return (value < 0 ? "-" : "") + digits;
}

template <class T>
T At(const std::vector<T>& list, std::size_t i, T fallback) {
    return i < list.size() ? list[i] : fallback;
}

// The player's keys of the page's kind on the side, and the page's key cost.
int KeysOf(int page, bool dark) {
    if (page == 0) return dark ? UserProfile::DarkKeys() : UserProfile::Keys();
    if (page == 1) return dark ? UserProfile::DarkGemKeys() : UserProfile::GemKeys();
    return dark ? UserProfile::DarkSuperGemKeys() : UserProfile::SuperGemKeys();
}
void SetKeysOf(int page, bool dark, int value) {
    if (page == 0) dark ? UserProfile::SetDarkKeys(value) : UserProfile::SetKeys(value);
    else if (page == 1) dark ? UserProfile::SetDarkGemKeys(value) : UserProfile::SetGemKeys(value);
    else dark ? UserProfile::SetDarkSuperGemKeys(value) : UserProfile::SetSuperGemKeys(value);
}
int KeyCost(int page, bool dark) {
    if (page == 0) return dark ? Tuning::GoldChestCostInDarkKeys : Tuning::GoldChestCostInKeys;
    if (page == 1) return dark ? Tuning::GemChestCostInDarkKeys : Tuning::GemChestCostInKeys;
    return dark ? Tuning::GemSuperChestCostInDarkKeys : Tuning::GemSuperChestCostInKeys;
}
int GemPrice(int page, bool dark) {
    return At(dark ? Tuning::GemChestCosts_Dark() : Tuning::GemChestCosts(), static_cast<std::size_t>(page - 1), 0);
}

void Checkpoint(Point point) {
    if (OrsinaSDKManager* sdk = OrsinaSDKManager::GetInstance()) sdk->CustomEventDot(Quillmoor_PointConifg::GetPointString(point));
}

// What the page's chest holds on the side, as its contents line shows it.
std::string Contents(int page, bool dark) {
    const std::size_t r = static_cast<std::size_t>(std::max(0, page - 1));
    const std::size_t level = static_cast<std::size_t>(std::max(0, UserProfile::ChestLevel()));
    int tokens = 0, recipes = 0, figs = 0, gold = 0;
    if (page == 0) {
        tokens = dark ? Tuning::ShopGoldChestRewardTokens_Dark
                      : At(Tuning::ShopGoldChestRewardTokens, std::min(level, Tuning::ShopGoldChestRewardTokens.size() - 1), 0);
        recipes = dark ? Tuning::ShopGoldChestRewardMaterials_Dark
                       : At(Tuning::ShopGoldChestRewardIngredients,
                            std::min(level, Tuning::ShopGoldChestRewardIngredients.size() - 1), 0);
        figs = dark ? Tuning::ShopGoldChestRewardFigurine_Dark : Tuning::ShopGoldChestRewardFigurine;
    } else {
        tokens = At(dark ? Tuning::GemChestRewardsTokens_Dark() : Tuning::GemChestRewardsTokens(), r, 0);
        recipes = At(dark ? Tuning::GemChestRewardsIngredients_Dark() : Tuning::GemChestRewardsIngredients(), r, 0);
        figs = At(dark ? Tuning::GemChestRewardsFigurines_Dark() : Tuning::GemChestRewardsFigurines(), r, 0);
        gold = At(dark ? Tuning::GemChestRewardsGold_Dark() : Tuning::GemChestRewardsGold(), r, 0);
    }
    std::string text = std::to_string(tokens) + " " + LanguageManager::Get("Token") + "\n" + std::to_string(recipes) + " " +
                       LanguageManager::Get(dark ? "Material" : "Spice") + "\n" + std::to_string(figs) + " " +
                       LanguageManager::Get("Figurine");
    // The gold pile is shown, and drawn, only under the "boxGold" switch.
    if (page >= 1 && Quillmoor_ControllerDB::Instance().JudgeLimit("boxGold"))
        text += "\n+" + Core::ConvertIntToAbbreviatedString(gold, false) + " " + LanguageManager::Get(dark ? "DarkGold" : "Gold");
    return text;
}

void PlaySfx(const char* clip) {
    if (SoundManager* sound = SoundManager::Instance().Get()) sound->PlaySfx(clip);
}

}  // namespace

void UI_ChestPopup::OnBackButton() {
    if (auto* page = dynamic_cast<UI_ChestPopup*>(Instance.Get())) page->Back();
}

void UI_ChestPopup::Build(GameObject& root, UI_ChestPopup& popup) {
    PopupLayout::AddPanel(root, 10);
    for (int i = 0; i < 3; ++i) {
        const float x = -230.0f + 230.0f * static_cast<float>(i);
        GameObject* page = PopupLayout::AddWindow(root, "", {x, 80, 0}, 220, 640, 0);
        page->SetName("Page" + std::to_string(i));
        PageParts& parts = popup.pages[static_cast<std::size_t>(i)];
        parts.title = page->FindChild("Header/Title")->GetComponent<Label>()->GetHandle<Label>();
        const char* sprite = i == 0 ? "golden_chest_00" : i == 1 ? "magic_chest" : "super_chest";
        Sprite* chest = PopupLayout::AddSpriteChild(*page, "Chest", sprite, {0, 150, 0}, 150, 125, 3);
        chest->SetAtlas("ResultsAtlas");  // the chests' pictures are the results popup's
        parts.chest = chest->gameObject().GetHandle();
        parts.contents = PopupLayout::AddLabel(*page, "Contents", "", 22, {0, 30, 0}, 200, 3, PopupLayout::kInk)->GetHandle<Label>();
        // How many more chests of this page bring a figurine of the guaranteed tier.
        parts.pityHint = PopupLayout::AddLabel(*page, "PityHint", "", 17, {0, 236, 0}, 204, 3, PopupLayout::kInk)->GetHandle<Label>();
        parts.button = PopupLayout::AddButton(*page, "ChestButton", "", {0, -230, 0}, 190, 80, "green", 4)
                           ->GetHandle();
        parts.price = parts.button->FindChild("Face/Caption")->GetComponent<Label>()->GetHandle<Label>();
        // What the chest can hold now, one cycling picture per kind and side.
        for (const bool dark : {false, true}) {
            GameObject& row = *GameObject::Create(dark ? "DarkIcons" : "Icons", page).Get();
            row.transform().SetLocalPosition({0, -55, 0});  // between the contents and the video button
            const Enums::ItemType kinds[] = {Enums::ItemType::Token, dark ? Enums::ItemType::Material : Enums::ItemType::Spice,
                                             Enums::ItemType::Figurine};
            for (int k = 0; k < 3; ++k) {
                GameObject& icon = *GameObject::Create("IconDisplay" + std::to_string(k), &row).Get();
                icon.transform().SetLocalPosition({-64.0f + 64.0f * static_cast<float>(k), 0, 0});
                UI_IconDisplay::Build(icon, kinds[k], dark)->firstsy = true;
            }
            row.SetActive(false);
            (dark ? parts.darkIcons : parts.icons) = row.GetHandle();
        }
        if (i < 2) {
            auto* item = page->AddComponent<Quillmoor_ChestItem>();
            Quillmoor_ChestItem::Build(*page, *item);
            popup.videoItems[static_cast<std::size_t>(i)] = item->GetHandle<Quillmoor_ChestItem>();
        }
    }
    popup.chestBarLabel =
        PopupLayout::AddLabel(root, "ChestBarLabel", "", 26, {-230, -310, 0}, 220, 3, Color::White())->GetHandle<Label>();
    popup.backButton =
        PopupLayout::AddButton(root, "BackButton", LanguageManager::Get("btn_back"), {0, -420, 0}, 240, 88, "green", 8)
            ->GetHandle();
}

void UI_ChestPopup::Awake() { Instance = GetHandle<Component>(); }

void UI_ChestPopup::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
    // A chest bought here may have changed the heroes' and the stalls' states and the dots.
    if (purchased && StateManager::ScreenState() != Enums::ScreenState::Gameplay) UI_ShopPopup::RefreshAllNotifiables();
}

void UI_ChestPopup::Start() {
    InitPopup(Pivot::Center, true);
    if (StateManager::ScreenState() != Enums::ScreenState::Chests) {
        Log::Warning("Chests/Shop Screen fault");
    } else {
        // A tutorial opens the chests tab on the chest it chose; otherwise the tab starts golden.
        if (!Tutorial::Instance()) ChestsPage = ChestsPages::GoldenChest;
        IsWaitingForReturn = true;
        setUp = true;
        Handle<UI_ChestPopup> self = GetHandle<UI_ChestPopup>();
        for (int i = 0; i < 3; ++i)
            RegisterButton(pages[static_cast<std::size_t>(i)].button.Get(), [self, i] {
                if (UI_ChestPopup* p = self.Get()) p->ChestTapped(i);
            }, true);
        for (int i = 0; i < 2; ++i)
            if (Quillmoor_ChestItem* item = videoItems[static_cast<std::size_t>(i)].Get()) item->InitData(i);
        Refresh();
    }
    Handle<UI_ChestPopup> self = GetHandle<UI_ChestPopup>();
    RegisterButton(backButton.Get(), [self] {
        if (UI_ChestPopup* p = self.Get()) p->Back();
    }, true);
}

void UI_ChestPopup::CenterOn(int page) {
    if (!setUp || page < 0 || page > 2 || showingChest) return;
    ChestsPage = static_cast<ChestsPages>(page);
}

void UI_ChestPopup::Refresh() {
    const bool dark = UserProfile::IsDarkModeUnlocked() && StateManager::DarkMode();
    for (int i = 0; i < 3; ++i) {
        PageParts& parts = pages[static_cast<std::size_t>(i)];
        if (Label* l = parts.title.Get()) l->SetText(LanguageManager::Get(std::string(dark ? "dark_" : "") + kTitleKeys[i]));
        if (Label* l = parts.contents.Get()) l->SetText(Contents(i, dark));
        if (GameObject* row = parts.icons.Get()) row->SetActive(!dark);
        if (GameObject* row = parts.darkIcons.Get()) row->SetActive(dark);
    }
    if (GameObject* c = pages[0].chest.Get())
        if (Sprite* s = c->GetComponent<Sprite>()) {
            const int level = std::clamp(UserProfile::ChestLevel(), 0, 4);
            s->SetSpriteName(dark ? "golden_chest_00_dark" : "golden_chest_0" + std::to_string(level));
        }
    // The golden chest level: light golden chests opened toward the next level.
    if (Label* l = chestBarLabel.Get())
        l->SetText(dark ? "" : std::to_string(UserProfile::ChestCount()) + "/" + std::to_string(Tuning::ShopGoldChestLevelUpRequirement()));
    UpdateKeys();
}

void UI_ChestPopup::UpdateKeys() {
    if (StateManager::ScreenState() != Enums::ScreenState::Chests) return;
    const bool dark = StateManager::DarkMode();
    // The pity hints: the light side reads the chest table's row for the player's stage, the
    // dark side the compiled arrays; the number is not clamped.
    const Tuning::IntArray nums = dark ? Tuning::ChestLastestFigNum : Tuning::GetChestLastestFigNum();
    const Tuning::TierArray tiers = dark ? Tuning::ChestLastestFigTier_Dark : Tuning::GetChestLastestFigTier();
    for (int i = 0; i < 3; ++i) {
        Label* hint = pages[static_cast<std::size_t>(i)].pityHint.Get();
        const std::size_t u = static_cast<std::size_t>(i);
        if (!hint || u >= nums.size() || u >= tiers.size()) continue;
        hint->SetText(std::to_string(nums[u] - UserProfile::GetChestLastNum(i, dark)) +
                      LanguageManager::Get("chestLast" + Enums::ToString(tiers[u])));
    }
    for (int i = 0; i < 3; ++i) {
        Label* l = pages[static_cast<std::size_t>(i)].price.Get();
        if (!l) continue;
        const int have = KeysOf(i, dark), cost = KeyCost(i, dark);
        // Keys are always preferred; the gem chests show their gem price without enough keys.
        const std::string key = LanguageManager::Get(i == 0 ? (dark ? "DarkKey" : "Key")
                                                     : i == 1 ? (dark ? "DarkGemKey" : "GemKey")
                                                              : (dark ? "DarkSuperGemKey" : "SuperGemKey"));
        // The golden counter is red when short, else in the side's key colour; the gem chests'
        // counters carry the dark key colour on the dark side only.
        const std::string counter = std::to_string(have) + "/" + std::to_string(cost);
        if (i == 0)
            l->SetText(std::string(have < cost ? kShortColor : dark ? kDarkKeyColor : kKeyColor) + counter + "[-] " + key);
        else if (have >= cost)
            l->SetText((dark ? std::string(kDarkKeyColor) + counter + "[-]" : counter) + " " + key);
        else
            l->SetText(Grouped(GemPrice(i, dark)) + " " + LanguageManager::Get("Gems"));
        l->SetColor(i > 0 && have < cost && UserProfile::Gems() < GemPrice(i, dark) ? kRed : Color::White());
    }
}

void UI_ChestPopup::ChestTapped(int page) {
    if (showingChest || StateManager::ScreenState() != Enums::ScreenState::Chests) return;
    ChestsPage = static_cast<ChestsPages>(std::clamp(page, 0, 2));
    OnChestClicked();
}

void UI_ChestPopup::OnChestClicked() {
    if (showingChest || StateManager::ScreenState() != Enums::ScreenState::Chests) return;
    const int page = static_cast<int>(ChestsPage);
    if (page < 0 || page > 2) return;
    const bool dark = StateManager::DarkMode();
    const int have = KeysOf(page, dark), cost = KeyCost(page, dark);
    auto pity = [page, dark] { UserProfile::SetChestLastNum(page, UserProfile::GetChestLastNum(page, dark) + 1, true, dark); };
    if (have >= cost) {
        if (page == 0 && !dark) Checkpoint(Point::Quillmoor_OrdinaryBox);
        pity();
        SetKeysOf(page, dark, have - cost);
    } else if (page == 0) {
        Refuse();
        return;
    } else {
        const int price = GemPrice(page, dark);
        const int before = UserProfile::Gems();
        if (before < price) {
            if (UI_ConfirmationPopup* dialog = UI_ConfirmationPopup::Instance().Get()) dialog->LaunchOutOfGems();
            else Log::Warning("UI_ChestPopup: no dialog to tell of the missing gems");
            return;
        }
        if (!dark) Checkpoint(page == 1 ? Point::Quillmoor_MagicBox : Point::Quillmoor_MysteriousBox);
        pity();
        const Cost id = page == 1 ? (dark ? Cost::BuyGemDarkChest : Cost::BuyGemChest)
                                  : (dark ? Cost::BuySuperGemDarkChest : Cost::BuySuperGemChest);
        Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForGem(-price, id, DataUpEnums::AddPotID::None, before,
                                                                   before - price);
        UserProfile::SetGems(before - price);
    }
    StartCoroutine(BuyChest());
}

void UI_ChestPopup::Refuse() {
    // The golden key counter flashes from red back to its colour.
    if (Label* l = pages[0].price.Get()) WidgetTweens::ColorTo(*l, kRed, l->GetColor(), 0.7f);
    PlaySfx(AudioConfig::Error);
}

Routine UI_ChestPopup::BuyChest() {
    if (UI_HUD* hud = UI_HUD::Instance().Get()) hud->TurnOff();
    showingChest = true;
    if (Events* hub = Events::Instance().Get()) hub->UI_CHEST_DROP(true);
    co_await Wait::NextFrame();
    const bool dark = StateManager::DarkMode();
    // The golden level counts light golden chests only, however they were paid.
    if (!dark && ChestsPage == ChestsPages::GoldenChest) UserProfile::AddToChestCounter();
    Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForChestBuy(
        UserProfile::GetMaxLevelIndex(false), UserProfile::GetMaxLevelIndex(true), UserProfile::LevelIDLast(),
        UserProfile::LevelStarLast(), static_cast<int>(ChestsPage) + (dark ? 3 : 0));
    if (!LoadPopup(Enums::Popups::ResultsPopup, PopupHelper::PopupNest()))
        Log::Warning("UI_ChestPopup: no results popup to open the chest in");
    PlaySfx(AudioConfig::MagicChest);
    // The keys or gems are paid: the store's pins and the lobby's dots follow.
    if (UI_MainScreen* lobby = UI_MainScreen::Instance().Get()) lobby->CheckForShopAndChest();
    co_await WaitForReturn();
}

Routine UI_ChestPopup::WaitForReturn() {
    co_await Wait::NextFrame();
    while (IsWaitingForReturn && static_cast<bool>(UI_ResultsPopup::Instance)) co_await Wait::NextFrame();
    if (UI_HUD* hud = UI_HUD::Instance().Get()) hud->ShowAllTops(true);
    while (static_cast<bool>(UI_ResultsPopup::Instance)) co_await Wait::NextFrame();
    showingChest = false;
    IsWaitingForReturn = true;
    purchased = true;
    Refresh();
    if (Events* hub = Events::Instance().Get()) hub->UI_CHEST_DROP(false);
}

void UI_ChestPopup::Back() {
    if (StateManager::ScreenState() == Enums::ScreenState::Gameplay) {
        QuitPopup(true);
        return;
    }
    if (showingChest || clicked) return;
    const Enums::ScreenState state = StateManager::ScreenState();
    if (state != Enums::ScreenState::Chests && state != Enums::ScreenState::Shop) return;
    clicked = true;
    QuitPopup(true);
    StateManager::GoTo(StateManager::PreviousState() == Enums::ScreenState::LevelDetails ? Enums::ScreenState::LevelDetails
                                                                                        : Enums::ScreenState::MainLobby);
}

}  // namespace qm
