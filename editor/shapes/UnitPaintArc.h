// CUnitPaintArc: an elliptic arc or, with its pie flag set, a pie (the
// sector between the two radii, outlined and optionally filled). Its
// geometry is its own: the ellipse's rectangle and a start and an end point
// on it; the arc runs clockwise on the screen from the start to the end. The
// part's rectangle is the box of the drawn figure (GetArcBounds). The
// centre, the semi-axes and the two angles are derived from the ellipse and
// the points (SyncGeometry) after every change, so that the ports always
// report the figure as drawn.
#pragma once

#include "common/records/ClassTypes.h"
#include "editor/shapes/UnitPaint.h"
#include "platform/gui/Geometry.h"

class CUnitPaintArc : public CUnitPaint {
public:
    using Point = platform::gui::Point;
    using Rect = platform::gui::Rect;

    static constexpr int kClassType = records::PartType::Arc;
    static constexpr int kNameString = 149;  // "Arc"
    static constexpr int kPieString = 57877; // "Pie"
    static constexpr uint16_t kArcBlockVersion = 4;

    // Download codes.
    static constexpr uint8_t kArcCode = 0x09;       // width 1, nothing linked but the outline's place and look
    static constexpr uint8_t kLinkedArcCode = 0x0A;
    static constexpr uint8_t kOutlinePieCode = 0x0B; // pie, fill off: the outline mask
    static constexpr uint8_t kFilledPieCode = 0x0C;  // pie, Solid or Meek: outline and fill masks
    static constexpr uint8_t kPicturePieCode = 0x0D; // pie, Dot, Hatch, Linear or Centerar: a picture

    // Ports.
    static constexpr int kPortCenterX = 0;
    static constexpr int kPortCenterY = 1;
    static constexpr int kPortStyle = 2;
    static constexpr int kPortColor = 3;
    static constexpr int kPortAxisX = 4;
    static constexpr int kPortAxisY = 5;
    static constexpr int kPortWidth = 6;
    static constexpr int kPortStartAngle = 7;
    static constexpr int kPortEndAngle = 8;
    static constexpr int kFirstArcFillPort = 9;

    // Hit-test answers beyond the grips: the two end points.
    static constexpr int kHitStart = 11;
    static constexpr int kHitEnd = 12;
    // The angle of a point on the centre.
    static constexpr int kNoAngle = 0xFFFF;

    explicit CUnitPaintArc(const ProjectContext* project = nullptr);

    // ---- Fields, in declaration order -----------------------------------------

    int m_bPie = 0;
    ColorRef m_crStartHandle = 0x00FF00; // green
    ColorRef m_crEndHandle = 0x0000FF;   // red
    LinkRecord m_linkStartAngle;
    LinkRecord m_linkEndAngle;
    // The points' coordinates: saved, folded into a pie's record, shown by no port.
    LinkRecord m_linkStartX;
    LinkRecord m_linkStartY;
    LinkRecord m_linkEndX;
    LinkRecord m_linkEndY;
    Point m_ptStart;
    Point m_ptEnd;
    Rect m_rcEllipse;                    // the full ellipse's bounding rectangle
    Rect m_rcEllipseCommit;              // restore point of a drag, origin of a zoom
    Point m_ptStartCommit;
    Point m_ptEndCommit;
    // Derived by SyncGeometry. The angles are whole degrees 0..359, kNoAngle
    // for a point on the centre (saved as u16; ints here, as ports address them).
    Point m_ptCenter;
    int m_nAxisX = 0;
    int m_nAxisY = 0;
    int m_wStartAngle = 0;
    int m_wEndAngle = 0;
    double m_dPointRatio[4] = {0.0, 0.0, 0.0, 0.0}; // start X, start Y, end X, end Y in the parent

    // ---- Overrides -------------------------------------------------------------

    std::string GetName() const override;
    // Centre X and Y, line style, colour, the semi-axes, width, the start and
    // end angle, then the fill colour ports from 9.
    PortTable GetPortTable() const override;
    // The line links only: the links of the centre and the semi-axes stay
    // (nothing of the part's rectangle reaches a record), and so do the
    // angle links.
    void FoldConstantLinks() override;
    // The shape base's passes, then the four point links.
    void UnlinkUnits(const std::vector<CUnit*>& removed) override;
    void ResolveAttrLinks() override;
    void CollectLinkedVars(std::vector<CUnit*>& vars) override;

    void Save(SaveContext& ctx) const override;
    int GetSaveSize(const SaveScope& scope) const override;
    // Block versions 1 to 4; then SyncGeometry and CommitRect.
    void Load(platform::ByteReader& in, LoadContext& ctx) override;

    // The code of the record: 0x09 to 0x0D.
    uint8_t DownloadCode() const;
    // The box of a pie's record: GetArcBounds widened by the pen, one more
    // pixel on the left.
    Rect PieBox() const;
    // A pie's constant point links are folded into the points first.
    int GetDownloadSize(DownloadContext& ctx) override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;

    void Draw(platform::gui::Canvas& dc, int flag) override;
    // The line page, the arc and pie pages, the fill page of a pie, the
    // colour page and the position page; 1.
    int ShowProperties(UnitView* view) override;

    void SetLayoutMode(int mode, const UnitRect* parent) override;
    void Zoom(int originX, int originY, double sx, double sy) override;
    void ApplyLayout(const UnitRect& parent) override;
    void ScaleToScreen(double sx, double sy) override;
    void RestoreRect() override;
    void CommitRect() override;
    void BeginCreate(int x, int y) override;
    void EndCreate(UnitView* view, int x, int y, int* state) override;
    void DrawCreating(platform::gui::Canvas& dc, int x, int y) override;
    void Move(UnitView* view, int x0, int y0, int x1, int y1) override;
    // kHitStart, kHitEnd, then the grips, inside, outside.
    int HitTest(int x, int y) const override;
    int GetCursorAt(int x, int y) const override;
    // Grips 3..10 scale the ellipse and the points about the opposite side;
    // kHitStart and kHitEnd move their point along the ellipse. Without a
    // view nothing is drawn and no cursor set (the screen view's trial drag).
    void DragHandle(UnitView* view, int x0, int y0, int x1, int y1, int handle) override;
    void DrawHandles(platform::gui::Canvas& dc, bool focused) override;

    // ---- Geometry -------------------------------------------------------------

    // The box of the drawn figure: the sector from the start clockwise to the
    // end, centre included; the whole ellipse when the points are equal.
    virtual Rect GetArcBounds() const;
    // Puts *out on the ellipse, on the ray from the centre through (px, py);
    // leaves it as it is when that ray has no direction (the point on the
    // centre, or a flat ellipse).
    void PointOnEllipse(Point* out, int px, int py) const;
    // The centre, the semi-axes and the angles from the ellipse and the points.
    void SyncGeometry();
    // The angle of p seen from c in whole degrees, counter-clockwise from
    // the right with y pointing up; -1 when p is c.
    static int AngleOf(Point c, Point p);
    // The part's rectangle from GetArcBounds.
    void SetRectFromBounds();

private:
    void DrawEndHandle(platform::gui::Canvas& dc, Point p) const;
    void DrawFigure(platform::gui::Canvas& dc);
    void DrawSmoothPie(platform::gui::Canvas& dc);
    void ForEachPointLink(const std::function<void(LinkRecord&)>& f);
    void LoadOldFill(platform::ByteReader& in, LoadContext& ctx);
    // The pie record's mode by the operand bytes of its links.
    uint8_t PieMode(uint8_t code) const;
    void FoldPointLinks();
    void WriteArc(platform::ByteWriter& out, DownloadContext& ctx);
    void WritePie(platform::ByteWriter& out, DownloadContext& ctx);
    // The mask record of the part drawn in black on white with the line and
    // first fill colour given, the box cut out and inverted.
    void WriteDrawnMask(platform::ByteWriter& out, DownloadContext& ctx, ColorRef line, ColorRef fill);

    bool m_bBandShown = false; // the creation's rubber band is on the screen
};

// Runs the arc's sheet modally; answers the sheet's result.
int RunArcSheet(CUnitPaintArc& arc, UnitView* view);
