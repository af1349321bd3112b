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
class Widget;

// One pack card of the key store's grid: the pack's title, its price button, advert button or
// sold-out mark, its discount badge and its two rewards (icon, amount, caption). Made from the
// key store's card template and reused when the tab changes; it reads the pack from the key
// store's current table and hands its taps to the open key store.
class UI_KeyStorePayItem : public Cloneable<UI_KeyStorePayItem, Behaviour> {
public:
    using Labels = std::vector<Handle<Label>>;
    // One reward slot's four icons and its two label sets.
    struct Slot {
        Handle<Sprite> icon, otherIcon, randomIcon, spiritRainIcon;
        Labels rewards, infos;
    };

    int _giftID = 0;
    int _mainType = 0;
    int _ItemIdx = 0;
    RoutineHandle cor;
    std::array<Handle<GameObject>, 4> valueGameObjects;
    std::array<Labels, 4> valueLabels;
    std::vector<Color> bgColors;
    Handle<Sprite> bg, mainBg;
    std::array<Slot, 2> slots;
    Handle<Widget> fader;
    Handle<GameObject> buyButton, videoButton, saleOut;
    std::vector<Handle<GameObject>> headLabels;
    Labels moneyLabels;
    Handle<GameObject> rightSign;

    // Fills the card with the pack at `position` (from 1) of tab `panelIdx` (1 day, 2 week,
    // 3 month) and starts its intro.
    void Init(int position, int panelIdx);
    void Setup();
    void InitData();
    // The price button, advert button or sold-out mark, by the pack's state and price.
    void ReflashUI();
    // The pack id of a tab position: the position plus the packs of the earlier tabs.
    static int RealGetIndex(int position, int panelIdx);
    void OnClick();
    void OnClickVideo();

    // "#RRGGBB" as a colour; white when the text does not parse.
    static Color ParseHtmlString(const std::string& text);
    // Hexadecimal "RRGGBB" and 0xRRGGBB as opaque colours; transparent black for empty text.
    static Color StringToColor(const std::string& text);
    static Color IntToColor(int rgb);

    // What one reward slot shows for a reward row: which icon, its atlas and sprite, and the
    // caption; an empty sprite leaves the slot empty.
    enum class Icon { None, Plain, Other, Random, SpiritRain };
    struct Drawn {
        Icon icon = Icon::None;
        std::string atlas, sprite, caption;
    };
    // The row's fields: item kind, amount, side flag, bound item.
    static Drawn DrawReward(int kind, int isDark, int bindID);

    // The card's template under parent (named "KeyStoreItem"), for the popup's builder.
    static UI_KeyStorePayItem* Build(GameObject& parent);

protected:
    void OnDestroy() override;

private:
    Routine Intro();
    void FillSlot(Slot& slot, int row);
};

}  // namespace qm
