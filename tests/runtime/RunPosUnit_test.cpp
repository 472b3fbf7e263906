// The positioned part's base: its position read after the head in a
// constant and a linked record, the current position and size through its
// operands, moving, scaling and its four attributes.
#include "runtime/RunPosUnit.h"

#include <gtest/gtest.h>

#include "ProbeUnits.h"
#include "RunDataSupport.h"
#include "RunRecordBuilder.h"
#include "common/RunValue.h"

namespace {

// The fixture registers its two classes under these type bytes. A record names its class by its
// first byte, so 0x40 at the start loads a PosProbe.
constexpr uint8_t kPos = 0x40;
constexpr uint8_t kProbe = 0x13;

// The base alone: draws nothing.
class PosProbe : public CRunPosUnit {
public:
    int Execute(RunContext*, platform::gui::Canvas*, CRunValue*) override { return 1; }
};

class RunPosUnitTest : public ::testing::Test {
protected:
    RunPosUnitTest()
    {
        // Of(16, 16) gives two-byte coordinates, which is why each coordinate in the records below
        // takes two bytes. The builder gets the same form through data.Form().
        UsePanelOfForm(data, records::RecordForm::Of(16, 16));
        RegisterRunUnitClasses(registry);
        registry.Register<PosProbe>(kPos);
        registry.Register<ProbeUnit>(kProbe);
    }

    // Loads one record and keeps the unit in the fixture, so the returned reference is valid until
    // the next Load. The cast to a reference throws std::bad_cast if the record yields another
    // class.
    PosProbe& Load(const Bytes& bytes)
    {
        platform::ByteReader in(bytes);
        unit = LoadTopLevelUnit(in, registry, data);
        EXPECT_EQ(in.position(), bytes.size()) << "the record is read to its last byte";
        return dynamic_cast<PosProbe&>(*unit);
    }

    long Attribute(int n)
    {
        CRunValue value;
        EXPECT_TRUE(unit->GetProperty(n, &value)) << n;
        return value.GetLong();
    }

    CRunData data;
    RunUnitRegistry registry;
    // Declared last, so the unit is destroyed before the registry and the run data it was loaded
    // with.
    std::unique_ptr<CRunUnit> unit;
};

TEST_F(RunPosUnitTest, ConstantHeadIsFollowedByTheFourCoordinates)
{
    // x 10, y -20, height 30, width 4095; no operands.
    const Bytes record{kPos, 0x00, 0x00, 0x00, 0x00, 0x0A, 0x00, 0xEC, 0xFF, 0x1E, 0x00, 0xFF, 0x0F};
    PosProbe& pos = Load(record);
    EXPECT_EQ(pos.m_nX, 10);
    // EC FF is 0xFFEC, low byte first; it gives -20 only when the 16 bits are read as signed.
    EXPECT_EQ(pos.m_nY, -20);
    EXPECT_EQ(pos.m_nHeight, 30);
    EXPECT_EQ(pos.m_nWidth, 4095);
    EXPECT_EQ(pos.GetPos(nullptr), (platform::gui::Point{10, -20}));
    EXPECT_EQ(pos.GetHeight(nullptr), 30);
    EXPECT_EQ(pos.GetWidth(nullptr), 4095);
    const long attributes[] = {10, -20, 30, 4095};
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(Attribute(n), attributes[n]);
    CRunValue value;
    // The base's attributes are 0 to 3; a higher number and a null result pointer both answer
    // false.
    EXPECT_FALSE(pos.GetProperty(4, &value));
    EXPECT_FALSE(pos.GetProperty(0, nullptr));
}

TEST_F(RunPosUnitTest, LinkedHeadFollowsEachCoordinateWithItsOperand)
{
    // A probe child (unit 1); x bound to its attribute 2 (21), y unbound,
    // height bound to the whole probe (77), width unbound.
    const Bytes record{kPos, 0xFF, 0x01, 0x00,                    // linked, one child
                       kProbe, 0x00, 0x00, 0x00, 0x00,             //   unit 1
                       0x00,                                       // no sub-units
                       0x05, 0x00, 0x02, 0x01, 0x00, 0x02,         // x 5, unit 1 attribute 2
                       0x06, 0x00, 0x00,                           // y 6, unbound
                       0x07, 0x00, 0x01, 0x01, 0x00,               // height 7, the whole of unit 1
                       0x08, 0x00, 0x00};                          // width 8, unbound
    // The builder has to reproduce the bytes worked out by hand: PortRef(1, 2) gives 02 01 00 02,
    // UnitRef(1) gives 01 01 00, and Unbound() the single byte 00.
    const Bytes built = RunRecord(kPos, true, {RunRecord(kProbe)}, {}, data.Form())
                            .Coord(5).PortRef(1, 2).Coord(6).Unbound().Coord(7).UnitRef(1).Coord(8).Unbound();
    EXPECT_EQ(built, record);
    PosProbe& pos = Load(record);
    // x comes from its operand in place of the loaded 5; the unbound y falls back to its loaded 6.
    EXPECT_EQ(pos.GetPos(nullptr), (platform::gui::Point{21, 6}));
    EXPECT_EQ(pos.GetHeight(nullptr), 77);
    EXPECT_EQ(pos.GetWidth(nullptr), 8);
    EXPECT_EQ(Attribute(0), 5) << "attributes answer the loaded fields";
    EXPECT_EQ(Attribute(2), 7);
}

TEST_F(RunPosUnitTest, ATruncatedPositionFailsTheLoad)
{
    // Twelve of the thirteen bytes of the constant record: the high byte of the width is missing.
    const Bytes record{kPos, 0x00, 0x00, 0x00, 0x00, 0x0A, 0x00, 0xEC, 0xFF, 0x1E, 0x00, 0xFF};
    platform::ByteReader in(record);
    EXPECT_THROW(LoadTopLevelUnit(in, registry, data), platform::TruncatedInput);
}

TEST_F(RunPosUnitTest, ScaleRoundsHalfAwayFromZeroAndMoveShiftsThePosition)
{
    struct ScaleCase {
        int width;
        double factor;
        int scaled;
    };
    // 3 x 0.5 and 5 x 0.3 both give 1.5, which becomes 2, and -1.5 becomes -2. Truncation would
    // give 1 and -1, and adding a half and rounding down would give -1 for the negative one.
    const ScaleCase cases[] = {{3, 0.5, 2}, {-3, 0.5, -2}, {5, 0.3, 2}, {-5, 0.3, -2}, {4, 0.5, 2},
                               {7, 0.1, 1}, {7, 0.0, 0}, {10, -1.5, -15}};
    for (const ScaleCase& c : cases) {
        PosProbe pos;
        pos.m_nX = 11;
        pos.m_nY = 12;
        pos.m_nWidth = c.width;
        pos.m_nHeight = c.width;
        pos.Scale(c.factor, 1.0);
        EXPECT_EQ(pos.m_nWidth, c.scaled) << c.width << " x " << c.factor;
        EXPECT_EQ(pos.m_nHeight, c.width) << "height scaled by 1";
        EXPECT_EQ(pos.m_nX, 11);
        EXPECT_EQ(pos.m_nY, 12);
    }
    PosProbe pos;
    pos.m_nX = 11;
    pos.m_nY = 12;
    pos.m_nWidth = 9;
    // Move adds its arguments: 11 - 20 is -9 and 12 + 3 is 15.
    pos.Move(-20, 3);
    EXPECT_EQ(pos.GetPos(nullptr), (platform::gui::Point{-9, 15}));
    EXPECT_EQ(pos.m_nWidth, 9);
}

} // namespace
