#include "editor/statements/StatementOpcode.h"

#include <iterator>

#include "platform/resources/ResourceModule.h"

namespace {

using Op = StatementOpcode;
namespace T = StatementType;

constexpr bool kFixed = false;
constexpr bool kByField = true;

// className, typeId, opcode, opcodeByField, nameStringId, nameText, nameByField
constexpr StatementClassInfo kClasses[] = {
    {"CUnitActNot", T::Not, Op::Not, kFixed, 59, nullptr, kFixed},
    {"CUnitActJump", T::Jump, Op::Jump, kFixed, 55, nullptr, kFixed},
    {"CUnitActCall", T::Call, Op::Call, kFixed, 17, nullptr, kFixed},
    {"CUnitActInput", T::Input, Op::Input, kFixed, 46, nullptr, kFixed},
    {"CUnitActPassword", T::Password, Op::Password, kFixed, 61, nullptr, kFixed},
    {"CUnitActOpenpassword", T::OpenPassword, Op::OpenPassword, kFixed, 60, nullptr, kFixed},
    {"CUnitActRange", T::Range, Op::Range, kFixed, 99, nullptr, kFixed},
    {"CUnitActInputdata", T::InputData, Op::InputDataNumber, kByField, 52, nullptr, kFixed},
    {"CUnitActSpecial", T::Special, Op::Special, kFixed, 102, nullptr, kFixed},
    {"CUnitActOpteGeneral", T::OpteGeneral, Op::General, kFixed, 0, nullptr, kByField},
    {"CUnitActOpteLogic", T::OpteLogic, Op::LogicAnd, kByField, 0, nullptr, kByField},
    {"CUnitActOpteCompare", T::OpteCompare, Op::Compare, kFixed, 0, nullptr, kByField},
    {"CUnitActEdge", T::Edge, Op::EdgeAscend, kByField, 0, " Edge ", kFixed},
    {"CUnitActWnd", T::Wnd, Op::WndOpen, kByField, 0, " Win ", kFixed},
    {"CUnitActDataValue", T::DataValue, Op::DataValue, kFixed, 0, " Data ", kFixed},
    {"CUnitActConvert", T::Convert, Op::Convert, kFixed, 0, " Convert ", kFixed},
    {"CUnitActRtc", T::Rtc, Op::Rtc, kFixed, 0, " RTC ", kFixed},
    {"CUnitActCounter", T::Counter, Op::Counter, kFixed, 0, "COUNT", kFixed},
    {"CUnitActPulse", T::Pulse, Op::Pulse, kFixed, 0, "Pulse", kFixed},
    {"CUnitActLight", T::Light, Op::Light, kFixed, 0, "Light", kFixed},
    {"CUnitActDataAssign", T::DataAssign, Op::DataAssign, kFixed, 0, " Assign ", kFixed},
    {"CUnitActQueuePick", T::QueuePick, Op::QueuePick, kFixed, 90, nullptr, kFixed},
    {"CUnitActQueueRecord", T::QueueRecord, Op::QueueRecord, kFixed, 91, nullptr, kFixed},
    {"CUnitActStruct", T::Struct, Op::Struct, kFixed, 106, nullptr, kFixed},
    {"CUnitActSpell", T::Spell, Op::Spell, kFixed, 0, "SPELL", kFixed},
    {"CUnitActTriangle", T::Triangle, Op::Triangle, kFixed, 0, nullptr, kByField},
    {"CUnitActATriangle", T::ATriangle, Op::ATriangle, kFixed, 0, nullptr, kByField},
    {"CUnitActExponentPow", T::ExponentPow, Op::ExponentPow, kFixed, 0, "Pow", kFixed},
    {"CUnitActExponentSqrt", T::ExponentSqrt, Op::ExponentSqrt, kFixed, 0, "Sqrt", kFixed},
    {"CUnitActBeep", T::Beep, Op::Beep, kFixed, 12, nullptr, kFixed},
    {"CUnitActLcd", T::Lcd, Op::Lcd, kFixed, 57, nullptr, kFixed},
    {"CUnitActQueueLocate", T::QueueLocate, Op::QueueLocate, kFixed, 57846, nullptr, kFixed},
    {"CUnitActDatalocationInput", T::DatalocationInput, Op::DatalocationInput, kFixed, 35, nullptr, kFixed},
    {"CUnitActFor", T::For, Op::For, kFixed, 42, nullptr, kFixed},
    {"CUnitActCharacterInput", T::CharacterInput, Op::CharacterInput, kFixed, 406, nullptr, kFixed},
    {"CUnitLog", T::Log, Op::Log, kFixed, 57876, nullptr, kFixed},
    {"CUnitActComSend", T::ComSend, Op::ComSend, kFixed, 410, nullptr, kFixed},
    {"CUnitActConvertEx", T::ConvertEx, Op::ConvertEx, kFixed, 0, "ConvertEx", kFixed},
    {"CUnitActBenchmark", T::Benchmark, Op::Benchmark, kFixed, 57968, nullptr, kFixed},
    {"CUnitActQueueSearch", T::QueueSearch, Op::QueueSearch, kFixed, 57847, nullptr, kFixed},
    {"CUnitActCode", T::Code, Op::Code, kFixed, 57996, nullptr, kFixed},
    {"CUnitActAnimalRotate", T::AnimalRotate, Op::AnimalRotate, kFixed, 57999, nullptr, kFixed},
    {"CUnitActIOExport", T::IOExport, Op::IOExport, kFixed, 58042, nullptr, kFixed},
    {"CUnitActIOImport", T::IOImport, Op::IOImport, kFixed, 58052, nullptr, kFixed},
};
static_assert(std::size(kClasses) == 44, "one entry per statement class");

} // namespace

std::span<const StatementClassInfo> StatementClassTable()
{
    return kClasses;
}

const StatementClassInfo* FindStatementClass(int typeId)
{
    for (const StatementClassInfo& entry : kClasses)
        if (entry.typeId == typeId)
            return &entry;
    return nullptr;
}

std::optional<StatementOpcode> FixedOpcodeOf(int typeId)
{
    const StatementClassInfo* entry = FindStatementClass(typeId);
    if (!entry || entry->opcodeByField)
        return std::nullopt;
    return entry->opcode;
}

StatementOpcode LogicOpcode(int op)
{
    switch (op) {
    case 1: return Op::LogicOr;
    case 2: return Op::Not;
    default: return Op::LogicAnd;
    }
}

StatementOpcode WindowOpcode(int action)
{
    switch (action) {
    case 1: return Op::WndClose;
    case 2: return Op::WndHold;
    default: return Op::WndOpen;
    }
}

StatementOpcode EdgeOpcode(int edgeType)
{
    return edgeType == 0 ? Op::EdgeAscend : Op::EdgeDescend;
}

StatementOpcode InputDataOpcode(int mode)
{
    return mode == 1 ? Op::InputDataText : Op::InputDataNumber;
}

std::string StatementTypeName(int typeId)
{
    const StatementClassInfo* entry = FindStatementClass(typeId);
    if (!entry || entry->nameByField)
        return std::string();
    if (entry->nameStringId != 0)
        return platform::res::ResString(entry->nameStringId);
    return entry->nameText ? entry->nameText : std::string();
}
