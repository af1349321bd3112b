#pragma once
#include <string>
#include <vector>

#include "platform/core/Handle.h"

namespace qm {

class GameObject;
class Label;

// The pictures of the lobby's two offer grids (atlas "OfferGridAtlas") and their button
// shape: a round badge with the offer's emblem, the red dot "Notification" at its top right
// (hidden) and, for the Chinese texts, a caption on a dark strip across its foot.
class OfferGridArt {
public:
    static constexpr const char* kAtlas = "OfferGridAtlas";
    // The grid's buttons are laid out in its own units: the grid is drawn at twice that size.
    static constexpr float kGridScale = 2.0f;

    static void Register();
    // A button "name" under grid; its caption (text key `captionKey`) is added to `labels`.
    static GameObject* AddButton(GameObject& grid, const std::string& name, const std::string& icon,
                                 const std::string& captionKey, std::vector<Handle<Label>>& labels);
};

}  // namespace qm
