#pragma once
#include "lobby/map/UI_ChapterPage.h"
#include "lobby/map/UI_StarNode.h"
#include "lobby/map/UI_ZonePopup.h"

namespace qm::test {

// The map's node of the level at index `level`, on whichever chapter page holds it; null when
// no page has one.
inline UI_StarNode* LevelNode(UI_ZonePopup& map, int level) {
    for (const auto& h : map.allChapters)
        if (UI_ChapterPage* page = h.Get())
            for (const auto& n : page->allNodes)
                if (UI_StarNode* node = n.Get(); node && node->MyNodeData && node->MyNodeData->LevelIndex == level)
                    return node;
    return nullptr;
}

}  // namespace qm::test
