// The LED light statement: an ordered list of LED numbers (one byte each)
// for the panel's LED lamps, edited on CPageLight or taken at download time
// from what its one port, "Use Data", is linked to. The statement base's
// value is the number of LEDs in the list.
#pragma once

#include <cstdint>
#include <vector>

#include "editor/statements/UnitAct.h"

class CUnitActLight : public CUnitAct {
public:
    static constexpr int kType = StatementType::Light;
    static constexpr uint16_t kBlockVersion = 1;
    static constexpr int kCaptionUseData = 58; // "Use Data"
    // The record counts the LEDs in one byte.
    static constexpr int kMaxLeds = 0xFF;

    // m_nValue is the number of LEDs, m_linkValue the link of "Use Data".
    std::vector<uint8_t> m_ledList;
    // The int slot GetPort answers for the list, so that the port's address
    // names the port; a value written into the port leaves the list alone.
    int m_nListSlot = 0;

    CUnitActLight();

    std::string GetName() const override; // "Light"

    // Takes a new list and its count.
    void SetLeds(std::vector<uint8_t> leds);

    // The CUnitAct record (the count, the port's link), then u16 version 1
    // and the count's bytes of the list.
    void Save(SaveContext& ctx) const override;
    // A negative count, one above kMaxLeds or one past the bytes that
    // remain fails the load before anything is made.
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    int GetSaveSize(const SaveScope& scope) const override;

    // Port 0 "Use Data", PortKind 10.
    PortTable GetPortTable() const override;
    // Linked: the link's value; unlinked: the list as bytes (kind 4 with
    // its length in the upper half). Any other port none with kind 14.
    Value GetPortValue(int port) override;
    // The list is no int: a value written into the port is ignored.
    void SetPortValue(int port, int value) override;
    // A link that gives a byte list (kind 4) gives the list and its count;
    // the link always stays, so the record keeps its reference.
    void FoldConstantLinks() override;

    // Opcode 0x38, mode (0 unless linked), children, u8 count [reference],
    // the list. A list longer than kMaxLeds cannot be written (DownloadError).
    int GetDownloadSize(DownloadContext& ctx) override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;

    // The sheet "Light" with no parent: CPageLight with the list, then the
    // action position page. Always 1.
    int ShowProperties(UnitView* view) override;

private:
    // Exactly the count's bytes of the list (zeros past its end).
    std::vector<uint8_t> ListBytes() const;
};
