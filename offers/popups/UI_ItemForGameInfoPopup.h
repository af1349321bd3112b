#pragma once
#include <string>
#include <vector>

#include "data/Enums.h"
#include "platform/core/Handle.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class Label;
class Sprite;
class Widget;

// The small popup that explains one reward item when the player taps an item cell of an
// offer, a pack or a reward list: the item's icon, its name, its kind and its description.
// Any screen opens it through GeneralManager::CreatItemForGameInfoPop with a reward row's
// "id", "bindID" and "isDark". A negative bindID is a random item of the kind; evolution
// materials, random items and gem keys, and spirits each have their own icon. It changes no
// game state; the close button and the back key close it once.
class UI_ItemForGameInfoPopup : public PopupHelper {
public:
    // ---- Wiring (set by the template) ----
    std::vector<Handle<Label>> itemName, typeName, info;
    Handle<Sprite> iconSprite, otherIconSprite, randomIconSprite, spriterRainSprite;
    Handle<GameObject> CloseButton;
    Handle<Widget> contentFader, blackout;

    // Keeps the row's values and finds the item's catalogue id; the normal icon shows.
    void InitData(Enums::ItemType type, int bindID, bool isDark);
    void BackClicked();

    Enums::ItemType Type() const { return type_; }
    int BindID() const { return bindID_; }
    bool IsDark() const { return isDark_ == 1; }
    int ItemID() const { return itemID_; }
    bool Initialised() const { return initialised_; }

    // The popup's body under root: dimmer, window, the four icons, the three texts and the
    // close button.
    static void Build(GameObject& root, UI_ItemForGameInfoPopup& popup);

protected:
    void Start() override;
    void Update() override;

private:
    void FillTexts();
    static void SetTexts(const std::vector<Handle<Label>>& labels, const std::string& text);
    // Shows `sprite` with that picture (found in the game's item atlases) and hides the
    // normal icon when `hideNormal`.
    void ShowIcon(const Handle<Sprite>& sprite, const std::string& picture, bool hideNormal);

    Enums::ItemType type_ = Enums::ItemType::None;
    int bindID_ = 0;
    int isDark_ = 0;
    int itemID_ = 0;
    bool clicked_ = false;
    bool initialised_ = false;
};

}  // namespace qm
