/*
 * Drives the loading bar from one shared number, DataManager::LoadingProgress, which FakeProgress
 * and Hide raise and Update copies to the bar. Awake picks its path by the active scene: the boot
 * scene starts the number at zero, other scenes go on from the value they find. Hide then fades
 * and destroys the panel, but only outside the boot scene. LoadHomeScene chooses the next scene,
 * and on the lobby path LoadSceneSequence has to run before the loaded scene may start.
 */
#include "shell/boot/LoadingPanel.h"

#include <algorithm>

#include <cmath>
#include <cstdio>

#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "framework/storage/OrsinaSDK_ConfigData.h"
#include "platform/core/CopyMap.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Templates.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/UserProfile.h"
#include "sdk/Quillmoor_UserMessage.h"
#include "shell/boot/DataManager.h"
#include "shell/state/Events.h"
#include "shell/text/LanguageManager.h"
#include "shell/popups/PopupLayout.h"

namespace qm {

namespace {
Handle<LoadingPanel>& Latest() {
    static Handle<LoadingPanel> h;
    return h;
}

constexpr int kBootScene = 0;
constexpr int kLobbyScene = 1;
constexpr int kBattleScene = 2;
constexpr float kFakeProgressCap = 0.8f;
}  // namespace

Handle<LoadingPanel> LoadingPanel::Current() { return Latest(); }

void LoadingPanel::SetTip(const char* key) {
    if (Label* l = _tipText.Get()) l->SetText(LanguageManager::Get(key));
}

void LoadingPanel::Awake() {
    Latest() = GetHandle<LoadingPanel>();
    DataManager& flags = DataManager::Instance();
    if (SceneManager::ActiveSceneIndex() == kBootScene) {
        flags.LoadingProgress = 0;
        // The fill is zeroed before UpdateProgress because the percentage is written from the
        // fill, so the text starts at "0.00%".
        if (Sprite* bar = _loadingBar.Get()) bar->SetFillAmount(0);
        SetTip("loading_init_sdk");
        UpdateProgress();
    } else {
        SetTip("loading_login");
        if (Sprite* bar = _loadingBar.Get()) bar->SetFillAmount(flags.LoadingProgress);
    }
    StartCoroutine(FakeProgress());
    // The archive notice moves up by the height of each hidden notice: with both hidden the shift
    // is 40 + 30 = 70, with both shown it stays in place.
    int shift = 0;
    if (!OrsinaSDK_ConfigData::IsShowHealth()) {
        if (GameObject* o = _helthTip.Get()) o->SetActive(false);
        shift += kHealthShift;
    }
    if (!OrsinaSDK_ConfigData::IsShowPublish()) {
        if (GameObject* o = _publishTip.Get()) o->SetActive(false);
        shift += kPublishShift;
    }
    if (Label* archives = _archivesTipText.Get()) {
        Transform& t = archives->gameObject().transform();
        t.SetLocalPosition(t.LocalPosition() + Vec3{0, static_cast<float>(shift), 0});
    }
}

void LoadingPanel::Start() {
    if (auto hub = Events::Instance()) hub->SDKOver.Add(this, &LoadingPanel::showAge);
    StartCoroutine(Hide());
}

void LoadingPanel::OnDestroy() {
    if (auto hub = Events::Instance()) hub->SDKOver.Remove(this, &LoadingPanel::showAge);
    // A newer panel's Awake may already have taken the slot, so only the panel still registered
    // clears it.
    if (Latest().Get() == this) Latest().Reset();
}

void LoadingPanel::Update() { UpdateProgress(); }

void LoadingPanel::UpdateProgress() {
    Sprite* bar = _loadingBar.Get();
    if (!bar) return;
    if (Label* text = _progressText.Get()) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.2f%%", static_cast<double>(bar->FillAmount()) * 100.0);
        // The text is set only when the formatted value differs, which spares the label a rewrite
        // on frames without progress.
        if (text->Text() != buf) text->SetText(buf);
    }
    bar->SetFillAmount(DataManager::Instance().LoadingProgress);
}

void LoadingPanel::showAge() {
    if (Quillmoor_UserMessage* age = _age.Get()) age->showAge();
}

Routine LoadingPanel::FakeProgress() {
    DataManager& flags = DataManager::Instance();
    while (flags.LoadingProgress <= kFakeProgressCap) {
        // The same r is both the step and the wait, so the bar gains about 1.0 per second whatever
        // the draw. The cap is tested before the step, so 0.79 can still become 0.94; a panel that
        // starts above 0.8 adds nothing.
        const float r = Random::Range(0.05f, 0.15f);
        flags.LoadingProgress += r;
        co_await Wait::Seconds(r);
    }
}

Routine LoadingPanel::Hide() {
    if (SceneManager::ActiveSceneIndex() == kBootScene) co_return;
    co_await Wait::Seconds(0.12f);
    if (auto* w = gameObject().GetComponent<Widget>()) {
        // The callback holds a handle rather than a pointer, so it finds null if the object is
        // gone before the fade ends.
        Handle<GameObject> self = gameObject().GetHandle();
        WidgetTweens::Alpha(*w, 0.0f, 0.5f)->OnComplete([self] {
            if (GameObject* o = self.Get()) Destroy(o);
        });
    } else {
        Log::Warning("LoadingPanel: no widget to fade; the panel goes at once");
        Destroy(&gameObject());
    }
    SetTip("loading_load_config");
    // The bar only moves forward: the boot's fake progress may already stand above 0.9 (it
    // stops at its first value over 0.8, up to 0.95), and a bar that jumps back reads as a
    // failed load.
    float& progress = DataManager::Instance().LoadingProgress;
    progress = std::max(progress, 0.9f);
    co_await Wait::Seconds(0.2f);
    // Progress is read again after the wait, since FakeProgress may have raised it meanwhile. A
    // value of 0.93 becomes 0.95 here.
    progress = std::max(DataManager::Instance().LoadingProgress, 0.95f);
    co_await Wait::Seconds(0.2f);
}

void LoadingPanel::LoadHomeScene() {
    const bool brandNew = UserProfile::XP() == 0 && UserProfile::XPLevel() == 1 && TutorialUntouched &&
                          TutorialUntouched();
    DataManager& flags = DataManager::Instance();
    if (brandNew) {
        UserProfile::UnlockFirstStore();
        if (StartFirstTutorial) StartFirstTutorial();
        flags.IsBootLoading = false;
        if (auto hero = HeroDB::GetData(0)) {
            // The team is handed over before the battle scene is requested. With a health of 100
            // the team gets 300; without hero 0 the battle still loads.
            if (HandOverFirstTeam) HandOverFirstTeam(3 * hero->Health(), 3 * hero->Recovery());
        } else {
            Log::Error("LoadingPanel.LoadHomeScene: the hero table has no hero 0; the team hand-over stays empty");
        }
        SceneManager::LoadScene(kBattleScene);
        return;
    }
    flags.IsBootLoading = true;
    AsyncOperationPtr op = SceneManager::LoadSceneAsync(kLobbyScene);
    // Activation is held back here and released only by LoadSceneSequence, which keeps the panel
    // up until the lobby is ready.
    op->allowSceneActivation = false;
    StartCoroutine(LoadSceneSequence(op));
}

// Counts a progress of 0.9 as loaded, because activation is still held; isDone also ends the wait.
Routine LoadingPanel::LoadSceneSequence(AsyncOperationPtr op) {
    SetTip("loading_scene");
    while (op->progress < 0.9f && !op->isDone) co_await Wait::NextFrame();
    co_await Wait::Seconds(0.1f);
    op->allowSceneActivation = true;
    SetTip("loading_shop");
}

// Points a copy's handles at its own children through the map. A new Handle field needs its own
// line here.
void LoadingPanel::RemapReferences(const CopyMap& map) {
    Behaviour::RemapReferences(map);
    map.RemapInPlace(_loadingBar);
    map.RemapInPlace(_progressText);
    map.RemapInPlace(_tipText);
    map.RemapInPlace(_archivesTipText);
    map.RemapInPlace(_age);
    map.RemapInPlace(_helthTip);
    map.RemapInPlace(_publishTip);
}

}  // namespace qm
