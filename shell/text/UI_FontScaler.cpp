/*
 * Settles one factor from force or the language, turns it into a single even font size measured on
 * the first label found, then writes font, size and effect to every collected label. Languages
 * outside the switch leave before any label is touched. The size is kept in asianFontSize, so a
 * value set there beforehand wins over the computed one.
 */
#include "shell/text/UI_FontScaler.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/ui/Label.h"
#include "shell/util/Core.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/VectorX.h"

namespace qm {

void UI_FontScaler::Start() {
    using L = LanguageManager::Locations;
    const float chineseFactor = scales ? 1.0f : chineseScaler;
    float factor = 0;
    if (force) {
        factor = chineseFactor;
    } else {
        switch (LanguageManager::Language()) {
            case L::Japanese:
                if (!japanese) return;
                factor = japaneseScaler;
                break;
            case L::Korean:
                if (!korean) return;
                factor = koreanScaler;
                break;
            case L::Russian:
            case L::ChineseSimplified:
            case L::ChineseTraditional:
                if (!chinese) return;
                factor = chineseFactor;
                break;
            default:
                return;
        }
    }
    _fontStandard = factor;

    std::vector<Label*> labels = Core::FindAllComponents<Label>(&gameObject());
    asianfont = kAsianFont;
    if (labels.empty()) {
        Log::Warning("label loc resize problem: " + gameObject().Name());
        return;
    }
    // A preset size skips the factor but still passes through the even step below.
    int s = asianFontSize;
    const int b = labels.front()->FontSize();
    if (s == 0) {
        s = Mathf::RoundToInt(factor * static_cast<float>(b));
        asianFontSize = s;
    }
    // With factor 1.5, a first label of 22 gives 33, which drops to 32.
    if (s % 2 != 0) {
        s -= 1;
        asianFontSize = s;
    }
    // A first label without a size has no ratio to grow heights by.
    const float ratio = b > 0 ? static_cast<float>(s) / static_cast<float>(b) : 0.0f;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        Label* l = labels[i];
        l->SetFontName(asianfont);
        // The ratio comes from the first label even where another label had a different size.
        // Going from 20 to 30 gives 1.5, so a height of 40 becomes 60.
        if (ratio > 1.1f && l->GetOverflow() == Label::Overflow::ShrinkContent)
            l->SetHeight(Mathf::RoundToInt(ratio * static_cast<float>(l->Height())));
        l->SetFontSize(s);
        if (l->GetEffect() == Label::Effect::Outline) l->SetEffect(Label::Effect::Outline8);
        if (i == 0) l->transform().SetLocalPosition(VectorX::LocalOffsetY(yOffset, l->transform().LocalPosition()));
    }
}

}  // namespace qm
