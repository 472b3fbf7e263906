// Writes the seed project files of the fuzzer into the folder named as the
// first argument: an empty new project and one with screens, windows, parts,
// PickSave data and PFW ranges.
#include <cstdio>
#include <string>

#include "editor/project/ProjectFile.h"
#include "platform/Files.h"
#include "tests/fuzz/FuzzParts.h"

namespace {

// Both seeds start from this project. Each call builds a fresh one, so parts added to the filled
// seed cannot reach the empty one. The register size of 4 PFW words matches the four initial
// values set below it.
ProjectData NewProject()
{
    ProjectData d;
    d.roots = ProjectRoots::CreateEmpty(PicDefaults{320, 240, 0xFFFFFF});
    d.settings.panelFolder = "\\Panel\\QC20\\QC20-57";
    d.settings.registerSizes.pfwWords = 4;
    d.settings.pfwInitialValues = {1, 2, 3, 4};
    d.settings.templateVersion = 10;
    return d;
}

// Builds a leaf whose parts differ in value and position. The second part, if there is one, gets a
// nested member: Leaf("Main", 1, 3) has one nested part, Leaf("Second", 2, 1) has none.
std::unique_ptr<CTreeNode> Leaf(const char* name, int id, int parts)
{
    auto pic = std::make_unique<CPic>(PicDefaults{320, 240, 0xFFFFFF});
    pic->m_nId = id;
    for (int i = 0; i < parts; ++i) {
        auto part = std::make_unique<FuzzPart>();
        part->value = i;
        part->m_rect = {i, i, 10, 10};
        if (i == 1)
            part->AppendMember(std::make_unique<FuzzPart>());
        pic->m_units.push_back(std::move(part));
    }
    return CTreeNode::MakeLeaf(std::string(name), std::move(pic));
}

// A screen with an IF (a placeholder and a saved part as members, the
// condition bound to the second), a SWITCH inside it and a placeholder.
std::unique_ptr<CTreeNode> Containers(int id)
{
    auto pic = std::make_unique<CPic>(PicDefaults{320, 240, 0xFFFFFF});
    pic->m_nId = id;
    auto ifPart = std::make_unique<CUnitAlterIf>();
    ifPart->m_rect = {5, 5, 40, 20};
    ifPart->AppendMember(std::make_unique<CUnitNop>());
    // The IF owns the switch; sw is a plain pointer to it, used below to fill the switch and as
    // the target of the condition link. Moving ifPart into the screen later leaves the switch
    // where it is on the heap, so the link stays valid.
    auto* sw = static_cast<CUnitAlterSwitch*>(ifPart->AppendMember(std::make_unique<CUnitAlterSwitch>()));
    sw->m_nCurrent = 1;
    sw->m_bAddLock = 1;
    sw->AppendMember(std::make_unique<FuzzPart>());
    sw->AppendMember(std::make_unique<FuzzPart>());
    ifPart->m_linkCondition.unit = sw;
    ifPart->m_linkCondition.byIndex = true;
    ifPart->m_linkCondition.index = CUnitAlter::kPortCondition;
    pic->m_units.push_back(std::move(ifPart));
    pic->m_units.push_back(std::make_unique<CUnitNop>());
    return CTreeNode::MakeLeaf(std::string("Containers"), std::move(pic));
}

// Uses the same environment values as the reader's fuzz target. A failed write is reported on
// stderr and returned as false.
bool Write(const std::string& folder, const char* name, const ProjectData& d)
{
    const ProjectFileEnv env{"/nonexistent/velt-fuzz-program", "en"};
    const auto result = platform::WriteFileAtomic(folder + "/" + name, WriteProjectBytes(d, env));
    if (!result)
        std::fprintf(stderr, "%s: %s\n", name, result.error.c_str());
    return result.ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <seed folder>\n", argv[0]);
        return 2;
    }
    RegisterFuzzParts();
    bool ok = Write(argv[1], "new.vqj", NewProject());
    ProjectData d = NewProject();
    d.roots.screen->m_children.push_back(Leaf("Main", 1, 3));
    d.roots.screen->m_children.push_back(Leaf("Second", 2, 1));
    d.roots.screen->m_children.push_back(Containers(4));
    d.roots.window->m_children.push_back(Leaf("Window", 3, 2));
    d.roots.window->m_children.back()->m_message = "message";
    d.roots.pickSave->m_pPic->m_units.push_back(std::make_unique<FuzzPart>());
    d.pfwRanges = {{5, 7, {1, 2, 3}}};
    d.settings.projectName = "Seed";
    d.settings.hostNetStation = "Host";
    // Write stands left of && so that the second seed is still written when the first one failed.
    // Either failure makes the exit code 1.
    ok = Write(argv[1], "filled.vqj", d) && ok;
    return ok ? 0 : 1;
}
