#pragma once
#include <string>

#include "data/Enums.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

class CopyMap;
class GameObject;
class Label;
class Sprite;
class Widget;

// The pooled "+amount" label that pops up where a reward is collected: the amount with
// thousands grouped, the reward's icon over a glow tinted by its kind, rising 90 screen
// pixels and fading out over `duration`. It starts hidden at alpha 0; a show leaves it
// active until its fade ends and Disable() hands it back to its pool. A kind without an
// icon of its own (tokens, chests, ...) keeps the icon and colours of the previous use.
class UI_CollectFeedback : public Cloneable<UI_CollectFeedback, Behaviour> {
public:
    Handle<Widget> fader;
    Handle<Sprite> icon;
    Handle<Sprite> glow;
    Handle<Sprite> bg;
    Handle<Label> amountLabel;
    float duration = 2.0f;

    void ShowFeedback(Enums::ItemType type, int amount);
    void Disable();

    // "+" and the amount grouped by three with commas (0 gives "+" alone).
    static std::string PlusAmount(int amount);
    // Builds the pooled template's objects on root (placeholder look).
    static void BuildTemplate(GameObject& root);

    void RemapReferences(const CopyMap& map) override;

protected:
    void Awake() override;

private:
    bool showing_ = false;
};

}  // namespace qm
