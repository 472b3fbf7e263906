// Paints an 800 x 480 screen of 200 text parts with the grid on through the
// screen view, at zoom 1 and 2, and reports the time of one paint; the view
// repaints on every step of a drag.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <QImage>

#include "support/FakeScreenHost.h"
#include "editor/parts/UnitText.h"
#include "editor/project/MessagePrompt.h"
#include "editor/project/Pic.h"
#include "editor/project/Project.h"
#include "editor/project/TreeNode.h"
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

void PaintScreen(benchmark::State& state)
{
    platform::gui::testing::InitGuiTesting();
    const double zoom = static_cast<double>(state.range(0));
    NoPrompt prompt;
    CProject project(prompt);
    project.Roots() = ProjectRoots::CreateEmpty(PicDefaults{800, 480, 0xFFFFFF});
    project.Context().panel.SetScreenSize(800, 480);
    auto pic = std::make_unique<CPic>(PicDefaults{800, 480, 0xC0C0C0});
    pic->m_nId = 1;
    for (int i = 0; i < 200; ++i) {
        auto text = std::make_unique<CUnitText>();
        text->m_strText = "Text " + std::to_string(i);
        text->m_rect = {(i % 10) * 80, (i / 10) * 24, 76, 20};
        text->CommitRect();
        pic->m_units.push_back(std::move(text));
    }
    CPic& screen = *pic;
    project.Roots().screen->m_children.push_back(CTreeNode::MakeLeaf("Screen", std::move(pic)));

    FakeHost host;
    host.project = &project;
    host.options.gridOpen = 1;
    host.options.drawGridRadi = 10;
    host.options.viewRatio = static_cast<int>(zoom * 100);
    FakeTemplate docs(host);
    auto* doc = static_cast<CPicDoc*>(screen.OpenView(docs, nullptr));
    CPicView& view = *doc->GetView();
    // A window of 1024 x 768 pixels, the picture scrolled to its middle.
    view.GetDocument()->GetFrame()->Window()->resize(1040, 800);
    view.resize(1024, 768);
    view.ScrollToPosition({static_cast<int>(200 * zoom) - 200, static_cast<int>(120 * zoom) - 120});
    for (auto _ : state) {
        QImage shown = view.viewport()->grab().toImage();
        benchmark::DoNotOptimize(shown.bits());
    }
}

} // namespace

BENCHMARK(PaintScreen)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
