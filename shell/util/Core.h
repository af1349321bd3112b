#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec.h"

namespace qm {

class Label;
class Sprite;

// Shared operations of the screens; it holds no state. Scene operations find, copy and lay
// out objects and write one text into a layered set of labels. Text formats turn numbers
// into the countdowns, abbreviations and Roman numerals the screens show, and integer
// lists into the comma form the saved profile stores. All integer arithmetic truncates
// toward zero, as the formats' worked numbers assume.
//
// Depth-first means the object itself, then each child in order, recursively; searches see
// inactive objects too.
class Core {
public:
    static constexpr const char* kIgnoreTag = "Ignore";
    static constexpr const char* kUIElementTemplate = "Prefabs/UIElement";

    // ---- Scene operations ----

    // The first object named `name` in parent and its descendants, depth-first; none for a
    // missing parent.
    static GameObject* FindObject(GameObject* parent, std::string_view name);

    // parent's own T (when includeParent), else the first T among the children depth-first.
    template <class T>
    static T* FindComponent(GameObject* parent, bool includeParent) {
        if (!parent) return nullptr;
        if (includeParent)
            if (T* own = parent->GetComponent<T>()) return own;
        for (const auto& child : parent->Children())
            if (T* found = FindComponent<T>(child.get(), true)) return found;
        return nullptr;
    }

    // FindComponent of the object that FindObject finds, the object itself included.
    template <class T>
    static T* FindComponentUnder(GameObject* parent, std::string_view name) {
        return FindComponent<T>(FindObject(parent, name), true);
    }

    // Every T of parent and its descendants depth-first, one per object, leaving out objects
    // tagged "Ignore" (their children are still searched).
    template <class T>
    static std::vector<T*> FindAllComponents(GameObject* parent) {
        std::vector<T*> out;
        CollectAll<T>(parent, out);
        return out;
    }

    // The object's T, added when missing; none for a missing object.
    template <class T>
    static T* GetOrAddComponent(GameObject* target) {
        return target ? target->GetOrAddComponent<T>() : nullptr;
    }

    // A copy of go under go's parent, at go's world position, with go's active state and
    // scale 1. A null handle for a missing object.
    static Handle<GameObject> Duplicate(GameObject* go);
    // max(amount, 1) objects: go first when inclusive, then copies as above that also take
    // go's local scale.
    static std::vector<Handle<GameObject>> Duplicate(GameObject* go, int amount, bool inclusive);

    // The T of a copy of comp's object (as Duplicate(go)).
    template <class T>
    static T* Duplicate(T* comp) {
        if (!comp) return nullptr;
        GameObject* copy = Duplicate(&comp->gameObject()).Get();
        return copy ? copy->GetComponent<T>() : nullptr;
    }
    // `amount` Ts: comp first when inclusive, then the Ts of copies. An amount below 1 gives
    // no entry (logged when inclusive, which needs comp's own place).
    template <class T>
    static std::vector<T*> Duplicate(int amount, T* comp, bool inclusive) {
        std::vector<T*> out;
        if (!CheckDuplicateAmount(amount, comp != nullptr, inclusive)) return out;
        out.reserve(static_cast<std::size_t>(amount));
        int i = 0;
        if (inclusive) {
            out.push_back(comp);
            ++i;
        }
        for (; i < amount; ++i) out.push_back(Duplicate(comp));
        return out;
    }

    // Moves the k-th object (k >= 1) by k x offset along its local x.
    static void AlignArray(const std::vector<GameObject*>& go, int offset);
    // AlignArray, then moves the first object's parent left by its x scale times
    // ((count - 1) x offset / 2), truncated, so that the row is centred.
    static void ArrayArray(const std::vector<GameObject*>& go, int offset);
    template <class T>
    static void ArrayArray(const std::vector<T*>& array, int offset) {
        std::vector<GameObject*> objects;
        objects.reserve(array.size());
        for (T* c : array) objects.push_back(c ? &c->gameObject() : nullptr);
        ArrayArray(objects, offset);
    }

    // One text on every label of a layered label set.
    static void RenameLabelArray(const std::vector<Label*>& array, const std::string& text);
    // The same for labels held by handles; labels already destroyed are passed over.
    static void RenameLabelArray(const std::vector<Handle<Label>>& array, const std::string& text);
    // Shows or hides every label's object.
    static void ReActiveArray(const std::vector<Label*>& array, bool value);

    // A copy of the "Prefabs/UIElement" template named `name`, under parent with scale 1,
    // at pos as local (localPos) or world position; returns its sprite (added when missing).
    static Sprite* CreateUIElement(const std::string& name, GameObject* parent, Vec3 pos, bool localPos);

    // The shell's debug log calls: they write nothing.
    template <class... Args>
    static void Log(std::string_view, const Args&...) {}
    template <class... Args>
    static void LogWarning(std::string_view, const Args&...) {}
    template <class... Args>
    static void LogError(std::string_view, const Args&...) {}

    // ---- Text formats ----

    // Countdown text: [days "day" ] [hours:] minutes:seconds ("00:59", "1:00:00", "48:00:00",
    // "3d 04:00:00"). Days appear from 172,801 s on.
    static std::string TimerFromSeconds(int seconds);
    // Below 1,000 the plain number; then K (thousands) or M (millions), with one decimal or
    // with the integer quotient.
    static std::string ConvertIntToAbbreviatedString(int number, bool showDecimal);
    // Damage numbers: one decimal for 1,000-19,999 and 1,000,001-9,999,999, else the
    // integer quotient, with K or M.
    static std::string AbbreviateDamage(int number);
    // Roman numeral with "|" for one ("|||", "X|V", "MCMXC|X"); empty for 0 or less.
    static std::string ToRoman(int number);
    // The first character upper-cased (culture-independent), the rest unchanged.
    static std::string ChangeFirstLetterToUppercase(std::string_view input);
    // Comma-separated decimal integers ("3,0,12"). Empty text gives no entry; an item that is
    // not a 32-bit decimal integer is logged and read as 0, so the others keep their places.
    static std::vector<int> GetIntArrayFromString(std::string_view data);
    // The numbers joined by "," without blanks.
    static std::string ConvertIntArrayToString(const std::vector<int>& intArray);
    // "#" + colorString as an HTML colour (RRGGBB or RRGGBBAA); a text that is no colour code
    // is logged and gives clear black (0, 0, 0, 0).
    static Color GetColor(std::string_view colorString);

private:
    template <class T>
    static void CollectAll(GameObject* parent, std::vector<T*>& out) {
        if (!parent) return;
        if (!parent->CompareTag(kIgnoreTag))
            if (T* own = parent->GetComponent<T>()) out.push_back(own);
        for (const auto& child : parent->Children()) CollectAll<T>(child.get(), out);
    }
    static bool CheckDuplicateAmount(int amount, bool hasComponent, bool inclusive);
};

}  // namespace qm
