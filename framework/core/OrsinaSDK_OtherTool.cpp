/*
 * Static helpers that resize widgets, reuse child objects, draw weighted choices, convert
 * positions and order siblings. They keep no state of their own, but several change the objects
 * passed in. The weighted draw is split in two, so the selection can be run with a known roll.
 */
#include "framework/core/OrsinaSDK_OtherTool.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/core/SceneManager.h"
#include "platform/ui/Widget.h"

namespace qm {

void OrsinaSDK_OtherTool::setOpacity(Widget* graphic, float opa) {
    if (graphic) graphic->SetAlpha(opa);
}

void OrsinaSDK_OtherTool::setHOrW(Widget* rect, int H, int W) {
    if (!rect) return;
    // The parameters come height first while SetDimensions takes width first. H = 50, W = -1 sets
    // the height to 50 and passes the current width back.
    rect->SetDimensions(W > 0 ? W : rect->Width(), H > 0 ? H : rect->Height());
}

void OrsinaSDK_OtherTool::setHOrW(GameObject* obj, int H, int W) {
    if (!obj) return;
    setHOrW(obj->GetComponent<Widget>(), H, W);
}

std::vector<Handle<GameObject>> OrsinaSDK_OtherTool::cloneItemsPool(GameObject& pre, GameObject& pa, int num) {
    std::vector<Handle<GameObject>> out;
    if (num < 0) num = 0;
    // Read once before the loop, because each copy made below becomes another child of pa. With 2
    // children and num = 4, two are reused and two copied; with 5 children and num = 3, the last
    // two are switched off.
    const int existing = pa.ChildCount();
    const int total = std::max(num, existing);
    for (int i = 0; i < total; ++i) {
        if (i < num) {
            if (i < existing) {
                GameObject* child = pa.Child(i);
                child->SetActive(true);
                out.push_back(child->GetHandle());
            } else {
                Handle<GameObject> copy = GameObject::Instantiate(pre, &pa);
                if (GameObject* c = copy.Get()) c->SetActive(true);
                out.push_back(copy);
            }
        } else {
            pa.Child(i)->SetActive(false);
        }
    }
    return out;
}

int OrsinaSDK_OtherTool::ChooseByRoll(const std::vector<OrsinaSDK_ChanceBase>& table, float r) {
    float running = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Skipped entries add nothing to the running total. With weights 2, 0, 3, a roll of 1.5
        // gives position 0, and a roll of 2 gives position 2, since 2 > 2 fails and 5 > 2 holds.
        if (table[i].Chance <= 0) continue;
        running += table[i].Chance;
        if (running > r) return static_cast<int>(i);
    }
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].Chance > 0) return static_cast<int>(i);
    return 0;
}

int OrsinaSDK_OtherTool::getChanceByRateTable(const std::vector<OrsinaSDK_ChanceBase>& table) {
    float sum = 0;
    // Counts the same entries as ChooseByRoll, so the roll's range matches its running total.
    for (const auto& e : table)
        if (e.Chance > 0) sum += e.Chance;
    if (sum <= 0) return 0;
    return ChooseByRoll(table, Random::Range(0.0f, sum));
}

Vec3 OrsinaSDK_OtherTool::relativeOtherPo(const GameObject& goal, const GameObject& self, Vec3 po) {
    // Goes through world space, the frame both objects share; without a parent, self's local space
    // is world space.
    Vec3 world = goal.transform().TransformPoint(po);
    if (const GameObject* parent = self.Parent()) return parent->transform().InverseTransformPoint(world);
    return world;
}

std::string OrsinaSDK_OtherTool::GetCurSceneName() { return SceneManager::ActiveSceneName(); }

void OrsinaSDK_OtherTool::SetSlib(const std::vector<GameObject*>& list, bool isRightHigher, bool isDownHeigher) {
    std::vector<int> rowKeys;
    std::map<int, std::vector<GameObject*>> rows;
    for (GameObject* obj : list) {
        if (!obj) continue;
        // Truncation is toward zero, so y = 10.7 and 10.2 share row 10, and 0.9 and -0.9 share row
        // 0.
        int key = static_cast<int>(std::trunc(obj->transform().LocalPosition().y));
        auto [it, added] = rows.try_emplace(key);
        if (added) rowKeys.push_back(key);
        it->second.push_back(obj);
    }
    if (isDownHeigher)
        std::sort(rowKeys.begin(), rowKeys.end(), std::greater<int>());
    else
        std::sort(rowKeys.begin(), rowKeys.end());
    int index = 0;
    for (int key : rowKeys) {
        auto& row = rows[key];
        auto wholeX = [](GameObject* o) { return static_cast<int>(std::trunc(o->transform().LocalPosition().x)); };
        // Stable, so objects with the same whole x keep their order from the list.
        std::stable_sort(row.begin(), row.end(), [&](GameObject* a, GameObject* b) {
            return isRightHigher ? wholeX(a) < wholeX(b) : wholeX(a) > wholeX(b);
        });
        // Indices run on from row to row: rows of 3 and 2 objects get 0 to 2, then 3 and 4.
        for (std::size_t k = 0; k < row.size(); ++k) row[k]->SetSiblingIndex(index + static_cast<int>(k));
        index += static_cast<int>(row.size());
    }
}

bool OrsinaSDK_OtherTool::JudgeLetterAndNum(std::string_view str) {
    // all_of is true for an empty range, so empty text has to be rejected here.
    if (str.empty()) return false;
    return std::all_of(str.begin(), str.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

}  // namespace qm
