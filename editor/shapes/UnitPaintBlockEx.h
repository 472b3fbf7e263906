// CUnitPaintBlockEx: the polygon block, a closed polygon filled in its back
// colour with a band of it, measured from one side of its rectangle,
// painted in the block colour: a level that rises, falls or grows sideways
// inside any outline. It takes the vertices, their entry by clicks and
// their editing from the polyline part; of the shape base it uses the line
// colour (frame colour), the line style and the Solid colour (back colour).
// Its outline is one pixel wide; the line width, fill flag and fill kind
// stay in the record unused.
#pragma once

#include <array>

#include "common/records/ClassTypes.h"
#include "editor/shapes/UnitPaintFold.h"

class CUnitPaintBlockEx : public CUnitPaintFold {
public:
    static constexpr int kClassType = records::PartType::BlockEx;
    static constexpr int kToolIndex = 73;
    static constexpr uint16_t kBlockVersion = 0;
    static constexpr uint8_t kDownloadCode = 0x49;
    // Directions of the band: from the top, the bottom, the left, the right.
    static constexpr int kUpDown = 0;
    static constexpr int kDownUp = 1;
    static constexpr int kLeftRight = 2;
    static constexpr int kRightLeft = 3;

    // The block colour is the first colour of the project's panel palette,
    // black when it has none.
    explicit CUnitPaintBlockEx(const ProjectContext* project = nullptr);

    // ---- Fields, in declaration order ------------------------------------

    int m_nBlock = 0;          // the block height: the band's thickness in pixels
    LinkRecord m_linkBlock;
    int m_nDirection = kUpDown;
    ColorRef m_crBlock = 0;    // the block colour
    LinkRecord m_linkBlockColor;

    std::string GetName() const override;
    // X, Y, height, width, block height, frame, back and block colour.
    PortTable GetPortTable() const override;
    // The table's ports; any other port no value with ValueKind::None.
    Value GetPortValue(int port) override;
    // Each of the eight links by its value's kind: the geometry and the
    // block height as ints, the three colours as colours.
    void FoldConstantLinks() override;

    // The polyline's record, then u16 version 0, u32 block height, u32
    // block colour, u8 direction and the two links.
    void Save(SaveContext& ctx) const override;
    int GetSaveSize(const SaveScope& scope) const override;
    void Load(platform::ByteReader& in, LoadContext& ctx) override;

    // Code 0x49: geometry, direction, block height, the three colours (each
    // with its operand in mode 0xFF), u16 vertex count and the closed
    // vertex list relative to the rectangle.
    int GetDownloadSize(DownloadContext& ctx) override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;

    // The closed polygon in the back colour with a one-pixel frame, and the
    // band of m_nBlock modulo the height inside it in the block colour.
    void Draw(platform::gui::Canvas& dc, int flag) override;
    // The block page, the colour page and the position page; a part with a
    // template kind runs its template's sheet instead when it has one.
    int ShowProperties(UnitView* view) override;

    // The band of the preview in the shown rectangle: empty for none.
    UnitRect BandRect() const;

private:
    // The vertices closed: the first repeated at the end unless it is there.
    std::vector<Point> Closed(std::vector<Point> points) const;
    // The eight links of the record, in record order.
    std::array<const LinkRecord*, 8> DownloadLinks() const;
};

// Runs the polygon block's sheet modally; answers the sheet's result.
int RunBlockExSheet(CUnitPaintBlockEx& block, UnitView* view);
