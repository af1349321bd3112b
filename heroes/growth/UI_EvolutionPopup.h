#pragma once
#include <array>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class GameObject;
class HeroData;
class Label;
class Sprite;
class UI_EvoWidget;
class Widget;

// The evolution popup of the hero details: the evo materials the hero's current star needs
// against those the player holds, the current and next maximum level and power, the level
// requirement and the evolve button. Evolving opens the level-up popup in evolution mode,
// which applies the star; missing materials can be bought with gems first (the missing-evos
// dialog sets BoughtOut and evolves through OnEvolveConfirmed).
//
// Rules it keeps:
// - The evolve handler itself requires the hero at its level cap (the button is shown only
//   then, but a stale or scripted tap must not evolve a hero below it) and every material, or
//   a purchase just made; short materials shake their icons and open the missing-evos dialog.
// - Back closes the popup once; an evolve closes it 0.2 s after the level-up popup opens.
// - While it lives it is Instance (the top bar refuses taps then).
class UI_EvolutionPopup : public PopupHelper {
public:
    static constexpr int starwidth = 28;
    static constexpr int evogap = 50;

    static inline Handle<Component> Instance;
    static inline std::shared_ptr<HeroData> Data;
    static inline bool BoughtOut = false;

    static void Build(GameObject& root, UI_EvolutionPopup& popup);
    // The back key: closes the open popup once.
    static void OnBackClicked();
    static void Reset() {
        Instance.Reset();
        Data.reset();
        BoughtOut = false;
    }

    void OnEvolveClicked();
    void OnEvolveConfirmed();
    void BackClicked();
    void ReturnFromEvoScreen();

    std::vector<Handle<UI_EvoWidget>> evoWidgets;
    std::array<bool, 4> evoCheck{};
    bool ReadyToEvolve = false;
    bool compliteHeroStarUp = false;
    bool backClicked = false;
    int btsPosY = 0, btsPosYoff = 0;

    Handle<Widget> fader;
    Handle<GameObject> highlight, evolveButtonNode, notAvailableNode, evolveButton, backButton, buttonBar, starRow,
        materialRow;
    Handle<Sprite> heroSprite, heroGlow, flameGlow, border, newStarMarker, powerIcon;
    std::vector<Handle<Sprite>> stars;
    std::vector<Handle<Label>> nameLabels, levelMaxOld, levelMaxNew, powerOld, powerNew, levelReqLabels, levelCurLabels;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetupEvoUI();
    void SetupStars();
    Routine AnimateIntro();
    Routine CloseAfter(float seconds);
    bool evolving_ = false;
};

}  // namespace qm
