#include "editor/variables/UnitVarRead.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "common/SystemWords.h"
#include "editor/model/DownloadBuild.h"
#include "editor/model/DownloadContext.h"
#include "editor/model/ProjectContext.h"
#include "editor/model/RecordWriters.h"
#include "editor/panel/PanelSettings.h"
#include "editor/variables/VarSheet.h"
#include "platform/Bytes.h"

namespace {

// Room behind the request reference that a library must leave as it is.
constexpr size_t kScratchGuard = 60;
constexpr uint8_t kGuardByte = 0xA5;

int PortOf(const PlcAddress& addr)
{
    return addr.ComNO == kComSlave ? 0 : 1;
}

// The size of a system window, (0, 0) when there is none.
Value WindowSide(const VarEnvironment& env, int windowId, bool height)
{
    int w = 0, h = 0;
    if (!env.systemWindowSize || !env.systemWindowSize(windowId, &w, &h))
        w = h = 0;
    return Value::Integer(ValueKind::Int, height ? h : w);
}

} // namespace

CUnitVarRead::CUnitVarRead() : CUnitVar(kType, nullptr) {}

CUnitVarRead::CUnitVarRead(const ProjectContext* project) : CUnitVar(kType, project) {}

std::string CUnitVarRead::GetName() const
{
    return "READ";
}

std::unique_ptr<CUnitVar> CUnitVarRead::CreateSame() const
{
    return std::make_unique<CUnitVarRead>(m_pProject);
}

bool CUnitVarRead::IsVariableUnit() const
{
    return true;
}

int CUnitVarRead::IsSameAddress(const CUnitVar& other, unsigned mask) const
{
    if (!CUnitVar::IsSameAddress(other, mask))
        return 0;
    return (mask & address_mask::Class) && other.GetType() != GetType() ? 0 : 1;
}

// ---- Fixed reads -------------------------------------------------------------------

bool CUnitVarRead::IsFixedRead(const DownloadPorts& ports) const
{
    if (m_addr.IsOut != 1 || !HasOnlyConstants())
        return false;
    const DownloadPort* port = ports.Get(PortOf(m_addr));
    // A library without the request entry cannot give the reference such a
    // record claims: the read is written as a read of its own instead.
    return port && port->loaded && port->downUnit;
}

uint8_t CUnitVarRead::DownloadCode(const DownloadPorts& ports) const
{
    if (m_addr.IsOut == 0)
        return kCodePanel;
    return IsFixedRead(ports) ? kCodeFixed : kCodeDevice;
}

void CUnitVarRead::CollectPollUnits(std::vector<CUnit*>& out, const DownloadPorts& ports)
{
    CUnitVar::CollectPollUnits(out, ports);
    if (IsFixedRead(ports))
        out.push_back(this);
}

bool CUnitVarRead::GetPollRead(PollRead& read, const DownloadPorts& ports) const
{
    if (!IsFixedRead(ports))
        return false;
    read.port = PortOf(m_addr);
    read.virStation = static_cast<uint8_t>(m_addr.VirStaNO);
    read.station = static_cast<uint8_t>(m_addr.StationNO);
    read.objectType = m_addr.ObjectType;
    read.first = m_addr.SegValue.empty() ? 0 : m_addr.SegValue[0];
    read.second = m_addr.SegValue.size() > 1 ? m_addr.SegValue[1] : downlib::kNoSecondField;
    read.count = 1;
    if (m_addr.UnitType == kUnitRegisters) {
        read.count = static_cast<uint32_t>(std::max(m_addr.RegNumber, 1));
    } else if (m_addr.DataType == kDataDWord) {
        // A double word takes as many registers as 32 bits fill.
        const devopt::DeviceObjectEntry* entry = FindObjectByNumber(AddressTable(), m_addr.ObjectType);
        const int width = entry && entry->record.bitLength ? entry->record.bitLength : 16;
        read.count = static_cast<uint32_t>(std::max(32 / width, 1));
    }
    return true;
}

// ---- Download record ---------------------------------------------------------------------

int CUnitVarRead::GetDownloadSize(DownloadContext& ctx)
{
    m_byDownMode = m_addr.IsOut == 1 && !HasOnlyConstants() ? kDownModeLinked : kDownModeConstant;
    int size = CUnitVar::GetDownloadSize(ctx);
    if (IsFixedRead(ctx.build.ports))
        size += kRequestBytes;
    return size;
}

void CUnitVarRead::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    const uint8_t code = DownloadCode(ctx.build.ports);
    out.u8(code);                                                         // download code
    out.u8(m_byDownMode);                                                 // mode byte
    CUnitVar::WriteDownload(out, ctx);                                    // children, address block
    if (code == kCodeFixed)
        WriteRequestReference(out, ctx.build.ports);                                       // request reference
}

void CUnitVarRead::WriteRequestReference(platform::ByteWriter& out, const DownloadPorts& ports) const
{
    const int portIndex = PortOf(m_addr);
    const DownloadPort& port = *ports.Get(portIndex);
    std::array<uint8_t, kRequestBytes + kScratchGuard> scratch;
    scratch.fill(kGuardByte);
    int position = 0;
    const uint32_t first = m_addr.SegValue.empty() ? 0 : m_addr.SegValue[0];
    const uint32_t second = m_addr.SegValue.size() > 1 ? m_addr.SegValue[1] : downlib::kNoSecondField;
    port.downUnit(port.context, &port.pollTable, scratch.data(), &position, static_cast<uint8_t>(m_addr.VirStaNO),
                  static_cast<uint8_t>(m_addr.StationNO), m_addr.ObjectType, first, second);
    const bool guardKept =
        std::all_of(scratch.begin() + kRequestBytes, scratch.end(), [](uint8_t b) { return b == kGuardByte; });
    if (position != kRequestBytes || !guardKept)
        throw DownloadError("The request library of port " + std::to_string(portIndex) + " wrote "
                            + (guardKept ? std::to_string(position) : std::string("more than 4"))
                            + " bytes of request reference for " + GetAddressText() + "; a read takes 4.");
    out.bytes(scratch.data(), kRequestBytes);
}

// ---- Edit-time value -----------------------------------------------------------------------

Value CUnitVarRead::GetVarValue()
{
    const Value none = Value::None(ValueKind::NoValue);
    if (m_addr.IsOut != 0 || m_addr.UnitType != kUnitRegister || m_addr.ObjectType != kObjectPSW
        || m_addr.DataType != kDataWord || m_addr.SegValue.empty())
        return none;
    int kind = ValueKind::None;
    int word = GetLinkInt(*m_fieldLinks[0], &kind);
    if (kind == ValueKind::NoValue)
        return none;
    if (kind != ValueKind::Int)
        word = static_cast<int>(m_addr.SegValue[0]);
    const panel::PanelSettings& panel = Project().panel;
    const VarEnvironment& env = Project().devices;
    switch (word) {
    case 0: return Value::Integer(ValueKind::Int, env.startScreen);
    case 20: return Value::Integer(ValueKind::Int, panel.GetScreenWidth());
    case 21: return Value::Integer(ValueKind::Int, panel.GetScreenHeight());
    default: break;
    }
    for (const WindowSizeWords& words : kWindowSizeWords)
        if (word == words.widthWord || word == words.heightWord)
            return WindowSide(env, words.windowId, word == words.heightWord);
    return none;
}

int CUnitVarRead::ShowProperties(UnitView* view)
{
    RunVarSheet(*this, view, kCaptionSheet, false);
    return 1;
}
