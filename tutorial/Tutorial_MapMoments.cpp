// The moments that lead from the lobby onto the island map: dark mode's opening and the
// Normal level mode's introduction.
#include <string>

#include "lobby/UI_DarkModeButton.h"
#include "lobby/UI_MainScreen.h"
#include "lobby/loot/Quillmoor_ModeButtonMgr.h"
#include "lobby/map/UI_ZonePopup.h"
#include "platform/core/GameObject.h"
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
#include "shell/state/StateManager.h"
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
    if (over <= 0)
        g->SetAlpha(alpha);
    else
        WidgetTweens::Alpha(*g, alpha, over);
}
// The level-mode row of the island map, when the map has one.
Orsina::Quillmoor_ModeButtonMgr* ModeRow() {
    UI_ZonePopup* zone = UI_ZonePopup::Instance().Get();
    GameObject* row = zone ? zone->levelModeRow.Get() : nullptr;
    if (!row) return nullptr;
    if (auto* m = row->GetComponent<Orsina::Quillmoor_ModeButtonMgr>()) return m;
    return row->GetComponentInChildren<Orsina::Quillmoor_ModeButtonMgr>(true);
}
}  // namespace

Routine Tutorial::_Tut_14_DarkMode_Intro(Handle<Tutorial> self) {
    Tutorial* t = self.Get();
    if (!t) co_return;
    if (Widget* f = t->fader.Get()) f->SetAlpha(0);
    co_await Wait::NextFrame();
    if (!(t = self.Get())) co_return;
    co_await t->PopupGate();
    if (!(t = self.Get())) co_return;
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
        UI_DarkModeButton* button = UI_DarkModeButton::Instance().Get();
        GameObject* dark = button ? button->GetTutorialDarkButton() : nullptr;
        co_await t->Click(dark ? dark->GetHandle() : Handle<GameObject>{}, 2, false, false, false);
    }
    if (!(t = self.Get())) co_return;
    t->Release(true);
    RingOut(*t);
    if (UI_DarkModeButton* button = UI_DarkModeButton::Instance().Get()) {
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
        if (normal) {
            const Vec3 at = normal->transform().Position();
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
        const bool notch = Boot::IsiPhoneX();
        const float offset = static_cast<float>(iPhoneXAutoOffset::OffsetSize);
        t->ClickerAt(t->LocalToWorld({40, notch ? offset + 10 : 40.0f}), 520, 200);
        t->Focus({40, notch ? 60 - offset : 90.0f}, 2800, 0.6f, 0.3f);
        UI_ZonePopup* zone = UI_ZonePopup::Instance().Get();
        GameObject* island = zone && !zone->islands.empty() ? zone->islands.front().Get() : nullptr;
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
