// CUnitBlock: a block of solid colour inside an area of the screen. The
// part's rectangle is the area; the block has a size of its own and sits at
// the left, centre or right and the top, middle or bottom of the area. The
// alignments, the block size and the colour can each be bound, so that the
// panel moves, resizes and recolours the block while it runs.
//
// To the panel it goes as the filled-block record (code 0x33).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "common/records/ClassTypes.h"
#include "common/records/RecordCodes.h"
#include "editor/model/Unit.h"
#include "platform/gui/Geometry.h"

class UnitRegistry;

class CUnitBlock : public CUnit {
public:
    static constexpr int kClassType = records::PartType::Block;
    static constexpr uint8_t kDownloadCode = records::DownloadCode::Block;
    static constexpr uint16_t kBlockVersion = 1;
    static constexpr int kSheetCaption = 129; // "Block"

    // Alignments.
    static constexpr int kAlignNear = 0;   // left, top
    static constexpr int kAlignCentre = 1; // centre, middle
    static constexpr int kAlignFar = 2;    // right, bottom

    // Ports after the area's four.
    static constexpr int kPortHAlign = 4;
    static constexpr int kPortVAlign = 5;
    static constexpr int kPortColor = 6;
    static constexpr int kPortBlockHeight = 7;
    static constexpr int kPortBlockWidth = 8;
    static constexpr int kPortCount = 9;

    // A block outside any project: its colour the inverse of a white screen.
    CUnitBlock();
    // A block of `project` (none: of no project), its colour the panel's
    // inverse of the screen background.
    explicit CUnitBlock(const ProjectContext* project);

    // ---- Fields, in declaration order ------------------------------------

    int m_nBlockWidth = 0;               // port 8
    int m_nBlockHeight = 0;              // port 7
    int m_nHAlign = kAlignCentre;        // one byte; port 4
    int m_nVAlign = kAlignCentre;        // one byte; port 5
    ColorRef m_crColor = 0;              // port 6
    LinkRecord m_linkBlockWidth;
    LinkRecord m_linkBlockHeight;
    LinkRecord m_linkHAlign;
    LinkRecord m_linkVAlign;
    LinkRecord m_linkColor;
    int m_nCommitBlockWidth = 0;         // the block size at the last CommitRect: the base of scaling
    int m_nCommitBlockHeight = 0;

    // ---- Overrides, in slot order -----------------------------------------

    void Save(SaveContext& ctx) const override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;
    // Reads class block version 1; a newer one is refused (UnitLoadError).
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    // The base zoom, then the committed block size times the factors,
    // rounded half away from zero (a committed size of 0 counts as 1).
    void Zoom(int originX, int originY, double sx, double sy) override;
    // The base layout, then the block size scaled by the new over the old
    // area size (an old size of 0 counts as 1).
    void ApplyLayout(const UnitRect& parent) override;
    // The base's ports 0 to 3, then the colour through GetLinkColor and the
    // others through GetLinkInt; an alignment keeps only the low byte.
    void FoldConstantLinks() override;
    // Ports 4 to 8: the link's value, else the field (alignments a byte,
    // the colour kind 5, the block sizes kind 15).
    Value GetPortValue(int port) override;
    int GetDownloadSize(DownloadContext& ctx) override;
    int GetType() const override { return kClassType; }
    int GetSaveSize(const SaveScope& scope) const override;
    std::string GetName() const override;
    int ShowProperties(UnitView* view) override;
    // The base commit, then the committed block size := the block size.
    void CommitRect() override;
    // Creation: the area from the stored top-left to the point and the block
    // half of it. End of a grip drag: the area normalised and the block sizes
    // made positive. Then the commit; state 0.
    void EndCreate(UnitView* view, int x, int y, int* state) override;
    // The base resize without a view, then the part's own zoom about the
    // grip's fixed point, so that the block keeps its proportion to the area.
    void DragHandle(UnitView* view, int x0, int y0, int x1, int y1, int handle) override;
    // Unless hidden: the block filled in its colour, nothing else.
    void Draw(platform::gui::Canvas& dc, int flag) override;
    PortTable GetPortTable() const override;

    // ---- Block operations ----------------------------------------------------

    // The block's rectangle inside `area` (right and bottom exclusive);
    // none for an alignment outside 0 to 2.
    static std::optional<platform::gui::Rect> BlockRect(const UnitRect& area, int hAlign, int vAlign, int width,
                                                        int height);

private:
    // The nine links of the download record, in its order.
    std::array<const LinkRecord*, kPortCount> DownloadLinks() const;
    // What the drawing uses: a link giving an int (a colour) wins over the field.
    int EffectiveInt(const LinkRecord& link, int field);
    ColorRef EffectiveColor();
};

// Registers the block and the frame part with the registry.
void RegisterBlockParts(UnitRegistry& registry);
