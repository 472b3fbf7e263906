#include "editor/model/UnitSheetHost.h"

#include <utility>

#include "common/records/ClassTypes.h"
#include "editor/model/Unit.h"

namespace {

constexpr int kPortKindColor = 0;

// Passes the repaints of a move or a resize on, but not the cursor the
// resize grip would show: no drag is going on.
class RepaintOnly : public UnitView {
public:
    explicit RepaintOnly(UnitView* view) : m_view(view) {}
    void InvalidateRect(const UnitRect& rect) override
    {
        if (m_view)
            m_view->InvalidateRect(rect);
    }
    void SetCursor(int) override {}

private:
    UnitView* m_view;
};

// The grip drawn at the stored far corner (x + w, y + h): the bottom-right
// one unless the part was drawn right to left or bottom to top.
// The grip at the stored far corner (x + width, y + height): on a line the
// end point's, whichever way it runs (its grip 3 is the start point).
int FarCornerGrip(const CUnit& unit, const UnitRect& r)
{
    if (unit.GetType() == records::PartType::Line)
        return kGripBottomRight;
    if (r.w < 0)
        return r.h < 0 ? kGripTopLeft : kGripBottomLeft;
    return r.h < 0 ? kGripTopRight : kGripBottomRight;
}

} // namespace

UnitSheetHost::UnitSheetHost(std::string panelFolder) : m_panelFolder(std::move(panelFolder)) {}

void UnitSheetHost::WritePlacement(CUnit& unit, UnitView* view, const SheetPlacement& place)
{
    RepaintOnly repaint(view);
    UnitView* target = view ? &repaint : nullptr;
    unit.m_bLocked = false;
    unit.CommitRect();
    unit.Move(target, unit.m_rect.x, unit.m_rect.y, place.x, place.y);
    unit.CommitRect();
    const UnitRect r = unit.m_rect;
    if (place.width != r.w || place.height != r.h) {
        unit.DragHandle(target, r.x + r.w, r.y + r.h, r.x + place.width, r.y + place.height, FarCornerGrip(unit, r));
        unit.CommitRect();
    }
    const int mode = place.anchor ? 0 : 1;
    if ((unit.m_nLayoutMode == 0) != (mode == 0))
        unit.SetLayoutMode(mode, nullptr);
    unit.m_bLocked = place.locked;
}

void UnitSheetHost::WriteActionPlace(CUnit& unit, UnitView* view, const SheetActionPlace& place)
{
    unit.m_bShow = place.shown;
    unit.m_bLocked = false;
    unit.CommitRect();
    unit.Move(view, unit.m_rect.x, unit.m_rect.y, place.x, place.y);
    unit.CommitRect();
    unit.m_bLocked = place.locked;
}

void UnitSheetHost::CollectMemberColors(CUnit& container, std::vector<SheetColorItem>& out)
{
    for (auto& member : container.m_memberList) {
        if (member->IsVariableUnit())
            continue;
        std::vector<PortInfo> ports;
        member->GetPortInfo(ports);
        for (int port = 0; port < static_cast<int>(ports.size()); ++port) {
            int* value = nullptr;
            LinkRecord* link = nullptr;
            if (ports[port].kind != kPortKindColor || !ports[port].colourValue
                || !member->GetPort(port, &value, &link) || !value)
                continue;
            if (link && link->IsBound())
                continue; // the link gives the colour, not the value
            out.push_back({member->GetName() + " " + PortCaption(ports[port]), reinterpret_cast<uint32_t*>(value)});
        }
        CollectMemberColors(*member, out);
    }
}
