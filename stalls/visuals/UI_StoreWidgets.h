#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec.h"

namespace qm {

class GameObject;
class Label;
class Sprite;
class StoreData;
class UI_Store;
class Widget;

// Paints one stall of the village: its scenery (sky, hills, trees, house, bush, grass, path,
// side flags), the building and its vendor, the goods on the counter, the signs and counters
// in front of it, day and night. It reads the stall's record and never changes it; every
// picture is chosen by name (StallSprites) from the stage, the stall's position and its stars.
class UI_StoreWidgets : public Cloneable<UI_StoreWidgets, Behaviour> {
public:
    // Scenery and building.
    Handle<Sprite> sky, mountains, trees, house, bush, grass, grassTop, Path;
    Handle<Sprite> StoreSprite, VendorSprite, LockedSign, PadlockChain, Flasher;
    Handle<Sprite> sidepropRight, sidepropLeft;
    std::vector<Handle<Sprite>> IngredientSprites;
    // Signs: the closed board, the ready sign, the clock of a running sale with the gold
    // earned so far, and the collect sign with the finished sale's gold and dark gold.
    Handle<GameObject> ClosedUI, ReadySign, OpenClock, CollectNode, LockedProps, UnLockedProps;
    Handle<Widget> signAlpha, CollectFader;
    std::vector<Handle<Label>> GoldCounterLabels, CollectSignLabels, CollectCoinsLabel, CollectCoinsLabelDark,
        HoverFXLabels;

    // The evo items: the template (named after the stall's evo material) under the node that
    // holds the row, and the items of the current drop.
    Handle<Sprite> evoModel, evoModelGlow;
    std::vector<Handle<Sprite>> evos;
    // The row's spacing for 1, 2, 3 and 4 or more items.
    static constexpr std::array<int, 4> evoGapX{40, 34, 30, 26};
    static constexpr float kEvoRowY = 150;

    static constexpr Color kSkyNightColorLocked{0.55f, 0.55f, 0.7f, 1};

    // Lays the stall's picture out under root (the stall's object), for the 720-wide strip.
    static UI_StoreWidgets* Build(GameObject& root);

    void SetupStore(UI_Store& store);
    // Star-dependent pictures, then the day or night look.
    void UpdateVisuals(bool animate);
    // Day (status true: the stall is selling) or night look.
    void UpdateStatus(bool status);
    // The gold counter of a running sale: int(elapsed / duration x payout), and the stall's
    // progress bar. The counter counts up over 0.35 s on the lobby, jumps elsewhere.
    void UpdateCollectedGold(bool instant);
    void RenameCoinCounter(int value);
    void UpdateCollectFont();
    void ShowCollectionItems(bool state);
    // The collection: the coin labels count down to 0 over 0.6 s, the collect sign fades.
    void AnimateCollecting(int gold, int xp, int darkGold);
    void AnimateOpening(bool showMedal);
    void AnimateUpgrade();
    void AnimateClick();
    void BounceStall(float intensity);
    void FlashFX();
    void AnimateTimerUpMoment();
    // One evo item per star drops over the stall: after a completed evo count they wait there
    // to be collected (levelup false); after a star upgrade they fly to the counter at once.
    void ShowEvoDrops(bool levelup);
    // Sends every waiting item flying to the evo counter.
    void CollectAllEvos();
    // The node that holds the items (the evo-collect tutorial points at it).
    GameObject* GetTutorialEvoBtn() const;
    // n copies of the template (at least one) in a centred row.
    void CreateEvos(int n);
    // Rebuilds the picture of a newly unlocked stall.
    void UnlockStoreVisuals();

    bool IsLocked() const { return isLocked_; }
    int LocalGold() const { return localGold_; }
    const std::vector<std::string>& DayNightNames() const { return daynightNames_; }

    // The mode switch: the day or night look of the new mode (only once the stall is set up).
    void OnDarkMode(bool on);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    StoreData* Data() const;
    void SubscribeToEvents(bool on);
    void Paint(bool status, bool dark);
    void AnimateFXs(bool showMedal);
    Routine CountGold(int from, int amount);
    Routine Collecting(int gold, int darkGold);
    Routine EvoAppear(Handle<Sprite> item, int k, bool levelup);
    Routine EvoFlight(Handle<Sprite> item, int i);

    Handle<UI_Store> myStore_;
    bool isLocked_ = true;
    bool setUp_ = false;
    bool eventsSubscribed_ = false;
    int localGold_ = 0;
    std::vector<Handle<Sprite>> toDarken_;
    std::vector<Handle<Sprite>> dayNightObjs_;
    std::vector<std::string> daynightNames_;
    RoutineHandle counter_, collecting_;
};

}  // namespace qm
