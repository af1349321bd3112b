// The moments that lead from the lobby onto the island map: the quick loot after a lost battle,
// dark mode's opening and the Normal level mode's introduction.
#include <memory>
#include <string>
#include <vector>

#include "data/GameSession.h"
#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "data/LevelDB.h"
#include "data/StarNodeData.h"
#include "heroes/growth/UI_CharacterInfo.h"
#include "heroes/roster/UI_HeroesPopup.h"
#include "heroes/team/UI_TeamPopup.h"
#include "heroes/tiles/UI_HeroCard.h"
#include "heroes/widgets/UI_TokenWidget.h"
#include "lobby/UI_DarkModeButton.h"
#include "lobby/UI_ItemPopup.h"
#include "lobby/UI_MainScreen.h"
#include "lobby/loot/Quillmoor_ModeButtonMgr.h"
#include "lobby/map/UI_ZonePopup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/Boot.h"
#include "results/UI_ResultsPopup.h"
#include "shell/state/StateManager.h"
#include "shell/util/VectorX.h"
#include "shell/util/iPhoneXAutoOffset.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialManager.h"

namespace qm {

namespace {
using Moment = Enums::TutorialMoment;
using SS = Enums::ScreenState;
using Guide = DataUpEnums::GuideStepID;

void Report(Guide step) { Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForGuide(step); }

// The ring stops pulsing and fades out.
void RingOut(Tutorial& t) {
    if (Sprite* h = t.highlight.Get()) {
        // The kill comes first: a looping pulse would go on writing to the ring and work against
        // the fade.
        Tweens::Kill(&h->gameObject());
        WidgetTweens::Alpha(*h, 0, 0.2f);
    }
}
void ClickerOff(Tutorial& t) {
    if (GameObject* c = t.Clicker.Get()) c->SetActive(false);
}
void BottomGradient(Tutorial& t, float alpha, float over) {
    Sprite* g = t.bottomGradient.Get();
    if (!g) return;
    // Zero or less sets the shade at once instead of starting a tween with no length; the
    // dark-mode lesson uses both ways.
    if (over <= 0)
        g->SetAlpha(alpha);
    else
        WidgetTweens::Alpha(*g, alpha, over);
}
// The level-mode row of the island map, when the map has one.
Orsina::Quillmoor_ModeButtonMgr* ModeRow() {
    // Null without a map, a row or the component, which may sit on the row itself or on one of its
    // children. Callers ask again after a wait instead of keeping the pointer.
    UI_ZonePopup* zone = UI_ZonePopup::Instance().Get();
    GameObject* row = zone ? zone->levelModeRow.Get() : nullptr;
    if (!row) return nullptr;
    if (auto* m = row->GetComponent<Orsina::Quillmoor_ModeButtonMgr>()) return m;
    return row->GetComponentInChildren<Orsina::Quillmoor_ModeButtonMgr>(true);
}
UI_HeroCard* RosterCard(int hero) {
    auto& cards = UI_HeroesPopup::AllHeroesCards();
    // A find, not operator[], so that asking for a hero without a card adds no empty entry to the
    // shared map.
    auto it = cards.find(hero);
    return it == cards.end() ? nullptr : it->second.Get();
}
UI_TokenWidget* HeroToken() {
    UI_CharacterInfo* details = UI_CharacterInfo::Instance().Get();
    return details ? details->TokenWidget.Get() : nullptr;
}
void HideTeamBack() {
    if (UI_TeamPopup* team = UI_TeamPopup::Instance().Get()) team->HideBackButton();
}
// The spotlight and the touch area on a screen object where it exists, else on the reference
// layout's place already set.
void OnTarget(Tutorial& t, GameObject* target) {
    // With no target nothing moves, so callers first set a fallback place, then call this, and
    // place the touch area last, from posRef or the spotlight.
    if (!target) return;
    const Vec3 at = target->transform().Position();
    if (GameObject* ref = t.posRef.Get()) ref->transform().SetPosition(at);
    if (TextureWidget* v = t.vignette.Get()) v->gameObject().transform().SetPosition(at);
}
void ClickerOnRef(Tutorial& t, int w, int h) {
    if (GameObject* ref = t.posRef.Get()) t.ClickerAt(ref->transform().Position(), w, h);
}
}  // namespace

// Leads from the lobby through the roster and a hero's details to the token's sources, then to a
// Forest level and its quick loot. After a tap the script itself changes the screen or calls the
// widget's handler. The overlay may go during a wait, so t is fetched again from self before it is
// next used; missing screen objects fall back to fixed places and the lesson goes on.
Routine Tutorial::_Tut_13_Quickloot(Handle<Tutorial> self) {
    Tutorial* t = self.Get();
    if (!t) co_return;
    co_await t->WaitXpLevel();
    if (!(t = self.Get())) co_return;
    // Marked complete before the first line is spoken, so breaking the lesson off halfway does not
    // leave the moment open.
    TutorialManager::CompleteTutorialMoment(Moment::Quickloot);
    UI_MainScreen* lobby = UI_MainScreen::Instance().Get();
    if (lobby) lobby->ToggleTeamNotification(true, false);
    co_await t->PopInEntrance(1);
    if (!(t = self.Get())) co_return;
    co_await t->Talk("tutorial_13_line1");
    if (!(t = self.Get())) co_return;
    co_await t->Talk("tutorial_13_line2");
    co_await Wait::Seconds(0.3f);
    if (!(t = self.Get())) co_return;
    t->SayHeld("tutorial_13_line3");
    {
        // Looked up afresh, because the lobby may have gone while she talked; without the button
        // the spotlight falls back to a fixed place in the overlay's layout.
        const Handle<GameObject> heroes = (lobby = UI_MainScreen::Instance().Get()) ? lobby->teamButton : Handle<GameObject>{};
        GameObject* b = heroes.Get();
        t->Spotlight(b ? b->transform().Position() : t->LocalToWorld({190, 80}), 0.8f, Enums::TileType::Purple, Ring::Once);
        co_await t->Click(heroes, 2, false, false, false);
    }
    if (!(t = self.Get())) co_return;
    t->Release(true);
    t->FairyToY(-100, 0.5f, Ease::InOutQuad, true);
    StateManager::GoTo(SS::Heroes);
    t->VignetteOut(0.2f);
    co_await Wait::NextFrame();
    if (!(t = self.Get())) co_return;
    // Hero 0 is the one this lesson is built on; the blinking is ended again once the details are
    // asked for.
    if (UI_HeroCard* card = RosterCard(0)) card->BlinkHero(true);
    HideTeamBack();
    co_await Wait::Seconds(0.5f);
    if (!(t = self.Get())) co_return;
    if (UI_MainScreen* m = UI_MainScreen::Instance().Get()) m->ToggleTeamNotification(false, false);
    t->SayHeld("tutorial_13_line4");
    // A place for the case that the card is missing. OnTarget then moves posRef and spotlight onto
    // the real card, and ClickerOnRef reads posRef, so the three must stay in this order.
    if (GameObject* ref = t->posRef.Get()) ref->transform().SetLocalPosition({-126, 182, 0});
    if (TextureWidget* v = t->vignette.Get()) {
        if (GameObject* ref = t->posRef.Get()) v->gameObject().transform().SetPosition(ref->transform().Position());
        v->gameObject().SetActive(true);
        WidgetTweens::Alpha(*v, 0.7f, 0.2f);
    }
    {
        UI_HeroCard* card = RosterCard(0);
        OnTarget(*t, card ? &card->gameObject() : nullptr);
    }
    ClickerOnRef(*t, 300, 200);
    co_await Wait::Seconds(0.5f);
    co_await Wait::NextFrame();
    if (!(t = self.Get())) co_return;
    {
        UI_HeroesPopup* roster = UI_HeroesPopup::Instance().Get();
        const Handle<GameObject> card = roster ? roster->GetTutorial_ClickHeros(0) : Handle<GameObject>{};
        co_await t->Click(card, 1, true, false, false);
    }
    if (!(t = self.Get())) co_return;
    t->Release(true);
    t->VignetteOut(0.2f);
    {
        // The team popup's selection and the roster's transition come before the state change,
        // which takes the hero's data along. The selection reads the hero's index and is skipped
        // without data.
        auto hero = HeroDB::GetData(0);
        if (UI_TeamPopup* team = UI_TeamPopup::Instance().Get(); team && hero) team->SelectWidget(hero->Index);
        if (UI_HeroesPopup* roster = UI_HeroesPopup::Instance().Get()) roster->ShowHeroInfoTransition();
        StateManager::GoTo(SS::HeroDetails, hero);
    }
    HideTeamBack();
    if (UI_HeroCard* card = RosterCard(0)) card->BlinkHero(false);
    co_await Wait::Seconds(1);
    if (!(t = self.Get())) co_return;
    t->DoBlackAni(true, 0.2f, 1);
    t->Focus({-7, -146}, 1700, 0.75f, 0.1f);
    co_await t->Talk("tutorial_13_line5");
    if (!(t = self.Get())) co_return;
    co_await t->Talk("tutorial_13_line6");
    if (!(t = self.Get())) co_return;
    // The spotlight narrows onto the hero's token counter.
    if (TextureWidget* v = t->vignette.Get()) {
        // Without a token counter the spotlight moves 50 to the left of where it stands. Tweens
        // still running on it are killed so that they do not work against the new move.
        UI_TokenWidget* token = HeroToken();
        const Vec3 to = token ? token->gameObject().transform().Position()
                              : VectorX::AddOffsetX(-50, v->gameObject().transform().Position());
        Tweens::Kill(&v->gameObject());
        Tweens::Move(v->gameObject(), to, 0.5f);
        WidgetTweens::Width(*v, 1500, 0.3f);
        WidgetTweens::Alpha(*v, 0.9f, 0.5f)->SetEase(Ease::OutQuad);
    }
    co_await Wait::Seconds(0.5f);
    if (!(t = self.Get())) co_return;
    // Read only after the half-second move, so the touch area lies where the spotlight has come to
    // rest.
    if (TextureWidget* v = t->vignette.Get()) t->ClickerAt(v->gameObject().transform().Position(), 160, 160);
    co_await Wait::Seconds(0.5f);
    if (!(t = self.Get())) co_return;
    t->SayHeld("tutorial_13_line7");
    if (UI_TokenWidget* token = HeroToken()) token->BlinkToken(true);
    {
        UI_TokenWidget* token = HeroToken();
        const Handle<GameObject> counter = token ? token->gameObject().GetHandle() : Handle<GameObject>{};
        co_await t->Click(counter, 2, false, false, false);
    }
    if (!(t = self.Get())) co_return;
    t->Release(true);
    if (UI_TokenWidget* token = HeroToken()) {
        token->BlinkToken(false);
        token->OnItemClick();
    }
    t->VignetteOut(0.3f);
    co_await t->Talk("tutorial_13_line8");
    if (!(t = self.Get())) co_return;
    co_await t->Talk("tutorial_13_line9");
    co_await Wait::Seconds(0.5f);
    if (!(t = self.Get())) co_return;
    t->SayHeld("tutorial_13_line10");
    // The same order as at the hero card: a fixed place first, then the real row if there is one,
    // and the touch area last, from posRef.
    t->Focus({0, 130}, 2500, 0.5f, 0.5f);
    {
        UI_ItemPopup* sources = UI_ItemPopup::Instance().Get();
        GameObject* row = sources ? sources->GetTutorialItem(1) : nullptr;
        OnTarget(*t, row);
        ClickerOnRef(*t, 500, 110);
        const Handle<GameObject> source = row ? row->GetHandle() : Handle<GameObject>{};
        co_await t->Click(source, 2, true, false, false);
    }
    if (!(t = self.Get())) co_return;
    t->Release(true);
    {
        // Forest level 3 with its drop available, whatever level was lost.
        auto node = std::make_shared<StarNodeData>();
        node->IsBoss = false;
        node->IsDropAvailable = true;
        node->Stage = Enums::StageType::Forest;
        // Counted from zero, so 2 is the third level. The data lookup and the session below use
        // the same number, and all of them have to agree.
        node->LevelIndex = 2;
        node->StarProgress = 0;
        node->ChapterIndex = 0;
        node->MyLevelData = LevelDB::GetSubLevel(Enums::StageType::Forest, 2);
        GameSession::CurrentStage = Enums::StageType::Forest;
        GameSession::CurrentLevelIndex = 2;
        // The map popup is given the node before the state change to its details; QuickLoot is
        // later called on this same popup.
        if (UI_ZonePopup* zone = UI_ZonePopup::Instance().Get()) zone->NodeClickedFromItemPopup(node);
        StateManager::GoTo(SS::LevelDetails, node);
    }
    t->VignetteOut(0.3f);
    t->FairyToY(205, 0.5f, Ease::InOutQuad, false);
    co_await Wait::NextFrame();
    if (!(t = self.Get())) co_return;
    co_await t->Talk("tutorial_13_line11");
    if (!(t = self.Get())) co_return;
    co_await t->Talk("tutorial_13_line12");
    co_await Wait::Seconds(0.5f);
    if (!(t = self.Get())) co_return;
    t->SayHeld("tutorial_13_line13");
    t->DoBlackAni(true, 0.2f, 1);
    {
        UI_ZonePopup* zone = UI_ZonePopup::Instance().Get();
        GameObject* raid = zone ? zone->GetTutorialRaidNode() : nullptr;
        t->Focus({50, 40}, 3800, 0.75f, 0.3f);
        OnTarget(*t, raid);
        // Taken from the spotlight, not from posRef, so lit place and touch area agree even when
        // there is no raid button.
        if (TextureWidget* v = t->vignette.Get()) t->ClickerAt(v->gameObject().transform().Position(), 520, 110);
        const Handle<GameObject> button = raid ? raid->GetHandle() : Handle<GameObject>{};
        co_await t->Click(button, 2, false, false, false);
    }
    if (!(t = self.Get())) co_return;
    t->PlayClickSound();
    t->DoBlackAni(false, 0.2f, 1);
    t->Release(false);
    if (UI_ZonePopup* zone = UI_ZonePopup::Instance().Get()) zone->QuickLoot();
    t->VignetteOut(0.5f);
    t->FairyToY(-500, 0.5f, Ease::OutBack, false);
    t->FaderTo(0, 0.5f);
    co_await Wait::Seconds(0.3f);
    if (!(t = self.Get())) co_return;
    // The results popup takes the player's taps until its prizes are in; it lowers WaitTrigger.
    if (Widget* c = t->clickBlocker.Get()) c->gameObject().SetActive(false);
    // Raised here, lowered by the popup. The 0.3 seconds before it give the popup time to appear,
    // as the first pass of the loop already looks for it.
    Tutorial::WaitTrigger = true;
    while (Tutorial::WaitTrigger) {
        // Looked for in every frame, not just at the start: if the popup vanishes, nothing is left
        // to lower the flag and the loop would never end.
        if (!UI_ResultsPopup::Instance) {
            // No results to wait for (none opened, or closed before its reveal ended).
            Log::Warning("Tutorial: no quick-loot results popup; the quick-loot lesson goes on");
            Tutorial::WaitTrigger = false;
            break;
        }
        co_await Wait::NextFrame();
        if (!(t = self.Get())) co_return;
    }
    // The overlay comes back before she speaks again: first visible, then swallowing taps outside
    // the touch areas as before.
    t->FaderTo(1, 0.2f);
    if (Widget* c = t->clickBlocker.Get()) c->gameObject().SetActive(true);
    t->FairyToY(-100, 0.5f, Ease::OutBack, false);
    co_await t->Talk("tutorial_13_line14");
    if (!(t = self.Get())) co_return;
    t->Focus({-168, 325}, 2200, 0.7f, 0.3f);
    // Lines 16 and 17 are not part of this lesson.
    const std::vector<std::string> lines = {"tutorial_13_line15", "tutorial_13_line18", "tutorial_13_line19"};
    for (const std::string& key : lines) {
        co_await t->Talk(key);
        if (!(t = self.Get())) co_return;
    }
    t->FairyToY(105, 0.5f, Ease::InOutQuad, false);
    co_await Wait::Seconds(0.3f);
    if (!(t = self.Get())) co_return;
    co_await t->SayTap("tutorial_13_line20");
    if (!(t = self.Get())) co_return;
    t->Release(false);
    t->VignetteOut(0.3f);
    t->FairyToY(-500, 0.5f, Ease::OutBack, false);
    t->FaderTo(0, 0.5f);
    if (UI_ZonePopup* zone = UI_ZonePopup::Instance().Get()) zone->BackClicked();
    // As long as the fader's fade, so the overlay is destroyed only when its pictures have become
    // transparent.
    co_await Wait::Seconds(0.5f);
    // RegisterTutorial blocks the back key for as long as Tutorial::Instance() gives an overlay,
    // so a lesson has to end by destroying its own.
    if ((t = self.Get())) Destroy(&t->gameObject());
}

// Goes from the lobby to the map and its dark-mode button, with the same check of self after waits
// as the quick-loot lesson. Both taps are marked by a looping ring, which has to be stopped with
// RingOut once the tap is made.
Routine Tutorial::_Tut_14_DarkMode_Intro(Handle<Tutorial> self) {
    Tutorial* t = self.Get();
    if (!t) co_return;
    // The fader carries blackout, spotlight and fairy, so none of them shows while the lesson
    // still waits at the gate.
    if (Widget* f = t->fader.Get()) f->SetAlpha(0);
    co_await Wait::NextFrame();
    if (!(t = self.Get())) co_return;
    co_await t->PopupGate();
    if (!(t = self.Get())) co_return;
    // Set after the gate but before the first line: a lesson that never got past the gate stays
    // open, one broken off later does not.
    TutorialManager::CompleteTutorialMoment(Moment::DarkModeIntro);
    co_await t->PopInEntrance(2);
    for (int line = 1; line <= 4; ++line) {
        if (!(t = self.Get())) co_return;
        co_await t->Talk("tutorial_14_line" + std::to_string(line));
    }
    co_await Wait::Seconds(0.3f);
    if (!(t = self.Get())) co_return;
    t->SayHeld("tutorial_14_line5");
    {
        UI_MainScreen* lobby = UI_MainScreen::Instance().Get();
        GameObject* play = lobby ? lobby->playButton.Get() : nullptr;
        // Without a play button the spotlight goes to the world origin and Click gets an empty
        // handle.
        t->Spotlight(play ? play->transform().Position() : Vec3{0, 0, 0}, 0.8f, Enums::TileType::Yellow, Ring::Looping,
                     2400);
        co_await t->Click(play ? play->GetHandle() : Handle<GameObject>{}, 2, false, false, false);
    }
    if (!(t = self.Get())) co_return;
    t->Release(true);
    ClickerOff(*t);
    BottomGradient(*t, 1, 0.2f);
    RingOut(*t);
    if (auto sm = SoundManager::Instance()) sm->PlaySfx(AudioConfig::Jump);
    StateManager::GoTo(SS::Zone);
    t->VignetteOut(0.2f);
    t->DoBlackAni(true, 0.2f, 1);
    co_await Wait::Seconds(1);
    if (!(t = self.Get())) co_return;
    co_await t->Talk("tutorial_14_line6");
    if (!(t = self.Get())) co_return;
    co_await t->Talk("tutorial_14_line7");
    if (!(t = self.Get())) co_return;
    {
        UI_DarkModeButton* button = UI_DarkModeButton::Instance().Get();
        t->Spotlight(button ? button->GetButtonPos() : Vec3{0, 0, 0}, 0.8f, Enums::TileType::Purple, Ring::Looping,
                     2400);
        t->FairyToY(-440, 0.2f, Ease::InOutQuad, true);
    }
    co_await Wait::Seconds(0.4f);
    co_await Wait::NextFrame();
    if (!(t = self.Get())) co_return;
    {
        // Fetched again, since the pointer from before the two waits may no longer be good.
        UI_DarkModeButton* button = UI_DarkModeButton::Instance().Get();
        GameObject* dark = button ? button->GetTutorialDarkButton() : nullptr;
        co_await t->Click(dark ? dark->GetHandle() : Handle<GameObject>{}, 2, false, false, false);
    }
    if (!(t = self.Get())) co_return;
    t->Release(true);
    RingOut(*t);
    if (UI_DarkModeButton* button = UI_DarkModeButton::Instance().Get()) {
        // The script presses the button first and disables it only afterwards, so that the press
        // itself still goes through.
        button->ButtonClicked();
        button->DisableButton();
    }
    ClickerOff(*t);
    t->VignetteOut(0.2f);
    t->DoBlackAni(true, 0.2f, 1);
    BottomGradient(*t, 1, 0);
    co_await Wait::Seconds(0.5f);
    if (!(t = self.Get())) co_return;
    t->FairyToY(20, 0.7f, Ease::OutBack, false);
    for (int line = 8; line <= 11; ++line) {
        if (!(t = self.Get())) co_return;
        co_await t->Talk("tutorial_14_line" + std::to_string(line));
    }
    if (!(t = self.Get())) co_return;
    t->VignetteOut(0.3f);
    t->FairyToY(-500, 0.5f, Ease::OutBack, false);
    t->FaderTo(0, 0.5f);
    if (UI_ZonePopup* zone = UI_ZonePopup::Instance().Get()) zone->MainClicked();
    co_await Wait::Seconds(0.5f);
    if ((t = self.Get())) Destroy(&t->gameObject());
}

// Unlike the two lessons above, this one marks its moment complete only near the end, so a run
// broken off earlier leaves it open. The path is lobby, map, the row's "normal" button, then out
// through the map's main button.
Routine Tutorial::_Tut_18_UnLockNormal(Handle<Tutorial> self) {
    Tutorial* t = self.Get();
    if (!t) co_return;
    co_await Wait::Seconds(1);
    if (!(t = self.Get())) co_return;
    co_await t->PopupGate();
    if (!(t = self.Get())) co_return;
    co_await t->RiseEntrance();
    if (!(t = self.Get())) co_return;
    co_await t->Talk("tutorial_18_line1");
    if (!(t = self.Get())) co_return;
    co_await t->Talk("tutorial_18_line2");
    if (!(t = self.Get())) co_return;
    t->FairyToY(-400, 0.5f, Ease::OutBack, false);
    {
        UI_MainScreen* lobby = UI_MainScreen::Instance().Get();
        GameObject* play = lobby ? lobby->playButton.Get() : nullptr;
        const Vec3 at = play ? play->transform().Position() : Vec3{0, 0, 0};
        co_await t->WaitClickBtnAction(play ? play->GetHandle() : Handle<GameObject>{}, {0, 90, 0}, {200, 100}, at,
                                       true, false, true);
    }
    if (!(t = self.Get())) co_return;
    Report(Guide::EnterBattle1);
    if (UI_MainScreen* lobby = UI_MainScreen::Instance().Get()) lobby->GoToZoneSelection();
    // The screen change need not be instant: polling the state holds the lesson until the map is
    // the current screen or the overlay is gone.
    while (StateManager::ScreenState() != SS::Zone) {
        co_await Wait::NextFrame();
        if (!(t = self.Get())) co_return;
    }
    co_await Wait::Seconds(0.5f);
    if (!(t = self.Get())) co_return;
    t->DoBlackAni(true, 0.5f, 1);
    co_await Wait::NextFrame();
    if (!(t = self.Get())) co_return;
    {
        Orsina::Quillmoor_ModeButtonMgr* row = ModeRow();
        GameObject* normal = row ? row->GetTutorialButton("normal") : nullptr;
        // A map without the row or the button skips spotlight and tap; the lesson then goes on
        // with the island.
        if (normal) {
            const Vec3 at = normal->transform().Position();
            // One world position serves reference, spotlight and touch area, so the lit spot is
            // also the one that takes the tap.
            if (GameObject* ref = t->posRef.Get()) ref->transform().SetPosition(at);
            if (TextureWidget* v = t->vignette.Get()) {
                v->gameObject().SetActive(true);
                v->gameObject().transform().SetPosition(at);
                v->SetWidth(2400);
                v->SetHeight(2400);
                WidgetTweens::Alpha(*v, 0.8f, 0.2f);
            }
            t->ClickerAt(at, 170, 180);
            co_await t->Click(normal->GetHandle(), 2, false, false, true, true);
            if (!(t = self.Get())) co_return;
        }
        // The row may have gone while the player tapped; the selection looks it up again.
        if (Orsina::Quillmoor_ModeButtonMgr* again = ModeRow()) again->TutorialEventAction();
    }
    co_await Wait::Seconds(0.5f);
    if (!(t = self.Get())) co_return;
    {
        // With a notch both places depend on the offset: at 50 the touch area goes to 50 + 10 = 60
        // and the spotlight to 60 - 50 = 10. Without one they are 40 and 90.
        const bool notch = Boot::IsiPhoneX();
        const float offset = static_cast<float>(iPhoneXAutoOffset::OffsetSize);
        t->ClickerAt(t->LocalToWorld({40, notch ? offset + 10 : 40.0f}), 520, 200);
        t->Focus({40, notch ? 60 - offset : 90.0f}, 2800, 0.6f, 0.3f);
        UI_ZonePopup* zone = UI_ZonePopup::Instance().Get();
        // An empty list has no front(), so it is tested first; the island is then null.
        GameObject* island = zone && !zone->islands.empty() ? zone->islands.front().Get() : nullptr;
        // The copy lives only for this tap: made under the touch area and destroyed as soon as
        // Click returns, before the map is left.
        Handle<GameObject> clone = t->CloneButtonItem(island, t->Clicker.Get(), 2);
        t->ChangeButtonDepth(clone.Get(), true);
        RemoveItemBoxClider(clone.Get());
        co_await t->Click(zone ? zone->mainButton : Handle<GameObject>{}, 2, false, false, true, true);
        if (!(t = self.Get())) co_return;
        if (GameObject* c = clone.Get()) DestroyImmediate(c);
    }
    Report(Guide::EnterBattle2);
    t->PlayClickSound();
    if (UI_ZonePopup* zone = UI_ZonePopup::Instance().Get()) zone->MainClicked();
    co_await Wait::NextFrame();
    if (!(t = self.Get())) co_return;
    t->VignetteOut(0.3f);
    t->FaderTo(0, 0.5f);
    TutorialManager::CompleteTutorialMoment(Moment::UnLockNormal);
    co_await Wait::Seconds(0.5f);
    if ((t = self.Get())) Destroy(&t->gameObject());
}

}  // namespace qm
