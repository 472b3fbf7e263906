/*
 * Loads a trend map and draws its data block as a line, dots or columns. Execute evaluates the
 * data block operand, BlockValues cuts the bytes into unsigned numbers, Points turns those into
 * pixels inside the unit's rectangle, and the pattern picks how the pixels are painted. The value
 * type ties the steps together: it sets the byte width of a value and the largest value of the
 * scale, so Load refuses an unknown type before its width is used.
 */
#include "runtime/RunTrend.h"

#include <algorithm>
#include <string>

#include "common/RunValue.h"
#include "common/records/RecordError.h"
#include "platform/Bytes.h"

namespace gui = platform::gui;

namespace {

enum Pattern { kFold, kDots, kColumns };
enum Align { kHead, kMiddle, kTail };

constexpr uint8_t kFirstValueType = 2; // byte; 3 word, 4 double word
constexpr uint8_t kLastValueType = 4;

uint32_t LargestOf(int width)
{
    // Four bytes are a case of their own because shifting a 32-bit number by 32 is undefined;
    // width 1 gives 255, width 2 gives 65535.
    return width >= 4 ? 0xFFFFFFFFu : (1u << (8 * width)) - 1;
}

// `part` of `whole - 1` pixels, for a part of `of`.
int Share(uint64_t part, uint64_t of, int whole)
{
    // The product is formed in 64 bits, since a 32-bit value times a pixel count can exceed 32
    // bits. Part 128 of 255 over 101 pixels gives 128 x 100 / 255 = 50, truncated. A zero `of`, as
    // with a single place, gives 0 instead of a division by zero.
    return of == 0 || whole <= 1 ? 0 : static_cast<int>(part * static_cast<uint64_t>(whole - 1) / of);
}

} // namespace

void CRunTrend::Load(RunLoad& load)
{
    CRunPosUnit::Load(load);                                      // head, position
    m_wTotalCount = load.in.u16();                                // total data count
    m_realCount.value = load.in.u16();                            // real data count
    if (IsLinked())
        m_realCount.op.Load(load);
    m_byPattern = load.in.u8();                                   // pattern
    LoadColor(load, m_color);                                     // colour
    m_byDirection = load.in.u8();                                 // direction
    m_byOrder = load.in.u8();                                     // order
    m_byAlign = load.in.u8();                                     // align
    LoadCoordField(load, m_distance);                             // distance
    m_byRefPoint = load.in.u8();                                  // reference point
    LoadByte(load, m_dataBlock);                                  // data block
    const size_t at = load.in.position();
    m_byValueType = load.in.u8();                                 // value type
    // ValueWidth shifts by the type minus 2, so this check has to precede its use below: 2, 3 and
    // 4 give 1, 2 and 4 bytes.
    if (m_byValueType < kFirstValueType || m_byValueType > kLastValueType)
        throw records::RecordFormatError("a trend map's value type " + std::to_string(m_byValueType) + " at offset "
                                         + std::to_string(at) + " is none of 2 (byte), 3 (word), 4 (double word)");
    const std::vector<uint8_t> data = load.in.bytes(ValueWidth()); // data value
    m_dwData = BlockValues(data.data(), static_cast<int>(data.size()), 1, ValueWidth()).front();
}

bool CRunTrend::GetProperty(int attribute, CRunValue* out)
{
    switch (attribute) {
    case 4: return AnswerLong(out, m_byAlign);
    case 5: return AnswerColor(out, m_color.value);
    // A double word above 0x7FFFFFFF turns negative in the cast: 0xFFFFFFFF becomes -1.
    case 6: return AnswerLong(out, static_cast<int>(m_dwData));
    case 7: return AnswerLong(out, m_dataBlock.value);
    case 8: return AnswerLong(out, m_byValueType - kFirstValueType);
    case 9: return AnswerLong(out, m_byDirection);
    case 10: return AnswerLong(out, m_distance.value);
    case 11: return AnswerLong(out, m_byOrder);
    case 12: return AnswerLong(out, m_byPattern);
    case 13: return AnswerLong(out, m_realCount.value);
    case 14: return AnswerLong(out, m_wTotalCount);
    default: return CRunPosUnit::GetProperty(attribute, out);
    }
}

std::vector<uint32_t> CRunTrend::BlockValues(const uint8_t* bytes, int size, int count, int width)
{
    std::vector<uint32_t> values;
    if (!bytes || width <= 0)
        return values;
    // Whole values only: 5 bytes at width 2 give at most 2, and a negative count gives none.
    const int available = std::min(std::max(count, 0), size / width);
    for (int i = 0; i < available; ++i) {
        uint32_t v = 0;
        // Runs from the highest byte down: the bytes 34 12 give 0x12, then 0x1234.
        for (int b = width - 1; b >= 0; --b)
            v = v << 8 | bytes[i * width + b];
        values.push_back(v);
    }
    return values;
}

std::vector<gui::Point> CRunTrend::Points(const gui::Rect& r, const std::vector<uint32_t>& values) const
{
    const int count = static_cast<int>(values.size());
    const int places = std::max<int>(m_wTotalCount, count);
    int start = 0;
    // With 10 places and 4 values the run starts at place 3 in the middle and at place 6 at the
    // tail.
    if (m_byAlign == kMiddle)
        start = (places - count) / 2;
    else if (m_byAlign == kTail)
        start = places - count;
    const bool vertical = m_byDirection != 0;
    const int length = vertical ? r.Height() : r.Width();
    const uint32_t largest = LargestOf(ValueWidth());
    std::vector<gui::Point> points;
    for (int i = 0; i < count; ++i) {
        int place = start + i;
        // Mirrors the place after the alignment, so a tail run on places 6 to 9 of 10 lands on 3
        // down to 0, at the head end.
        if (m_byOrder == 1)
            place = places - 1 - place;
        const int along = Share(static_cast<uint64_t>(place), static_cast<uint64_t>(places - 1), length);
        if (vertical)
            points.push_back({r.left + Share(values[i], largest, r.Width()), r.top + along});
        else
            points.push_back({r.left + along, r.bottom - 1 - Share(values[i], largest, r.Height())});
    }
    return points;
}

int CRunTrend::Execute(RunContext* ctx, gui::Canvas* dc, CRunValue* result)
{
    const gui::Point p = GetPos(ctx);
    const int height = GetHeight(ctx);
    const int width = GetWidth(ctx);
    const int count = IntNow(ctx, m_realCount);
    const gui::ColorRef color = ColorNow(ctx, m_color);
    CRunValue block;
    // The operand is evaluated last, and only for a canvas and a rectangle with an area; when it
    // yields no value, nothing is drawn.
    if (!dc || width <= 0 || height <= 0 || !m_dataBlock.op.Evaluate(ctx, &block))
        return Done(result);
    const gui::Point o = Origin();
    const gui::Rect r{o.x + p.x, o.y + p.y, o.x + p.x + width, o.y + p.y + height};
    const std::vector<gui::Point> points =
        Points(r, BlockValues(block.GetData(), block.GetSize(), count, ValueWidth()));
    const gui::Brush brush = gui::Brush::Solid(color);
    switch (m_byPattern) {
    case kFold: {
        const ShapeTools tools(*dc, gui::Pen::Solid(color), gui::Brush::Hollow());
        dc->Polyline(points);
        break;
    }
    case kDots:
        for (const gui::Point& q : points)
            dc->FillRect({q.x - 2, q.y - 2, q.x + 2, q.y + 2}, brush);
        break;
    case kColumns:
        // On a horizontal axis a value of 0 still leaves a stub one pixel high, since q.y is then
        // r.bottom - 1.
        for (const gui::Point& q : points)
            dc->FillRect(m_byDirection != 0 ? gui::Rect{r.left, q.y - 1, q.x + 1, q.y + 1}
                                            : gui::Rect{q.x - 1, q.y, q.x + 1, r.bottom},
                         brush);
        break;
    default: break;
    }
    return Done(result);
}
