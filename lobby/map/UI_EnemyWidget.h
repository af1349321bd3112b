#pragma once
#include "data/Enums.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

class GameObject;
class Label;
class Sprite;
class SpriteAnimation;

// One enemy kind of a level: its idle animation (the dark set while dark mode is on), the
// amount as "x" and a number, and for a quick-lootable level the bubble the enemy yields with a
// tick once the drop has been taken.
class UI_EnemyWidget : public Behaviour {
public:
    static constexpr int EnemyGap = 86;

    Handle<Sprite> BubbleIcon, EnemySprite;
    Handle<GameObject> Checkmark, DoubleBubble;
    Handle<SpriteAnimation> EnemySpriteAnim;
    Handle<Label> QuantityLabel;

    void ShowEnemy(Enums::EnemyType type, int amount, int index);
    void ShowEnemyBoss(Enums::EnemyType type);
    void ShowBubbles(bool state, bool showCheck);
    Enums::EnemyType Type() const { return type_; }
    // The idle frames' prefix of an enemy kind in the current mode ("dark_" + prefix + "_idle_").
    static std::string AnimationPrefix(Enums::EnemyType type);

    static UI_EnemyWidget* Build(GameObject& parent, const std::string& name);

protected:
    void OnDisable() override;

private:
    Enums::EnemyType type_ = Enums::EnemyType::Blob;
};

}  // namespace qm
