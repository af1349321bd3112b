#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/OrsinaSDK_ChanceBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Random.h"
#include "platform/core/Vec.h"

namespace qm {

class Widget;

// List, layout and validation tools of the publisher framework. Random draws come from
// the engine's seeded generator.
class OrsinaSDK_OtherTool {
public:
    // Shuffles the list in place, every order equally likely, and returns it.
    template <class T>
    static std::vector<T>& RandomList(std::vector<T>& list) {
        const int n = static_cast<int>(list.size());
        for (int i = 0; i + 1 < n; ++i) {
            int j = Random::Range(i, n);
            if (j != i) std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        }
        return list;
    }

    // The alpha of a widget's colour, keeping red, green and blue.
    static void setOpacity(Widget* graphic, float opa);
    // Width W when W > 0 and height H when H > 0; -1 keeps a dimension.
    static void setHOrW(Widget* rect, int H, int W);
    // The same on the widget of an object; nothing when it has none.
    static void setHOrW(GameObject* obj, int H, int W);

    // num objects under pa in child order: existing children switched on, copies of pre
    // for the missing ones; children beyond num are switched off.
    static std::vector<Handle<GameObject>> cloneItemsPool(GameObject& pre, GameObject& pa, int num);

    // The position in the table of a weighted choice. Entries without a positive weight
    // are never chosen; 0 for an empty table or one without any positive weight.
    static int getChanceByRateTable(const std::vector<OrsinaSDK_ChanceBase>& table);
    // The choice for a roll r between 0 and the weight total: the first entry whose running
    // total exceeds r, or, when r reaches the total, the first entry with a positive weight.
    static int ChooseByRoll(const std::vector<OrsinaSDK_ChanceBase>& table, float r);

    // A point in goal's local space as a local position for self (in self's parent's space).
    static Vec3 relativeOtherPo(const GameObject& goal, const GameObject& self, Vec3 po);
    static std::string GetCurSceneName();

    // Sibling order by rows (whole part of local y) and columns (whole part of local x):
    // isDownHeigher puts lower rows later (drawn on top), isRightHigher right-hand items.
    static void SetSlib(const std::vector<GameObject*>& list, bool isRightHigher, bool isDownHeigher);

    // One or more ASCII letters and digits and nothing else (no trailing line feed either).
    static bool JudgeLetterAndNum(std::string_view str);
};

}  // namespace qm
