// CUnitPaintEllipse: the ellipse (a circle when width and height are equal)
// inscribed in the part's rectangle, with the outline and fill of the shape
// base and the rectangle's ports. Downloaded natively (0x06: centre and
// semi-axes) unless its fill is on and of a kind other than Solid and Meek:
// then as a picture (0x0D) with a mask that keeps the corners of its box
// transparent.
#pragma once

#include "common/records/ClassTypes.h"
#include "editor/shapes/UnitPaint.h"

class CUnitPaintEllipse : public CUnitPaint {
public:
    static constexpr int kClassType = records::PartType::Ellipse;
    static constexpr int kNameString = 57841;  // "Ellipse/Circle"
    static constexpr int kSheetCaption = 157;  // "Ellipse"
    static constexpr uint16_t kEllipseBlockVersion = 3;
    static constexpr uint8_t kNativeCode = 0x06;

    explicit CUnitPaintEllipse(const ProjectContext* project = nullptr);

    std::string GetName() const override;
    // 0..6 of the shape base, 7 the fill flag, the fill colour ports from 8.
    PortTable GetPortTable() const override;
    // The shape base's folding, then the fill flag and the fill colours.
    void FoldConstantLinks() override;

    // The shape base's block, then u16 block version 3; versions 1 and 2
    // carry the ellipse's old fill fields.
    void Save(SaveContext& ctx) const override;
    int GetSaveSize(const SaveScope& scope) const override;
    void Load(platform::ByteReader& in, LoadContext& ctx) override;

    // True when the record is the picture form: the fill on and its kind
    // neither Solid nor Meek (a kind outside 0..5 too).
    bool DownloadsAsPicture() const;
    // The box of the picture: the rectangle widened by (line width - 1) >> 1
    // on every side.
    UnitRect PictureBox() const;
    // The picture's mask, a one-bit bitmap of the box: white (set) in the
    // corners outside the ellipse, black inside it.
    platform::gui::Bitmap PictureMask() const;
    int GetDownloadSize(DownloadContext& ctx) override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;

    // Nothing when hidden, or when the fill is on with a kind outside 0..5.
    void Draw(platform::gui::Canvas& dc, int flag) override;
    // The rubber band: the band of the last position inverted away, the
    // rectangle spanned to the mouse, the band of the new one inverted on.
    void DrawCreating(platform::gui::Canvas& dc, int x, int y) override;
    // The line page, the colour page (fill flag, fill colour, frame colour),
    // the fill page and the position page; an ellipse with a template kind
    // runs its template's sheet instead when it has one.
    int ShowProperties(UnitView* view) override;
    // CUnit's, then the cached fill is rendered again.
    void DragHandle(UnitView* view, int x0, int y0, int x1, int y1, int handle) override;

private:
    void WriteNative(platform::ByteWriter& out, DownloadContext& ctx);
    // The Linear or Centerar fill through the cache, shown only inside the ellipse.
    void DrawGradient(platform::gui::Canvas& dc, const UnitRect& r);
    void InvertBand(platform::gui::Canvas& dc) const;
};

// Runs the ellipse's sheet modally; answers the sheet's result.
int RunEllipseSheet(CUnitPaintEllipse& ellipse, UnitView* view);
