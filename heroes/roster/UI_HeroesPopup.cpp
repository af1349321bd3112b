/*
 * Shows the hero roster, with one grid of cards for the light heroes and one for the dark, and the
 * way from there to details, spirit, bonds and amulets. Build creates the fixed parts; Start then
 * fills the grids in RosterOrder's order, places the buttons off screen and starts AnimateIntro,
 * which slides them in. Leaving for another screen runs ShowHeroInfoTransition, and ReturnToScreen
 * plays the intro again and refreshes the selected card. The cards are also kept in a static map
 * by hero index, through which the update methods and the tutorial hooks find them. CallItQuits
 * decides from the current screen state whether to close or to step back.
 */
#include "heroes/roster/UI_HeroesPopup.h"

#include <algorithm>
#include <utility>

#include "data/HeroData.h"
#include "data/Quillmoor_ActionLimitDB.h"
#include "data/Quillmoor_ControllerDB.h"
#include "heroes/amulets/UI_Amulet.h"
#include "heroes/bonds/FetterBtn.h"
#include "heroes/bonds/Quillmoor_FetterDB.h"
#include "heroes/growth/UI_AmuletPopup.h"
#include "heroes/growth/UI_CharacterInfo.h"
#include "heroes/roster/RosterOrder.h"
#include "heroes/spirit/FairyBtn.h"
#include "heroes/tiles/HeroArt.h"
#include "heroes/tiles/UI_HeroCard.h"
#include "lobby/UI_MainScreen.h"
#include "offers/catalogue/grids/Quillmoor_StoreGridWidget.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/UserProfile.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/Boot.h"
#include "shell/boot/GeneralManager.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/Core.h"
#include "shell/util/ScreenX.h"
#include "shell/util/iPhoneXAutoOffset.h"
#include "tutorial/TutorialManager.h"

namespace qm {

namespace {

using S = Enums::ScreenState;
constexpr int kDepth = 100;
constexpr int kFrameHeight = 1280;  // the stone frame's design height
// The amulet row rests at the button row's height; its icons stand this far above it, clear
// of the buttons.
constexpr float kAmuletRowY = 230;
constexpr int kGridTop = 270;
constexpr int kClipWidth = 560, kClipHeight = 820;

// The live popup, set in Awake and cleared in OnDestroy. It is a function-local static, so it is
// created on first use, whatever the order in which other statics are set up.
Handle<UI_HeroesPopup>& Current() {
    static Handle<UI_HeroesPopup> h;
    return h;
}

void Play(const char* clip) {
    if (auto sm = SoundManager::Instance()) sm->PlaySfx(clip);
}

// Adds an object with a bare widget, whose alpha the code below uses to show or hide everything
// under it.
Widget* Fader(GameObject& parent, const char* name) {
    GameObject* o = GameObject::Create(name, &parent).Get();
    return o->AddComponent<Widget>();
}

Sprite* Art(GameObject& parent, const char* name, const std::string& sprite, Vec3 pos, int w, int h, int depth,
            Color c = Color::White()) {
    Sprite* s = PopupLayout::AddSpriteChild(parent, name, sprite, pos, w, h, depth, c);
    s->SetAtlas(HeroArt::kAtlas);
    PopupLayout::HideArtName(*s);
    return s;
}

}  // namespace

Handle<UI_HeroesPopup> UI_HeroesPopup::Instance() { return Current(); }

// Static, so it outlives the popup: between two popups its handles may point at cards already
// gone. Readers therefore test each handle, and Start clears the map before it fills it again.
std::map<int, Handle<UI_HeroCard>>& UI_HeroesPopup::AllHeroesCards() {
    static std::map<int, Handle<UI_HeroCard>> cards;
    return cards;
}

void UI_HeroesPopup::Build(GameObject& root, UI_HeroesPopup& p) {
    Widget* light = Fader(root, "bgFaderLight");
    Art(light->gameObject(), "BG", "StoneBGframe", {0, 0, 0}, 720, kFrameHeight, kDepth, {0.75f, 0.7f, 0.62f, 1});
    p.bgFaderLight = light->GetHandle<Widget>();
    Widget* dark = Fader(root, "bgFaderDark");
    Art(dark->gameObject(), "BG_Dark", "StoneBGframeDark", {0, 0, 0}, 720, kFrameHeight, kDepth, {0.45f, 0.4f, 0.6f, 1});
    p.bgFaderDark = dark->GetHandle<Widget>();
    Widget* fader = Fader(root, "Fader");
    p.fader = fader->GetHandle<Widget>();
    GameObject& f = fader->gameObject();
    p.innerBg = Art(f, "InnerBG", "StoneBGframe", {0, -20, 0}, 620, 900, kDepth + 1)->GetHandle<Sprite>();
    p.border = Art(f, "Border", "TeamBorder", {0, -20, 0}, 636, 916, kDepth + 2)->GetHandle<Sprite>();
    // Here and in the other two-pass loops, d = 0 is the light side and d = 1 the dark one. Both
    // sides are built even while dark mode is locked; in that case CreateHeroGrid leaves the dark
    // grid empty.
    for (int d = 0; d < 2; ++d) {
        GameObject* node = GameObject::Create(d ? "HeroesNodeDark" : "HeroesNode", &f).Get();
        auto& labels = d ? p.darkheroesLabels : p.heroesLabels;
        for (int i = 0; i < 2; ++i) {
            // Pass 0 is the outlined title, pass 1 its ink shadow, 1 right, 2 down and one depth
            // lower. AnimateIntro relies on the title being first in the list.
            Label* l = PopupLayout::AddLabel(*node, i ? "TitleShadow" : "Title", LanguageManager::Get(d ? "heroes_title_dark" : "heroes_title"),
                                             48, {static_cast<float>(i), 480.0f - 2.0f * static_cast<float>(i), 0}, 560,
                                             kDepth + 6 - i, i ? HeroArt::kInk : Color{1, 0.92f, 0.6f, 1});
            if (i == 0) {
                l->SetEffect(Label::Effect::Outline);
                l->SetEffectColor(HeroArt::kInk);
            }
            labels.push_back(l->GetHandle<Label>());
        }
        GameObject* desc = GameObject::Create("Desc", node).Get();
        PopupLayout::AddLabel(*desc, "Text", LanguageManager::Get(d ? "heroes_desc_dark" : "heroes_desc"), 22, {0, 425, 0}, 560,
                              kDepth + 6, {1, 0.95f, 0.85f, 0.9f});
        (d ? p.heroesDesc : p.darkheroesDesc) = Handle<GameObject>();
        (d ? p.darkheroesDesc : p.heroesDesc) = desc->GetHandle();
        (d ? p.HeroesNodeDark : p.HeroesNode) = node->GetHandle();
        GameObject* panelObject = GameObject::Create(d ? "DarkScroll" : "Scroll", &f).Get();
        panelObject->transform().SetLocalPosition({0, -20, 0});
        Panel* panel = PopupLayout::AddPanel(*panelObject, kDepth + 3);
        panel->SetClipping(Panel::Clipping::SoftClip);
        panel->SetBaseClipRegion({0, 0, static_cast<float>(kClipWidth), static_cast<float>(kClipHeight)});
        auto* view = panelObject->AddComponent<ScrollView>();
        view->movement = ScrollView::Movement::Vertical;
        GameObject* grid = GameObject::Create(d ? "darkGrid" : "Grid", panelObject).Get();
        // The two card columns stand at x = 0 and x = kItemGapX inside the grid, so moving the
        // grid left by half a gap centres them in the panel.
        grid->transform().SetLocalPosition({-kItemGapX / 2, static_cast<float>(kGridTop), 0});
        // UpdateGrids fades the grid through this widget.
        grid->AddComponent<Widget>();
        (d ? p.darkGrid : p.Grid) = grid->GetHandle();
        (d ? p.darkScrollView : p.scrollView) = view->GetHandle<ScrollView>();
    }
    GameObject* amulets = GameObject::Create("AmuletsAnchor", &root).Get();
    // Drawn over the grid's panel: the row rests on the frame's lower edge.
    PopupLayout::AddPanel(*amulets, kDepth + 8);
    p.amuletsAnchor = amulets->GetHandle();
    GameObject* anchor = GameObject::Create("ButtonAnchor", &root).Get();
    p.buttonAnchor = anchor->GetHandle();
    p.backButton = PopupLayout::AddButton(*anchor, "BackButton", LanguageManager::Get("btn_back"), {120, 80, 0}, 200, 90, "red",
                                          kDepth + 10)
                       ->GetHandle();
    p.SpiritBtn = PopupLayout::AddButton(*anchor, "SpiritButton", LanguageManager::Get("heroes_spirit"), {340, 80, 0}, 200, 90,
                                         "blue", kDepth + 10)
                      ->GetHandle();
    p.FetterBtn = PopupLayout::AddButton(*anchor, "FetterButton", LanguageManager::Get("heroes_bonds"), {560, 80, 0}, 200, 90,
                                         "blue", kDepth + 10)
                      ->GetHandle();
    // The spirit button's dot: lit while the spirit's next level can be paid.
    auto* spiritDot = p.SpiritBtn->AddComponent<qm::FairyBtn>();
    Sprite* spiritPin = Art(*p.SpiritBtn, "NotificationPin", "notification", {88, 36, 0}, 34, 34, kDepth + 16);
    spiritDot->NotificationPin = spiritPin->gameObject().GetHandle();
    spiritPin->gameObject().SetActive(false);
    Sprite* guide = PopupLayout::AddSpriteChild(*p.SpiritBtn, "SpriterGuideHand", "hand_pointer", {40, -40, 0}, 110, 130, kDepth + 18);
    guide->SetAtlas("ResultsAtlas");
    guide->gameObject().SetActive(false);
    p.SpriterGuideHand = guide->gameObject().GetHandle();
    // The bond button's dot: lit while some bond level can be activated.
    auto* bondDot = p.FetterBtn->AddComponent<qm::FetterBtn>();
    Sprite* pin = Art(*p.FetterBtn, "NotificationPin", "notification", {88, 36, 0}, 34, 34, kDepth + 16);
    bondDot->NotificationPin = pin->gameObject().GetHandle();
    pin->gameObject().SetActive(false);
}

void UI_HeroesPopup::Awake() {
    PopupHelper::Awake();
    Current() = GetHandle<UI_HeroesPopup>();
    GeneralManager::heroPopEnter = true;
}

void UI_HeroesPopup::OnDestroy() {
    Subscribe(false);
    GeneralManager::heroPopEnter = false;
    // Cleared only when it still points here, so a newer popup that has already registered itself
    // keeps its entry.
    if (Current().Get() == this) Current().Reset();
}

void UI_HeroesPopup::OnDisable() {
    Subscribe(false);
    // The heroes button's dot may have changed while the roster was open.
    if (UI_MainScreen* lobby = UI_MainScreen::Instance().Get()) lobby->CheckForTeamNotification();
    PopupHelper::OnDisable();
}

// The flag makes the call repeatable, so OnDisable and OnDestroy can both unsubscribe and no
// handler is added twice. Without a hub nothing changes, the flag included.
void UI_HeroesPopup::Subscribe(bool on) {
    Events* hub = Events::Instance().Get();
    if (!hub || on == subscribed_) return;
    subscribed_ = on;
    if (on) {
        hub->UI_On_Shop.Add(this, &UI_HeroesPopup::CallItQuits);
        hub->UI_On_Chests.Add(this, &UI_HeroesPopup::CallItQuits);
        hub->UI_On_DarkMode.Add(this, &UI_HeroesPopup::OnDarkMode);
        hub->UI_On_Amulets.Add(this, &UI_HeroesPopup::On_Amulets);
    } else {
        hub->UI_On_Shop.Remove(this, &UI_HeroesPopup::CallItQuits);
        hub->UI_On_Chests.Remove(this, &UI_HeroesPopup::CallItQuits);
        hub->UI_On_DarkMode.Remove(this, &UI_HeroesPopup::OnDarkMode);
        hub->UI_On_Amulets.Remove(this, &UI_HeroesPopup::On_Amulets);
    }
}

// The spirit button needs the light side, its tutorial moment either done or pending right now,
// and both limit checks passed. Counting the pending moment keeps the button visible for the very
// lesson that points at it.
bool UI_HeroesPopup::SpiritShown() const {
    const bool moment = TutorialManager::IsTutorialized(Enums::TutorialMoment::UnLockSpriter) ||
                        GeneralManager::tutorialMoment == Enums::TutorialMoment::UnLockSpriter;
    return !StateManager::DarkMode() && moment && Quillmoor_ControllerDB::Instance().JudgeLimit("Spriter") &&
           Quillmoor_ActionLimitDB::GetInstance().JudgeLimit(Enums::ToString(S::Spirite));
}

void UI_HeroesPopup::Start() {
    PopupHelper::Start();
    Subscribe(true);
    // The button callbacks hold a handle instead of this, so a tap that arrives after the popup is
    // destroyed does nothing.
    Handle<UI_HeroesPopup> self = GetHandle<UI_HeroesPopup>();
    RegisterButton(SpiritBtn.Get(), [self] { if (auto* p = self.Get()) p->SpiritClick(); }, true);
    if (Events* hub = Events::Instance().Get()) hub->UI_UPDATE_ISSPIRITEUP();
    RegisterButton(FetterBtn.Get(), [self] { if (auto* p = self.Get()) p->FetterClick(); }, true);
    if (Events* hub = Events::Instance().Get()) hub->UI_UPDATE_ISFETTERUP(0);
    // Read once here and kept: the dark grid, the amulet row and their animations all follow this
    // value, so it must be set before CreateHeroGrid.
    darkModeUnlocked = UserProfile::IsDarkModeUnlocked();
    // Must come before CreateHeroGrid, or cards of an earlier popup would stay listed for heroes
    // that are not in the new grids.
    AllHeroesCards().clear();
    UI_CharacterInfo::StateOrigin = S::Heroes;
    UI_MainScreen::SetStateOrigin(S::Heroes);
    const float W = static_cast<float>(ScreenX::Width()), H = static_cast<float>(ScreenX::Height());
    const float notch = Boot::IsiPhoneX() ? static_cast<float>(iPhoneXAutoOffset::OffsetSize) : 0.0f;
    // The anchor is the screen's lower left corner, raised by the notch offset. On a 720 by 1280
    // screen without a notch it is (-360, -640), and the buttons stand 80 above it.
    buttonPos = {-W / 2, -H / 2 + notch, 0};
    // The stone frame reaches the screen's top and foot on screens taller than the design's
    // 1280 units (it left the lobby showing in bands above and below it).
    for (const auto& [fader, name] : {std::pair{bgFaderLight, "BG"}, std::pair{bgFaderDark, "BG_Dark"}})
        if (GameObject* bg = fader ? fader->gameObject().FindChild(name) : nullptr)
            if (Sprite* frame = bg->GetComponent<Sprite>()) frame->SetHeight(std::max(kFrameHeight, static_cast<int>(H)));
    // The notch offset added above is taken off again, so the hidden place is always 160 below the
    // screen's foot. The buttons reach 80 + 45 = 125 above the anchor and so are fully out of
    // view.
    buttonPosOut = {buttonPos.x, buttonPos.y - 160 - notch, 0};
    RegisterButton(backButton.Get(), [self] { if (auto* p = self.Get()) p->BackClicked(); }, true);
    CreateHeroGrid();
    UpdateGrids(StateManager::DarkMode());
    // Starts off screen; the slide in AnimateIntro brings the buttons to buttonPos.
    if (GameObject* a = buttonAnchor.Get()) a->transform().SetLocalPosition(buttonPosOut);
    if (GameObject* row = amuletsAnchor.Get()) {
        row->SetActive(darkModeUnlocked);
        if (darkModeUnlocked) {
            std::vector<GameObject*> icons;
            // The amulets stand just above the button row, so they never cover its buttons.
            GameObject* line = GameObject::Create("Amulets", row).Get();
            line->transform().SetLocalPosition({0, kAmuletRowY, 0});
            // Builds one amulet for each class value below None, which relies on None coming after
            // all the real classes.
            for (int c = 0; c < Enums::ToInt(Enums::HeroClass::None); ++c) {
                UI_Amulet* a = UI_Amulet::Build(*line, "Amulet" + std::to_string(c), {0, 0, 0}, kDepth + 12);
                a->Init(static_cast<Enums::HeroClass>(c));
                amulets.push_back(a->GetHandle<UI_Amulet>());
                icons.push_back(&a->gameObject());
            }
            Core::ArrayArray(icons, 66);
            // Like the buttons, the row waits below the screen until the intro raises it. It is
            // placed only when dark mode is unlocked, as the row is inactive otherwise.
            row->transform().SetLocalPosition({0, AmuletRowHiddenY(), 0});
        }
    }
    StartCoroutine(AnimateIntro(0, 0.4f));
}

void UI_HeroesPopup::CreateHeroGrid() {
    for (int d = 0; d < 2; ++d) {
        if (d == 1 && !darkModeUnlocked) break;
        GameObject* grid = (d ? darkGrid : Grid).Get();
        if (!grid) continue;
        const RosterOrder::Heroes heroes = d ? RosterOrder::Dark() : RosterOrder::Light();
        auto& cards = d ? darkCards : lightCards;
        for (std::size_t i = 0; i < heroes.size(); ++i) {
            UI_HeroCard* card = UI_HeroCard::Build(*grid);
            card->gameObject().SetName("HeroCard" + std::to_string(i));
            // The stats are refreshed before the card is initialised, so the card is set up from
            // current values.
            heroes[i]->UpdateHeroStats();
            card->InitHeroCard(heroes[i], static_cast<int>(i));
            // Dragging a card scrolls its own grid.
            if (Sprite* touch = card->ButtonBG.Get())
                if (ScrollView* view = (d ? darkScrollView : scrollView).Get())
                    touch->gameObject().AddComponent<DragScrollView>()->SetTarget(view);
            // Fills two columns row by row: card 5 goes to column 5 % 2 = 1 and row 5 / 2 = 2,
            // which is x = kItemGapX and y = -2 * kItemGapY.
            card->transform().SetLocalPosition(
                {kItemGapX * static_cast<float>(i % 2), -kItemGapY * static_cast<float>(i / 2), 0});
            cards.push_back(card->GetHandle<UI_HeroCard>());
            // Keyed by hero index, not by place in the grid, so lookups do not depend on the sort
            // order. A later card with the same index would replace the entry.
            AllHeroesCards()[heroes[i]->Index] = card->GetHandle<UI_HeroCard>();
        }
    }
}

// Switches every part that differs between light and dark, without animation. The bond button
// needs its feature unlocked and the light side. SpiritShown takes the mode from the state
// manager, not from isDark, so the two have to agree when this is called.
void UI_HeroesPopup::UpdateGrids(bool isDark) {
    if (GameObject* b = FetterBtn.Get()) b->SetActive(Quillmoor_FetterDB::GetInstance().GetIsUnLockFetter() && !isDark);
    if (GameObject* b = SpiritBtn.Get()) b->SetActive(SpiritShown());
    if (Widget* w = bgFaderLight.Get()) w->SetAlpha(isDark ? 0.0f : 1.0f);
    if (Widget* w = bgFaderDark.Get()) w->SetAlpha(isDark ? 1.0f : 0.0f);
    for (int d = 0; d < 2; ++d) {
        // True for the dark pass in dark mode and for the light pass in light mode, so exactly one
        // side is shown.
        const bool shown = (d == 1) == isDark;
        if (GameObject* g = (d ? darkGrid : Grid).Get())
            if (Widget* w = g->GetComponent<Widget>()) w->SetAlpha(shown ? 1.0f : 0.0f);
        if (ScrollView* v = (d ? darkScrollView : scrollView).Get()) v->gameObject().SetActive(shown);
        if (GameObject* n = (d ? HeroesNodeDark : HeroesNode).Get()) n->SetActive(shown);
    }
    if (Sprite* s = innerBg.Get()) s->SetSpriteName(isDark ? "StoneBGframeDark" : "StoneBGframe");
    if (Sprite* s = border.Get()) s->SetColor(isDark ? Color{0.7f, 0.6f, 1, 1} : Color{1, 0.95f, 0.65f, 1});
}

void UI_HeroesPopup::OnDarkMode(bool on) {
    UpdateGrids(on);
    // Replays the intro only while the roster itself is the current screen; under another screen
    // it would slide the buttons back in.
    if (StateManager::ScreenState() == S::Heroes) StartCoroutine(AnimateIntro(0, 0.4f));
}

// The content is hidden for the length of the delay, or for one frame when the delay is 0, and
// then everything moves in at once. intensity sets only how hard the titles punch.
Routine UI_HeroesPopup::AnimateIntro(float delay, float intensity) {
    if (Widget* f = fader.Get()) f->SetAlpha(0);
    if (delay > 0) co_await Wait::Seconds(delay);
    else co_await Wait::NextFrame();
    if (GameObject* a = buttonAnchor.Get()) Tweens::MoveLocal(*a, buttonPos, 0.6f)->SetEase(Ease::InOutQuart);
    // The handles are looked up again after the wait, because the objects may have been destroyed
    // while the routine was suspended.
    if (Widget* f = fader.Get()) {
        Tweens::PunchScale(f->gameObject(), 0.12f, 0.3f);
        WidgetTweens::Alpha(*f, 1, 0.2f);
    }
    // The border flashes: it starts opaque and fades out over 0.8 s.
    if (Sprite* b = border.Get()) WidgetTweens::Alpha(*b, 1, 0, 0.8f)->SetEase(Ease::InQuad);
    for (auto* set : {&heroesLabels, &darkheroesLabels})
        if (Label* title = set->empty() ? nullptr : (*set)[0].Get()) {
            // The title starts at twice its colour and settles back to the colour read here. Only
            // the front label takes part, not the shadow.
            const Color c = title->GetColor();
            WidgetTweens::ColorTo(*title, c * 2.0f, c, 0.5f)->SetEase(Ease::OutQuad);
            Tweens::PunchScale(title->gameObject(), intensity, 0.5f);
        }
    // The state is tested after the wait, so the amulet row stays down if the player has moved on
    // to another screen in the meantime.
    if (darkModeUnlocked && StateManager::ScreenState() == S::Heroes)
        if (GameObject* row = amuletsAnchor.Get())
            Tweens::MoveLocalY(*row, buttonPos.y, 0.4f)->SetEase(Ease::InOutExpo);
}

// The quarter second is longer than the 0.15 s and 0.2 s exits in ShowHeroInfoTransition, so those
// have ended before the parts come back.
void UI_HeroesPopup::ReturnToScreen() {
    StartCoroutine(AnimateIntro(0.25f, 0.2f));
    UpdateNotifications(false);
}

// With false, only the card of the hero selected in the details is refreshed and highlighted,
// which is enough after a visit to one hero. With true, all listed cards are refreshed and none is
// highlighted.
void UI_HeroesPopup::UpdateNotifications(bool updateAll) {
    if (updateAll) {
        for (auto& [index, card] : AllHeroesCards())
            if (card) card->UpdateStats();
        return;
    }
    // Uses find, since operator[] would add an empty entry for a hero that has no card.
    auto it = AllHeroesCards().find(UI_CharacterInfo::SelectedHero);
    if (it != AllHeroesCards().end() && it->second) {
        it->second->UpdateStats();
        it->second->Highlight(1.0f);
    }
}

void UI_HeroesPopup::UpdateStatsForAddition() {
    for (auto& [index, card] : AllHeroesCards())
        if (card && card->Hero()) card->UpdateStats();
}

void UI_HeroesPopup::UpdateStatsPerClass(Enums::HeroClass heroClass) {
    for (auto& [index, card] : AllHeroesCards())
        if (card && card->Hero() && card->Hero()->Class == heroClass) card->UpdateStats();
}

void UI_HeroesPopup::UpdateAmulets() {
    // The row exists only with dark mode unlocked, and a refresh is needed only once an amulet has
    // been selected.
    if (amulets.empty() || !UI_AmuletPopup::SelectedAmuletData) return;
    for (auto& a : amulets)
        if (a) a->UpdateStats();
}

// The icons stand kAmuletRowY above the row's origin, so the row goes down by that much more than
// the buttons. With buttonPosOut.y = -800 it is -800 - 230 = -1030, which puts the icons at -800,
// below a screen whose foot is at -640.
float UI_HeroesPopup::AmuletRowHiddenY() const { return buttonPosOut.y - kAmuletRowY; }

// The reverse of the intro. Tweens still running are killed first, as an unfinished slide-in would
// pull the same objects the other way.
void UI_HeroesPopup::ShowHeroInfoTransition() {
    if (Widget* f = fader.Get()) {
        Tweens::Kill(&f->gameObject());
        WidgetTweens::Alpha(*f, 0, 0.15f)->SetEase(Ease::OutQuart);
    }
    if (GameObject* a = buttonAnchor.Get()) {
        Tweens::Kill(a);
        Tweens::MoveLocal(*a, buttonPosOut, 0.2f)->SetEase(Ease::OutQuad);
    }
    if (darkModeUnlocked)
        if (GameObject* row = amuletsAnchor.Get()) {
            Tweens::Kill(row);
            Tweens::MoveLocalY(*row, AmuletRowHiddenY(), 0.2f)->SetEase(Ease::InOutExpo);
        }
}

void UI_HeroesPopup::SpiritClick() {
    Play(AudioConfig::ClickSmall);
    // The transition and the state change happen only from the roster itself, so a second tap
    // after the screen has changed just makes the click sound.
    if (StateManager::ScreenState() != S::Heroes) return;
    ShowHeroInfoTransition();
    StateManager::GoTo(S::Spirite);
}

void UI_HeroesPopup::FetterClick() {
    Play(AudioConfig::ClickSmall);
    if (StateManager::ScreenState() != S::Heroes) return;
    ShowHeroInfoTransition();
    StateManager::GoTo(S::Fetter);
}

void UI_HeroesPopup::On_Amulets(bool on, Enums::HeroClass) {
    // Reacts only to the opening; the closing event leaves the roster's parts where they are.
    if (on) ShowHeroInfoTransition();
}

void UI_HeroesPopup::BackClicked() {
    if (StateManager::ScreenState() == S::Heroes) CallItQuits(true);
}

// Closes the popup whatever the screen state is, and leaves that state as it was.
void UI_HeroesPopup::MonthADBack() { QuitPopup(true); }

// Serves both the back button and the shop and chest events. With the shop or chests already
// current, the popup closes and leaves the state alone. From the details it only steps back to the
// roster and stays open. From the roster it closes and goes to the lobby. In other states the
// popup does nothing here.
void UI_HeroesPopup::CallItQuits(bool on) {
    switch (StateManager::ScreenState()) {
        case S::Shop:
        case S::Chests:
            if (on) QuitPopup(true);
            break;
        case S::HeroDetails:
            StateManager::GoTo(S::Heroes);
            break;
        case S::Heroes:
            QuitPopup(true);
            StateManager::GoTo(S::MainLobby);
            break;
        default:
            break;
    }
    // Runs after each of the cases above, including those that leave the popup open.
    if (Quillmoor_StoreGridWidget::Instance()) Quillmoor_StoreGridWidget::UpdateCheckButton();
}

// ---- Tutorial hooks ----

Handle<GameObject> UI_HeroesPopup::GetTutorial_ClickHeros(int heroIndex) const {
    auto& cards = AllHeroesCards();
    auto it = cards.find(heroIndex);
    UI_HeroCard* card = it == cards.end() ? nullptr : it->second.Get();
    return card ? card->gameObject().GetHandle() : Handle<GameObject>{};
}

// One flag serves the card hands and the spirit hand, so a call that repeats the current value
// returns at once. A hand that is shown must be hidden before another one can be shown.
void UI_HeroesPopup::ShowCardHand(int heroIndex, bool value) {
    if (value == isShowTutorialHand) return;
    isShowTutorialHand = value;
    auto& cards = AllHeroesCards();
    auto it = cards.find(heroIndex);
    if (UI_HeroCard* card = it == cards.end() ? nullptr : it->second.Get())
        if (GameObject* hand = card->tutorialHand.Get()) hand->SetActive(value);
}

// The numbers here and below are hero indices, not places in the grid. They match heroes 0 and 3,
// which RosterOrder swaps into positions 0 and 3 for these lessons.
void UI_HeroesPopup::ShowTutorial_05_ClickHeros(bool value) { ShowCardHand(0, value); }

void UI_HeroesPopup::ShowTutorial_07_ClickHeros(bool value) { ShowCardHand(3, value); }

void UI_HeroesPopup::ShowTutorial_17_ClickSpriter(bool value) {
    if (value == isShowTutorialHand) return;
    isShowTutorialHand = value;
    if (GameObject* hand = SpriterGuideHand.Get()) hand->SetActive(value);
}

}  // namespace qm
