/*
 * Edits a position without a size, plus a locked and a shown flag. OnInitDialog fills the controls
 * from the members, the handlers record an edit in m_edited, and OnApply reads the controls back
 * and passes the result to the sheet's host.
 */
#include "outside/placmove/CPlacmoveCommon.h"

#include "outside/propsy/CProperty.h"
#include "outside/propsy/PageFields.h"
#include "outside/propsy/PageTemplate.h"

namespace {

platform::res::DialogTemplate PlacmoveTemplate()
{
    using P = CPlacmoveCommon;
    propsy::TemplateBuilder b(P::kDialogId, "Position", 160, 100);
    b.Group("Position", 7, 7, 110, 60);
    b.Static(-1, "X:", 14, 24, 20, 8).Edit(P::kIdX, 38, 22, 60, 12);
    b.Static(-1, "Y:", 14, 44, 20, 8).Edit(P::kIdY, 38, 42, 60, 12);
    b.Check(P::kIdLocked, "Lock", 7, 75, 90, 10);
    b.Check(P::kIdShow, "Show", 7, 88, 90, 10);
    return b.Template();
}

} // namespace

CPlacmoveCommon::CPlacmoveCommon() : PropertyPage(PlacmoveTemplate()) {}

CPlacmoveCommon::~CPlacmoveCommon() = default;

bool CPlacmoveCommon::OnInitDialog()
{
    SetItemInt(kIdX, m_nX);
    SetItemInt(kIdY, m_nY);
    CheckButton(kIdLocked, m_bLocked ? 1 : 0);
    CheckButton(kIdShow, m_bShow ? 1 : 0);
    // Reset and followed by the handlers only once the controls hold their values, so that the
    // filling is not taken for a user's edit.
    m_edited = false;
    const auto edited = [this] {
        m_edited = true;
        SetModified();
    };
    OnChange(kIdX, edited);
    OnChange(kIdY, edited);
    OnClick(kIdLocked, edited);
    OnClick(kIdShow, edited);
    return true;
}

bool CPlacmoveCommon::OnApply()
{
    if (!m_edited)
        return true;
    // Both numbers must be accepted before either member changes.
    int x = m_nX, y = m_nY;
    if (!propsy::ReadIntField(*this, kIdX, kMinCoordinate, kMaxCoordinate, x)
        || !propsy::ReadIntField(*this, kIdY, kMinCoordinate, kMaxCoordinate, y))
        return false;
    m_nX = x;
    m_nY = y;
    m_bLocked = IsButtonChecked(kIdLocked) == 1;
    m_bShow = IsButtonChecked(kIdShow) == 1;
    m_edited = false;
    CUnit* unit = CProperty::UnitOf(*this);
    // Without a part or a CProperty sheet the members still take the new values. The braces fill
    // SheetActionPlace by position, so their order must match its fields.
    if (SheetHost* host = CProperty::HostOf(*this); unit && host)
        host->WriteActionPlace(*unit, CProperty::ViewOf(*this), {m_nX, m_nY, m_bLocked != 0, m_bShow != 0});
    return true;
}
