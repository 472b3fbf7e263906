// The device reads (0x1C and 0x1D) and the device write (0x1F). Their record after the head is the
// device address block of the editor's variable parts: u8 data type code
// (the access kind), u8 port - 1, u8 virtual station, u8 station [op], u8
// object, two u32 field slots (the register and the second field) [op
// each], u16 count; the fixed read goes on with the 4-byte request
// reference of the port's request library: u16 read-block index, u16 place
// in that block; the write goes on with its data (RunWriteData).
#pragma once

#include "common/RequestRecord.h"
#include "runtime/RunAct.h"
#include "runtime/RunField.h"
#include "runtime/RunWriteData.h"

class CRunPort;
class CRunRequest;

class CRunVarDevice : public CRunAct {
public:
    void Load(RunLoad& load) override;

    uint8_t m_byAccess = 0;
    int m_nPort = 2;            // the runtime's port number
    uint8_t m_byVirtualStation = 0;
    RunField m_station;
    uint8_t m_byObject = 0;
    RunField m_reg;
    RunField m_second;
    uint16_t m_wCount = 0;

protected:
    // The one-shot read (kind 2) of the unit's register as it stands now.
    RequestRecord Record(RunContext* ctx) const;
    CRunPort* Port(RunContext* ctx) const;
};

// The port keeps a pointer to the unit's node pointer while it lists the
// node, so a unit goes only after its run data's ports (as CRunData orders it).
class CRunVarReadDevice : public CRunVarDevice {
public:
    // Asked for a result: the value of the node the unit holds (kept alive),
    // else of a new one-shot read through the port, which waits until the
    // port has served it or stops. A dword's halves are swapped when bit 1 of
    // the port's flag word (PFW26 for port 1, PFW36 for port 2) is set.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    CRunRequest* m_pNode = nullptr; // kept up by the port

private:
    RequestRecord m_held{};         // the record of the node held
};

class CRunVarReadFixed : public CRunVarDevice {
public:
    void Load(RunLoad& load) override;
    // Asked for a result: the value the port's decoder takes out of the read
    // block of the unit's screen, port and index at the place in it; empty
    // without a decoder (simulation) or without such a block.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    uint16_t m_wBlock = 0;
    uint16_t m_wPlace = 0;
};

class CRunVarWriteDevice : public CRunVarDevice {
public:
    void Load(RunLoad& load) override;
    // Queues one write (kind 3) of the data through the unit's port, never
    // waited for: a bit, a byte, a word, a dword (its halves swapped when
    // bit 1 of the port's flag word is set) or a block cut to the data
    // length; an access kind outside 1 to 5 sends an empty value. A port
    // that does not exist drops the write. Empties the result.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    RunWriteData m_data;

private:
    CRunValue Value(RunContext* ctx) const;
};

// The two 16-bit halves of a dword swapped when bit 1 of the port's flag word is set.
DWORD PortWordOrder(RunContext* ctx, int port, DWORD value);
