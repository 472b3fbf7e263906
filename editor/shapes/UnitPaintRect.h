// CUnitPaintRect: the rectangle shape, an axis-aligned rectangle with the
// outline and fill of the shape base. Downloaded natively (0x01) unless its
// fill is on and of a kind the panel cannot draw (Dot, Hatch, Linear,
// Centerar): then as a picture (0x0D) that carries only the X and Y links.
#pragma once

#include "common/records/ClassTypes.h"
#include "editor/shapes/UnitPaint.h"

namespace platform::gui {
class PropertyPage;
}

class CUnitPaintRect : public CUnitPaint {
public:
    static constexpr int kClassType = records::PartType::Rect;
    static constexpr int kNameString = 163; // "Rectangle"
    static constexpr uint16_t kRectBlockVersion = 3;
    static constexpr uint8_t kNativeCode = 0x01;

    explicit CUnitPaintRect(const ProjectContext* project = nullptr);

    std::string GetName() const override;
    // 0..6 of the shape base, 7 the fill flag, the fill colour ports from 8.
    PortTable GetPortTable() const override;
    // The shape base's folding, then the fill flag and the fill colours.
    void FoldConstantLinks() override;

    // The shape base's block, then u16 block version 3; versions 1 and 2
    // carry the rectangle's old fill fields.
    void Save(SaveContext& ctx) const override;
    int GetSaveSize(const SaveScope& scope) const override;
    void Load(platform::ByteReader& in, LoadContext& ctx) override;

    // True when the record is the picture form.
    bool DownloadsAsPicture() const;
    // The box of the picture: the rectangle widened by the line width.
    UnitRect PictureBox() const;
    int GetDownloadSize(DownloadContext& ctx) override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;

    void Draw(platform::gui::Canvas& dc, int flag) override;
    // The line page, the colour page, the fill page and the position page; a
    // rectangle with a template kind runs its template's sheet instead when
    // it has one.
    int ShowProperties(UnitView* view) override;
    // CUnit's, then the cached fill is rendered again.
    void DragHandle(UnitView* view, int x0, int y0, int x1, int y1, int handle) override;

protected:
    // The rounded rectangle: its own class type on the rectangle's fields.
    CUnitPaintRect(int classType, const ProjectContext* project);
    // Code, mode, children, the shared section and the fill fields.
    void WriteNative(platform::ByteWriter& out, DownloadContext& ctx, uint8_t code);
};

// Runs the rectangle's sheet modally, captioned with the part's name, with
// `ownPage` (the rounded rectangle's corner page) after the line page when
// given; answers the sheet's result.
int RunRectSheet(CUnitPaintRect& rect, UnitView* view, platform::gui::PropertyPage* ownPage = nullptr);
