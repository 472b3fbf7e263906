// CRunCommRules: one communication-rules block of the run data, the bytes a
// port hands its device's driver. Port id 0 is the download port (runtime
// port 1), 1 the PLC port (runtime port 2). In the run data: u16 port id and
// u32 offset in the rules table; at the offset u32 length and the bytes.
#pragma once

#include <cstdint>
#include <vector>

class CRunCommRules {
public:
    uint16_t m_wPort = 0;
    std::vector<uint8_t> m_data;
};
