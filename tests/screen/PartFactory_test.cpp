// The part factory: the class table through the class registry, the ids that
// make nothing, and template parts read from the panel's default templates
// in a program folder of the test.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <dlfcn.h>

#include <gtest/gtest.h>

#include "editor/model/ModelPluginServices.h"
#include "editor/model/ProjectContext.h"
#include "editor/model/SharedFunctionLibrary.h"
#include "editor/model/UnitRegistry.h"
#include "editor/model/UnitServices.h"
#include "editor/parts/UnitText.h"
#include "editor/screen/PartFactory.h"
#include "editor/statements/StatementClasses.h"
#include "editor/variables/UnitVarRead.h"
#include "editor/variables/VarClasses.h"
#include "platform/DebugReport.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"
#include "platform/gui/testing/GuiTest.h"

namespace {

void RegisterTheEditorsClasses()
{
    RegisterTextParts(UnitRegistry::Global());
    RegisterStatementClasses(UnitRegistry::Global());
    RegisterVarClasses(UnitRegistry::Global());
}

// A program folder with the function library, which names the language
// folder "de", and a panel whose hmi.ini the test writes.
class PartFactoryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        platform::gui::testing::InitGuiTesting();
        RegisterTheEditorsClasses();
        // The libraries the function library brings in stay in place while
        // the tests load copies of it.
        static void* kept = ::dlopen((std::string(VELT_BIN_DIR) + "/function.so").c_str(), RTLD_NOW | RTLD_NODELETE);
        ASSERT_NE(kept, nullptr);
    }

    void SetUp() override
    {
        ASSERT_FALSE(dir.path().empty());
        platform::SetProgramDirForTesting(dir.path());
        std::filesystem::copy_file(std::string(VELT_BIN_DIR) + "/function.so", dir / "function.so");
        dir.Write("Function/language.ini", "[Language]\r\nFolder=de\r\n");
        ReloadSharedFunctionLibrary();
        project.plugins.hmiIniPath = dir / "Panel/QD/hmi.ini";
        project.plugins.deviceIniPath = dir / "Device/Plc.ini";
    }

    void TearDown() override
    {
        platform::SetProgramDirForTesting("");
        ReloadSharedFunctionLibrary();
    }

    void WriteHmi(const std::vector<std::string>& lines) const
    {
        std::string text = "[UnitTempPath]\r\n";
        for (const auto& line : lines)
            text += line + "\r\n";
        dir.Write("Panel/QD/hmi.ini", text);
    }

    // A template file holding a text part that shows `text`.
    void WriteTemplate(const std::string& name, const std::string& text, bool shown = true) const
    {
        CUnitText part;
        part.m_strText = text;
        part.m_bShow = shown;
        part.m_rect = {0, 0, 48, 20};
        part.CommitRect();
        dir.Write(name, TemplateToBytes(part));
    }

    // The text of the part made for `id`, or "none".
    std::string TextMadeFor(unsigned id) const
    {
        std::unique_ptr<CUnit> part = CreatePartFromCommand(id, project);
        auto* text = dynamic_cast<CUnitText*>(part.get());
        return text ? text->m_strText : "none";
    }

    testing_support::TempFolder dir;
    ProjectContext project;
};

} // namespace

TEST_F(PartFactoryTest, EveryRegisteredClassOfTheClassTableIsMadeNewAndAsItsConstructorLeavesIt)
{
    int made = 0;
    for (const PartClassEntry& entry : PartClassTable()) {
        SCOPED_TRACE(std::to_string(entry.id) + " " + entry.className);
        EXPECT_FALSE(TemplateNumberOf(entry.id).has_value());
        platform::DebugReportRecorder reports;
        std::unique_ptr<CUnit> first = CreatePartFromCommand(entry.id, project);
        if (!UnitRegistry::Global().Knows(static_cast<int>(entry.id))) {
            // A class that is not there yet: none, and a report naming the id.
            EXPECT_EQ(first, nullptr);
            ASSERT_EQ(reports.Reports().size(), 1u);
            EXPECT_NE(reports.Reports()[0].find(std::to_string(entry.id)), std::string::npos);
            continue;
        }
        ++made;
        ASSERT_NE(first, nullptr);
        std::unique_ptr<CUnit> second = CreatePartFromCommand(entry.id, project);
        ASSERT_NE(second, nullptr);
        EXPECT_NE(first.get(), second.get());
        EXPECT_EQ(first->GetType(), static_cast<int>(entry.id));
        // Nothing is set on it: it saves as a new instance of its class does.
        EXPECT_EQ(UnitToBytes(*first), UnitToBytes(*UnitRegistry::Global().Create(static_cast<int>(entry.id))));
        EXPECT_TRUE(reports.Reports().empty());
    }
    EXPECT_GE(made, 4) << "the text, jump, read and write classes are registered";
}

TEST_F(PartFactoryTest, IdsThatMakeNothing)
{
    struct Case {
        unsigned id;
        bool reported;
    };
    for (const Case& c : {Case{kSelectTool, false}, Case{32850, true}, Case{12345, true}, Case{0, true}}) {
        SCOPED_TRACE(c.id);
        platform::DebugReportRecorder reports;
        EXPECT_EQ(CreatePartFromCommand(c.id, project), nullptr);
        ASSERT_EQ(reports.Reports().size(), c.reported ? 1u : 0u);
        if (c.reported) {
            EXPECT_NE(reports.Reports()[0].find(" " + std::to_string(c.id)), std::string::npos) << reports.Reports()[0];
        }
    }
}

TEST_F(PartFactoryTest, ATemplatePartIsReadFromThePathTheHmiIniGivesItsTemplateNumber)
{
    WriteHmi({"TempName112=Language\\Template\\Text", "TempName114=Language\\Template\\Variational",
              "TempName200=\\Template\\Inverter", "TempName113=Language\\Language_Dynamic",
              "TempName116=Language\\Template\\Hidden", "TempName105=Language\\Template\\Missing"});
    WriteTemplate("de/Template/Text.kmt", "static");
    WriteTemplate("de/Template/Variational.kmt", "variational");
    WriteTemplate("Template/Inverter.kmt", "inverter");
    WriteTemplate("de/de_Dynamic.kmt", "dynamic");
    WriteTemplate("de/Template/Hidden.kmt", "hidden", false);

    EXPECT_EQ(TextMadeFor(32887), "static");      // template 112
    EXPECT_EQ(TextMadeFor(32889), "dynamic");     // "Language" twice in the value
    EXPECT_EQ(TextMadeFor(32773), "variational"); // template 114
    // The inverter alarm information takes its key from the main device,
    // and the variational text's without an entry there.
    EXPECT_EQ(TextMadeFor(32772), "variational");
    dir.Write("Device/Plc.ini", "[Template]\r\nTempName115=TempName200\r\n");
    EXPECT_EQ(TextMadeFor(32772), "inverter");
    // Saved hidden, it comes back visible.
    std::unique_ptr<CUnit> hidden = CreatePartFromCommand(32892, project);
    ASSERT_NE(hidden, nullptr);
    EXPECT_TRUE(hidden->m_bShow);
    // Two calls, two parts.
    EXPECT_NE(CreatePartFromCommand(32887, project), CreatePartFromCommand(32887, project));

    // No key, no file, no panel: none, and nothing said.
    platform::DebugReportRecorder reports;
    EXPECT_EQ(TextMadeFor(32890), "none");  // template 105: no file
    EXPECT_EQ(TextMadeFor(32880), "none");  // template 110: no key
    EXPECT_EQ(CreatePartFromTemplate(32855, project), nullptr); // no template number
    ProjectContext noPanel;
    EXPECT_EQ(CreatePartFromCommand(32887, noPanel), nullptr);
    EXPECT_TRUE(reports.Reports().empty());
}

TEST_F(PartFactoryTest, ATemplatePathLeadingOutsideTheProgramFolderOpensNothing)
{
    const testing_support::TempFolder outside;
    const std::string beside = std::filesystem::path(outside.path()).filename().string();
    CUnitText part;
    outside.Write("Text.kmt", TemplateToBytes(part));
    std::filesystem::create_directories(dir / "Template");
    std::filesystem::create_symlink(outside.path(), dir / "Template/link");
    for (const std::string& value : {"..\\" + beside + "\\Text", "\\Template\\..\\..\\" + beside + "\\Text",
                                     std::string("\\Template\\link\\Text")}) {
        SCOPED_TRACE(value);
        WriteHmi({"TempName112=" + value});
        platform::DebugReportRecorder reports;
        EXPECT_EQ(CreatePartFromCommand(32887, project), nullptr);
        ASSERT_EQ(reports.Reports().size(), 1u);
        EXPECT_NE(reports.Reports()[0].find("32887"), std::string::npos);
    }
}

TEST_F(PartFactoryTest, ClassTypesOfTemplateIdsAreNoStoredClasses)
{
    CUnitText part;
    std::vector<uint8_t> record = UnitToBytes(part);
    for (const uint32_t type : {110u, 111u, 411u}) {
        SCOPED_TRACE(type);
        EXPECT_FALSE(UnitRegistry::Global().Knows(static_cast<int>(type)));
        for (int i = 0; i < 4; ++i)
            record[i] = static_cast<uint8_t>(type >> (8 * i));
        size_t position = 0;
        EXPECT_EQ(BytesToUnit(record, position), nullptr);
        EXPECT_EQ(position, 0u);
    }
}

TEST_F(PartFactoryTest, TheReadPartHasItsDrawingTool)
{
    std::unique_ptr<CUnit> read = UnitRegistry::Global().CreateForTool(kVarTool);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetType(), CUnitVarRead::kType);
}

// The templates the sample catalogue ships, in the build's program folder.
TEST(SampleCatalogue, TheTextToolsPlaceTheShippedTemplates)
{
    platform::gui::testing::InitGuiTesting();
    RegisterTheEditorsClasses();
    platform::SetProgramDirForTesting(VELT_BIN_DIR);
    ReloadSharedFunctionLibrary();
    ProjectContext project;
    project.plugins.hmiIniPath = std::string(VELT_BIN_DIR) + "/Panel/QC20/QC20-57/hmi.ini";
    struct Case {
        unsigned id;
        int mode;
        bool linked;
    };
    for (const Case& c : {Case{32887, CUnitText::kModeText, false}, Case{32889, CUnitText::kModeText, true},
                          Case{32892, CUnitText::kModeNumber, true}}) {
        SCOPED_TRACE(c.id);
        std::unique_ptr<CUnit> part = CreatePartFromCommand(c.id, project);
        auto* text = dynamic_cast<CUnitText*>(part.get());
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->m_bShow);
        EXPECT_EQ(text->m_nMode, c.mode);
        EXPECT_EQ(text->IsLinked(), c.linked);
        if (c.linked) {
            auto* read = dynamic_cast<CUnitVarRead*>(text->m_linkValue.var);
            ASSERT_NE(read, nullptr);
            ASSERT_EQ(text->m_attachList.size(), 1u);
            EXPECT_EQ(text->m_attachList.front().get(), read);
            EXPECT_EQ(read->m_addr.ObjectType, kObjectPFW);
            EXPECT_EQ(read->m_addr.SegValue, std::vector<uint32_t>{0});
        }
    }
    EXPECT_EQ(CreatePartFromCommand(32890, project), nullptr); // no template for the bit button yet
    platform::SetProgramDirForTesting("");
    ReloadSharedFunctionLibrary();
}
