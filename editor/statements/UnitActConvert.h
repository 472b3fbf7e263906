// The linear conversion statements: CUnitActConvert clamps its source value
// into the source range and maps it onto the target range; CUnitActConvertEx
// adds the source ratio in percent, which narrows (above 100) or widens
// (below 100) the source range at both ends, and does not clamp. The three
// source operands share one format, the two target operands and the result
// another. Both evaluate themselves in the editor as the panel computes them
// (common/StatementMath).
#pragma once

#include <cstdint>

#include "editor/statements/UnitAct.h"

class CUnitActConvert : public CUnitAct {
public:
    static constexpr int kType = StatementType::Convert;
    static constexpr uint16_t kBlockVersion = 1;
    static constexpr int kSheetCaption = 23; // "Conversion"
    static constexpr int kPortSrcMin = 1;
    static constexpr int kPortSrcMax = 2;
    static constexpr int kPortDstMin = 3;
    static constexpr int kPortDstMax = 4;

    // m_nValue is the source value (50 after construction).
    int m_nSrcFormat = 0; // OperandFormat of the source value and range
    int m_nSrcMax = 100;
    int m_nSrcMin = 0;
    LinkRecord m_linkSrcMax;
    LinkRecord m_linkSrcMin;
    int m_nDstFormat = 0; // OperandFormat of the target range and the result
    int m_nDstMax = 100;
    int m_nDstMin = 0;
    LinkRecord m_linkDstMax;
    LinkRecord m_linkDstMin;

    CUnitActConvert();

    std::string GetName() const override; // " Convert "

    // The CUnitAct record, then u16 version 1, u8 source format, source
    // minimum and its link, source maximum and its link, u8 target format,
    // target minimum and its link, target maximum and its link.
    void Save(SaveContext& ctx) const override;
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    int GetSaveSize(const SaveScope& scope) const override;

    // Ports 0 source value, 1 and 2 source minimum and maximum, 3 and 4
    // target minimum and maximum; PortKind 10.
    PortTable GetPortTable() const override;
    // A linked port gives its link's value; an unlinked one of ports 0..4 a
    // float (kind 9) when its group's format is Float, else its stored
    // value as an int (kind 10). Any other port: none with kind 14.
    Value GetPortValue(int port) override;
    // Ports 0..2 by the source format, 3 and 4 by the target format; the
    // source value and the target minimum, which the panel reads raw, take
    // an integer link's bits under Float.
    void FoldConstantLinks() override;
    // The clamped conversion as the panel computes it: a float for a Float
    // target, else the rounded int; none with kind 17 for a panel-only
    // operand, a source span below 1e-6 or a result beyond 32 bits.
    Value GetVarValue() override;

    // Opcode 0x32, mode, children, u8 source format, source maximum, source
    // minimum, source value, u8 target format, target maximum, target
    // minimum (each u32 [reference]).
    int GetDownloadSize(DownloadContext& ctx) override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;

    // The sheet "Conversion" over the view: CPageConvert, then the action
    // position page. Always 1.
    int ShowProperties(UnitView* view) override;

protected:
    explicit CUnitActConvert(int classType);

    // The operands read as the panel reads them: source maximum, minimum,
    // value (raw), target maximum, minimum (raw). False, with the kind that
    // ended the reading, when one is the panel's own.
    struct Operands {
        double srcMax = 0, srcMin = 0, value = 0, dstMax = 0, dstMin = 0;
    };
    bool ReadOperands(Operands& ops, int& kind);
    // The record after the opcode's mode byte and children.
    void WriteConvertFields(platform::ByteWriter& out, DownloadContext& ctx);
    int ConvertFieldsSize() const;
};

class CUnitActConvertEx : public CUnitActConvert {
public:
    static constexpr int kType = StatementType::ConvertEx;
    static constexpr int kSheetCaption = 57963; // "ConvertEx"
    static constexpr int kPortRatio = 5;
    static constexpr int kRatioMin = 0;
    static constexpr int kRatioMax = 500;

    int m_nRatio = 100; // source ratio in percent
    LinkRecord m_linkRatio;

    CUnitActConvertEx();

    std::string GetName() const override; // "ConvertEx"

    // The conversion's block, then u16 version 1, the ratio and its link.
    void Save(SaveContext& ctx) const override;
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    int GetSaveSize(const SaveScope& scope) const override;

    // The conversion's ports and 5 the ratio ("Source Ratio"), an int.
    PortTable GetPortTable() const override;
    Value GetPortValue(int port) override;
    // The conversion's operands, then the ratio as an integer.
    void FoldConstantLinks() override;
    // The unclamped conversion over the narrowed range.
    Value GetVarValue() override;

    // Opcode 0x4F, the conversion's fields, then the ratio u32 [reference].
    int GetDownloadSize(DownloadContext& ctx) override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;

    // The sheet "ConvertEx" over the view: CPageConvertEx, then the action
    // position page. Always 1.
    int ShowProperties(UnitView* view) override;
};
