// The two vocabularies of the statement program: StatementOpcode, the first
// byte of every statement's download record, and PortKind, the value type
// of a port as the editor's dialogs see it. With them the class types
// (insert command ids) and the type names of every statement class, and
// the rules by which four classes choose their opcode from a field.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

// What a port's caption stands for (GetPortInfo answers it beside each caption).
namespace PortKind {
inline constexpr int Color = 0;
inline constexpr int Coordinate = 1;  // coordinate or size
inline constexpr int LineStyle = 3;
inline constexpr int LineWidth = 4;
inline constexpr int Choice = 7;      // choice index
inline constexpr int OwnType = 8;     // value of the linked variable's own type
inline constexpr int Bit = 9;         // bit signal
inline constexpr int Integer = 10;
inline constexpr int Character = 11;  // character code
inline constexpr int Screen = 15;     // screen number
} // namespace PortKind

// The first byte of a statement's download record. Statement opcodes and
// the download codes of the drawn and data parts share one code space.
enum class StatementOpcode : uint8_t {
    Not = 0x17,               // Converse, and the logic statement with operator 2
    Jump = 0x18,
    Call = 0x19,
    Input = 0x1A,
    Password = 0x20,
    OpenPassword = 0x21,
    Range = 0x24,
    InputDataText = 0x25,     // input value, mode field 1
    InputDataNumber = 0x26,   // input value, any other mode
    Special = 0x27,
    General = 0x28,
    LogicAnd = 0x29,
    LogicOr = 0x2A,
    Compare = 0x2B,
    EdgeAscend = 0x2C,        // edge type 0
    EdgeDescend = 0x2D,       // any other edge type
    WndOpen = 0x2E,           // window action 0 (and any value but 1 and 2)
    WndClose = 0x2F,
    WndHold = 0x30,
    DataValue = 0x31,
    Convert = 0x32,
    Rtc = 0x35,
    Counter = 0x36,
    Pulse = 0x37,
    Light = 0x38,
    DataAssign = 0x39,
    QueuePick = 0x3C,
    QueueRecord = 0x3D,
    Struct = 0x3E,
    Spell = 0x3F,
    Triangle = 0x40,
    ATriangle = 0x41,
    ExponentPow = 0x42,
    ExponentSqrt = 0x43,
    Beep = 0x44,
    Lcd = 0x45,
    QueueLocate = 0x46,
    DatalocationInput = 0x47,
    For = 0x48,
    CharacterInput = 0x4A,
    Log = 0x4B,
    ComSend = 0x4C,
    ConvertEx = 0x4F,
    Benchmark = 0x50,
    QueueSearch = 0x52,
    Code = 0x54,
    AnimalRotate = 0x56,
    IOExport = 0x59,
    IOImport = 0x5A,
};

constexpr uint8_t OpcodeByte(StatementOpcode op) { return static_cast<uint8_t>(op); }

// Class types of the statements: the insert command id of each class.
namespace StatementType {
inline constexpr int Not = 32840;
inline constexpr int Jump = 32859;
inline constexpr int Call = 32881;
inline constexpr int Input = 32856;
inline constexpr int Password = 32882;
inline constexpr int OpenPassword = 32897;
inline constexpr int Range = 32883;
inline constexpr int InputData = 32884;
inline constexpr int Special = 32922;
inline constexpr int OpteGeneral = 32926;
inline constexpr int OpteLogic = 32928;
inline constexpr int OpteCompare = 32931;
inline constexpr int Edge = 32934;
inline constexpr int Wnd = 32935;
inline constexpr int DataValue = 32957;
inline constexpr int Convert = 32938;
inline constexpr int Rtc = 32943;
inline constexpr int Counter = 32944;
inline constexpr int Pulse = 32946;
inline constexpr int Light = 32951;
inline constexpr int DataAssign = 32958;
inline constexpr int QueuePick = 32974;
inline constexpr int QueueRecord = 32975;
inline constexpr int Struct = 32976;
inline constexpr int Spell = 32989;
inline constexpr int Triangle = 32990;
inline constexpr int ATriangle = 32991;
inline constexpr int ExponentPow = 32992;
inline constexpr int ExponentSqrt = 32993;
inline constexpr int Beep = 32995;
inline constexpr int Lcd = 32996;
inline constexpr int QueueLocate = 33012;
inline constexpr int DatalocationInput = 33020;
inline constexpr int For = 33019;
inline constexpr int CharacterInput = 32780;
inline constexpr int Log = 32781;
inline constexpr int ComSend = 32785;
inline constexpr int ConvertEx = 32833;
inline constexpr int Benchmark = 32836;
inline constexpr int QueueSearch = 33014;
inline constexpr int Code = 33024;
inline constexpr int AnimalRotate = 33025;
inline constexpr int IOExport = 32872;
inline constexpr int IOImport = 32885;
} // namespace StatementType

// One statement class: its class type, its opcode (for the four classes
// that choose it from a field, the opcode of field value 0), whether the
// opcode depends on a field, and its type name: a string-table id, or a
// fixed text when the id is 0, or chosen by a field (both empty).
struct StatementClassInfo {
    const char* className;
    int typeId;
    StatementOpcode opcode;
    bool opcodeByField;
    int nameStringId;
    const char* nameText;
    bool nameByField;
};

// The 44 statement classes in opcode order.
std::span<const StatementClassInfo> StatementClassTable();
// The entry of a class type; none for a type that is no statement.
const StatementClassInfo* FindStatementClass(int typeId);
// The opcode of a class whose opcode does not depend on a field; none for
// the four that choose by field and for a type that is no statement.
std::optional<StatementOpcode> FixedOpcodeOf(int typeId);

// The opcode rules of the four classes that choose by a field.
// Logic statement by operator: 1 Or, 2 Not, any other value And.
StatementOpcode LogicOpcode(int op);
// Window statement by action: 1 Close, 2 Hold, any other value Open.
StatementOpcode WindowOpcode(int action);
// Edge statement by edge type: 0 Ascend, any other value Descend.
StatementOpcode EdgeOpcode(int edgeType);
// Input value statement by mode field: 1 text, any other value number.
StatementOpcode InputDataOpcode(int mode);

// The fixed type name of a class: its string of the resource library, or
// its fixed text; empty for a name chosen by a field and for a type that
// is no statement. Blanks around a name are part of it.
std::string StatementTypeName(int typeId);

// Type names chosen by a field, shown exactly as listed.
inline constexpr const char* kGeneralOperatorNames[] = {" + ", " - ", " * ", " / "};
inline constexpr const char* kLogicOperatorNames[] = {" And ", " OR ", " Not "};
inline constexpr const char* kCompareOperatorNames[] = {" > ", " == ", " < ", " >= ", " <= ", " != "};
inline constexpr const char* kTriangleNames[] = {"sin ", "cos ", "tan ", "ctan"};
inline constexpr const char* kATriangleNames[] = {"arcsin ", "arccos ", "arctan ", "arcctan"};
