#pragma once
#include <functional>

#include "platform/core/Behaviour.h"

namespace qm {

// The question after a refused consent ("OrsinaSDK/prefab/other/yinsiConfirmQuestion", built
// here): accepting records the consent and runs the consent dialog's close action, which it
// took over; cancelling quits the game. Either way the question is destroyed.
class OrsinaSDK_YinsiQuestion : public Cloneable<OrsinaSDK_YinsiQuestion, Behaviour> {
public:
    static constexpr const char* kTemplate = "OrsinaSDK/prefab/other/yinsiConfirmQuestion";

    void SetCloseCB(std::function<void()> closeCB) { closeCB_ = std::move(closeCB); }
    void sureClick();
    void cancleClick();

    static void EnsureTemplate();

private:
    std::function<void()> closeCB_;
};

}  // namespace qm
