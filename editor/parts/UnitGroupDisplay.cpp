// CUnitGroup in the screen editor: its drawing, the resize that takes the
// members along, the picture it turns into, and its sheets.
#include <algorithm>
#include <climits>

#include "editor/model/ProjectContext.h"
#include "editor/parts/ContainerResize.h"
#include "editor/parts/ContainerSheet.h"
#include "editor/parts/DibPicture.h"
#include "editor/parts/UnitGroup.h"
#include "editor/parts/UnitMap.h"
#include "platform/gui/Canvas.h"
#include "platform/resources/ResourceModule.h"

namespace gui = platform::gui;

namespace {

// The smallest rectangle that holds both.
UnitRect UnionOf(const UnitRect& a, const UnitRect& b)
{
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.w, b.x + b.w);
    const int bottom = std::max(a.y + a.h, b.y + b.h);
    return UnitRect{left, top, right - left, bottom - top};
}

// The mask of the pixels of the key colour; none when no pixel has it.
std::optional<std::vector<uint8_t>> MaskOfColour(const gui::Bitmap& bitmap, ColorRef key)
{
    const int width = bitmap.Width();
    std::vector<uint8_t> mask(static_cast<size_t>(dib::MaskSize(width, bitmap.Height())), 0);
    bool any = false;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < width; ++x)
            if (bitmap.GetPixel(x, y) == key) {
                mask[static_cast<size_t>(dib::MaskByte(width, x, y))] |= dib::MaskBit(x);
                any = true;
            }
    if (!any)
        return std::nullopt;
    return mask;
}

} // namespace

void CUnitGroup::Draw(gui::Canvas& dc, int flag)
{
    if (!m_bShow)
        return;
    for (auto& member : m_memberList)
        member->Draw(dc, flag);
}

void CUnitGroup::DragHandle(UnitView* view, int x0, int y0, int x1, int y1, int handle)
{
    const UnitRect old = m_rect;
    if (ResizeContainer(*this, x0, y0, x1, y1, handle) && view)
        view->InvalidateRect(UnionOf(Widened(old, kGripHalfSize), Widened(m_rect, kGripHalfSize)));
}

// ---- The group as a picture --------------------------------------------------------------

std::unique_ptr<CUnitMap> CUnitGroup::ToMap()
{
    if (m_memberList.empty())
        return nullptr;
    UnitRect bounds = m_memberList.front()->GetShowRect();
    for (const auto& member : m_memberList)
        bounds = UnionOf(bounds, member->GetShowRect());

    // Drawn into a bitmap of the bounding rectangle, not of the screen: a
    // group reaching past the screen's edge keeps every pixel of its members.
    const ColorRef invalid = Project().panel.GetInvalidColor();
    gui::Bitmap drawn(bounds.w, bounds.h, 32);
    if (drawn.IsNull())
        return nullptr;
    drawn.Fill(invalid);
    {
        gui::Canvas dc(drawn);
        dc.SetViewportOrg({-bounds.x, -bounds.y});
        Draw(dc, 0);
    }
    const std::optional<dib::Picture> picture = dib::FromBitmap(drawn, 24);
    if (!picture)
        return nullptr;

    auto map = std::make_unique<CUnitMap>();
    map->BindProject(m_pProject);
    map->m_rect = bounds;
    map->CommitRect();
    map->m_bTile = 0; // stretched
    map->SetImage(picture->info, picture->bits);
    map->m_mask = MaskOfColour(drawn, invalid);
    map->m_bTransparent = map->m_mask ? 1 : 0;
    map->RebuildBitmap();
    return map;
}

// ---- Animal groups and the sheet -------------------------------------------------------------

bool CUnitGroup::IsAnimalGroup() const
{
    return m_memberList.size() == 2
           && std::any_of(m_memberList.begin(), m_memberList.end(),
                          [](const auto& member) { return member->GetType() == kAnimalType; });
}

void CUnitGroup::ShowAnimalProperty(UnitView* view)
{
    if (!IsAnimalGroup())
        return;
    CUnit& first = *m_memberList.front();
    CUnit& animal = first.GetType() == kAnimalType ? first : *m_memberList.back();
    animal.ShowProperties(view);
}

int CUnitGroup::ShowOtherAnimalMember(UnitView* view)
{
    CUnit& first = *m_memberList.front();
    CUnit& other = first.GetType() == kAnimalType ? *m_memberList.back() : first;
    other.ShowProperties(view);
    return 1;
}

int CUnitGroup::ShowProperties(UnitView* view)
{
    if (GetTemplateType() >= 0 && CUnit::ShowProperties(view) == 1)
        return 1;
    if (IsAnimalGroup())
        return ShowOtherAnimalMember(view);
    RunContainerSheet(*this, view, platform::res::ResString(kSheetCaption), nullptr, ContainerPosition::Placard,
                      SheetParent::View);
    return 1;
}
