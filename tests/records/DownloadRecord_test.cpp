#include <memory>

#include <gtest/gtest.h>

#include "support/DownloadUnits.h"

namespace {

using Vec = std::vector<uint8_t>;

class DownloadRecordTest : public testing::Test {
protected:
    panel::PanelSettings settings = MakePanel(8, 24);
    DownloadBuild build;
    BuildState& state = build.flags;
    DownloadContext ctx{PanelFormat(settings), build};

    // The record of one top-level part, with the size it counted.
    Vec Write(CUnit& part, int* size = nullptr)
    {
        platform::ByteWriter out;
        WritePartDownload(part, out, ctx);
        if (size)
            *size = part.GetDownloadSize(ctx);
        return out.take();
    }
};

TEST_F(DownloadRecordTest, UnitWithoutChildrenWritesThreeBaseBytesAfterCodeAndMode)
{
    DownPart part(0x42, 300);
    int size = 0;
    // code, mode, u16 member count, u8 attached count, value 300 cut to 8 bits
    EXPECT_EQ(Write(part, &size), (Vec{0x42, 0x00, 0x00, 0x00, 0x00, 0x2C}));
    EXPECT_EQ(size, 6);
    EXPECT_EQ(ctx.downList, std::vector<const CUnit*>{&part});
}

// Top T with members M1 (holding attached W) and M2, and attached V. The
// download list runs T, M1, W, M2, V: a unit, its members, then its
// attached units, each with its own subtree. T's value links the variable V
// (index 4); M2's value links port 4 of M1 (index 1).
TEST_F(DownloadRecordTest, TreeWritesMembersThenAttachedAndNumbersTheListInRecordOrder)
{
    auto top = std::make_unique<DownPart>(0x01, 10);
    auto* m1 = static_cast<DownPart*>(top->AppendMember(std::make_unique<DownPart>(0x02, 11)));
    auto* w = m1->AppendAttached(std::make_unique<DownPart>(0x05, 12));
    auto* m2 = static_cast<DownPart*>(top->AppendMember(std::make_unique<DownPart>(0x03, 13)));
    auto* v = top->AppendAttached(std::make_unique<DownPart>(0x04, 14));
    top->m_linkValue.var = v;
    m2->m_linkValue.unit = m1;
    m2->m_linkValue.byIndex = true;
    m2->m_linkValue.index = 4;

    int size = 0;
    const Vec bytes = Write(*top, &size);
    const Vec expected{
        0x01, 0xFF, 0x02, 0x00,                               // T: code, mode, 2 members
        0x02, 0x00, 0x00, 0x00, 0x01,                         //   M1: no members, 1 attached
        0x05, 0x00, 0x00, 0x00, 0x00, 0x0C,                   //     W
        0x0B,                                                 //   M1's value
        0x03, 0xFF, 0x00, 0x00, 0x00, 0x0D, 0x02, 0x01, 0x00, 0x04, // M2: value, unit link M1 port 4
        0x01,                                                 // T: 1 attached
        0x04, 0x00, 0x00, 0x00, 0x00, 0x0E,                   //   V
        0x0A, 0x01, 0x04, 0x00,                               // T's value, variable link V
    };
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(size, static_cast<int>(expected.size()));
    EXPECT_EQ(ctx.downList, (std::vector<const CUnit*>{top.get(), m1, w, m2, v}));
    EXPECT_EQ(static_cast<int>(ctx.downList.size()), top->CountUnits());
}

TEST_F(DownloadRecordTest, EachTopLevelPartNumbersItsOwnList)
{
    DownPart first(0x01, 1);
    first.AppendMember(std::make_unique<DownPart>(0x02, 2));
    platform::ByteWriter out;
    WritePartDownload(first, out, ctx);

    DownPart second(0x01, 3);
    auto* var = second.AppendAttached(std::make_unique<DownPart>(0x02, 4));
    second.m_linkValue.var = var;
    const size_t start = out.size();
    WritePartDownload(second, out, ctx);
    const Vec tail(out.data().end() - 3, out.data().end());
    EXPECT_EQ(tail, (Vec{0x01, 0x01, 0x00})); // index 1 of its own list, not 3
    EXPECT_EQ(ctx.downList.size(), 2u);
    EXPECT_EQ(out.size() - start, 15u);
}

TEST_F(DownloadRecordTest, LinkOutsideThePartRefusesTheBuild)
{
    DownPart other;
    DownPart part;
    part.m_linkValue.var = &other;
    platform::ByteWriter out;
    EXPECT_THROW(WritePartDownload(part, out, ctx), DownloadError);
}

TEST_F(DownloadRecordTest, ARecordWhoseSizeWasCountedWrongRefusesTheBuild)
{
    DownPart part;
    part.m_sizeError = 1;
    platform::ByteWriter out;
    try {
        WritePartDownload(part, out, ctx);
        FAIL() << "no error";
    } catch (const DownloadError& e) {
        EXPECT_NE(std::string(e.what()).find("9101"), std::string::npos) << e.what();
    }
}

TEST_F(DownloadRecordTest, MoreAttachedUnitsThanTheCountByteHoldsRefusesTheBuild)
{
    DownPart part;
    for (int i = 0; i < 256; ++i)
        part.AppendAttached(std::make_unique<DownPart>());
    platform::ByteWriter out;
    EXPECT_THROW(WritePartDownload(part, out, ctx), DownloadError);
    part.TakeUnit(part.m_attachList, part.m_attachList.back().get());
    EXPECT_NO_THROW(WritePartDownload(part, out, ctx));
    EXPECT_EQ(out.data()[4], 255);
}

struct LanguageCase {
    int kind;
    const char* folder;
    bool set;
};

TEST_F(DownloadRecordTest, LanguageFlagIsSetForLanguageTemplatesInTheChineseFolder)
{
    const LanguageCase cases[] = {
        {62, "CHINESE", true},         {68, "Chinese", true}, {70 | 0x30000, "chinese", true},
        {62, "English", false},        {63, "CHINESE", false}, {CUnit::kNoKind, "CHINESE", false},
        {62, "CHINESE2", false},       {62, "", false},
    };
    for (const LanguageCase& c : cases) {
        state = BuildState{};
        ctx.languageFolder = c.folder;
        DownPart part;
        part.m_nKind = c.kind;
        Write(part);
        EXPECT_EQ(state.bChineseLanguage, c.set) << "kind " << c.kind << " folder " << c.folder;
    }
}

TEST_F(DownloadRecordTest, LanguageFlagComesFromAMemberToo)
{
    ctx.languageFolder = "CHINESE";
    DownPart part;
    part.AppendMember(std::make_unique<DownPart>())->m_nKind = 68;
    Write(part);
    EXPECT_TRUE(state.bChineseLanguage);
}

TEST_F(DownloadRecordTest, PictureWithoutAPoolRefusesTheBuild)
{
    const Vec pixels(4, 0);
    EXPECT_THROW(ctx.AddImage(2, 2, pixels), DownloadError);
}

} // namespace
