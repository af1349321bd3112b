#pragma once
#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/ui/WidgetSignal.h"

namespace qm {

// Gives the label on its object the localised text of a key when it starts, when it is enabled
// again, and whenever the language changes. The text table belongs to the game: it installs
// the lookup function; until then a key stands for itself.
class LocalizedLabel : public Cloneable<LocalizedLabel, Behaviour> {
public:
    using Lookup = std::function<std::string(const std::string& key)>;

    const std::string& Key() const { return key_; }
    void SetKey(std::string key);
    // Writes the key's current text into the label.
    void Localize();

    static void SetLookup(Lookup lookup);
    // The text of a key through the installed lookup (the key itself without one).
    static std::string Get(const std::string& key);
    // Every localised label takes its text again (after a language change).
    static void LanguageChanged();
    static void Reset();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string key_;
    bool started_ = false;
    WidgetSubscription sub_;
};

}  // namespace qm
