#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/PicImageUnits.h"
#include "editor/image/DeviceDownloadLibrary.h"
#include "editor/image/PicDownload.h"
#include "editor/project/Pic.h"

namespace {

using Vec = std::vector<uint8_t>;

class PicImageTest : public testing::Test {
protected:
    panel::PanelSettings settings = MakeImagePanel(24);
    DownloadBuild build;
    DownloadContext ctx{PanelFormat(settings), build};
    CPic pic{PicDefaults{320, 240, 0x00302010}};

    template <class T> T* Add(std::unique_ptr<T> part, bool system = false)
    {
        if (system)
            part->SetFlags(CUnit::kFlagSystem);
        T* raw = part.get();
        pic.m_units.push_back(std::move(part));
        return raw;
    }

    Vec Build(int* size = nullptr)
    {
        platform::ByteWriter out;
        const PollTables polls = BuildPicDownloadImage(pic, out, ctx);
        if (size)
            *size = GetPicDownloadSize(pic, ctx, polls);
        return out.take();
    }
};

// Plain P1, system S, plain P2 with one member: S first, then P1 and P2.
TEST_F(PicImageTest, SystemPartComesFirstAndEachPartCarriesItsUnitCount)
{
    Add(std::make_unique<ImagePart>(0x41));
    Add(std::make_unique<ImagePart>(0x53), true);
    Add(std::make_unique<ImagePart>(0x42))->AppendMember(std::make_unique<ImagePart>(0x43));

    int size = 0;
    const Vec image = Build(&size);
    const Vec expected{
        0x10, 0x20, 0x30,                               // background R, G, B
        0x03, 0x00,                                     // three parts
        0x01, 0x00, 0x53, 0x00, 0x00, 0x00, 0x00,       // S: 1 unit; code, mode, no members, no attached
        0x01, 0x00, 0x41, 0x00, 0x00, 0x00, 0x00,       // P1
        0x02, 0x00, 0x42, 0x00, 0x01, 0x00,             // P2: 2 units; code, mode, one member
        0x43, 0x00, 0x00, 0x00, 0x00,                   //   its member
        0x00,                                           //   no attached
        0x00, 0x00,                                     // port 0: no entries
        0x00, 0x00,                                     // port 1: no entries
    };
    EXPECT_EQ(image, expected);
    EXPECT_EQ(size, static_cast<int>(image.size()));
}

TEST_F(PicImageTest, SystemPartsKeepTheirListOrderAndSoDoTheOthers)
{
    CUnit* p1 = Add(std::make_unique<ImagePart>());
    CUnit* s1 = Add(std::make_unique<ImagePart>(), true);
    CUnit* p2 = Add(std::make_unique<ImagePart>());
    CUnit* s2 = Add(std::make_unique<ImagePart>(), true);
    EXPECT_EQ(DownloadOrder(pic), (std::vector<CUnit*>{s1, s2, p1, p2}));
}

TEST_F(PicImageTest, BackgroundTakesThePanelColourWidthAndTheSizeFollows)
{
    for (int bits : {8, 16, 24}) {
        panel::PanelSettings s = MakeImagePanel(bits);
        DownloadContext c{PanelFormat(s), build};
        CPic screen{PicDefaults{320, 240, 0xFFFFFF}};
        screen.m_units.push_back(std::make_unique<ImagePart>());
        platform::ByteWriter out;
        const PollTables polls = BuildPicDownloadImage(screen, out, c);
        const size_t colour = bits == 8 ? 1 : bits / 8;
        EXPECT_EQ(out.size(), colour + 2 + 7 + 4) << bits;
        EXPECT_EQ(GetPicDownloadSize(screen, c, polls), static_cast<int>(out.size())) << bits;
    }
}

TEST_F(PicImageTest, EmptyScreenWritesBackgroundNoPartsAndBothPortCounts)
{
    int size = 0;
    EXPECT_EQ(Build(&size), (Vec{0x10, 0x20, 0x30, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(size, 9);
}

TEST_F(PicImageTest, MiscountedPartRefusesTheImageAndLeavesTheOutputAlone)
{
    Add(std::make_unique<ImagePart>());
    Add(std::make_unique<ImagePart>())->m_sizeError = 1;
    platform::ByteWriter out;
    out.u8(0xAA);
    EXPECT_THROW(BuildPicDownloadImage(pic, out, ctx), DownloadError);
    EXPECT_EQ(out.data(), Vec{0xAA});
    EXPECT_EQ(build.ports.port[0].pollTable.blocks, nullptr);
}

// The PLC port (1) has the catalogue device's request library, the download
// port (0) none. Reads of registers 10 and 11 inside part A and 12 as part B
// merge into one entry; each read's reference names that entry and its
// place; the read on port 0 is not polled.
TEST_F(PicImageTest, PolledReadsBecomeEntriesOfTheirPortAndReferencesNameThem)
{
    std::string error;
    auto plc = DeviceDownloadLibrary::Load(std::string(VELT_BIN_DIR) + "/Device/ModbusRTU/ModbusRTU.ini", false,
                                           &error, VELT_BIN_DIR);
    ASSERT_TRUE(plc) << error;
    DownloadPortsScope ports(nullptr, plc.get(), build.ports);
    pic.m_crBack = 0xFFFFFF;
    auto* a = Add(std::make_unique<ImagePart>(0x40));
    a->AppendAttached(std::make_unique<PollReadUnit>(1, 1, 1, 10));
    a->AppendAttached(std::make_unique<PollReadUnit>(1, 1, 1, 11));
    Add(std::make_unique<PollReadUnit>(1, 1, 1, 12));
    Add(std::make_unique<PollReadUnit>(0, 1, 1, 5));

    int size = 0;
    const Vec image = Build(&size);
    const Vec expected{
        0xFF, 0xFF, 0xFF, 0x03, 0x00,                               // background, three parts
        0x03, 0x00, 0x40, 0x00, 0x00, 0x00, 0x02,                   // A: 3 units, 2 attached
        0x1D, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,       //   register 10: entry 0, place 0
        0x1D, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00,       //   register 11: entry 0, place 1
        0x01, 0x00, 0x1D, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, // B: register 12, place 2
        0x01, 0x00, 0x1D, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // port-0 read: no library
        0x00, 0x00,                                                 // port 0: no entries
        0x01, 0x00,                                                 // port 1: one entry
        0x00, 0x01, 0x01, 0x0A, 0x00, 0xFF, 0xFF, 0x03, 0x00,       //   vs 0, st 1, obj 1, 10, none, 3
    };
    EXPECT_EQ(image, expected);
    EXPECT_EQ(size, static_cast<int>(image.size()));
    EXPECT_EQ(build.ports.port[1].pollTable.blocks, nullptr);
    EXPECT_TRUE(build.ports.IsLoaded(1));
}

TEST_F(PicImageTest, OutsideABuildScopeNoPortHasALibraryAndNothingIsPolled)
{
    Add(std::make_unique<PollReadUnit>(1, 1, 1, 12));
    const PollTables polls = BuildPollTables(pic, build.ports);
    EXPECT_TRUE(polls.port[0].empty());
    EXPECT_TRUE(polls.port[1].empty());
    EXPECT_FALSE(build.ports.IsLoaded(0));
    EXPECT_FALSE(build.ports.IsLoaded(1));
}

} // namespace
