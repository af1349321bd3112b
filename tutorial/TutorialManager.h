#pragma once
#include "data/Enums.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

class GameObject;

// The tutorial's controller in a scene (the lobby and the campaign battle each hold one): it
// owns the onboarding flow step and the pending one-shot moment (both shared, so every screen
// reads them), decides on the scene's first frame which step or moment runs, and runs it by
// adding the overlay (Tutorial) under the scene's tutorial nest.
//
// A screen asks for a moment by testing IsTutorialized, writing TutorialMoment, then calling
// LoadTutorial; screens that would open something by themselves ask IsTutorialOn first.
//
// Promised on removal: the manager that finds an experienced player on its first frame
// removes its own object and marks the tutorial unavailable. The nest is an object of its own
// that lives as long as the scene, so the requests that do not ask IsTutorialAvailable still
// show their moment through it; LoadTutorial never goes through the removed manager, and with
// no nest (no scene that hosts the tutorial) a request is logged and dropped: the pending moment
// is cleared so that it holds nothing closed, its done bit untouched so a later scene asks again.
class TutorialManager : public Cloneable<TutorialManager, Behaviour> {
public:
    static constexpr const char* kNestName = "TutorialNest";

    // The manager of the current scene; null once it is destroyed.
    static Handle<TutorialManager> Instance();
    // The object the overlay is added under (set in the scene).
    Handle<GameObject> TutorialNest;

    // ---- Flow and moment ----
    static Enums::TutorialFlow TutorialFlow();
    // Remembers the previous step and copies the new one into the profile (which saves);
    // writes even when the value is unchanged.
    static void SetTutorialFlow(Enums::TutorialFlow flow);
    static Enums::TutorialFlow LastTutorialFlow();
    static Enums::TutorialFlow PreviousTutorialFlow() { return LastTutorialFlow(); }
    // The pending one-shot moment (None when none); a different value remembers the previous
    // one. Never saved.
    static Enums::TutorialMoment TutorialMoment();
    static void SetTutorialMoment(Enums::TutorialMoment moment);
    static Enums::TutorialMoment LastTutorialMoment();
    // The results popup hands the screen back to the quick-loot lesson with None.
    static void SetLastTutorialMoment(Enums::TutorialMoment moment);

    // True while a moment is pending or an overlay lives.
    static bool IsTutorialOn();
    static bool IsTutorialized(Enums::TutorialMoment moment);
    // Marks a one-shot moment done in the profile's flags (which saves).
    static void CompleteTutorialMoment(Enums::TutorialMoment moment);
    static bool IsTutorialAvailable();
    static void SetIsTutorialAvailable(bool available);
    // Adds the overlay "Prefabs/Tutorial" under the scene's nest; the overlay decides itself
    // what it runs. While an overlay lives the new one runs nothing.
    static void LoadTutorial();
    // A screen's request for a moment: when its done bit is clear, makes it the pending moment
    // and loads the overlay. False (nothing asked) when the moment is done.
    static bool RequestMoment(Enums::TutorialMoment moment);

    // ---- Decisions ----
    void Setup();
    void showSpriterTut();
    void CheckIfThePlayerQuitTutorialHalfWayThroughMagicTutorial();

    // A manager with its nest under parent (the scene builders call this).
    static TutorialManager* Build(GameObject& parent);

    // Back to a fresh run (tests).
    static void Reset();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Reads the flow from the profile and the availability from it; false when the manager
    // removed itself.
    bool ReadFlow();
    void RemoveSelf();
};

}  // namespace qm
