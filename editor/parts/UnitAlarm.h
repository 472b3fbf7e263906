// CUnitAlarm: the rectangle in which the panel pages through its alarm
// messages. Each message is shown by a bit of its own; two more bits page
// back ("Enable Prev") and forward ("Enable Next"). In the editor a dashed
// outline. To the panel it goes as record 0x57.
#pragma once

#include <cstdint>
#include <string>

#include "common/records/ClassTypes.h"
#include "common/records/RecordCodes.h"
#include "editor/model/Unit.h"
#include "editor/parts/ScrollMessage.h"

class UnitRegistry;

class CUnitAlarm : public CUnitScrollBase {
public:
    static constexpr int kClassType = records::PartType::Alarm;
    static constexpr int kNameString = 58005; // "Alarm"
    static constexpr uint16_t kBlockVersion = 0;
    static constexpr uint8_t kCode = records::DownloadCode::Alarm;

    static constexpr int kPortEnablePrev = 2;
    static constexpr int kPortEnableNext = 3;
    static constexpr int kFirstMessagePort = 4;

    CUnitAlarm();

    // ---- Fields, in declaration order -------------------------------------

    // m_messages (the base's): count is the message id, kept in the project file only.
    int m_byOption = 0;           // one byte
    int m_nCount = 1;             // u32 in the project file, u16 in the record
    int m_nEnablePrev = 0;        // port 2
    int m_nEnableNext = 0;        // port 3
    LinkRecord m_linkEnablePrev;
    LinkRecord m_linkEnableNext;

    // ---- Overrides, in slot order -----------------------------------------

    void Save(SaveContext& ctx) const override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;
    // A block version above 0 is refused.
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    // Mode 0 when x, y, both enables and every message are unlinked, else 0xFF.
    int GetDownloadSize(DownloadContext& ctx) override;
    int GetType() const override { return kClassType; }
    int GetSaveSize(const SaveScope& scope) const override;
    std::string GetName() const override;
    // The template plug-in first; else a sheet with the position page only.
    int ShowProperties(UnitView* view) override;
    // The dashed outline, only when shown.
    void Draw(platform::gui::Canvas& dc, int flag) override;
    // Ports 0 to 3: x, y and the two enables (their own value with
    // ValueKind 16 while unlinked); the messages follow from port 4.
    PortTable GetPortTable() const override;
};

// Registers the alarm and the scroll text with the registry.
void RegisterScrollParts(UnitRegistry& registry);
