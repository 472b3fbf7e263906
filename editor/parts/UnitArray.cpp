// CUnitArray: elements, ports, the array as a variable, editing, drawing and
// registration.
#include "editor/parts/UnitArray.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "editor/model/ProjectContext.h"
#include "editor/model/UnitRegistry.h"
#include "editor/parts/PageArray.h"
#include "editor/statements/UnitAct.h"
#include "platform/resources/ResourceModule.h"

namespace {

constexpr int kCaptionIndex = 116;   // "Current Index"
constexpr int kCaptionValue = 118;   // "Array Value"
constexpr int kCaptionElement = 104; // "Item%d"

namespace PortKind = records::PortKind;

} // namespace

const std::array<const char*, CUnitArray::kTypeCount> CUnitArray::kTypeNames = {
    "COLOR", "COORD", "MULTISTATE", "LINESTYLE", "LINEWIDTH", "ALIGNHOR", "ALIGNVER", "ENUM",
    "TEXT",  "BOOL",  "INT",        "ASC",       "FONT",      "TEXTMODE", "TEXTTYPE", "INDEX",
};

CUnitArray::CUnitArray() : CUnit(kClassType) {}

CUnitArray::~CUnitArray() = default;

std::string CUnitArray::GetName() const
{
    const std::string name = platform::res::ResString(kNameString);
    return name.empty() ? "Array" : name;
}

// ---- Elements ---------------------------------------------------------------------

size_t CUnitArray::TextBufferSize() const
{
    return static_cast<size_t>(std::max(m_nTextSize, 1));
}

std::unique_ptr<ArrayElement> CUnitArray::NewElement() const
{
    auto element = std::make_unique<ArrayElement>();
    if (IsText())
        element->text.assign(TextBufferSize(), 0);
    return element;
}

std::string CUnitArray::ElementText(int i) const
{
    if (i < 0 || i >= GetElementCount())
        return std::string();
    const std::vector<uint8_t>& text = m_aElements[static_cast<size_t>(i)]->text;
    const auto end = std::find(text.begin(), text.end(), uint8_t{0});
    return std::string(text.begin(), end);
}

void CUnitArray::RemoveElementVar(ArrayElement& element)
{
    if (element.link.var)
        TakeUnit(m_attachList, element.link.var); // the variable is deleted with its handle
    element.link.Clear();
}

void CUnitArray::SetElementValue(int i, const void* value)
{
    if (i < 0 || i >= GetElementCount() || !value)
        return;
    ArrayElement& element = *m_aElements[static_cast<size_t>(i)];
    if (!IsText()) {
        std::memcpy(&element.value, value, sizeof element.value);
        return;
    }
    const char* text = static_cast<const char*>(value);
    const size_t n = std::strlen(text) + 1;
    if (n > static_cast<size_t>(m_nTextSize)) {
        m_nTextSize = static_cast<int>(n);
        for (auto& e : m_aElements)
            e->text.resize(n, 0); // keeps each text
    }
    element.text.assign(TextBufferSize(), 0);
    std::memcpy(element.text.data(), text, n);
}

void CUnitArray::SetSizeAndType(int count, int type)
{
    count = std::max(count, 0);
    if (count == GetElementCount() && type == m_nType)
        return;
    const size_t keep = type == m_nType ? std::min(static_cast<size_t>(count), m_aElements.size()) : 0;
    for (size_t i = keep; i < m_aElements.size(); ++i)
        RemoveElementVar(*m_aElements[i]);
    m_aElements.resize(keep);
    m_nType = type;
    while (GetElementCount() < count)
        m_aElements.push_back(NewElement());
}

// ---- Ports ----------------------------------------------------------------------------

PortTable CUnitArray::GetPortTable() const
{
    using T = CUnitArray;
    static constexpr PortDef kPorts[] = {
        MemberPort<T, &T::m_nIndex, &T::m_linkIndex>(kCaptionIndex, PortKind::Integer, ValueKind::Int),
        MemberPort<T, &T::m_byValue, &T::m_linkValue>(kCaptionValue, PortKind::Integer, ValueKind::Byte),
    };
    return kPorts;
}

int CUnitArray::GetPortCount() const
{
    return kFirstElementPort + GetElementCount();
}

bool CUnitArray::GetPort(int port, int** value, LinkRecord** link)
{
    if (port < kFirstElementPort)
        return CUnit::GetPort(port, value, link);
    if (port >= GetPortCount())
        return false;
    ArrayElement& element = *m_aElements[static_cast<size_t>(port - kFirstElementPort)];
    if (value)
        *value = &element.value;
    if (link)
        *link = &element.link;
    return true;
}

uint8_t CUnitArray::PortIndexOf(const int* value) const
{
    const uint8_t own = CUnit::PortIndexOf(value);
    if (own != kNoPort)
        return own;
    // A port number beyond a byte cannot be answered.
    const size_t reachable = std::min(m_aElements.size(), static_cast<size_t>(kNoPort - kFirstElementPort));
    for (size_t i = 0; i < reachable; ++i)
        if (value == &m_aElements[i]->value)
            return static_cast<uint8_t>(i + kFirstElementPort);
    return kNoPort;
}

void CUnitArray::GetPortInfo(std::vector<PortInfo>& out) const
{
    CUnit::GetPortInfo(out);
    for (int i = 0; i < GetElementCount(); ++i)
        out.push_back(PortInfo{kCaptionElement, PortKind::Choice, i});
}

Value CUnitArray::GetPortValue(int port)
{
    if (port < kFirstElementPort)
        return CUnit::GetPortValue(port);
    if (port >= GetPortCount())
        return Value::None(ValueKind::Invalid);
    const ArrayElement& element = *m_aElements[static_cast<size_t>(port - kFirstElementPort)];
    if (element.link.IsBound())
        return EvalLink(element.link);
    if (IsText())
        return Value::Text(ElementText(port - kFirstElementPort));
    return Value::Integer(ValueKind::Int, element.value);
}

void CUnitArray::FoldConstantLinks()
{
    FoldIntLink(m_nIndex, m_linkIndex);
}

// ---- The array as a variable ---------------------------------------------------------

Value CUnitArray::OwnVarValue(const ArrayElement& element) const
{
    if (!IsText())
        return Value::Integer(ValueKind::Int, element.value);
    std::vector<uint8_t> bytes(element.text.begin(), element.text.end());
    bytes.resize(static_cast<size_t>(m_nTextSize), 0);
    return Value::Bytes(std::move(bytes));
}

Value CUnitArray::ElementVarValue(const ArrayElement& element)
{
    if (!element.link.IsBound())
        return OwnVarValue(element);
    int kind = ValueKind::None;
    if (IsText()) {
        const std::string text = GetLinkText(element.link, &kind);
        if (kind != ValueKind::String)
            return OwnVarValue(element);
        std::vector<uint8_t> bytes(static_cast<size_t>(m_nTextSize), 0);
        std::copy_n(text.begin(), std::min(text.size(), bytes.empty() ? 0 : bytes.size() - 1), bytes.begin());
        return Value::Bytes(std::move(bytes));
    }
    const int v = GetLinkInt(element.link, &kind);
    if (kind == ValueKind::Int)
        return Value::Integer(ValueKind::Int, v);
    return OwnVarValue(element);
}

// The index from its link (kinds 14 and 17 are passed on). A bound value
// port whose source is a block of bytes holding exactly N elements of the
// array's width gives element [index] of that block; any other source, or
// none, leaves element [index] of the array itself: its link's value
// converted to the element type (an int, or a text for TEXT) when the link
// gives one, else its own value.
Value CUnitArray::GetVarValue()
{
    int kind = ValueKind::None;
    int index = GetLinkInt(m_linkIndex, &kind);
    if (kind == ValueKind::Invalid || kind == ValueKind::NoValue)
        return Value::None(kind);
    if (kind != ValueKind::Int)
        index = m_nIndex;
    if (index < 0 || index >= GetElementCount())
        return Value::None();
    const size_t width = static_cast<size_t>(DownloadValueSize());
    if (m_linkValue.IsBound()) {
        const Value source = EvalLink(m_linkValue);
        const auto* block = std::get_if<std::vector<uint8_t>>(&source.data);
        if (source.BaseKind() == ValueKind::Bytes && block && width > 0
            && block->size() == width * m_aElements.size()) {
            const auto from = block->begin() + static_cast<std::ptrdiff_t>(width * static_cast<size_t>(index));
            std::vector<uint8_t> element(from, from + static_cast<std::ptrdiff_t>(width));
            if (IsText())
                return Value::Bytes(std::move(element));
            int v = 0;
            std::memcpy(&v, element.data(), sizeof v);
            return Value::Integer(ValueKind::Int, v);
        }
    }
    return ElementVarValue(*m_aElements[static_cast<size_t>(index)]);
}

// ---- Editing and drawing ------------------------------------------------------------

void CUnitArray::DragHandle(UnitView*, int, int, int, int, int) {}

void CUnitArray::EndCreate(UnitView* view, int x, int y, int* state)
{
    for (UnitList* list : {&m_attachList, &m_memberList})
        for (auto& child : *list) {
            int childState = *state;
            child->EndCreate(nullptr, x, y, &childState);
        }
    if (*state == 1) {
        const std::string name = GetName();
        const TextExtent extent = view ? view->MeasureText(name) : MeasureTextOnCanvas(name);
        m_rect.w = extent.cx;
        m_rect.h = extent.cy;
    }
    CommitRect();
    if (view)
        view->InvalidateRect(m_rect);
    *state = 0;
}

void CUnitArray::Draw(platform::gui::Canvas& dc, int)
{
    if (m_bShow)
        DrawNameBox(dc, m_rect, GetName(), Project().panel);
}

// ---- Sheet and registration -----------------------------------------------------------

int CUnitArray::ShowProperties(UnitView* view)
{
    RunArraySheet(*this, view);
    return 1;
}

void RegisterArrayParts(UnitRegistry& registry)
{
    UnitClassDescriptor d = DescribeClass<CUnitArray>(CUnitArray::kClassType, "CRunArray", CUnitArray::kNameString, true);
    d.sample = [] {
        auto array = std::make_unique<CUnitArray>();
        array->SetSizeAndType(3, CUnitArray::kTypeInt);
        return std::unique_ptr<CUnit>(std::move(array));
    };
    registry.Register(std::move(d));
}
