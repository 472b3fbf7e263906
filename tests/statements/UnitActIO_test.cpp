// The file export and import statements and the LOG statement: their
// download records worked out by hand, their saved blocks read back,
// damaged blocks, their ports, and the permit signal's folding.
#include "editor/statements/UnitActIO.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "RecordCheck.h"
#include "StatementTestSupport.h"
#include "editor/model/FixupList.h"
#include "editor/model/UnitServices.h"
#include "editor/statements/UnitLog.h"

namespace {

using Bytes = std::vector<uint8_t>;
using record_check::Join;
using record_check::ExpectRecord;

// An unbound link is eight FF bytes in a saved block, but a single zero tag in a download record.
// The bound reference is tag 1 followed by unit number 1 in two bytes. Text lengths count the
// closing NUL, so "Date" has length 5.
const Bytes kUnbound(8, 0xFF);
const Bytes kNoRef{0x00};
const Bytes kVarRef{0x01, 0x01, 0x00};
const Bytes kHeadings{0x05, 'D', 'a', 't', 'e', 0x00, 0x05, 'T', 'i', 'm', 'e', 0x00};

// The last zero is the number of children.
Bytes Head(uint8_t opcode, uint8_t mode)
{
    return {opcode, mode, 0x00, 0x00, 0x00};
}

// The mode is FF here. Tests whose variable is attached but not used as an operand set byte 1 back
// to 0.
Bytes HeadWithVar(uint8_t opcode)
{
    return {opcode, 0xFF, 0x00, 0x00, 0x01, kTestVarCode, 0x00, 0x00, 0x00, 0x00};
}

// Saves and reads the unit back; the bytes read back equal.
std::unique_ptr<CUnit> Reloaded(const CUnit& unit)
{
    const Bytes bytes = UnitToBytes(unit);
    EXPECT_EQ(static_cast<int>(bytes.size()), unit.GetSaveSize(SaveScope(unit)));
    size_t position = 0;
    std::string error;
    std::unique_ptr<CUnit> back = BytesToUnit(bytes, position, &error);
    EXPECT_NE(back, nullptr) << error;
    // The check above does not stop the function, so a failed load has to be skipped here. Callers
    // receive the null and must test for it themselves.
    if (back) {
        EXPECT_EQ(UnitToBytes(*back), bytes);
    }
    return back;
}

// The shared part of a new statement in mode 0: options, base, parameter,
// no items, flag 1 and its parameters, device, a lone NUL, permit 1.
Bytes NewCommon(uint8_t fileIdMode)
{
    // After the flag 01 come two parameter bytes and the device byte. The text follows as length
    // 1, in two bytes, and its NUL.
    return {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x01,
            fileIdMode};
}

// ---- Export and import ------------------------------------------------------------

TEST(UnitActIO, ANewExportDownloadsInMode0WithTheHeadings)
{
    CUnitActIOExport e;
    // In mode 0 a single file byte follows the shared part. The headings come after it, in front
    // of the final tail byte.
    ExpectRecord(e, Join({Head(0x59, 0x00), NewCommon(0), {0x00}, kHeadings, {0x00}}));
    std::unique_ptr<CUnit> back = Reloaded(e);
    ASSERT_NE(back, nullptr);
    ExpectRecord(*back, Join({Head(0x59, 0x00), NewCommon(0), {0x00}, kHeadings, {0x00}}));
}

TEST(UnitActIO, WithoutTheDateFlagNeitherParametersNorHeadingsAreWritten)
{
    CUnitActIOExport e;
    e.m_bDateTime = 0;
    e.m_nDateTimeParam1 = 7;
    // The values from here on are wider than their places in the record or differ from byte to
    // byte, so a wrong width or byte order shows. For example 300 is 0x12C and leaves 2C, and
    // 0x12345 leaves 45 23.
    e.m_nFileByte = 0x33;
    e.m_nTailByte = 0x144; // its low byte
    e.m_nDeviceId = 300;   // 44
    e.m_nParam16 = 0x12345;
    e.m_itemList = {IoItem{"ab", 0x01020304}};
    e.m_strText = "xy";
    ExpectRecord(e, Join({Head(0x59, 0x00), {0x00, 0x00}, {0x00, 0x00, 0x00, 0x00}, {0x45, 0x23}, {0x01},
                          {0x03, 'a', 'b', 0x00, 0x04, 0x03, 0x02, 0x01}, {0x00}, {0x2C},
                          {0x03, 0x00, 'x', 'y', 0x00}, {0x01}, {0x00}, {0x33}, {0x44}}));
    std::unique_ptr<CUnit> back = Reloaded(e);
    auto* loaded = dynamic_cast<CUnitActIOExport*>(back.get());
    ASSERT_NE(loaded, nullptr);
    // The saved block also keeps just the low byte of the device, so 300 comes back as 44.
    EXPECT_EQ(loaded->m_nDeviceId, 44);
    EXPECT_EQ(loaded->m_itemList.size(), 1u);
    EXPECT_EQ(loaded->m_itemList[0].text, "ab");
    EXPECT_EQ(loaded->m_strText, "xy");
    // The parameter is missing from the download record while the flag is off, but the saved block
    // keeps it, so switching the flag on again finds the old setting.
    EXPECT_EQ(loaded->m_nDateTimeParam1, 7);
}

TEST(UnitActIO, TheFileIdIsWrittenAndCountedOnlyInItsMode)
{
    struct Case {
        bool import;
        int mode;
        bool written;
    };
    // The mode that carries a file id differs: 2 for the export, 1 for the import.
    const Case cases[] = {{false, 0, false}, {false, 1, false}, {false, 2, true},
                          {true, 0, false},  {true, 1, true},   {true, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.import ? "import" : "export") + " mode " + std::to_string(c.mode));
        std::unique_ptr<CUnitActIO> io;
        if (c.import)
            io = std::make_unique<CUnitActIOImport>();
        else
            io = std::make_unique<CUnitActIOExport>();
        io->m_bDateTime = 0;
        io->m_nFileIdMode = c.mode;
        // The two nonzero bytes reveal the width: the export writes 05 alone, the import writes 05
        // 01.
        io->m_nFileId = 0x0105;
        // The link is set in each case, even where the mode ignores it. The variable is then still
        // listed as a child, but the link must not turn the record's mode to FF.
        io->m_linkFileId.var = io->AppendAttached(std::make_unique<TestVar>());
        const uint8_t mode = static_cast<uint8_t>(c.mode);
        // The shared part without the date parameters.
        const Bytes common = Join({{0x00, 0x00}, {0x00, 0x00, 0x00, 0x00}, {0x00, 0x00}, {0x00}, {0x00}, {0x00},
                                   {0x01, 0x00, 0x00}, {0x01}, {mode}});
        // Once the record is in mode FF, the base, the device and the permit each get a reference,
        // here an empty one. The parameter, the items and the text do not.
        const Bytes linkedCommon = Join({{0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, kNoRef, {0x00, 0x00, 0x00, 0x00},
                                         {0x00}, kNoRef, {0x01, 0x00, 0x00}, {0x01}, kNoRef, {mode}});
        Bytes expected;
        if (!c.import) {
            // Export mode 0 has the lone file byte in this place, mode 2 has the id with its
            // reference, and mode 1 has nothing.
            const Bytes fileId = c.mode == 0 ? Bytes{0x00} : c.mode == 2 ? Join({{0x05}, kVarRef}) : Bytes{};
            expected = c.written ? Join({HeadWithVar(0x59), linkedCommon, fileId, {0x00}})
                                 : Join({HeadWithVar(0x59), common, fileId, {0x00}});
            expected[1] = c.written ? 0xFF : 0x00;
        } else {
            // The import id is always an operand of the mode; unlinked it leaves mode 0.
            const Bytes fileId = c.written ? Join({{0x05, 0x01}, kVarRef}) : Bytes{};
            const Bytes importId = c.written ? Join({{0x00, 0x00, 0x00, 0x00}, kNoRef}) : Bytes{0x00, 0x00, 0x00, 0x00};
            expected = Join({HeadWithVar(0x5A), c.written ? linkedCommon : common, fileId, importId});
            // The head was built with FF, so the mode is put right for the cases in which the id
            // is left out.
            expected[1] = c.written ? 0xFF : 0x00;
        }
        ExpectRecord(*io, expected);
    }
}

TEST(UnitActIO, AnExportsOutputsChangeNothingAndHaveNoValue)
{
    CUnitActIOExport e;
    e.m_bDateTime = 0;
    TestDownload d;
    const Bytes plain = d.Write(e);
    TestVar var;
    // These two links receive results, so binding them adds no reference and leaves the mode as it
    // was. The variable is not attached, so the children do not change either.
    e.m_linkPercent.var = &var;
    e.m_linkRunning.var = &var;
    EXPECT_EQ(TestDownload().Write(e), plain);
    EXPECT_EQ(e.GetPortValue(CUnitActIOExport::kPortPercent).kind, ValueKind::NoValue);
    EXPECT_EQ(e.GetPortValue(CUnitActIOExport::kPortRunning).kind, ValueKind::NoValue);
    // The export has ports 0 to 6, so 7 is the first index outside. It gives Invalid, unlike the
    // two output ports, which exist but have no value.
    EXPECT_EQ(e.GetPortValue(7).kind, ValueKind::Invalid);
    std::unique_ptr<CUnit> back = Reloaded(e);
    ASSERT_NE(back, nullptr);
    // Links on outputs are not written to the saved block, so they are lost on reloading.
    EXPECT_FALSE(static_cast<CUnitActIOExport&>(*back).m_linkPercent.IsBound());
}

TEST(UnitActIO, PortsValuesAndThePermitsFolding)
{
    CUnitActIOImport i;
    std::vector<PortInfo> info;
    i.GetPortInfo(info);
    // The pairs are caption and kind, in port order. The first four ports are common to both
    // statements, so the import id and the export's additional ports start at index 4.
    EXPECT_EQ(info, (std::vector<PortInfo>{{68, 9}, {58043, 10}, {74, 10}, {58044, 10}, {58062, 10}}));
    CUnitActIOExport e;
    info.clear();
    e.GetPortInfo(info);
    EXPECT_EQ(info, (std::vector<PortInfo>{{68, 9}, {58043, 10}, {74, 10}, {58044, 10}, {58045, 10}, {58046, 9},
                                           {58047, 9}}));
    EXPECT_EQ(e.GetName(), "Export unit");
    EXPECT_EQ(i.GetName(), "Import unit");
    i.m_nImportId = 12;
    EXPECT_EQ(i.GetPortValue(0).kind, ValueKind::Input);
    EXPECT_EQ(*i.GetPortValue(0).AsInteger(), 1);
    EXPECT_EQ(i.GetPortValue(3).kind, ValueKind::Int);
    EXPECT_EQ(*i.GetPortValue(4).AsInteger(), 12);
    EXPECT_EQ(i.PortIndexOf(&i.m_nImportId), 4);
    EXPECT_EQ(e.PortIndexOf(&e.m_nSuccessful), 6);

    TestVar seven;
    seven.value = Value::Integer(ValueKind::Int, 7);
    i.m_linkValue.var = &seven;
    i.m_linkBase.var = &seven;
    i.FoldConstantLinks();
    EXPECT_FALSE(i.m_linkValue.IsBound());
    // The permit folds as a switch: the constant 7 is stored as 1.
    EXPECT_EQ(i.m_nValue, 1);
    EXPECT_TRUE(i.m_linkBase.IsBound()); // only the permit folds
}

TEST(UnitActIO, DamagedBlocksFailTheLoad)
{
    CUnitActIOExport e;
    e.m_itemList = {IoItem{"ab", 1}};
    const Bytes good = UnitToBytes(e);
    // The item count and the item's text length.
    const Bytes item{0x01, 0x00, 0x03, 'a', 'b', 0x00};
    const auto found = std::search(good.begin(), good.end(), item.begin(), item.end());
    ASSERT_NE(found, good.end());
    // The search finds the two-byte item count, and adding 2 moves on to the text's length byte.
    const size_t itemAt = static_cast<size_t>(found - good.begin()) + 2;
    struct Case {
        const char* name;
        size_t at;
        Bytes bytes;
    };
    // The first case shortens the length from 3 to 2, so the text ends at 'b' instead of the NUL.
    // The second leaves no room even for a NUL. The third claims 65535 items, more than the
    // remaining bytes can hold.
    const Case cases[] = {
        {"a text without its NUL", itemAt, {0x02}},
        {"an empty count", itemAt, {0x00}},
        {"more items than bytes", itemAt - 2, {0xFF, 0xFF}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bad = good;
        // The bytes are overwritten in place and the block keeps its length, so the load fails
        // because of the damaged value and not because the data ends early.
        std::copy(c.bytes.begin(), c.bytes.end(), bad.begin() + static_cast<std::ptrdiff_t>(c.at));
        size_t position = 0;
        std::string error;
        EXPECT_EQ(BytesToUnit(bad, position, &error), nullptr);
        EXPECT_FALSE(error.empty());
    }
}

TEST(UnitActIO, MoreThan255ItemsAreNotWritten)
{
    CUnitActIOImport i;
    // The download record counts items in one byte, so 255 is the limit, although the saved block
    // has two bytes for the count. Asking for the size is already enough to raise the error.
    i.m_itemList.assign(256, IoItem{"", 0});
    TestDownload d;
    EXPECT_THROW(i.GetDownloadSize(d.ctx), DownloadError);
    i.m_itemList.resize(255);
    EXPECT_NO_THROW(i.GetDownloadSize(d.ctx));
}

// ---- LOG ----------------------------------------------------------------------------

TEST(UnitLog, RecordsAndBlocksByHand)
{
    CUnitLog fresh;
    // An empty text is still written with its NUL, so the length is 1 and not 0.
    ExpectRecord(fresh, Join({Head(0x4B, 0x00), {0x01, 0x00, 0x00}}));

    CUnitLog seven;
    seven.m_strContent = "Started";
    const Bytes bytes = UnitToBytes(seven);
    const Bytes block = Join({{0x00, 0x00, 0x08, 0x00}, {'S', 't', 'a', 'r', 't', 'e', 'd', 0x00}, kUnbound});
    // Without this check a shorter result would make the subtraction below start before the
    // vector's beginning.
    ASSERT_GE(bytes.size(), block.size());
    EXPECT_EQ(Bytes(bytes.end() - static_cast<std::ptrdiff_t>(block.size()), bytes.end()), block);
    std::unique_ptr<CUnit> back = Reloaded(seven);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(static_cast<CUnitLog&>(*back).m_strContent, "Started");
    ExpectRecord(*back, Join({Head(0x4B, 0x00), {0x08, 0x00, 'S', 't', 'a', 'r', 't', 'e', 'd', 0x00}}));

    seven.m_linkContent.var = seven.AppendAttached(std::make_unique<TestVar>());
    // The text stays in the record when the content is linked, and the reference follows it.
    ExpectRecord(seven, Join({HeadWithVar(0x4B), {0x08, 0x00, 'S', 't', 'a', 'r', 't', 'e', 'd', 0x00}, kVarRef}));

    Bytes bad = bytes;
    // Two bytes in front of the length, two for the length itself and the seven letters of
    // "Started" lead to the NUL. The bytes were saved before the link was set, so the block still
    // has the size used here.
    bad[bytes.size() - block.size() + 2 + 2 + 7] = 'x'; // the NUL
    size_t position = 0;
    std::string error;
    EXPECT_EQ(BytesToUnit(bad, position, &error), nullptr);
    EXPECT_FALSE(error.empty());
}

TEST(UnitLog, NoPortsAndTheContentLinkGoesThroughTheLinkPasses)
{
    CUnitLog log;
    EXPECT_EQ(log.GetPortCount(), 0);
    std::vector<PortInfo> info;
    log.GetPortInfo(info);
    EXPECT_TRUE(info.empty());
    int other = 0;
    // The value field inherited from the statement base is not offered as a port either.
    EXPECT_EQ(log.PortIndexOf(&log.m_nValue), CUnit::kNoPort);
    EXPECT_EQ(log.PortIndexOf(&other), CUnit::kNoPort);
    EXPECT_EQ(log.GetPortValue(0).kind, ValueKind::Invalid);
    EXPECT_EQ(log.GetVarValue().kind, ValueKind::NoValue);

    TestVar var;
    var.value = Value::Text("x");
    log.m_linkContent.var = &var;
    // The content link does not fold, even for a constant text. As it is not a port, collecting
    // and unlinking have to handle it in their own right, or the unit would keep pointing to a
    // removed variable.
    log.FoldConstantLinks();
    EXPECT_EQ(log.m_linkContent.var, &var);
    std::vector<CUnit*> vars;
    log.CollectLinkedVars(vars);
    EXPECT_EQ(vars, std::vector<CUnit*>{&var});
    log.UnlinkUnits({&var});
    EXPECT_FALSE(log.m_linkContent.IsBound());
}

} // namespace
