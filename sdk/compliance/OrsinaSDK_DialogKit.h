#pragma once
#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace qm {

class Label;
class InputField;

// Pieces of the compliance dialogs, which build their templates in code: a root with its
// own canvas that swallows touches, labels, text fields and buttons. Components of a dialog
// find their parts by name, so a copy of a template needs no remapping.
class OrsinaSDK_DialogKit {
public:
    // Root canvas (sorting order above the game), dimmed backdrop and a window of w x h.
    static GameObject& Window(GameObject& root, int w, int h);
    static Label* AddLabel(GameObject& parent, const char* name, const std::string& text, int size, int w, int h,
                           Vec3 pos);
    static InputField* AddInput(GameObject& parent, const char* name, const std::string& hint, int limit, Vec3 pos);
    // A button whose click runs onClick on the dialog's root.
    static GameObject& AddButton(GameObject& parent, const char* name, const std::string& text, Vec3 pos,
                                 std::function<void(GameObject& root)> onClick, GameObject& root);
    // The text of the label on the object at path under root ("" when there is none).
    static std::string LabelText(const GameObject& root, const char* path);
    static void SetLabelText(GameObject& root, const char* path, const std::string& text);
    // Taps the button at path under root, as a touch would (tests and tools).
    static bool Click(GameObject& root, const char* path);
};

}  // namespace qm
