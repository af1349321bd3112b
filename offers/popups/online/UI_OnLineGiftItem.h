#pragma once
#include <array>
#include <vector>

#include "data/Enums.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec.h"

namespace qm {

class Label;
class Sprite;
class Widget;

// One online gift of the grid: its reward's icon and tinted amount, its countdown while it is
// the next gift due, its glow and claim button once claimable, its marker once claimed. Taps
// answer once the cell's fade-in is over.
class UI_OnLineGiftItem : public Cloneable<UI_OnLineGiftItem, Behaviour> {
public:
    using Labels = std::array<Handle<Label>, 2>;

    int giftID = 0;
    Handle<Widget> selfWidget;
    Labels rewardLabels;
    Handle<Label> getButton, timeOutLabels;
    Handle<GameObject> readlyGameObject;
    Handle<Sprite> lightSprite, iconSprite, otherIconSprite, randomIconSprite;
    std::vector<Color> labelsColors;
    bool clicked = false;
    bool ableStart = false;
    bool isRead = false;
    bool ableShowTime = false;

    int outGiftID() const { return giftID; }
    void Init(int id);
    void Clicked();
    void UpdateItemState();
    void UpdateTimeLabel();
    void AbleShowTime();

    // The tints of a reward's amount labels: the first label's colour (with its gradient
    // bottom when the gradient is on) and the second label's colour.
    struct Tint {
        Color first;
        bool gradient = false;
        Color gradientBottom;
        Color second;
    };
    static Tint TintOf(Enums::ItemType type, int bindID, bool isDark, const std::vector<Color>& palette);

protected:
    void Start() override;
    void RemapReferences(const CopyMap& map) override;

private:
    void DrawRewards();
    Routine FadeIn();
};

}  // namespace qm
