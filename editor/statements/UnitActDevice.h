// The device control statements: they drive the panel's own hardware when
// the statement program runs them. The buzzer statement switches the buzzer
// on or off, once or continuously; the LCD statement switches the
// backlight; the set-clock statement writes one field of the panel's
// real-time clock. Each has the statement base's value port alone.
//
// The switch of the buzzer and the LCD is stored as a contact's state: 0
// "Open" (off), 1 "Close" (on); the panel takes any non-zero switch as on.
#pragma once

#include <cstdint>

#include "editor/statements/UnitAct.h"

class CUnitActBeep : public CUnitAct {
public:
    static constexpr int kType = StatementType::Beep;
    static constexpr uint16_t kBlockVersion = 0;
    static constexpr int kSheetCaption = 12; // "Buzzer"
    static constexpr uint8_t kModeOne = 0;
    static constexpr uint8_t kModeContinue = 1;

    // m_nValue and m_linkValue are the switch: 0 Open, 1 Close.
    uint8_t m_byMode = kModeOne;

    CUnitActBeep();

    std::string GetName() const override; // "Buzzer"

    // The CUnitAct record, then u16 version 0 and u8 mode.
    void Save(SaveContext& ctx) const override;
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    int GetSaveSize(const SaveScope& scope) const override;

    // Port 0 "Spring", PortKind 10.
    PortTable GetPortTable() const override;
    // The switch is a one-byte signal: a constant becomes 1 or 0.
    void FoldConstantLinks() override;

    // Opcode 0x44, mode 0xFF always, children, u8 mode, u8 switch, the
    // switch's reference.
    int GetDownloadSize(DownloadContext& ctx) override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;

    // The sheet "Buzzer" over the view: CPageBeep, then the action position
    // page. Always 1.
    int ShowProperties(UnitView* view) override;
};

class CUnitActLcd : public CUnitAct {
public:
    static constexpr int kType = StatementType::Lcd;
    static constexpr int kSheetCaption = 57; // "LCD Light Control"

    // m_nValue and m_linkValue are the switch: 0 Open, 1 Close. The saved
    // record is the CUnitAct record alone.
    CUnitActLcd();

    std::string GetName() const override; // "LCD Light Control"

    // Port 0 "Spring", PortKind 10.
    PortTable GetPortTable() const override;
    // The switch is a one-byte signal: a constant becomes 1 or 0.
    void FoldConstantLinks() override;

    // Opcode 0x45, mode 0xFF always, children, u8 switch, its reference.
    int GetDownloadSize(DownloadContext& ctx) override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;

    // A statement of a template kind whose plug-in ran shows nothing more;
    // else the sheet "LCD Light Control" over the view: CPageLcd, then the
    // action position page. Always 1.
    int ShowProperties(UnitView* view) override;
};

class CUnitActRtc : public CUnitAct {
public:
    static constexpr int kType = StatementType::Rtc;
    static constexpr uint16_t kBlockVersion = 1;
    static constexpr int kSheetCaption = 101; // "Set Clock"
    // The clock fields: 0 Year, 1 Month, 2 Date, 3 Hour, 4 Minute, 5 Second, 6 Week.
    static constexpr int kFields = 7;

    // m_nValue and m_linkValue are the value to set; one byte in the record.
    uint8_t m_byField = 0;

    CUnitActRtc();

    std::string GetName() const override; // " RTC "

    // The CUnitAct record, then u16 version 1 and u8 field.
    void Save(SaveContext& ctx) const override;
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    int GetSaveSize(const SaveScope& scope) const override;

    // The value is one byte in the record: a constant folds only when it
    // fits (the panel writes a linked value's low 16 bits).
    void FoldConstantLinks() override;

    // Opcode 0x35, mode (0 unlinked, else 0xFF), children, u8 field, u8
    // value [reference].
    int GetDownloadSize(DownloadContext& ctx) override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;

    // The sheet "Set Clock" over the view: CPageRtc, then the action
    // position page. Always 1.
    int ShowProperties(UnitView* view) override;
};
