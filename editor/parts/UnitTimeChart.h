// CUnitTimeChart: the time chart. A chart area with a time axis divided into
// time scales, a value axis divided into Y scales, an optional grid, and
// chart lines whose values the panel collects itself; the pick ports tell
// the panel where the collected values lie (pick mode 1: from the address in
// Base on; pick mode 0: between Pick Head and Pick Tail).
//
// It has no tool and no sheet of its own: a chart comes into a screen only
// by being read, and its properties go through the template plug-in. In the
// editor it draws its grid or axes and one sample line per chart line. To
// the panel it goes as the time chart record (code 0x58).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/chart/TimeChartFrame.h"
#include "common/records/ClassTypes.h"
#include "common/records/RecordCodes.h"
#include "editor/model/Unit.h"
#include "platform/gui/Geometry.h"

class UnitRegistry;

// One time scale or Y scale: its value and its link.
struct TimeScaleEntry {
    int value = 0;
    LinkRecord link;
};

// The Y scales and the value range of a chart line.
struct TimeChartScale {
    int flag = 0;        // one byte in the file and the download
    int valueType = 0;   // how the panel reads the limits: 0 signed, 1 and 3 unsigned, 2 float; one byte
    uint32_t limitB = 0;
    uint32_t limitA = 0;
    int extra = 0;       // one byte; kept in the project file only
    std::vector<TimeScaleEntry> yScales; // the chart's m entries
};

// One chart line.
struct TimeChartItem {
    static constexpr int kSampleCount = 6;
    static constexpr size_t kTextSize = 32;

    ColorRef color = 0;
    int drawMode = 0;                       // 0 polyline, 1 squares, 2 columns; one byte
    std::unique_ptr<TimeChartScale> scale;  // none: the line has no scale and no ports
    std::array<uint8_t, kTextSize> text{};  // kept in the project file only
    int samples[kSampleCount] = {};         // preview only, in percent; never saved or downloaded

    // A line with its preview samples drawn from the preview random source.
    TimeChartItem();
};

class CUnitTimeChart : public CUnit {
public:
    static constexpr int kClassType = records::PartType::TimeChart;
    static constexpr uint8_t kDownloadCode = records::DownloadCode::TimeChart;
    static constexpr uint16_t kBlockVersion = 1;
    static constexpr int kNameString = 58019; // "Time Chart"
    static constexpr int kDefaultSize = 100;
    static constexpr int kPortBase = 4;
    static constexpr int kFirstTimeScalePort = 5;

    // A chart outside any project (black grid on white), or one of
    // `project` with the grid and background of its panel palette.
    CUnitTimeChart();
    explicit CUnitTimeChart(const ProjectContext* project);
    ~CUnitTimeChart() override;

    // ---- Members, in declaration order -----------------------------------

    ColorRef m_crGrid = 0x000000;
    ColorRef m_crBack = 0xFFFFFF;
    ColorRef m_crAxis = 0;
    LinkRecord m_linkPickInfo;
    LinkRecord m_linkPickHead;
    LinkRecord m_linkPickTail;
    std::vector<std::unique_ptr<TimeChartItem>> m_items; // the chart lines, in order
    std::vector<TimeScaleEntry> m_pScales;                // the n time scales
    int m_bGrid = 1;
    int m_nGridDivX = 5;        // grid lines per time-scale step
    int m_nGridDivY = 5;        // grid lines per Y-scale step
    int m_nPickSubMode = 0;     // one byte
    int m_nPickParam = 1;
    int m_nLabelBits = 1;
    int m_nSpan = 30;
    int m_nScaleCount = 6;      // n: the entries of m_pScales
    int m_nSavedA = 0;          // kept in the project file only
    int m_nPickMode = 1;        // one byte; 0 brings the sub-mode, its parameter, Pick Head and Pick Tail
    int m_nValueA = 10;
    int m_nYScaleCount = 6;     // m: the Y scales of every line with a scale
    int m_nSavedB = 0;          // kept in the project file only
    int m_nBase = 0;
    LinkRecord m_linkBase;
    int m_nPickAddress = 0;
    LinkRecord m_linkPickAddress;
    int m_nPickInfo = 0;
    int m_nPickHead = 0;
    int m_nPickTail = 0;

    // ---- Overrides, in slot order -----------------------------------------

    void Save(SaveContext& ctx) const override;
    // Refuses a chart of more than 255 lines, time scales or Y scales, which
    // the record counts in a byte each (DownloadError).
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;
    // Versions 0 and 1; every count is checked against the bytes left
    // before anything is sized; a newer version is refused.
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    // Base, Pick Head and Pick Tail: the link's value, else the field (kind
    // 10). The scales and the pick address and info exist only on the panel
    // (kind 17).
    Value GetPortValue(int port) override;
    // 9 + n + m x (lines with a scale).
    int GetPortCount() const override;
    // Always mode 0xFF.
    int GetDownloadSize(DownloadContext& ctx) override;
    bool GetPort(int port, int** value, LinkRecord** link) override;
    uint8_t PortIndexOf(const int* value) const override;
    int GetType() const override { return kClassType; }
    int GetSaveSize(const SaveScope& scope) const override;
    void GetPortInfo(std::vector<PortInfo>& out) const override;
    std::string GetName() const override;
    // Unless hidden: the grid or the axes, then each line's sample points.
    void Draw(platform::gui::Canvas& dc, int flag) override;
    // Ports 0 to 4 (the geometry and Base); the others follow the scales and lines.
    PortTable GetPortTable() const override;

    // ---- New operations -------------------------------------------------------

    // m := a + 1: every line with a scale gets a + 1 new Y scales, unlinked at 0.
    virtual void SetItemScaleCount(int a);
    // n := a + 1: a + 1 new time scales, unlinked at 0.
    virtual void SetScaleCount(int a);

    int LinesWithScale() const;

private:
    // The value and link of a port after Base, none past the last.
    TimeScaleEntry* ScaleEntry(int port);
    bool PickPort(int port, int** value, LinkRecord** link);
    void LoadBlock(platform::ByteReader& in, LoadContext& ctx, uint16_t version);
    void LoadLines(platform::ByteReader& in, LoadContext& ctx);
    void SaveLines(SaveContext& ctx) const;
    int LinesSaveSize(const SaveScope& scope) const;
    // The record counts lines, time scales and Y scales in a byte each.
    void CheckDownloadCounts() const;
    // The grid or the axes as the runtime draws them too.
    TimeChartFrame Frame() const;
    void DrawLines(platform::gui::Canvas& dc, const platform::gui::Rect& q) const;
};

void RegisterTimeChartParts(UnitRegistry& registry);
