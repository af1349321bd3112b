#pragma once
#include <memory>
#include <vector>

#include "heroes/widgets/ItemHelper.h"

namespace qm {

class GameObject;
class HeroData;
struct SpiritData;

// The token or figurine counter of the hero details and the spirit-rain counter of the spirit
// popup: the icon, the owned count against what the next step needs (red while short, green
// once covered; only the owned count, in grey-lavender, once the hero's level or the spirit is
// maxed out). The first two labels take the colour-coded text, the third a plain copy.
class UI_TokenWidget : public ItemHelper {
public:
    // A counter under parent at pos, named name.
    static UI_TokenWidget* Build(GameObject& parent, const std::string& name, Vec3 pos, int depth);

    Handle<Sprite> tokenSprite;
    std::vector<Handle<Label>> tokenlabels;
    bool registered = false;

    void UpdateToken(const HeroData& data, bool unlocked);
    void UpdateTokenRequirements(const HeroData& data, int counter);
    void AnimatePrimUnlock(int tokens, int cost);
    void updateSpiritRain(const SpiritData& data);
    void UpdateSpiritRainRequirements(const SpiritData& data, int counter);
    void BlinkToken(bool state);

    // The texts of the first labels and of the plain third one.
    static std::string Counted(int owned, int needed);
    static std::string Maxed(int owned);

private:
    void SetTexts(const std::string& coded, const std::string& plain);
    void RegisterOnce();
};

}  // namespace qm
