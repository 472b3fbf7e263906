// Builds unit records of the run data for the runtime tests: the head with
// its children and sub-units, then the class's fields in the record form of
// a panel (coordinates in its width, colours in its depth), each with its
// operand reference where the record is linked.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "common/records/AddressBlock.h"
#include "common/records/RecordCodes.h"
#include "common/records/RecordFields.h"
#include "common/records/RecordForm.h"
#include "platform/Bytes.h"

using Bytes = std::vector<uint8_t>;

class RunRecord {
public:
    // Type byte, mode byte, u16 child count and the children, u8 sub-unit
    // count and the sub-units.
    explicit RunRecord(uint8_t type, bool linked = false, const std::vector<Bytes>& children = {},
                       const std::vector<Bytes>& subUnits = {}, records::RecordForm form = {})
        : m_form(form)
    {
        m_out.u8(type);
        records::WriteModeByte(m_out, linked);
        m_out.u16(static_cast<uint16_t>(children.size()));
        for (const Bytes& child : children)
            m_out.bytes(child);
        m_out.u8(static_cast<uint8_t>(subUnits.size()));
        for (const Bytes& sub : subUnits)
            m_out.bytes(sub);
    }

    RunRecord& U8(uint8_t v) { m_out.u8(v); return *this; }
    RunRecord& U16(uint16_t v) { m_out.u16(v); return *this; }
    RunRecord& U32(uint32_t v) { m_out.u32(v); return *this; }
    // A value of 1, 2 or 4 bytes.
    RunRecord& Value(uint32_t v, int width)
    {
        if (width == 1)
            return U8(static_cast<uint8_t>(v));
        if (width == 2)
            return U16(static_cast<uint16_t>(v));
        return U32(v);
    }
    RunRecord& Coord(int v) { records::WriteCoordField(m_out, v, m_form); return *this; }
    RunRecord& Color(records::PanelColor c) { records::WriteColorField(m_out, c, m_form); return *this; }
    RunRecord& Text(std::string_view text) { records::WriteCountedText(m_out, text); return *this; }
    RunRecord& Raw(const Bytes& bytes) { m_out.bytes(bytes); return *this; }

    // Operand references.
    RunRecord& Unbound() { return Operand({records::kOperandUnbound, 0, 0}); }
    RunRecord& UnitRef(uint16_t index) { return Operand({records::kOperandVariable, index, 0}); }
    RunRecord& PortRef(uint16_t index, uint8_t port) { return Operand({records::kOperandUnit, index, port}); }
    RunRecord& Operand(const records::OperandRef& ref) { records::WriteOperandRef(m_out, ref); return *this; }

    Bytes Take() { return m_out.take(); }
    operator Bytes() { return Take(); }

private:
    records::RecordForm m_form;
    platform::ByteWriter m_out;
};

// The record of a read of panel memory: the PSB bit, or the PSW word, at `address`.
inline Bytes PsbBitRead(uint32_t address)
{
    return RunRecord(records::DownloadCode::ReadPanel).U8(1).U8(0).U32(address).U32(records::kNoField).U16(1);
}
inline Bytes PswWordRead(uint32_t address)
{
    return RunRecord(records::DownloadCode::ReadPanel).U8(3).U8(1).U32(address).U32(records::kNoField).U16(1);
}
