/*
 * Turns download records into unit objects. The two registration functions fill a registry that
 * maps a type byte to a factory, which has to happen before a load. LoadTopLevelUnit then sets up
 * a RunLoad, and CreateRunUnit reads a type byte, makes the object and lets it load itself, which
 * leads back to CreateRunUnit for nested units. On the way the RunLoad gathers the units and the
 * operand references to them, and ResolveRunFixups fills those references once the whole tree
 * exists.
 */
#include "runtime/RunUnitFactory.h"

#include <string>

#include "common/records/RecordCodes.h"
#include "common/records/RecordError.h"
#include "platform/Bytes.h"
#include "runtime/RunActAnimal.h"
#include "runtime/RunActBenchmark.h"
#include "runtime/RunActCode.h"
#include "runtime/RunActComSend.h"
#include "runtime/RunActConvert.h"
#include "runtime/RunActCounter.h"
#include "runtime/RunActData.h"
#include "runtime/RunActEdge.h"
#include "runtime/RunActExponent.h"
#include "runtime/RunActFor.h"
#include "runtime/RunActIO.h"
#include "runtime/RunActInput.h"
#include "runtime/RunActJump.h"
#include "runtime/RunActOpte.h"
#include "runtime/RunActPassive.h"
#include "runtime/RunActQueue.h"
#include "runtime/RunActRange.h"
#include "runtime/RunActSpecial.h"
#include "runtime/RunActStruct.h"
#include "runtime/RunActSystem.h"
#include "runtime/RunActTriangle.h"
#include "runtime/RunArray.h"
#include "runtime/RunActWnd.h"
#include "runtime/RunAlarm.h"
#include "runtime/RunBlock.h"
#include "runtime/RunEnterKey.h"
#include "runtime/RunFrame.h"
#include "runtime/RunGroup.h"
#include "runtime/RunKey.h"
#include "runtime/RunLog.h"
#include "runtime/RunMap.h"
#include "runtime/RunMoveAnimal.h"
#include "runtime/RunPaintArc.h"
#include "runtime/RunPaintArcMask.h"
#include "runtime/RunPaintBlockEx.h"
#include "runtime/RunPaintFold.h"
#include "runtime/RunPaintLine.h"
#include "runtime/RunPaintRect.h"
#include "runtime/RunPrint.h"
#include "runtime/RunScatrix.h"
#include "runtime/RunScrollText.h"
#include "runtime/RunTable.h"
#include "runtime/RunText.h"
#include "runtime/RunTimeChart.h"
#include "runtime/RunTrend.h"
#include "runtime/RunUnit.h"
#include "runtime/RunVar.h"
#include "runtime/RunVarDevice.h"
#include "runtime/RunWnd.h"
#include "runtime/RunXYTrend.h"

namespace {

// Counts one more unit inside the ones being loaded for as long as it lives.
class DepthGuard {
public:
    // Checks before it counts: when the constructor throws, the destructor does not run, so the
    // depth must not have been raised yet. The limit bounds the recursion, as a deeply nested
    // record could otherwise exhaust the call stack.
    explicit DepthGuard(RunLoad& load, size_t offset) : m_depth(load.depth)
    {
        if (m_depth >= kMaxRunUnitDepth)
            throw records::RecordFormatError("the unit at offset " + std::to_string(offset)
                                             + " is nested deeper than " + std::to_string(kMaxRunUnitDepth)
                                             + " units");
        ++m_depth;
    }
    ~DepthGuard() { --m_depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    // Refers to the load's own counter, which the guards of one load share, so the RunLoad must
    // outlive them.
    int& m_depth;
};

} // namespace

void RunUnitRegistry::Register(uint8_t typeByte, Factory factory)
{
    // A second registration of the same byte replaces the first without notice, so two classes
    // must not share a byte.
    m_factories[typeByte] = std::move(factory);
}

std::unique_ptr<CRunUnit> RunUnitRegistry::Create(uint8_t typeByte) const
{
    const Factory& factory = m_factories[typeByte];
    // An unregistered byte answers null here; CreateRunUnit, which knows the offset, turns that
    // into an error.
    return factory ? factory() : nullptr;
}

// Registers the parts and, through the last call, the statements as well, so a caller needs just
// this function for the full set. A type byte in neither list makes CreateRunUnit throw.
void RegisterRunUnitClasses(RunUnitRegistry& registry)
{
    using namespace records::DownloadCode;
    registry.Register<CRunNop>(Nop);
    registry.Register<CRunPaintLine>(Line);
    registry.Register<CRunPaintRect>(Rectangle);
    registry.Register<CRunPaintRectRound>(RoundRect);
    registry.Register<CRunPaintEllipse>(Ellipse);
    registry.Register<CRunPaintCircle>(Circle);
    registry.Register<CRunPaintFoldPolygon>(Polygon);
    registry.Register<CRunPaintFoldPolyline>(Polyline);
    registry.Register<CRunFrame>(Frame);
    registry.Register<CRunBlock>(Block);
    registry.Register<CRunPaintBlockEx>(PolygonBlock);
    registry.Register<CRunPaintArcSimple>(ArcPoints);
    registry.Register<CRunPaintArc>(Arc);
    registry.Register<CRunPaintArcMask>(MaskOutline);
    registry.Register<CRunPaintArcFillMask>(MaskFill);
    registry.Register<CRunMap>(Picture);
    registry.Register<CRunText>(TextGlyphMask);
    registry.Register<CRunTextBitmap>(TextPicture);
    registry.Register<CRunTextChar>(TextCharacters);
    registry.Register<CRunTextNumber>(TextNumber);
    registry.Register<CRunGroup>(Group);
    registry.Register<CRunAlterIf>(AlterIf);
    registry.Register<CRunAlterSwitch>(AlterSwitch);
    registry.Register<CRunKey>(TouchKey);
    registry.Register<CRunEnterKey>(EnterKey);
    registry.Register<CRunTable>(Table);
    registry.Register<CRunXYTrend>(XYTrend);
    registry.Register<CRunAlarm>(Alarm);
    registry.Register<CRunPrint>(Print);
    registry.Register<CRunWnd>(WindowPosition);
    registry.Register<CRunTrend>(Trend);
    registry.Register<CRunTimeChart>(TimeChart);
    registry.Register<CRunScatrix>(XYPolyMap);
    // This opcode is registered here and not with the statements, so a registry filled by
    // RegisterRunStatementClasses alone does not know it.
    registry.Register<CRunActBenchmark>(records::OpcodeByte(records::StatementOpcode::Benchmark));
    registry.Register<CRunMoveAnimal>(MoveAnimal);
    registry.Register<CRunScrollText>(ScrollText);
    RegisterRunStatementClasses(registry);
}

// Can fill a registry by itself when statements are to be loaded without parts. Opcodes go through
// OpcodeByte to become type bytes, while the DownloadCode names are passed as they are; both kinds
// share the registry's one set of keys.
void RegisterRunStatementClasses(RunUnitRegistry& registry)
{
    using Op = records::StatementOpcode;
    using records::OpcodeByte;
    registry.Register<CRunVarRead>(records::DownloadCode::ReadPanel);
    registry.Register<CRunVarWrite>(records::DownloadCode::WritePanel);
    registry.Register<CRunVarReadDevice>(records::DownloadCode::ReadDevice);
    registry.Register<CRunVarReadFixed>(records::DownloadCode::ReadFixed);
    registry.Register<CRunVarWriteDevice>(records::DownloadCode::WriteDevice);
    registry.Register<CRunActOpteGeneral>(OpcodeByte(Op::General));
    registry.Register<CRunActOpteLogicAnd>(OpcodeByte(Op::LogicAnd));
    registry.Register<CRunActOpteCompare>(OpcodeByte(Op::Compare));
    registry.Register<CRunActEdgeRise>(OpcodeByte(Op::EdgeAscend));
    registry.Register<CRunActEdgeFall>(OpcodeByte(Op::EdgeDescend));
    registry.Register<CRunActRange>(OpcodeByte(Op::Range));
    registry.Register<CRunActNot>(OpcodeByte(Op::Not));
    registry.Register<CRunActOpteLogicOr>(OpcodeByte(Op::LogicOr));
    registry.Register<CRunActConvert>(OpcodeByte(Op::Convert));
    registry.Register<CRunActConvertEx>(OpcodeByte(Op::ConvertEx));
    registry.Register<CRunActTriangle>(OpcodeByte(Op::Triangle));
    registry.Register<CRunActATriangle>(OpcodeByte(Op::ATriangle));
    registry.Register<CRunActExponentPow>(OpcodeByte(Op::ExponentPow));
    registry.Register<CRunActExponentSqrt>(OpcodeByte(Op::ExponentSqrt));
    registry.Register<CRunActDataValue>(OpcodeByte(Op::DataValue));
    registry.Register<CRunActDataAssign>(OpcodeByte(Op::DataAssign));
    registry.Register<CRunActCounter>(OpcodeByte(Op::Counter));
    registry.Register<CRunActPulse>(OpcodeByte(Op::Pulse));
    registry.Register<CRunActFor>(OpcodeByte(Op::For));
    registry.Register<CRunArray>(records::DownloadCode::Array);
    registry.Register<CRunActStruct>(OpcodeByte(Op::Struct));
    registry.Register<CRunLog>(OpcodeByte(Op::Log));
    registry.Register<CRunActWndOpen>(OpcodeByte(Op::WndOpen));
    registry.Register<CRunActWndClose>(OpcodeByte(Op::WndClose));
    registry.Register<CRunActWndIsOpen>(OpcodeByte(Op::WndHold));
    registry.Register<CRunActCall>(OpcodeByte(Op::Call));
    registry.Register<CRunActCode>(OpcodeByte(Op::Code));
    registry.Register<CRunActBeep>(OpcodeByte(Op::Beep));
    registry.Register<CRunActRtc>(OpcodeByte(Op::Rtc));
    registry.Register<CRunActOpenpassword>(OpcodeByte(Op::OpenPassword));
    registry.Register<CRunActPassword>(OpcodeByte(Op::Password));
    registry.Register<CRunActJump>(OpcodeByte(Op::Jump));
    registry.Register<CRunActCharacterInput>(OpcodeByte(Op::CharacterInput));
    registry.Register<CRunActInputdataChar>(OpcodeByte(Op::InputDataText));
    registry.Register<CRunActInputdataNumber>(OpcodeByte(Op::InputDataNumber));
    registry.Register<CRunActInput>(OpcodeByte(Op::Input));
    registry.Register<CRunActQueueRecord>(OpcodeByte(Op::QueueRecord));
    registry.Register<CRunActQueuePick>(OpcodeByte(Op::QueuePick));
    registry.Register<CRunActQueueLocate>(OpcodeByte(Op::QueueLocate));
    registry.Register<CRunActQueueSearch>(OpcodeByte(Op::QueueSearch));
    registry.Register<CRunActDatalocationInput>(OpcodeByte(Op::DatalocationInput));
    registry.Register<CRunActSpecial>(OpcodeByte(Op::Special));
    registry.Register<CRunActComSend>(OpcodeByte(Op::ComSend));
    registry.Register<CRunActIOExport>(OpcodeByte(Op::IOExport));
    registry.Register<CRunActIOImport>(OpcodeByte(Op::IOImport));
    registry.Register<CRunActAnimalRotate>(OpcodeByte(Op::AnimalRotate));
    registry.Register<CRunActLcd>(OpcodeByte(Op::Lcd));
    registry.Register<CRunActLight>(OpcodeByte(Op::Light));
    registry.Register<CRunActSpell>(OpcodeByte(Op::Spell));
}

// The returned pointer is the sole owner, while load.units keeps a plain pointer to the same
// object. That pointer stays valid when the owner moves into its parent's list, because the object
// itself does not move. If Load throws, unwinding destroys the unit and the plain pointer dangles,
// so a failed load must be abandoned as a whole.
std::unique_ptr<CRunUnit> CreateRunUnit(RunLoad& load)
{
    const size_t offset = load.in.position();
    // Held until the return, so this unit counts while its descendants load; siblings load at
    // equal depth.
    DepthGuard depth(load, offset);
    const uint8_t typeByte = load.in.u8();                        // type byte
    std::unique_ptr<CRunUnit> unit = load.registry.Create(typeByte);
    if (!unit)
        throw records::RecordFormatError("no unit class for type byte " + std::to_string(typeByte) + " at offset "
                                         + std::to_string(offset));
    unit->Load(load);
    return unit;
}

// Runs after the load because an operand may name a unit that comes later in the record. Indexes
// follow the load order: for a unit with two children, the first having a child of its own, 0 is
// the unit, 1 the first child, 2 the grandchild and 3 the second child. Slots are written through
// stored addresses, so whatever holds them must not have moved since loading.
void ResolveRunFixups(const std::vector<CRunUnit*>& units, const std::vector<RunFixup>& fixups)
{
    for (const RunFixup& fixup : fixups) {
        // With 4 units the valid indexes are 0 to 3; the vector's own operator[] would not test
        // this.
        if (fixup.index >= units.size())
            throw records::RecordFormatError("an operand names unit " + std::to_string(fixup.index)
                                             + " of a part of " + std::to_string(units.size()) + " units");
        *fixup.slot = units[fixup.index];
    }
}

std::unique_ptr<CRunUnit> LoadTopLevelUnit(platform::ByteReader& in, const RunUnitRegistry& registry,
                                           const CRunData& data)
{
    // A new RunLoad for each call means that operand indexes count from this top-level unit and
    // cannot reach the units of another one.
    RunLoad load(in, registry, data);
    std::unique_ptr<CRunUnit> unit = CreateRunUnit(load);
    // Needs the complete unit list; a throw here destroys the whole tree through `unit`, so no
    // caller receives one with unresolved references.
    ResolveRunFixups(load.units, load.fixups);
    return unit;
}
