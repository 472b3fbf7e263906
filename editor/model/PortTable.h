// A class's ports, described once: per port its caption (string-table id),
// its PortKind, the value kind its own value answers with while unlinked,
// and where its value and its link live in an instance. The port operations
// of CUnit (GetPortCount, GetPort, PortIndexOf, GetPortInfo, GetPortValue)
// read the table a class gives in GetPortTable; the port number is the
// entry's place in the table.
#pragma once

#include <span>
#include <type_traits>

#include "editor/model/LinkRecord.h"
#include "editor/model/Value.h"

class CUnit;

struct PortDef {
    int captionId = 0;
    int kind = 0;                          // PortKind
    int* (*value)(CUnit& unit) = nullptr;  // the port's int-sized value
    LinkRecord* (*link)(CUnit& unit) = nullptr;
    int valueKind = ValueKind::Own;        // GetPortValue's kind of the unlinked value
    const char* caption = nullptr;         // the caption of a port without a string id
    int captionArg = -1;                   // fills "%d" of the caption
    bool colourValue = true;               // false: a colour port whose value is no colour
};

using PortTable = std::span<const PortDef>;

// A port whose value and link are members of class T (an int-sized value:
// an int, or a colour read through its int slot).
template <class T, auto Value, auto Link>
constexpr PortDef MemberPort(int captionId, int kind, int valueKind = ValueKind::Own)
{
    return PortDef{
        captionId,
        kind,
        [](CUnit& unit) -> int* {
            auto& field = static_cast<T&>(unit).*Value;
            static_assert(sizeof(field) == sizeof(int), "a port value is int-sized");
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, int>)
                return &field;
            else
                return reinterpret_cast<int*>(&field);
        },
        [](CUnit& unit) -> LinkRecord* { return &(static_cast<T&>(unit).*Link); },
        valueKind,
    };
}
