#include "heroes/bonds/UI_FetterPopup.h"

#include "data/Enums.h"
#include "heroes/bonds/Quillmoor_FetterDB.h"
#include "heroes/bonds/UI_FetterItem.h"
#include "heroes/roster/UI_HeroesPopup.h"
#include "heroes/tiles/HeroArt.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "platform/ui/WrapContent.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/ScreenX.h"
#include "shell/util/TableView.h"

namespace qm {

Handle<UI_FetterPopup> UI_FetterPopup::_instance;

namespace {

using S = Enums::ScreenState;
constexpr int kDepth = 200;
constexpr int kListWidth = 600, kListHeight = 820;
constexpr Color kBgColour{0.86f, 0.8f, 0.7f, 1};

void Play(const char* clip) {
    if (auto sm = SoundManager::Instance()) sm->PlaySfx(clip);
}

Sprite* Art(GameObject& parent, const char* name, const std::string& sprite, Vec3 pos, int w, int h, int depth,
            Color c = Color::White(), const char* atlas = HeroArt::kAtlas) {
    Sprite* s = PopupLayout::AddSpriteChild(parent, name, sprite, pos, w, h, depth, c);
    s->SetAtlas(atlas);
    PopupLayout::HideArtName(*s);
    return s;
}

Widget* NewWidget(GameObject& parent, const char* name) { return GameObject::Create(name, &parent)->AddComponent<Widget>(); }

}  // namespace

void UI_FetterPopup::Build(GameObject& root, UI_FetterPopup& p) {
    // Its own panel, over the roster's.
    PopupLayout::AddPanel(root, kDepth);
    Widget* light = NewWidget(root, "bgFaderLight");
    Art(light->gameObject(), "BG", "StoneBGframe", {0, 0, 0}, 720, 1280, kDepth, {0.75f, 0.7f, 0.62f, 1});
    p.bgFaderLight = light->GetHandle<Widget>();
    Widget* dark = NewWidget(root, "bgFaderDark");
    Art(dark->gameObject(), "BG_Dark", "StoneBGframeDark", {0, 0, 0}, 720, 1280, kDepth, {0.45f, 0.4f, 0.6f, 1});
    p.bgFaderDark = dark->GetHandle<Widget>();
    Widget* fader = NewWidget(root, "Fader");
    p.Fader = fader->GetHandle<Widget>();
    GameObject& f = fader->gameObject();
    GameObject* centre = GameObject::Create("popupCenterer", &f).Get();
    p.popupCenterer = centre->GetHandle();
    p.BG = Art(*centre, "BG", "StoneBGframe", {0, -10, 0}, 640, 960, kDepth + 1, kBgColour)->GetHandle<Sprite>();
    Art(*centre, "Border", "TeamBorder", {0, -10, 0}, 656, 976, kDepth + 2);
    GameObject* ribbon = GameObject::Create("TopRibbonAnimator", centre).Get();
    p.TopRibbonAnimator = ribbon->GetHandle();
    Art(*ribbon, "Ribbon", "ribbonWhite", {0, 478, 0}, 420, 78, kDepth + 4, {1, 0.85f, 0.45f, 1});
    for (int i = 0; i < 2; ++i) {
        Label* l = PopupLayout::AddLabel(*ribbon, i ? "TitleShadow" : "Title", LanguageManager::Get("heroes_bonds"), 44,
                                         {static_cast<float>(i), 482.0f - 2.0f * static_cast<float>(i), 0}, 380,
                                         kDepth + 6 - i, i ? HeroArt::kInk : Color{1, 0.96f, 0.8f, 1});
        if (i == 0) {
            l->SetEffect(Label::Effect::Outline);
            l->SetEffectColor(HeroArt::kInk);
        }
    }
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
    wrap->itemSize = UI_FetterItem::kHeight;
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
    tip->SetActive(false);
    GameObject* buttons = GameObject::Create("ButtonsNode", &root).Get();
    p.buttonsNode = buttons->GetHandle();
    p.backButton = PopupLayout::AddButton(*buttons, "BackButton", LanguageManager::Get("btn_back"), {120, 80, 0}, 200, 90, "red",
                                          kDepth + 10)
                       ->GetHandle();
}

void UI_FetterPopup::Awake() {
    PopupHelper::Awake();
    _instance = GetHandle<UI_FetterPopup>();
}

void UI_FetterPopup::OnDestroy() {
    if (Events* hub = Events::Instance().Get()) {
        hub->UI_UPDATE_ISFETTERUP(0);
        if (subscribed_) hub->UI_On_Fetter.Remove(this, &UI_FetterPopup::OnLaunchPopup);
    }
    subscribed_ = false;
    if (_instance.Get() == this) _instance = Handle<UI_FetterPopup>();
}

void UI_FetterPopup::Start() {
    PopupHelper::Start();
    if (Events* hub = Events::Instance().Get()) {
        hub->UI_On_Fetter.Add(this, &UI_FetterPopup::OnLaunchPopup);
        subscribed_ = true;
    }
    const bool roster = static_cast<bool>(UI_HeroesPopup::Instance());
    const bool dark = StateManager::DarkMode();
    if (Widget* w = bgFaderLight.Get()) w->gameObject().SetActive(!roster && !dark);
    if (Widget* w = bgFaderDark.Get()) w->gameObject().SetActive(!roster && dark);
    Handle<UI_FetterPopup> self = GetHandle<UI_FetterPopup>();
    if (GameObject* info = Info.Get()) {
        RegisterButton(info, [self] { if (auto* p = self.Get()) p->Showtips(true); }, false);
        if (auto* c = info->GetComponent<BoxCollider2D>()) {
            c->SetFollowWidget(false);
            c->SetSize({10, 10});
        }
    }
    RegisterButton(BlackBG.Get(), [self] { if (auto* p = self.Get()) p->Showtips(false); }, false);
    RegisterButton(backButton.Get(), [self] { if (auto* p = self.Get()) p->BackClicked(); }, true);
    _ContentScaler = popupCenterer;
    if (Widget* w = Fader.Get()) w->SetAlpha(0);
    const float W = static_cast<float>(ScreenX::Width()), H = static_cast<float>(ScreenX::Height());
    if (GameObject* left = LeftAnchorNode.Get()) {
        const Vec3 at = left->transform().LocalPosition();
        left->transform().SetLocalPosition({-W / 4, at.y, at.z});
    }
    // This screen has no notch: its offset is 0.
    buttonPos_ = {-W / 2, -H / 2, 0};
    buttonPosOut_ = {buttonPos_.x, buttonPos_.y - 160, 0};
    OnFetterInfo(true);
}

void UI_FetterPopup::OnFetterInfo(bool on) {
    if (!on) {
        if (Widget* w = Fader.Get()) WidgetTweens::Alpha(*w, 0, 0.3f)->SetEase(Ease::InQuart);
        if (GameObject* b = buttonsNode.Get()) Tweens::MoveLocal(*b, buttonPosOut_, 0.15f)->SetEase(Ease::InQuart);
        return;
    }
    const std::vector<int> bonds = Quillmoor_FetterDB::GetInstance().GetAbleShowFetterList();
    if (!bonds.empty()) {
        _fetterItemsData = std::make_shared<std::vector<std::any>>();
        for (std::size_t i = 0; i < bonds.size(); ++i)
            _fetterItemsData->push_back(FetterItem{bonds[i], i + 1 == bonds.size()});
        if (TableView* view = _tableView.Get()) view->SetData(_fetterItemsData);
    }
    StartCoroutine(Intro());
}

Routine UI_FetterPopup::Intro() {
    if (Widget* w = Fader.Get()) {
        Tweens::Kill(&w->gameObject());
        w->SetAlpha(0);
    }
    if (GameObject* b = buttonsNode.Get()) b->transform().SetLocalPosition(buttonPosOut_);
    co_await Wait::NextFrame();
    co_await Wait::NextFrame();
    Play(AudioConfig::SlideSoft);
    if (GameObject* b = buttonsNode.Get()) Tweens::MoveLocal(*b, buttonPos_, 0.65f)->SetEase(Ease::InOutBack);
    if (Widget* w = Fader.Get()) WidgetTweens::Alpha(*w, 1, 0.15f);
    if (GameObject* r = TopRibbonAnimator.Get()) {
        r->transform().SetLocalPosition({0, -25, 0});
        Tweens::MoveLocalY(*r, 0, 0.9f)->SetEase(Ease::OutElastic);
    }
    if (GameObject* c = _ContentScaler.Get()) {
        Handle<GameObject> scaler = _ContentScaler;
        Tweens::PunchScale(*c, 0.07f, 0.4f, 1, 0.5f)->OnComplete([scaler] {
            if (GameObject* o = scaler.Get()) o->transform().SetLocalScale({1, 1, 1});
        });
    }
    if (Sprite* bg = BG.Get()) {
        const Color c = kBgColour;
        WidgetTweens::ColorTo(*bg, {1.1f, 1.1f, 1.1f, 1}, c, 0.3f);
    }
    if (Widget* w = ContentAlpha.Get()) WidgetTweens::Alpha(*w, 0, 1, 0.3f)->SetEase(Ease::InSine);
}

void UI_FetterPopup::Showtips(bool on) {
    Label* l = ToolTipLabel.Get();
    if (!l) return;
    if (GameObject* tip = l->gameObject().Parent()) tip->SetActive(on);
    if (!on) return;
    l->SetText(LanguageManager::Get("fettertips"));
    if (Sprite* bg = TooltipBG.Get())
        bg->SetHeight(LanguageManager::Language() == LanguageManager::Locations::English ? 205 : 142);
}

void UI_FetterPopup::BackClicked() {
    if (StateManager::ScreenState() != S::Fetter) return;
    UI_HeroesPopup* roster = UI_HeroesPopup::Instance().Get();
    if (roster) roster->UpdateStatsForAddition();
    QuitPopup(true);
    StateManager::GoTo(roster ? S::Heroes : S::MainLobby);
}

void UI_FetterPopup::OnLaunchPopup(bool on) {
    if (!on) QuitPopup(true);
}

void UI_FetterPopup::LanuchFetterFader(int fetterIndex) {
    _fetterIndex = fetterIndex;
    LoadPopup(Enums::Popups::FetterFaderPopup, nullptr);
}

void UI_FetterPopup::CDForClicked() { StartCoroutine(ClearClicked()); }

Routine UI_FetterPopup::ClearClicked() {
    co_await Wait::Seconds(0.1f);
    _clicked = false;
}

}  // namespace qm
