/*
 * Opens projects whose template version is older than the panel's and checks the chain of upgrade
 * steps that the plug-in runs on them. Each template carries one system screen with a name of its
 * own, so the plug-in's log and the resulting tree show which template a step received and in what
 * order. The failure cases break the chain at different points and expect the opened project to be
 * as it was on disk. The tests at the end check how a template version is read from a file's
 * header and which models count as version 6.
 */
#include "lifecycle/LifecycleFixture.h"

#include "editor/shell/TemplateProjectUpgrade.h"
#include "platform/Bytes.h"

namespace fs = std::filesystem;

namespace {

// A project of template version 1 read from a file while the panel template
// is at version 4, with the intermediate template projects 2 and 3.
class UpgradeTest : public LifecycleTest {
protected:
    void SetUp() override
    {
        LifecycleTest::SetUp();
        WriteTemplates();
        ProjectData d = SampleProject(kClassicPanel, 1);
        // "P" marks the project's own system screen; whatever else appears beside it came from a
        // template.
        d.roots.sysScreen->m_children.push_back(Leaf("P", 60001));
        // Differs from the white of the sample screens, so a recoloured screen can be told from an
        // untouched one.
        d.settings.backgroundColor = 0x123456;
        WriteProject(projectPath, d);
    }

    std::string StepTemplate(int i) const
    {
        // The number is that of the step which uses the file: project3.vqj goes to step 3. The
        // folder matches the EtcTempPath entry the fixture writes.
        return Native("\\en\\Panel\\QC20\\QC20-57\\Upgrade\\project" + std::to_string(i) + ".vqj");
    }

    // The panel template at version 4 and the step templates 2 and 3.
    void WriteTemplates() const
    {
        // The version stored here sets where the chain ends. The step templates store 4 as well,
        // so it is their file name that ties them to a step.
        WriteTemplate(TemplatePath(kClassicPanel), 4, "Tcur");
        for (int i : {2, 3})
            WriteTemplate(StepTemplate(i), 4, "T" + std::to_string(i));
    }

    static std::unique_ptr<CTreeNode> Leaf(const std::string& name, int id)
    {
        auto pic = std::make_unique<CPic>(PicDefaults{320, 240, 0xFFFFFF});
        pic->m_nId = id;
        return CTreeNode::MakeLeaf(name, std::move(pic));
    }

    void WriteTemplate(const std::string& path, uint16_t version, const std::string& leaf) const
    {
        ProjectData t = SampleProject(kClassicPanel, version);
        // The leaf's name is the template's mark in the log and in the upgraded tree.
        t.roots.sysScreen->m_children.push_back(Leaf(leaf, 60002));
        WriteProject(path, t);
    }

    // Names in tree order, which is the order the steps added them; a node without a name gives an
    // empty string.
    std::vector<std::string> SystemScreens()
    {
        std::vector<std::string> names;
        for (const auto& child : project.Roots().sysScreen->m_children)
            names.push_back(child->m_name.value_or(""));
        return names;
    }

    // May use `dir` in its initialiser because the base class is constructed first.
    std::string projectPath = dir / "work/old.vqj";
};

TEST_F(UpgradeTest, StepsRunInOrderAndTheLastTakesTheCurrentTemplate)
{
    ASSERT_TRUE(lifecycle.OpenProjectFile(projectPath));
    // From version 1 to 4: steps 2 and 3 take their own files, and step 4, the last, takes the
    // panel's current template. Each step sees the screens added before it, and the colours follow
    // once, at the end.
    EXPECT_EQ(PluginLog(), (std::vector<std::string>{
                               "step2 project=[P] template=[T2]",
                               "step3 project=[P,T2] template=[T3]",
                               "step4 project=[P,T2,T3] template=[Tcur]",
                               "colour 123456 screens=[P,T2,T3,Tcur] hmi=hmi.ini",
                           }));
    EXPECT_EQ(SystemScreens(), (std::vector<std::string>{"P", "T2", "T3", "Tcur"}));
    // Index 3 is "Tcur", which came from a white template and now has the project's background
    // colour.
    EXPECT_EQ(project.Roots().sysScreen->m_children[3]->m_pPic->m_crBack, 0x123456u);
    EXPECT_EQ(project.Settings().templateVersion, 4);
    EXPECT_TRUE(prompts.Messages().empty());
}

TEST_F(UpgradeTest, SameVersionRunsNoStep)
{
    // Replaces the version 4 template, so project and panel both stand at 1.
    WriteTemplate(TemplatePath(kClassicPanel), 1, "Tcur");
    ASSERT_TRUE(lifecycle.OpenProjectFile(projectPath));
    EXPECT_TRUE(PluginLog().empty());
    EXPECT_EQ(SystemScreens(), std::vector<std::string>{"P"});
    EXPECT_EQ(project.Settings().templateVersion, 1);
}

TEST_F(UpgradeTest, MissingTemplateProjectLeavesTheProjectAsItWas)
{
    // Without the panel's template there is no version to compare with; the project opens normally
    // and no message is shown.
    fs::remove(TemplatePath(kClassicPanel));
    ASSERT_TRUE(lifecycle.OpenProjectFile(projectPath));
    EXPECT_TRUE(PluginLog().empty());
    EXPECT_EQ(project.Settings().templateVersion, 1);
    EXPECT_TRUE(prompts.Messages().empty());
}

// Every way the chain can fail keeps the project's trees and version and says so.
TEST_F(UpgradeTest, FailedUpgradeKeepsTreesAndVersionAndSaysSo)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* reason;
        // Steps the plug-in has logged before the failure. They may have run, but their effect
        // must not reach the project.
        size_t stepsRun;
    };
    // The counts follow from the start at version 1. Without project3.vqj only step 2 runs; a
    // broken step 3 is still logged, giving 2; a panel at version 6 runs 2 to 5, giving 4, and
    // then finds no step 6; without the plug-in nothing runs.
    const std::vector<Case> cases = {
        {"intermediate template missing", [this] { fs::remove(StepTemplate(3)); }, "project3.vqj cannot be read", 1},
        {"step hands back the wrong trees", [this] { dir.Write("break_step", "3"); }, "upgrade step 3", 2},
        {"no such step",
         [this] {
             WriteTemplate(TemplatePath(kClassicPanel), 6, "Tcur");
             // With the panel at version 6, steps 4 and 5 are intermediate ones too and need
             // files, or the chain would stop before step 6.
             for (int i : {4, 5})
                 WriteTemplate(StepTemplate(i), 6, "T" + std::to_string(i));
         },
         "no upgrade step 6", 4},
        {"no plug-in", [this] { fs::remove(dir / "TempDll/TestProjectPlug.so"); }, "cannot be loaded", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a complete set again: templates and plug-in restored, log and
        // leftovers of the case before removed. `arrange` must come after this, or its damage
        // would be repaired.
        WriteTemplates();
        CopyIn(std::string(VELT_TEST_BUILD_DIR) + "/plug/TestProjectPlug.so", "TempDll/TestProjectPlug.so");
        for (const std::string& stale : {dir / "plugin.log", dir / "break_step", StepTemplate(4), StepTemplate(5)})
            fs::remove(stale);
        c.arrange();
        const size_t before = prompts.Messages().size();
        ASSERT_TRUE(lifecycle.OpenProjectFile(projectPath));
        EXPECT_EQ(SystemScreens(), std::vector<std::string>{"P"});
        EXPECT_EQ(project.Settings().templateVersion, 1);
        ASSERT_EQ(prompts.Messages().size(), before + 1);
        const std::string& text = prompts.Messages().back().text;
        EXPECT_NE(text.find(c.reason), std::string::npos) << text;
        EXPECT_NE(text.find("keeps template version 1"), std::string::npos) << text;
        size_t steps = 0;
        // Counts the lines that begin with "step" and so leaves out the "colour" line.
        for (const std::string& line : PluginLog())
            steps += line.rfind("step", 0) == 0;
        EXPECT_EQ(steps, c.stepsRun);
        EXPECT_TRUE(lifecycle.CloseProject()); // nothing changed: no question
    }
}

TEST(TemplateVersionTest, StoredVersionAndItsDefaults)
{
    testing_support::TempFolder folder;
    struct Case {
        uint16_t format;
        uint16_t stored;
        int expected;
    };
    // A stored version other than 0 is returned as it is. A stored 0 depends on the file format: 6
    // for format 13, 10 for format 38, but 0 for format 20. Format 3 has no such field and gives
    // 0.
    for (const Case c : {Case{3, 0, 0}, {13, 0, 6}, {13, 4, 4}, {38, 0, 10}, {20, 0, 0}, {20, 5, 5}}) {
        platform::ByteWriter o;
        o.bytes(kProjectMagic, kProjectMagicSize);
        o.u16(c.format);
        o.u32(3);
        // The three bytes are 'V', '1' and the closing zero, matching the count written before
        // them.
        o.bytes("V1", 3);
        if (c.format >= 4)
            o.u16(c.stored);
        // Format and version are both part of the name, so each case has a file of its own.
        const std::string path = folder.Write("p" + std::to_string(c.format) + "_" + std::to_string(c.stored),
                                              std::string(o.data().begin(), o.data().end()));
        EXPECT_EQ(ReadProjectTemplateVersion(path), std::optional<uint16_t>(c.expected))
            << c.format << " " << c.stored;
    }
    // No value at all, so that a file which is not a project, or is not there, can be told from
    // one with version 0.
    EXPECT_EQ(ReadProjectTemplateVersion(folder.Write("bad", "korvo_display_filx")), std::nullopt);
    EXPECT_EQ(ReadProjectTemplateVersion(folder / "missing"), std::nullopt);
}

TEST(TemplateVersionTest, ModelsWithoutVersionCountAsSix)
{
    EXPECT_TRUE(CountsAsTemplateVersion6("\\Panel\\PC\\win1024x768"));
    EXPECT_TRUE(CountsAsTemplateVersion6("\\Panel\\QC\\QC30X"));
    EXPECT_TRUE(CountsAsTemplateVersion6("\\Panel\\QC\\qcK1X"));
    EXPECT_FALSE(CountsAsTemplateVersion6("\\Panel\\QC20\\QC20-57"));
    // Here the matching name is the folder above the model, which does not count; upper and lower
    // case make no difference, as qcK1X shows.
    EXPECT_FALSE(CountsAsTemplateVersion6("\\Panel\\qc30x\\other"));
}

} // namespace
