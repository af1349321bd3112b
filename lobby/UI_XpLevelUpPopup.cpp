/*
 * Presents one XP level-up and carries it out when the player collects. Build creates the widgets
 * and fills in the handles, Start writes the texts from the profile and Tuning, and Intro then
 * plays the reveal as a timed coroutine. CallItQuits changes the profile, so everything shown
 * before it describes a level not yet granted. Popups in a chain share their state through two
 * GeneralManager fields, the flag needNextLevelUp and the starting level beforeLevelUp.
 */
#include "lobby/UI_XpLevelUpPopup.h"

#include <algorithm>
#include <string>

#include "battle/effects/FXManager.h"
#include "data/ColorList.h"
#include "data/Tuning.h"
#include "framework/storage/OrsinaSDK_OnFileMgr.h"
#include "lobby/LobbyArt.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/Boot.h"
#include "shell/boot/GeneralManager.h"
#include "shell/hud/UI_HUD.h"
#include "shell/hud/UI_HUDTemplate.h"
#include "shell/hud/UI_HUD_widget.h"
#include "shell/popups/PopupLayout.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/Core.h"
#include "shell/util/ScreenX.h"
#include "shell/util/iPhoneXAutoOffset.h"

namespace qm {

namespace {
// State shared by all instances. xpTargetPos is a plain copy, so it keeps its last value after the
// popup is gone, while instance is cleared.
struct LevelUpStatics {
    Handle<UI_XpLevelUpPopup> instance;
    Vec3 xpTargetPos{0, 0, 0};
};
LevelUpStatics& S() {
    static LevelUpStatics s;
    return s;
}

void Play(const char* clip) {
    if (SoundManager* sound = SoundManager::Instance().Get()) sound->PlaySfx(clip);
}

// Replaces only the first occurrence, and returns the text unchanged when the placeholder is
// absent, so a translation without _X_ still shows.
std::string Replace(std::string text, const std::string& what, const std::string& with) {
    const auto at = text.find(what);
    if (at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}
}  // namespace

Handle<UI_XpLevelUpPopup> UI_XpLevelUpPopup::Instance() { return S().instance; }
Vec3 UI_XpLevelUpPopup::XpTargetPos() { return S().xpTargetPos; }

// The newest popup takes over the shared handle, even while the previous one in a chain is still
// closing.
void UI_XpLevelUpPopup::Awake() { S().instance = GetHandle<UI_XpLevelUpPopup>(); }

void UI_XpLevelUpPopup::OnDestroy() {
    // In a chain the next popup may already have registered itself; without this test the closing
    // one would wipe out its successor's handle.
    if (S().instance.Get() == this) S().instance.Reset();
}

void UI_XpLevelUpPopup::Start() {
    // Only the first popup of a chain records the starting level. Going from level 4 to 6, the
    // first stores 4 and raises the flag, the second leaves the 4 alone, and the final report
    // covers 4 to 6.
    if (!GeneralManager::needNextLevelUp) GeneralManager::beforeLevelUp = UserProfile::XPLevel();
    const std::string bonus = std::to_string(Tuning::XpAttackBonus);
    // The level-up happens only on Collect, so the profile still holds the old level here and the
    // new one is that plus 1.
    Core::RenameLabelArray(levelLabels, std::to_string(UserProfile::XPLevel() + 1));
    Core::RenameLabelArray(xpCountLabels,
                           std::to_string(UserProfile::XP()) + "/" + std::to_string(UserProfile::XpRequired()));
    Core::RenameLabelArray(bonusLabels, "+" + bonus + "% " + LanguageManager::Get("xp_pop_atkbonus"));
    if (Label* l = attackSubLabel.Get()) l->SetText(Replace(LanguageManager::Get("xp_pop_atkdesc2"), "_X_", bonus));
    Core::RenameLabelArray(energyTitleLabels,
                           LanguageManager::Get("xp_pop_stamina") + " +" + std::to_string(Tuning::XpRewardEnergyCap));
    if (Label* l = lootSubLabel.Get())
        l->SetText(Replace(LanguageManager::Get("xp_pop_extradesc"), "_X_", std::to_string(Tuning::XpRewardGems)));
    const int H = ScreenX::Height();
    const int N = Boot::IsiPhoneX() ? iPhoneXAutoOffset::OffsetSize : 0;
    // With the origin at the screen centre, a height of 1280 and no offset put the anchor at y
    // -640, the bottom edge. Build places the button 130 above the anchor, and the out position
    // lies 260 lower, so the button's centre is then 130 below the edge and its 96 height is fully
    // hidden.
    buttonPos = {0, static_cast<float>(N - H / 2), 0};
    buttonPosOut = buttonPos + Vec3{0, -260, 0};
    if (Sprite* b = bar.Get()) S().xpTargetPos = b->transform().Position();
    Handle<UI_XpLevelUpPopup> self = GetHandle<UI_XpLevelUpPopup>();
    PopupHelper::RegisterButton(collectButton.Get(), [self] {
        if (UI_XpLevelUpPopup* p = self.Get()) p->CallItQuits();
    }, true);
    StartCoroutine(Intro());
}

// Puts every part into its hidden starting state, then reveals flash, bar, text, header, rewards
// and button in turn. Widgets can disappear during a wait, so each step looks its handle up again
// instead of keeping a raw pointer across a co_await.
Routine UI_XpLevelUpPopup::Intro() {
    Play(AudioConfig::XPLevel);
    if (Sprite* b = bar.Get()) {
        // The full width has to be saved before the bar is shrunk, since it is the target of the
        // growth below.
        barWidth_ = b->Width();
        b->SetWidth(28);  // the sliced bar's smallest width
    }
    if (GameObject* anchor = buttonAnchor.Get()) anchor->transform().SetLocalPosition(buttonPosOut);
    auto hide = [](Widget* w) {
        if (w) w->SetAlpha(0);
    };
    hide(fader.Get());
    if (GameObject* t = top.Get()) hide(t->GetComponent<Widget>());
    for (const Handle<Widget>& row : rewardWidgets) hide(row.Get());
    if (GameObject* t = levelUpText.Get()) hide(t->GetComponent<Widget>());
    co_await Wait::NextFrame();
    co_await Wait::Seconds(0.7f);
    if (Widget* bg = background.Get()) {
        const Color c = bg->GetColor();
        // Flashes the backdrop from five times its colour back to normal: a red of 0.05 starts at
        // 0.25. Alpha is left as it is, so the dimming doesn't change.
        WidgetTweens::ColorTo(*bg, Color{c.r * 5, c.g * 5, c.b * 5, c.a}, c, 0.45f);
    }
    if (Widget* f = fader.Get()) WidgetTweens::Alpha(*f, 1, 0.1f);
    co_await Wait::Seconds(0.3f);
    if (Sprite* b = bar.Get()) {
        WidgetTweens::Width(*b, barWidth_, 0.5f)->SetEase(Ease::InOutSine);
        const Color c = b->GetColor();
        // This pulse loops without end, so it runs until the Kill further down stops it.
        WidgetTweens::ColorTo(*b, c, Color{c.r * 2, c.g * 2, c.b * 2, c.a}, 0.1f)->SetLoops(-1, LoopType::Yoyo);
    }
    co_await Wait::Seconds(0.3f);
    if (GameObject* t = levelUpText.Get())
        if (Widget* w = t->GetComponent<Widget>()) {
            WidgetTweens::ColorTo(*w, Color{2, 2, 2, 0}, Color::White(), 0.4f);
            Tweens::PunchScale(*t, 0.3f, 0.4f, 10, 1);
        }
    co_await Wait::Seconds(0.2f);
    // Stays empty when the header is missing, and the wait for its completion is then skipped.
    TweenPtr headerScale;
    if (GameObject* t = top.Get()) {
        if (Widget* w = t->GetComponent<Widget>()) WidgetTweens::Alpha(*w, 1, 0.3f);
        t->transform().SetLocalScale(2);
        headerScale = Tweens::Scale(*t, 1, 0.5f);
        headerScale->SetEase(Ease::OutBounce);
    }
    // The puff comes halfway through the 0.5 second drop, and the wait after it covers the rest of
    // the bounce.
    co_await Wait::Seconds(0.25f);
    if (GameObject* t = top.Get()) FXManager::ShowAnimatedFX(Enums::AnimatedFXtype::BigPoof, t->transform().Position());
    if (headerScale) {
        auto done = Tweens::WaitForCompletion(headerScale);
        co_await done;
    }
    if (Sprite* b = bar.Get()) {
        // Kill stops the endless pulse wherever it happens to be, along with any width tween on
        // the bar. The width is therefore set outright, and the next pulse names its own starting
        // colour.
        Tweens::Kill(&b->gameObject());
        b->SetWidth(barWidth_);
        WidgetTweens::ColorTo(*b, Color::White(), Color{1.2f, 1.2f, 1.2f, 1}, 0.4f)
            ->SetLoops(-1, LoopType::Yoyo)
            ->SetEase(Ease::InOutQuad);
    }
    FXManager::CurrentColor = ColorList::GetFontColor(Enums::TileType::Blue, 0.7f);
    // Each row takes 0.5 seconds, 0.1 before its puff and 0.4 after, so three rows take 1.5
    // seconds. The delay also passes for a row that no longer exists.
    for (const Handle<Widget>& row : rewardWidgets) {
        if (Widget* w = row.Get()) {
            WidgetTweens::Alpha(*w, 1, 0.5f)->SetEase(Ease::OutQuart);
            Tweens::PunchScale(w->gameObject(), 0.1f, 0.3f, 10, 1);
        }
        co_await Wait::Seconds(0.1f);
        if (Widget* w = row.Get()) FXManager::ShowAnimatedFX(Enums::AnimatedFXtype::BigPoof, w->transform().Position());
        co_await Wait::Seconds(0.4f);
    }
    // Collect comes in last; until now its anchor has stayed at the out position below the screen.
    if (GameObject* anchor = buttonAnchor.Get()) Tweens::MoveLocal(*anchor, buttonPos, 0.5f)->SetEase(Ease::OutQuint);
}

void UI_XpLevelUpPopup::HighlightIcon() {
    // Counts the call even when there is no icon to animate.
    ++highlights_;
    Sprite* icon = xpIcon.Get();
    if (!icon) return;
    // Highlights can follow each other quickly, and finishing the last punch keeps the icon from
    // growing with each one.
    Tweens::Complete(&icon->gameObject(), TweenPart::Transform);
    Tweens::PunchScale(icon->gameObject(), 0.6f, 0.15f, 2, 0.2f);
    WidgetTweens::ColorTo(*icon, ColorList::Bleach(), Color::White(), 0.05f);
}

void UI_XpLevelUpPopup::CallItQuits() {
    // A second press would grant another level and pay its rewards again, so each popup acts on
    // one press only.
    if (clicked) return;
    clicked = true;
    // Must come before the queries below: the energy check, the test for a further level and the
    // reported level all read the profile as it stands after this level-up.
    UserProfile::LevelUpXP();
    FXManager* fx = FXManager::Instance().Get();
    UI_HUD* hud = UI_HUD::Instance().Get();
    // Rows 1 and 2 are energy and gems, in the order Build adds them. The flights are only
    // decoration, so a missing HUD or effect manager skips them without affecting the rewards.
    if (fx && hud && rewardWidgets.size() > 2) {
        if (UserProfile::Energy() <= UserProfile::EnergyMax())
            if (Widget* row = rewardWidgets[1].Get())
                fx->ShowFlyingItemFX(row->transform().Position(), hud->GetEnergyPos(), UserProfile::EnergyMax(),
                                     Enums::ItemType::Energy);
        if (Widget* row = rewardWidgets[2].Get())
            fx->ShowFlyingItemFX(row->transform().Position(), hud->GetGemsPos(), Tuning::XpRewardGems,
                                 Enums::ItemType::Gems);
    }
    Play(AudioConfig::Collect);
    if (UserProfile::IsLevelingUp()) {
        // The next level's popup opens in this one's place before this one closes.
        GeneralManager::needNextLevelUp = true;
        PopupHelper::LoadPopup(Enums::Popups::XpLevelUpPopup, gameObject().Parent());
    } else {
        Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForLevelUp(
            GeneralManager::beforeLevelUp, UserProfile::XPLevel(), UserProfile::GetMaxLevelIndex(false),
            UserProfile::GetMaxLevelIndex(true));
        // Ends the chain, so the next popup to open records its own starting level.
        GeneralManager::needNextLevelUp = false;
        OrsinaSDK_OnFileMgr::Instance().SaveToOnLineActualTime(0);
    }
    QuitPopup(true);
    UI_HUD_widget::SetAvailable(true);
}

void UI_XpLevelUpPopup::Build(GameObject& root, UI_XpLevelUpPopup& popup) {
    LobbyArt::Register();
    PopupLayout::AddPanel(root, 140);
    Sprite* dim = PopupLayout::AddSpriteChild(root, "Background", "Blackout_black", {0, 0, 0}, 2000, 3000, 140,
                                              {0.05f, 0.03f, 0.12f, 0.85f});
    PopupLayout::HideArtName(*dim);
    // Gives the dim sheet a hit area of its own size, so presses beside the buttons land on the
    // sheet.
    dim->gameObject().AddComponent<BoxCollider2D>()->SetFollowWidget(true);
    popup.background = dim->GetHandle<Widget>();
    GameObject* fader = LobbyArt::AddFader(root, "Fader", {0, 40, 0}, 620, 760, 141);
    popup.fader = fader->GetComponent<Widget>()->GetHandle<Widget>();

    Sprite* title = PopupLayout::AddSpriteChild(*fader, "Top", "Banner_purple", {0, 330, 0}, 520, 112, 142);
    title->SetType(Sprite::Type::Sliced);
    popup.top = title->gameObject().GetHandle();
    Label* levelUp = PopupLayout::AddLabel(title->gameObject(), "LevelUpText", LanguageManager::Get("xp_pop_levelup"), 50,
                                           {0, 8, 0}, 460, 144, {1, 0.95f, 0.6f, 1});
    levelUp->SetEffect(Label::Effect::Outline);
    levelUp->SetEffectColor({0.2f, 0.05f, 0.3f, 1});
    popup.levelUpText = levelUp->gameObject().GetHandle();

    Sprite* star = PopupLayout::AddSpriteChild(*fader, "XpIcon", UI_HUDTemplate::kXpIcon, {0, 200, 0}, 120, 120, 143);
    star->SetAtlas(UI_HUDTemplate::kAtlas);
    popup.xpIcon = star->GetHandle<Sprite>();
    popup.levelLabels = LobbyArt::AddLayered(star->gameObject(), "Level", {0, -2, 0}, 48, 110, 144, Color::White());
    Sprite* back = PopupLayout::AddSpriteChild(*fader, "BarBack", "Bar_grey_dark", {0, 110, 0}, 420, 36, 143);
    back->SetType(Sprite::Type::Sliced);
    // The 412 by 28 fill leaves a margin of 4 on every side of the 420 by 36 back. Intro reads 412
    // as the full width.
    Sprite* fill = PopupLayout::AddSpriteChild(*fader, "Bar", "Bar_green", {0, 110, 0}, 412, 28, 144);
    fill->SetType(Sprite::Type::Sliced);
    popup.bar = fill->GetHandle<Sprite>();
    popup.xpCountLabels = LobbyArt::AddLayered(*fader, "XpCount", {0, 112, 0}, 26, 400, 146, Color::White());

    // The reward rows: attack, energy, gems, each a panel with its icon, title and line.
    struct Row {
        const char* name;
        const char* atlas;
        const char* sprite;
        float y;
    };
    // The order is part of the contract: CallItQuits finds energy at index 1 and gems at index 2.
    // The y values are 120 apart, which leaves a gap of 16 between rows 104 high.
    const Row rows[] = {{"Attack", LobbyArt::kAtlas, "AttackIcon", 10},
                        {"Energy", UI_HUDTemplate::kAtlas, UI_HUDTemplate::kEnergyIcon, -110},
                        {"Gems", UI_HUDTemplate::kAtlas, UI_HUDTemplate::kGemIcon, -230}};
    for (const Row& r : rows) {
        GameObject* row = LobbyArt::AddFader(*fader, r.name, {0, r.y, 0}, 540, 104, 145);
        popup.rewardWidgets.push_back(row->GetComponent<Widget>()->GetHandle<Widget>());
        Sprite* panel = PopupLayout::AddSpriteChild(*row, "Panel", "Panel_dark", {0, 0, 0}, 540, 104, 145);
        panel->SetType(Sprite::Type::Sliced);
        PopupLayout::HideArtName(*panel);
        Sprite* icon = PopupLayout::AddSpriteChild(*row, "Icon", r.sprite, {-210, 0, 0}, 64, 64, 146);
        icon->SetAtlas(r.atlas);
        Label* sub = PopupLayout::AddLabel(*row, "Sub", "", 24, {40, -22, 0}, 420, 147, {0.85f, 0.85f, 0.95f, 1});
        // The y value doubles as the row's identity, so moving a row in the table means changing
        // these tests too; an unmatched y is treated as the gems row. Comparing floats exactly
        // works because these whole numbers are represented exactly.
        if (r.y == 10) {
            popup.bonusLabels = LobbyArt::AddLayered(*row, "Title", {40, 18, 0}, 32, 420, 147, {1, 0.85f, 0.3f, 1});
            popup.attackSubLabel = sub->GetHandle<Label>();
        } else if (r.y == -110) {
            popup.energyTitleLabels = LobbyArt::AddLayered(*row, "Title", {40, 18, 0}, 32, 420, 147, {1, 0.9f, 0.4f, 1});
            // The energy title already carries the whole message, so its second line is switched
            // off.
            sub->gameObject().SetActive(false);
        } else {
            // This title is complete here and needs no handle, while the other two titles are
            // filled in by Start.
            Label* gems = PopupLayout::AddLabel(*row, "Title", "+" + std::to_string(Tuning::XpRewardGems), 32,
                                                {40, 18, 0}, 420, 147, {0.5f, 1, 0.6f, 1});
            gems->SetEffect(Label::Effect::Shadow);
            popup.lootSubLabel = sub->GetHandle<Label>();
        }
    }
    // The anchor hangs from the root and not from the fader, so Intro can move it independently of
    // the fading content.
    GameObject* anchor = GameObject::Create("ButtonAnchor", &root).Get();
    popup.buttonAnchor = anchor->GetHandle();
    popup.collectButton = PopupLayout::AddButton(*anchor, "CollectButton", LanguageManager::Get("btn_collect"),
                                                 {0, 130, 0}, 300, 96, "green", 150)
                              ->GetHandle();
}

}  // namespace qm
