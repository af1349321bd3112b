#pragma once
#include "platform/core/Behaviour.h"

namespace qm {

// The age-rating icon of the loading screen. Until the compliance screens are built it only
// counts the requests to show the icon.
class Quillmoor_UserMessage : public Cloneable<Quillmoor_UserMessage, Behaviour> {
public:
    void showAge() { ++shown_; }
    int ShowRequests() const { return shown_; }

private:
    int shown_ = 0;
};

}  // namespace qm
