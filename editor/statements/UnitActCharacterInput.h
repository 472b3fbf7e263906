// CUnitActCharacterInput: the character input part, a rectangle on the
// screen in which the panel's operator types up to a given number of
// characters. A screen part, not a statement box: it is placed, moved,
// resized and zoomed like any part. Its geometry and buffer size are
// inputs; the typed content, the status, the result and the count of
// characters are outputs that other units link to (they have values on the
// panel only, and neither their values nor their links are saved).
#pragma once

#include <cstdint>

#include "editor/model/Unit.h"
#include "editor/statements/StatementOpcode.h"

class CUnitActCharacterInput : public CUnit {
public:
    static constexpr int kType = StatementType::CharacterInput;
    static constexpr uint16_t kBlockVersion = 0;
    static constexpr int kSheetCaption = 406; // "Character Input"
    static constexpr int kPortBufferSize = 4;
    static constexpr int kPortContent = 5;
    static constexpr int kPortStatus = 6;
    static constexpr int kPortResult = 7;
    static constexpr int kPortBits = 8;
    static constexpr int kMaxBufferSize = 0xFF; // one byte in both records

    int m_nBufferSize = 0;          // characters the operator may type (port 4)
    LinkRecord m_linkBufferSize;    // its link
    // The outputs' slots (ports 5 to 8): content and result are one byte,
    // held int-sized; status and count are ints. Their links live in memory only.
    int m_byContent = 0;
    int m_nStatus = 0;
    int m_byResult = 0;
    int m_nBits = 0;
    LinkRecord m_linkContent;
    LinkRecord m_linkStatus;
    LinkRecord m_linkResult;
    LinkRecord m_linkBits;

    CUnitActCharacterInput();

    std::string GetName() const override; // "Character Input"

    // The CUnit record, then u16 version 0, u8 buffer size and its link.
    void Save(SaveContext& ctx) const override;
    // Reads the same (the version as it stands); the outputs come back unlinked.
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    int GetSaveSize(const SaveScope& scope) const override;

    // Ports 0 to 3 the base's values and links (x "Top-Left Horizon", y
    // "Top-Left Vertical", "Height", "Width", PortKind 1), 4 "Buffer Size"
    // (PortKind 10), 5 "Input Content" (10), 6 "Input Status" (9), 7
    // "Input  Result" (9), 8 "Bits" (10).
    PortTable GetPortTable() const override;
    // Ports 0 to 4 as the base answers them (the buffer size with kind 10);
    // the outputs none with kind 17; any other port none with kind 14.
    Value GetPortValue(int port) override;
    // A value written into the content or the result keeps its low byte.
    void SetPortValue(int port, int value) override;
    // Nothing folds: the geometry and the buffer size stay as linked.
    void FoldConstantLinks() override;
    // None with kind 17: its result exists on the panel only.
    Value GetVarValue() override;

    // Opcode 0x4A, mode (by the X, Y, width, height and buffer-size links),
    // children, coord x [ref], coord y [ref], coord height [ref], coord
    // width [ref], u8 buffer size [ref].
    int GetDownloadSize(DownloadContext& ctx) override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;
    // The outputs' links, when bound: the record carries no reference for them.
    void CheckDownloadLinks(std::vector<UncarriedLink>& out) const override;

    // Unless hidden: the type name at (x, y) and the outline of the
    // rectangle in a dashed black pen over a transparent background.
    void Draw(platform::gui::Canvas& dc, int flag) override;

    // The sheet "Character Input" with no parent window: CPageInputchar,
    // then the position page. Always 1.
    int ShowProperties(UnitView* view) override;
};
