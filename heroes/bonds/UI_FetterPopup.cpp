/*
 * Builds the bond list screen, fills it and takes it down. Build lays out frame, scrolling table
 * and tip and leaves their handles in the popup; Start subscribes to UI_On_Fetter and calls
 * OnFetterInfo(true), which turns the bond ids into row data for the TableView and starts the
 * intro. A false UI_On_Fetter event quits the popup. Two statics are shared with other screens:
 * _instance, set in Awake, and _fetterIndex, written just before the detail popup is loaded.
 */
#include "heroes/bonds/UI_FetterPopup.h"

#include "data/Enums.h"
#include "heroes/bonds/Quillmoor_FetterDB.h"
#include "heroes/bonds/UI_FetterItem.h"
#include "heroes/tiles/HeroArt.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "platform/ui/WrapContent.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/Events.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/TableView.h"

namespace qm {

Handle<UI_FetterPopup> UI_FetterPopup::_instance;

namespace {

using S = Enums::ScreenState;
// Base depth of the whole popup; the parts add +1 to +22, with the tip on top so that it covers
// the list.
constexpr int kDepth = 200;
// The visible window of the list. At 200 units a row, 820 shows four rows and the edge of a fifth.
constexpr int kListWidth = 600, kListHeight = 820;
constexpr Color kBgColour{0.86f, 0.8f, 0.7f, 1};

Sprite* Art(GameObject& parent, const char* name, const std::string& sprite, Vec3 pos, int w, int h, int depth,
            Color c = Color::White(), const char* atlas = HeroArt::kAtlas) {
    return HeroArt::AddSprite(parent, name, sprite, atlas, pos, w, h, depth, c);
}

Widget* NewWidget(GameObject& parent, const char* name) { return GameObject::Create(name, &parent)->AddComponent<Widget>(); }

}  // namespace

// Fader is dereferenced without a test, so it has to be set by the time BuildFrame returns.
void UI_FetterPopup::Build(GameObject& root, UI_FetterPopup& p) {
    // Its own panel, over the roster's.
    PopupLayout::AddPanel(root, kDepth);
    GameObject* centre = &BuildFrame(root, p, {0.75f, 0.7f, 0.62f, 1});
    GameObject& f = p.Fader.Get()->gameObject();
    p.BG = Art(*centre, "BG", "StoneBGframe", {0, -10, 0}, 640, 960, kDepth + 1, kBgColour)->GetHandle<Sprite>();
    Art(*centre, "Border", "TeamBorder", {0, -10, 0}, 656, 976, kDepth + 2);
    GameObject* ribbon = GameObject::Create("TopRibbonAnimator", centre).Get();
    p.TopRibbonAnimator = ribbon->GetHandle();
    Art(*ribbon, "Ribbon", "ribbonWhite", {0, 478, 0}, 420, 78, kDepth + 4, {1, 0.85f, 0.45f, 1});
    HeroArt::ShadowedLabels(*ribbon, "Title", LanguageManager::Get("heroes_bonds"), 44, {0, 482, 0}, 380, kDepth + 6,
                            {1, 0.96f, 0.8f, 1});
    Widget* content = NewWidget(*centre, "ContentAlpha");
    p.ContentAlpha = content->GetHandle<Widget>();
    GameObject* list = GameObject::Create("List", &content->gameObject()).Get();
    list->transform().SetLocalPosition({0, -30, 0});
    Panel* panel = PopupLayout::AddPanel(*list, kDepth + 3);
    panel->SetClipping(Panel::Clipping::SoftClip);
    panel->SetBaseClipRegion({0, 0, static_cast<float>(kListWidth), static_cast<float>(kListHeight)});
    auto* scroll = list->AddComponent<ScrollView>();
    scroll->movement = ScrollView::Movement::Vertical;
    p._scrollView = scroll->GetHandle<ScrollView>();
    GameObject* wrapObject = GameObject::Create("Wrap", list).Get();
    auto* wrap = wrapObject->AddComponent<WrapContent>();
    // The wrap step has to equal the cell height, or rows would overlap or leave gaps.
    wrap->itemSize = UI_FetterItem::kHeight;
    // The template hangs under ContentAlpha beside the list, not under Wrap, so it does not stand
    // among the wrapped rows.
    UI_FetterItem* cell = UI_FetterItem::Build(content->gameObject(), scroll, kDepth + 4);
    auto* view = list->AddComponent<TableView>();
    view->_tableViewCell = cell->gameObject().GetHandle();
    view->_wrapContent = wrap->GetHandle<WrapContent>();
    view->_scrollView = scroll->GetHandle<ScrollView>();
    p._tableView = view->GetHandle<TableView>();
    GameObject* left = GameObject::Create("LeftAnchorNode", &f).Get();
    p.LeftAnchorNode = left->GetHandle();
    p.Info = Art(*left, "Info", "info_toggle", {-90, 478, 0}, 52, 52, kDepth + 7)->gameObject().GetHandle();
    GameObject* tip = GameObject::Create("Tip", &f).Get();
    p.BlackBG = Art(*tip, "BlackBG", "Blackout_black", {0, 0, 0}, 720, 1280, kDepth + 20, {0, 0, 0, 0.01f}, PopupLayout::kAtlas)
                    ->gameObject()
                    .GetHandle();
    p.TooltipBG = Art(*tip, "TooltipBG", "StoneBGframe", {0, 360, 0}, 520, 205, kDepth + 21)->GetHandle<Sprite>();
    p.ToolTipLabel = PopupLayout::AddLabel(*tip, "Text", "", 22, {0, 360, 0}, 480, kDepth + 22, Color::White())->GetHandle<Label>();
    // The tip starts hidden; Showtips is what asks for it.
    tip->SetActive(false);
    BuildBackButton(root, p);
}

void UI_FetterPopup::Awake() {
    HeroOverlayPopup::Awake();
    _instance = GetHandle<UI_FetterPopup>();
}

// Reports the list as no longer up even if Start never subscribed, then removes the handler so
// that the hub does not call a destroyed popup.
void UI_FetterPopup::OnDestroy() {
    if (Events* hub = Events::Instance().Get()) {
        hub->UI_UPDATE_ISFETTERUP(0);
        if (subscribed_) hub->UI_On_Fetter.Remove(this, &UI_FetterPopup::OnLaunchPopup);
    }
    subscribed_ = false;
    // Cleared only while it still points here: a newer popup may have registered in its own Awake,
    // and its handle must survive.
    if (_instance.Get() == this) _instance = Handle<UI_FetterPopup>();
}

void UI_FetterPopup::Start() {
    HeroOverlayPopup::Start();
    if (Events* hub = Events::Instance().Get()) {
        hub->UI_On_Fetter.Add(this, &UI_FetterPopup::OnLaunchPopup);
        // Set only when a hub was there, so OnDestroy removes just what was added.
        subscribed_ = true;
    }
    StartFrame();
    OnFetterInfo(true);
}

// Called with false it fades the content out and slides the buttons away but does not quit; with
// true it loads the rows and plays the intro.
void UI_FetterPopup::OnFetterInfo(bool on) {
    if (!on) {
        if (Widget* w = Fader.Get()) WidgetTweens::Alpha(*w, 0, 0.3f)->SetEase(Ease::InQuart);
        if (GameObject* b = buttonsNode.Get()) Tweens::MoveLocal(*b, buttonPosOut_, 0.15f)->SetEase(Ease::InQuart);
        return;
    }
    const std::vector<int> bonds = Quillmoor_FetterDB::GetInstance().GetAbleShowFetterList();
    // Without bonds the table gets no data, yet the intro below still runs.
    if (!bonds.empty()) {
        _fetterItemsData = std::make_shared<std::vector<std::any>>();
        // Each entry is stored as a FetterItem, the exact type a reader must cast the std::any
        // back to. For ids 4, 7 and 9 only the entry of 9 has isEnd set.
        for (std::size_t i = 0; i < bonds.size(); ++i)
            _fetterItemsData->push_back(FetterItem{bonds[i], i + 1 == bonds.size()});
        if (TableView* view = _tableView.Get()) view->SetData(_fetterItemsData);
    }
    StartCoroutine(Intro(kBgColour));
}

void UI_FetterPopup::Showtips(bool on) { ShowTip(on, "fettertips", 205, 142); }

void UI_FetterPopup::BackClicked() { ReturnFrom(S::Fetter); }

// A true event needs no work, since Start has already filled the list.
void UI_FetterPopup::OnLaunchPopup(bool on) {
    if (!on) QuitPopup(true);
}

void UI_FetterPopup::LanuchFetterFader(int fetterIndex) {
    // Stored before the load, so the detail finds its bond through NowFetterIndex as soon as it
    // opens.
    _fetterIndex = fetterIndex;
    LoadPopup(Enums::Popups::FetterFaderPopup, nullptr);
}

void UI_FetterPopup::CDForClicked() { StartCoroutine(ClearClicked()); }

// Only clears _clicked, 0.1 s after CDForClicked; setting the flag is left to the caller.
Routine UI_FetterPopup::ClearClicked() {
    co_await Wait::Seconds(0.1f);
    _clicked = false;
}

}  // namespace qm
