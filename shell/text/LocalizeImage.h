#pragma once
#include <string>

#include "platform/core/Behaviour.h"

namespace qm {

// Picks a sprite by language on creation: the English sprite when the stored preference
// "Language" (default "English") is "English", the Chinese one for every other language. An
// empty chosen name leaves the sprite as it is.
class LocalizeImage : public Cloneable<LocalizeImage, Behaviour> {
public:
    std::string _english;
    std::string _chineseSimplified;
    bool _isSnap = true;

protected:
    void Awake() override;
};

}  // namespace qm
