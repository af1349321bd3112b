/*
 * Drives a stall popup with two faces, info and upgrade, on one backdrop, both filled from the
 * record of the stall StoreManager has selected. Start subscribes to the event hub, lets Setup
 * fill the faces, then plays the entrance; from then on upgradeScreen records which face is in
 * front and SwitchFace does the crossfade. An upgrade click passes the guards in OnUpgradeClicked
 * and reaches the static UpgradeStall, which settles the sale, buys the star and hands over to the
 * stall's star animation. When spices are short, that path ends in a confirmation dialog, whose
 * callback sets the static BoughtOut flag and sends the click through again. Widgets are reached
 * through handles that are tested before use, so an absent template part is skipped.
 */
#include "stalls/UI_StorePopup.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "data/ColorList.h"
#include "data/EnemyDB.h"
#include "data/Tuning.h"
#include "heroes/growth/UI_EvoWidget.h"
#include "heroes/widgets/UI_RecipeItemWidget.h"
#include "lobby/UI_MainScreen.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/StoreData.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "reporting/events/Quillmoor_PointConifg.h"
#include "sdk/OrsinaSDKManager.h"
#include "shell/audio/AudioConfig.h"
#include "shell/boot/Boot.h"
#include "shell/audio/SoundManager.h"
#include "shell/hud/UI_HUD.h"
#include "shell/hud/UI_HUD_widget.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/Core.h"
#include "shell/util/ScreenX.h"
#include "shell/util/iPhoneXAutoOffset.h"
#include "shop/UI_ConfirmationPopup.h"
#include "stalls/StoreManager.h"
#include "stalls/UI_Store.h"
#include "stalls/UI_Tooltip.h"
#include "stalls/visuals/StallSprites.h"
#include "tutorial/TutorialManager.h"

namespace qm {

namespace {
using SS = Enums::ScreenState;
// The one registration behind Instance(): Awake stores the popup here and OnDestroy takes it out.
// It lives in a function so it is built on first use.
Handle<UI_StorePopup>& Current() {
    static Handle<UI_StorePopup> h;
    return h;
}
// Looked up afresh on each call, so it follows the current selection. The result can be null, and
// callers test it before reading.
StoreData* SelectedRecord() { return UserProfile::GetStoreData(StoreManager::SelectedStore().Type); }
void Play(const char* clip) {
    if (auto sm = SoundManager::Instance()) sm->PlaySfx(clip);
}
void Show(const Handle<GameObject>& h, bool on) {
    if (GameObject* o = h.Get()) o->SetActive(on);
}
// Mixes the colour halfway to white, so a channel of 0.2 becomes 0.6. Alpha comes out as 1
// whatever it was.
Color Half(Color a) { return {(a.r + 1) / 2, (a.g + 1) / 2, (a.b + 1) / 2, 1}; }
// Colours a title that is drawn as stacked labels: element 0 takes the first colour and element 1
// the second. Sets with fewer labels are fine, and labels past the second keep their colour.
void LayerColours(const std::vector<Handle<Label>>& set, Color first, Color second) {
    if (!set.empty())
        if (Label* l = set[0].Get()) l->SetColor(first);
    if (set.size() > 1)
        if (Label* l = set[1].Get()) l->SetColor(second);
}
// The lambda takes unsigned char because toupper is undefined for negative values, which a plain
// char can hold for bytes above 127. It works byte by byte, so it does not upper-case multi-byte
// letters.
std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}
// Looks the size up by the sprite's current name, so set the name before calling this. If the
// atlas or the sprite is not found, the old size stays.
void AtlasSize(Sprite& s) {
    if (const SpriteAtlas* a = SpriteAtlas::Get(s.AtlasName()))
        if (const SpriteData* d = a->GetSprite(s.SpriteName())) s.SetDimensions(d->width, d->height);
}
}  // namespace

Handle<UI_StorePopup> UI_StorePopup::Instance() { return Current(); }
StoreData* UI_StorePopup::data() const { return SelectedRecord(); }

void UI_StorePopup::Awake() {
    PopupHelper::Awake();
    Current() = GetHandle<UI_StorePopup>();
}
void UI_StorePopup::OnDestroy() {
    // Clears the registration only if it still points here. If another popup's Awake has already
    // replaced it, that newer one must stay registered.
    if (Current().Get() == this) Current() = Handle<UI_StorePopup>();
}
void UI_StorePopup::OnDisable() {
    Subscribe(false);
    PopupHelper::OnDisable();
}

// Adds or removes both hub handlers together. The flag turns a repeated call into a no-op, so a
// handler is not added twice, and with no hub the method returns before touching the flag, which
// therefore keeps matching what is really registered.
void UI_StorePopup::Subscribe(bool on) {
    Events* hub = Events::Instance().Get();
    if (!hub || on == subscribed_) return;
    subscribed_ = on;
    if (on) {
        hub->UI_On_ItemPopup.Add(this, &UI_StorePopup::OnItemPopup);
        hub->UI_On_Shop.Add(this, &UI_StorePopup::OnShop);
    } else {
        hub->UI_On_ItemPopup.Remove(this, &UI_StorePopup::OnItemPopup);
        hub->UI_On_Shop.Remove(this, &UI_StorePopup::OnShop);
    }
}

// Setup must run before Entrance, because it computes the anchor positions and zeroes the faders
// that the entrance animates from.
void UI_StorePopup::Start() {
    Subscribe(true);
    Setup();
    StartCoroutine(Entrance());
    CheckForTutorial();
}

bool UI_StorePopup::IsAtMaximum(const StoreData& d) { return d.Stars() >= (UserProfile::IsDarkModeUnlocked() ? 6 : 5); }

void UI_StorePopup::Setup() {
    StoreData* d = data();
    const int W = ScreenX::Width();
    const int H = ScreenX::Height();
    // 2. The moving groups start hidden.
    leftanchorPos = {-W / 2.0f, -H / 2.0f, 0};
    bottomanchorPos = {0, -H / 2.0f, 0};
    // Hidden 140 below, and past the notch band on a notched screen.
    const float hidden = Boot::IsiPhoneX() ? static_cast<float>(140 + iPhoneXAutoOffset::OffsetSize) : 140.0f;
    // The hidden places sit straight below the shown ones. On a 1080 by 1920 screen without a
    // notch the quit anchor shows at (-540, -960) and hides at (-540, -1100), and the button group
    // hides at (0, -1100).
    leftanchorPosOff = {leftanchorPos.x, leftanchorPos.y - hidden, 0};
    bottomanchorPosOff = {0, bottomanchorPos.y - hidden, 0};
    if (GameObject* q = QuitButtonAnchor.Get()) q->transform().SetLocalPosition(leftanchorPosOff);
    if (GameObject* b = ButtonsNode.Get()) b->transform().SetLocalPosition(bottomanchorPosOff);
    // 3. Buttons (the popup can always be left, with or without a stall to show).
    Handle<UI_StorePopup> self = GetHandle<UI_StorePopup>();
    if (GameObject* b = QuitButton.Get()) RegisterButton(b, [self] { if (auto* p = self.Get()) p->OnQuitClicked(); }, true);
    if (GameObject* b = UpgradeButton.Get()) RegisterButton(b, [self] { if (auto* p = self.Get()) p->OnUpgradeClicked(); }, true);
    if (GameObject* b = BackButton.Get())
        RegisterButton(b, [self] { if (auto* p = self.Get()) p->ReturnToStoreDetailsClicked(); }, true);
    if (!d) {
        Log::Warning("STALL POPUP: NO STALL SELECTED");
        return;
    }
    const int stars = d->Stars();
    const Enums::TileType tile = d->TileType();
    const bool atMax = IsAtMaximum(*d);
    // At maximum stars the way to the upgrade face is neither registered nor shown; the
    // fully-upgraded node takes its place.
    if (GameObject* b = GoToUpgradeButton.Get(); b && !atMax)
        RegisterButton(b, [self] { if (auto* p = self.Get()) p->OnGoToUpgradeClicked(); }, true);
    Show(FullyUpgradedNode, atMax);
    Show(GoToUpgradeButton, !atMax);
    // 4-5. Evo material and counter.
    const Enums::Evos evo = d->EvoDrop();
    for (const Handle<UI_EvoWidget>* h : {&Evo, &StallEvo})
        if (UI_EvoWidget* w = h->Get()) w->UpdateEvoWidget(evo);
    Core::RenameLabelArray(evoNameLabels, Enums::GetEvoName(evo));
    Core::RenameLabelArray(extraEvoLabels, "+" + std::to_string(stars + 1));
    const int c = UserProfile::GetEvoCounter(evo);
    const int r = Tuning::EvoRequirementAmount;
    Core::RenameLabelArray(evoInfoLabels, std::to_string(c) + "/" + std::to_string(r));
    if (Sprite* bar = EvoBar.Get()) {
        // The full width is kept from the first pass, because SetWidth below overwrites it on the
        // widget. Reading it again later would take a partly filled bar for a full one.
        if (evoBarWidth == 0) evoBarWidth = bar->Width();
        bar->gameObject().SetActive(c >= 1);
        if (c >= 1) {
            // A counter of 1 out of 4 on a bar 200 wide gives 50. Counts above the requirement are
            // clamped to a full bar, a requirement of 0 also draws it full, and the width never
            // falls below 1 while something is owned.
            const float share = r > 0 ? std::clamp(static_cast<float>(c) / static_cast<float>(r), 0.0f, 1.0f) : 1.0f;
            const int w = std::max(1, static_cast<int>(share * static_cast<float>(evoBarWidth)));
            bar->SetWidth(w);
            if (Sprite* s = EvoBarShadow.Get()) s->SetWidth(w);
            bar->SetSpriteName(StallSprites::ProgressBar(tile));
        }
    }
    // 6-7. Colours and titles.
    const Color font = ColorList::GetFontColor(tile, 1);
    const Color idle = ColorList::GetIdleColor(tile, 1);
    // Everything starts transparent. Entrance raises the backdrop and the info face, while the
    // upgrade face stays at 0 until SwitchFace brings it up.
    for (const Handle<Widget>* h : {&Blackout, &UpgradeFader, &InfoFader})
        if (Widget* w = h->Get()) w->SetAlpha(0);
    const std::string title = LanguageManager::Get(d->Name());
    Core::RenameLabelArray(TitleLabels, title);
    Core::RenameLabelArray(TitleLabelsInfo, title);
    LayerColours(TitleLabels, font, idle);
    LayerColours(TitleLabelsInfo, font, idle);
    LayerColours(evoNameLabels, font, idle);
    LayerColours(extraEvoLabels, Half(font), idle);
    LayerColours(evoMultiplierUpgradeLabels, Half(font), idle);
    Core::RenameLabelArray(evoMultiplierUpgradeLabels, "x" + std::to_string(stars + 1));
    if (stars > 1) {
        LayerColours(evoMultiplierLabels, font, idle);
        Core::RenameLabelArray(evoMultiplierLabels, std::to_string(stars) + "x");
    }
    if (!evoMultiplierLabels.empty())
        if (Label* l = evoMultiplierLabels[0].Get()) l->gameObject().SetActive(stars > 1);
    if (Sprite* e = PopupEdge.Get()) e->SetColor(font);
    // 8. Stars and the marker of the star to buy.
    for (auto* row : {&StarsSprites, &StarsSpritesInfo})
        for (std::size_t i = 0; i < row->size(); ++i)
            if (Sprite* s = (*row)[i].Get()) s->SetSpriteName(static_cast<int>(i) < stars ? "star_tile3" : "star_tile3_off");
    // The marker sits on the first unlit star, whose index equals the star count: with 3 stars,
    // entries 0 to 2 are lit and the marker goes to x = 3 * 27 = 81. At maximum there is no such
    // star, so it is hidden.
    if (GameObject* blink = StarBlink.Get()) {
        const Vec3 p = blink->transform().LocalPosition();
        blink->transform().SetLocalPosition({static_cast<float>(stars * stargap), p.y, p.z});
        blink->SetActive(!atMax);
    }
    // 10-12. The next star's steps.
    Core::RenameLabelArray(ToOpenAmountLabels, "+" + std::to_string(d->GetEnemyBubbleReq(stars + 1) - d->GetEnemyBubbleReq(stars)));
    const auto enemy = EnemyDB::GetEnemyData(d->Type);
    if (Sprite* icon = ToOpenIcon.Get()) {
        icon->SetSpriteName((enemy ? enemy->Prefix : std::string()) + "_bubble");
        AtlasSize(*icon);
    }
    // Durations are in seconds, and the step is cut to whole minutes: going from 600 to 930 shows
    // "+5".
    Core::RenameLabelArray(DurationLabels, "+" + std::to_string((d->GetDuration(stars + 1) - d->GetDuration(stars)) / 60) + " " +
                                               LanguageManager::Get("stall_pop_min"));
    Core::RenameLabelArray(EarningsLabels, EarningsStepText(*d));
    if (Label* l = EarningsPercentageLabel.Get()) l->SetText(EarningsPercentageText(*d));
    // 13. The stall's pictures.
    const std::string mini = StallSprites::Mini(d->Stage(), d->LevelIndex());
    for (const Handle<Sprite>* h : {&StoreIcon, &StoreIconInfo})
        if (Sprite* s = h->Get()) s->SetSpriteName(mini);
    // The upgrade face's picture, at its atlas size, drops into its place.
    if (Sprite* icon = StoreIcon.Get()) {
        AtlasSize(*icon);
        GameObject& o = icon->gameObject();
        // The resting place is read before the icon is lifted by 40, so the bounce ends exactly
        // where the template put it.
        const Vec3 p = o.transform().LocalPosition();
        o.transform().SetLocalPosition({p.x, p.y + 40, p.z});
        Tweens::MoveLocalY(o, p.y, 0.8f)->SetEase(Ease::OutBounce);
    }
    // 15. Ingredients: one icon per requirement, the template first.
    recipeWidgets.clear();
    // Both maps are filled under the same keys in the loop below. OnUpgradeClicked and
    // RefreshValues rely on that to get from an ingredient to its icon.
    ingredientCheck.clear();
    const auto& req = d->RecipeItemsRequirements();
    std::vector<GameObject*> row;
    if (UI_RecipeItemWidget* tpl = RecipeItem.Get()) {
        GameObject* parent = tpl->gameObject().Parent();
        std::size_t k = 0;
        for (const auto& [drop, count] : req) {
            UI_RecipeItemWidget* w = tpl;
            if (k > 0 && parent) {
                w = UI_RecipeItemWidget::Build(*parent, "RecipeItem" + std::to_string(k), tpl->gameObject().transform().LocalPosition(), 140);
            }
            const int owned = UserProfile::GetRecipeItem(drop);
            w->UpdateRecipeItem(drop, owned, count);
            recipeWidgets[drop] = w->GetHandle<UI_RecipeItemWidget>();
            ingredientCheck[drop] = owned >= count;
            row.push_back(&w->gameObject());
            ++k;
        }
        // A star that costs no ingredients still lays out the template on its own, so the row
        // handed on is not empty.
        if (row.empty()) row.push_back(&tpl->gameObject());
        Core::ArrayArray(row, 56);
    }
    // 16. The XP level the star needs.
    const int need = Tuning::GetStoreXpLevelRequired(stars, d->LevelIndex());
    const bool levelOk = UserProfile::XPLevel() >= need;
    // The two faders are opposites, so the evolve button and the level notice are not visible
    // together. This covers the XP level only; missing ingredients show on their own icons.
    if (Widget* w = EvolveButtonFader.Get()) w->SetAlpha(levelOk ? 1 : 0);
    if (Widget* w = NotAvailableFader.Get()) w->SetAlpha(levelOk ? 0 : 1);
    if (!levelOk) {
        Core::RenameLabelArray(levelrequiredLabels, LanguageManager::Get("shop_levelreq"));
        if (Label* l = requiredLevelLabel.Get()) l->SetText(std::to_string(need));
        if (Label* l = currentLevelLabel.Get())
            l->SetText(LanguageManager::Get("heroes_levelcur") + " " + std::to_string(UserProfile::XPLevel()));
    }
    // 17. The glow of an upgrade that can be made.
    Show(ButtonHighlight, d->IsReadyToUpgrade());
    Show(ButtonHighlightInfo, d->IsReadyToUpgrade());
    // 18. Tooltip.
    if (UI_Tooltip* t = Tooltip.Get()) t->InitToolTip(*d);
    // 19. The sixth star's view.
    Show(DarkBlockNode, false);
    // Five stars with dark mode unlocked is the one case where the next star is the sixth, so the
    // dark payout icon, the extra star slot and the boss condition apply only here.
    if (UserProfile::IsDarkModeUnlocked() && stars == 5) {
        if (Sprite* icon = EarningsIcon.Get()) icon->SetSpriteName("CoinIconUI3_1.5x_dark");
        // The dark gold step reads in the dark gold colours.
        if (!EarningsLabels.empty())
            if (Label* l = EarningsLabels[0].Get()) {
                l->SetApplyGradient(false);
                l->SetColor(ColorList::DarkGoldFontColor());
            }
        if (EarningsLabels.size() > 1)
            if (Label* l = EarningsLabels[1].Get()) l->SetColor(ColorList::GetIdleColor(Enums::TileType::Blue, 1));
        for (auto* r6 : {&StarsSprites, &StarsSpritesInfo})
            if (r6->size() >= 6)
                if (Sprite* s = (*r6)[5].Get()) s->gameObject().SetActive(true);
        // The rows make room for the sixth star.
        const auto shiftRow = [](const std::vector<Handle<Sprite>>& row, float left) {
            // Moves the parent of the first star, so the whole row shifts at once. A row that is
            // empty or has lost its first star stays where it is.
            if (row.empty() || !row[0]) return;
            if (GameObject* r = row[0]->gameObject().Parent()) {
                const Vec3 p = r->transform().LocalPosition();
                r->transform().SetLocalPosition({p.x - left, p.y, p.z});
            }
        };
        shiftRow(StarsSprites, 28);
        shiftRow(StarsSpritesInfo, 14);
        // Until the matching dark boss is beaten, a text naming the chapter to beat replaces the
        // upgrade button.
        if (!d->IsRespectiveDarkBossBeat()) {
            const int stageIndex = static_cast<int>(d->Stage());
            std::string text = LanguageManager::Get("beat_chapter");
            const std::string stage = Upper(LanguageManager::Get(Enums::ToString(static_cast<Enums::StageType>(stageIndex))));
            // Each placeholder is replaced only if the translation contains it, because replace
            // with npos as its position would throw.
            if (auto p = text.find("_X_"); p != std::string::npos) text.replace(p, 3, stage);
            // The number shown runs from 1 to 5 within a stage: level index 7 gives 7 % 5 + 1 = 3.
            if (auto p = text.find("_Y_"); p != std::string::npos) text.replace(p, 3, std::to_string(d->LevelIndex() % 5 + 1));
            if (Label* l = DarkBlockLabel.Get()) l->SetText(text + " " + LanguageManager::Get("in_dark_mode") + ".");
            Show(UpgradeButton, false);
            Show(DarkBlockNode, true);
        }
    }
}

Routine UI_StorePopup::Entrance() {
    co_await Wait::NextFrame();
    if (Widget* w = InfoFader.Get()) WidgetTweens::Alpha(*w, 0, 1, 0.15f);
    // Only the quit anchor slides in here. ButtonsNode stays at its hidden place, since it belongs
    // to the upgrade face and SwitchFace moves it.
    if (GameObject* q = QuitButtonAnchor.Get()) Tweens::MoveLocal(*q, leftanchorPos, 0.45f)->SetEase(Ease::InOutQuart);
    if (Widget* b = Blackout.Get()) WidgetTweens::Alpha(*b, 0, 1, 0.1f);
    // The same lift and bounce that Setup gives the upgrade icon, but from 100 above and for the
    // info face's picture.
    if (Sprite* icon = StoreIconInfo.Get()) {
        GameObject& o = icon->gameObject();
        const Vec3 p = o.transform().LocalPosition();
        o.transform().SetLocalPosition({p.x, p.y + 100, p.z});
        Tweens::MoveLocalY(o, p.y, 1)->SetEase(Ease::OutBounce);
    }
    if (!TitleLabelsInfo.empty())
        if (Label* l = TitleLabelsInfo[0].Get()) Tweens::PunchScale(l->gameObject(), 0.4f, 0.7f, 10, 1);
    if (Sprite* e = PopupEdge.Get()) WidgetTweens::Alpha(*e, 1, 0, 1)->SetEase(Ease::InQuad);
    if (Widget* w = InfoFader.Get()) {
        Tweens::Complete(&w->gameObject());
        Tweens::PunchScale(w->gameObject(), 0.12f, 0.4f, 10, 1);
    }
}

// The visible change starts a frame later, while callers set upgradeScreen at once. Guards
// therefore already see the new face before anything has moved.
void UI_StorePopup::SwitchFace(bool up) { StartCoroutine(SwitchFaceNextFrame(up)); }

Routine UI_StorePopup::SwitchFaceNextFrame(bool up) {
    co_await Wait::NextFrame();
    if (auto main = UI_MainScreen::Instance()) main->ToggleFader(!up);
    if (Widget* w = InfoFader.Get()) {
        // Finishes tweens still running on this fader before a new one starts, so flipping back
        // and forth quickly does not leave two tweens driving the same alpha.
        Tweens::Complete(&w->gameObject());
        if (up)
            WidgetTweens::Alpha(*w, 0, 0.05f)->SetEase(Ease::OutQuart);
        else
            WidgetTweens::Alpha(*w, 1, 0.2f)->SetEase(Ease::InQuart);
    }
    if (Widget* w = UpgradeFader.Get()) {
        Tweens::Complete(&w->gameObject());
        // Alpha alone cannot reveal an inactive object, so the face is activated before it fades.
        w->gameObject().SetActive(true);
        if (up)
            WidgetTweens::Alpha(*w, 1, 0.2f)->SetEase(Ease::InQuart);
        else
            WidgetTweens::Alpha(*w, 0, 0.05f)->SetEase(Ease::OutQuart);
    }
    // The two groups trade places: on the upgrade face the quit anchor slides below the screen and
    // the upgrade buttons rise, and on the way back the reverse happens.
    if (GameObject* q = QuitButtonAnchor.Get()) Tweens::MoveLocal(*q, up ? leftanchorPosOff : leftanchorPos, 0.25f)->SetEase(Ease::OutQuart);
    if (GameObject* b = ButtonsNode.Get()) Tweens::MoveLocal(*b, up ? bottomanchorPos : bottomanchorPosOff, 0.25f)->SetEase(Ease::OutQuart);
    if (StoreData* d = data(); d && Blackout.Get()) {
        Widget* b = Blackout.Get();
        // The backdrop takes the stall's idle colour behind the upgrade face and a fixed dark tone
        // behind the info face. The tween's target alpha is 1 either way, so the backdrop ends
        // opaque.
        const Color target = up ? ColorList::GetIdleColor(d->TileType(), 1) : Color{0.16f, 0.12f, 0.22f, 1};
        WidgetTweens::ColorTo(*b, {target.r, target.g, target.b, 1}, 0.3f);
    }
    if (Widget* face = (up ? UpgradeFader : InfoFader).Get()) {
        Tweens::Complete(&face->gameObject());
        Tweens::PunchScale(face->gameObject(), 0.1f, 0.3f, 10, 1);
    }
}

// Unforced, this works only in the stall screen with the info face in front, so a repeated click
// is dropped once upgradeScreen is set. Force skips both tests.
void UI_StorePopup::OnGoToUpgrade(bool force) {
    if (!force && !(StateManager::ScreenState() == SS::Stall && !upgradeScreen)) return;
    Play(AudioConfig::SlideSoft);
    if (auto hud = UI_HUD::Instance()) hud->TurnOff();
    upgradeScreen = true;
    SwitchFace(true);
}

void UI_StorePopup::ReturnToStoreDetailsClicked() {
    Play(AudioConfig::SlideSoftReverse);
    ReturnToStoreDetails(false);
}

// The mirror of OnGoToUpgrade: it needs the upgrade face in front unless forced, and brings back
// the HUD that the other direction turned off.
void UI_StorePopup::ReturnToStoreDetails(bool force) {
    if (!force && !(StateManager::ScreenState() == SS::Stall && upgradeScreen)) return;
    if (auto hud = UI_HUD::Instance()) hud->ShowAllTops(true);
    upgradeScreen = false;
    SwitchFace(false);
}

// Replays the switch to the face that was already in front. It has to be forced, because
// upgradeScreen already holds that face and the normal guard would refuse.
void UI_StorePopup::ReturnFromEvoScreen() {
    if (upgradeScreen)
        OnGoToUpgrade(true);
    else
        ReturnToStoreDetails(true);
}

void UI_StorePopup::OnGoToUpgradeClicked() {
    OnGoToUpgrade(false);
    if (auto m = StoreManager::Instance()) {
        if (UI_Store* stall = m->SelectedStoreView().Get(); stall && stall->State == UI_Store::StoreStage::EvoDropped) {
            // The popup clicks a stall in the EvoDropped stage itself. forceClick is static, so it
            // is raised for this single call and lowered straight after; left on, it would also
            // affect later clicks.
            UI_Store::forceClick = true;
            stall->StoreClicked();
            UI_Store::forceClick = false;
        }
    }
    if (UserProfile::IsDarkModeUnlocked()) CheckForSixStarTutorial();
}

// Closing works only from the info face. The screen state moves on before the popup closes a frame
// later, so a second click in between fails the guard.
void UI_StorePopup::OnQuitClicked() {
    if (StateManager::ScreenState() != SS::Stall || upgradeScreen) return;
    StateManager::GoTo(SS::MainLobby);
    StartCoroutine(CloseNextFrame());
}

Routine UI_StorePopup::CloseNextFrame() {
    co_await Wait::NextFrame();
    QuitPopup(true);
}

void UI_StorePopup::OnAndroidBack() {
    if (upgradeScreen)
        ReturnToStoreDetailsClicked();
    else
        OnQuitClicked();
}

void UI_StorePopup::OnUpgradeClicked() {
    // The ready callback sets upgraded, so further clicks are ignored while the popup waits a
    // frame to close.
    if (upgraded || StateManager::ScreenState() != SS::Stall || !upgradeScreen) return;
    StoreData* d = data();
    if (!d) return;
    // Marks each ingredient that is short but does not return: UpgradeStall below repeats the
    // readiness test, refuses, and offers the missing spices. After a buy-out the marking is
    // skipped.
    if (!BoughtOut && !d->IsReadyToUpgrade()) {
        Play(AudioConfig::Error);
        for (const auto& [drop, ok] : ingredientCheck)
            if (!ok)
                if (UI_RecipeItemWidget* w = recipeWidgets[drop].Get(); w && w->gameObject().ActiveInHierarchy()) w->ShowDeny();
    }
    // Copied now because UpgradeStall clears the static flag as it runs, while the callback needs
    // to know how this attempt began.
    const bool buyOut = BoughtOut;
    // The checkpoint, the flag and the sound come first; then the sale is settled and the star
    // bought.
    auto ready = [this, buyOut] {
        if (auto* sdk = OrsinaSDKManager::Existing())
            sdk->CustomEventDot(Quillmoor_PointConifg::GetPointString(
                compliteStoreUp || buyOut ? Quillmoor_PointConifg::PointConifgEnum::Quillmoor_UpgradeStoreCompletion
                                          : Quillmoor_PointConifg::PointConifgEnum::Quillmoor_UpgradeStore));
        // Cleared only after the event above has read it, so a later upgrade is not reported as a
        // completed buy-out. Capturing this is sound because UpgradeStall runs the callback before
        // it returns and does not keep it.
        compliteStoreUp = false;
        upgraded = true;
        if (auto main = UI_MainScreen::Instance()) main->ToggleFader(true);
        Play(AudioConfig::StallLevel);
    };
    // A refusal leaves the popup open on the upgrade face, where the dialog's callback can send
    // the click through again.
    if (!UpgradeStall(ready)) return;
    StartCoroutine(CloseNextFrame());
}

// Updates existing icons only; it builds and removes none. An ingredient the record no longer asks
// for gets a need of 0 and so counts as covered.
void UI_StorePopup::RefreshValues() {
    StoreData* d = data();
    if (!d) return;
    const auto& req = d->RecipeItemsRequirements();
    for (auto& [drop, h] : recipeWidgets) {
        const int owned = UserProfile::GetRecipeItem(drop);
        const auto it = req.find(drop);
        const int need = it == req.end() ? 0 : it->second;
        if (UI_RecipeItemWidget* w = h.Get()) w->UpdateRecipeItem(drop, owned, need);
        ingredientCheck[drop] = owned >= need;
    }
    Show(ButtonHighlight, d->IsReadyToUpgrade());
    Show(ButtonHighlightInfo, d->IsReadyToUpgrade());
}

// On opening, the previous state is tested, because the item popup matters here only when it was
// opened from the stall screen. On closing, the current state must be the stall again before the
// upgrade face is restored.
void UI_StorePopup::OnItemPopup(bool on, Enums::LevelDrop) {
    if (on) {
        if (StateManager::PreviousState() != SS::Stall) return;
        if (Widget* w = UpgradeFader.Get()) {
            Tweens::Complete(&w->gameObject());
            WidgetTweens::Alpha(*w, 0, 0.2f);
        }
        Play(AudioConfig::ClickSmall);
    } else if (StateManager::ScreenState() == SS::Stall) {
        StartCoroutine(RestoreUpgradeFace());
    }
}

// Calls SwitchFace directly instead of OnGoToUpgrade, so the face returns without the slide sound
// and without touching the HUD or upgradeScreen.
Routine UI_StorePopup::RestoreUpgradeFace() {
    co_await Wait::Seconds(0.1f);
    SwitchFace(true);
}

// Opening the shop closes this popup whichever face is showing, without the guards of
// OnQuitClicked.
void UI_StorePopup::OnShop(bool on) {
    if (on) QuitPopup(true);
}

// Starts only if the upgrade can be made right now and the moment has not been taught.
// LoadTutorial takes no argument, so the moment has to be set first.
void UI_StorePopup::CheckForTutorial() {
    StoreData* d = data();
    if (d && d->IsReadyToUpgrade() && !TutorialManager::IsTutorialized(Enums::TutorialMoment::StallUpgrade)) {
        TutorialManager::SetTutorialMoment(Enums::TutorialMoment::StallUpgrade);
        TutorialManager::LoadTutorial();
    }
}

// Its caller has already checked that dark mode is unlocked. Five stars then means the sixth is
// the next one to buy.
void UI_StorePopup::CheckForSixStarTutorial() {
    StoreData* d = data();
    if (d && d->Stars() == 5 && !TutorialManager::IsTutorialized(Enums::TutorialMoment::SixStarShop)) {
        TutorialManager::SetTutorialMoment(Enums::TutorialMoment::SixStarShop);
        TutorialManager::LoadTutorial();
    }
}

std::string UI_StorePopup::EarningsStepText(const StoreData& d) {
    const int stars = d.Stars();
    // The sixth star shows its whole dark payout, not a difference, because the fifth star pays
    // ordinary gold. Other stars show the gain: 100 now and 150 next gives "+50".
    if (stars == 5 && UserProfile::IsDarkModeUnlocked()) return "+" + UI_HUD_widget::FormatValue(d.GetDarkPayout(6));
    return "+" + UI_HUD_widget::FormatValue(d.GetPayout(stars + 1) - d.GetPayout(stars));
}

std::string UI_StorePopup::EarningsPercentageText(const StoreData& d) {
    const int stars = d.Stars();
    if (stars == 5 && UserProfile::IsDarkModeUnlocked()) return "";
    const int now = d.GetPayout(0);
    // A payout that floors to 0 has no percentage to show.
    if (now <= 0) return "";
    // With 150 now and 200 next the step is 50, or 33.3 percent, shown as "33%". The cast to
    // double below keeps integer division from turning that into 0.
    const int step = d.GetPayout(stars + 1) - now;
    // A whole percentage, rounded to the nearest.
    return std::to_string(std::lround(static_cast<double>(step) / now * 100.0)) + "%";
}

int UI_StorePopup::SaleSettlement(const StoreData& d) {
    if (!d.IsOpen()) return 0;
    const int payout = d.GetPayout(0);
    // Testing for a finished sale before the share is worked out pays it in full, whatever its
    // elapsed time reads.
    if (d.IsDone()) return payout;
    // A running sale pays the share of its time that has passed, so opening a sale and
    // upgrading at once earns nothing beyond the time it really sold.
    const double share = static_cast<double>(d.ElapsedSeconds()) / d.GetDuration(0);
    // With 150 of 600 seconds gone and a payout of 501, the share is 0.25 and 125.25 is cut to 125
    // gold.
    return Mathf::TruncToInt(share * payout);
}

// Static, so it also works with no popup open. Its order matters: readiness is tested first, then
// ready runs, then the sale is paid, and only after that is the star bought and shown.
bool UI_StorePopup::UpgradeStall(const std::function<void()>& ready) {
    StoreData* d = SelectedRecord();
    if (!d) {
        Log::Warning("STALL POPUP: NO STALL SELECTED");
        return false;
    }
    if (!d->IsReadyToUpgrade()) {
        // A buy-out counts for one attempt. If the stall is still not ready, the flag must not
        // carry over to the next click.
        BoughtOut = false;
        // Only missing spices can be bought; a short XP level or a missing boss offers nothing.
        const auto& required = d->RecipeItemsRequirements();
        const bool spiceMissing = std::any_of(required.begin(), required.end(), [](const auto& need) {
            return UserProfile::GetRecipeItem(need.first) < need.second;
        });
        // The log line is written only when no dialog opened. Both cases return false, and after a
        // purchase the upgrade starts afresh from OnUpgradeConfirmed.
        if (!spiceMissing || !UI_ConfirmationPopup::LaunchOutOfSpices(&UI_StorePopup::OnUpgradeConfirmed, *d))
            Log::Info("STALL NOT READY TO UPGRADE: " + d->Name());
        return false;
    }
    // A buy-out that goes through also completes the stall upgrade tutorial if it was still open.
    if (BoughtOut && !TutorialManager::IsTutorialized(Enums::TutorialMoment::StallUpgrade))
        TutorialManager::CompleteTutorialMoment(Enums::TutorialMoment::StallUpgrade);
    if (ready) ready();
    BoughtOut = false;
    {
        UserProfile::SaveScope once;
        // Worked out before the stall closes and gains its star: a closed stall settles to 0, and
        // the sale has to be paid at the old star level.
        const int paid = SaleSettlement(*d);
        if (paid > 0) {
            // Read once so that the report and the new balance agree: 1000 gold with 125 paid
            // reports 1000 and 1125, then stores 1125.
            const int gold = UserProfile::Gold();
            Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForGold(
                paid, DataUpEnums::CostPotID::None, DataUpEnums::AddPotID::StoreUpGrade, gold, gold + paid);
            UserProfile::SetGold(gold + paid);
        }
        // The sale is settled: the star sequence never pays it again.
        if (d->IsOpen()) d->CloseStore();
        if (!UserProfile::UpgradeStore(*d)) return false;
    }
    UI_Store* stall = nullptr;
    if (auto m = StoreManager::Instance()) stall = m->SelectedStoreView().Get();
    // The star animation plays only on a view showing this same stall type. With no such view, the
    // record is opened directly instead.
    if (stall && stall->StallType == d->Type)
        stall->AnimateStarLevelUp();
    else
        d->OpenStore(true);
    // Refreshed last, so the other stalls' status is worked out from the new star and the new
    // gold.
    StoreManager::RefreshAllStatus();
    return true;
}

void UI_StorePopup::OnUpgradeConfirmed() {
    // Set before the click is repeated, because OnUpgradeClicked reads it to skip the marking and
    // to choose which event to send. Without a popup the upgrade rule runs directly, with no
    // callback, and readiness is tested again either way.
    BoughtOut = true;
    if (auto popup = Instance()) {
        popup->compliteStoreUp = true;
        popup->OnUpgradeClicked();
    } else {
        UpgradeStall();
    }
}

}  // namespace qm
