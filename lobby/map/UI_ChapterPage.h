#pragma once
#include <memory>
#include <vector>

#include "data/Enums.h"
#include "data/StarNodeData.h"
#include "platform/core/Handle.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class GameObject;
class Label;
class ScrollView;
class Sprite;
class UI_ChapterProgress;
class UI_StarNode;
class Widget;

// One chapter page of a stage: its title and banner, the vertical list of its level nodes and
// its star-reward bar; a locked page shows its two goals (the active book's stars and the
// previous chapter's boss beaten) and, with both met, the unlock button. Every ShowChapter
// rebuilds the records and the looks from the profile; nothing of a former stage survives.
//
// Chapter arithmetic (every book): with req = the stall table's rest-level requirements of
// the stage, chapter c covers level indices [first, end): first = 0 for c = 0, else req[c];
// end = req[c + 1] while c + 1 < req's length, else the stage's level count. So every chapter
// ends with its boss and the last runs to the stage's end.
class UI_ChapterPage : public PopupHelper {
public:
    struct Span {
        int first = 0;
        int end = 0;
        int Count() const { return end - first; }
    };
    static Span ChapterSpan(Enums::StageType stage, int chapter);
    static int StarGoal(const Span& span) { return 3 * span.Count(); }
    static int RewardIndex(Enums::StageType stage, int chapter);
    // The node records of a chapter from the active book's records; starTotal gets the stars
    // of an unlocked page and nextPos the 1-based place of the next level (0: none).
    static std::vector<std::shared_ptr<StarNodeData>> BuildRecords(Enums::StageType stage, int chapter, bool unlocked,
                                                                   int& starTotal, int& nextPos);

    // Parts (the page's template).
    Handle<Widget> NodesFader;
    Handle<GameObject> listContent;
    Handle<ScrollView> scrollView;
    Handle<Sprite> MainBg, LockBg, Highlight, chapterBanner, starBorder, Goal1Sprite, Goal2Sprite;
    std::vector<Handle<Label>> TitleLabels, SubTitleLabels, Goal1Labels, Goal2Labels;
    Handle<GameObject> lockNode, unlockButton;
    Handle<UI_ChapterProgress> progressWidget;
    int ScrolSize = 3;
    static constexpr int kItemSize = 112;
    static constexpr int HeightShift = -20;

    bool Unlocked = false;
    bool ReadyToUnlock = false;
    std::vector<std::shared_ptr<StarNodeData>> list;
    std::vector<Handle<UI_StarNode>> allNodes;

    void InitChapter(int posIndex);
    // The dark book's looks: the frame "StoneBGframeDark" and, once dark mode is unlocked, the
    // banner from the dark banner atlas; the light ones otherwise.
    void OnDarkMode(bool isDark);
    void ShowChapter(Enums::StageType stage, int chapter);
    void UnlockChapter();
    void HighlightPage();
    void ShowProgressWidget();
    void HideProgressWidget();
    // Scrolls the node list so that record i is at its top; an index outside the list is ignored.
    void JumpToIndex(int i);
    int ListTopIndex() const { return topIndex_; }
    Enums::StageType Stage() const { return stage_; }
    int Chapter() const { return chapter_; }
    bool Clicked() const { return clicked_; }

    static UI_ChapterPage* Build(GameObject& parent, const std::string& name);

protected:
    void OnDestroy() override;

private:
    Enums::StageType stage_ = Enums::StageType::Forest;
    bool subscribed_ = false;
    bool darkBanners_ = false;
    int chapter_ = 0;
    int topIndex_ = 0;
    bool clicked_ = false;
};

}  // namespace qm
