#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DownloadRefusal.h"
#include "support/PicImageUnits.h"
#include "editor/image/PicDownload.h"
#include "editor/model/DownloadCopy.h"
#include "editor/project/Pic.h"
#include "editor/statements/UnitActOnePort.h"
#include "platform/gui/testing/GuiTest.h"
#include "platform/resources/ResourceModule.h"

namespace {

using Steps = std::vector<std::string>;

class DownloadCopyTest : public testing::Test {
protected:
    void SetUp() override
    {
        RegisterPicImageUnits();
        g_steps.clear();
    }

    // Top-level probe P with member M.
    std::unique_ptr<ProbeUnit> MakeProbePart()
    {
        auto top = std::make_unique<ProbeUnit>();
        top->m_strName = "P";
        AddProbeMember(*top, "M");
        return top;
    }
};

// The whole copy order: the tree folds children first; the other passes run
// on the part, which passes them on; Optimize for a part without named
// attributes; merging; then the windows of the copy's parts.
TEST_F(DownloadCopyTest, PipelineRunsTheStepsInOrder)
{
    auto part = MakeProbePart();
    CPic pic(PicDefaults{320, 240, 0xFFFFFF});
    pic.m_units.push_back(std::move(part));
    std::vector<uint16_t> windows;
    auto copy = MakeDownloadCopy(pic, windows, true);

    EXPECT_EQ(g_steps, (Steps{"fold:M", "fold:P", "resolve:P", "resolve:M", "dead:P", "dead:M", "unlink:P",
                              "unlink:M", "vars:P", "vars:M", "prune:P", "prune:M", "optimize:P", "merge:P",
                              "merge:M", "windows:P", "windows:M"}));
    ASSERT_EQ(copy->m_units.size(), 1u);
    EXPECT_NE(copy->m_units.front().get(), pic.m_units.front().get());
}

TEST_F(DownloadCopyTest, NamedAttributesChooseOptimizeIntoAndTheMergeSwitchSkipsMerging)
{
    auto part = MakeProbePart();
    part->m_attrList.emplace_back();
    part->m_attrList.back().name = "colour";
    auto results = MakePartDownloadCopy(*part, false);

    EXPECT_EQ(g_steps, (Steps{"fold:M", "fold:P", "resolve:P", "resolve:M", "dead:P", "dead:M", "unlink:P",
                              "unlink:M", "vars:P", "vars:M", "prune:P", "prune:M", "optimizeInto:P"}));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]->m_strName, "P");
}

TEST_F(DownloadCopyTest, CopyKeepsScreenFieldsAndCollectsCalledWindows)
{
    CPic pic(PicDefaults{320, 240, 0x123456});
    pic.m_nId = 7;
    pic.m_byFrame = CPic::kFrameNone;
    for (int window : {60005, 12}) {
        auto p = std::make_unique<ProbeUnit>();
        p->m_nOption = window;
        pic.m_units.push_back(std::move(p));
    }
    std::vector<uint16_t> windows;
    auto copy = MakeDownloadCopy(pic, windows, true);
    EXPECT_EQ(copy->m_nId, 7);
    EXPECT_EQ(copy->m_nWidth, 320);
    EXPECT_EQ(copy->m_nHeight, 240);
    EXPECT_EQ(copy->m_crBack, 0x123456u);
    EXPECT_EQ(copy->m_byFrame, CPic::kFrameNone);
    EXPECT_EQ(copy->m_units.size(), 2u);
    EXPECT_EQ(windows, (std::vector<uint16_t>{60005, 12}));
    EXPECT_EQ(pic.m_units.size(), 2u);
}

// A variable that folds to a constant and one that nothing links are
// dropped; variables still linked (by a port or by a named attribute) and an
// attached unit that is no variable stay.
TEST_F(DownloadCopyTest, UnusedAttachedVariablesArePrunedAfterFolding)
{
    auto part = std::make_unique<ProbeUnit>();
    auto addVar = [&](const std::string& name, int linkId) {
        auto* v = part->AppendAttached(std::make_unique<VarUnit>());
        v->m_strName = name;
        v->m_nLinkId = linkId;
        v->m_nOption = 55;
        return v;
    };
    part->m_linkX.var = addVar("constant", 1);
    part->m_linkY.var = addVar("live", 0);
    addVar("unlinked", 0);
    part->m_attrList.emplace_back();
    part->m_attrList.back().own.var = addVar("attribute", 0);
    part->AppendAttached(std::make_unique<ProbeUnit>())->m_strName = "statement";

    auto results = MakePartDownloadCopy(*part, true);
    ASSERT_EQ(results.size(), 1u);
    std::vector<std::string> kept;
    for (auto& a : results[0]->m_attachList)
        kept.push_back(a->m_strName);
    EXPECT_EQ(kept, (std::vector<std::string>{"live", "attribute", "statement"}));
    EXPECT_EQ(results[0]->m_rect.x, 55);
    EXPECT_EQ(results[0]->m_linkX.var, nullptr);
    ASSERT_NE(results[0]->m_linkY.var, nullptr);
    EXPECT_EQ(results[0]->m_linkY.var->m_strName, "live");
}

// What a part's Optimize or OptimizeInto answers, and who then owns it.
class AnsweringUnit : public ProbeUnit {
public:
    enum class Answer { Self, None, FirstMember, Fresh, MembersAndSelf };
    explicit AnsweringUnit(Answer a) : answer(a) {}
    int Optimize(CUnit** out) override
    {
        switch (answer) {
        case Answer::Self: *out = this; break;
        case Answer::None: *out = nullptr; break;
        case Answer::FirstMember: *out = m_memberList.front().get(); break;
        case Answer::Fresh: *out = new ProbeUnit(); (*out)->m_strName = "fresh"; break;
        case Answer::MembersAndSelf: *out = this; break;
        }
        return *out != nullptr;
    }
    void OptimizeInto(std::vector<CUnit*>& out) override
    {
        for (auto& m : m_memberList)
            out.push_back(m.get());
        if (answer == Answer::MembersAndSelf)
            out.push_back(this);
    }
    Answer answer;
};

TEST_F(DownloadCopyTest, OptimizeAnswersAreHandedOverAndTheRestIsDeleted)
{
    using A = AnsweringUnit::Answer;
    struct Case {
        A answer;
        bool intoList;
        std::vector<std::string> names;
        int liveAfter; // probes alive while the results are held
    };
    const Case cases[] = {
        {A::Self, false, {"C"}, 3},
        {A::None, false, {}, 0},
        {A::FirstMember, false, {"a"}, 1},
        {A::Fresh, false, {"fresh"}, 1},
        {A::Self, true, {"a", "b"}, 2},
        {A::MembersAndSelf, true, {"a", "b", "C"}, 3},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(g_liveProbes, 0);
        auto unit = std::make_unique<AnsweringUnit>(c.answer);
        unit->m_strName = "C";
        AddProbeMember(*unit, "a");
        AddProbeMember(*unit, "b");
        {
            auto results = OptimizeCopy(std::move(unit), c.intoList);
            std::vector<std::string> names;
            for (auto& r : results)
                names.push_back(r->m_strName);
            EXPECT_EQ(names, c.names);
            EXPECT_EQ(g_liveProbes, c.liveAfter) << c.names.size();
        }
        EXPECT_EQ(g_liveProbes, 0);
    }
}

// A part whose class cannot be read back is not silently left out.
TEST_F(DownloadCopyTest, PartThatCannotBeClonedRefusesTheBuild)
{
    class Unregistered : public TestUnitBase {
    public:
        Unregistered() : TestUnitBase(9499) {}
    } part;
    EXPECT_THROW(MakePartDownloadCopy(part, true), DownloadError);
}

// The special function's record carries its id, the password statement's
// its level, as a constant only: a link that folding turns into a constant
// goes through, one to a value only the panel knows refuses the build and
// names the screen, the statement and the port.
TEST_F(DownloadCopyTest, ALinkTheRecordCannotCarryRefusesTheBuild)
{
    ASSERT_EQ(platform::gui::testing::UseLanguageResources(VELT_BIN_DIR), ""); // the names in the message
    struct DropResources {
        ~DropResources() { platform::res::SetResourceModule(nullptr); }
    } drop;
    struct Case {
        std::function<std::unique_ptr<CUnitAct>()> make;
        const char* name;
        const char* port;
    };
    const Case cases[] = {
        {[] { return std::make_unique<CUnitActSpecial>(); }, "Special Function", "Function ID"},
        {[] { return std::make_unique<CUnitActPassword>(); }, "Password", "Password Class"},
    };
    for (const Case& c : cases)
        for (bool constant : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (constant ? ": a constant link" : ": a panel value"));
            CPic pic(PicDefaults{320, 240, 0});
            pic.m_nId = 7;
            std::unique_ptr<CUnitAct> statement = c.make();
            auto var = std::make_unique<VarUnit>();
            var->m_nLinkId = constant ? 1 : 0;
            var->m_nOption = 9;
            statement->m_linkValue.var = statement->AppendAttached(std::move(var));
            pic.m_units.push_back(std::move(statement));
            std::vector<uint16_t> windows;
            if (constant) {
                auto copy = MakeDownloadCopy(pic, windows, true);
                ASSERT_EQ(copy->m_units.size(), 1u);
                auto& folded = static_cast<CUnitAct&>(*copy->m_units.front());
                EXPECT_EQ(folded.m_nValue, 9);
                EXPECT_FALSE(folded.m_linkValue.IsBound());
                continue;
            }
            ExpectDownloadRefused(pic, {"Screen 7", std::string("\"") + c.name + "\"", std::string("\"") + c.port + "\""});
        }
}

} // namespace
