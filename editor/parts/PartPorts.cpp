#include "editor/parts/PartPorts.h"

namespace {

bool GivesNoValue(int kind)
{
    return kind == ValueKind::None || kind == ValueKind::Invalid;
}

} // namespace

void FoldIntLink(CUnit& unit, int& field, LinkRecord& link)
{
    int kind = ValueKind::None;
    const int v = unit.GetLinkInt(link, &kind);
    if (kind == ValueKind::Int) {
        field = v;
        link.Clear();
    } else if (GivesNoValue(kind)) {
        link.Clear();
    }
}

void FoldColorLink(CUnit& unit, ColorRef& field, LinkRecord& link)
{
    int kind = ValueKind::None;
    const ColorRef c = unit.GetLinkColor(link, &kind);
    if (kind == ValueKind::Color) {
        field = c;
        link.Clear();
    } else if (GivesNoValue(kind)) {
        link.Clear();
    }
}

Value LinkedOrOwnValue(CUnit& unit, int port)
{
    const PortDef& def = unit.GetPortTable()[static_cast<size_t>(port)];
    Value linked = unit.EvalLink(*def.link(unit));
    if (linked.kind != ValueKind::None)
        return linked;
    return Value::Integer(def.valueKind, *def.value(unit));
}
