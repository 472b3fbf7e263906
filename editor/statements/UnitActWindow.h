// The statements that act on the project's windows (pop-up screens), named
// by their screen id: Call Window opens a window at the statement box's
// place while its pop signal is on and closes it when the signal goes off;
// the window statement opens a window in a display mode, closes it, or asks
// whether it is open. Ports 0 and 1 of both are the box's x and y with the
// unit's X and Y links; both add their window to the windows a build
// collects.
#pragma once

#include <cstdint>
#include <vector>

#include "editor/statements/UnitAct.h"

class CUnitActCall : public CUnitAct {
public:
    static constexpr int kType = StatementType::Call;
    static constexpr uint16_t kBlockVersion = 1;
    static constexpr int kSheetCaption = 17; // "Call Window"
    static constexpr int kPortId = 2;
    static constexpr int kPortPop = 3;
    static constexpr int kPop = 0;  // the page's "Pop"
    static constexpr int kHide = 1; // the page's "Hide"

    // m_nValue and m_linkValue are the window's screen id (port 2), a u16 in the record.
    int m_nPop = kPop;    // pop choice: the page's index, 0 "Pop", 1 "Hide"
    LinkRecord m_linkPop; // link of the pop signal (port 3): the trigger the panel reads

    CUnitActCall();

    std::string GetName() const override; // "Call Window"

    // The CUnitAct record, then u16 version 1, u8 pop choice and its link.
    void Save(SaveContext& ctx) const override;
    // Reads the same (the version as it stands).
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    int GetSaveSize(const SaveScope& scope) const override;

    // Ports 0 x, 1 y (the base's), 2 "Screen ID" and 3 "Pop Signal" (PortKind 10).
    PortTable GetPortTable() const override;
    // Ports 0 and 1 as the base's; the id its link's value or the id (kind
    // 10); the pop signal its link's value or the pop choice (kind 16);
    // any other port none with kind 14.
    Value GetPortValue(int port) override;
    // The geometry as the base folds it; the id only a constant that fits
    // 16 bits unsigned; the pop link's constant becomes the choice whose
    // flag is the constant's truth ("Pop" for a non-zero one).
    void FoldConstantLinks() override;
    // The children's windows, then the low 16 bits of the id, once.
    void CollectCalledWindows(std::vector<uint16_t>& ids) override;

    // Opcode 0x19, mode (by the X, Y, id and pop links), children, coord x
    // [ref], coord y [ref], u16 id [ref], u8 pop flag (1 for "Pop") [ref].
    int GetDownloadSize(DownloadContext& ctx) override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;

    // The template plug-in first when the statement has a template kind;
    // else the sheet "Call Window" with no parent window: CPageCall, then
    // the action position page. Always 1.
    int ShowProperties(UnitView* view) override;
};

class CUnitActWnd : public CUnitAct {
public:
    static constexpr int kType = StatementType::Wnd;
    static constexpr uint16_t kBlockVersion = 2;
    static constexpr int kSheetCaption = 110; // "Window Status"
    static constexpr int kPortId = 2;
    static constexpr int kPortMode = 3;
    static constexpr uint8_t kOpen = 0;
    static constexpr uint8_t kClose = 1;
    static constexpr uint8_t kHold = 2;
    static constexpr int kModeHide = 0;
    static constexpr int kModeShow = 1;
    static constexpr int kModeIndependence = 2;

    // m_nValue and m_linkValue are the window's screen id (port 2), a u16 in the record.
    uint8_t m_byAct = kOpen;  // 0 Open, 1 Close, 2 Hold; any other value acts as Open
    int m_byMode = kModeShow; // display mode (port 3): one byte in the records, held int-sized
    LinkRecord m_linkMode;    // link of the display mode

    CUnitActWnd();

    std::string GetName() const override; // " Win "

    // The CUnitAct record, then u16 version 2, u8 action, u8 mode and the
    // mode's link. Version 1 holds the action alone: mode Show, no link.
    void Save(SaveContext& ctx) const override;
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    int GetSaveSize(const SaveScope& scope) const override;

    // Ports 0 x, 1 y (the base's), 2 "Operand" and 3 "Pop Signal" (PortKind
    // 10), whatever the action; GetPort, PortIndexOf, the captions and
    // GetPortValue share this numbering.
    PortTable GetPortTable() const override;
    // Ports 0 and 1 as the base's; the id and the mode their link's value or
    // their own (kind 10); any other port none with kind 14.
    Value GetPortValue(int port) override;
    // A value written into the mode keeps its low byte.
    void SetPortValue(int port, int value) override;
    // The id only, and only a constant that fits 16 bits unsigned: the X,
    // Y and mode links stay.
    void FoldConstantLinks() override;
    // None: with kind 0 for Close, kind 17 (a value on the panel only) for
    // Open and Hold.
    Value GetVarValue() override;
    // The children's windows, then the low 16 bits of the id, once, for
    // every action.
    void CollectCalledWindows(std::vector<uint16_t>& ids) override;

    // The action as the record takes it: Open for any value but Close and Hold.
    uint8_t EffectiveAct() const;
    // Opcode by the action (0x2E Open, 0x2F Close, 0x30 Hold), mode by the
    // links that action writes, children, then Open: coord x [ref], coord y
    // [ref], u16 id [ref], u8 mode [ref]; Close: u16 id [ref]; Hold: u8
    // mode [ref].
    int GetDownloadSize(DownloadContext& ctx) override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;

    // The sheet "Window Status" over the view: CPageWindow, then the action
    // position page. Always 1.
    int ShowProperties(UnitView* view) override;
};
