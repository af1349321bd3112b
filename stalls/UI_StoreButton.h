#pragma once
#include <string>
#include <vector>

#include "data/Enums.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class GameObject;
class Sprite;
class StoreData;
class Widget;

// One bubble on the side of the lobby per built stall: the stall's enemy and a badge while the
// stall needs the player (ready to open, to collect, to unlock or to upgrade). The bubbles that
// carry a badge stack in slot order (Actives); at set-up at most showCap of them show, the rest
// wait hidden below the stack. A tap centres the village on the stall. The record is looked up
// by the stall's type on every use, as the stall itself does.
class UI_StoreButton : public PopupHelper {
public:
    Handle<Widget> Fader;
    Handle<GameObject> ThumbnailButton;
    Handle<Sprite> ThumbnailSprite;
    Handle<Sprite> Notification;
    Enums::EnemyType StallType = Enums::EnemyType::None;

    static constexpr int yHeight = 110;
    static constexpr int yGap = 84;
    static constexpr int showCap = 5;
    // The buttons that carry a badge, in slot order (slot = position in the list).
    static inline std::vector<Handle<UI_StoreButton>> Actives;
    // Every button, by stall index.
    static inline std::vector<Handle<UI_StoreButton>> All;

    // The local position of slot i under the buttons' anchor.
    static Vec3 GetPos(int i);
    // The badge a record asks for: upgrade, coin, blue (ready to open), else the plain one.
    static std::string BadgeSprite(const StoreData& data);

    // A button object under the anchor, for the stall of that type (not yet set up).
    static UI_StoreButton* Build(GameObject& anchor, Enums::EnemyType type);

    StoreData* Data() const;
    int LevelIndex() const { return Enums::ToInt(StallType) / 3; }

    // Once per button while the village is built, in stall order.
    void SetupNotification(Enums::EnemyType type);
    void UpdateButton();
    // The tap: feedback, then the village centred on this stall unless it is the selected one.
    void SelectStore();

    static void AddToNotications(int index);
    static void RemoveNotication(int index, bool forceHide);
    // Reconciles every button with its record.
    static void UpdateNotifications();
    // The stall indexes of Actives, in slot order.
    static std::vector<int> ActiveIndexes();
    static void Reset();

protected:
    void Awake() override;

private:
    void ShowButton();
};

}  // namespace qm
