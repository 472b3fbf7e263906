// CPageBenchmark (dialog 29074): the two axes of a Benchmark statement (data
// type, maximum, minimum, segments and the segment value derived from
// them), its function id, ratio and ratio interval. The sheet builder fills
// the members from the statement before the sheet runs; OK and Apply write
// them back into the sheet's statement.
#pragma once

#include "platform/gui/PropertySheet.h"

class CPageBenchmark : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 29074;
    static constexpr int kMaxSegments = 255;
    static constexpr int kMaxControl = 0xFFFF; // a u16 in the record

    // The controls of one axis.
    struct AxisIds {
        int type;     // "Dec", "Hex", "Float", "Unsigned"
        int max;
        int min;
        int segments;
        int segValue; // read-only
    };
    static constexpr AxisIds kHor{9015, 9021, 9022, 23012, 1000};
    static constexpr AxisIds kVer{9016, 23013, 23014, 9328, 9024};
    static constexpr int kIdControl = 1354;
    static constexpr int kIdRatio = 1001;
    static constexpr int kIdRatioInterval = 1299;

    // One axis as the page holds it: the type's index and the stored 32 bits.
    struct Axis {
        int type = 0;
        int max = 0;
        int min = 0;
        int segments = 0;
        int segValue = 0;
    };

    CPageBenchmark();

    Axis m_hor;
    Axis m_ver;
    int m_nControl = 0;
    int m_nRatio = 0;
    int m_nRatioInterval = 0;

    // Shows maximum, minimum and segment value of each axis in its type
    // ("%d", "%X", "%f", "%u").
    bool OnInitDialog() override;
    // Reads every field (an axis's values in the type chosen for it),
    // refusing a text that is no number of its type, segments outside 1 to
    // 255 and a function id outside 0 to 65535 with the statement pages'
    // refusal; then derives each segment value (BenchmarkSegmentValue),
    // shows it, and the statement takes everything.
    bool OnApply() override;

private:
    void ShowAxis(const AxisIds& ids, const Axis& axis);
    bool ReadAxis(const AxisIds& ids, Axis& axis);
};
