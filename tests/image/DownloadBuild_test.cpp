// Every build works on a build of its own and on copies of the project's
// screens: two projects built one after the other in one process give the
// images each gives alone, and a build that a part refuses leaves its
// project as it was.
#include <gtest/gtest.h>

#include "TreeTestSupport.h"
#include "editor/image/DownNode.h"
#include "editor/image/DownloadTree.h"
#include "editor/image/PollTables.h"
#include "editor/model/DownloadBuild.h"
#include "editor/model/DownloadContext.h"
#include "editor/model/PanelPicture.h"
#include "editor/model/UserCodeCompiler.h"
#include "editor/panel/PanelColorModel.h"
#include "editor/parts/UnitText.h"
#include "editor/statements/ConfirmedCode.h"
#include "editor/statements/UnitActCode.h"
#include "editor/variables/PlcAddress.h"
#include "editor/variables/UnitVarRead.h"
#include "platform/TempFolder.h"

namespace {

using Vec = std::vector<uint8_t>;

inline constexpr int kTypePicturePart = 9703;
inline constexpr int kTypeRefusedPart = 9704;
inline constexpr int kTypePrintingPart = 9705;

// Code 0x41, mode 0, the base record, then the u16 pool index of a 2 x 1
// picture whose two pixels have the grey its option gives; it calls no window.
class PicturePart : public TreePart {
public:
    PicturePart() : TreePart(kTypePicturePart) {}
    void CollectCalledWindows(std::vector<uint16_t>& ids) override { CUnit::CollectCalledWindows(ids); }
    int GetDownloadSize(DownloadContext& ctx) override { return CUnit::GetDownloadSize(ctx) + 2; }
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override
    {
        out.u8(0x41);
        out.u8(0);
        CUnit::WriteDownload(out, ctx);
        const auto shade = static_cast<uint8_t>(m_nOption);
        uint8_t bgr[6] = {shade, shade, shade, shade, shade, shade};
        const panel::PixelBufferView view{bgr, 2, 1, 6, 24};
        out.u16(static_cast<uint16_t>(ctx.AddImage(2, 1, BitmapToPanelData(view, 2, 1, ctx.format))));
    }
};

// A part whose record the build refuses once it has begun writing it.
class RefusedPart : public TreePart {
public:
    RefusedPart() : TreePart(kTypeRefusedPart) {}
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override
    {
        TreePart::WriteDownload(out, ctx);
        throw DownloadError("This part cannot be written.");
    }
};

// A part that marks the image for printing when it is sized, as the print part does.
class PrintingPart : public TreePart {
public:
    PrintingPart() : TreePart(kTypePrintingPart) {}
    int GetDownloadSize(DownloadContext& ctx) override
    {
        ctx.build.flags.printFlag = 1;
        return TreePart::GetDownloadSize(ctx);
    }
};

std::unique_ptr<CUnit> MakePicture(int shade)
{
    auto part = std::make_unique<PicturePart>();
    part->m_nOption = shade;
    part->m_rect = {1, 2, 3, 4};
    return part;
}

// A number display of the font size showing `var`.
std::unique_ptr<CUnit> MakeNumber(int fontSize, std::unique_ptr<CUnit> var)
{
    auto text = std::make_unique<CUnitText>();
    text->m_nMode = CUnitText::kModeNumber;
    text->m_logFont = platform::gui::LogFont::Make("DejaVu Sans", fontSize);
    text->m_rect = {0, 0, 80, 20};
    CUnit* attached = text->AppendAttached(std::move(var));
    text->m_linkValue = LinkRecord{nullptr, false, -1, nullptr, attached};
    return text;
}

// A read of D100 on the PLC port: polled when the port has a request library.
std::unique_ptr<CUnit> MakeDeviceRead()
{
    auto read = std::make_unique<CUnitVarRead>();
    read->m_addr.IsOut = 1;
    read->m_addr.ComNO = kComMain;
    read->m_addr.StationNO = 1;
    read->m_addr.UnitType = kUnitRegister;
    read->m_addr.ObjectType = 1;
    read->m_addr.DataType = kDataWord;
    read->m_addr.SegValue = {100};
    read->SyncFieldLinks();
    return read;
}

class DownloadBuildTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static const bool registered = [] {
            UnitRegistry::Global().Register<PicturePart>(kTypePicturePart);
            UnitRegistry::Global().Register<RefusedPart>(kTypeRefusedPart);
            UnitRegistry::Global().Register<PrintingPart>(kTypePrintingPart);
            return true;
        }();
        (void)registered;
    }
    void SetUp() override { env.programDir = VELT_BIN_DIR; }

    // A: the catalogue device on the PLC port with a polled read behind a
    // number display, a picture, and the system screen 65535 with the
    // alarm screen's picture and part and the PickSave screen's part.
    static ProjectData MakeProjectA()
    {
        ProjectData a = MakeTreeProject();
        a.settings.plcDeviceIni = std::string(VELT_BIN_DIR) + "/Device/ModbusRTU/ModbusRTU.ini";
        AddScreen(*a.roots.screen, 1, Parts(MakeNumber(16, MakeDeviceRead()), MakePicture(0x10)));
        AddScreen(*a.roots.sysScreen, kAlarmPartsScreenId, Parts(MakeTreePart()));
        a.roots.alarmScreen->m_pPic->m_units.push_back(MakePicture(0x20));
        a.roots.alarmScreen->m_pPic->m_units.push_back(MakeTreePart());
        a.roots.PickSaveScreen()->m_units.push_back(MakeTreePart());
        return a;
    }

    // B: no device, a larger number font, other pictures (one shared with
    // A), a window, and no system screen 65535.
    static ProjectData MakeProjectB()
    {
        ProjectData b = MakeTreeProject();
        AddScreen(*b.roots.screen, 1, Parts(MakeNumber(24, std::make_unique<TreeVar>()), MakePicture(0x30)));
        AddScreen(*b.roots.screen, 2, Parts(MakePicture(0x10), MakeTreePart(5)));
        AddScreen(*b.roots.window, 5, Parts(MakePicture(0x40)), 100, 90);
        return b;
    }

    Vec Build(ProjectData& project)
    {
        DownloadImageRequest request;
        request.loadDeviceLibraries = true;
        DownloadTreeInfo info;
        Vec image = AssembleDownloadImage(project, env, request, &info);
        EXPECT_TRUE(info.libraryNotes.empty()) << info.libraryNotes.front();
        return image;
    }

    ProjectFileEnv env;
};

TEST_F(DownloadBuildTest, TwoProjectsBuiltAlternatelyGiveTheImagesEachGivesAlone)
{
    ProjectData a = MakeProjectA();
    ProjectData b = MakeProjectB();
    const Vec aloneA = Build(a);
    ProjectData b2 = MakeProjectB();
    ProjectData a2 = MakeProjectA();
    const Vec aloneB = Build(b2); // in a fresh pair, B goes first
    ASSERT_NE(aloneA, aloneB);

    // What each holds: A has three screens and two pictures, B a window and three pictures.
    const RootView rootA = ReadRoot(aloneA, 16);
    const RootView rootB = ReadRoot(aloneB, 16);
    EXPECT_EQ(rootA.count[0], 3); // 0, 1, 65535
    EXPECT_EQ(rootA.count[3], 2);
    EXPECT_EQ(rootB.count[1], 1);
    EXPECT_EQ(rootB.count[3], 3);
    EXPECT_EQ(rootA.count[2], 1);
    EXPECT_EQ(rootB.count[2], 1);
    // Screen 1 of A ends with one poll entry of port 1 (and none of port 0).
    const auto screensA = KeyedEntries(aloneA, rootA.offset[0], 3, 2);
    EXPECT_EQ(U16At(aloneA, screensA[2].offset - kPollEntrySize - 4), 0);
    EXPECT_EQ(U16At(aloneA, screensA[2].offset - kPollEntrySize - 2), 1);

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(Build(b), aloneB);
        EXPECT_EQ(Build(a), aloneA);
        EXPECT_EQ(Build(a2), aloneA);
        EXPECT_EQ(Build(b2), aloneB);
    }
}

// The first screen of A reaches the PLC port's library; B's build right
// after has no library on either port, so its read is no fixed read.
TEST_F(DownloadBuildTest, APortLibraryOfOneBuildIsNotSeenByTheNext)
{
    ProjectData a = MakeProjectA();
    ProjectData b = MakeTreeProject();
    AddScreen(*b.roots.screen, 1, Parts(MakeNumber(16, MakeDeviceRead())));
    const Vec withoutA = Build(b);
    Build(a);
    EXPECT_EQ(Build(b), withoutA);
    const RootView root = ReadRoot(withoutA, 16);
    const auto screens = KeyedEntries(withoutA, root.offset[0], 2, 2);
    EXPECT_EQ(U16At(withoutA, root.offset[1] - 4), 0); // port 0: no poll entries
    EXPECT_EQ(U16At(withoutA, root.offset[1] - 2), 0); // port 1: none without its library
    EXPECT_NE(std::find(withoutA.begin() + screens[1].offset, withoutA.begin() + root.offset[1],
                        CUnitVarRead::kCodeDevice),
              withoutA.begin() + root.offset[1]);
}

// Screen 1 calls window 5, whose part is refused after the screens and the
// system screen 65535 with its merged parts have been written.
TEST_F(DownloadBuildTest, ABuildThatAPartRefusesHalfWayLeavesTheProjectsBytesAsTheyWere)
{
    ProjectData a = MakeProjectA();
    a.roots.screen->m_children.front()->m_pPic->m_units.push_back(MakeTreePart(5));
    auto refused = std::make_unique<RefusedPart>();
    AddScreen(*a.roots.window, 5, Parts(MakeTreePart(), std::move(refused)), 100, 90);
    const Vec before = WriteProjectBytes(a, env);
    const size_t alarmParts = a.roots.alarmScreen->m_pPic->m_units.size();

    EXPECT_THROW(Build(a), DownloadError);
    EXPECT_EQ(WriteProjectBytes(a, env), before);
    EXPECT_EQ(a.roots.alarmScreen->m_pPic->m_units.size(), alarmParts);
    EXPECT_EQ(a.roots.sysScreen->m_children.back()->m_pPic->m_units.size(), 1u);

    // Without the refused part the same project builds, as often as asked.
    a.roots.window->m_children.back()->m_pPic->m_units.pop_back();
    const Vec image = Build(a);
    EXPECT_EQ(Build(a), image);
}

} // namespace

// The print flag of the run-data image header (offset 12) comes from the
// build: a print part sets it, and every build starts with it clear, also on
// a build object that served a build with a print part before.
TEST_F(DownloadBuildTest, PrintFlagIsTheBuildsOwn)
{
    ProjectData printing = MakeTreeProject();
    AddScreen(*printing.roots.screen, 1, Parts(std::make_unique<PrintingPart>()));
    ProjectData plain = MakeTreeProject();
    AddScreen(*plain.roots.screen, 1, Parts(MakeTreePart()));
    DownloadBuild build;
    DownloadImageRequest request;
    const Vec first = AssembleDownloadImage(build, printing, env, request);
    EXPECT_EQ(U32At(first, 12), 1u);
    EXPECT_EQ(build.flags.printFlag, 1u);
    const Vec second = AssembleDownloadImage(build, plain, env, request);
    EXPECT_EQ(U32At(second, 12), 0u);
    EXPECT_EQ(U32At(AssembleDownloadImage(printing, env, request), 12), 1u);
    EXPECT_EQ(U32At(AssembleDownloadImage(plain, env, request), 12), 0u);
}

namespace {

// Fails the compile of a body that holds "fail".
class PickyCompiler : public UserCodeCompiler {
public:
    bool Compile(const UserCodeJob& job) override
    {
        compiled += std::to_string(job.number) + " ";
        return job.code.find("fail") == std::string::npos;
    }
    std::string LastFailure() const override { return "Line1: error: 'fail' was not declared"; }
    std::string compiled;
};

std::unique_ptr<CUnit> MakeCode(const std::string& name, const std::string& code)
{
    auto unit = std::make_unique<CUnitActCode>();
    unit->m_strName = name;
    unit->m_strCode = code;
    return unit;
}

} // namespace

// The Code statements of the screens are numbered from 1 in every build of
// one build object: the lists of the build before are not carried over.
TEST_F(DownloadBuildTest, FunctionNumbersAndFailedCodeStartEmptyInEveryBuild)
{
    ProjectData project = MakeTreeProject();
    AddScreen(*project.roots.screen, 1, Parts(MakeCode("A", "PSW(1)=1;"), MakeCode("B", "fail")));
    AddScreen(*project.roots.screen, 2, Parts(MakeCode("C", "PSW(2)=2;")));
    DownloadBuild build;
    PickyCompiler compiler;
    build.compiler = &compiler;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        BuildDownloadTree(build, project, 0, env);
        EXPECT_EQ(build.functionNumbers, (std::vector<uint32_t>{1, 2}));
        ASSERT_EQ(build.failedCode.size(), 1u);
        EXPECT_EQ(build.failedCode[0].name, "B");
        EXPECT_EQ(build.failedCode[0].screenId, 1);
    }
    // The project's own statements keep number 0: the build numbers its copies.
    for (const auto& part : project.roots.screen->m_children.front()->m_pPic->m_units)
        EXPECT_EQ(static_cast<CUnitActCode&>(*part).m_nValue, 0);
}

// A function that did not compile would leave the panel running nothing in
// its place: the image is refused, naming the statement and its errors.
TEST_F(DownloadBuildTest, AFailedFunctionRefusesTheImageWithItsReport)
{
    ProjectData project = MakeTreeProject();
    AddScreen(*project.roots.screen, 1, Parts(MakeCode("A", "PSW(1)=1;")));
    AddScreen(*project.roots.screen, 3, Parts(MakeCode("B", "fail")));
    DownloadBuild build;
    PickyCompiler compiler;
    build.compiler = &compiler;
    testing_support::TempFolder folder;
    ConfirmedCode confirmed(folder / "ConfirmedCode.txt");
    confirmed.Add("A", "PSW(1)=1;");
    confirmed.Add("B", "fail");
    build.confirmedCode = &confirmed;
    try {
        AssembleDownloadImage(build, project, env, DownloadImageRequest{});
        ADD_FAILURE() << "the image was built";
    } catch (const DownloadError& e) {
        const std::string report = e.what();
        EXPECT_NE(report.find("Screen 3, Code statement \"B\":\r\nLine1: error: 'fail' was not declared"),
                  std::string::npos)
            << report;
        EXPECT_EQ(report.find("\"A\""), std::string::npos) << report;
    }
    EXPECT_EQ(compiler.compiled, "1 2 ");

    DownloadBuild withoutCompiler;
    withoutCompiler.confirmedCode = &confirmed;
    EXPECT_THROW(AssembleDownloadImage(withoutCompiler, project, env, DownloadImageRequest{}), DownloadError);
}
