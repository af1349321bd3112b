#pragma once
#include "platform/core/Signal.h"

namespace qm {

// A Signal for component members: a copied component (object duplication) starts with no
// handlers of its own instead of failing to copy.
template <class... Args>
class WidgetSignal : public Signal<Args...> {
public:
    WidgetSignal() = default;
    WidgetSignal(const WidgetSignal&) : Signal<Args...>() {}
    WidgetSignal& operator=(const WidgetSignal&) { return *this; }
};

}  // namespace qm

namespace qm {

// A Subscription for component members: a copied component does not share or take over the
// original's subscription.
class WidgetSubscription : public Subscription {
public:
    WidgetSubscription() = default;
    WidgetSubscription(const WidgetSubscription&) : Subscription() {}
    WidgetSubscription& operator=(const WidgetSubscription&) { return *this; }
    WidgetSubscription& operator=(Subscription&& s) {
        Subscription::operator=(std::move(s));
        return *this;
    }
};

}  // namespace qm
