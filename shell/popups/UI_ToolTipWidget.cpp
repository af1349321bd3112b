/*
 * Opens a tooltip on the info icon, fills it with the odds of the chest page on show and closes it
 * on a later press. SetupToolTip ties the icon to OnTTClick, which refreshes the text through
 * SetProbability and InitText, animates label and icon, and starts RunCloseToolTip. The flag state
 * links the two ends: opening sets it, and the routine clears it as its last step, so a tap in
 * between starts no second routine.
 */
#include "shell/popups/UI_ToolTipWidget.h"

#include <array>

#include "data/Tuning.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "shell/audio/AudioConfig.h"
#include "shell/text/LanguageManager.h"
#include "shell/popups/PopupHelper.h"
#include "shell/util/PressUtil.h"
#include "shell/audio/SoundManager.h"
#include "shell/state/StateManager.h"
#include "shell/util/VelbrookTools.h"

namespace qm {

namespace {

// "{0}" ... "{n}" of a text replaced by the arguments.
std::string FormatText(std::string text, const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        // The search resumes behind the inserted text, so an argument that contains its own mark
        // is not expanded again without end.
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + args[i].size()))
            text.replace(at, mark.size(), args[i]);
    }
    return text;
}

// An index beyond the row counts as chance 0, so a short row simply yields fewer lines.
int Chance(const UI_ToolTipWidget::Odds& odds, int index) {
    return index >= 0 && index < static_cast<int>(odds.size()) ? odds[static_cast<std::size_t>(index)] : 0;
}

}  // namespace

void UI_ToolTipWidget::SetupToolTip(const std::string& text) {
    if (!text.empty())
        if (Label* l = TipLabel.Get()) l->SetText(text);
    Sprite* icon = ToolTipIcon.Get();
    if (!icon) return;
    PopupHelper::RegisterButton(&icon->gameObject(), [self = GetHandle<UI_ToolTipWidget>()] {
        if (auto* t = self.Get()) t->OnTTClick();
    }, true);
}

void UI_ToolTipWidget::OnTTClick() {
    if (state) return;
    // Page -1, also used when no provider is installed, skips both the refresh and the report; the
    // label then opens with the text it already has.
    if (const int page = ShopChestPage ? ShopChestPage() : -1; page >= 0) {
        SetProbability(page);
        Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForChestInfoOpen(page);
    }
    state = true;
    if (Label* label = TipLabel.Get()) {
        label->gameObject().SetActive(true);
        VelbrookTools::DOAlpha(*label, 0, 1, 0.5f)->SetEase(Ease::OutQuart);
        Tweens::PunchScale(label->gameObject(), Vec3{0.1f, 0.1f, 0.1f}, 0.5f, 1, 1);
    }
    if (Sprite* icon = ToolTipIcon.Get()) {
        // The tween ends on the colour read here. The closing routine waits at least 0.8 + 0.5 s
        // before another tap is accepted, longer than this 0.5 s tween, so the colour is read at
        // rest.
        const Color own = icon->GetColor();
        VelbrookTools::DoColor(*icon, own * 3.0f, own, 0.5f)->SetEase(Ease::OutQuad);
        Tweens::PunchScale(icon->gameObject(), Vec3{0.1f, 0.1f, 0.1f}, 0.5f, 3, 1);
    }
    StartCoroutine(RunCloseToolTip());
}

void UI_ToolTipWidget::SetProbability(int page) {
    const Tuning::IntTable table = StateManager::DarkMode() ? Tuning::ChestTierRarityOdds : Tuning::GetChestTierRarityOdds();
    // A page without a row leaves the label's previous text in place.
    if (page < 0 || page >= static_cast<int>(table.size())) {
        Log::Warning("TOOLTIP: NO CHEST ODDS FOR PAGE " + std::to_string(page));
        return;
    }
    InitText(table[static_cast<std::size_t>(page)]);
}

void UI_ToolTipWidget::InitText(const Odds& odds) {
    // The arguments run from index 3 down to 0, so "{0}" receives the line of index 3. A line of
    // zero chance is an empty string, which just removes its mark.
    if (Label* label = TipLabel.Get())
        label->SetText(FormatText(LanguageManager::Get("chestLast_tool_tip"),
                                  {GetTextByOdd(odds, 3), GetTextByOdd(odds, 2), GetTextByOdd(odds, 1),
                                   GetTextByOdd(odds, 0)}));
    if (Sprite* bg = BG.Get()) {
        int height = 107;
        // The lowest index with a chance decides: odds {0, 5, 20, 75} give 125, and {1, 0, 20, 79}
        // give 142 although index 1 is zero.
        if (Chance(odds, 0) != 0) height = 142;
        else if (Chance(odds, 1) != 0) height = 125;
        bg->SetHeight(height);
    }
}

std::string UI_ToolTipWidget::GetTextByOdd(const Odds& odds, int index) {
    const int chance = Chance(odds, index);
    if (chance == 0) return {};
    static constexpr std::array<const char*, 4> kColours = {"F96464", "F59D3F", "B55CF2", "42A1B7"};
    const char* colour = index >= 0 && index < 4 ? kColours[static_cast<std::size_t>(index)] : "FFFFFF";
    // For index 3 and chance 75 this is "[42A1B7]" followed by the text "chestLast_tool_tip_3"
    // with 75 in place of its "{0}".
    return std::string("[") + colour + "]" +
           FormatText(LanguageManager::Get("chestLast_tool_tip_" + std::to_string(index)), {std::to_string(chance)});
}

Routine UI_ToolTipWidget::RunCloseToolTip() {
    co_await Wait::Seconds(0.8f);
    co_await Wait::NextFrame();
    while (!PressUtil::GetPress()) co_await Wait::NextFrame();
    if (SoundManager* sound = SoundManager::Instance().Get()) {
        sound->PlaySfx(AudioConfig::ClickSmall, false);
        sound->PlaySfx(AudioConfig::SlideSlow, false);
    }
    if (Label* label = TipLabel.Get()) VelbrookTools::DOAlpha(*label, 0, 0.3f)->SetEase(Ease::InQuad);
    // The wait outlasts the 0.3 s fade, so the label is not switched off while still visible.
    co_await Wait::Seconds(0.5f);
    if (Label* label = TipLabel.Get()) label->gameObject().SetActive(false);
    state = false;
}

}  // namespace qm
