/*
 * Mixes the two stored alphas by the eased value on each sample and writes the result to the
 * object's widget, else its panel.
 */
#include "platform/ui/TweenAlpha.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

namespace qm {

void TweenAlpha::OnSample(float eased, bool /*finished*/) {
    // The ends give the stored values exactly, free of rounding.
    float a = eased == 1.0f ? to_ : eased == 0.0f ? from_ : from_ + (to_ - from_) * eased;
    if (Widget* w = gameObject().GetComponent<Widget>()) w->SetAlpha(a);
    else if (Panel* p = gameObject().GetComponent<Panel>()) p->SetAlpha(a);
}

}  // namespace qm
