// The link evaluators and the named-attribute operations of CUnit.
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "editor/model/Unit.h"
#include "platform/NumberText.h"

namespace {

// Links and attribute links can name each other in a circle when a record
// says so; evaluation gives up at this depth instead of overflowing the stack.
constexpr int kMaxLinkDepth = 256;

class LinkDepth {
public:
    LinkDepth() { ++s_depth; }
    ~LinkDepth() { --s_depth; }
    LinkDepth(const LinkDepth&) = delete;
    LinkDepth& operator=(const LinkDepth&) = delete;
    bool TooDeep() const { return s_depth > kMaxLinkDepth; }

private:
    static thread_local int s_depth;
};

thread_local int LinkDepth::s_depth = 0;

// The C library's leading integer of a text, kept inside int.
int LeadingInt(const std::string& text)
{
    errno = 0;
    long v = std::strtol(text.c_str(), nullptr, 10);
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

// Truncates toward zero, kept inside int.
int TruncateToInt(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= 2147483647.0)
        return INT_MAX;
    if (v <= -2147483648.0)
        return INT_MIN;
    return static_cast<int>(v);
}

// The kinds that report no number and keep their own kind word.
bool KeepsKind(int kind)
{
    int base = ValueKind::Base(kind);
    return base == ValueKind::None || base == ValueKind::Invalid || base == ValueKind::NoValue;
}

double NumberOf(const Value& v)
{
    if (const float* f = v.AsFloat())
        return *f;
    if (const int64_t* n = v.AsInteger())
        return static_cast<double>(*n);
    return 0.0;
}

// The link record that feeds a port whose value pointer an AttrLink holds.
LinkRecord* PortLinkOf(const AttrLink& l)
{
    if (!l.portUnit)
        return nullptr;
    LinkRecord* link = nullptr;
    if (!l.portUnit->GetPort(l.portUnit->PortIndexOf(l.portValue), nullptr, &link))
        return nullptr;
    return link;
}

} // namespace

// ---- Evaluation ----------------------------------------------------------------

Value CUnit::GetVarValue()
{
    return Value::None(ValueKind::None);
}

Value CUnit::GetPortValue(int port)
{
    const PortTable table = GetPortTable();
    if (port < 0 || port >= static_cast<int>(table.size()))
        return Value::None(ValueKind::Invalid);
    const PortDef& def = table[static_cast<size_t>(port)];
    const LinkRecord& link = *def.link(*this);
    if (link.IsBound())
        return EvalLink(link);
    return Value::Integer(def.valueKind, *def.value(*this));
}

Value CUnit::EvalLink(const LinkRecord& link)
{
    LinkDepth depth;
    if (depth.TooDeep())
        return Value::None(ValueKind::Invalid);
    if (link.var)
        return link.var->GetVarValue();
    if (link.unit) {
        if (link.byIndex)
            return link.unit->GetPortValue(link.index);
        return link.unit->EvalAttr(link.attr);
    }
    return Value::None(ValueKind::None);
}

Value CUnit::EvalAttr(const UnitAttr* attr)
{
    LinkDepth depth;
    if (!attr || depth.TooDeep())
        return Value::None(ValueKind::Invalid);
    if (attr->own.IsBound())
        return EvalLink(attr->own);
    if (attr->links.empty())
        return Value::None(ValueKind::Invalid);
    const AttrLink& first = attr->links.front();
    if (first.isPort) {
        if (!first.portUnit)
            return Value::None(ValueKind::Invalid);
        return first.portUnit->GetPortValue(first.portUnit->PortIndexOf(first.portValue));
    }
    if (!first.attrUnit)
        return Value::None(ValueKind::Invalid);
    return first.attrUnit->EvalAttr(first.attr);
}

int CUnit::GetLinkInt(const LinkRecord& link, int* kind)
{
    Value v = EvalLink(link);
    int result = 0;
    int outKind = ValueKind::None;
    if (KeepsKind(v.kind)) {
        outKind = v.kind;
    } else if (ValueKind::IsNumeric(v.kind) && v.HasValue()) {
        result = v.AsFloat() ? TruncateToInt(*v.AsFloat()) : static_cast<int>(*v.AsInteger());
        outKind = ValueKind::Int;
    } else if (const std::string* text = v.AsText()) {
        result = LeadingInt(*text);
        outKind = result != 0 ? ValueKind::Int : ValueKind::None;
    }
    if (kind)
        *kind = outKind;
    return result;
}

float CUnit::GetLinkFloat(const LinkRecord& link, int* kind)
{
    Value v = EvalLink(link);
    float result = 0.0f;
    int outKind = ValueKind::None;
    if (KeepsKind(v.kind)) {
        outKind = v.kind;
    } else if (ValueKind::IsNumeric(v.kind) && v.HasValue()) {
        result = static_cast<float>(NumberOf(v));
        outKind = ValueKind::Float;
    } else if (const std::string* text = v.AsText()) {
        double d = platform::ParseDouble(text->c_str());
        if (std::fabs(d) >= 1e-6) {
            result = static_cast<float>(d);
            outKind = ValueKind::Float;
        }
    }
    if (kind)
        *kind = outKind;
    return result;
}

ColorRef CUnit::GetLinkColor(const LinkRecord& link, int* kind)
{
    Value v = EvalLink(link);
    ColorRef result = kNoColor;
    int outKind = ValueKind::None;
    if (v.BaseKind() == ValueKind::Color && v.AsInteger()) {
        result = static_cast<ColorRef>(*v.AsInteger());
        outKind = ValueKind::Color;
    } else if (KeepsKind(v.kind)) {
        outKind = v.kind;
    }
    if (kind)
        *kind = outKind;
    return result;
}

std::string CUnit::GetLinkText(const LinkRecord& link, int* kind)
{
    Value v = EvalLink(link);
    if (v.BaseKind() == ValueKind::String && v.AsText()) {
        if (kind)
            *kind = ValueKind::String;
        return *v.AsText();
    }
    if (kind)
        *kind = ValueKind::None;
    return std::string();
}

// ---- Named attributes --------------------------------------------------------

int CUnit::WalkAttrLinks(const UnitAttr* attr, bool colour)
{
    LinkDepth depth;
    if (!attr || depth.TooDeep())
        return -1;
    for (const AttrLink& l : attr->links) {
        int v = -1;
        if (l.isPort) {
            if (l.portValue)
                v = *l.portValue;
        } else if (l.attrUnit) {
            v = colour ? static_cast<int>(l.attrUnit->GetAttrColor(l.attr)) : l.attrUnit->GetAttrValue(l.attr);
        }
        if (v != -1)
            return v;
    }
    return -1;
}

int CUnit::GetAttrValue(const UnitAttr* attr)
{
    return WalkAttrLinks(attr, false);
}

ColorRef CUnit::GetAttrColor(const UnitAttr* attr)
{
    return static_cast<ColorRef>(WalkAttrLinks(attr, true));
}

void CUnit::SetAttrValue(UnitAttr* attr, int value)
{
    LinkDepth depth;
    if (!attr || depth.TooDeep())
        return;
    for (AttrLink& l : attr->links) {
        CUnit* target = l.Target();
        if (l.isPort) {
            if (l.portUnit && l.portValue) {
                const uint8_t port = l.portUnit->PortIndexOf(l.portValue);
                if (port != kNoPort)
                    l.portUnit->SetPortValue(port, value);
            }
        } else if (l.attrUnit) {
            l.attrUnit->SetAttrValue(l.attr, value);
        }
        if (target && target->GetType() == kTypePicture)
            target->ApplyPaletteColors();
    }
}

CUnit* CUnit::ResolveAttr(const UnitAttr* attr, int** value)
{
    LinkDepth depth;
    if (!attr || attr->links.empty() || depth.TooDeep())
        return nullptr;
    const AttrLink& first = attr->links.front();
    if (first.isPort) {
        if (!first.portUnit || !first.portValue)
            return nullptr;
        if (value)
            *value = first.portValue;
        return first.portUnit;
    }
    if (!first.attrUnit)
        return nullptr;
    return first.attrUnit->ResolveAttr(first.attr, value);
}

void CUnit::SetAttrVar(UnitAttr* attr, CUnit* var)
{
    LinkDepth depth;
    if (!attr || depth.TooDeep())
        return;
    attr->own.var = var;
    for (AttrLink& l : attr->links) {
        if (l.isPort) {
            if (LinkRecord* port = PortLinkOf(l))
                port->var = var;
        } else if (l.attrUnit) {
            l.attrUnit->SetAttrVar(l.attr, var);
        }
    }
}

void CUnit::SetAttrLink(size_t attrIndex, CUnit* target, int number)
{
    LinkDepth depth;
    UnitAttr* attr = AttrAt(attrIndex);
    if (!attr || depth.TooDeep())
        return;
    LinkRecord link; // none: the unit half of the binding is cleared
    if (target) {
        if (number < 0)
            return;
        const int ports = target->GetPortCount();
        if (number < ports) {
            link.byIndex = true;
            link.index = number;
        } else {
            link.attr = target->AttrAt(static_cast<size_t>(number - ports));
            if (!link.attr)
                return;
        }
        link.unit = target;
    } else {
        link.var = attr->own.var; // clearing the unit link leaves a variable binding alone
    }
    attr->own = link;
    for (AttrLink& l : attr->links) {
        if (l.isPort) {
            if (LinkRecord* port = PortLinkOf(l))
                *port = target ? link : LinkRecord{nullptr, false, -1, nullptr, port->var};
        } else if (l.attrUnit) {
            int ordinal = l.attrUnit->AttrOrdinal(l.attr);
            if (ordinal >= 0)
                l.attrUnit->SetAttrLink(static_cast<size_t>(ordinal), target, number);
        }
    }
}

bool CUnit::AddAttrLink(size_t attrIndex, int unitRef, int number)
{
    CUnit* target = nullptr;
    if (unitRef < 0)
        target = UnitAt(m_attachList, static_cast<size_t>(~unitRef));
    else if (unitRef > 0)
        target = UnitAt(m_memberList, static_cast<size_t>(unitRef - 1));
    if (!target || number < 0)
        return false;

    AttrLink link;
    const int ports = target->GetPortCount();
    if (number < ports) {
        int* value = nullptr;
        if (!target->GetPort(number, &value, nullptr) || !value)
            return false;
        link = AttrLink::Port(target, value);
    } else {
        UnitAttr* targetAttr = target->AttrAt(static_cast<size_t>(number - ports));
        if (!targetAttr)
            return false;
        link = AttrLink::Attribute(target, targetAttr);
    }

    UnitAttr* attr = AttrAt(attrIndex);
    if (!attr) {
        m_attrList.push_back(UnitAttr{});
        attr = &m_attrList.back();
        attr->name = target->GetName();
    }
    attr->links.push_back(link);
    return true;
}

// ---- Passes over the port links ------------------------------------------------

void CUnit::ResolveAttrLinks()
{
    for (auto& child : m_attachList)
        child->ResolveAttrLinks();
    for (auto& child : m_memberList)
        child->ResolveAttrLinks();
    ForEachLink([](LinkRecord& link) { ResolveLinkAttr(link); });
}

void CUnit::ResolveLinkAttr(LinkRecord& link)
{
    if (link.var || !link.unit || link.byIndex)
        return;
    int* value = nullptr;
    CUnit* target = link.unit->ResolveAttr(link.attr, &value);
    if (!target)
        return;
    const uint8_t port = target->PortIndexOf(value);
    if (port == kNoPort)
        return;
    link.unit = target;
    link.byIndex = true;
    link.index = port;
    link.attr = nullptr;
}

void CUnit::FoldIntLink(int& field, LinkRecord& link)
{
    int kind = ValueKind::None;
    const int v = GetLinkInt(link, &kind);
    if (kind == ValueKind::Int) {
        field = v;
        link.Clear();
    } else if (kind == ValueKind::None || kind == ValueKind::Invalid) {
        link.Clear();
    }
}

void CUnit::FoldByteLink(int& field, LinkRecord& link)
{
    FoldUnsignedLink(field, link, 1);
}

void CUnit::FoldUnsignedLink(int& field, LinkRecord& link, int width)
{
    int kind = ValueKind::None;
    const int v = GetLinkInt(link, &kind);
    const bool fits = width >= 4 || (v >= 0 && v < (1 << (8 * width)));
    if (kind == ValueKind::Int && fits) {
        field = v;
        link.Clear();
    } else if (kind == ValueKind::None || kind == ValueKind::Invalid) {
        link.Clear();
    }
}

void CUnit::FoldColorLink(ColorRef& field, LinkRecord& link)
{
    int kind = ValueKind::None;
    const ColorRef c = GetLinkColor(link, &kind);
    if (kind == ValueKind::Color) {
        field = c;
        link.Clear();
    } else if (kind == ValueKind::None || kind == ValueKind::Invalid) {
        link.Clear();
    }
}

void CUnit::FoldConstantLinks()
{
    for (const PortDef& geometry : BasePorts()) { // the geometry, whichever ports the class answers
        int* value = geometry.value(*this);
        LinkRecord* link = geometry.link(*this);
        int kind = ValueKind::None;
        int v = GetLinkInt(*link, &kind);
        if (kind == ValueKind::Int) {
            *value = v;
            link->unit = link->var = nullptr;
        } else if (kind == ValueKind::None || kind == ValueKind::Invalid) {
            link->unit = link->var = nullptr;
        }
    }
}
