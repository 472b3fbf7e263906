// Template upgrade: the chain of version steps, the units it keeps and
// frees, the kinds it leaves alone or maps, and what survives a failure.
#include "PluginFixture.h"

#include "editor/model/ProjectContext.h"
#include "editor/model/TemplateUpgrade.h"

namespace {

// Builds a small program folder of ini files, template files and a logging plug-in library, passes
// units through UpGradeUnit, and compares the returned pointer, the fields, the plug-in's log and
// the number of live units. The fixture supplies a sound three-version chain, and a test then
// changes the template, ini file or part it is about. Pointer identity tells whether the caller's
// unit came back or a template took its place, and the log gives the order of steps with the name
// of the unit on each side. The live count against baseline shows leaks, so results must stay
// owned until it has been checked.
constexpr int kType = 81;

// Adds to the plug-in folder a complete upgrade chain for kType, from version 0 up to 3.
// MissingPiecesKeepTheUnitAndRunNoStep calls SetUp again in its loop, so SetUp has to be
// repeatable within one test.
class Upgrade : public PluginFolder {
protected:
    void SetUp() override
    {
        PluginFolder::SetUp();
        WriteSoftware({"DllName81=TestTemplatePlug", "DllName132=TestTemplatePlug"});
        // The Language part of a path is replaced by the language's folder, so \Temp\Language\Key
        // means Temp/de/Key.kmt. The _h key holds only a stem: the step's version and the
        // extension are added, giving Key_h1.kmt and Key_h2.kmt.
        WriteHmi({"tempname81=\\Temp\\Language\\Key", "tempname81_h=\\Temp\\Language\\Key_h",
                  "tempname132=\\Temp\\Language\\Old"});
        SetTemplates(kType, 3);
    }

    // The current template of a type at `version` and the intermediate ones
    // below it, named "current", "h1", "h2" ...
    void SetTemplates(int type, int version)
    {
        const std::string base = type == kType ? "Temp/de/Key" : "Temp/de/T" + std::to_string(type);
        WriteTemplate(base + ".kmt", *MakeUnit("current", Kind(type, version)));
        // The loop stops below the current version, because the last step uses the current
        // template. Version 3 writes h1 and h2, and version 1 writes no intermediate file.
        for (int i = 1; i < version; ++i)
            WriteTemplate(base + "_h" + std::to_string(i) + ".kmt", *MakeUnit("h" + std::to_string(i), Kind(type, i)));
    }

    // The linkId steers the test plug-in's steps. The lowest hex digit picks the step that fails
    // and the next one how it fails: 0x02 makes step 2 answer 0, 0x12 makes it leave null, 0x22
    // makes it point both at one unit. 0x100 makes the steps swap, so the user's part is kept;
    // 0x103 swaps and then fails in step 3.
    std::unique_ptr<CUnit> UserPart(int version, int linkId = 0)
    {
        auto part = MakeUnit("user", Kind(kType, version));
        part->m_rect = {5, 6, 70, 80};
        part->m_nLinkId = linkId;
        // Each step that runs appends its number as a digit to this option, so the value records
        // the path taken: 9 becomes 91, 912 and then 9123.
        part->m_nOption = 9;
        part->m_bShow = false;
        return part;
    }
};

TEST_F(Upgrade, FromVersionZeroToThreeRunsEveryStepWithItsTemplate)
{
    auto result = UpGradeUnit(UserPart(0), hmiIni);
    ASSERT_TRUE(result);
    // What one step produces is the old unit of the next, so h1 and h2 each appear first as new
    // and then as old.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"step1 old=user new=h1", "step2 old=h1 new=h2",
                                                 "step3 old=h2 new=current"}));
    // The template of the last step is kept, shown, with the user's geometry.
    EXPECT_EQ(result->m_strName, "current");
    EXPECT_EQ(result->m_nKind, Kind(kType, 3));
    EXPECT_EQ(result->m_rect, (UnitRect{5, 6, 70, 80}));
    EXPECT_EQ(result->m_nOption, 9123);
    EXPECT_TRUE(result->m_bShow);
    // The old part and the intermediate templates are gone.
    EXPECT_EQ(g_liveTestUnits, baseline + 1);
}

TEST_F(Upgrade, StepThatSwapsKeepsTheUsersPart)
{
    auto result = UpGradeUnit(UserPart(1, 0x100), hmiIni);
    ASSERT_TRUE(result);
    // With swapping steps the user's part stays the old side throughout, and each template is
    // dropped after its step. Starting at version 1 skips step 1, hence option 923 below.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"step2 old=user new=h2", "step3 old=user new=current"}));
    EXPECT_EQ(result->m_strName, "user");
    EXPECT_EQ(result->m_nKind, Kind(kType, 3));
    EXPECT_EQ(result->m_nOption, 923);
    // UserPart starts hidden, so the upgrade shows the unit even when it is the user's own.
    EXPECT_TRUE(result->m_bShow);
    EXPECT_EQ(g_liveTestUnits, baseline + 1);
}

TEST_F(Upgrade, UnitsOutsideTheRulesComeBackAsTheyWere)
{
    // These kinds must pass through with the same pointer and the same kind field. The last one
    // guards against a downgrade: a part at version 4 is left alone by a template at version 3.
    const int kinds[] = {
        Kind(kType, CUnit::kNoTemplateVersion), // no template version
        Kind(0xFFFF, 0),                        // no template type
        Kind(kTypeNoUpgrade, 0),                // never upgraded
        CUnit::kNoKind,
        Kind(kType, 3), // at the template's version
        Kind(kType, 4), // above it
    };
    for (int kind : kinds) {
        auto part = MakeUnit("user", kind);
        CUnit* before = part.get();
        auto result = UpGradeUnit(std::move(part), hmiIni);
        EXPECT_EQ(result.get(), before) << std::hex << kind;
        EXPECT_EQ(result->m_nKind, kind);
        EXPECT_EQ(result->m_strName, "user");
    }
    EXPECT_TRUE(Calls().empty());
}

TEST_F(Upgrade, ChildrenAreUpgradedFirstEvenUnderAPartThatIsNot)
{
    // The parent has no template version, so it is not upgraded itself, yet its children still
    // must be visited.
    auto parent = MakeUnit("group", Kind(kType, CUnit::kNoTemplateVersion));
    parent->AppendMember(MakeUnit("member", Kind(kType, 2)));
    parent->AppendAttached(MakeUnit("attached", Kind(kType, 2)));
    CUnit* before = parent.get();
    auto result = UpGradeUnit(std::move(parent), hmiIni);
    EXPECT_EQ(result.get(), before);
    // Attached units are upgraded before members, although the member was added first here. Both
    // start at version 2 and need only step 3.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"step3 old=attached new=current", "step3 old=member new=current"}));
    ASSERT_EQ(result->m_attachList.size(), 1u);
    ASSERT_EQ(result->m_memberList.size(), 1u);
    EXPECT_EQ(result->m_attachList.front()->m_strName, "current");
    EXPECT_EQ(result->m_memberList.front()->m_strName, "current");
    // Three units remain: the parent and one replacement for each child.
    EXPECT_EQ(g_liveTestUnits, baseline + 3);
}

TEST_F(Upgrade, LinksToAReplacedChildAreCleared)
{
    auto parent = MakeUnit("group", Kind(kType, CUnit::kNoTemplateVersion));
    CUnit* old = parent->AppendMember(MakeUnit("member", Kind(kType, 2)));
    // This sibling has no kind, so it is not replaced and the pointer to it stays valid after the
    // upgrade. The pointer old does not, as the unit behind it is freed; a link left bound to it
    // would dangle.
    CUnit* other = parent->AppendMember(MakeUnit("other", CUnit::kNoKind));
    other->m_linkX.unit = old;
    other->m_linkX.byIndex = true;
    other->m_linkX.index = CUnit::kPortWidth;
    auto result = UpGradeUnit(std::move(parent), hmiIni);
    EXPECT_EQ(result->m_memberList.front()->m_strName, "current");
    EXPECT_FALSE(other->m_linkX.IsBound());
}

TEST_F(Upgrade, OldKindsAreMappedBeforeTheVersionsAreCompared)
{
    struct Case {
        int kind;
        int kept; // the kind field afterwards
    };
    // Every template below is at version 1, so no step runs.
    for (int type : {14, 17, 86, 132})
        SetTemplates(type, 1);
    WriteHmi({"tempname14=\\Temp\\Language\\T14", "tempname17=\\Temp\\Language\\T17",
              "tempname86=\\Temp\\Language\\T86", "tempname132=\\Temp\\Language\\T132"});
    // Type 9 becomes 17 and type 5 becomes 14, both at version 1 whatever version they had:
    // Kind(9, 4) also ends as 0x10000 | 17. Types 14 and 17 at version 0 are raised to 1 in the
    // field itself, while 86 and 132 keep a stored 0 that only compares as 1.
    const Case cases[] = {
        {Kind(9, 0), 0x10000 | 17}, {Kind(9, 4), 0x10000 | 17}, {Kind(5, 0), 0x10000 | 14},
        {Kind(17, 0), 0x10000 | 17}, {Kind(14, 0), 0x10000 | 14}, {Kind(86, 0), 86},
        {Kind(132, 0), 132},
    };
    for (const Case& c : cases) {
        auto part = MakeUnit("user", c.kind);
        CUnit* before = part.get();
        auto result = UpGradeUnit(std::move(part), hmiIni);
        EXPECT_EQ(result.get(), before) << std::hex << c.kind;
        EXPECT_EQ(result->m_nKind, c.kept) << std::hex << c.kind;
    }
    EXPECT_TRUE(Calls().empty());
}

TEST_F(Upgrade, OldVersionZeroCountsAsOne)
{
    // 132 at version 0 takes only the step to version 2.
    WriteTemplate("Temp/de/Old.kmt", *MakeUnit("current", Kind(132, 2)));
    // No intermediate template is needed, since the step to version 2 is also the last. Were 0
    // taken literally, step 1 would be due first.
    auto result = UpGradeUnit(MakeUnit("user", Kind(132, 0)), hmiIni);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"step2 old=user new=current"}));
    EXPECT_EQ(result->m_strName, "current");
}

TEST_F(Upgrade, MissingPiecesKeepTheUnitAndRunNoStep)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    // Everything the chain needs must be found before the first step runs. Without Key_h2.kmt,
    // step 1 could still run on h1, and with a template at version 5 the first three steps exist,
    // yet the log has to stay empty in both cases.
    const Case cases[] = {
        {"template file", [this] { std::filesystem::remove(dir / "Temp/de/Key.kmt"); }},
        {"template key", [this] { WriteHmi({}); }},
        {"intermediate template", [this] { std::filesystem::remove(dir / "Temp/de/Key_h2.kmt"); }},
        {"unreadable template", [this] { dir.Write("Temp/de/Key.kmt", "ZIZOZATEMP\x01"); }},
        {"other magic", [this] { dir.Write("Temp/de/Key.kmt", "NOTATEMPLATE-FILE"); }},
        {"bytes after the record", [this] { dir.Write("Temp/de/Key.kmt", dir.Read("Temp/de/Key.kmt") + "\x01"); }},
        {"library key", [this] { WriteSoftware({}); }},
        {"library file", [this] { std::filesystem::remove(dir / kPlugin); }},
        {"step export", [this] { SetTemplates(kType, 5); }},
        {"language name", [this] {
             std::filesystem::remove(dir / "function.so");
             // Deleting the file does not unload a library already in the process, so the reload
             // is what makes the language name unavailable.
             ReloadSharedFunctionLibrary();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp(); // a fresh folder state for each case
        c.arrange();
        auto part = UserPart(0);
        // The serialized bytes are compared as well as the pointer, so a changed field in the
        // returned unit would also be noticed.
        const std::vector<uint8_t> bytes = UnitToBytes(*part);
        CUnit* before = part.get();
        auto result = UpGradeUnit(std::move(part), hmiIni);
        EXPECT_EQ(result.get(), before);
        EXPECT_EQ(UnitToBytes(*result), bytes);
        EXPECT_TRUE(Calls().empty());
        EXPECT_EQ(g_liveTestUnits, baseline + 1);
        result.reset();
        ClearLog();
        // Puts back the two libraries that a case may have deleted, so the next case fails only
        // for its own reason.
        CopyIn(PluginBuildPath(), kPlugin);
        CopyIn(std::string(VELT_BIN_DIR) + "/function.so", "function.so");
    }
}

TEST_F(Upgrade, TemplatesOutsideTheProgramFolderAreNotRead)
{
    // A whole chain of valid templates in a folder beside the program
    // folder, reached by "..", or through a link inside it.
    const testing_support::TempFolder outside;
    const std::string beside = std::filesystem::path(outside.path()).filename().string();
    // Writes the magic followed by a proper record, so these files are refused for where they lie
    // and not for what they hold.
    auto writeOutside = [&outside](const std::string& name, int version) {
        const std::vector<uint8_t> bytes = UnitToBytes(*MakeUnit("outside", Kind(kType, version)));
        std::string text(kTemplateFileMagic, kTemplateFileMagicSize);
        text.append(bytes.begin(), bytes.end());
        outside.Write(name, text);
    };
    writeOutside("Key.kmt", 3);
    writeOutside("Key_h1.kmt", 1);
    writeOutside("Key_h2.kmt", 2);
    std::filesystem::create_symlink(outside.path(), dir / "Temp/link");
    struct Case {
        std::string current;      // where tempname81 points
        std::string intermediate; // where tempname81_h points
    };
    // The second path climbs from Temp to the program folder and then to its parent before
    // entering the other folder. In the last case the current template is the valid one inside the
    // folder and only the intermediates go through the link, so both locations have to be checked.
    const Case cases[] = {
        {"..\\" + beside, "..\\" + beside},
        {"\\Temp\\..\\..\\" + beside, "\\Temp\\..\\..\\" + beside},
        {"\\Temp\\link", "\\Temp\\link"},
        {"\\Temp\\Language", "\\Temp\\link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current + " " + c.intermediate);
        WriteHmi({"tempname81=" + c.current + "\\Key", "tempname81_h=" + c.intermediate + "\\Key_h"});
        auto part = UserPart(0);
        CUnit* before = part.get();
        auto result = UpGradeUnit(std::move(part), hmiIni);
        EXPECT_EQ(result.get(), before);
        EXPECT_EQ(result->m_strName, "user");
        EXPECT_TRUE(Calls().empty());
    }
}

TEST_F(Upgrade, FailingStepLeavesTheOriginalIntactAndFreesWhatTheStepsMade)
{
    struct Case {
        const char* what;
        int linkId;
        size_t stepsCalled;
    };
    // A failing step is itself logged, so a failure in step 2 gives two calls. In the swapping
    // case two steps have already worked on the user's part, and the returned unit must still show
    // none of their changes.
    const Case cases[] = {
        {"step 2 answers 0", 0x02, 2},
        {"step 3 answers 0", 0x03, 3},
        {"step 2 leaves null", 0x12, 2},
        {"step 2 points both at one unit", 0x22, 2},
        {"step 1 answers 0", 0x01, 1},
        {"swapping chain, step 3 answers 0", 0x103, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearLog();
        auto part = UserPart(0, c.linkId);
        part->AppendMember(MakeUnit("child", CUnit::kNoKind));
        const std::vector<uint8_t> bytes = UnitToBytes(*part);
        CUnit* before = part.get();
        auto result = UpGradeUnit(std::move(part), hmiIni);
        EXPECT_EQ(result.get(), before);
        EXPECT_EQ(UnitToBytes(*result), bytes);
        EXPECT_EQ(Calls().size(), c.stepsCalled);
        // The two units are the part and its child; copies and templates made along the way must
        // be freed on each of these failures.
        EXPECT_EQ(g_liveTestUnits, baseline + 2);
    }
}

TEST_F(Upgrade, HmiIniComesFromThePropertyContext)
{
    ProjectContext project;
    project.plugins.hmiIniPath = hmiIni;
    // This overload takes the ini path from the project's plug-in settings instead of an argument.
    // From version 2 only step 3 is due.
    auto result = UpGradeUnit(UserPart(2), project);
    EXPECT_EQ(result->m_strName, "current");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"step3 old=user new=current"}));
}

} // namespace
