// Part classes for the screen image tests: a probe that records the copy
// steps it is asked for, a variable unit, a plain download part and a fixed
// device read that polls.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/model/DownloadBuild.h"
#include "editor/model/DownloadContext.h"
#include "editor/model/RecordWriters.h"
#include "editor/model/Unit.h"
#include "editor/model/UnitRegistry.h"
#include "platform/Bytes.h"
#include "editor/panel/PanelSettings.h"

inline constexpr int kTypeProbe = 9401;
inline constexpr int kTypeVarUnit = 9402;
inline constexpr int kTypeImagePart = 9403;
inline constexpr int kTypePollRead = 9404;

// Steps in the order units were asked, "<step>:<unit name>".
inline std::vector<std::string> g_steps;
inline int g_liveProbes = 0;

class TestUnitBase : public CUnit {
public:
    explicit TestUnitBase(int type) : CUnit(type) {}
    int GetPortCount() const override { return kBasePortCount; }
    void GetPortInfo(std::vector<PortInfo>& out) const override { AppendBasePortInfo(out); }
    std::string GetName() const override { return "Test"; }
    void Draw(platform::gui::Canvas&, int) override {}
};

// Records each copy step, then does what the base does. Its option is the
// window it calls.
class ProbeUnit : public TestUnitBase {
public:
    ProbeUnit() : TestUnitBase(kTypeProbe) { ++g_liveProbes; }
    ~ProbeUnit() override { --g_liveProbes; }

    void Log(const char* step) const { g_steps.push_back(std::string(step) + ":" + m_strName); }

    void FoldConstantLinks() override { Log("fold"); CUnit::FoldConstantLinks(); }
    void ResolveAttrLinks() override { Log("resolve"); CUnit::ResolveAttrLinks(); }
    void CollectDeadUnits(std::vector<CUnit*>& dead) override { Log("dead"); CUnit::CollectDeadUnits(dead); }
    void UnlinkUnits(const std::vector<CUnit*>& removed) override { Log("unlink"); CUnit::UnlinkUnits(removed); }
    void CollectLinkedVars(std::vector<CUnit*>& vars) override { Log("vars"); CUnit::CollectLinkedVars(vars); }
    void PruneAttached(const std::vector<CUnit*>& vars) override { Log("prune"); CUnit::PruneAttached(vars); }
    int Optimize(CUnit** out) override { Log("optimize"); return CUnit::Optimize(out); }
    void OptimizeInto(std::vector<CUnit*>& out) override { Log("optimizeInto"); CUnit::OptimizeInto(out); }
    std::unique_ptr<CUnit> MergeTemplateGroups(std::vector<std::unique_ptr<CUnit>>& replaced) override
    {
        Log("merge");
        return CUnit::MergeTemplateGroups(replaced);
    }
    void CollectCalledWindows(std::vector<uint16_t>& ids) override
    {
        Log("windows");
        CUnit::CollectCalledWindows(ids);
        if (m_nOption)
            ids.push_back(static_cast<uint16_t>(m_nOption));
    }
};

// A variable whose value is its option when its link id is 1 (a constant
// the copy folds), else a value only the panel knows.
class VarUnit : public TestUnitBase {
public:
    VarUnit() : TestUnitBase(kTypeVarUnit) {}
    bool IsVariableUnit() const override { return true; }
    Value GetVarValue() override
    {
        return m_nLinkId == 1 ? Value::Integer(ValueKind::Int, m_nOption) : Value::None(ValueKind::NoValue);
    }
};

// Download code, mode byte 0, the base record.
class ImagePart : public TestUnitBase {
public:
    explicit ImagePart(uint8_t code = 0x40) : TestUnitBase(kTypeImagePart), m_code(code) {}
    int GetDownloadSize(DownloadContext& ctx) override { return CUnit::GetDownloadSize(ctx) + m_sizeError; }
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override
    {
        out.u8(m_code);
        out.u8(0);
        CUnit::WriteDownload(out, ctx);
    }
    uint8_t m_code;
    int m_sizeError = 0;
};

// A fixed device read: polls when its port has a library, and writes code
// 0x1D, mode 0, the base record and the 4-byte request reference that the
// port's library gives for its register.
class PollReadUnit : public TestUnitBase {
public:
    PollReadUnit() : TestUnitBase(kTypePollRead) {}
    PollReadUnit(int port, uint8_t station, uint8_t object, uint32_t first, uint32_t count = 1)
        : TestUnitBase(kTypePollRead)
    {
        read.port = port;
        read.station = station;
        read.objectType = object;
        read.first = first;
        read.count = count;
    }
    void CollectPollUnits(std::vector<CUnit*>& out, const DownloadPorts& ports) override
    {
        CUnit::CollectPollUnits(out, ports);
        if (ports.IsLoaded(read.port))
            out.push_back(this);
    }
    bool GetPollRead(PollRead& out, const DownloadPorts&) const override
    {
        out = read;
        return true;
    }
    int GetDownloadSize(DownloadContext& ctx) override { return CUnit::GetDownloadSize(ctx) + 4; }
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override
    {
        out.u8(0x1D);
        out.u8(0);
        CUnit::WriteDownload(out, ctx);
        uint8_t reference[4] = {0, 0, 0, 0};
        int position = 0;
        const DownloadPort* port = ctx.build.ports.Get(read.port);
        if (port && port->downUnit)
            port->downUnit(port->context, &port->pollTable, reference, &position, read.virStation, read.station,
                           read.objectType, read.first, read.second);
        out.bytes(reference, 4);
    }
    PollRead read;
};

inline void RegisterPicImageUnits()
{
    UnitRegistry& r = UnitRegistry::Global();
    r.Register<ProbeUnit>(kTypeProbe);
    r.Register<VarUnit>(kTypeVarUnit);
    r.Register<ImagePart>(kTypeImagePart);
    r.Register<PollReadUnit>(kTypePollRead);
}

inline ProbeUnit* AddProbeMember(CUnit& parent, const std::string& name)
{
    auto* p = static_cast<ProbeUnit*>(parent.AppendMember(std::make_unique<ProbeUnit>()));
    p->m_strName = name;
    return p;
}

// A panel with 8-bit coordinates and the given colour depth (16 bits: 5-6-5 levels).
inline panel::PanelSettings MakeImagePanel(int colorBits)
{
    panel::PanelSettings s;
    s.SetCoordBits(8);
    s.SetColorBits(colorBits);
    if (colorBits == 16) {
        auto levels = [](int bits, int step) {
            panel::LevelTable t;
            t.length = bits;
            t.levels.resize(size_t{1} << bits);
            for (size_t i = 0; i < t.levels.size(); ++i)
                t.levels[i] = static_cast<uint8_t>(i * static_cast<size_t>(step));
            return t;
        };
        s.SetLevelTables(levels(5, 8), levels(6, 4), levels(5, 8));
    }
    return s;
}
