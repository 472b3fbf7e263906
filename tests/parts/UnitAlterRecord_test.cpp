// The placeholder and the conditional containers: saved records, download
// records at each coordinate width, and records that cannot be read.
#include <gtest/gtest.h>

#include "AlterSupport.h"
#include "TextSupport.h"
#include "editor/parts/UnitAlter.h"
#include "editor/parts/UnitNop.h"
#include "editor/model/DownloadBuild.h"
#include "editor/panel/PanelSettings.h"
#include "outside/placmove/CPlacmoveCommon.h"
#include "platform/gui/testing/ModalScript.h"

namespace {

// Gives null for a failed read, for bytes left over after the unit and for a unit of another
// class. Only the first of these passes through BytesToUnit's error, so a null result with an
// empty message points to one of the other two.
template <class T> std::unique_ptr<T> Read(const Bytes& bytes, std::string* error = nullptr)
{
    size_t pos = 0;
    std::unique_ptr<CUnit> unit = BytesToUnit(bytes, pos, error);
    if (!unit || pos != bytes.size() || !dynamic_cast<T*>(unit.get()))
        return nullptr;
    // The cast has been checked above, so releasing the base pointer here hands its ownership on
    // without a leak.
    return std::unique_ptr<T>(static_cast<T*>(unit.release()));
}

// The build is new on each call, so download indexes start afresh and no record depends on an
// earlier one.
Bytes Download(CUnit& part, int coordBits)
{
    panel::PanelSettings panel;
    panel.SetCoordBits(coordBits);
    DownloadBuild build;
    DownloadContext ctx{PanelFormat(panel), build};
    platform::ByteWriter out;
    WritePartDownload(part, out, ctx); // refuses a record whose size was counted wrong
    return out.take();
}

// A coordinate in the width of the panel.
Bytes Coord(int value, int bits)
{
    const Bytes all = Le32(uint32_t(value));
    // Keeps the low bytes, lowest first: 40 is 28 at 8 bits, 28 00 at 16 and 28 00 00 00 at 32.
    return Bytes(all.begin(), all.begin() + bits / 8);
}

TEST(Placeholder, SavesItsClassTypeAloneAndReadsBackFresh)
{
    CUnitNop nop;
    nop.m_rect = {30, 40, 50, 60};
    const Bytes saved = UnitToBytes(nop);
    // The rectangle set above is not among the four bytes, which is why the part read back has the
    // fresh 20 by 10 at the origin.
    EXPECT_EQ(saved, (Bytes{0x6D, 0x00, 0x00, 0x00}));
    std::string error;
    auto back = Read<CUnitNop>(saved, &error);
    ASSERT_NE(back, nullptr) << error;
    EXPECT_EQ(back->m_rect, (UnitRect{0, 0, 20, 10}));
    EXPECT_EQ(back->GetPortCount(), 0);
    EXPECT_FALSE(back->GetPort(0, nullptr, nullptr));
    int field = 0;
    // The address of a variable that is no port of the part gives 0xFF, the answer for "not
    // found".
    EXPECT_EQ(back->PortIndexOf(&field), 0xFF);
    EXPECT_EQ(back->GetPortValue(0).kind, ValueKind::Invalid);

    // Five bytes even on a 16-bit panel: the download record leaves the position and size out as
    // well.
    EXPECT_EQ(Download(nop, 16), (Bytes{0x0E, 0x00, 0x00, 0x00, 0x00}));
}

TEST(Placeholder, PlacedWithAClickIsAsLargeAsItsName)
{
    CUnitNop nop;
    nop.BeginCreate(12, 14);
    int state = 1;
    nop.EndCreate(nullptr, 12, 14, &state);
    EXPECT_EQ(state, 0);
    const TextExtent extent = MeasureTextOnCanvas("NOP");
    EXPECT_EQ(nop.m_rect, (UnitRect{12, 14, extent.cx, extent.cy}));
    EXPECT_EQ(nop.m_rcCommit, nop.m_rect);
}

TEST(Placeholder, ItsSheetHoldsTheActionPositionPageAlone)
{
    CUnitNop nop;
    nop.m_rect = {7, 8, 20, 10};
    nop.m_bLocked = true;
    platform::gui::testing::ModalScript script;
    // The sheet is modal, so its handler has to be queued before ShowProperties is called; the
    // checks run inside that call, and cancelling lets it return.
    script.ThenSheet([](platform::gui::PropertySheet& sheet) {
        EXPECT_EQ(sheet.Caption(), "NOP");
        ASSERT_EQ(sheet.GetPageCount(), 1);
        auto* page = dynamic_cast<CPlacmoveCommon*>(sheet.GetPage(0));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->m_nX, 7);
        EXPECT_EQ(page->m_nY, 8);
        EXPECT_EQ(page->m_bLocked, 1);
        EXPECT_EQ(page->m_bShow, 1);
        sheet.PressCancel();
    });
    // The result is 1 although the sheet was cancelled, so it does not tell whether anything was
    // accepted.
    EXPECT_EQ(nop.ShowProperties(nullptr), 1);
    EXPECT_TRUE(script.Errors().empty());
}

TEST(AlterRecord, TheClassBlockFollowsTheUnitRecord)
{
    for (bool isIf : {true, false}) {
        SCOPED_TRACE(isIf ? "IF" : "SWITCH");
        std::unique_ptr<CUnitAlter> part = MakeAlter(isIf);
        part->m_bAddLock = 1;
        // 300 is 256 + 44, so the saved byte, and the index read back, is 44.
        part->m_nCurrent = 300; // its low byte is saved
        const Bytes saved = UnitToBytes(*part);
        // After the base record come a two-byte class version, the add lock, the current index in
        // one byte and the condition link.
        EXPECT_EQ(saved, Concat({DefaultBaseRecord(part->GetType()), {0x01, 0x00}, {0x01}, {44}, kUnboundLink}));
        std::string error;
        auto back = Read<CUnitAlter>(saved, &error);
        ASSERT_NE(back, nullptr) << error;
        EXPECT_EQ(back->GetType(), part->GetType());
        EXPECT_EQ(back->m_nCurrent, 44);
        EXPECT_EQ(back->m_bAddLock, 1);
        EXPECT_EQ(UnitToBytes(*back), saved);

        // A newer class version is refused, naming the part.
        Bytes newer = saved;
        // The class version starts right behind the base record, so its size is the offset of the
        // low version byte.
        newer[DefaultBaseRecord(part->GetType()).size()] = 2;
        EXPECT_EQ(Read<CUnitAlter>(newer, &error), nullptr);
        EXPECT_NE(error.find(part->GetName() + " part"), std::string::npos) << error;
        EXPECT_NE(error.find("version 2"), std::string::npos) << error;

        // Every cut of the record is refused.
        for (size_t cut = 0; cut < saved.size(); ++cut) {
            // Both the position and the message start clean for each cut; an error left from the
            // previous cut would otherwise satisfy the check below.
            size_t at = 0;
            error.clear();
            EXPECT_EQ(BytesToUnit(std::span<const uint8_t>(saved.data(), cut), at, &error), nullptr) << cut;
            EXPECT_FALSE(error.empty()) << cut;
        }
    }
}

TEST(AlterRecord, MembersAndAPlaceholderReadBackInOrder)
{
    CUnitAlterSwitch part;
    part.AppendMember(std::make_unique<CUnitNop>());
    static_cast<CUnitAlterIf*>(part.AppendMember(std::make_unique<CUnitAlterIf>()))->m_nCurrent = 1;
    // The link points at a member, so the members must be in place first. On reading it has to
    // lead to the new container's own member 1, not to the old object.
    part.m_linkCondition.unit = part.MemberAt(1);
    part.m_linkCondition.byIndex = true;
    part.m_linkCondition.index = CUnitAlter::kPortCondition;
    const Bytes saved = UnitToBytes(part);
    std::string error;
    auto back = Read<CUnitAlterSwitch>(saved, &error);
    ASSERT_NE(back, nullptr) << error;
    ASSERT_EQ(back->m_memberList.size(), 2u);
    EXPECT_NE(dynamic_cast<CUnitNop*>(back->MemberAt(0)), nullptr);
    EXPECT_EQ(back->m_linkCondition.unit, back->MemberAt(1));
    // The value comes through the link: the SWITCH asks the IF for its condition port, and the IF
    // answers 0 as its second member is current.
    EXPECT_EQ(back->GetPortValue(CUnitAlter::kPortCondition).AsInteger()[0], 0); // the IF's current 1 gives 0
}

TEST(AlterPorts, FivePortsWithTheConditionLast)
{
    CUnitAlterIf ifPart;
    CUnitAlterSwitch switchPart;
    for (CUnitAlter* part : {static_cast<CUnitAlter*>(&ifPart), static_cast<CUnitAlter*>(&switchPart)}) {
        SCOPED_TRACE(part->GetName());
        EXPECT_EQ(part->GetPortCount(), 5);
        std::vector<PortInfo> info;
        part->GetPortInfo(info);
        ASSERT_EQ(info.size(), 5u);
        // The first four captions are shared; only the condition's differs between the two
        // classes, as does its kind from that of the other ports.
        const int captions[] = {111, 112, 113, 114, part == &ifPart ? 27 : 116};
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(info[i].captionId, captions[i]);
            EXPECT_EQ(info[i].kind, i < 4 ? 1 : 10);
        }
        // A port is found by the address of the field behind it, here the current index, which
        // stands for the condition.
        EXPECT_EQ(part->PortIndexOf(&part->m_nCurrent), 4);
        EXPECT_EQ(part->GetPortValue(5).kind, ValueKind::Invalid);
    }
    // Unbound: the SWITCH answers its index, the IF 1 for its first member.
    const struct {
        int current;
        int ifValue;
    } cases[] = {{0, 1}, {1, 0}, {7, 0}};
    // Neither part has members here, and the index is not checked against them: 7 comes back as 7
    // from the SWITCH, while the IF gives 0 for anything but 0.
    for (const auto& c : cases) {
        ifPart.m_nCurrent = switchPart.m_nCurrent = c.current;
        EXPECT_EQ(ifPart.GetPortValue(4).AsInteger()[0], c.ifValue);
        EXPECT_EQ(ifPart.GetPortValue(4).kind, ValueKind::Int);
        EXPECT_EQ(switchPart.GetPortValue(4).AsInteger()[0], c.current);
    }
}

TEST(AlterDownload, RecordsAtEveryCoordinateWidth)
{
    for (int bits : {8, 16, 32}) {
        for (bool linkX : {false, true}) {
            for (bool isIf : {true, false}) {
                SCOPED_TRACE(std::to_string(bits) + (linkX ? " X bound " : " unbound ") + (isIf ? "IF" : "SWITCH"));
                std::unique_ptr<CUnitAlter> part = MakeAlter(isIf);
                part->m_rect = {10, 20, 30, 40};
                part->m_nCurrent = isIf ? 0 : 2;
                // The last of these three bytes counts the attached units: it turns to 1 when the
                // X variable is added, and the variable's own record follows at once.
                Bytes children = {0x00, 0x00, 0x00};
                if (linkX) {
                    part->m_linkX.var = part->AppendAttached(std::make_unique<PanelVar>());
                    children = Concat({{0x00, 0x00, 0x01}, kTestVarRecord});
                }
                const Bytes x = linkX ? Bytes{0x01, 0x01, 0x00} : Bytes{}; // the variable, download index 1
                const Bytes unbound = linkX ? Bytes{0x00} : Bytes{};
                // One bound link switches the second byte to 0xFF, and then every value is
                // followed by a reference, a single 0 where nothing is bound. Height comes before
                // width, unlike in the rectangle. The choice takes one byte for an IF, 1 for its
                // first member, and two bytes for a SWITCH. An unbound SWITCH at 16 bits is thus 2
                // + 3 + 8 + 2 = 15 bytes.
                const Bytes expected = Concat({
                    {isIf ? uint8_t(0x15) : uint8_t(0x14), linkX ? uint8_t(0xFF) : uint8_t(0x00)},
                    children,
                    Coord(10, bits), x,        // X
                    Coord(20, bits), unbound,  // Y
                    Coord(40, bits), unbound,  // height
                    Coord(30, bits), unbound,  // width
                    isIf ? Bytes{0x01} : Bytes{0x02, 0x00}, // choice
                    unbound,                   // condition
                });
                EXPECT_EQ(Download(*part, bits), expected);
            }
        }
    }
}

} // namespace
