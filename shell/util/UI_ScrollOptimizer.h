#pragma once
#include "data/Enums.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace qm {

class Widget;

// Hides a lobby list item (and its content) while it is scrolled far outside the screen, to
// save drawing. From 0.5 s after it starts it looks every second frame, and only while the
// screen state is its own screen: the item is out of view when
// (|world x| - 108 / screen height) x screen height / width reaches 1.999. An item of the
// lobby hides its first child (deactivated, and faded out); any other item only fades.
class UI_ScrollOptimizer : public Cloneable<UI_ScrollOptimizer, Behaviour> {
public:
    float curTime = 0;
    float maxTime = 0.5f;
    Enums::ScreenState myScreen = Enums::ScreenState::MainLobby;
    Handle<Widget> OptFader;
    Handle<GameObject> _storeWidget;
    float resodiff = 0;
    float gapdiff = 0;
    bool tick = false;

    static constexpr float kOutOfView = 1.999f;

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace qm
