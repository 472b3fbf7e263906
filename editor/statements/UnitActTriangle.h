// The trigonometric statements: CUnitActTriangle computes the sine, cosine,
// tangent or cotangent of its operand, an angle in degrees or radians;
// CUnitActATriangle the arc sine, arc cosine, arc tangent or arc cotangent
// of its float operand, in degrees or radians. Both have the one value port
// of the statement base and evaluate themselves in the editor as the panel
// computes them (common/StatementMath), so that folding can put their
// result into a consumer.
#pragma once

#include <cstdint>

#include "editor/statements/UnitAct.h"

class CUnitActTriangle : public CUnitAct {
public:
    static constexpr int kType = StatementType::Triangle;
    static constexpr uint16_t kBlockVersion = 0;
    static constexpr const char* kSheetCaption = "Trigonometric"; // the caption of dialog 300
    static constexpr uint8_t kUnitAngle = 0;
    static constexpr uint8_t kUnitArc = 1;

    uint8_t m_byFunction = 0; // 0 sine, 1 cosine, 2 tangent, 3 cotangent
    uint8_t m_byUnit = 0;     // of the operand: 0 Angle (degrees), 1 Arc (radians)
    int m_nFormat = 0;        // OperandFormat of the operand (m_nValue holds a float's bits for Float)

    CUnitActTriangle();

    // "sin ", "cos ", "tan ", "ctan" by the function; any other: "sin ".
    std::string GetName() const override;

    // The CUnitAct record, then u16 version 0, u8 format, u8 function, u8 unit.
    void Save(SaveContext& ctx) const override;
    // Reads the same (the version as it stands; the format byte as stored).
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    int GetSaveSize(const SaveScope& scope) const override;

    // Port 0: the link's value; unlinked, a float (kind 9) for format
    // Float, else the stored int (kind 10). Any other port: none, kind 14.
    Value GetPortValue(int port) override;
    // The operand link by the format: a float constant for Float, else an
    // int constant.
    void FoldConstantLinks() override;
    // The result as the panel computes it: a float for format Float, else
    // the rounded int; none with kind 17 when the operand is the panel's
    // own, or the result is not finite or beyond 32 bits.
    Value GetVarValue() override;

    // Opcode 0x40, mode, children, u8 function, u8 unit, u8 format, u32
    // operand [reference].
    int GetDownloadSize(DownloadContext& ctx) override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;

    // The sheet "Trigonometric" over the view: CPageTriangle, then the
    // action position page. Always 1.
    int ShowProperties(UnitView* view) override;
};

class CUnitActATriangle : public CUnitAct {
public:
    static constexpr int kType = StatementType::ATriangle;
    static constexpr uint16_t kBlockVersion = 1;
    static constexpr int kSheetCaption = 10; // "AntiTrigonometric"
    static constexpr uint8_t kUnitAngle = 0;
    static constexpr uint8_t kUnitRadian = 1;

    uint8_t m_byFunction = 0;        // 0 arc sine, 1 arc cosine, 2 arc tangent, 3 arc cotangent
    uint8_t m_byUnit = kUnitRadian;  // of the result: 0 Angle (degrees), 1 Radian
    // m_nValue holds the operand's float bits.

    CUnitActATriangle();

    // "arcsin ", "arccos ", "arctan ", "arcctan" by the function; any other: "arcsin ".
    std::string GetName() const override;

    // The CUnitAct record, then u16 version 1, u8 function, u8 unit.
    void Save(SaveContext& ctx) const override;
    // Reads the same, whatever the version.
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    int GetSaveSize(const SaveScope& scope) const override;

    // Port 0 is the base's: the link's value, or the stored bits as an int
    // (kind 10). Folding takes a float constant whatever else holds.
    void FoldConstantLinks() override;
    // The result as the panel computes it: in radians a float, in degrees
    // the int of the angle plus 0.5 truncated; none with kind 17 when the
    // operand is the panel's own or the result is not finite.
    Value GetVarValue() override;

    // Opcode 0x41, mode, children, u8 function, u8 unit, u32 operand
    // (float bits) [reference].
    int GetDownloadSize(DownloadContext& ctx) override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;

    // The sheet "AntiTrigonometric" over the view: CPageATriangle, then
    // the action position page. Always 1.
    int ShowProperties(UnitView* view) override;
};
