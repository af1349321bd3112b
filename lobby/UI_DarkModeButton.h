#pragma once
#include <any>
#include <memory>
#include <vector>

#include "data/Enums.h"
#include "data/StarNodeData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec.h"

namespace qm {

class HeroData;
class Sprite;
class Widget;

// The light/dark switches: on the lobby a mode button floating over the selected stall; on
// the island map, the heroes, shop, chests and growth-fund screens a toggle that slides in at
// the bottom right. Both call StateManager::ToggleDarkMode, which raises the dark-mode notice
// and changes the music. The component exists only once dark mode is unlocked when the scene
// starts: otherwise it destroys its object on its first frame.
//
// Rules it keeps:
// - A toggle tap is ignored while the toggle is hidden, for 0.6 s after a switch and while
//   the faces animate (1.02 s down, then 0.3 s up).
// - The mode button acts only in MainLobby with no confirmation dialog, tutorial object,
//   daily chest or results popup showing; it fades in over 3.2 s the first time of a lobby
//   visit, then over 0.8 s (plus a delay).
// - Restarting the face animation while one runs logs "oops" and replaces it.
class UI_DarkModeButton : public Behaviour {
public:
    static Handle<UI_DarkModeButton> Instance();
    static Vec3 sbPos();
    static Vec3 sbPosUp();

    // ---- Wiring (set by the template) ----
    Handle<Widget> fader;
    Handle<Sprite> darkButton, lightButton;
    Handle<GameObject> moveNode, popupNest;
    Handle<GameObject> StoreButtonAnchor;
    Handle<Widget> StoreButton;
    Handle<Sprite> StoreButtonIcon, StoreButtonGlow;
    Handle<GameObject> StoreButtonFire;
    std::vector<Color> StoreButtonGlowColors{{0.75f, 0.55f, 1, 0.8f}, {1, 0.85f, 0.35f, 0.8f}};
    Vec3 pos{0, 0, 0}, posOut{0, -200, 0};
    int buttonOutY = 150;

    bool buttonState = false;
    bool clicked = false;
    bool clicked2 = false;
    bool buttonParentIsOn = false;
    bool storebuttonFirsty = false;

    void ButtonClicked();
    void StoreButtonClicked();
    void ForceDarkModeChange(bool isDark);
    void ToggleButton(bool on, bool force);
    void ShowStoreButton(bool on, float addDelay);
    void UpdateButtons(bool on);
    void UpdateStoreButton(bool isDark);
    bool IsAnimDone() const { return !faces_.IsRunning(); }
    Vec3 GetButtonPos() const;
    GameObject* GetTutorialDarkButton() const;
    void DisableButton();
    static Vec3 GetStoreButtonPos() { return sbPos(); }

    // Hub handlers.
    void OnShowToggle(bool on);
    void OnZone(bool on);
    void OnLobby(bool on);
    void OnHideToggle(bool on);
    void OnHideToggleAmulets(bool on, Enums::HeroClass heroClass);
    void OnHideToggleHero(bool on, std::shared_ptr<HeroData> hero);
    void OnLevelDetails(bool on, std::shared_ptr<StarNodeData> node);
    void OnChestDropped(bool on);
    void OnItemPopup(bool on, Enums::LevelDrop drop);
    void OnGrowthFund(bool on, std::any obj);

    // Lays the switches out under parent (the toggle at the bottom right, the mode button
    // over the village); returns the component.
    static UI_DarkModeButton* Build(GameObject& parent);
    static void Reset();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Subscribe(bool add);
    Routine Faces(bool on);
    Routine CoolDown();
    Routine FirstStoreButton();
    Routine Ride(bool on);

    RoutineHandle faces_;
    bool eventsRegistered_ = false;
};

}  // namespace qm
