#pragma once
#include <string>

#include "platform/core/Behaviour.h"

namespace qm {

// For Portuguese, Spanish, French and German, gives every label of its object (skipping
// objects tagged "Ignore") the font fontToSwap and a character spacing of -3, on its first
// frame.
class UI_FontSwapper : public Cloneable<UI_FontSwapper, Behaviour> {
public:
    std::string fontToSwap;

protected:
    void Start() override;
};

}  // namespace qm
