#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class GameObject;
class Label;
class Sprite;

// The gem counter above the results: the gem count (not a button). Its background
// grows with its text.
class UI_ResultsGems_Widget : public PopupHelper {
public:
    Handle<Sprite> bg, icon;
    Handle<Label> label;
    int originLabelWidth = 14;

    // The counter's text from the profile, the background widened by the text's growth.
    void ChangeValue();
    // A flash of the counter (a flying reward landed on it).
    void Highlight();
    // The text the counter shows.
    static std::string Text();

protected:
    void Start() override;
};

}  // namespace qm
