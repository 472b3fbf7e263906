// CUnitScatrix: the XY poly map. A framed box in which the panel plots
// points whose X and Y values it reads from registers, as a polyline, as
// marks or both. The X and Y values lie in one shared buffer or in two; the
// buffer size may come from its link, and redrawing may be driven by
// registers. In the editor it shows four sample points. Usually the first
// member of a template part that its property plug-in edits.
//
// To the panel it goes as record 0x5B, always with operand references.
#pragma once

#include <cstdint>
#include <string>

#include "common/records/ClassTypes.h"
#include "common/records/RecordCodes.h"
#include "editor/model/Unit.h"

class UnitRegistry;

class CUnitScatrix : public CUnit {
public:
    static constexpr int kClassType = records::PartType::XYPolyMap;
    static constexpr int kNameString = 58065; // "XY Poly Map"
    static constexpr uint16_t kBlockVersion = 1;
    static constexpr uint8_t kCode = records::DownloadCode::XYPolyMap;
    static constexpr int kSampleCount = 4;

    static constexpr int kPortFirstScan = 4;
    static constexpr int kPortFrameColor = 5;
    static constexpr int kPortBackColor = 6;
    static constexpr int kPortFoldColor = 7;
    static constexpr int kPortPointColor = 8;
    static constexpr int kPortDrawMode = 9;
    static constexpr int kPortBufferSize = 10;
    static constexpr int kPortXPickData = 11;
    static constexpr int kPortYPickData = 12;
    static constexpr int kPortXDataAddress = 13;
    static constexpr int kPortYDataAddress = 14;
    static constexpr int kPortDrawAgain = 15;
    static constexpr int kPortCount = 16;

    // Draw styles and mark shapes.
    static constexpr int kStyleFold = 0;
    static constexpr int kStyleMarks = 1;
    static constexpr int kStyleBoth = 2;
    static constexpr int kShapeSquare = 0;
    static constexpr int kShapeCircle = 1;

    // A value format: two codes (set by the plug-in, read by the panel) and
    // the upper and lower bounds of the axis.
    struct ValueFormat {
        int first = 0;
        int second = 0;
        int upper = 100;
        int lower = 0;
    };

    CUnitScatrix();

    // ---- Fields, in declaration order -------------------------------------

    int m_bDynamicSize = 0;      // one byte: the buffer size comes from its link
    int m_nBufferSize = 100;     // port 10
    LinkRecord m_linkBufferSize;
    int m_bShareBuffer = 1;      // X and Y in one buffer: no separate Y addresses
    int m_nXPickReg = 0;
    int m_nYPickReg = 0;
    int m_nXPickData = 0;        // port 11
    LinkRecord m_linkXPickData;
    int m_nXDataAddress = 0;     // port 13
    LinkRecord m_linkXDataAddress;
    int m_nYPickData = 0;        // port 12
    LinkRecord m_linkYPickData;
    int m_nYDataAddress = 0;     // port 14
    LinkRecord m_linkYDataAddress;
    ValueFormat m_xFormat;
    ValueFormat m_yFormat;
    int m_nDrawStyle = kStyleBoth;
    int m_bRegisterControl = 0;  // port 15 "Draw again": redrawing and draw mode by registers
    LinkRecord m_linkDrawAgain;
    int m_nDrawMode = 2;         // port 9
    LinkRecord m_linkDrawMode;
    int m_nFirstScan = 0;        // port 4: only its link is saved
    LinkRecord m_linkFirstScan;
    int m_bTransparent = 1;      // the box is not filled
    ColorRef m_crFrame = 0;      // port 5
    LinkRecord m_linkFrame;
    ColorRef m_crBack = 0xFFFFFF; // port 6
    LinkRecord m_linkBack;
    ColorRef m_crPoint = 0;      // port 8
    LinkRecord m_linkPoint;
    int m_nPointSize = 4;        // half the side of a mark
    int m_nPointShape = kShapeSquare; // one byte
    ColorRef m_crFold = 0;       // port 7
    LinkRecord m_linkFold;
    int m_nLineWidth = 1;
    int m_nLineStyle = 0;        // one byte: the polyline's pen style
    int m_nSampleX[kSampleCount] = {}; // preview only, in percent; never saved or downloaded
    int m_nSampleY[kSampleCount] = {};

    // ---- Overrides, in slot order -----------------------------------------

    void Save(SaveContext& ctx) const override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;
    // A block version above 1 is refused. The first-scan value reads 0.
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    // The base, then the four colours, the draw mode and the buffer size.
    void FoldConstantLinks() override;
    Value GetPortValue(int port) override;
    // Sets the mode byte 0xFF.
    int GetDownloadSize(DownloadContext& ctx) override;
    int GetType() const override { return kClassType; }
    int GetSaveSize(const SaveScope& scope) const override;
    std::string GetName() const override;
    // The template plug-in's sheet when it shows one; else the position page alone. Answers 1.
    int ShowProperties(UnitView* view) override;
    // The frame, then the polyline, the marks or both, only when shown.
    void Draw(platform::gui::Canvas& dc, int flag) override;
    PortTable GetPortTable() const override;

    // The four preview points in the part's rectangle, as Draw places them.
    void PreviewPoints(int (&x)[kSampleCount], int (&y)[kSampleCount]) const;
};

// Registers the XY poly map's class type with the registry.
void RegisterScatrixParts(UnitRegistry& registry);
