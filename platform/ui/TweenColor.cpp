/*
 * Blends the two stored colours by the eased value on each sample and sets the result on the
 * object's widget, if it has one.
 */
#include "platform/ui/TweenColor.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Widget.h"

namespace qm {

void TweenColor::OnSample(float eased, bool /*finished*/) {
    Color c = eased == 1.0f ? to_ : eased == 0.0f ? from_ : Color::Lerp(from_, to_, eased);
    if (Widget* w = gameObject().GetComponent<Widget>()) w->SetColor(c);
}

}  // namespace qm
