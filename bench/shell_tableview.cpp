// A table view of 10,000 items scrolled steadily, one frame per iteration, headless: the
// clipped 400 x 500 list keeps six recycled cells (a sprite and a label each) and refills
// those that wrap around; the second benchmark also draws each frame with the software
// renderer.
#include <benchmark/benchmark.h>

#include <any>
#include <memory>
#include <string>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/WrapContent.h"
#include "shell/util/TableView.h"
#include "shell/util/TableViewCell.h"

namespace {

// Measures the frame cost of a long recycled list under a steady scroll. Run builds a fresh scene
// through Build, lets it settle for three frames, then alternates one Scroll with one engine frame
// for each iteration. The cells report their refills through g_fills, which Run turns into a
// per-frame average. Scene state is global to the engine, so Run resets it before and after.
constexpr int kItems = 10000;
constexpr float kStep = 37;  // UI units scrolled per frame

// Global because the table view, not the benchmark, hands data to the cells.
int g_fills = 0;

// Overriding one SetData would hide the base's other overloads, so the using declaration keeps
// them callable.
class RewardCell : public qm::Cloneable<RewardCell, qm::TableViewCell> {
public:
    using qm::TableViewCell::SetData;
    // Relies on two things Build sets up: a child named "Text" carrying a Label, and items stored
    // as int, since any_cast throws on any other type.
    void SetData(const std::any& data, int index) override {
        ++g_fills;
        gameObject().FindChild("Text")->GetComponent<qm::Label>()->SetText(
            "[FFD700]" + std::to_string(std::any_cast<int>(data)) + "[-] gold  #" + std::to_string(index));
    }
};

// Plain pointers into the scene, not owned; they must not be used after Engine::ResetAll.
struct List {
    qm::ScrollView* scroll = nullptr;
    qm::WrapContent* wrap = nullptr;
};

List Build() {
    using namespace qm;
    GameObject* root = UIRoot::Create("UI Root").Get();
    GameObject* list = GameObject::Create("List", root).Get();
    auto* panel = list->AddComponent<Panel>();
    panel->SetClipping(Panel::Clipping::SoftClip);
    panel->SetBaseClipRegion({0, 0, 400, 500});
    panel->SetDepth(1);
    auto* scroll = list->AddComponent<ScrollView>();
    scroll->movement = ScrollView::Movement::Vertical;
    auto* wrap = GameObject::Create("Wrap", list)->AddComponent<WrapContent>();
    wrap->itemSize = 100;

    GameObject* cell = GameObject::Create("Cell", root).Get();
    auto* bg = cell->AddComponent<Sprite>();
    bg->SetAtlas("Bench");
    bg->SetSpriteName("Button_blue");
    bg->SetDimensions(380, 90);
    cell->AddComponent<BoxCollider2D>()->SetFollowWidget(true);
    cell->AddComponent<DragScrollView>();
    cell->AddComponent<RewardCell>();
    auto* text = GameObject::Create("Text", cell)->AddComponent<Label>();
    text->SetOverflow(Label::Overflow::ResizeFreely);
    text->SetFontSize(24);
    text->SetDepth(1);
    cell->SetActive(false);

    auto* view = list->AddComponent<TableView>();
    view->_tableViewCell = cell->GetHandle();
    view->_wrapContent = wrap->GetHandle<WrapContent>();
    view->_scrollView = scroll->GetHandle<ScrollView>();
    auto items = std::make_shared<TableView::Items>();
    // Item 3 holds 75, so its row reads "75 gold #3" if the index passed is the item's position.
    for (int i = 0; i < kItems; ++i) items->push_back(i * 25);
    view->SetData(items);
    return {scroll, wrap};
}

// Scrolls by kStep each frame, turning round at either end of the list.
void Scroll(const List& list, float& travelled, float& direction) {
    // Five 100-unit rows fill the 500-unit view, so the furthest offset is 9995 * 100 = 999500.
    const float end = static_cast<float>((kItems - 5) * 100);
    // Tests the step before taking it, so travelled stays within 0 and end. At 999481 the next
    // step would give 999518, so direction flips and this frame already moves back to 999444.
    if (travelled + direction * kStep > end || travelled + direction * kStep < 0) direction = -direction;
    travelled += direction * kStep;
    list.scroll->MoveRelative({0, direction * kStep});
}

void Run(benchmark::State& state, bool draw) {
    qm::Engine::ResetAll();
    qm::Application::SetScreenSize(720, 1280);
    List list = Build();
    std::unique_ptr<qm::HeadlessRenderer> renderer;
    if (draw) {
        renderer = std::make_unique<qm::HeadlessRenderer>(720, 1280);
        renderer->Attach();
    }
    qm::Engine::RunFrames(3, 1.0 / 60);
    float travelled = 0, direction = 1;
    // Drops the fills made while building and settling, so only those of the timed loop are
    // averaged.
    g_fills = 0;
    for (auto _ : state) {
        Scroll(list, travelled, direction);
        qm::Engine::Frame(1.0 / 60);
    }
    // Read before the reset below, while the scene behind list still stands.
    state.counters["cells"] = static_cast<double>(list.wrap->Items().size());
    state.counters["fills_per_frame"] =
        benchmark::Counter(static_cast<double>(g_fills), benchmark::Counter::kAvgIterations);
    if (renderer) renderer->Detach();
    qm::Engine::ResetAll();
}

void BM_TableViewScroll(benchmark::State& state) { Run(state, false); }
BENCHMARK(BM_TableViewScroll)->Unit(benchmark::kMicrosecond);

void BM_TableViewScrollDrawn(benchmark::State& state) { Run(state, true); }
BENCHMARK(BM_TableViewScrollDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
