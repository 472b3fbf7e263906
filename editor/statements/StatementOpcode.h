// The statement classes as the editor knows them: the class type (insert
// command id), opcode and type name of every statement class, and the
// rules by which four classes choose their opcode from a field. The wire
// numbers themselves (StatementOpcode, PortKind, the class types) are the
// shared record tables of common/records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "common/records/ClassTypes.h"
#include "common/records/PortKind.h"
#include "common/records/RecordCodes.h"

namespace PortKind = records::PortKind;
using records::OpcodeByte;
using records::StatementOpcode;
namespace StatementType = records::StatementType;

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
// The name of field value `field`; a value past the list (a damaged
// file) takes the first name.
template <size_t N>
const char* NameByField(const char* const (&names)[N], int field)
{
    return names[field >= 0 && static_cast<size_t>(field) < N ? field : 0];
}
inline constexpr const char* kGeneralOperatorNames[] = {" + ", " - ", " * ", " / "};
inline constexpr const char* kLogicOperatorNames[] = {" And ", " OR ", " Not "};
inline constexpr const char* kCompareOperatorNames[] = {" > ", " == ", " < ", " >= ", " <= ", " != "};
inline constexpr const char* kTriangleNames[] = {"sin ", "cos ", "tan ", "ctan"};
inline constexpr const char* kATriangleNames[] = {"arcsin ", "arccos ", "arctan ", "arcctan"};
