#pragma once
#include <string>

#include "platform/core/Behaviour.h"

namespace qm {

// Switches the labels of a screen object to the Asian font and scales them for Russian,
// Japanese, Korean and Chinese, on its first frame. All labels under one scaler (skipping
// objects tagged "Ignore") take one even font size computed from the first label's size
// times the language's factor (rounded, halves to even; an odd result loses one). Labels
// that shrink their content grow their height by the same ratio when it exceeds 1.1; outlines
// become eight-direction outlines and the first label moves by yOffset.
class UI_FontScaler : public Cloneable<UI_FontScaler, Behaviour> {
public:
    static constexpr const char* kAsianFont = "font/magic";

    bool japanese = true;
    bool korean = true;
    bool chinese = true;
    // Act whatever the language.
    bool force = false;
    // Use factor 1 in the Chinese and forced cases.
    bool scales = false;
    float japaneseScaler = 1.6f;
    float koreanScaler = 1.6f;
    float chineseScaler = 1.5f;
    int yOffset = -1;
    // 0: computed from the first label.
    int asianFontSize = 0;
    std::string asianfont;
    float _fontStandard = 0;

protected:
    void Start() override;
};

}  // namespace qm
