#include "editor/parts/PartPorts.h"

Value LinkedOrOwnValue(CUnit& unit, int port)
{
    const PortDef& def = unit.GetPortTable()[static_cast<size_t>(port)];
    Value linked = unit.EvalLink(*def.link(unit));
    if (linked.kind != ValueKind::None)
        return linked;
    return Value::Integer(def.valueKind, *def.value(unit));
}

Value PanelOrLinkedValue(CUnit& unit, int port)
{
    if (unit.GetPortTable()[static_cast<size_t>(port)].valueKind == ValueKind::NoValue)
        return Value::None(ValueKind::NoValue);
    return LinkedOrOwnValue(unit, port);
}
