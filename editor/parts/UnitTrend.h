// CUnitTrend: the trend map. A chart area that shows a run of values, read
// on the panel through the link of its Data Block port, as a fold line, as
// dots or as columns in one colour, along a horizontal or a vertical time
// axis. In the editor it shows six sample values in the chosen style.
//
// A trend map is also the building block of the real-time trend template
// part: each of its trend maps is paired with a data part on the PickSave
// screen. A map whose Auto Locate flag is set (its link id not 0) has its
// save area placed by the download build behind the project's PFW words.
//
// To the panel it goes as record 0x3B, always with operand references.
#pragma once

#include <cstdint>
#include <string>

#include "common/records/ClassTypes.h"
#include "common/records/RecordCodes.h"
#include "editor/model/Unit.h"

class UnitRegistry;

class CUnitTrend : public CUnit {
public:
    static constexpr int kClassType = records::PartType::TrendMap;
    static constexpr int kNameString = 179; // "Trend Map"
    static constexpr uint16_t kBlockVersion = 0;
    static constexpr uint8_t kCode = records::DownloadCode::Trend;
    static constexpr int kSampleCount = 6;

    // Ports after the base's four.
    static constexpr int kPortAlign = 4;
    static constexpr int kPortColor = 5;
    static constexpr int kPortData = 6;
    static constexpr int kPortDataBlock = 7;
    static constexpr int kPortDataType = 8;
    static constexpr int kPortDirection = 9;
    static constexpr int kPortDistance = 10;
    static constexpr int kPortOrder = 11;
    static constexpr int kPortPattern = 12;
    static constexpr int kPortRealCount = 13;
    static constexpr int kPortTotalCount = 14;
    static constexpr int kPortCount = 15;

    // Patterns, directions, data types.
    static constexpr int kPatternFold = 0;
    static constexpr int kPatternDot = 1;
    static constexpr int kPatternColumn = 2;
    static constexpr int kHorizontal = 0;
    static constexpr int kVertical = 1;
    static constexpr int kDataByte = 0;
    static constexpr int kDataWord = 1;
    static constexpr int kDataDWord = 2;

    CUnitTrend();
    ~CUnitTrend() override;

    // ---- Fields, in declaration order (the byte fields are ints holding a byte) ----

    int m_nTotalCount = 0;   // port 14: value positions along the time axis
    int m_nRealCount = 0;    // port 13: values shown; one byte in the saved block
    int m_byPattern = 0;     // port 12: 0 fold line, 1 dots, 2 columns
    int m_byDirection = 0;   // port 9: 0 horizontal time axis, 1 vertical
    int m_byOrder = 0;       // port 11: 0 left to right, 1 right to left
    int m_byAlign = 0;       // port 4: a short run sits at 0 the head, 1 the middle, 2 the tail
    ColorRef m_crColor = 0;  // port 5
    int m_nDistance = 0;     // port 10: in coordinate units; one byte in the saved block
    int m_byDataBlock = 0;   // port 7: the values, read through its link
    int m_byDataType = 0;    // port 8: width of a value: 0 byte, 1 word, 2 double word
    int m_byRefPoint = 0;    // no port: 0 bottom right, 1 bottom left
    int m_nData = 0;         // port 6: the values, only on the panel; one byte in the saved block
    LinkRecord m_linkTotalCount;
    LinkRecord m_linkRealCount;
    LinkRecord m_linkPattern;
    LinkRecord m_linkDirection;
    LinkRecord m_linkOrder;
    LinkRecord m_linkAlign;
    LinkRecord m_linkColor;
    LinkRecord m_linkDistance;
    LinkRecord m_linkDataBlock;
    LinkRecord m_linkDataType;
    LinkRecord m_linkData;
    int m_nSample[kSampleCount] = {}; // preview only, in percent; never saved or downloaded

    // ---- Overrides, in slot order -----------------------------------------

    void Save(SaveContext& ctx) const override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;
    // A block version above 0 is refused: no reader of a newer block exists.
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    // The base, then the counts and the distance as ints and the colour; a
    // Real Data Count constant beyond 16 bits keeps its link.
    void FoldConstantLinks() override;
    // Ports 4 to 14: the link's value, else the field with its kind (byte,
    // colour or int); Data, Data Block and Real Data Count only on the panel.
    Value GetPortValue(int port) override;
    // Sets the mode byte 0xFF. A data type above 2 is refused.
    int GetDownloadSize(DownloadContext& ctx) override;
    int GetType() const override { return kClassType; }
    int GetSaveSize(const SaveScope& scope) const override;
    std::string GetName() const override;
    // The template plug-in's sheet when it shows one; else the part's own
    // (view, data, colour and position pages). Answers 1.
    int ShowProperties(UnitView* view) override;
    // Six sample points in the pattern, only when shown.
    void Draw(platform::gui::Canvas& dc, int flag) override;
    // An Auto Locate map takes its save area at the PFW counter and fills
    // its own and its partner's save registers from there.
    void SetTrendSaveObjects(TrendSaveCounters& counters) override;
    PortTable GetPortTable() const override;

    // The six preview points in the part's rectangle, as Draw places them.
    void PreviewPoints(int (&x)[kSampleCount], int (&y)[kSampleCount]) const;
    // Words of the save area: 4, then Total Data Count + 1 values of one
    // word (two for a double word).
    uint32_t SaveAreaWords() const;
private:
    // A data type above 2 (only a damaged record holds one) refuses the download.
    void RefuseDamagedDataType() const;
};

// Registers the trend map's class type with the registry.
void RegisterTrendParts(UnitRegistry& registry);
