/*
 * Keeps a label's text in step with the installed lookup. SetLookup and LanguageChanged raise one
 * shared signal; each enabled component answers it by fetching its key again and handing the text
 * to the Label on its object.
 */
#include "platform/ui/LocalizedLabel.h"

#include <exception>

#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/core/Log.h"

namespace qm {

namespace {
struct LocState {
    LocalizedLabel::Lookup lookup;
    Signal<> changed;
};
LocState& S() {
    static LocState s;
    return s;
}
}  // namespace

void LocalizedLabel::SetLookup(Lookup lookup) {
    S().lookup = std::move(lookup);
    LanguageChanged();
}

std::string LocalizedLabel::Get(const std::string& key) {
    if (!S().lookup) return key;
    try {
        return S().lookup(key);
    } catch (const std::exception& e) {
        Log::Error("TEXT LOOKUP FAILED: " + key + ": " + e.what());
        // A failed lookup shows the key instead of stopping the caller.
        return key;
    }
}

void LocalizedLabel::LanguageChanged() { S().changed.Raise(); }

void LocalizedLabel::Reset() { S().lookup = nullptr; }

void LocalizedLabel::SetKey(std::string key) {
    key_ = std::move(key);
    if (started_) Localize();
}

void LocalizedLabel::Localize() {
    if (!HasOwner() || key_.empty()) return;
    if (Label* l = gameObject().GetComponent<Label>()) l->SetText(Get(key_));
}

void LocalizedLabel::Start() {
    started_ = true;
    Localize();
}

void LocalizedLabel::OnEnable() {
    sub_ = S().changed.Subscribe([this] { Localize(); });
    // Catches up on language changes missed while disabled, when there was no subscription.
    if (started_) Localize();
}

void LocalizedLabel::OnDisable() { sub_.Reset(); }

}  // namespace qm
