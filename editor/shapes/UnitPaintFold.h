// CUnitPaintFold: a chain of straight segments through a list of vertices.
// Open, it is a polyline; closed, a polygon filled with any fill kind of the
// shape base. The vertices are kept relative to the part's rectangle, each
// coordinate 0..kExtent from its left or top edge to its right or bottom
// edge, so moving or sizing the rectangle moves and stretches the figure.
// While the part is entered, click by click, they are screen coordinates.
//
// The screen view asks whether a part takes several clicks with
// dynamic_cast<CUnitPaintFold*>; the polygon block derives from it.
#pragma once

#include <vector>

#include "common/records/ClassTypes.h"
#include "editor/shapes/UnitPaint.h"
#include "platform/gui/Geometry.h"

class CUnitPaintFold : public CUnitPaint {
public:
    using Point = platform::gui::Point;

    static constexpr int kClassType = records::PartType::Fold;
    static constexpr int kNameString = 164;     // "Fold"
    static constexpr uint16_t kFoldBlockVersion = 4;
    static constexpr int kExtent = 1000000;     // a normalised coordinate at the far edge
    static constexpr uint8_t kCodePolygon = 0x03;
    static constexpr uint8_t kCodePolyline = 0x04;
    static constexpr uint8_t kCodeOutlineMask = 0x0B;
    static constexpr uint8_t kCodeFillMask = 0x0C;
    static constexpr uint8_t kCodePicture = 0x0D;
    static constexpr size_t kMaxNativePoints = 255; // the native record counts them in one byte

    explicit CUnitPaintFold(const ProjectContext* project = nullptr);

    // ---- Fields, in declaration order ------------------------------------

    std::vector<Point> m_points;  // normalised vertices; screen coordinates while entered
    int m_bOpen = 1;              // 1 polyline; 0 polygon (the last vertex joins the first)
    Point m_ptLast;               // the end of the rubber band while entered
    ColorRef m_crFold = 0xFFFFFF; // kept in the record, used by nothing

    std::string GetName() const override;
    // Open: x, y, line style, colour. Closed: x, y, frame style, colour, the
    // fill flag, the fill colour ports from 5.
    PortTable GetPortTable() const override;
    // The geometry, the line style (one byte), width and colour; the fill
    // flag and colours only when the first vertex differs from the last.
    void FoldConstantLinks() override;

    // The shape base's block, then u16 version 4, u8 open flag, u32 m_crFold,
    // u32 vertex count and the vertices; versions 1 to 3 are read too.
    void Save(SaveContext& ctx) const override;
    int GetSaveSize(const SaveScope& scope) const override;
    void Load(platform::ByteReader& in, LoadContext& ctx) override;

    // The record code the figure downloads as: native 0x04 or 0x03, or a
    // picture form 0x0B, 0x0C or 0x0D.
    uint8_t DownloadCode();
    // The box of the picture forms: the shown rectangle widened by half the line width.
    UnitRect PictureBox();
    int GetDownloadSize(DownloadContext& ctx) override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;

    void Draw(platform::gui::Canvas& dc, int flag) override;
    // The line page, the colour page, the vertex page, for a polygon the fill
    // page, and the position page; a part with a template kind runs its
    // template's sheet instead when it has one.
    int ShowProperties(UnitView* view) override;

    // ---- Entry and editing --------------------------------------------------

    // Appends the point (screen coordinates); the rubber band starts there.
    void BeginCreate(int x, int y) override;
    // The rubber band from the last vertex, inverted away and on again.
    void DrawCreating(platform::gui::Canvas& dc, int x, int y) override;
    // State 1 (a vertex placed): the rectangle spans the vertices so far and
    // the entry goes on. Any other state commits the rectangle; state 0.
    void EndCreate(UnitView* view, int x, int y, int* state) override;
    // Ends the entry: the rectangle spans the vertices and is committed; a
    // last vertex equal to the first closes the figure and is dropped;
    // every vertex is normalised. State 0.
    void EndCreateByDblClk(UnitView* view, int x, int y, int* state) override;
    // CUnit's, with the move cursor.
    void Move(UnitView* view, int x0, int y0, int x1, int y1) override;
    // CUnit's, then the cached fill is rendered again.
    void DragHandle(UnitView* view, int x0, int y0, int x1, int y1, int handle) override;

    // ---- Vertices -----------------------------------------------------------

    // The vertices in pixels from the rectangle's top-left corner, with its
    // width and height as stored.
    std::vector<Point> RelativePoints() const;
    // The vertices on the screen, in the shown rectangle.
    std::vector<Point> ScreenPoints() const;
    // The smallest box that holds the points (x, y the least coordinates,
    // width and height the extents); empty for none.
    static UnitRect BoundsOf(const std::vector<Point>& points);
    // The vertices become `points` (screen coordinates) normalised to `box`;
    // an extent of 0 gives 0.
    void SetNormalised(std::vector<Point> points, const UnitRect& box);
    // True when the figure has vertices and its last equals its first.
    bool EndsAtStart() const;
    // The vertices become `points` (pixels from the rectangle's top-left
    // corner, as the vertex page lists them): the rectangle moves and sizes
    // to span them where they lie, and the figure is normalised to it.
    void SetRelativePoints(const std::vector<Point>& points);
    // Turns the figure by `degrees` (counter-clockwise) about the
    // rectangle's x and y; the rectangle takes the size of the turned
    // figure and keeps its x and y.
    void RotateAboutOrigin(double degrees);
    // A point turned about a centre, y pointing up, its distance and
    // coordinates truncated.
    static Point RotatePoint(const Point& p, const Point& centre, double degrees);

protected:
    CUnitPaintFold(int classType, const ProjectContext* project);

    // A normalised coordinate from a distance to the origin and an extent
    // (rounded up: the pixel it came from is what Denormalise gives back),
    // and back (truncated); 64-bit products, results kept within int.
    static int Normalise(int64_t distance, int64_t extent);
    static int Denormalise(int64_t extent, int64_t value);

private:
    void LoadOldFoldFill(platform::ByteReader& in, uint16_t version);
    std::vector<Point> PointsIn(const UnitRect& r) const;

    // The download forms (UnitPaintFoldDownload.cpp).
    int NativeSize(const DownloadContext& ctx) const;
    int PictureSize(const DownloadContext& ctx, uint8_t code);
    void WriteNative(platform::ByteWriter& out, DownloadContext& ctx);
    void WritePicture(platform::ByteWriter& out, DownloadContext& ctx, uint8_t code);
    // The mask of the figure drawn with a white pen of the line width and
    // `brush` (null: a hollow figure, open as a polyline), or the fill alone.
    enum class MaskKind { Outline, OutlineAndFill, FillOnly };
    void WriteMask(platform::ByteWriter& out, DownloadContext& ctx, const UnitRect& box, MaskKind kind);

    uint8_t m_downCode = kCodePolyline; // the code GetDownloadSize chose
};

// Runs the polyline's sheet modally; answers the sheet's result.
int RunFoldSheet(CUnitPaintFold& fold, UnitView* view);
