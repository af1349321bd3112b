#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace qm {

// The team editor. Until the hero screens are built it holds only its presence and the
// team the profile hands it when a team is stored while it is open, so that the editor
// shows the team the profile keeps.
class UI_TeamPopup : public Component {
public:
    // The open team editor; null when none is open.
    static Handle<UI_TeamPopup> Instance();

    // Shows a team that is about to be stored.
    void RefreshDeck(const std::vector<int>& deck) {
        shown_ = deck;
        ++refreshes_;
    }
    const std::vector<int>& ShownDeck() const { return shown_; }
    int Refreshes() const { return refreshes_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<int> shown_;
    int refreshes_ = 0;
};

}  // namespace qm
