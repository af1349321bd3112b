#include "tutorial/Tutorial.h"

namespace qm {

namespace {
Handle<Tutorial>& Current() {
    static Handle<Tutorial> current;
    return current;
}
}  // namespace

Handle<Tutorial> Tutorial::Instance() { return Current(); }

void Tutorial::Awake() { Current() = GetHandle<Tutorial>(); }

void Tutorial::OnDestroy() {
    if (Current().Get() == this) Current().Reset();
}

}  // namespace qm
