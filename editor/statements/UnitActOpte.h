// The two-operand statements: a left operand (the statement base's value
// port), a right operand and an operator chosen on their sheet. The compare
// statement answers 1 or 0 for >, ==, <, >=, <= or !=; the arithmetic
// statement adds, subtracts, multiplies or divides; the logic statement
// answers And, Or, or Not of the left operand alone. The operator picks the
// type name and, for the logic statement, the opcode. All three evaluate
// themselves in the editor as the panel computes them (common/StatementMath),
// so that folding can put their result into a consumer.
#pragma once

#include <cstdint>

#include "editor/statements/UnitAct.h"

class CUnitActOpte : public CUnitAct {
public:
    static constexpr uint16_t kBlockVersion = 1;
    static constexpr int kPortLeft = 0;
    static constexpr int kPortRight = 1;
    static constexpr int kCaptionLeft = 62;  // "Left Operand"
    static constexpr int kCaptionRight = 63; // "Right Operand"

    // m_nValue and m_linkValue are the left operand.
    uint8_t m_byOperator = 0; // meaning by class; a stored value outside the class's table is kept
    int m_nRight = 0;         // right operand: an integer or a float's bits
    LinkRecord m_linkRight;   // link of the right operand

    // The CUnitAct record, then u16 version 1, u8 operator, u32 right
    // operand and its saved link.
    void Save(SaveContext& ctx) const override;
    // Reads the same (the version as it stands).
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    int GetSaveSize(const SaveScope& scope) const override;

    // Port 0 "Left Operand", port 1 "Right Operand", both PortKind 10.
    PortTable GetPortTable() const override;
    // A linked operand gives its link's value; an unlinked one its stored
    // 32 bits as an int (kind 10). Any other port: none with kind 14.
    Value GetPortValue(int port) override;

protected:
    explicit CUnitActOpte(int classType);

    // An unlinked operand of format `format`: its bits as a float (kind 9)
    // for Float, else as an int (kind 10).
    Value TypedPortValue(int port, int format);
};

class CUnitActOpteCompare : public CUnitActOpte {
public:
    static constexpr int kType = StatementType::OpteCompare;
    static constexpr uint16_t kBlockVersion = 1;
    static constexpr int kSheetCaption = 64; // "Compare"

    int m_nFormat = 0; // OperandFormat of both operands

    CUnitActOpteCompare();

    // " > ", " == ", " < ", " >= ", " <= ", " != " by the operator; any other: " > ".
    std::string GetName() const override;

    // The two-operand record, then u16 version 1 and u8 format.
    void Save(SaveContext& ctx) const override;
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    int GetSaveSize(const SaveScope& scope) const override;

    // Both operands by the format: unlinked a float (kind 9) for Float.
    Value GetPortValue(int port) override;
    // Both operands by the format, read raw as the panel reads them: a
    // float constant as its bits, an int constant as it is.
    void FoldConstantLinks() override;
    // 1 or 0 (kind 16) as the panel compares; none with the kind of a link
    // that gives no number, or kind 17 for an operator outside the table.
    Value GetVarValue() override;

    // Opcode 0x2B, mode, children, u8 operator, u8 format, u32 left
    // [reference], u32 right [reference].
    int GetDownloadSize(DownloadContext& ctx) override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;

    // The sheet "Compare" over the view: CPageCompare, then the action
    // position page. Always 1.
    int ShowProperties(UnitView* view) override;
};

class CUnitActOpteGeneral : public CUnitActOpte {
public:
    static constexpr int kType = StatementType::OpteGeneral;
    static constexpr uint16_t kBlockVersion = 1;
    static constexpr int kSheetCaption = 65; // "Arithmetic"

    int m_nLeftFormat = 0;  // OperandFormat of the left operand
    int m_nRightFormat = 0; // OperandFormat of the right operand

    CUnitActOpteGeneral();

    // " + ", " - ", " * ", " / " by the operator; any other: " + ".
    std::string GetName() const override;

    // The two-operand record, then u16 version 1, u8 left and u8 right format.
    void Save(SaveContext& ctx) const override;
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    int GetSaveSize(const SaveScope& scope) const override;

    // Each operand by its own format: unlinked a float (kind 9) for Float.
    Value GetPortValue(int port) override;
    // Each operand by its own format, read raw as the panel reads them.
    void FoldConstantLinks() override;
    // The result as the panel computes it: a float when either format is
    // Float, else the rounded int; none with kind 17 for a divisor below
    // 1e-6, a result that is no float or no 32-bit int, or an operand that
    // is the panel's own.
    Value GetVarValue() override;

    // Opcode 0x28, mode, children, u8 operator, u8 left format, u32 left
    // [reference], u8 right format, u32 right [reference].
    int GetDownloadSize(DownloadContext& ctx) override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;

    // The sheet "Arithmetic" over the view: CPageArith, then the action
    // position page. Always 1.
    int ShowProperties(UnitView* view) override;
};

class CUnitActOpteLogic : public CUnitActOpte {
public:
    static constexpr int kType = StatementType::OpteLogic;
    static constexpr int kSheetCaption = 66; // "Logical"
    static constexpr uint8_t kOperatorNot = 2;

    CUnitActOpteLogic();

    // " And ", " OR ", " Not " by the operator; any other: " And ".
    std::string GetName() const override;

    // Both operands are one-byte signals: a constant becomes 1 or 0.
    void FoldConstantLinks() override;
    // 1 or 0 (kind 16): And, Or, or Not of the left signal (any other
    // operator is And, as its opcode); the right signal is read in every
    // form, so a right link that gives no number gives no value.
    Value GetVarValue() override;

    // Opcode by the operator (0x29 And, 0x2A Or, 0x17 Not), mode, children,
    // the left operand's low byte [reference], and but for Not the right
    // operand's low byte [reference]. Not takes its mode from the left
    // link alone.
    int GetDownloadSize(DownloadContext& ctx) override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;

    // The sheet "Logical" over the view: CPageLogic, then the action
    // position page. Always 1.
    int ShowProperties(UnitView* view) override;

private:
    bool IsNot() const { return m_byOperator == kOperatorNot; }
};
