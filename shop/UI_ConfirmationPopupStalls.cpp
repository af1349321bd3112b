// The dialog's screens of the village's stalls: the gem speed-up of a running sale, the bubbles
// a closed stall lacks and the spices a stall's next star lacks, with their panels.
#include <algorithm>
#include <charconv>

#include "data/ColorList.h"
#include "data/Tuning.h"
#include "heroes/widgets/UI_RecipeItemWidget.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"
#include "profile/StoreData.h"
#include "profile/UserProfile.h"
#include "reporting/PendingReports.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/GeneralManager.h"
#include "shell/hud/UI_HUD.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/Core.h"
#include "shop/UI_ConfirmationPopup.h"
#include "stalls/StoreManager.h"
#include "stalls/UI_StorePopup.h"

namespace qm {

namespace {

// Colours a gem price that is higher than the gems held; an exact match still counts as enough.
constexpr Color kShortRed{0.87f, 0.27f, 0.27f, 1};
// The missing-items rows stand this far apart, centre to centre.
constexpr int kRowSpacing = 50;
// Shared by the row template and the rows built after it, so that they are drawn at the same
// depth.
constexpr int kRowDepth = 5;

// "#,##0" (0 written as "0"), or "#,###" when zeroBlank (0 written as nothing).
std::string Number(int value, bool zeroBlank) {
    // Zero is settled first because the two formats differ only there.
    if (value == 0) return zeroBlank ? "" : "0";
    // The sign is set aside so that it is not counted as a digit when the commas are placed; -1234
    // becomes -1,234.
    std::string digits = std::to_string(value < 0 ? -value : value);
    // Works from the right, so an inserted comma does not shift the places still to come: 1234567
    // becomes 1234,567 and then 1,234,567. Stopping above 0 keeps "123" from getting a comma in
    // front.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
    return (value < 0 ? "-" : "") + digits;
}

// The static launches find the dialog through this. On null they return false, which tells the
// caller that no screen opened; the screen's name serves only the warning.
UI_ConfirmationPopup* Dialog(const char* screen) {
    UI_ConfirmationPopup* dialog = UI_ConfirmationPopup::Instance().Get();
    if (!dialog) Log::Warning(std::string("UI_ConfirmationPopup: no dialog in the scene for the ") + screen + " screen");
    return dialog;
}

void Play(const std::string& clip) {
    if (SoundManager* sound = SoundManager::Instance().Get()) sound->PlaySfx(clip);
}

void SetActive(const Handle<GameObject>& h, bool on) {
    if (GameObject* o = h.Get()) o->SetActive(on);
}

}  // namespace

// Reads the tier from the 12th and 13th characters of the drop's name: "03" there gives 3. Any
// name that does not fit this pattern gives tier 0.
int UI_ConfirmationPopup::SpiceTier(Enums::LevelDrop drop) {
    const std::string name(Enums::ToString(drop));
    // A fitting name has 14 leading characters and at least one more. LaunchBuyArenaItem cuts off
    // the same 14 to get the spice's text key.
    if (name.size() < 15) return 0;
    const std::string digits = name.substr(11, 2);
    int tier = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), tier);
    // Both characters must be digits. For "1x" the parse succeeds but stops early, and the end
    // test turns that into 0 instead of 1.
    if (error != std::errc() || end != digits.data() + digits.size()) return 0;
    return tier;
}

// Never negative: a sale of 100 seconds that began 130 seconds ago has 0 left. The difference is
// clamped in 64 bits before it is narrowed to int.
int UI_ConfirmationPopup::SpeedUpRemaining(const StoreData& data) {
    const std::int64_t left = data.GetDuration(-1) - data.ElapsedSeconds();
    return static_cast<int>(std::max<std::int64_t>(0, left));
}

// Prices the speed-up by the part of the payout not yet sold, so it falls as the sale goes on,
// though never to 0 gems.
int UI_ConfirmationPopup::SpeedUpGemCost(const StoreData& data) {
    // Guards the division below; a sale without a duration costs the minimum of 1 gem.
    const int duration = data.GetDuration(-1);
    if (duration <= 0) return 1;
    // The share of the payout the sale has still to sell, in real division.
    const double share = static_cast<double>(SpeedUpRemaining(data)) / duration * data.GetPayout(-1);
    // Fractions are dropped before the price is looked up, so 250.9 counts as 250.
    const int cost = Tuning::GetSpeedUpCost(Mathf::TruncToInt(share));
    return cost == 0 ? 1 : cost;
}

// The state alone is not enough: a closed dialog does not count, even if its state still names
// this screen.
bool UI_ConfirmationPopup::IsOnSpeedUp() {
    const UI_ConfirmationPopup* dialog = Instance().Get();
    return dialog && dialog->IsOn() && dialog->ConfirmationState == ScreenType::SpeedUpStall;
}

// Opens the screen and keeps the callback for StallMainButton, which runs it once the gem check
// passes. On false the callback has not been kept and will not run.
bool UI_ConfirmationPopup::LaunchSpeedUpStore(std::function<void()> callback, const StoreData& data) {
    UI_ConfirmationPopup* d = Dialog("speed-up");
    if (!d) return false;
    const int remaining = SpeedUpRemaining(data);
    // Minutes are used only above 60 seconds and are rounded down: 125 reads as 2 minutes, 61 as 1
    // minute and 60 as 60 seconds.
    const std::string title = remaining > 60 ? std::to_string(remaining / 60) + " " + LanguageManager::Get("min_remaining")
                                             : std::to_string(remaining) + " " + LanguageManager::Get("sec_remaining");
    d->Show(ScreenType::SpeedUpStall, title, LanguageManager::Get("confirm_speedup"), "btn_cancel", "btn_cancel");
    d->callback_ = std::move(callback);
    d->SetTopPicture("clock_big", ColorList::GetIdleColor(Enums::TileType::Red, 1), 0.1f);
    if (Label* l = d->goldRowLabel.Get()) l->SetText(Number(data.GetPayout(-1), true));
    SetActive(d->goldRow, true);
    // Fixed at opening. The main button checks the gems against this stored price, so the check
    // agrees with the caption even though the sale runs on.
    d->missingGemCost = SpeedUpGemCost(data);
    if (Label* l = d->MainLabel.Get()) {
        l->SetText(Number(d->missingGemCost, true));
        l->SetColor(UserProfile::Gems() < d->missingGemCost ? kShortRed : ColorList::GemFontColor());
    }
    if (Sprite* icon = d->mainGemIcon.Get()) icon->gameObject().SetActive(true);
    Play("Click");
    return true;
}

// Takes no callback: the main button leads away to another screen, so there is nothing to resume
// here.
bool UI_ConfirmationPopup::LaunchNotEnoughBubbles(const StoreData& data, const std::string& bubbleName) {
    UI_ConfirmationPopup* d = Dialog("missing bubbles");
    if (!d) return false;
    d->Show(ScreenType::OutOfBubbles, LanguageManager::Get("confirm_pop_enemies"),
            LanguageManager::Get("confirm_pop_enemydesc"), "level_levelselect", "btn_cancel");
    // The level list's caption without its colon ("Select:").
    if (Label* l = d->MainLabel.Get()) {
        std::string caption = LanguageManager::Get("level_levelselect");
        std::erase(caption, ':');
        l->SetText(caption);
    }
    d->SetTopPicture(bubbleName, ColorList::GetIdleColor(Enums::TileType::Red, 1), 0.1f);
    if (Label* l = d->countRowLabel.Get()) {
        // The held count is red and the needed one keeps the label's colour: 3 held of 10 is
        // written as "[FF0000]3[-]/10".
        l->SetText("[FF0000]" + std::to_string(data.EnemyBubbles()) + "[-]/" + std::to_string(data.GetEnemyBubbleReq(-1)));
        l->gameObject().SetActive(true);
    }
    Play("Error");
    StoreManager::CheckForRain(true);
    return true;
}

// Lists the lacking spices with one gem price for all of them. The callback waits until
// BuyMissingSpices has paid and added the spices.
bool UI_ConfirmationPopup::LaunchOutOfSpices(std::function<void()> callback, const StoreData& data) {
    UI_ConfirmationPopup* d = Dialog("missing spices");
    if (!d) return false;
    if (UI_HUD* hud = UI_HUD::Instance().Get()) hud->ShowAllTops(true);
    d->Show(ScreenType::OutOfSpices, LanguageManager::Get("confirm_notenoughspices"), "", "btn_cancel", "btn_cancel");
    // SetupSpices adds to this total without clearing it, so it must start at zero here, and the
    // price caption can be written only after that call.
    d->missingSpicesCost = 0;
    d->SetupSpices(data.RecipeItemsRequirements());
    d->callback_ = std::move(callback);
    if (Label* l = d->MainLabel.Get()) {
        l->SetText(Number(d->missingSpicesCost, false));
        l->SetColor(UserProfile::Gems() < d->missingSpicesCost ? kShortRed : ColorList::GemFontColor());
    }
    if (Sprite* icon = d->mainGemIcon.Get()) icon->gameObject().SetActive(true);
    if (Label* l = d->missingItemsLabel.Get()) l->SetText(LanguageManager::Get("confirm_missingspices"));
    Play("Error");
    return true;
}

// Destroys the rows built for the last list. A row that is already gone gives a null handle and is
// skipped; the template is not in the list and survives.
void UI_ConfirmationPopup::CleanEvosAndSpices() {
    for (const auto& h : spiceWidgets)
        if (UI_RecipeItemWidget* w = h.Get()) Destroy(&w->gameObject());
    spiceWidgets.clear();
}

// Compares each requirement with the profile and rebuilds missingSpices and the rows from nothing,
// while adding the cost to missingSpicesCost. BuyMissingSpices later grants exactly what was
// recorded here.
void UI_ConfirmationPopup::SetupSpices(const std::map<Enums::LevelDrop, int>& required) {
    missingSpices.clear();
    CleanEvosAndSpices();
    GameObject* parent = spiceRowParent.Get();
    UI_RecipeItemWidget* tmpl = spiceRowTemplate.Get();
    if (tmpl) tmpl->gameObject().SetActive(false);
    if (parent) parent->transform().SetLocalPosition({0, 0, 0});
    std::vector<GameObject*> rows;
    for (const auto& [drop, count] : required) {
        const int owned = UserProfile::GetRecipeItem(drop);
        // Spices held in full get no row and cost nothing. Needing 5 with 2 held records 3 missing
        // and adds three times the price of that spice's tier.
        if (owned >= count) continue;
        const int missing = count - owned;
        missingSpices[drop] = missing;
        missingSpicesCost += missing * Tuning::GetSpicePrice(SpiceTier(drop));
        // Comes after the amounts are recorded, so without a parent or template the rows are left
        // out but the price and the purchase stay complete.
        if (!parent || !tmpl) continue;
        UI_RecipeItemWidget* row = UI_RecipeItemWidget::Build(*parent, "SpiceRow" + std::to_string(rows.size()),
                                                             tmpl->gameObject().transform().LocalPosition(),
                                                             kRowDepth);
        row->allowClick = false;
        row->InitConfirmationSpice(drop, missing);
        // A missing item is not held: no checkmark.
        if (Sprite* check = row->Checkmark.Get()) check->gameObject().SetActive(false);
        spiceWidgets.push_back(row->GetHandle<UI_RecipeItemWidget>());
        rows.push_back(&row->gameObject());
    }
    // Spaces the rows only once all are built, since their number is not known earlier; until then
    // they all stand at the template's position.
    if (!rows.empty()) Core::ArrayArray(rows, kRowSpacing);
    SetActive(missingItemsRow, true);
}

// True means that the tap was dealt with here, false that the dialog is on a screen this method
// does not handle.
bool UI_ConfirmationPopup::StallMainButton() {
    switch (ConfirmationState) {
        case ScreenType::SpeedUpStall: {
            // Too few gems still counts as a handled tap, hence true.
            if (!GemCheck(missingGemCost)) return true;
            // The callback is taken out of the member before it runs, so a second tap cannot run
            // it again. The member is then emptied explicitly, as a moved-from std::function may
            // hold anything.
            std::function<void()> pending = std::move(callback_);
            callback_ = nullptr;
            if (!pending) {
                Log::Warning("CALLBACK IS NULL!");
                return true;  // the screen stays
            }
            // The stall spends the gems, collects the sale and closes the dialog.
            pending();
            return true;
        }
        case ScreenType::OutOfBubbles:
            // Both entry points are set before GoTo, so the next screen finds them in place when
            // it opens.
            GeneralManager::QuickLootEnterPointID = DataUpEnums::EnterPointID::MainLobbyBubble;
            GeneralManager::QuickLootEnterPointIDReflash = DataUpEnums::EnterPointID::MainLobbyBubble;
            StateManager::GoTo(Enums::ScreenState::ItemDetails, Enums::LevelDrop::None);
            CallItQuits();
            return true;
        case ScreenType::OutOfSpices:
            BuyMissingSpices();
            return true;
        default:
            return false;
    }
}

// Grants the recorded spices, takes the gems, then lets the stall go on. The amounts and the price
// are those found when the screen opened; nothing is compared with the profile again except the
// gems.
void UI_ConfirmationPopup::BuyMissingSpices() {
    const int cost = missingSpicesCost;
    // A refusal leaves the spices, the price and the callback in place, so the player can try
    // again from the same screen.
    if (!GemCheck(cost)) return;
    UI_StorePopup::BoughtOut = true;
    {
        // The spices and the gems are saved together: never one without the other.
        UserProfile::SaveScope once;
        // Set ahead of AddRecipeItem, so the source is already named when the spices arrive.
        PendingReports::spiceAddPotID = DataUpEnums::AddPotID::ConvertGemToSpices;
        UserProfile::AddRecipeItem(std::vector<std::pair<Enums::LevelDrop, int>>(missingSpices.begin(), missingSpices.end()),
                                   false);
        const int gems = UserProfile::Gems();
        Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForGem(-cost, DataUpEnums::CostPotID::ConvertGemToSpices,
                                                                   DataUpEnums::AddPotID::None, gems, gems - cost);
        UserProfile::SetGems(gems - cost);
    }
    // The save scope has ended by now, so the purchase is saved before the callback runs. Price
    // and list are emptied first too, so the callback finds no purchase still open.
    missingSpicesCost = 0;
    missingSpices.clear();
    std::function<void()> pending = std::move(callback_);
    callback_ = nullptr;
    // The stall upgrade resumes.
    if (pending) pending();
    else Log::Warning("CALLBACK IS NULL!");
    // Closes the dialog even when there was no callback; the spices are already paid for and stay
    // with the player.
    CallItQuits();
}

// Returns the dialog to a state without any stall panel. The spice rows are merely hidden with
// their panel; the next SetupSpices destroys them.
void UI_ConfirmationPopup::HideStallPanels() {
    SetActive(goldRow, false);
    SetActive(missingItemsRow, false);
    if (Label* l = countRowLabel.Get()) l->gameObject().SetActive(false);
    if (Sprite* icon = mainGemIcon.Get()) icon->gameObject().SetActive(false);
    // The price screens recolour the main caption; every other screen has it white.
    if (Label* l = MainLabel.Get()) l->SetColor(Color::White());
    SetTopPicture("", Color::White(), 0);
}

// Builds the panels once, all hidden, and keeps handles to the parts that the launches fill in and
// switch on.
void UI_ConfirmationPopup::BuildStallPanels(GameObject& window) {
    // The gold row under the text: a coin and the amount.
    GameObject* gold = GameObject::Create("GoldRow", &window).Get();
    gold->transform().SetLocalPosition({0, -40, 0});
    PopupLayout::AddSpriteChild(*gold, "Coin", "CoinIconUI3_1.5x", {-44, 0, 0}, 36, 36, 4)->SetAtlas("CollectionFXAtlas");
    Label* amount = PopupLayout::AddLabel(*gold, "Amount", "", 32, {24, 0, 0}, 160, 4, ColorList::GoldFontColor());
    amount->SetEffect(Label::Effect::Outline);
    goldRowLabel = amount->GetHandle<Label>();
    goldRow = gold->GetHandle();
    gold->SetActive(false);

    // The count row (what is held of what is needed) under the text.
    Label* count = PopupLayout::AddLabel(window, "CountRow", "", 34, {0, -24, 0}, 300, 4, Color::White());
    count->SetEffect(Label::Effect::Outline);
    countRowLabel = count->GetHandle<Label>();
    count->gameObject().SetActive(false);

    // The missing-items row: its caption over the item rows, laid out from their template.
    GameObject* missing = GameObject::Create("MissingItems", &window).Get();
    missing->transform().SetLocalPosition({0, 30, 0});
    missingItemsLabel = PopupLayout::AddLabel(*missing, "Caption", "", 28, {0, 84, 0}, 500, 4, PopupLayout::kInk)
                            ->GetHandle<Label>();
    // The rows stand on a dark strip, on which their counts read.
    Sprite* strip = PopupLayout::AddSpriteChild(*missing, "Strip", "Panel_dark", {0, 4, 0}, 440, 96, 4);
    // A sliced sprite stretches its middle and keeps its corners, so the strip's edges stay
    // undistorted at 440 by 96.
    strip->SetType(Sprite::Type::Sliced);
    PopupLayout::HideArtName(*strip);
    GameObject* rows = GameObject::Create("Rows", missing).Get();
    spiceRowParent = rows->GetHandle();
    // Never shown itself: SetupSpices takes the new rows' position from it and keeps it inactive.
    UI_RecipeItemWidget* row = UI_RecipeItemWidget::Build(*rows, "RowTemplate", {0, 0, 0}, kRowDepth);
    row->allowClick = false;
    row->gameObject().SetActive(false);
    spiceRowTemplate = row->GetHandle<UI_RecipeItemWidget>();
    missingItemsRow = missing->GetHandle();
    missing->SetActive(false);

    // The gem price on the main button, left of its caption.
    if (GameObject* main = mainButton.Get())
        if (GameObject* face = main->FindChild("Face")) {
            Sprite* icon = PopupLayout::AddSpriteChild(*face, "GemIcon", "shop_gem_icon", {-70, 0, 0}, 40, 40, 6);
            icon->SetAtlas("ShellAtlas");
            // Set only if the main button has a "Face" child. Otherwise the handle stays empty and
            // the launches, which test it, show the price without an icon.
            mainGemIcon = icon->GetHandle<Sprite>();
            icon->gameObject().SetActive(false);
        }
}

}  // namespace qm
