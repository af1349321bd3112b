#pragma once
#include <any>
#include <memory>
#include <string>

#include "data/Enums.h"
#include "data/StarNodeData.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "shell/state/HandlerList.h"
#include "shell/state/ShopPages.h"

namespace qm {

class Enemy;
class HeroData;

// The hub of the game's named notices, one per scene. Components that must learn what
// another did subscribe to a notice here; the component that knows raises it through the
// notice's raise method. Neither side holds the other.
//
// Each notice is a HandlerList with add (Add, or Subscribe for a scoped function), remove
// and raise. The hub of the current scene is Instance() from its creation on (it replaces
// the hub of an earlier scene) and reads null once that hub is destroyed: its handler
// lists go with it, so subscriptions never outlive the scene and nothing is called on a
// destroyed subscriber. Raising with no handler does nothing.
//
// The move guard pairs the two move notices: a start is announced once until its finish
// has been announced, and a finish only after a start (MoveInProgress, cleared by every new
// hub).
class Events : public Component {
public:
#define QM_EVENTS_UNPAREN(...) __VA_ARGS__
#define QM_EVENTS_NOTICE(name, raise, types, params, args) \
    HandlerList<QM_EVENTS_UNPAREN types> name;             \
    void raise params { name.Raise args; }
#define QM_EVENTS_SPECIAL(name, raise, types, params, args) \
    HandlerList<QM_EVENTS_UNPAREN types> name;              \
    void raise params;
#include "shell/state/EventsNotices.def"
#undef QM_EVENTS_NOTICE
#undef QM_EVENTS_SPECIAL
#undef QM_EVENTS_UNPAREN

    // Plain handler lists that the global manager appends to; nothing invokes them.
    HandlerList<> OnWeChatHide;
    HandlerList<> OnWeChatShow;

    // The hub of the current scene; null before the first one and once it is destroyed.
    static Handle<Events> Instance();
    static bool MoveInProgress();
    static void SetMoveInProgress(bool value);

    // No hub and no move in progress (tests).
    static void Reset();

protected:
    void Awake() override;
};

}  // namespace qm
