// CUnitPaintLine: one straight line. Its rectangle holds the line from
// (x, y) to (x + width, y + height); width and height may be negative, so
// the line points whichever way it was drawn. It has the outline of the
// shape base and no fill; its saved record is the shape base's alone.
#pragma once

#include "common/records/ClassTypes.h"
#include "editor/shapes/UnitPaint.h"

class CUnitPaintLine : public CUnitPaint {
public:
    static constexpr int kClassType = records::PartType::Line;
    static constexpr int kNameString = 168;      // "Line"
    static constexpr int kToolIndex = 0;
    static constexpr uint8_t kDownloadCode = 0x00;
    // The grips of the two ends, as the screen view's resize names them.
    static constexpr int kGripStart = kGripTopLeft;
    static constexpr int kGripEnd = kGripBottomRight;

    explicit CUnitPaintLine(const ProjectContext* project = nullptr);

    std::string GetName() const override;
    // X, Y, height, width, then line style, width and colour.
    PortTable GetPortTable() const override;

    // The lightening ratio of the line colour (-100..100), set by the line
    // page: it lives in the Meek ratio word, and a line with a light other
    // than 0 saves its fill block in the Meek form, so that it survives.
    int Light() const { return m_fill.MeekRatio(); }
    void SetLight(int light) { m_fill.word[1] = static_cast<uint32_t>(light); }
    // The colour the panel shows: the line colour (through its link) lightened.
    ColorRef ShownColor();

    // The line page, the colour page and the position page; a line with a
    // template kind runs its template's sheet instead when it has one.
    int ShowProperties(UnitView* view) override;

    // Code 0x00: code, mode, children, the shapes' shared section with the
    // lightened line colour.
    int GetDownloadSize(DownloadContext& ctx) override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;

    // From (x, y) to (x + width, y + height) with a pen of the line style,
    // width and shown colour; width, height and line width through their links.
    void Draw(platform::gui::Canvas& dc, int flag) override;
    // A grip square at each end.
    void DrawHandles(platform::gui::Canvas& dc, bool primary) override;
    // kGripStart or kGripEnd on a grip, kHitInside within the grip
    // half-size of the line, else kHitNone.
    int HitTest(int x, int y) const override;
    // Ends a creation (state 1 spans the line to the point) or a drag and
    // commits the rectangle as it is: the line keeps its direction.
    void EndCreate(UnitView* view, int x, int y, int* state) override;
    // The rubber band: the old line inverted away, the new one inverted on.
    void DrawCreating(platform::gui::Canvas& dc, int x, int y) override;
    // kGripStart moves the start, any other grip the end; the other end stays.
    void DragHandle(UnitView* view, int x0, int y0, int x1, int y1, int handle) override;

protected:
    int SavedFillKind() const override;

private:
    void InvertLine(platform::gui::Canvas& dc) const;
};

// Runs the line's sheet modally; answers the sheet's result.
int RunLineSheet(CUnitPaintLine& line, UnitView* view);
