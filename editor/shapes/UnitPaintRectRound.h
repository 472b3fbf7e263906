// CUnitPaintRectRound: the rectangle with rounded corners. It is the
// rectangle in its ports, port values, folding and sheet values; it adds the
// size of the corner ellipse, saved in its class block and written after the
// rectangle's fields in its native record (0x4D). Its picture form (0x0D)
// carries a mask that keeps the rounded corners of its box transparent.
#pragma once

#include "common/records/ClassTypes.h"
#include "editor/shapes/UnitPaintRect.h"

class CUnitPaintRectRound : public CUnitPaintRect {
public:
    static constexpr int kClassType = records::PartType::RectRound;
    static constexpr int kNameString = 57936; // "Round Rect"
    static constexpr uint16_t kRoundBlockVersion = 4;
    static constexpr uint8_t kNativeCode = 0x4D;
    static constexpr int kDefaultCorner = 10;

    explicit CUnitPaintRectRound(const ProjectContext* project = nullptr);

    // The width and height of the corner ellipse in pixels.
    int m_nCorner = kDefaultCorner;

    std::string GetName() const override;

    // The shape base's block, then u16 block version 4 and u32 corner.
    // Version 3 holds no corner (10); versions 1 and 2 hold the rectangle's
    // old fill fields instead.
    void Save(SaveContext& ctx) const override;
    int GetSaveSize(const SaveScope& scope) const override;
    void Load(platform::ByteReader& in, LoadContext& ctx) override;

    // The box of the picture: the rectangle widened by (line width - 1) >> 1
    // on every side.
    UnitRect RoundPictureBox() const;
    // The picture's mask, a one-bit bitmap of the box: set outside the
    // rounded shape and on its outline, clear inside.
    platform::gui::Bitmap PictureMask() const;
    // The rectangle's record, with the corner after its fields natively.
    int GetDownloadSize(DownloadContext& ctx) override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;

    // The corner clamped to the rectangle's width and height; square
    // corners for a corner of 0 or less.
    void Draw(platform::gui::Canvas& dc, int flag) override;
    // The rubber band: the rounded rectangle of the last position inverted
    // away, the rectangle spanned to the mouse, the new one inverted on.
    void DrawCreating(platform::gui::Canvas& dc, int x, int y) override;
    // The line page, the corner page, the colour page, the fill page and the
    // position page; a part with a template kind runs its template's sheet
    // instead when it has one.
    int ShowProperties(UnitView* view) override;

private:
    void InvertBand(platform::gui::Canvas& dc) const;
};
