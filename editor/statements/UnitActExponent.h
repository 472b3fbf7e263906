// The power and root statements: CUnitActExponentPow computes X to the
// power Y, CUnitActExponentSqrt the Y-th root of X (X to the power 1/Y).
// Both share CUnitActExponent: the ports X (the statement base's value) and
// Y, each with its own format, the saved block, the download record after
// the subclass's opcode, and the sheet. Both evaluate themselves in the
// editor as the panel computes them (common/StatementMath).
#pragma once

#include <cstdint>

#include "editor/statements/UnitAct.h"

class CUnitActExponent : public CUnitAct {
public:
    static constexpr uint16_t kBlockVersion = 0;
    static constexpr int kPortX = 0;
    static constexpr int kPortY = 1;
    static constexpr int kCaptionX = 39;    // "X"
    static constexpr int kCaptionY = 40;    // "Y"
    static constexpr int kSheetCaption = 41; // "Pow ", for both statements

    // m_nValue and m_linkValue are X: an integer, or a float's bits for Float.
    int m_nFormatX = 0;  // OperandFormat of X
    int m_nFormatY = 0;  // OperandFormat of Y
    int m_nValueY = 0;   // Y, coded like X by its own format
    LinkRecord m_linkY;  // link of Y

    // The CUnitAct record, then u16 version 0, u8 X format, u32 Y, u8 Y
    // format and the saved link of Y.
    void Save(SaveContext& ctx) const override;
    // Reads the same (the version as it stands; formats as stored).
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    int GetSaveSize(const SaveScope& scope) const override;

    // Port 0 X ("X"), port 1 Y ("Y"), both PortKind 10.
    PortTable GetPortTable() const override;
    // A linked operand gives its link's value; an unlinked one its stored
    // bits, as a float (kind 9) when its format is Float, else as an int
    // (kind 10). Any other port: none with kind 14.
    Value GetPortValue(int port) override;
    // X, then Y, each by its format: a float constant for Float, else an
    // int constant.
    void FoldConstantLinks() override;
    // The result as the panel computes it: a float when either format is
    // Float, else the rounded int; none with kind 17 when an operand is the
    // panel's own, or the result is not finite or beyond 32 bits.
    Value GetVarValue() override;

    // Mode 0 when both links are unlinked, else 0xFF. Base size + 10 and
    // both references in mode 0xFF.
    int GetDownloadSize(DownloadContext& ctx) override;

    // The sheet "Pow " over the view: CPageExponent, then the action
    // position page. Always 1.
    int ShowProperties(UnitView* view) override;

protected:
    explicit CUnitActExponent(int classType);

    // The opcode, mode, children, u8 X format, u32 X [reference], u8 Y
    // format, u32 Y [reference].
    void WriteExponentRecord(platform::ByteWriter& out, DownloadContext& ctx, StatementOpcode opcode);
    // X and Y of a statement evaluated by `compute` (power or root).
    Value Evaluate(statement_math::Result (*compute)(double x, double y, bool floatResult));
};

class CUnitActExponentPow : public CUnitActExponent {
public:
    static constexpr int kType = StatementType::ExponentPow;

    CUnitActExponentPow();
    std::string GetName() const override; // "Pow"
    // X to the power Y.
    Value GetVarValue() override;
    // Opcode 0x42, then the shared record.
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;
};

class CUnitActExponentSqrt : public CUnitActExponent {
public:
    static constexpr int kType = StatementType::ExponentSqrt;

    CUnitActExponentSqrt();
    std::string GetName() const override; // "Sqrt"
    // X to the power 1/Y.
    Value GetVarValue() override;
    // Opcode 0x43, then the shared record.
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;
};
