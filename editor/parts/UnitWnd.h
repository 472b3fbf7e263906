// Two parts that share one source file.
//
// CUnitWnd, the window position: not shown on the panel, it works out the
// coordinate at which a window of a given width opens beside the part's own
// rectangle on a line of a given total length. Other parts use it by
// linking to it (its variable value). In the editor a dashed box labelled
// "WinPos". To the panel it goes as record 0x34.
//
// CUnitXYTrend, the XY trend: a chart area that plots sampled points as a
// line or as dots in one colour. In the editor it shows four sample points.
// To the panel it goes as record 0x51.
#pragma once

#include <cstdint>
#include <string>

#include "common/records/ClassTypes.h"
#include "common/records/RecordCodes.h"
#include "editor/model/Unit.h"

class UnitRegistry;

class CUnitWnd : public CUnit {
public:
    static constexpr int kClassType = records::PartType::WindowPosition;
    static constexpr int kNameString = 193; // "Window Position"
    static constexpr uint16_t kBlockVersion = 1;
    static constexpr uint8_t kCode = records::DownloadCode::WindowPosition;

    static constexpr int kPortTotal = 4;
    static constexpr int kPortWindow = 5;
    static constexpr int kPortCount = 6;
    static constexpr int kHorizontal = 0; // any other direction is vertical

    CUnitWnd();

    // ---- Fields, in declaration order -------------------------------------

    int m_nTotalLength = 0;  // port 4: the line the window must fit on
    int m_nWindowWidth = 0;  // port 5: the window to place
    LinkRecord m_linkTotal;
    LinkRecord m_linkWindow;
    int m_byDirection = kHorizontal; // one byte: 0 an x coordinate, else a y coordinate

    // ---- Overrides, in slot order -----------------------------------------

    void Save(SaveContext& ctx) const override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;
    // A block version above 1 is refused.
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    // The base, then the total length and the window width as ints.
    void FoldConstantLinks() override;
    // The window's coordinate (ValueKind 10): right of the part, else left
    // of it, else at the margin of the side it overflows least; with the
    // panel's window and margin spaces. A length whose link has a value only
    // on the panel (or names no port) gives none of that kind.
    Value GetVarValue() override;
    // Ports 4 and 5: the link's value, else the own value (ValueKind 15).
    Value GetPortValue(int port) override;
    // Mode 0 when all six ports are unlinked, else 0xFF.
    int GetDownloadSize(DownloadContext& ctx) override;
    int GetType() const override { return kClassType; }
    int GetSaveSize(const SaveScope& scope) const override;
    std::string GetName() const override;
    // Its own sheet: the window page and the position page. Answers 1.
    int ShowProperties(UnitView* view) override;
    // The dashed box labelled "WinPos", only when shown.
    void Draw(platform::gui::Canvas& dc, int flag) override;
    PortTable GetPortTable() const override;
};

class CUnitXYTrend : public CUnit {
public:
    static constexpr int kClassType = records::PartType::XYTrend;
    static constexpr int kNameString = 57972; // "XYTrend"
    static constexpr uint16_t kBlockVersion = 1;
    static constexpr uint8_t kCode = records::DownloadCode::XYTrend;
    static constexpr int kSampleCount = 4;

    static constexpr int kPortHorDistance = 4;
    static constexpr int kPortVerDistance = 5;
    static constexpr int kPortPattern = 6;
    static constexpr int kPortColor = 7;
    static constexpr int kPortDataCount = 8;
    static constexpr int kPortPickOver = 9;
    static constexpr int kPortCount = 10;

    static constexpr int kPatternFold = 0;
    static constexpr int kPatternDot = 1;

    CUnitXYTrend();

    // ---- Fields, in declaration order -------------------------------------

    int m_nHorDistance = 0; // port 4
    int m_nVerDistance = 0; // port 5
    int m_nPickOver = 0;    // port 9: a bit signal; one byte in the download record
    int m_nDataCount = 0;   // port 8: 16 bits in the download record
    int m_nPattern = kPatternFold; // port 6: one byte in the download record
    ColorRef m_crColor = 0; // port 7
    LinkRecord m_linkHorDistance;
    LinkRecord m_linkVerDistance;
    LinkRecord m_linkPickOver;
    LinkRecord m_linkDataCount;
    LinkRecord m_linkPattern;
    LinkRecord m_linkColor;
    int m_nSampleX[kSampleCount] = {}; // preview only, in percent; never saved or downloaded
    int m_nSampleY[kSampleCount] = {};

    // ---- Overrides, in slot order -----------------------------------------

    void Save(SaveContext& ctx) const override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;
    // A block version above 1 is refused; the colour is snapped to the
    // panel's colours.
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    // The base, then the colour and the two distances.
    void FoldConstantLinks() override;
    // Pattern and colour: the link's value, else the own one; the distances,
    // the count and Pick Over only on the panel.
    Value GetPortValue(int port) override;
    // Mode 0 when all ten ports are unlinked, else 0xFF.
    int GetDownloadSize(DownloadContext& ctx) override;
    int GetType() const override { return kClassType; }
    int GetSaveSize(const SaveScope& scope) const override;
    std::string GetName() const override;
    // Its own sheet: the pattern, colour and position pages. Answers 1.
    int ShowProperties(UnitView* view) override;
    // Four sample points as a line or dots, only when shown.
    void Draw(platform::gui::Canvas& dc, int flag) override;
    PortTable GetPortTable() const override;

    // The four preview points in the part's rectangle, as Draw places them.
    void PreviewPoints(int (&x)[kSampleCount], int (&y)[kSampleCount]) const;
};

// Registers the window position and the XY trend with the registry.
void RegisterWndParts(UnitRegistry& registry);
