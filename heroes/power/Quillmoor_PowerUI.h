#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace qm {

class GameObject;
class Label;
class Sprite;
class Widget;

// The lobby's team power counter: the power of the stored light or dark team (never the
// arena team) at the top of the lobby, with a change number (arrow and difference) that
// shows when the power changed since the player last left the lobby.
//
// Rules it keeps:
// - Leaving the lobby takes the current power at once; coming back animates the difference
//   (the change number counts to it, then the power counts to the new value, both by the
//   count rule of PowerCount), so growth done on another screen shows on the way back.
// - Switching light and dark jumps to the other team's power without animation.
// - While a tutorial step holds the screen the counter fades out and fade-ins do nothing;
//   a power count still waiting to start is cancelled, and the next lobby entry animates
//   what is left.
class Quillmoor_PowerUI : public Behaviour {
public:
    static constexpr int yHeight = -110;
    static constexpr int changgFaderHeight = 50;
    static constexpr int changgFaderMoveHight = 20;
    static constexpr float durtion = 0.6f;

    // The counter under parent (the lobby's camera), named "PowerUI"; it fades in on its first
    // frame.
    static Quillmoor_PowerUI* Build(GameObject& parent);

    void OnMainLobby(bool on);
    void DarkModePower(bool isDark);
    void OnTutorialEvent(bool on);

    int nowPower = 0;
    bool isFirst = true;
    bool isTutorial = false;

    Handle<Widget> Fader, changeWidget;
    std::vector<Handle<Label>> powerLabels, changeLabels;
    Handle<Sprite> arrowSprite;

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Subscribe(bool on);
    void AnimaShow(float duration, bool change, int expected);
    void AnimaHide(float duration);
    void ResetChangeWidget(int d);
    Routine ShowThen(float duration, bool change, int expected);
    Routine AnimaSubPowerChange(int expected);
    Routine CountLabels(std::vector<Handle<Label>> labels, int start, int d);
    RoutineHandle _pending, _showing;
    bool subscribed_ = false;
};

}  // namespace qm
