/*
 * Drives one counter of the top bar, from measuring its template layout to counting its number and
 * answering taps. Setup records the gaps between text, icon and background while the label still
 * holds the template's text, and ChangeValue rebuilds the layout from those gaps for a new number.
 * ChangeValue also stores HeadPos, the place where the next counter may begin, which
 * UpdateNeighbourhoodness of the attached counter reads. Taps run from OnClick through
 * IsAvailable, whose flag and blockers are shared by all counters, to a report and a popup, shop
 * page or offer.
 */
#include "shell/hud/UI_HUD_widget.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "data/ColorList.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "shell/audio/AudioConfig.h"
#include "shell/state/Events.h"
#include "shell/util/ScreenX.h"
#include "shell/audio/SoundManager.h"
#include "shell/state/StateManager.h"

namespace qm {

namespace {

bool g_available = true;

// Built on first use, so a blocker can be installed at any point of start-up. The map is ordered,
// so IsAvailable asks the blockers in name order.
std::map<std::string, std::function<bool()>>& Blockers() {
    static std::map<std::string, std::function<bool()>> blockers;
    return blockers;
}

// Cuts towards zero, so 12.7 gives 12 and -12.7 gives -12.
int Trunc(float v) { return static_cast<int>(v); }

// A missing component counts as standing at 0, which lets the layout sums run without a background
// or icon.
float LocalX(const Component* c) { return c ? c->transform().LocalPosition().x : 0.0f; }

}  // namespace

bool UI_HUD_widget::Available() { return g_available; }
void UI_HUD_widget::SetAvailable(bool value) { g_available = value; }
void UI_HUD_widget::Reset() { g_available = true; }

void UI_HUD_widget::SetTapBlocker(const std::string& name, std::function<bool()> blocker) {
    Blockers()[name] = std::move(blocker);
}

std::string UI_HUD_widget::FormatValue(int value) {
    const bool negative = value < 0;
    // Through 64 bits so that the smallest int has a magnitude.
    std::string digits = std::to_string(negative ? -static_cast<long long>(value) : static_cast<long long>(value));
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits still to come are a multiple of three. For 1234567 that
        // is before index 1 (six left) and index 4 (three left), giving 1,234,567; the test on i
        // keeps 123456 from starting with a comma.
        if (i != 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

std::string UI_HUD_widget::Suffix() const {
    if (type == HUDtypes::Energy) return secColor + "/" + std::to_string(UserProfile::EnergyMax());
    if (type == HUDtypes::XP) return secColor + "/" + std::to_string(UserProfile::XpRequired());
    return {};
}

Label* UI_HUD_widget::FirstLabel() const { return labels.empty() ? nullptr : labels.front().Get(); }

void UI_HUD_widget::ShowText(const std::string& text) const {
    for (const auto& l : labels)
        if (Label* label = l.Get()) label->SetText(text);
}

void UI_HUD_widget::Awake() {
    // The button keeps a handle rather than this pointer, so a tap that arrives after the counter
    // is gone finds null and does nothing.
    Handle<UI_HUD_widget> self = GetHandle<UI_HUD_widget>();
    RegisterButton(&gameObject(), [self] {
        if (UI_HUD_widget* w = self.Get()) w->OnClick();
    }, false);
}

void UI_HUD_widget::Start() { Setup(); }

void UI_HUD_widget::Setup() {
    // The gaps must come from the untouched template; a second pass would measure a changed text
    // and an icon that may be in mid-move.
    if (setUp_) return;
    setUp_ = true;
    g_available = true;
    SetActive(true);
    sider = lefty ? 1 : -1;
    if (!isSecondaryGold) {
        const int g = type == HUDtypes::XP ? kXpGap : xGaps;
        transform().SetLocalPosition({static_cast<float>(sider * g), static_cast<float>(yPos), 0});
    }
    Label* l = FirstLabel();
    if (!l) return;
    const int lx = Trunc(LocalX(l));
    // Example for a right counter: label at -20 and 60 wide, icon at -90, background 120 wide.
    // Then textGap is 20, iconGap is 90 - 60 - 20 = 10 and bgExtra is 120 - 20 - 60 = 40.
    // ChangeValue adds them up again, so a text of the same width puts the icon back at -90 and
    // the background at 120.
    textGap = std::abs(lx);
    iconGap = std::abs(Trunc(LocalX(icon.Get()))) - l->Width() - textGap;
    if (Sprite* b = bg.Get()) {
        const int bx = Trunc(LocalX(b));
        bgExtra = lefty ? b->Width() + bx - lx - l->Width() : b->Width() - textGap - l->Width();
    }
}

void UI_HUD_widget::SetValue(int value) { StartCoroutine(ChangeValue(value)); }

void UI_HUD_widget::SetActive(bool v) {
    if (v == _active) return;
    if (Widget* f = fader.Get()) {
        // Ends a fade still running, so two fades do not pull at the same alpha.
        Tweens::Complete(&f->gameObject());
        WidgetTweens::Alpha(*f, v ? 1.0f : 0.0f, 0.2f);
    }
    // Set before the neighbour is laid out, because that layout asks Active() of the counter it is
    // attached to.
    _active = v;
    if (isAnchor && !ignorePosition)
        if (UI_HUD_widget* n = neighbor.Get()) n->UpdateNeighbourhoodness();
}

Vec3 UI_HUD_widget::IconPos() const {
    if (const Sprite* i = icon.Get()) return i->transform().Position();
    return transform().Position();
}

Routine UI_HUD_widget::ChangeValue(int value) {
    // Duration and suffix are copied here, so later changes to skipAnim or type do not alter a
    // count already under way.
    const float d = skipAnim ? 0.02f : animDuration;
    const std::string suffix = Suffix();
    Label* l = FirstLabel();
    int b = 0;
    if (l) {
        // The final text is put in just long enough to measure its width, then the old text
        // returns so that the count starts from what was shown.
        const std::string kept = l->Text();
        l->SetText(FormatValue(value) + suffix);
        const int w = l->Width();
        l->SetText(kept);
        const int lx = Trunc(LocalX(l));
        const int bx = Trunc(LocalX(bg.Get()));
        const int cx = Trunc(transform().LocalPosition().x);
        if (lefty) {
            // Example: text 60 wide at 40, background at 10, bgExtra 20, counter at 12. The
            // background becomes 60 + 40 + 20 - 10 = 110 wide and HeadPos is 12 + 110 + 10 + 12 =
            // 144, one gap past the background.
            b = w + lx + bgExtra - bx;
            HeadPos = xGaps + b + bx + cx;
            // Keeps the first head position found, so the centred place in UpdateNeighbourhoodness
            // does not shift when the number gains digits.
            if (_headPosSaved == 0) _headPosSaved = HeadPos;
        } else {
            const int iconWidth = icon ? icon->Width() : 0;
            // Works leftwards past text, icon and gaps. With the text at -20 and 60 wide, iconGap
            // 10, an icon 30 wide and the counter at -12, HeadPos is -144.
            HeadPos = lx - w - iconGap - iconWidth - xGaps + cx;
            if (Sprite* i = icon.Get()) {
                Tweens::Complete(&i->gameObject());
                Tweens::MoveLocalX(i->gameObject(), static_cast<float>(sider * (w + textGap + iconGap)), d)
                    ->SetEase(Ease::OutQuint);
            }
            b = bgExtra + w + textGap;
        }
        if (Widget* f = fader.Get()) f->SetWidth(b + 10);
    }
    co_await Wait::NextFrame();

    // While the bar is in energy mode a value change leaves the row where it is.
    if (UI_HUD::CurrentType() != HUDtypes::Energy) {
        if (isAnchor) {
            if (UI_HUD_widget* n = neighbor.Get()) n->UpdateNeighbourhoodness();
        } else {
            UpdateNeighbourhoodness();
        }
    }
    // Zero goes on even when unchanged: currentValue starts at 0, and a first value of 0 must
    // still replace the template's text.
    if (value != 0 && value == currentValue) co_return;

    // Looked up again because the label may have gone during the wait.
    l = FirstLabel();
    if (l) {
        if (Sprite* box = bg.Get()) WidgetTweens::Width(*box, b, d);
        // Earlier tweens are finished first, so the punch starts from the resting scale and
        // GetColor below returns the resting colour rather than one in mid-flash.
        Tweens::Complete(&l->gameObject(), TweenPart::Transform);
        Tweens::PunchScale(l->gameObject(), Vec3{0.6f, 0.6f, 0.6f}, d * 0.5f, 2, 0.2f);
        Tweens::Complete(&l->gameObject(), TweenPart::Color);
        WidgetTweens::ColorTo(*l, Color::White(), l->GetColor(), d);
    }

    float t = 0;
    while (t <= 1) {
        t += Time::DeltaTime() / d;
        // Slow at first, then faster: from 100 to 200, t = 0.5 gives c = 0.29 and shows 129. The
        // last step takes t past 1, where the cosine turns negative, so the clamp stops the number
        // from overshooting.
        const double c = std::clamp(1.0 - std::cos(t * std::numbers::pi / 2.0), 0.0, 1.0);
        const int n = static_cast<int>(currentValue + (static_cast<double>(value) - currentValue) * c);
        ShowText(FormatValue(n) + suffix);
        co_await Wait::NextFrame();
    }
    ShowText(FormatValue(value) + suffix);
    // Stored at the end, so until then ShowFakeValue and overlapping changes still work from the
    // old number.
    currentValue = value;
}

void UI_HUD_widget::UpdateDarkCoins(HUDtypes newtype) {
    if (newtype == type) return;
    skipAnim = true;
    // Forces a change: with 500 of both currencies, ChangeValue would otherwise find the value
    // equal and stop early.
    currentValue = -1;
    SetValue(newtype == HUDtypes::Coins ? UserProfile::Gold() : UserProfile::DarkGold());
    skipAnim = false;
    type = newtype;
    if (Label* l = FirstLabel())
        l->SetColor(newtype == HUDtypes::DarkCoins ? ColorList::DarkGoldFontColor() : ColorList::GoldFontColor2());
    if (Sprite* i = icon.Get()) {
        i->SetSpriteName(newtype == HUDtypes::Coins ? kCoinIcon : kDarkCoinIcon);
        i->MakePixelPerfect();
    }
}

void UI_HUD_widget::UpdateBackground(bool isDark) {
    if (Sprite* b = bg.Get()) b->SetSpriteName(std::string(kBoxSprite) + (isDark ? "Dark" : ""));
}

void UI_HUD_widget::UpdateLevel() {
    if (type != HUDtypes::XP) return;
    const std::string level = std::to_string(UserProfile::XPLevel());
    for (const auto& l : labelsSecondary)
        if (Label* label = l.Get()) label->SetText(level);
    if (Sprite* i = icon.Get()) Tweens::Complete(&i->gameObject());
}

void UI_HUD_widget::ShowFakeValue(int addon) {
    // Added in 64 bits and then clamped, so adding 1 to the largest int shows the largest int
    // instead of wrapping. A count in progress replaces this text on its next frame.
    ShowText(FormatValue(static_cast<int>(std::clamp<long long>(static_cast<long long>(currentValue) + addon,
                                                                INT32_MIN, INT32_MAX))));
}

void UI_HUD_widget::Highlight() {
    if (StateManager::ScreenState() == Enums::ScreenState::Gameplay) return;
    if (Sprite* i = icon.Get()) {
        Tweens::Complete(&i->gameObject(), TweenPart::Transform);
        Tweens::PunchScale(i->gameObject(), Vec3{0.6f, 0.6f, 0.6f}, 0.15f, 2, 0.2f);
        Tweens::Complete(&i->gameObject(), TweenPart::Color);
    }
    if (Label* l = FirstLabel()) {
        Tweens::Complete(&l->gameObject(), TweenPart::Transform);
        Tweens::PunchScale(l->gameObject(), Vec3{0.1f, 0.1f, 0.1f}, 0.25f, 2, 0.2f);
        Tweens::Complete(&l->gameObject(), TweenPart::Color);
        WidgetTweens::ColorTo(*l, ColorList::Bleach(), l->GetColor(), 0.1f);
    }
    if (Sprite* b = bg.Get()) {
        // The previous flash must end before the colour is read, or repeated highlights would take
        // a brightened colour as the resting one.
        Tweens::Complete(&b->gameObject());
        const Color c = b->GetColor();
        WidgetTweens::ColorTo(*b, Color{c.r * 2, c.g * 2, c.b * 2, c.a * 2}, c, 0.35f);
    }
}

void UI_HUD_widget::UpdateNeighbourhoodness() {
    if (isAnchor) return;
    int y = yPos;
    if (ScreenX::Height() > 1024) y *= 2;
    int x = 0;
    if (type == UI_HUD::CurrentType()) {
        // On a 768 wide screen with a saved head of 200 and a gap of 12, a left counter goes to
        // 384 - 100 + 12 = 296; a right one takes the negative.
        x = sider * (ScreenX::Width() / 2 - _headPosSaved / 2 + xGaps);
    } else if (const UI_HUD_widget* n = neighbor.Get()) {
        x = n->Active() ? n->HeadPos : Trunc(n->transform().LocalPosition().x);
    } else {
        Log::Warning("HUD COUNTER WITHOUT NEIGHBOUR: " + gameObject().Name() + " keeps its place");
        x = Trunc(transform().LocalPosition().x);
    }
    Tweens::MoveLocal(gameObject(), Vec3{static_cast<float>(x), static_cast<float>(y), 0}, skipAnim ? 0.1f : animDuration)
        ->SetEase(Ease::OutQuint);
}

bool UI_HUD_widget::IsAvailable() const {
    if (!g_available) return false;
    // The first blocker that answers true ends the search, and an empty function blocks nothing.
    for (const auto& [name, blocker] : Blockers())
        if (blocker && blocker()) return false;
    return StateManager::ScreenState() != Enums::ScreenState::Team;
}

void UI_HUD_widget::OnClick() {
    if (!IsAvailable()) return;
    if (SoundManager* sound = SoundManager::Instance().Get()) sound->PlaySfx(AudioConfig::Click);
    const int light = UserProfile::GetMaxLevelIndex(false);
    const int dark = UserProfile::GetMaxLevelIndex(true);
    auto& report = Quillmoor_DataUpLoading::GetInstance();
    switch (type) {
        case HUDtypes::Energy: {
            if (UI_HUD* hud = UI_HUD::Instance().Get()) hud->SwitchRightAnchor(false);
            report.UpLoadingDataForEnergyPopOpen(light, dark, UserProfile::LevelIDLast(), UserProfile::LevelStarLast(),
                                                 DataUpEnums::WindowIDBeforeOpen::MainLobby);
            // The offer may finish after this counter is gone, hence the handle. The counter
            // pulses at once below and again when the offer calls back.
            Handle<UI_HUD_widget> self = GetHandle<UI_HUD_widget>();
            if (OfferEnergy)
                OfferEnergy([self] {
                    if (UI_HUD_widget* w = self.Get()) w->Highlight();
                });
            break;
        }
        case HUDtypes::XP:
            report.UpLoadingDataForXpPopupOpen(light, dark);
            LoadPopup(Enums::Popups::XpPopup, nullptr);
            // Stops taps on every counter, not just this one, until SetAvailable, Reset or the
            // set-up of a counter turns the flag on again.
            g_available = false;
            break;
        case HUDtypes::Coins:
        case HUDtypes::DarkCoins:
        case HUDtypes::Gems: {
            const ShopPages page = type == HUDtypes::Gems ? ShopPages::BuyGems : ShopPages::BuyCoins;
            // With the shop already open the tap just moves it to the page, without a shop-open
            // report.
            if (StateManager::ScreenState() == Enums::ScreenState::Shop) {
                if (Events* hub = Events::Instance().Get()) hub->UI_FOCUS_ON_SHOP(page);
                break;
            }
            report.UpLoadingDataForShopOpen(light, dark, UserProfile::LevelIDLast(), UserProfile::LevelStarLast(),
                                            DataUpEnums::WindowIDBeforeOpen::MainLobby);
            if (OpenShopAt) OpenShopAt(page);
            break;
        }
        default:
            break;
    }
    Highlight();
}

}  // namespace qm
