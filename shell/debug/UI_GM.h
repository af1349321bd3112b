#pragma once
// The XP level buttons are a debug aid: they exist only in builds with the debug aids.
#if QM_DEBUG_TOOLS
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

// Two testing buttons that raise or lower the player's XP level by one, wherever their
// object is placed.
class UI_GM : public Behaviour {
public:
    Handle<GameObject> upGradeBtn, downGradeBtn;

    static void UpGrade();
    static void DownGrade();

protected:
    void Start() override;
};

}  // namespace qm
#endif
