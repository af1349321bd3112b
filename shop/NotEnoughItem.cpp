/*
 * Builds one row and makes it a shortcut into the confirmation dialog. Build creates the named
 * children; Init later finds them by those names, fills in the text and has SetType bind the
 * button to the row's screen. The names in Build and the paths in the other methods must therefore
 * match.
 */
#include "shop/NotEnoughItem.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Label.h"
#include "profile/UserProfile.h"
#include "shell/popups/PopupLayout.h"
#include "shell/text/LanguageManager.h"

namespace qm {

namespace {

constexpr Color kRed{0.87f, 0.27f, 0.27f, 1};
constexpr Color kGemFont{0.55f, 0.85f, 1, 1};

// "#,##0": thousands grouped with commas.
std::string Grouped(int value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    // Working from the right keeps the remaining positions valid: 1234567 gets commas at 4 and
    // then at 1, giving 1,234,567. The test i > 0 spares 123 a leading comma.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
    return (value < 0 ? "-" : "") + digits;
}

}  // namespace

void NotEnoughItem::Build(GameObject& row) {
    PopupLayout::AddSprite(row, "HeroBoxSquare", 480, 32, 3);
    Label* text = PopupLayout::AddLabel(row, "laber", "", 20, {-50, -2, 0}, 360, 5, Color::White());
    text->SetAlignment(Label::Alignment::Left);
    GameObject* button = PopupLayout::AddButton(row, "clickBtn", "", {190, 0, 0}, 96, 30, "green", 5);
    GameObject* face = button->FindChild("Face");
    Label* gems = PopupLayout::AddLabel(*face, "GemLabel", "", 18, {0, 8, 0}, 88, 7, kGemFont);
    // Shares its place with GoToLabel; FirstItem swaps the two on the gem row.
    gems->gameObject().SetActive(false);
    PopupLayout::AddLabel(*face, "GoToLabel", ">>", 20, {0, 8, 0}, 88, 7, Color::White());
}

NotEnoughItem::ScreenType NotEnoughItem::ScreenTypeOf(NOT_ENOUGH kind, int row) {
    using T = ScreenType;
    // The row number is the position in the array and also the number in the text key that Init
    // builds, so the two must stay in step.
    if (kind == NOT_ENOUGH::Gold) {
        static constexpr T gold[] = {T::ConvertGemToCoins, T::OutOfGold, T::OutOfMain, T::OutOfGrowthFund,
                                     T::OutOfMoppingUp};
        return row >= 0 && row < 5 ? gold[row] : T::None;
    }
    if (kind == NOT_ENOUGH::Spirite) {
        static constexpr T spirit[] = {T::ConvertGemToSpirite, T::OutOfKeyGift, T::OutOfBettle};
        return row >= 0 && row < 3 ? spirit[row] : T::None;
    }
    return T::None;
}

void NotEnoughItem::Init(NOT_ENOUGH kind, int row, int gemCost, int position) {
    if (row == 0) FirstItem(row, gemCost);
    if (GameObject* text = gameObject().FindChild("laber"))
        if (Label* l = text->GetComponent<Label>())
            l->SetText(LanguageManager::Get((kind == NOT_ENOUGH::Gold ? "not_enought_fillup_gold_" : "not_enought_fillup_spiritRain_") +
                                            std::to_string(row)));
    const ScreenType type = ScreenTypeOf(kind, row);
    if (type == ScreenType::None) Log::Warning("NotEnoughItem: no row " + std::to_string(row) + " for this shortfall");
    SetType(type);
    Vec3 pos = gameObject().transform().LocalPosition();
    // The row number decides what the row does, position only where it stands: position 2 gives y
    // -70.
    pos.y = static_cast<float>(position * -35);
    gameObject().transform().SetLocalPosition(pos);
}

void NotEnoughItem::FirstItem(int, int gemCost) {
    GameObject* gems = gameObject().FindChild("clickBtn/Face/GemLabel");
    if (gems) {
        gems->SetActive(true);
        if (Label* l = gems->GetComponent<Label>()) {
            l->SetText(Grouped(gemCost));
            // Gems equal to the cost are enough; only fewer turn the price red.
            l->SetColor(UserProfile::Gems() < gemCost ? kRed : kGemFont);
        }
    }
    if (GameObject* go = gameObject().FindChild("clickBtn/Face/GoToLabel")) go->SetActive(false);
}

void NotEnoughItem::SetType(ScreenType screenType) {
    type_ = screenType;
    RegisterButton(gameObject().FindChild("clickBtn"), [screenType] {
        // The dialog is looked up at the tap, since it may have gone after the row was made. Its
        // state is set first because MainButtonClicked acts on it.
        UI_ConfirmationPopup* dialog = UI_ConfirmationPopup::Instance().Get();
        if (!dialog || screenType == ScreenType::None) return;
        dialog->ConfirmationState = screenType;
        dialog->MainButtonClicked();
    }, true);
}

}  // namespace qm
