// The polyline's saved record after the shape base's block: version 4, and
// the readers of versions 1 to 3.
#include <string>

#include "editor/model/FixupList.h"
#include "editor/shapes/UnitPaintFold.h"
#include "platform/Bytes.h"

void CUnitPaintFold::Save(SaveContext& ctx) const
{
    CUnitPaint::Save(ctx);
    platform::ByteWriter& out = ctx.out;
    out.u16(kFoldBlockVersion);                         // version
    out.u8(static_cast<uint8_t>(m_bOpen));              // open flag
    out.u32(m_crFold);                                  // colour
    out.u32(static_cast<uint32_t>(m_points.size()));    // vertex count
    for (const Point& p : m_points) {                   // vertices
        out.i32(p.x);
        out.i32(p.y);
    }
}

int CUnitPaintFold::GetSaveSize(const SaveScope& scope) const
{
    return CUnitPaint::GetSaveSize(scope) + 2 + 1 + 4 + 4 + 8 * static_cast<int>(m_points.size());
}

void CUnitPaintFold::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnitPaint::Load(in, ctx);
    const uint16_t version = in.u16();
    if (version < 1 || version > kFoldBlockVersion)
        throw UnitLoadError("A polyline's record has block version " + std::to_string(version)
                            + "; versions 1 to 4 can be read.");
    if (version < 4)
        LoadOldFoldFill(in, version);
    if (version > 2)
        m_bOpen = in.u8();
    m_crFold = in.u32();
    const uint32_t claimed = version >= 4 ? in.u32() : in.u8();
    const size_t count = in.count(claimed, 8, "vertex count"); // refused before anything is allocated
    m_points.clear();
    m_points.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const int x = in.i32();
        const int y = in.i32();
        m_points.push_back({x, y});
    }
    if (version < 3)                                    // closed when the first vertex repeats as the last
        m_bOpen = EndsAtStart() ? 0 : 1;
    if (version < 2)                                    // screen coordinates
        SetNormalised(m_points, m_rect);
    if (version < 4) {                                  // two links no field uses
        SkipLink(in);
        SkipLink(in);
    }
}

void CUnitPaintFold::LoadOldFoldFill(platform::ByteReader& in, uint16_t version)
{
    m_bFill = in.u8();                                  // fill flag
    m_nFillKind = version > 1 ? in.u8() : FillKind::Solid; // fill kind
    const uint8_t value = in.u8();                      // Dot density or Meek ratio
    m_fill.word[0] = in.u32();                          // first fill parameter
    if (m_nFillKind == FillKind::Dot)
        m_fill.word[0] = value;
    else if (m_nFillKind == FillKind::Meek)
        m_fill.word[1] = static_cast<uint32_t>(int32_t{static_cast<int8_t>(value)});
}
