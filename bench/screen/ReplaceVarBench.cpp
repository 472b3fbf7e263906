// Replaces a run of 1024 registers across a project of 200 screens with
// 200 read parts each (registers 0 to 199 of one word object, so every part
// is in the run) and reports the time of one run.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>

#include "editor/panel/DeviceObjects.h"
#include "editor/project/MessagePrompt.h"
#include "editor/project/Pic.h"
#include "editor/project/Project.h"
#include "editor/project/TreeNode.h"
#include "editor/screen/DlgReplaceVar.h"
#include "editor/variables/UnitVarRead.h"

namespace {

// Shared by the device table entry and every register address below, so the parts refer to the
// object that the table describes.
constexpr uint8_t kObjD = 5;
constexpr int kScreens = 200;
constexpr int kPartsPerScreen = 200;
constexpr int kRun = 1024;
// Start of the second run, 5000 to 6023. It lies clear of the first run, 0 to 1023, so no register
// belongs to both and a replaced part is not matched again within its own run.
constexpr uint32_t kOtherRun = 5000;

// Answers Ok at once, so no message can hold up the timed loop.
class NoPrompt : public MessagePrompt {
public:
    MessageAnswer ShowMessage(const std::vector<MessageText>&, const MessageText&, MessageIcon,
                              MessageButtons) override
    {
        return MessageAnswer::Ok;
    }
};

devopt::DeviceObjectEntry WordObject()
{
    devopt::DeviceObjectEntry e;
    std::strncpy(e.record.name, "D", sizeof e.record.name - 1);
    e.record.unitType = 1;
    e.record.objectId = kObjD;
    e.record.dataTypes = 4;
    e.record.bitLength = 16;
    devopt::DeviceFieldRecord f;
    f.radix = 10;
    // Highest index of the field, 65535, which leaves room for both runs.
    f.upperIndex = 0xFFFF;
    e.fields.push_back(f);
    e.record.fieldCount = 1;
    return e;
}

// Makes a read part for word `reg` of the object. The field links are synchronised last because
// they follow from the address just assigned.
std::unique_ptr<CUnitVarRead> Register(const ProjectContext& context, uint32_t reg)
{
    auto var = std::make_unique<CUnitVarRead>(&context);
    var->m_addr = PlcAddress{1, kObjD, 4, 1, 0, 1, 0, kComMain, {reg}};
    var->SyncFieldLinks();
    return var;
}

void ReplaceRunAcrossProject(benchmark::State& state)
{
    NoPrompt prompt;
    CProject project(prompt);
    panel::DeviceObjectTables tables;
    tables.mainObjects = {WordObject()};
    // The context holds only the address of the local tables, so they have to stay in place while
    // the loop runs.
    project.Context().devices.tables = &tables;
    project.Roots() = ProjectRoots::CreateEmpty(PicDefaults{800, 480, 0xFFFFFF});
    for (int s = 0; s < kScreens; ++s) {
        auto pic = std::make_unique<CPic>(PicDefaults{800, 480, 0xFFFFFF});
        pic->m_nId = s + 1;
        for (int i = 0; i < kPartsPerScreen; ++i)
            pic->m_units.push_back(Register(project.Context(), static_cast<uint32_t>(i)));
        project.Roots().screen->m_children.push_back(CTreeNode::MakeLeaf("Screen", std::move(pic)));
    }
    // The two run heads stand outside the project tree: they only tell ReplaceVarRun where each
    // run starts, and the parts on the screens are separate objects.
    auto low = Register(project.Context(), 0);
    auto high = Register(project.Context(), kOtherRun);
    bool up = true;
    for (auto _ : state) {
        // Up and back down in turn, so that every run finds the parts.
        ReplaceVarRun(up ? *low : *high, up ? *high : *low, kRun,
                      [&](CUnit* f, CUnit* r) { ReplaceVarInProject(project.Roots(), f, r); });
        // The first iteration takes registers 0 to 199 to 5000 to 5199 and the second brings them
        // back. An odd number of iterations leaves them high, which does no harm as the project is
        // local.
        up = !up;
    }
    state.counters["parts"] = kScreens * kPartsPerScreen;
}

} // namespace

BENCHMARK(ReplaceRunAcrossProject)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
