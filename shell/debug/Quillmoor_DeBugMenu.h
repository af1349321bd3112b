#pragma once
// The debug menu is a debug aid: it exists only in builds with the debug aids.
#if QM_DEBUG_TOOLS
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

// A small menu of two testing buttons: pass the level (the battle's level-complete notice)
// and clear every stored preference. It stays only while the engine's logger is on and the
// global debug flag is set, decided on its first frame; otherwise it hides itself.
class Quillmoor_DeBugMenu : public Behaviour {
public:
    Handle<GameObject> PassLevelButton, ClearDataButton;

    static void PassLevel();
    static void ClearData();

protected:
    void Start() override;
};

}  // namespace qm
#endif
