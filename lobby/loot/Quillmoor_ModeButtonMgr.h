#pragma once
#include <any>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

class GameObject;

namespace Orsina {

// The map's row of level-mode buttons (shown in light mode once the Normal mode is open):
// Easy and Normal can be chosen; Difficult, Nightmare and Hell answer with a message. A
// choice stores the level mode, which selects the active book, and raises the level-mode
// notice; the row repaints on that notice, wherever the change was made.
//
// Each button object holds, as children: 0 the relief sprite, 1 the main label (with the
// second and third labels as its children 0 and 1), 2 the lock marker; the frame sprite is
// on the button itself.
class Quillmoor_ModeButtonMgr : public Behaviour {
public:
    struct Mode {
        const char* buttonName;
        const char* textKey;
    };
    static constexpr Mode kModes[] = {{"easy", "levelModeEasy"},
                                      {"normal", "levelModeNormal"},
                                      {"difficult", "levelModeDifficult"},
                                      {"nightmare", "levelModeNightmare"},
                                      {"hell", "levelModeHell"}};

    Handle<GameObject> _button;
    float _offsetX = 63;
    float _startOffsetX = -126;
    int _maxCount = 5;
    int _maxDataCount = 2;
    std::vector<std::string> _buttonName{"StoneBGframeButton3", "StoneBGframeButtonLight"};
    std::vector<std::string> _buttonColor{"CAA9FA", "F6F0FF", "656565"};
    std::vector<std::string> _buttonVolumeColor{"FFFFFF", "F3E7E7", "898989"};
    std::vector<std::string> _label0Color{"FFFFFF", "5E5E5E"};
    std::vector<std::string> _label0OutColor{"513166", "2C2D40", "000000"};
    std::vector<std::string> _label1Color{"CFABB7", "796EA7", "2E2E2E"};
    std::vector<std::string> _label1OutColor{"4D264C", "2C2D40", "000000"};
    std::vector<std::string> _label2OutColor{"635659", "4D496A", "000000"};
    int _nowIndex = 0;
    std::vector<Handle<GameObject>> _buttons;

    void Setup();
    void createButton();
    void ReflashUI();
    void ChangeClick(const std::any& button);
    void ChangeLevelMode();
    GameObject* GetTutorialButton(const std::string& name) const;
    void TutorialEventAction();
    // The index of a button's name; 0 for any other name.
    static int IndexOfName(const std::string& name);

    static Quillmoor_ModeButtonMgr* Build(GameObject& parent);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // 0 selected, 1 available, 2 locked.
    void Paint(GameObject& button, int state, const std::string& frame);
    bool subscribed_ = false;
};

}  // namespace Orsina
}  // namespace qm
