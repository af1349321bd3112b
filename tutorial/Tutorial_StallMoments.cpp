// The moments that start from the village or lead to the chests: the first golden chest, hero
// 3's unlock after the Mushroom stall's, the gem chest after the Bee stall's unlock and the
// spirit after another stall's unlock. The three unlock moments take the place of the stall unlock speech and drive the stall's inauguration
// through UI_StallUnlockPopup::Animating.
#include <string>
#include <vector>

#include "battle/effects/FXManager.h"
#include "data/Tuning.h"
#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "heroes/growth/UI_CharacterInfo.h"
#include "heroes/roster/UI_HeroesPopup.h"
#include "heroes/team/UI_TeamPopup.h"
#include "heroes/tiles/UI_HeroCard.h"
#include "heroes/spirit/UI_SpiritPopup.h"
#include "lobby/UI_MainScreen.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/Boot.h"
#include "shell/boot/GeneralManager.h"
#include "shell/hud/UI_HUD.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/VectorX.h"
#include "shop/UI_ChestPopup.h"
#include "shop/UI_NewStore.h"
#include "profile/StoreData.h"
#include "stalls/StoreManager.h"
#include "stalls/UI_StallUnlockPopup.h"
#include "stalls/UI_Store.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialManager.h"

namespace qm {

namespace {
using Moment = Enums::TutorialMoment;
using SS = Enums::ScreenState;
using CP = UI_ChestPopup::ChestsPages;

void Complete(Moment m) { TutorialManager::CompleteTutorialMoment(m); }
void RaiseTutorial(bool on) {
    if (Events* hub = Events::Instance().Get()) hub->UI_TUTORIAL(on);
}
UI_MainScreen* Lobby() { return UI_MainScreen::Instance().Get(); }
// Takes a pointer to member so that one lookup serves both the shop and the team button. Without a
// lobby the result is an empty handle, which ButtonPlace turns into the reference place.
Handle<GameObject> LobbyButton(Handle<GameObject> UI_MainScreen::*button) {
    UI_MainScreen* m = Lobby();
    return m ? m->*button : Handle<GameObject>{};
}
// The lobby button's place, or the reference layout's local place when the lobby has none.
Vec3 ButtonPlace(Tutorial& t, Handle<GameObject> UI_MainScreen::*button, Vec2 reference) {
    GameObject* b = LobbyButton(button).Get();
    return b ? b->transform().Position() : t.LocalToWorld(reference);
}
// Null both when no popup is open and when the instance is of another type, so callers need just
// one check.
UI_ChestPopup* Chests() { return dynamic_cast<UI_ChestPopup*>(UI_ChestPopup::Instance.Get()); }

// The shop opened on its chests tab at a chest page; the chests screen keeps the page while an
// overlay lives.
void OpenChests(CP page) {
    // The page is a static, written before either state change so that the chests screen already
    // finds it when it opens.
    UI_ChestPopup::ChestsPage = page;
    StateManager::GoTo(SS::Shop);
    // Looked up after the change to Shop, so that a store which that change brings up can be
    // found. If there is none, the Chests state is entered directly.
    if (UI_NewStore* store = UI_NewStore::instance().Get())
        store->GoToChest(-1);
    else
        StateManager::GoTo(SS::Chests);
}

// Opens the chest of the page the moment chose (the chests screen starts on the golden chest).
void OpenChosenChest(CP page) {
    UI_ChestPopup* chests = Chests();
    if (!chests) {
        Log::Warning("Tutorial: the chests screen is not open; no chest opened");
        return;
    }
    // The enumerator's value doubles as the index to centre on, so the order of ChestsPages
    // matters here.
    chests->CenterOn(static_cast<int>(page));
    // OnChestClicked takes no argument, so the chosen page has to be in place before the call.
    // Writing it after CenterOn makes this value the last one set.
    UI_ChestPopup::ChestsPage = page;
    chests->OnChestClicked();
}

// Prefix, speed and loop flag are set before the reset, so the clip starts from the first frame of
// the new set. An attack clip is played once and does not lead back to idle by itself: the caller
// has to ask for "Fairy_idle_" afterwards.
void FairyAnimation(Tutorial& t, const char* prefix, int fps, bool loop) {
    SpriteAnimation* a = t.fairyAnimation.Get();
    if (!a) return;
    a->SetNamePrefix(prefix);
    a->framesPerSecond = fps;
    a->loop = loop;
    a->ResetToBeginning();
    a->Play();
}

// Both ends are included: ("tutorial_07_line", 1, 4) gives tutorial_07_line1 to tutorial_07_line4.
// With from above to the list is empty.
std::vector<std::string> Numbered(const std::string& prefix, int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(prefix + std::to_string(i));
    return out;
}

// Shared by the gem chest and spirit moments. With three keys the fairy's zap falls after
// stall_unlock2.
std::vector<std::string> StallSpeech() { return {"stall_unlock1", "stall_unlock2", "stall_unlock3"}; }

// Uses find, because operator[] would add an entry for a hero without a card. Null means either no
// entry or a card that is gone, and since a card can vanish during a wait, callers look it up
// again instead of keeping the pointer.
UI_HeroCard* RosterCard(int hero) {
    auto& cards = UI_HeroesPopup::AllHeroesCards();
    auto it = cards.find(hero);
    return it == cards.end() ? nullptr : it->second.Get();
}

// Before the fairy rises: the village shows the Mushroom stall that her speech is about.
void CentreOnMushroom() {
    using ET = Enums::EnemyType;
    // Returns at once when the Mushroom stall is already selected. Otherwise the first warning is
    // logged even if the selection is then put right, so on its own it does not mean that the
    // moment failed.
    if (StoreManager::SelectedStore().Type == ET::Mushroom) return;
    Log::Warning("SELECTED STORE ISN'T MUSHROOM!");
    // The selection is changed in the main lobby only; in another state the stall stays as it is
    // and the moment goes on regardless.
    if (StateManager::ScreenState() != SS::MainLobby) return;
    StoreManager* manager = StoreManager::Instance().Get();
    const StoreData* mushroom = UserProfile::GetStoreData(ET::Mushroom);
    if (manager && mushroom && mushroom->IsReadyToUnlock())
        manager->SelectStore(mushroom->LevelIndex());
    else
        Log::Warning("MUSHROOM IS NOT READY TOUNLOCK!");
}

// A stall without data counts as locked, just like one with 0 stars; the first star makes it
// unlocked. The hero 3 and gem chest moments ask this before their first wait, so an unlock during
// the waits cannot change whether the speech is given.
bool StallLocked(Enums::EnemyType type) {
    const StoreData* d = UserProfile::GetStoreData(type);
    return !d || d->Stars() <= 0;
}
}  // namespace

// The fairy's stall-unlock speech: the zap after the second-to-last line, then, after the last
// one, the wait until the inauguration has taken its press.
static Routine StallUnlockOpening(Handle<Tutorial> self, std::vector<std::string> keys, float before, float after) {
    // The handle and the keys are passed by value and so live in the coroutine across its waits.
    // The routine ends the same way whether the speech was finished or the tutorial was destroyed,
    // so callers must check their own handle after awaiting it.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        co_await Wait::Seconds(before);
        Tutorial* t = self.Get();
        if (!t) co_return;
        co_await t->SayTap(keys[i]);
        if (after > 0) co_await Wait::Seconds(after);
        if (!(t = self.Get())) co_return;
        // Second-to-last key: with 4 keys this is i = 2, the third line; with 3 keys it is i = 1.
        // A list of fewer than two keys never gets here, and Animating then keeps the value it
        // had.
        if (i + 2 == keys.size()) {
            co_await Wait::Seconds(0.3f);
            if (!(t = self.Get())) co_return;
            // The attack clip gets half a second before idle comes back, and the flash starts only
            // after that, so that it reads as the result of the spell.
            FairyAnimation(*t, "Fairy_attack_", 12, false);
            co_await Wait::Seconds(0.5f);
            if (!(t = self.Get())) co_return;
            FairyAnimation(*t, "Fairy_idle_", 6, true);
            // Animating works in both directions. The moment set it to true to hold the
            // inauguration; clearing it here lets the inauguration go on. The loop after the last
            // line then waits for it to become true again, so whoever takes the press has to set
            // it.
            UI_StallUnlockPopup::Animating = false;
            if (Sprite* f = t->flash.Get()) WidgetTweens::Alpha(*f, 1, 0, 0.5f)->SetEase(Ease::InQuad);
        }
    }
    while (!UI_StallUnlockPopup::Animating) co_await Wait::NextFrame();
    // A further pause after the press, before the moment carries on with its own lines.
    co_await Wait::Seconds(1.5f);
}

// Waits for the level and stall-unlock steps, speaks in the village, leads to the shop button,
// then opens the shop and the golden chest itself. In this and the other moments a raw t is good
// only until the next co_await: the tutorial can be destroyed meanwhile, so t is fetched from self
// again before its next use, and a null ends the routine.
Routine Tutorial::_Tut_06_TreasureChest(Handle<Tutorial> self) {
    Tutorial* t = self.Get();
    if (!t) co_return;
    // The gold-collecting hint is hidden so that it does not compete with this lesson; it is put
    // back after the shop button is pressed if it is still needed.
    if (UI_MainScreen* m = Lobby()) m->ShowTutorial_03_CollectGold(false);
    co_await t->WaitXpLevel();
    if (!(t = self.Get())) co_return;
    co_await t->WaitStallUnLock();
    if (!(t = self.Get())) co_return;
    TutorialManager::SetTutorialMoment(Moment::None);
    // The moment is completed before the lesson is played, so leaving halfway does not leave it
    // open. The gem chest and spirit moments complete theirs near the end instead.
    Complete(Moment::FirstTreasureChest);
    co_await t->PopInEntrance(1.75f);
    co_await Wait::Seconds(0.5f);
    if (!(t = self.Get())) co_return;
    co_await t->Talk("tutorial_06_line1");
    if (!(t = self.Get())) co_return;
    if (UI_MainScreen* m = Lobby()) m->ShowTutorial_06_OpenChest(true);
    // SayHeld is not awaited, unlike Talk: the line stays up while the spotlight and the click
    // area are set, and the press on the button is what moves the lesson on.
    t->SayHeld("tutorial_06_line2");
    t->Spotlight(ButtonPlace(*t, &UI_MainScreen::shopButton, {-175, 80}), 0.8f, Enums::TileType::Purple, Ring::Once);
    co_await t->Click(LobbyButton(&UI_MainScreen::shopButton), 2, false, true, false);
    if (!(t = self.Get())) co_return;
    // Brings the hint hidden at the start back only for a player who has not yet finished the
    // first gold collection.
    if (!UserProfile::IsFirstCollectStoreOver())
        if (UI_MainScreen* m = Lobby()) m->ShowTutorial_03_CollectGold(true);
    t->DoBlackAni(false, 0.2f, 1);
    if (UI_MainScreen* m = Lobby()) m->ShowTutorial_06_OpenChest(false);
    t->Release(true);
    t->FairyToY(-100, 0.5f, Ease::InOutQuad, true);
    OpenChests(CP::GoldenChest);
    t->VignetteOut(0.2f);
    co_await Wait::Seconds(1);
    if (!(t = self.Get())) co_return;
    t->DoBlackAni(true, 0.2f, 1);
    t->Focus({0, -160}, 1800, 0.7f);
    if (GameObject* ref = t->posRef.Get()) t->ClickerAt(ref->transform().Position(), 300, 200);
    co_await t->SayTap("tutorial_06_line3");
    co_await Wait::Seconds(0.5f);
    if (!(t = self.Get())) co_return;
    co_await t->Talk("tutorial_06_line4");
    co_await Wait::Seconds(0.5f);
    if (!(t = self.Get())) co_return;
    t->SayHeld("tutorial_06_line5");
    // The tap area is placed only once the fairy has stopped moving. The handle is checked in
    // every pass, because the tutorial may go away between two frames.
    while (t->animatingFairy) {
        co_await Wait::NextFrame();
        if (!(t = self.Get())) co_return;
    }
    // The area is centred on the vignette, 500 wide, and twice as high on an iPhone X: 160 instead
    // of 80.
    if (TextureWidget* v = t->vignette.Get())
        t->ClickerAt(v->gameObject().transform().Position(), 500, Boot::IsiPhoneX() ? 160 : 80);
    t->DoBlackAni(true, 0.2f, 1);
    co_await t->Click({}, 2, false, true, false, true);
    if (!(t = self.Get())) co_return;
    t->Release(true);
    // Opened before Exit, while the overlay still lives, because that is what makes the chests
    // screen keep the chosen page.
    OpenChosenChest(CP::GoldenChest);
    co_await t->Exit(0.7f, 0.7f);
}

// Leads from the Mushroom stall's speech through the roster to hero 3's details, where the
// figurine gift and the level-up take place. Unlike the other three moments it does not call
// Complete itself; its course depends on WaitTrigger being raised during the gift.
Routine Tutorial::_Tut_07_UnlockPrimm(Handle<Tutorial> self) {
    constexpr int kPrimm = 3;
    Tutorial* t = self.Get();
    if (!t) co_return;
    // Lowered again on both paths that close the lesson: when the gift did not run and at the
    // normal end.
    RaiseTutorial(true);
    // As with the gem chest: the inauguration is held from the moment's first frame.
    const bool opening = StallLocked(Enums::EnemyType::Mushroom);
    UI_StallUnlockPopup::Animating = true;
    co_await t->WaitXpLevel();
    if (!(t = self.Get())) co_return;
    TutorialManager::SetTutorialMoment(Moment::None);
    // The team notification stays on until the hero details have been opened, where it is switched
    // off again.
    if (UI_MainScreen* m = Lobby()) m->ToggleTeamNotification(true, false);
    CentreOnMushroom();
    co_await t->RiseEntrance();
    if (!(t = self.Get())) co_return;
    // When the stall was already open at the start, all six opening lines are skipped and the
    // lesson begins with tutorial_07_line7.
    if (opening) {
        co_await StallUnlockOpening(self, Numbered("tutorial_07_line", 1, 4), 0.3f, 0);
        if (!(t = self.Get())) co_return;
        if (Sprite* b = t->blackout.Get()) {
            // A fade still running on the blackout would work against the new one, so it is
            // stopped first. The one-second wait below covers the new fade.
            Tweens::Kill(&b->gameObject());
            WidgetTweens::Alpha(*b, 0.5f, 1)->SetEase(Ease::OutQuad);
        }
        co_await Wait::Seconds(1);
        if (!(t = self.Get())) co_return;
        co_await t->Talk("tutorial_07_line5");
        if (!(t = self.Get())) co_return;
        co_await t->Talk("tutorial_07_line6");
        if (!(t = self.Get())) co_return;
    }
    co_await Wait::Seconds(0.3f);
    if (!(t = self.Get())) co_return;
    t->SayHeld("tutorial_07_line7");
    t->Spotlight(ButtonPlace(*t, &UI_MainScreen::teamButton, {190, 80}), 0.8f, Enums::TileType::Purple, Ring::Once);
    co_await t->Click(LobbyButton(&UI_MainScreen::teamButton), 2, false, true, true);
    if (!(t = self.Get())) co_return;
    t->Release(true);
    t->FairyToY(-80, 0.5f, Ease::InOutQuad, true);
    StateManager::GoTo(SS::Heroes);
    t->VignetteOut(0.2f);
    co_await Wait::Seconds(0.5f);
    if (!(t = self.Get())) co_return;
    // Hero 3's card: where the roster shows it, else the reference layout's place.
    if (UI_HeroCard* card = RosterCard(kPrimm)) card->Highlight(0.5f);
    t->SayHeld("tutorial_07_line8");
    t->DoBlackAni(true, 0.5f, 1);
    t->Focus({126, -100}, 2400, 0.8f);
    // The card's real position replaces the place given to Focus; without a card {126, -100}
    // stands. This has to come before ClickerAt, which reads posRef.
    if (UI_HeroCard* card = RosterCard(kPrimm)) {
        const Vec3 at = card->gameObject().transform().Position();
        if (GameObject* ref = t->posRef.Get()) ref->transform().SetPosition(at);
        if (TextureWidget* v = t->vignette.Get()) v->gameObject().transform().SetPosition(at);
    }
    if (GameObject* ref = t->posRef.Get()) t->ClickerAt(ref->transform().Position(), 300, 200);
    while (t->animatingFairy) {
        co_await Wait::NextFrame();
        if (!(t = self.Get())) co_return;
    }
    // Kept as a handle because the copy is removed only after the wait for the tap, by which time
    // it may already be gone.
    Handle<GameObject> clone;
    if (UI_HeroCard* card = RosterCard(kPrimm)) card->BlinkHero(true);
    if (UI_HeroesPopup* roster = UI_HeroesPopup::Instance().Get()) {
        roster->ShowTutorial_07_ClickHeros(true);
        if (GameObject* source = roster->GetTutorial_ClickHeros(kPrimm).Get()) {
            clone = t->CloneButtonItem(source, t->Clicker.Get(), 1);
            RemoveItemBoxClider(clone.Get());
            t->ChangeButtonDepth(clone.Get(), true);
            // The copy is the card's picture only: its hero sprite blinks as the card's does.
            if (GameObject* c = clone.Get())
                if (GameObject* hero = c->FindChild("HeroSprite"))
                    if (Sprite* s = hero->GetComponent<Sprite>()) {
                        // The colour is read before the tween starts, so each swing runs between
                        // the same two values: a channel of 0.4 goes to 0.8 in 0.3 seconds and
                        // back in another 0.3. The loop has no end of its own; it lasts until the
                        // copy is destroyed after the tap.
                        const Color base = s->GetColor();
                        WidgetTweens::ColorTo(*s, base, base * 2.0f, 0.3f)->SetLoops(-1, LoopType::Yoyo);
                    }
        }
    }
    co_await t->WaitClickAction({}, 2, false, false, false);
    if (!(t = self.Get())) co_return;
    if (UI_HeroesPopup* roster = UI_HeroesPopup::Instance().Get()) roster->ShowTutorial_07_ClickHeros(false);
    if (GameObject* c = clone.Get()) Destroy(c);
    t->Release(true);
    if (UI_HeroCard* card = RosterCard(kPrimm)) card->BlinkHero(false);
    t->VignetteOut(0.2f);
    {
        auto primm = HeroDB::GetData(kPrimm);
        // The team popup is addressed by the Index in the hero's data, not by the hero number 3,
        // and is skipped when there is no data.
        if (UI_TeamPopup* team = UI_TeamPopup::Instance().Get(); team && primm) team->SelectWidget(primm->Index);
        if (UI_HeroesPopup* roster = UI_HeroesPopup::Instance().Get()) roster->ShowHeroInfoTransition();
        StateManager::GoTo(SS::HeroDetails, primm);
    }
    if (UI_MainScreen* m = Lobby()) m->ToggleTeamNotification(false, false);
    co_await Wait::Seconds(0.7f);
    if (!(t = self.Get())) co_return;
    t->DoBlackAni(true, 0.2f, 1);
    t->Focus({-7, -146}, 1700, 0.75f, 0.1f);
    co_await t->Talk("tutorial_07_line9");
    if (!(t = self.Get())) co_return;
    co_await t->Talk("tutorial_07_line10");
    if (!(t = self.Get())) co_return;
    t->DoBlackAni(false, 0.2f, 1);
    // WaitTrigger is static and may still be true from earlier use. Cleared before the gift
    // starts, it can only end the loop below for this gift; clearing it later could wipe out the
    // signal.
    Tutorial::WaitTrigger = false;
    FairyAnimation(*t, "Fairy_attack_", 12, false);
    co_await Wait::Seconds(0.3f);
    if (!(t = self.Get())) co_return;
    if (Sprite* h = t->highlight.Get()) {
        Tweens::Kill(&h->gameObject());
        h->gameObject().SetActive(true);
        if (TextureWidget* v = t->vignette.Get()) h->gameObject().transform().SetPosition(v->gameObject().transform().Position());
        WidgetTweens::Alpha(*h, 1, 0, 1)->SetEase(Ease::OutQuad);
    }
    // The hero details count the figurines up, grant them and raise WaitTrigger. A gift that
    // cannot run (no details panel, or no tutorial in this scene) ends without raising it: the
    // lesson then leaves the screen to the player rather than holding it shut, its bit clear.
    RoutineHandle gift;
    // Without a details panel the handle stays empty and does not count as running, so the loop
    // below ends at once and the fallback is taken.
    if (UI_CharacterInfo* details = UI_CharacterInfo::Instance().Get()) gift = details->StartCoroutine(details->_Tut_PrimmGiveaway());
    while (!Tutorial::WaitTrigger && gift.IsRunning()) {
        co_await Wait::NextFrame();
        if (!(t = self.Get())) co_return;
    }
    // The loop ends in two ways, so the trigger is tested again: still false means that the gift
    // ended without raising it.
    if (!Tutorial::WaitTrigger) {
        Log::Warning("Tutorial: hero " + std::to_string(kPrimm) + "'s figurine gift did not run; UnlockPrimm left for later");
        RaiseTutorial(false);
        co_await t->Exit(0.7f, 0.7f);
        co_return;
    }
    t->endFairy = true;
    FairyAnimation(*t, "Fairy_idle_", 6, true);
    if (Sprite* f = t->flash.Get()) WidgetTweens::Alpha(*f, 1, 0, 0.5f)->SetEase(Ease::InQuad);
    co_await t->Talk("tutorial_07_line11");
    if (!(t = self.Get())) co_return;
    t->VignetteOut(0.2f);
    if (GameObject* ref = t->posRef.Get()) {
        ref->transform().SetLocalPosition({0, -250, 0});
        t->ClickerAt(ref->transform().Position(), 550, 120);
    }
    co_await Wait::Seconds(0.5f);
    if (!(t = self.Get())) co_return;
    t->DoBlackAni(true, 0.2f, 1);
    {
        UI_CharacterInfo* details = UI_CharacterInfo::Instance().Get();
        // Without a details panel Click gets an empty handle, and the tap area set above is all
        // the lesson has to go by.
        const Handle<GameObject> levelUp = details ? details->LevelUpButton : Handle<GameObject>{};
        t->SayHeld("tutorial_07_line12");
        co_await t->Click(levelUp, 2, false, true, true);
    }
    if (!(t = self.Get())) co_return;
    // Recorded after the tap but before LevelUpClicked, so code run by the level-up already finds
    // the guide marked as over.
    UserProfile::SetIsFirstPrimmGuideOver(true);
    t->Release(true);
    // With the figurines complete the details' own level-up unlocks the hero.
    if (UI_CharacterInfo* details = UI_CharacterInfo::Instance().Get()) details->LevelUpClicked();
    // The fairy's way out takes 0.7 seconds, the same as the wait below, so the object is
    // destroyed only after she has left.
    t->FairyToY(-500, 0.7f, Ease::OutBack, false);
    t->FaderTo(0, 0.5f);
    co_await Wait::Seconds(0.7f);
    if (!(t = self.Get())) co_return;
    t->DoBlackAni(false, 0.2f, 1);
    RaiseTutorial(false);
    Destroy(&t->gameObject());
}

// Same opening as hero 3's moment, but the lesson ends in a paid chest: the gems are first only
// shown, then granted together with the chest's opening after the last tap.
Routine Tutorial::_Tut_08_MagicChest(Handle<Tutorial> self) {
    Tutorial* t = self.Get();
    if (!t) co_return;
    RaiseTutorial(true);
    // The stall's inauguration starts with the moment and is held from its first frame, so that
    // its zap waits for the fairy's spell.
    const bool opening = StallLocked(Enums::EnemyType::Bee);
    UI_StallUnlockPopup::Animating = true;
    co_await t->WaitXpLevel();
    if (!(t = self.Get())) co_return;
    TutorialManager::SetTutorialMoment(Moment::None);
    co_await t->RiseEntrance();
    if (!(t = self.Get())) co_return;
    // Half a second before each line and 0.2 seconds after it, where hero 3's speech uses 0.3 and
    // none.
    if (opening) co_await StallUnlockOpening(self, StallSpeech(), 0.5f, 0.2f);
    if (!(t = self.Get())) co_return;
    if (Sprite* b = t->blackout.Get()) {
        Tweens::Kill(&b->gameObject());
        WidgetTweens::Alpha(*b, 0.5f, 1)->SetEase(Ease::OutQuad);
    }
    if (UI_MainScreen* m = Lobby()) m->CheckForShopAndChest();
    co_await Wait::Seconds(1);
    if (!(t = self.Get())) co_return;
    co_await t->Talk("tutorial_08_line1");
    if (!(t = self.Get())) co_return;
    co_await t->Talk("tutorial_08_line2");
    if (!(t = self.Get())) co_return;
    t->SayHeld("tutorial_08_line3");
    t->Spotlight(ButtonPlace(*t, &UI_MainScreen::shopButton, {-180, 85}), 0.85f, Enums::TileType::Purple, Ring::Once);
    if (UI_MainScreen* m = Lobby()) m->ShowTutorial_06_OpenChest(true);
    co_await t->Click(LobbyButton(&UI_MainScreen::shopButton), 2, false, false, false);
    if (!(t = self.Get())) co_return;
    if (UI_MainScreen* m = Lobby()) m->ShowTutorial_06_OpenChest(false);
    t->Release(true);
    t->FairyToY(-80, 0.5f, Ease::InOutQuad, true);
    OpenChests(CP::GemChest);
    t->VignetteOut(0.2f);
    co_await t->Talk("tutorial_08_line4");
    if (!(t = self.Get())) co_return;
    co_await t->Talk("tutorial_08_line5");
    if (!(t = self.Get())) co_return;
    const Tuning::IntArray costs = Tuning::GemChestCosts();
    // The gift equals the first entry of the cost table: with costs of 300 and 2700 it would be
    // 300. An empty table gives 0, and the lesson still runs to its end.
    const int amount = costs.empty() ? 0 : costs[0];
    {
        // The gems fly from 100 above the fairy, or from the origin if her animation is gone.
        Vec3 from{0, 0, 0};
        if (SpriteAnimation* a = t->fairyAnimation.Get()) from = VectorX::AddOffsetY(100, a->gameObject().transform().Position());
        UI_HUD* hud = UI_HUD::Instance().Get();
        if (FXManager* fx = FXManager::Instance().Get(); fx && hud)
            fx->ShowFlyingItemFX(from, hud->GetGemsPos(), amount, Enums::ItemType::Gems);
        // Changes the HUD's count only; the profile is untouched until after the last tap. A
        // lesson that ends in between has therefore granted nothing.
        if (hud) hud->AddFakeGems(amount);
        if (UI_ChestPopup* chests = Chests()) chests->UpdateKeys();
    }
    co_await Wait::Seconds(1.2f);
    if (!(t = self.Get())) co_return;
    t->SayHeld("tutorial_08_line6");
    while (t->animatingFairy) {
        co_await Wait::NextFrame();
        if (!(t = self.Get())) co_return;
    }
    t->Focus({0, -160}, 2300, 0.7f, 0.5f);
    if (GameObject* ref = t->posRef.Get()) t->ClickerAt(ref->transform().Position(), 550, 120);
    co_await t->Click({}, 2, false, false, false);
    if (!(t = self.Get())) co_return;
    t->Release(true);
    t->FairyToY(-500, 0.5f, Ease::OutBack, false);
    t->VignetteOut(0.5f);
    t->FaderTo(0, 0.5f);
    co_await Wait::Seconds(0.1f);
    if (!(t = self.Get())) co_return;
    // The gems, the chest and the done bit in one step: the grant cannot repeat, and is not lost
    // without the bit being lost with it.
    const int before = UserProfile::Gems();
    // The balance is read once, so the report and the grant agree: with 50 gems and a gift of 300
    // both use 350. From here to the wait below nothing suspends, so no other coroutine can change
    // the balance in between.
    Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForGem(amount, DataUpEnums::CostPotID::None,
                                                                DataUpEnums::AddPotID::TutorialMagicChest, before,
                                                                before + amount);
    // Must come before the chest is opened, so that the profile really holds the gems when the
    // chest is clicked.
    UserProfile::SetGems(before + amount);
    OpenChosenChest(CP::GemChest);
    Complete(Moment::MagicChest);
    UserProfile::SetIsFirstGemChestGuideOver(true);
    RaiseTutorial(false);
    co_await Wait::Seconds(0.5f);
    if (!(t = self.Get())) co_return;
    // Reads the profile again instead of using before + amount, because opening the chest may have
    // spent gems. This brings the HUD from its shown-only count to the real one.
    if (UI_HUD* hud = UI_HUD::Instance().Get()) hud->StartCoroutine(hud->UpdateGems(UserProfile::Gems()));
    Destroy(&t->gameObject());
}

// Gives the stall speech only when a stall unlock led here, then goes through the roster to the
// spirit screen and its level-up button.
Routine Tutorial::_Tut_17_UnLockSpriter(Handle<Tutorial> self) {
    Tutorial* t = self.Get();
    if (!t) co_return;
    UI_StallUnlockPopup::Animating = true;
    co_await Wait::Seconds(1);
    if (!(t = self.Get())) co_return;
    co_await t->PopupGate();
    if (!(t = self.Get())) co_return;
    TutorialManager::SetTutorialMoment(Moment::None);
    co_await t->RiseEntrance();
    if (!(t = self.Get())) co_return;
    GeneralManager* gm = GeneralManager::Instance().Get();
    // Whether to give the speech comes from the manager's flag, not from a stall's stars, as this
    // moment is not tied to one stall type. It is read after the entrance; without a manager the
    // speech is skipped.
    const bool fromStall = gm && gm->isUnLockStore;
    if (fromStall) co_await StallUnlockOpening(self, StallSpeech(), 0.5f, 0.2f);
    if (!(t = self.Get())) co_return;
    if (Sprite* b = t->blackout.Get()) {
        Tweens::Kill(&b->gameObject());
        WidgetTweens::Alpha(*b, 0.5f, 1)->SetEase(Ease::OutQuad);
    }
    co_await t->Talk("tutorial_17_line1");
    if (!(t = self.Get())) co_return;
    co_await t->Talk("tutorial_17_line2");
    co_await Wait::Seconds(0.5f);
    if (!(t = self.Get())) co_return;
    if (UI_MainScreen* m = Lobby()) m->ShowTutorial_07_OpenHeros(true);
    t->Spotlight(ButtonPlace(*t, &UI_MainScreen::teamButton, {190, 80}), 0.8f, Enums::TileType::Purple, Ring::Once);
    co_await t->Click(LobbyButton(&UI_MainScreen::teamButton), 2, false, true, false);
    if (!(t = self.Get())) co_return;
    if (UI_MainScreen* m = Lobby()) m->ShowTutorial_07_OpenHeros(false);
    t->Release(true);
    t->FairyToY(-80, 0.5f, Ease::InOutQuad, true);
    StateManager::GoTo(SS::Heroes);
    t->VignetteOut(0.2f);
    co_await t->Talk("tutorial_17_line3");
    co_await Wait::Seconds(0.5f);
    if (!(t = self.Get())) co_return;
    t->DoBlackAni(true, 0.5f, 1);
    t->Focus({205, -400}, 2400, 0.8f);
    if (GameObject* ref = t->posRef.Get()) t->ClickerAt(ref->transform().Position(), 170, 180);
    {
        // The block keeps the raw roster pointer from being used after the wait. Click receives a
        // handle instead, empty when there is no roster, and the code below looks the popup up
        // again.
        UI_HeroesPopup* roster = UI_HeroesPopup::Instance().Get();
        co_await t->Click(roster ? roster->SpiritBtn : Handle<GameObject>{}, 0.8f, false, true, true);
    }
    if (!(t = self.Get())) co_return;
    t->Release(true);
    t->VignetteOut(0.2f);
    if (UI_HeroesPopup* roster = UI_HeroesPopup::Instance().Get()) roster->ShowHeroInfoTransition();
    StateManager::GoTo(SS::Spirite);
    co_await Wait::Seconds(0.7f);
    if (!(t = self.Get())) co_return;
    co_await t->Talk("tutorial_17_line4");
    if (!(t = self.Get())) co_return;
    if (auto sm = SoundManager::Instance()) sm->PlaySfx(AudioConfig::Combo);
    co_await t->Talk("tutorial_17_line5");
    if (!(t = self.Get())) co_return;
    t->VignetteOut(0.2f);
    t->ClickerAt(t->LocalToWorld({0, -250}), 550, 120);
    co_await Wait::Seconds(0.5f);
    co_await Wait::NextFrame();
    if (!(t = self.Get())) co_return;
    {
        UI_SpiritPopup* spirit = UI_SpiritPopup::Instance().Get();
        co_await t->Click(spirit ? spirit->LevelUpButton : Handle<GameObject>{}, 2, false, true, false);
    }
    if (!(t = self.Get())) co_return;
    t->Release(true);
    // The popup is fetched anew, since it may have closed while the tap was awaited; in that case
    // no level-up is triggered but the moment still completes.
    if (UI_SpiritPopup* spirit = UI_SpiritPopup::Instance().Get()) spirit->LevelUpClicked();
    t->FairyToY(-500, 0.7f, Ease::OutBack, false);
    t->FaderTo(0, 0.5f);
    GeneralManager::tutorialMoment = Moment::None;
    // Completed only after the level-up press, so a lesson broken off earlier leaves the moment
    // open. It comes before the last wait, so losing the tutorial during the fade no longer
    // matters.
    Complete(Moment::UnLockSpriter);
    co_await Wait::Seconds(0.5f);
    if ((t = self.Get())) Destroy(&t->gameObject());
}

}  // namespace qm
