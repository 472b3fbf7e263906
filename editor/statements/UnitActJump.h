// CUnitActJump: the screen jump statement. Its one port is the number of
// the screen to show; the record carries it as a u16.
#pragma once

#include "editor/statements/UnitAct.h"

class CUnitActJump : public CUnitAct {
public:
    static constexpr int kType = StatementType::Jump;
    static constexpr int kCaptionScreenId = 15; // "Screen ID"
    static constexpr int kSheetCaption = 55;    // "Screen Jump"
    static constexpr int kPageCaption = 56;     // "Jump ID"
    static constexpr int kValueWidth = 2;

    CUnitActJump();

    std::string GetName() const override;
    // Port 0, the screen number: "Screen ID", PortKind 15.
    PortTable GetPortTable() const override;
    // True when the stored screen number is one of the ids (a linked number
    // is not considered), else the children's answer.
    bool JumpsToScreen(const std::vector<uint32_t>& ids) override;
    // The record holds the screen number in two bytes: a constant link
    // folds only when it fits 0..65535, else the link stays and the panel
    // reads the linked number whole.
    void FoldConstantLinks() override;

    // Opcode 0x18, mode, children, the screen number as u16 [reference].
    int GetDownloadSize(DownloadContext& ctx) override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;

    // The sheet "Screen Jump" with the value page ("Jump ID", "%d") and the
    // action position page. Always 1.
    int ShowProperties(UnitView* view) override;
};
