// A drag through the screen view, headless: 200 selected rectangles on an
// 800 x 480 screen moved by 100 mouse-move steps, each step moving the
// outlines and repainting what changed; the time is that of one step.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QMdiSubWindow>

#include "support/FakeScreenHost.h"
#include "editor/project/MessagePrompt.h"
#include "editor/project/Pic.h"
#include "editor/project/Project.h"
#include "editor/project/TreeNode.h"
#include "editor/model/UnitRegistry.h"
#include "editor/shapes/ShapeParts.h"
#include "editor/shapes/UnitPaintRect.h"
#include "platform/gui/Events.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/GuiTest.h"

namespace {

class NoPrompt : public MessagePrompt {
public:
    MessageAnswer ShowMessage(const std::vector<MessageText>&, const MessageText&, MessageIcon,
                              MessageButtons) override
    {
        return MessageAnswer::Ok;
    }
};

void DragSelection(benchmark::State& state)
{
    platform::gui::testing::InitGuiTesting();
    RegisterShapeParts(UnitRegistry::Global()); // the undo snapshots copy the parts through their records
    NoPrompt prompt;
    CProject project(prompt);
    project.Roots() = ProjectRoots::CreateEmpty(PicDefaults{800, 480, 0xFFFFFF});
    project.Context().panel.SetScreenSize(800, 480);
    auto pic = std::make_unique<CPic>(PicDefaults{800, 480, 0xC0C0C0});
    pic->m_nId = 1;
    for (int i = 0; i < 200; ++i) {
        auto rect = std::make_unique<CUnitPaintRect>();
        rect->m_rect = {200 + (i % 20) * 12, 100 + (i / 20) * 12, 10, 10};
        rect->CommitRect();
        pic->m_units.push_back(std::move(rect));
    }
    CPic& screen = *pic;
    project.Roots().screen->m_children.push_back(CTreeNode::MakeLeaf("Screen", std::move(pic)));

    FakeHost host;
    host.project = &project;
    FakeTemplate docs(host);
    docs.clientArea.resize(1000, 700);
    docs.clientArea.show();
    auto* doc = static_cast<CPicDoc*>(screen.OpenView(docs, nullptr));
    CPicView& view = *doc->GetView();
    QMdiSubWindow* window = doc->GetFrame()->Window();
    window->resize(window->size() - view.size() + QSize(820, 500));
    for (const auto& part : screen.m_units)
        doc->m_selection.push_back(part.get());
    doc->m_pPrimary = doc->m_selection.back();
    QCoreApplication::processEvents();

    using platform::gui::MouseAction;
    for (auto _ : state) {
        platform::gui::testing::SendMouseTo(view, MouseAction::Down, {205, 105});
        for (int step = 1; step <= 100; ++step) {
            platform::gui::testing::SendMouseTo(view, MouseAction::Move, {205 + step, 105 + step / 2});
            view.viewport()->repaint(); // the repaint each step asks for, at once
        }
        platform::gui::testing::SendMouseTo(view, MouseAction::Up, {305, 155});
        view.GetDocument()->GetPic().DropUndo();
        for (const auto& part : screen.m_units) { // back to the start for the next round
            part->m_rect.x -= 100;
            part->m_rect.y -= 50;
            part->CommitRect();
        }
    }
    state.SetItemsProcessed(state.iterations() * 100); // one item a step
}

} // namespace

BENCHMARK(DragSelection)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
