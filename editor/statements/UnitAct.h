// CUnitAct: the base of every statement of the visual program. It gives a
// statement its value port (port 0: m_nValue with its link m_linkValue),
// the box the editor draws in place of a picture, the port operations, the
// edit-time value and constant folding of port 0, the saved block of port 0,
// and the shared shape of the byte-code record: opcode, mode byte, the
// children's records, then the operands in port order, each followed by its
// operand reference when the mode byte is 0xFF.
//
// A concrete statement supplies GetName (its type name), GetDownloadSize
// (which sets m_byDownMode with SetDownMode and must run before
// WriteDownload), WriteDownload (WriteStatementHead, then its operands with
// WriteOperand) and ShowProperties; it lists its ports (port 0 and those
// after it, or its own numbering) in its port table, which GetPort,
// PortIndexOf, GetPortInfo and GetPortValue read alike, and appends its own
// saved block after this one.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "common/StatementMath.h"
#include "editor/model/Unit.h"
#include "editor/statements/StatementOpcode.h"

namespace panel {
class PanelSettings;
}

class CUnitAct : public CUnit {
public:
    static constexpr int kPortValue = 0;
    static constexpr uint16_t kBlockVersion = 1;
    static constexpr int kCaptionOperand = 9; // "Operand"

    int m_nValue = 0;          // value of port 0: a screen id, a key code, a left operand ...
    LinkRecord m_linkValue;    // link of port 0

    // The CUnit record, then u16 block version 1, i32 m_nValue and the saved link.
    void Save(SaveContext& ctx) const override;
    // Reads the same; the block version is taken as it stands.
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    int GetSaveSize(const SaveScope& scope) const override;

    // A statement keeps its place and size when the screen is zoomed.
    void Zoom(int originX, int originY, double sx, double sy) override;
    // Port 0: a link that reaches an int constant is replaced by it; an
    // unlinked or invalid one is cleared; any other (a panel-only value) stays.
    void FoldConstantLinks() override;
    // Port 0: the link's value, or m_nValue as an int (kind 10) when the link
    // gives none. Any other port: none with kind 14.
    Value GetPortValue(int port) override;

    // One port: port 0, the value port, "Operand", PortKind 10. The X, Y,
    // width and height ports of CUnit are not ports of a statement.
    PortTable GetPortTable() const override;

    // The move cursor inside the box (not normalised), 0 outside.
    int GetCursorAt(int x, int y) const override;
    // Children first (each its own state, measuring in the view's font but
    // repainting nothing); a statement just placed (state 1) keeps the
    // top-left corner of the placing rectangle and takes the extent of its
    // type name in the view's font as its size; commits; state 0.
    void EndCreate(UnitView* view, int x, int y, int* state) override;
    // 2 inside the normalised box, else 0: a statement offers no grips.
    int HitTest(int x, int y) const override;
    // A statement box is not resized by its grips.
    void DragHandle(UnitView* view, int x0, int y0, int x1, int y1, int handle) override;
    // Unless hidden: the type name at (x, y) and the box outline with a
    // dashed pen, both in the inverse of the panel background colour.
    void Draw(platform::gui::Canvas& dc, int flag) override;

protected:
    explicit CUnitAct(int classType);

    // Sets m_byDownMode from the links of the statement's input ports: 0
    // when every one is unlinked, 0xFF otherwise. Returns it.
    uint8_t SetDownMode(std::initializer_list<const LinkRecord*> inputs);
    // Opcode, the mode byte, then the children's records (CUnit::WriteDownload).
    void WriteStatementHead(platform::ByteWriter& out, DownloadContext& ctx, StatementOpcode opcode);
    // The low `width` bytes (1, 2 or 4) of the value, little-endian, then in
    // mode 0xFF the link's operand reference.
    void WriteOperand(platform::ByteWriter& out, DownloadContext& ctx, int32_t value, int width,
                      const LinkRecord& link);
    // In mode 0xFF the link's operand reference; nothing in mode 0.
    void WriteOperandRefIfLinked(platform::ByteWriter& out, DownloadContext& ctx, const LinkRecord& link);
    // The bytes WriteOperand writes.
    int OperandSize(int width, const LinkRecord& link) const;
    // The bytes WriteOperandRefIfLinked writes.
    int OperandRefSizeIfLinked(const LinkRecord& link) const;
    // A coordinate in the panel's coordinate width, then in mode 0xFF the
    // link's operand reference; and the bytes it takes.
    void WriteCoordOperand(platform::ByteWriter& out, DownloadContext& ctx, int value, const LinkRecord& link);
    int CoordOperandSize(const DownloadContext& ctx, const LinkRecord& link) const;

    // An operand as the statement's evaluation reads it: the number its
    // link gives (GetLinkFloat when `asFloat`, else GetLinkInt) or,
    // unlinked, the stored bits. A raw float field (one the panel reads
    // raw) takes an integer link's value as its bits. False, with the
    // link's kind in `kind`, when the link gives no number (14 or 17).
    bool ReadOperand(const LinkRecord& link, int32_t stored, bool asFloat, statement_math::Field& field,
                     int& kind, bool raw = false);
    // Folds an operand's link into its field: when `asFloat`, a float
    // constant is stored as its bits (for a raw field an integer constant
    // as it is), else an int constant as it is; a link that gives no value
    // or names no port is cleared; any other stays.
    void FoldOperand(int& field, LinkRecord& link, bool asFloat, bool raw = false);
    // The integer a link gives, for a raw float field; none when the link
    // gives a float or no number.
    std::optional<int64_t> RawIntegerOf(const LinkRecord& link);
    // One-byte signals: an operand that the record writes in one byte and
    // the panel reads as true or false. Unlinked, the truth of the byte
    // written (the stored value's low byte); linked, the truth of the
    // number the link gives. False, with the link's kind in `kind` (17 for
    // a value that is no number), when the link gives no number.
    bool ReadSignal(const LinkRecord& link, int stored, bool& signal, int& kind);
    // A signal that is the same on every execution: the truth ReadSignal
    // gives; none for a link that gives no number.
    std::optional<bool> KnownSignal(const LinkRecord& link, int stored);
    // An unsigned field of `width` bytes (1 or 2) that is the same on every
    // execution: unlinked the low bytes written, linked the int constant
    // the link gives, read whole as the panel reads it; none otherwise.
    std::optional<int64_t> KnownUnsigned(const LinkRecord& link, int stored, int width);
    // Folds a signal's link: a constant becomes 1 or 0 and the link is
    // cleared; a link that gives no value or names no port is cleared; any
    // other stays.
    void FoldSignalLink(int& field, LinkRecord& link);
    // A statement's result as a value: a float (kind 9), an int (kind 10),
    // or none with kind 17, which leaves the computation to the panel.
    static Value ResultValue(const statement_math::Result& result);
    // The value of a port of the table: a port whose value kind is 17
    // (its value exists on the panel only) gives none with kind 17, linked
    // or not; any other as CUnit gives it.
    Value TablePortValue(int port);
    // A text stored as `n` bytes that hold it and its NUL: the text up to
    // the NUL. A count without its NUL inside fails the load (UnitLoadError
    // naming `what`).
    static std::string ReadCountedText(platform::ByteReader& in, size_t n, const std::string& what);
};

// The box of a part that shows no picture (a statement, a read or a write):
// its name at the top-left corner over a transparent background and its
// outline with a dashed one-pixel pen, both in the panel colour nearest to
// the inverse of the panel's background. The canvas's pen, text colour and
// background mode are restored.
void DrawNameBox(platform::gui::Canvas& dc, const UnitRect& box, const std::string& name,
                 const panel::PanelSettings& panel);
// The same in a colour of the caller's.
void DrawNameBox(platform::gui::Canvas& dc, const UnitRect& box, const std::string& name, ColorRef color);

