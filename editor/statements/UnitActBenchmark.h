// The Benchmark statement: carries the scale of a two-dimensional graph for
// the panel. Per axis a data type, a maximum, a minimum and a number of
// segments, from which the editor derives the value of one segment;
// besides, a function id (port "Control"), a ratio in percent and a ratio
// interval. Every port is an input the editor gives no value of its own.
// It saves itself like the Code statement: its block follows the CUnit
// record directly.
#pragma once

#include <cstdint>
#include <optional>

#include "editor/statements/UnitAct.h"

// One axis: its OperandFormat, its maximum and minimum (in the type's form:
// a Float is its 32-bit pattern), its segments (1 to 255) and the value of
// one segment.
struct BenchmarkAxis {
    int type = 0;
    int max = 100;
    int min = 0;
    int segments = 1;
    int segValue = 100;
    LinkRecord linkMax;
    LinkRecord linkMin;
    LinkRecord linkSegValue;
};

// (max - min) / segments computed in the axis's type: signed for Dec,
// unsigned for Hex and Unsigned (a minimum above the maximum gives the
// negative step as its 32-bit pattern), in floating point for Float (the
// float's bits); the low 32 bits of the result. Segments of 0 or less give
// none.
std::optional<int> BenchmarkSegmentValue(int type, int max, int min, int segments);

class CUnitActBenchmark : public CUnitAct {
public:
    static constexpr int kType = StatementType::Benchmark;
    static constexpr uint16_t kBlockVersion = 1;
    static constexpr int kSheetCaption = 57968; // "Benchmark"
    static constexpr int kPorts = 9;

    BenchmarkAxis m_hor;
    BenchmarkAxis m_ver;
    int m_nControl = 0; // function id: a u16 in the record
    int m_nRatio = 100;
    int m_nRatioInterval = 0;
    LinkRecord m_linkControl;
    LinkRecord m_linkRatio;
    LinkRecord m_linkRatioInterval;

    CUnitActBenchmark();

    std::string GetName() const override; // "Benchmark"

    // The CUnit record (no CUnitAct block), then u16 version 1 and per axis
    // u8 type, u32 max, its link, u32 min, its link, u8 segments, u32
    // segment value, its link; then u32 control, u32 ratio and u32 ratio
    // interval, each with its link.
    void Save(SaveContext& ctx) const override;
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    int GetSaveSize(const SaveScope& scope) const override;

    // Ports 0 to 8: horizontal max, min, segment value, vertical max, min,
    // segment value, control, ratio, ratio interval; PortKind 10.
    PortTable GetPortTable() const override;
    // Every port none with kind 17; any other number none with kind 14.
    Value GetPortValue(int port) override;
    // Each port: an int constant is stored and its link cleared (the
    // control only when it fits its u16); a link that gives no value or
    // names no port is cleared; any other stays.
    void FoldConstantLinks() override;

    // Opcode 0x50, mode (0 when all nine links are unlinked, else 0xFF),
    // children, then the saved block's values in its order, the control as
    // u16, each port's value followed by its reference in mode 0xFF.
    int GetDownloadSize(DownloadContext& ctx) override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;

    // The sheet "Benchmark" with no parent window: CPageBenchmark, then the
    // action position page. Always 1.
    int ShowProperties(UnitView* view) override;

private:
    void SaveAxis(SaveContext& ctx, const BenchmarkAxis& axis) const;
    void LoadAxis(platform::ByteReader& in, LoadContext& ctx, BenchmarkAxis& axis);
    int AxisSaveSize(const SaveScope& scope, const BenchmarkAxis& axis) const;
    void WriteAxis(platform::ByteWriter& out, DownloadContext& ctx, const BenchmarkAxis& axis);
    int AxisDownloadSize(const BenchmarkAxis& axis) const;
};
