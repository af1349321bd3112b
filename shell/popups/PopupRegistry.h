#pragma once
#include <any>
#include <functional>
#include <vector>

#include "data/Enums.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "shell/popups/UI_PlaceholderPopup.h"

namespace qm {

// Where the popup manager and the popup templates find each popup kind: the folder that owns
// a popup (a screen folder, or the shell for its own popups) registers the kind's template
// builder, the screen state whose entry opens it, and what must happen before it opens. The
// shell itself names no screen class; it asks here.
//
// Rules it keeps:
// - One entry a kind: registering a kind again replaces its entry, so a folder's
//   registration may run more than once (each test's set-up) without doubling anything.
// - The registry outlives scenes and engine resets: it is filled once at start-up and only
//   Clear (tests) empties it. The templates themselves are added to the engine's template
//   store when a kind is registered and again by PopupTemplates::EnsureRegistered, since
//   that store is emptied with every engine reset.
// - Kinds() lists the registered kinds in Enums::Popups value order.
class PopupRegistry {
public:
    // Runs before the popup manager loads the kind, with the payload of the launch notice
    // (empty when the notice carries none). It may prepare what the new popup reads when it
    // sets itself up; false means the kind is not opened this time (it is already open, or
    // the open one answered instead).
    using Prepare = std::function<bool(const std::any& payload)>;

    struct Entry {
        // The screen state whose entry opens the kind through the popup manager (None: the
        // kind is opened directly by whoever needs it).
        Enums::ScreenState state = Enums::ScreenState::None;
        Templates::Builder build;
        Prepare prepare;
    };

    static void Register(Enums::Popups kind, Entry entry);
    // Null for a kind nobody registered.
    static const Entry* Find(Enums::Popups kind);
    static std::vector<Enums::Popups> Kinds();
    // True the first time a kind is asked for without being registered (since the start or
    // Clear): what lets a missing registration be reported once.
    static bool FirstMiss(Enums::Popups kind);
    // The template of every registered kind into the engine's template store, where missing.
    static void RegisterTemplates();
    // Nothing registered and no miss noted (tests).
    static void Clear();

    // A builder of the shell's placeholder layout on a component of type T (a stand-in of a
    // screen that is not drawn yet), titled with the kind's name.
    template <class T>
    static Templates::Builder Placeholder(Enums::Popups kind, Enums::ScreenState state) {
        return [kind, state](GameObject& root) {
            auto* popup = root.AddComponent<T>();
            UI_PlaceholderPopup::Build(root, *popup, Enums::ToString(kind), state);
        };
    }
    // A builder that adds a component of type T and lets T::Build lay it out.
    template <class T>
    static Templates::Builder Built() {
        return [](GameObject& root) { T::Build(root, *root.AddComponent<T>()); };
    }
};

}  // namespace qm
