#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec.h"
#include "platform/tween/Tween.h"
#include "platform/ui/TouchListener.h"

namespace qm {

class BoxCollider2D;
class DragScrollView;
class GameObject;
class HeroData;
class Label;
class Sprite;
struct StarNodeData;
class UI_HeroDragDropItem;
class Widget;

// The hero tile of the team editor: one hero with its stars, portrait, colour, power and lock
// state, on a deck slot of the team tray or in the hero box. It carries its place code MySlot
// (0-4 a deck slot, -(p + 1) box position p, -1 until placed) and its drag item; a tap leads
// to the hero's details (in the level details, the Team screen and the arena's floor details).
//
// The tile's parts are built by Build, top to bottom in drawing order; every part is found by
// its name under the tile ("Frame", "Portrait", "Power", ...). Tiles are built, never copied:
// the editor builds one per hero and moves it between the deck and the box afterwards.
class UI_CharacterWidget : public Behaviour, public TouchListener {
public:
    static constexpr int kSize = 104;
    static constexpr int starSize = 17;
    static constexpr int starSize_tiny = 14;
    static constexpr int barSize = 50;
    static constexpr int kMaxStars = 7;
    // The tile's widgets draw from this depth up (above the editor's tray and slots).
    static constexpr int kDepth = 30;
    // One way of the arena bonus pulse, in seconds.
    static constexpr float kBonusPulseSeconds = 0.5f;

    // The tile last tapped; the level-up popup redraws it when it closes.
    static inline Handle<UI_CharacterWidget> SelectedHeroWidget;

    // A tile under parent (its template), named "HeroTile".
    static UI_CharacterWidget* Build(GameObject& parent);

    std::shared_ptr<HeroData> Data;
    int MySlot = -1;

    // Parts (set by Build, remapped in copies).
    Handle<BoxCollider2D> Collider;
    Handle<UI_HeroDragDropItem> DragAndDrop;
    Handle<DragScrollView> Scroll;
    Handle<Widget> Fader;
    Handle<Sprite> Frame, Portrait, Border, Highlight, TileIcon, Lock, WhispLock, Boost, Notification,
        NotificationGlow, ProgressBar, NewTag, Shadow, CardHighlight;
    std::vector<Handle<Sprite>> Stars, StarsBG;
    std::vector<Handle<Label>> PowerLabels;
    Handle<Label> ProgressLabel, ArenaBonusLabel;

    void InitHero(std::shared_ptr<HeroData> data, int slot);
    void UpdateVisuals();
    void UpdatePowerStat();
    void UpdateSelection(bool state);
    void AllowDragging(bool allow, bool inDeck);
    void AnimateBoostIcon();
    void UpdateFromWhisp();
    void ShowNewTag();
    void ShrinkNotificationGlowSoItFitsPanelBetter();
    // Hide and show once (a redraw of what moved).
    void Refresh();

    // The power shown: arena power with the bonus in the arena, else the amulet power.
    int ShownPower() const;
    // The arena bonus label's text; empty when it is hidden.
    std::string ArenaBonusText() const;

    void OnClick() override;

    void OnLevelDetails(bool on, std::shared_ptr<StarNodeData> node);

protected:
    void OnDestroy() override;

private:
    // The arena bonus pulse of the slot border and the power label, running only while the
    // bonus label shows.
    void PulseArenaBonus(bool on);
    bool subbed = false;
    TweenPtr borderPulse_, powerPulse_;
};

}  // namespace qm
