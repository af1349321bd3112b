#pragma once
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/ui/WidgetSignal.h"

namespace qm {

class GameObject;
class ScrollView;

// Sits on the object whose children are the pages of a scroll view and brings one child to
// the centre of the clip area: the nearest one when a drag ends (or the next one when the drag
// went past nextPageThreshold), or the one asked for. The on-centred callback runs inside the
// call, before the content has moved; the content then springs there with springStrength
// (1000 or more moves it at once).
class CenterOnChild : public Cloneable<CenterOnChild, Behaviour> {
public:
    float springStrength = 8;
    float nextPageThreshold = 0;
    std::function<void(GameObject*)> onCenter;
    std::function<void()> onFinished;

    // Centres the child nearest to the clip area's centre.
    void Recenter();
    // Centres a given object (a child of this one).
    void CenterOn(GameObject* target);
    GameObject* CenteredObject() const { return centered_.Get(); }
    ScrollView* GetScrollView() const;

protected:
    // A copy's centred child inside the copied tree is the copied child.
    void RemapReferences(const CopyMap& map) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Hook();
    bool started_ = false;
    Handle<GameObject> centered_;
    WidgetSubscription dragFinished_;
};

}  // namespace qm
