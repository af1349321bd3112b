#pragma once
#include "platform/core/Behaviour.h"

namespace qm {

// The age badge of the loading screen, on the object of its sprite. It shows itself (and
// its badge) only in the lobby scene (build index 1) and hides itself in any other scene;
// the badge reads "age16" for rating codes 0 and 3, "age12" for 2 and "age8" for any other
// code, and codes 100 and -1 (rating display switched off by the server) hide it again.
// showPopUp() opens the age dialog under the first canvas of the scene.
class Quillmoor_UserMessage : public Cloneable<Quillmoor_UserMessage, Behaviour> {
public:
    static constexpr int kLobbyScene = 1;

    bool isShow = true;  // no operation reads it

    void showAge();
    void showPopUp();

    // The badge's sprite for a rating code, empty for none.
    static const char* SpriteFor(int code);

protected:
    void Awake() override;
};

}  // namespace qm
