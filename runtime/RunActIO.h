// The file export (0x59) and import (0x5A): started by a permit signal,
// they move data between the panel and a file on one of its auxiliary
// storage devices. Both records begin with the same part after the head:
// u8 option 1, u8 option 2, u32 base [op], u16 parameter, u8 item count and
// per item u8 length + 1, the text and its NUL, u32 value; u8 date-and-time
// flag (when set, two u8 parameters), u8 device id [op], u16 text length +
// 1, the text and its NUL, u8 permit signal [op], u8 file-id mode. The PC
// has no such storage: both are read and do nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/RunField.h"
#include "runtime/RunUnit.h"

struct RunIoItem {
    std::string text;
    uint32_t value = 0;
};

class CRunActIO : public CRunUnit {
public:
    // As the editor numbers the ports: 0 the permit signal, 1 the device
    // id, 2 the base, 3 the file id, each its loaded value.
    bool GetProperty(int attribute, CRunValue* out) override;
    // Nothing; the list runs on.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    uint8_t m_byOption1 = 0;
    uint8_t m_byOption2 = 0;
    RunField m_base;
    uint16_t m_wParameter = 0;
    std::vector<RunIoItem> m_items;
    uint8_t m_byDateTime = 0;
    uint8_t m_byDateTimeParam1 = 0;
    uint8_t m_byDateTimeParam2 = 0;
    RunField m_deviceId;
    std::string m_strText;
    RunField m_permit;
    uint8_t m_byFileIdMode = 0;
    RunField m_fileId; // where the class's file-id mode carries one

protected:
    // The head and the shared part.
    void LoadCommon(RunLoad& load);
};

// Export: the shared part, the file id by its mode (0: u8 file byte; 2: u8
// file id [op]; else none), with the date-and-time flag set the headings
// of the date and the time columns (each u8 length + 1, the text and its
// NUL), u8 last byte.
class CRunActIOExport final : public CRunActIO {
public:
    void Load(RunLoad& load) override;

    uint8_t m_byFileByte = 0;
    std::string m_strDateHeading;
    std::string m_strTimeHeading;
    uint8_t m_byLastByte = 0;
};

// Import: the shared part, in file-id mode 1 the u16 file id [op], u32
// import id [op].
class CRunActIOImport final : public CRunActIO {
public:
    // 4 the import id; then the shared ports.
    bool GetProperty(int attribute, CRunValue* out) override;
    void Load(RunLoad& load) override;

    RunField m_importId;
};
