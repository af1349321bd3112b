/*
 * Shows one evolution material: its picture, how many the player owns, the stall it is linked to
 * and the heroes that use it. The caller puts the material into SelectedEvo before the popup
 * starts; Build makes the empty parts, Start fills them from the profile and the hero and store
 * tables, and Entrance animates them in. While it is open the HUD is switched off, with its
 * earlier state kept so that BackClicked can restore it. BackClicked also hands control back to
 * the evolution popup, if one is there, and clears SelectedEvo.
 */
#include "heroes/growth/UI_EvoPopup.h"

#include <cstdio>

#include "data/ColorList.h"
#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "data/StoreDB.h"
#include "heroes/growth/UI_EvolutionPopup.h"
#include "heroes/tiles/HeroArt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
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
#include "shell/hud/UI_HUD_widget.h"
#include "shell/popups/PopupLayout.h"
#include "shell/popups/UI_ToolTipWidget.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/Core.h"
#include "shell/util/ScreenX.h"
#include "shell/util/iPhoneXAutoOffset.h"

namespace qm {

namespace {

// Base depth of the popup, 200 above the hero detail panel's 150.
constexpr int kDepth = 350;

// Holds the handle of the open popup. As a function-local static it is created on first use, so it
// does not depend on the initialisation order of other files.
Handle<UI_EvoPopup>& Current() {
    static Handle<UI_EvoPopup> h;
    return h;
}

// Raises only the ASCII letters a to z. Bytes of multi-byte UTF-8 characters fall outside that
// range and pass through unchanged, so Chinese names survive but accented letters stay lower case.
std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// Makes a white front label and an ink shadow, one unit right, two down and one depth behind. The
// order matters: Start recolours index 0 as the front and index 1 as the shadow.
std::vector<Handle<Label>> Pair(GameObject& parent, const std::string& name, int size, Vec3 pos, int depth) {
    std::vector<Handle<Label>> out;
    for (int i = 0; i < 2; ++i) {
        Label* l = PopupLayout::AddLabel(parent, name + (i ? "Shadow" : ""), "", size,
                                         {pos.x + static_cast<float>(i), pos.y - 2.0f * static_cast<float>(i), 0}, 520,
                                         depth - i, i ? HeroArt::kInk : Color::White());
        out.push_back(l->GetHandle<Label>());
    }
    return out;
}

}  // namespace

// Empty before Awake has run and again after the registered popup is destroyed, so callers have to
// check it.
Handle<UI_EvoPopup> UI_EvoPopup::Instance() { return Current(); }

// Lays out the parts and stores their handles in p, without reading SelectedEvo. Blackout, fader
// and button anchor are siblings, because Entrance animates each of them differently.
void UI_EvoPopup::Build(GameObject& root, UI_EvoPopup& p) {
    Widget* blackout = GameObject::Create("Blackout", &root)->AddComponent<Widget>();
    p.blackout = blackout->GetHandle<Widget>();
    // Far larger than the 720 x 1280 design screen, so the shade still reaches the edges on other
    // aspect ratios.
    HeroArt::AddSprite(blackout->gameObject(), "Shade", "Blackout_black", PopupLayout::kAtlas, {0, 0, 0}, 2000, 3000, kDepth, {0, 0, 0, 0.8f});
    GameObject* fader = GameObject::Create("Fader", &root).Get();
    p.fader = fader->AddComponent<Widget>()->GetHandle<Widget>();
    HeroArt::AddSprite(*fader, "Frame", "StoneBGframe", HeroArt::kAtlas, {0, 40, 0}, 600, 620, kDepth + 1);
    p.materialSprite = HeroArt::AddSprite(*fader, "Material", "", HeroArt::kAtlas, {0, 250, 0}, 110, 110, kDepth + 3)->GetHandle<Sprite>();
    p.nameLabels = Pair(*fader, "Name", 36, {0, 160, 0}, kDepth + 6);
    p.countLabels = Pair(*fader, "Count", 26, {0, 115, 0}, kDepth + 6);
    p.stallSprite = HeroArt::AddSprite(*fader, "Stall", "", HeroArt::kAtlas, {-150, 20, 0}, 110, 90, kDepth + 3)->GetHandle<Sprite>();
    p.stallLabels = Pair(*fader, "StallName", 26, {60, 20, 0}, kDepth + 6);
    // The heroes that use the material, in a row that scrolls only with more than five.
    GameObject* scroll = GameObject::Create("HeroScroll", fader).Get();
    scroll->transform().SetLocalPosition({0, -120, 0});
    Panel* panel = PopupLayout::AddPanel(*scroll, kDepth + 3);
    // Portraits that scroll past the 540 x 110 region are cut off at its edges instead of running
    // over the frame.
    panel->SetClipping(Panel::Clipping::SoftClip);
    panel->SetBaseClipRegion({0, 0, 540, 110});
    auto* view = scroll->AddComponent<ScrollView>();
    view->movement = ScrollView::Movement::Horizontal;
    p.heroScroll = view->GetHandle<ScrollView>();
    GameObject* row = GameObject::Create("Heroes", scroll).Get();
    p.heroRow = row->GetHandle();
    // Where evo materials come from, behind an info icon.
    GameObject* tip = GameObject::Create("Tooltip", fader).Get();
    tip->transform().SetLocalPosition({240, 300, 0});
    auto* tooltip = tip->AddComponent<UI_ToolTipWidget>();
    Sprite* icon = PopupLayout::AddSpriteChild(*tip, "Icon", "Info_icon_blue", {0, 0, 0}, 56, 56, kDepth + 7);
    Label* tipText = PopupLayout::AddLabel(*tip, "TipLabel", "", 22, {-200, -70, 0}, 320, kDepth + 9, Color::White());
    // The background is a child of the tip text, so switching the text off below hides both.
    Sprite* tipBg = PopupLayout::AddSpriteChild(tipText->gameObject(), "BG", "StoneBGframeDark", {0, 0, 0}, 360, 100, kDepth + 8);
    tipBg->SetAtlas(HeroArt::kAtlas);
    tipBg->SetType(Sprite::Type::Sliced);
    PopupLayout::HideArtName(*tipBg);
    tipText->gameObject().SetActive(false);
    tooltip->ToolTipIcon = icon->GetHandle<Sprite>();
    tooltip->TipLabel = tipText->GetHandle<Label>();
    tooltip->BG = tipBg->GetHandle<Sprite>();
    p.toolTip = tooltip->GetHandle<UI_ToolTipWidget>();
    GameObject* anchor = GameObject::Create("ButtonAnchor", &root).Get();
    p.buttonAnchor = anchor->GetHandle();
    p.backButton =
        PopupLayout::AddButton(*anchor, "BackButton", LanguageManager::Get("btn_back"), {150, 120, 0}, 220, 96, "red", kDepth + 8)
            ->GetHandle();
}

void UI_EvoPopup::Awake() {
    PopupHelper::Awake();
    Current() = GetHandle<UI_EvoPopup>();
}

// Clears the shared handle only if it still points here; a newer popup may already have registered
// itself, and its entry must survive.
void UI_EvoPopup::OnDestroy() {
    if (Current().Get() == this) Current().Reset();
}

// Needs SelectedEvo set beforehand. With None the popup destroys itself and returns before
// touching the HUD, so there is nothing to restore in that case.
void UI_EvoPopup::Start() {
    PopupHelper::Start();
    if (SelectedEvo == Enums::Evos::None) {
        Destroy(&gameObject());
        return;
    }
    // The state has to be read before the HUD is switched off; in the other order BackClicked
    // would always restore "off".
    hudAvailable_ = UI_HUD_widget::Available();
    UI_HUD_widget::SetAvailable(false);
    // The callback captures a handle instead of this, so a click that arrives after the popup is
    // gone does nothing.
    Handle<UI_EvoPopup> self = GetHandle<UI_EvoPopup>();
    RegisterButton(backButton.Get(), [self] { if (auto* p = self.Get()) p->BackClicked(); }, true);
    const float w = static_cast<float>(ScreenX::Width()), h = static_cast<float>(ScreenX::Height());
    const float notch = Boot::IsiPhoneX() ? static_cast<float>(iPhoneXAutoOffset::OffsetSize) : 0.0f;
    // The anchor's shown position is the lower left corner, raised by the notch offset. At 720 x
    // 1280 without a notch it is (-360, -640), which puts the back button at (-210, -520); the
    // lowered position is 150 below that.
    buttonPos = {-w / 2, notch - h / 2, 0};
    buttonPosOff = {buttonPos.x, buttonPos.y - 150, 0};
    if (GameObject* a = buttonAnchor.Get()) a->transform().SetLocalPosition(buttonPosOff);
    const Enums::Evos evo = SelectedEvo;
    // Relies on the materials being numbered in groups of five that follow the order of TileType:
    // a value of 7 gives colour 2.
    const auto colour = static_cast<Enums::TileType>(Enums::ToInt(evo) % 5);
    Core::RenameLabelArray(nameLabels, Enums::GetEvoName(evo));
    if (!nameLabels.empty() && nameLabels[0]) nameLabels[0]->SetColor(ColorList::GetFontColor(colour, 1));
    if (nameLabels.size() > 1 && nameLabels[1]) nameLabels[1]->SetColor(ColorList::GetIdleColor(colour, 1));
    // The text carries inline colour tags: the caption follows youHaveColor, and the owned count
    // follows a tag made from the material's own font colour.
    Core::RenameLabelArray(countLabels, std::string(youHaveColor) + LanguageManager::Get("finder_pop_youhave") + " [-][" +
                                            ColorList::GetFontString(colour, 1, false) + "]" +
                                            std::to_string(UserProfile::GetEvo(evo)));
    if (Sprite* s = materialSprite.Get()) s->SetSpriteName(Enums::ToString(evo));
    const Enums::EnemyType stall = StoreDB::GetStallByEvo(evo);
    // A material without a stall is only logged; the popup still opens, with the stall's picture
    // and name left empty.
    if (stall == Enums::EnemyType::None) {
        Log::Warning("stallType = NONE. Is the Evo available from any stall?");
    } else if (const StoreDB::StoreDataRaw* raw = StoreDB::GetStoreDataRaw(stall)) {
        char name[32];
        // Builds the sprite name from the stage and the index modulo 5, both padded to two digits:
        // stage 3 with index 12 gives "store_03_02_mini". The buffer holds 31 characters, and
        // snprintf cuts off anything longer.
        std::snprintf(name, sizeof name, "store_%02d_%02d_mini", Enums::ToInt(raw->Stage), raw->Index % 5);
        if (Sprite* s = stallSprite.Get()) s->SetSpriteName(name);
        Core::RenameLabelArray(stallLabels, Upper(LanguageManager::Get(raw->NameKey)));
        if (!stallLabels.empty() && stallLabels[0]) stallLabels[0]->SetColor(ColorList::GetFontColor(colour, 1));
    }
    const std::vector<int> users = HeroDB::GetListOfHeroesByEvo(evo);
    std::vector<GameObject*> row;
    const bool chinese = LanguageManager::Language() == LanguageManager::Locations::ChineseSimplified;
    if (GameObject* parent = heroRow.Get())
        for (int index : users) {
            auto hero = HeroDB::GetData(index);
            // Heroes without data are skipped before an object is made, so they leave no gap in
            // the row and the names, numbered by row.size(), stay consecutive.
            if (!hero) continue;
            GameObject* o = GameObject::Create("MiniHero" + std::to_string(row.size()), parent).Get();
            // A locked hero gets no drop shadow, and its portrait below is tinted black at 30
            // percent, so only a faint silhouette shows.
            if (!hero->IsLocked())
                HeroArt::AddSprite(*o, "Shadow", "profile_" + hero->Prefix, HeroArt::kCombatantAtlas, {2, -2, 0}, 46, 46, kDepth + 3,
                                   {0, 0, 0, 0.3f});
            HeroArt::AddSprite(*o, "Portrait", "profile_" + hero->Prefix, HeroArt::kCombatantAtlas, {0, 0, 0}, 46, 46, kDepth + 4,
                               hero->IsLocked() ? Color{0, 0, 0, 0.3f} : Color::White());
            PopupLayout::AddLabel(*o, "Name", Upper(chinese ? hero->ZnName : hero->Name), 10, {0, -32, 0}, 50, kDepth + 6,
                                  Color::White());
            row.push_back(o);
        }
    // Spacing is applied after the loop because it needs the final list, without the skipped
    // heroes.
    Core::ArrayArray(row, miniHeroGapX);
    // Exactly five heroes stay fixed; the sixth turns scrolling on.
    if (ScrollView* v = heroScroll.Get()) v->SetEnabled(row.size() > 5);
    if (UI_ToolTipWidget* t = toolTip.Get()) t->SetupToolTip(LanguageManager::Get("evo_tooltip"));
    // Started last, since the coroutine slides the button to buttonPos, which has to be computed
    // by then.
    StartCoroutine(Entrance());
}

// Sets the starting look, waits one frame and then runs all the tweens side by side. They are not
// awaited, so the routine ends while they are still playing.
Routine UI_EvoPopup::Entrance() {
    if (auto sm = SoundManager::Instance()) sm->PlaySfx(AudioConfig::ClickSmall);
    if (Widget* f = fader.Get()) f->SetAlpha(0);
    if (Widget* b = blackout.Get()) b->SetAlpha(0.05f);
    if (Sprite* m = materialSprite.Get()) m->transform().SetLocalScale({0, 0, 1});
    co_await Wait::NextFrame();
    if (GameObject* a = buttonAnchor.Get()) Tweens::MoveLocal(*a, buttonPos, 0.4f)->SetEase(Ease::OutQuart);
    // Each part is fetched from its handle again after the wait, because the popup may have been
    // destroyed during that frame.
    if (Sprite* m = materialSprite.Get()) {
        Tweens::Scale(m->gameObject(), 1.0f, 0.7f)->SetEase(Ease::OutElastic);
        WidgetTweens::ColorTo(*m, ColorList::Bleach(), Color::White(), 1.0f);
    }
    if (Widget* b = blackout.Get()) WidgetTweens::Alpha(*b, 1, 0.5f);
    if (Widget* f = fader.Get()) {
        WidgetTweens::Alpha(*f, 0, 1, 0.15f);
        Tweens::PunchScale(f->gameObject(), 0.1f, 0.3f);
    }
}

// Runs once: clicked stays set, so further taps during the closing animation cannot restore the
// HUD or notify the evolution popup a second time.
void UI_EvoPopup::BackClicked() {
    if (clicked) return;
    clicked = true;
    UI_HUD_widget::SetAvailable(hudAvailable_);
    // The cast gives null when there is no evolution popup or the instance is of another type; the
    // popup then simply closes.
    if (auto* evolution = dynamic_cast<UI_EvolutionPopup*>(UI_EvolutionPopup::Instance.Get())) evolution->ReturnFromEvoScreen();
    if (GameObject* a = buttonAnchor.Get()) Tweens::MoveLocal(*a, buttonPosOff, 0.1f);
    // Clearing the choice means the next popup must be given its material anew; one started
    // without it removes itself in Start.
    SelectedEvo = Enums::Evos::None;
    QuitPopup(true);
}

}  // namespace qm
