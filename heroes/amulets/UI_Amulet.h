#pragma once
#include <string>
#include <vector>

#include "data/Enums.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec.h"

namespace qm {

class AmuletData;
class GameObject;
class Label;
class Sprite;

// One class amulet's icon (the roster's amulet row, the hero details): the class's amulet on
// its tier background, the level numeral, the lock while locked and the marker while every
// gemstone of the next step is held. A tap in the roster or the hero details opens the amulet
// popup for its class.
class UI_Amulet : public Behaviour {
public:
    static UI_Amulet* Build(GameObject& parent, const std::string& name, Vec3 pos, int depth);

    // The screen the amulet popup was opened from (None when it is closed).
    static inline Enums::ScreenState OriginState = Enums::ScreenState::None;

    Handle<Sprite> Notification, tierBg, amuletSprite;
    std::vector<Handle<Label>> LevelLabels;
    Handle<GameObject> amuletLock;
    Enums::HeroClass _heroClass = Enums::HeroClass::None;
    AmuletData* _data = nullptr;

    void Init(Enums::HeroClass heroClass);
    void OnAmuletClick();
    void UpdateStats();

    static std::string TierSprite(int tier);
};

}  // namespace qm
