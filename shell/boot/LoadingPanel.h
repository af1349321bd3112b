#pragma once
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace qm {

class Label;
class Quillmoor_UserMessage;
class Sprite;
class Widget;

// The loading screen: a progress bar that follows DataManager::LoadingProgress, its
// percentage, the current step's tip, the cloud-archive notice and the health, publishing and
// age-rating notices. The boot scene holds one; after start-up its LoadHomeScene sends a
// brand-new player (XP 0, XP level 1, no tutorial progress) straight into the first battle
// (scene 2, at once, with the first stall opened and the team's health and recovery three
// times hero 0's) and loads the lobby (scene 1) behind the bar for everyone else. The lobby
// shows a second one over itself after that load, which goes on from the boot's progress and
// fades away.
//
// While the progress is at most 0.8 it grows by a random 0.05 to 0.15 every that many
// seconds of game time. The percentage text shows the bar's fill of the previous frame with
// two decimals ("80.00%").
class LoadingPanel : public Cloneable<LoadingPanel, Behaviour> {
public:
    static constexpr const char* kTemplatePath = "prefabs/LoadingPanel/LoadingPanel";
    static constexpr int kHealthShift = 40;
    static constexpr int kPublishShift = 30;

    // Wired by the template.
    Handle<Sprite> _loadingBar;
    Handle<Label> _progressText;
    Handle<Label> _tipText;
    Handle<Label> _archivesTipText;
    Handle<Quillmoor_UserMessage> _age;
    Handle<GameObject> _helthTip;
    Handle<GameObject> _publishTip;

    // The loading screen created last; null when none lives.
    static Handle<LoadingPanel> Current();

    // The first scene load after start-up.
    void LoadHomeScene();

    // What the first load asks the screens, installed by their registration: whether the
    // tutorial has not begun (unset: it has, so a brand-new player is never assumed), the
    // tutorial's move to the first battle, and the first battle's team of three of hero 0.
    static inline std::function<bool()> TutorialUntouched;
    static inline std::function<void()> StartFirstTutorial;
    static inline std::function<void(int health, int recovery)> HandOverFirstTeam;
    void UpdateProgress();
    void showAge();

    // Registers the template "prefabs/LoadingPanel/LoadingPanel".
    static void RegisterTemplate();

    void RemapReferences(const CopyMap& map) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Routine FakeProgress();
    Routine Hide();
    Routine LoadSceneSequence(AsyncOperationPtr op);
    void SetTip(const char* key);
};

}  // namespace qm
