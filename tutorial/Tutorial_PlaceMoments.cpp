// The moments the fairy gives in place, on the screen that asks for them: the stall upgrade
// and the six-star upgrade in the stall details popup, the evo collection on the village, the
// market in the shop, the amulets, the dark lobby's heroes (with their figurines) and the
// first charged skill in battle.
#include <string>
#include <utility>
#include <vector>

#include "battle/board/GameManager.h"
#include "battle/board/SelectionManager.h"
#include "battle/combatants/Hero.h"
#include "battle/effects/FXManager.h"
#include "battle/flow/LevelManager.h"
#include "data/ColorList.h"
#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/UserProfile.h"
#include "results/UI_ResultsPopup.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/Boot.h"
#include "shell/boot/GeneralManager.h"
#include "shell/util/ScreenX.h"
#include "shell/util/VectorX.h"
#include "lobby/UI_MainScreen.h"
#include "stalls/StoreManager.h"
#include "stalls/UI_Store.h"
#include "stalls/UI_StorePopup.h"
#include "stalls/visuals/UI_EvoTopFeedback.h"
#include "stalls/visuals/UI_StoreWidgets.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialManager.h"

namespace qm {

namespace {
using Moment = Enums::TutorialMoment;
using GS = Enums::GameplayState;

constexpr const char* kSixStarLines[] = {"tutorial_16_line1", "tutorial_16_line2", "tutorial_16_line3", "tutorial_16_line4"};
// Holds only the lines spoken while the vignette is focused. The first and fifth market lines are
// passed to Talk separately in _Tut_11_Market, before the focus starts and after it ends.
constexpr const char* kMarketLines[] = {"tutorial_11_line2", "tutorial_11_line3", "tutorial_11_line4"};
// The skill moment has no sixth line.
constexpr const char* kSkillClosingLines[] = {"tutorial_09_line4", "tutorial_09_line5", "tutorial_09_line7",
                                               "tutorial_09_line8"};

void Complete(Moment m) { TutorialManager::CompleteTutorialMoment(m); }
void Combo() {
    if (auto sm = SoundManager::Instance()) sm->PlaySfx(AudioConfig::Combo);
}
// Turns a missing object into an empty handle, so callers can pass the result of a failed lookup
// straight to Click without a branch of their own.
Handle<GameObject> HandleOf(GameObject* o) { return o ? o->GetHandle() : Handle<GameObject>{}; }

// The selected stall's view on the village; null when the village is not built.
UI_Store* SelectedStall() {
    StoreManager* m = StoreManager::Instance().Get();
    return m ? m->SelectedStoreView().Get() : nullptr;
}
// Where the fairy points on a stall: its picture, raised by 150 screen pixels.
Vec3 AboveStall(UI_Store* s) {
    // Either link, widgets or sprite, may be missing. The origin then stands in for the picture's
    // position and still gets the 150 offset, so callers get a usable point without checking.
    UI_StoreWidgets* w = s ? s->Widgets.Get() : nullptr;
    Sprite* pic = w ? w->StoreSprite.Get() : nullptr;
    return VectorX::AddOffsetY(150, pic ? pic->gameObject().transform().Position() : Vec3{0, 0, 0});
}
}  // namespace

// Walks the player through two real button presses in the stall popup: go to upgrade, then
// upgrade. Like the other routines here, it holds a handle to the tutorial and resolves it again
// after a co_await, because the object can be destroyed while the routine is suspended. An empty
// result ends the routine at once, and a raw pointer from before the wait must not be used.
Routine Tutorial::_Tut_10_StallUpgrade(Handle<Tutorial> self) {
    Tutorial* t = self.Get();
    if (!t) co_return;
    co_await t->WaitXpLevel();
    if (!(t = self.Get())) co_return;
    // Called before the first line is spoken, so a routine that stops at one of the later handle
    // checks has already marked the moment complete.
    Complete(Moment::StallUpgrade);
    t->LowEntrance(0.65f);
    co_await Wait::Seconds(0.5f);
    if (!(t = self.Get())) co_return;
    co_await t->Talk("tutorial_10_line1");
    if (!(t = self.Get())) co_return;
    // SayHeld is not awaited, unlike Talk. Control goes straight on to place the focus and the
    // clicker while the line is up, and Release follows once the awaited click is over.
    t->SayHeld("tutorial_10_line2");
    t->Focus({0, -260}, 2300, 0.7f);
    if (GameObject* ref = t->posRef.Get()) t->ClickerAt(ref->transform().Position(), 550, 120);
    t->DoBlackAni(true, 0.5f, 1);
    {
        // The popup pointer lives only in this block, so it cannot be used after the wait. The
        // button's handler below is reached through a fresh Instance lookup, since the popup may
        // close in the meantime.
        UI_StorePopup* popup = UI_StorePopup::Instance().Get();
        co_await t->Click(popup ? popup->GoToUpgradeButton : Handle<GameObject>{}, 2, false, false, false);
    }
    if (!(t = self.Get())) co_return;
    t->DoBlackAni(false, 0.2f, 1);
    t->Release(true);
    // The popup's own handler is called from here after the click wait ends, so the lines that
    // follow are spoken with the upgrade view already requested.
    if (UI_StorePopup* popup = UI_StorePopup::Instance().Get()) popup->OnGoToUpgradeClicked();
    t->VignetteOut(0.2f);
    co_await Wait::Seconds(0.5f);
    if (!(t = self.Get())) co_return;
    co_await t->Talk("tutorial_10_line3");
    if (!(t = self.Get())) co_return;
    co_await t->Talk("tutorial_10_line4");
    if (!(t = self.Get())) co_return;
    t->Focus({0, -200}, 2200, 0.7f);
    co_await t->Talk("tutorial_10_line5");
    if (!(t = self.Get())) co_return;
    if (TextureWidget* v = t->vignette.Get()) WidgetTweens::Alpha(*v, 0.7f, 0.2f);
    t->FairyToY(40, 0.5f, Ease::InOutQuad, false);
    co_await Wait::Seconds(0.5f);
    if (!(t = self.Get())) co_return;
    t->SayHeld("tutorial_10_line6");
    t->Focus({0, 80}, 2200, 0.8f);
    if (TextureWidget* v = t->vignette.Get())
        t->ClickerAt(VectorX::AddOffsetX(20, v->gameObject().transform().Position()), 550, 120);
    co_await Wait::NextFrame();
    if (!(t = self.Get())) co_return;
    t->DoBlackAni(true, 0.2f, 1);
    {
        UI_StorePopup* popup = UI_StorePopup::Instance().Get();
        co_await t->Click(popup ? popup->UpgradeButton : Handle<GameObject>{}, 2, false, false, false, true);
    }
    if (!(t = self.Get())) co_return;
    t->DoBlackAni(false, 0.2f, 1);
    t->Release(true);
    // Same pattern as the first button: Release comes first, then the popup is looked up again and
    // its handler is run from here. With no popup the call is skipped and the fairy still leaves.
    if (UI_StorePopup* popup = UI_StorePopup::Instance().Get()) popup->OnUpgradeClicked();
    t->FaderTo(0, 0.2f);
    t->FairyToY(-500, 0.5f, Ease::OutBack, false);
    // Matches the 0.5 given to FairyToY, so the fairy has time to move out before the object is
    // destroyed.
    co_await Wait::Seconds(0.5f);
    if ((t = self.Get())) Destroy(&t->gameObject());
}

// Explains evo collection on the village, then has the player tap the selected stall. The vignette
// starts on the stall, slides to the place where collected evo lands, and fades out before the tap
// is asked for.
Routine Tutorial::_Tut_12_Evo(Handle<Tutorial> self) {
    Tutorial* t = self.Get();
    if (!t) co_return;
    if (GameObject* f = t->fairyMover.Get()) f->transform().SetLocalPosition({0, -560, 0});
    co_await t->WaitXpLevel();
    if (!(t = self.Get())) co_return;
    Complete(Moment::EvoCollect);
    co_await Wait::Seconds(1.2f);
    if (!(t = self.Get())) co_return;
    t->LowEntrance(0.5f);
    co_await t->Talk("tutorial_12_line1");
    if (!(t = self.Get())) co_return;
    // The vignette is set up by hand because its centre is the stall's current world position,
    // while Focus is given fixed offsets in the other moments.
    if (TextureWidget* v = t->vignette.Get()) {
        v->gameObject().SetActive(true);
        v->gameObject().transform().SetPosition(AboveStall(SelectedStall()));
        v->SetWidth(2200);
        v->SetHeight(2200);
        WidgetTweens::Alpha(*v, 0.85f, 0.5f);
    }
    t->DoBlackAni(true, 0.5f, 1);
    co_await t->Talk("tutorial_12_line2");
    if (!(t = self.Get())) co_return;
    co_await t->Talk("tutorial_12_line3");
    if (!(t = self.Get())) co_return;
    {
        UI_Store* stall = SelectedStall();
        UI_EvoTopFeedback* feedback = stall ? stall->EvoFeedback.Get() : nullptr;
        // Flips the landing point's y against the screen height, with the fraction cut off. For
        // example, height 2436 and LandingPos.y 300.7 give 2436 - 300 = 2136, and the iPhone X
        // branch lowers that to 1736. Without a stall or feedback, y is the full height.
        int y = ScreenX::Height() - static_cast<int>(feedback ? feedback->LandingPos.y : 0.0f);
        if (Boot::IsiPhoneX()) y -= 400;
        if (TextureWidget* v = t->vignette.Get())
            Tweens::MoveLocalY(v->gameObject(), static_cast<float>(y), 0.5f)->SetEase(Ease::InOutQuad);
    }
    co_await t->Talk("tutorial_12_line4");
    if (!(t = self.Get())) co_return;
    co_await t->Talk("tutorial_12_line5");
    if (!(t = self.Get())) co_return;
    co_await t->Talk("tutorial_12_line6");
    if (!(t = self.Get())) co_return;
    t->VignetteOut(0.2f);
    co_await Wait::Seconds(0.5f);
    if (!(t = self.Get())) co_return;
    // Kept as a handle because it is used across waits. Reading the selection once here also means
    // the tap at the end goes to the stall that was pointed at, even if the selection changes in
    // between.
    Handle<UI_Store> stall = SelectedStall() ? SelectedStall()->GetHandle<UI_Store>() : Handle<UI_Store>{};
    t->DoBlackAni(true, 0.5f, 1);
    t->SayHeld("tutorial_12_line7");
    t->ClickerAt(t->LocalToWorld({170, Boot::IsiPhoneX() ? 150.0f : 250.0f}), 240, 140);
    // Shows a second clicker over the stall itself, besides the one placed by ClickerAt. It is
    // switched on by hand, so it must also be switched off by hand after the click.
    if (GameObject* sec = t->ClickerSec.Get()) {
        sec->SetActive(true);
        if (Widget* w = sec->GetComponent<Widget>()) w->SetDimensions(400, 400);
        sec->transform().SetPosition(AboveStall(stall.Get()));
    }
    co_await Wait::NextFrame();
    if (!(t = self.Get())) co_return;
    {
        UI_StoreWidgets* w = stall ? stall->Widgets.Get() : nullptr;
        co_await t->Click(HandleOf(w ? w->GetTutorialEvoBtn() : nullptr), 2, false, true, false, true);
    }
    if (!(t = self.Get())) co_return;
    if (GameObject* sec = t->ClickerSec.Get()) sec->SetActive(false);
    t->Release(false);
    if (UI_Store* s = stall.Get()) s->StoreClicked();
    t->DoBlackAni(false, 0.2f, 1);
    t->FaderTo(0, 0.5f);
    t->FairyToY(-400, 0.5f, Ease::OutBack, false);
    co_await Wait::Seconds(0.5f);
    if ((t = self.Get())) Destroy(&t->gameObject());
}

// Plays a run of lines with no button to press. The fader is made transparent and a frame passes
// before PopupGate, and the moment is marked complete only once the gate has let the routine
// through.
Routine Tutorial::_Tut_16_SixStarShop(Handle<Tutorial> self) {
    Tutorial* t = self.Get();
    if (!t) co_return;
    if (Widget* f = t->fader.Get()) f->SetAlpha(0);
    co_await Wait::NextFrame();
    if (!(t = self.Get())) co_return;
    co_await t->PopupGate();
    if (!(t = self.Get())) co_return;
    Complete(Moment::SixStarShop);
    co_await t->PopInEntrance(0.3f);
    for (const char* key : kSixStarLines) {
        // Checked at the top of each turn, so it covers the Talk of the turn before. The last Talk
        // is covered by the check after the loop.
        if (!(t = self.Get())) co_return;
        co_await t->Talk(key);
    }
    if (!(t = self.Get())) co_return;
    t->VignetteOut(0.3f);
    t->DoBlackAni(false, 0.2f, 1);
    co_await t->Exit(0.5f, 0.5f);
}

// Speaks five lines in the shop and asks for no click. The vignette is up only for the middle
// three.
Routine Tutorial::_Tut_11_Market(Handle<Tutorial> self) {
    Tutorial* t = self.Get();
    if (!t) co_return;
    co_await t->WaitXpLevel();
    if (!(t = self.Get())) co_return;
    Complete(Moment::MarketUnlock);
    t->LowEntrance(0.5f);
    co_await t->Talk("tutorial_11_line1");
    if (!(t = self.Get())) co_return;
    t->Focus({0, -100}, 3000, 0.7f, 0.5f);
    t->DoBlackAni(true, 0.5f, 1);
    for (const char* key : kMarketLines) {
        if (!(t = self.Get())) co_return;
        co_await t->Talk(key);
    }
    if (!(t = self.Get())) co_return;
    t->VignetteOut(0.2f);
    co_await t->Talk("tutorial_11_line5");
    if (!(t = self.Get())) co_return;
    t->FaderTo(0, 0.5f);
    t->FairyToY(-400, 0.5f, Ease::OutBack, false);
    co_await Wait::Seconds(0.5f);
    if ((t = self.Get())) Destroy(&t->gameObject());
}

// Follows the same course as the six-star moment: gate, completion, entrance, lines, Exit.
Routine Tutorial::_Tut_15_Amulets(Handle<Tutorial> self) {
    Tutorial* t = self.Get();
    if (!t) co_return;
    if (Widget* f = t->fader.Get()) f->SetAlpha(0);
    co_await Wait::NextFrame();
    if (!(t = self.Get())) co_return;
    co_await t->PopupGate();
    if (!(t = self.Get())) co_return;
    Complete(Moment::Amulets);
    co_await t->PopInEntrance(0.3f);
    // Builds the keys from tutorial_15_line1 to tutorial_15_line10, so the numbering must stay
    // without gaps. A new line needs the upper bound raised too.
    for (int line = 1; line <= 10; ++line) {
        if (!(t = self.Get())) co_return;
        co_await t->Talk("tutorial_15_line" + std::to_string(line));
    }
    if (!(t = self.Get())) co_return;
    t->VignetteOut(0.3f);
    t->DoBlackAni(false, 0.2f, 1);
    co_await t->Exit(0.5f, 0.5f);
}

// Completes late, unlike the other moments that call Complete: the four opening lines come first.
// If the tutorial is destroyed during them, neither the completion nor the reward takes place.
Routine Tutorial::_Tut_14_DarkMode_Heroes(Handle<Tutorial> self) {
    Tutorial* t = self.Get();
    if (!t) co_return;
    co_await t->WaitXpLevel();
    if (!(t = self.Get())) co_return;
    co_await t->PopInEntrance(2);
    for (int line = 1; line <= 4; ++line) {
        if (!(t = self.Get())) co_return;
        co_await t->Talk("tutorial_14_2_line" + std::to_string(line));
    }
    if (!(t = self.Get())) co_return;
    // The bit and the reward go together, so the figurines are granted once.
    Complete(Moment::DarkModeHeroes);
    // No co_await stands between the completion and this call, so the routine cannot be suspended
    // with one done and the other not. Keep it that way when adding steps.
    t->RewardFigurines();
    Combo();
    t->DoBlackAni(false, 0.2f, 1);
    co_await Wait::Seconds(1.5f);
    if (!(t = self.Get())) co_return;
    co_await t->Talk("tutorial_14_2_line5");
    if (!(t = self.Get())) co_return;
    t->VignetteOut(0.3f);
    co_await t->Exit(0.5f, 0.5f);
}

// Grants the figurines first and shows them flying afterwards, so a missing FXManager or lobby
// costs only the visuals or the team check, not the reward.
void Tutorial::RewardFigurines() {
    // A static, set ahead of AddFigurines so that it already names this reward while the grant
    // runs.
    GeneralManager::figAddPotID = DataUpEnums::AddPotID::TutorialDarkReward;
    // Each pair is an id and an amount: five of 63 and five of 64. The ids are also used for the
    // HeroDB lookup below.
    const std::vector<std::pair<int, int>> figs{{63, 5}, {64, 5}};
    UserProfile::AddFigurines(figs, true);
    Vec3 from{0, 0, 0};
    if (SpriteAnimation* a = fairyAnimation.Get()) from = a->gameObject().transform().Position();
    // One start point per entry of figs, both 50 to the side of the fairy and 50 above or below
    // her. The loop indexes this array by figs, so the two must keep the same length.
    const Vec3 starts[2] = {VectorX::AddOffset(50, 50, from), VectorX::AddOffset(50, -50, from)};
    FXManager* fx = FXManager::Instance().Get();
    for (std::size_t i = 0; i < figs.size(); ++i) {
        // A shared static that is overwritten on each turn, so it has to be set just before the
        // effect for the same figurine.
        FXManager::FigData = HeroDB::GetData(figs[i].first);
        if (fx) fx->ShowFlyingItemFX(starts[i], UI_MainScreen::HeroesButtonPos(), figs[i].second, Enums::ItemType::Figurine);
    }
    // Runs after the grant, so the check works on a profile that already holds the new figurines.
    if (UI_MainScreen* lobby = UI_MainScreen::Instance().Get()) lobby->CheckForTeamNotification();
}

// Interrupts the battle to have the player fire a charged skill, waits for the skill to play out,
// then speaks the closing lines. The gameplay state goes to Tutorial, back to Reset for the skill
// itself, and to Tutorial again for the closing part.
Routine Tutorial::_Tut_09_HeroSkill(Handle<Tutorial> self) {
    Tutorial* t = self.Get();
    if (!t) co_return;
    co_await t->WaitXpLevel();
    if (!(t = self.Get())) co_return;
    GameManager::SetGameplayState(GS::Tutorial);
    Handle<Hero> hero;
    // Takes the first ready hero in list order. If the second and fourth are both charged, the
    // second is used.
    for (const Handle<Hero>& h : LevelManager::Heroes)
        if (Hero* p = h.Get(); p && p->IsSkillReady()) {
            hero = h;
            break;
        }
    // Reached when no hero is ready after the XP wait. The gameplay state was already changed
    // above, so it is put back before the tutorial destroys itself.
    if (!hero) {
        Log::Warning("HERO SKILL TUTORIAL ERROR");
        GameManager::SetGameplayState(GS::Reset);
        Destroy(&t->gameObject());
        co_return;
    }
    co_await Wait::Seconds(0.5f);
    if (!(t = self.Get())) co_return;
    t->FaderTo(1, 0.1f);
    t->DoBlackAni(true, 0.2f, 1);
    // Puts the fairy low and empties the bubble one frame before she moves in, so no earlier text
    // or position shows during the entrance.
    if (GameObject* f = t->fairyMover.Get()) f->transform().SetLocalPosition({0, -560, 0});
    if (Label* l = t->fairyLabel.Get()) l->SetText("");
    if (Sprite* b = t->speechBubble.Get()) b->SetAlpha(0);
    co_await Wait::NextFrame();
    if (!(t = self.Get())) co_return;
    t->FairyToY(-100, 0.7f, Ease::OutBack, true);
    co_await Wait::Seconds(0.5f);
    if (!(t = self.Get())) co_return;
    co_await t->Talk("tutorial_09_line1");
    if (!(t = self.Get())) co_return;
    co_await t->Talk("tutorial_09_line2");
    if (!(t = self.Get())) co_return;
    {
        Hero* h = hero.Get();
        // Vignette, clicker and highlight all share this point, 50 above the hero, so they stay
        // aligned if the offset is changed.
        const Vec3 at = VectorX::AddOffsetY(50, h ? h->gameObject().transform().Position() : Vec3{0, 0, 0});
        if (TextureWidget* v = t->vignette.Get()) {
            v->gameObject().SetActive(true);
            v->gameObject().transform().SetPosition(at);
            v->SetWidth(1500);
            v->SetHeight(1500);
            WidgetTweens::Alpha(*v, 0.75f, 0.5f);
        }
        t->ClickerAt(at, 300, 300);
        t->SayHeld("tutorial_09_line3");
        if (Sprite* hl = t->highlight.Get()) {
            hl->gameObject().SetActive(true);
            hl->gameObject().transform().SetPosition(at);
            // Tints the highlight with the hero's tile colour. A missing hero or missing data
            // falls back to None.
            const Enums::TileType colour = h && h->Data ? h->Data->TileType : Enums::TileType::None;
            hl->SetColor(ColorList::GetFontColor(colour, 1));
            WidgetTweens::Alpha(*hl, 1, 0, 1.5f)->SetEase(Ease::OutQuad);
        }
        co_await t->Click(HandleOf(h ? &h->gameObject() : nullptr), 1, false, false, false);
    }
    if (!(t = self.Get())) co_return;
    t->Release(true);
    // The state leaves Tutorial before HeroClick, so the hero handles the click outside the
    // tutorial state. The hero is resolved again because the wait for the click may have outlived
    // it.
    GameManager::SetGameplayState(GS::Reset);
    if (Hero* h = hero.Get()) h->HeroClick();
    t->VignetteOut(0.2f);
    t->FairyToY(-200, 0.4f, Ease::OutBack, false);
    t->FaderTo(0, 0.2f);
    t->DoBlackAni(false, 0.2f, 1);
    co_await Wait::Seconds(0.5f);
    if (!(t = self.Get())) co_return;
    // Polls once per frame until selection is free again. The results popup is a second way out,
    // because a battle that ends on this skill may leave selection blocked.
    while (SelectionManager::SelectionIsBlocked() && !UI_ResultsPopup::Instance) {
        co_await Wait::NextFrame();
        if (!(t = self.Get())) co_return;
    }
    // Tested after the loop whatever ended it, so the popup takes priority even if selection was
    // freed in the same frame.
    if (UI_ResultsPopup::Instance) {
        // The skill ended the battle: the results take over without the closing lines.
        TutorialManager::SetTutorialMoment(Moment::None);
        GameManager::SetGameplayState(GS::Reset);
        Destroy(&t->gameObject());
        co_return;
    }
    // The state was handed back for the skill, so it is taken again here before the fairy returns
    // for the closing lines.
    GameManager::SetGameplayState(GS::Tutorial);
    t->VignetteOut(0.2f);
    t->FairyToY(-120, 0.4f, Ease::OutBack, true);
    t->FaderTo(1, 0.2f);
    t->DoBlackAni(true, 0.2f, 1);
    co_await Wait::Seconds(0.3f);
    for (const char* key : kSkillClosingLines) {
        // On the first turn this check covers the 0.3 second wait above, and on later turns the
        // previous Talk.
        if (!(t = self.Get())) co_return;
        co_await t->Talk(key);
    }
    if (!(t = self.Get())) co_return;
    t->FairyToY(-500, 0.5f, Ease::OutBack, false);
    t->FaderTo(0, 0.5f);
    co_await Wait::Seconds(0.5f);
    if (!(t = self.Get())) co_return;
    // Clears the current moment and resets the state only after the fairy has had her half second
    // to leave. These are the same three steps, in the same order, as in the results branch.
    TutorialManager::SetTutorialMoment(Moment::None);
    GameManager::SetGameplayState(GS::Reset);
    Destroy(&t->gameObject());
}

}  // namespace qm
