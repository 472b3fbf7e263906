// Small concrete unit classes for the model tests.
#pragma once

#include <string>

#include "editor/model/Unit.h"
#include "editor/model/UnitRecord.h"
#include "editor/model/UnitRegistry.h"
#include "platform/Bytes.h"

inline constexpr int kTypePlain = 9001;
inline constexpr int kTypeValue = 9002;
inline constexpr int kTypeVar = 9003;

// Counts live units so a test can see that a tree is deleted exactly once.
inline int g_liveUnits = 0;

// A unit with only the base's ports.
class PlainUnit : public CUnit {
public:
    PlainUnit() : CUnit(kTypePlain) { ++g_liveUnits; }
    explicit PlainUnit(int type) : CUnit(type) { ++g_liveUnits; }
    ~PlainUnit() override { --g_liveUnits; }
    int GetPortCount() const override { return kBasePortCount; }
    void GetPortInfo(std::vector<PortInfo>& out) const override { AppendBasePortInfo(out); }
    std::string GetName() const override { return "Plain"; }
    void Draw(platform::gui::Canvas&, int) override {}
    void ApplyPaletteColors() override { ++paletteApplied; }
    int paletteApplied = 0;
};

// A unit with a fifth port (4) and a saved class block: u16 version 1, the
// port's value and its link.
class ValueUnit : public PlainUnit {
public:
    ValueUnit() : PlainUnit(kTypeValue) {}
    int GetPortCount() const override { return 5; }
    bool GetPort(int port, int** value, LinkRecord** link) override
    {
        if (port != 4)
            return CUnit::GetPort(port, value, link);
        if (value)
            *value = &m_nValue;
        if (link)
            *link = &m_linkValue;
        return true;
    }
    uint8_t PortIndexOf(const int* value) const override
    {
        return value == &m_nValue ? 4 : CUnit::PortIndexOf(value);
    }
    Value GetPortValue(int port) override
    {
        if (port != 4)
            return CUnit::GetPortValue(port);
        return m_linkValue.IsBound() ? EvalLink(m_linkValue) : Value::Integer(ValueKind::Own, m_nValue);
    }
    void Save(SaveContext& ctx) const override
    {
        CUnit::Save(ctx);
        ctx.out.u16(1);
        ctx.out.i32(m_nValue);
        SaveLink(ctx, m_linkValue);
    }
    int GetSaveSize(const SaveScope& scope) const override
    {
        return CUnit::GetSaveSize(scope) + 2 + 4 + GetLinkSaveSize(scope, m_linkValue);
    }
    void Load(platform::ByteReader& in, LoadContext& ctx) override
    {
        CUnit::Load(in, ctx);
        if (in.u16() != 1)
            throw UnitLoadError("value unit block version");
        m_nValue = in.i32();
        LoadLink(in, ctx, m_linkValue);
    }
    int m_nValue = 0;
    LinkRecord m_linkValue;
};

// A variable unit: gives a chosen value when a link names it as its variable.
class VarUnit : public PlainUnit {
public:
    VarUnit() : PlainUnit(kTypeVar) {}
    Value GetVarValue() override { return value; }
    void SetInitialValue(int v) override { initial = v; }
    Value value = Value::None(ValueKind::NoValue);
    int initial = -12345;
};

inline void RegisterTestUnits()
{
    UnitRegistry& r = UnitRegistry::Global();
    r.Register<PlainUnit>(kTypePlain);
    r.Register<ValueUnit>(kTypeValue);
    r.Register<VarUnit>(kTypeVar);
    r.Register(kTypePicture, [] { return std::unique_ptr<CUnit>(new PlainUnit(kTypePicture)); });
}

template <class T = PlainUnit>
std::unique_ptr<T> Make()
{
    return std::make_unique<T>();
}
