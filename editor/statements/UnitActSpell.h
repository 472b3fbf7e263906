// The spell statement: runs spell input on the panel in one of three input
// states (the statement base's value port) and offers a number of
// candidate items. The typed content and the items are outputs that other
// statements read through links to its ports; they have values on the
// panel only, and neither their values nor their links are saved.
#pragma once

#include <cstdint>
#include <deque>

#include "editor/statements/UnitAct.h"

struct SpellItem {
    int value = 0;
    LinkRecord link;
};

class CUnitActSpell : public CUnitAct {
public:
    static constexpr int kType = StatementType::Spell;
    static constexpr uint16_t kBlockVersion = 0;
    static constexpr int kSheetCaption = 105; // "Spell"
    static constexpr int kPortStatus = 0;
    static constexpr int kPortContent = 1;
    static constexpr int kFirstItemPort = 2;
    // Port numbers are single bytes (0xFF names no port): at most 253 items.
    static constexpr int kMaxItems = 0xFF - kFirstItemPort;

    // m_nValue and m_linkValue are the input state: 0 Chinese, 1 Capital, 2 Normal.
    int m_nContent = 0;         // value of the output "Input Content" (port 1)
    LinkRecord m_linkContent;   // its link
    std::deque<SpellItem> m_items; // port 2 + i; a deque keeps their places as it grows

    CUnitActSpell();

    std::string GetName() const override; // "SPELL"

    // The CUnitAct record, then u16 version 0 and u32 number of items.
    void Save(SaveContext& ctx) const override;
    // Reads the same; every item gets the value 0 and no link. A count
    // above kMaxItems fails the load before any item is made.
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    int GetSaveSize(const SaveScope& scope) const override;

    // Port 0 "Input Status" (PortKind 7), 1 "Input Content", 2 + i "Item<i>"
    // (PortKind 10); the count is the number of items + 2.
    PortTable GetPortTable() const override;
    int GetPortCount() const override;
    bool GetPort(int port, int** value, LinkRecord** link) override;
    uint8_t PortIndexOf(const int* value) const override;
    void GetPortInfo(std::vector<PortInfo>& out) const override;
    // Port 0 as the base's value port; the outputs none with kind 17; any
    // other number none with kind 14.
    Value GetPortValue(int port) override;
    // The state is one byte in the record: a constant folds only when it fits.
    void FoldConstantLinks() override;

    // Opcode 0x3F, mode 0xFF always, children, u8 state, the state's
    // reference, u8 number of items.
    int GetDownloadSize(DownloadContext& ctx) override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;

    // The sheet "Spell" over the view: CPageSpell, then the action
    // position page. Always 1.
    int ShowProperties(UnitView* view) override;

    // `count` items, each with the value 0 and no link.
    void ResetItems(size_t count);
};
