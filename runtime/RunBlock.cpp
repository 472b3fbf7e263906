/*
 * Draws one filled rectangle whose place is worked out separately across and down, from an
 * alignment, the part's side and the block's own extent. Execute takes all current values first
 * and draws at the end; Load must read the fields in record order, because each read starts where
 * the one before it ended.
 */
#include "runtime/RunBlock.h"

#include <optional>

namespace gui = platform::gui;

void CRunBlock::Load(RunLoad& load)
{
    CRunPosUnit::Load(load);                                      // head, position
    LoadByte(load, m_hAlign);                                     // horizontal alignment
    LoadByte(load, m_vAlign);                                     // vertical alignment
    LoadColor(load, m_color);                                     // colour
    LoadCoordField(load, m_blockHeight);                          // block height
    LoadCoordField(load, m_blockWidth);                           // block width
}

bool CRunBlock::GetProperty(int attribute, CRunValue* out)
{
    switch (attribute) {
    case 4: return AnswerLong(out, m_hAlign.value);
    case 5: return AnswerLong(out, m_vAlign.value);
    case 6: return AnswerColor(out, m_color.value);
    case 7: return AnswerLong(out, m_blockHeight.value);
    case 8: return AnswerLong(out, m_blockWidth.value);
    default: return CRunPosUnit::GetProperty(attribute, out);
    }
}

namespace {

// The block's first and last-plus-one place along one side of `size` from `start`.
std::optional<std::pair<int, int>> Place(int alignment, int start, int size, int block)
{
    switch (alignment) {
    case 0: return std::pair{start, start + block};
    case 1: return std::pair{start + (size - block) / 2, start + (size + block) / 2};
    // Side 100 from 10 with a block of 51 gives 10 + 24 and 10 + 75, so 34 to 85. A block larger
    // than the side starts before it and ends past it.
    case 2: return std::pair{start + size - block, start + size};
    default: return std::nullopt;
    }
}

} // namespace

int CRunBlock::Execute(RunContext* ctx, gui::Canvas* dc, CRunValue* result)
{
    const gui::Point p = GetPos(ctx);
    const int height = GetHeight(ctx);
    const int width = GetWidth(ctx);
    const int hAlign = IntNow(ctx, m_hAlign);
    const int vAlign = IntNow(ctx, m_vAlign);
    const gui::ColorRef color = ColorNow(ctx, m_color);
    const int blockHeight = IntNow(ctx, m_blockHeight);
    const int blockWidth = IntNow(ctx, m_blockWidth);
    const gui::Point o = Origin();
    const auto across = Place(hAlign, o.x + p.x, width, blockWidth);
    const auto down = Place(vAlign, o.y + p.y, height, blockHeight);
    // The operands above are evaluated even without a canvas; one unknown alignment is enough to
    // drop the whole block.
    if (dc && across && down) {
        // Needs a name to live through the Rectangle call; an unnamed temporary would be destroyed
        // at the end of its own statement.
        const ShapeTools tools(*dc, gui::Pen::Solid(color), gui::Brush::Solid(color));
        dc->Rectangle({across->first, down->first, across->second, down->second});
    }
    return Done(result);
}
