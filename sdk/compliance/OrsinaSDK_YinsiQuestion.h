#pragma once
#include "platform/core/Behaviour.h"

namespace qm {

// The question after a refused consent ("OrsinaSDK/prefab/other/yinsiConfirmQuestion", built
// here): accepting records the consent, cancelling quits the game. Either way the question is
// destroyed. The consent dialog has closed (and run its close action) before it.
class OrsinaSDK_YinsiQuestion : public Cloneable<OrsinaSDK_YinsiQuestion, Behaviour> {
public:
    static constexpr const char* kTemplate = "OrsinaSDK/prefab/other/yinsiConfirmQuestion";

    void sureClick();
    void cancleClick();

    static void EnsureTemplate();
};

}  // namespace qm
