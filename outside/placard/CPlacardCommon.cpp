/*
 * Shows a part's position, size and two flags on a sheet page and passes edits on. OnInitDialog
 * copies the members into the controls, the change handlers set m_edited, and OnApply moves the
 * controls' values back into the members and then to the sheet's host. m_edited ties the two
 * together: without an edit, OnApply writes nothing.
 */
#include "outside/placard/CPlacardCommon.h"

#include <utility>

#include "outside/propsy/CProperty.h"
#include "outside/propsy/PageFields.h"
#include "outside/propsy/PageTemplate.h"

namespace {

// Runs while the base class is being constructed, so it must not depend on any member of the page.
platform::res::DialogTemplate PlacardTemplate()
{
    using P = CPlacardCommon;
    propsy::TemplateBuilder b(P::kDialogId, "Position", 200, 110);
    b.Group("Position", 7, 7, 90, 60).Group("Size", 103, 7, 90, 60);
    b.Static(-1, "X:", 14, 24, 20, 8).Edit(P::kIdX, 38, 22, 50, 12);
    b.Static(-1, "Y:", 14, 44, 20, 8).Edit(P::kIdY, 38, 42, 50, 12);
    b.Static(-1, "Width:", 110, 24, 30, 8).Edit(P::kIdWidth, 138, 22, 50, 12);
    b.Static(-1, "Height:", 110, 44, 30, 8).Edit(P::kIdHeight, 138, 42, 50, 12);
    b.Check(P::kIdLocked, "Lock", 7, 75, 90, 10);
    b.Check(P::kIdAnchor, "Proportional layout", 7, 90, 120, 10);
    return b.Template();
}

} // namespace

CPlacardCommon::CPlacardCommon(std::string deviceIniPath, std::string panelFolder)
    : PropertyPage(PlacardTemplate()), m_deviceIniPath(std::move(deviceIniPath)), m_panelFolder(std::move(panelFolder))
{
}

CPlacardCommon::~CPlacardCommon() = default;

bool CPlacardCommon::OnInitDialog()
{
    SetItemInt(kIdX, m_nX);
    SetItemInt(kIdY, m_nY);
    SetItemInt(kIdWidth, m_nWidth);
    SetItemInt(kIdHeight, m_nHeight);
    CheckButton(kIdLocked, m_bLocked ? 1 : 0);
    CheckButton(kIdAnchor, m_bAnchor ? 1 : 0);
    // The handlers are attached after the controls are filled, so filling them does not count as
    // an edit.
    m_edited = false;
    const auto edited = [this] {
        m_edited = true;
        SetModified();
    };
    for (int id : {kIdX, kIdY, kIdWidth, kIdHeight})
        OnChange(id, edited);
    for (int id : {kIdLocked, kIdAnchor})
        OnClick(id, edited);
    return true;
}

bool CPlacardCommon::OnApply()
{
    if (!m_edited)
        return true;
    // The fields are read into locals first, so a refused one leaves all members as they were:
    // with X 10 and Y 40000, Y is refused and m_nX keeps its old value. The || chain stops there,
    // so one message appears at a time.
    int x = m_nX, y = m_nY, w = m_nWidth, h = m_nHeight;
    if (!propsy::ReadIntField(*this, kIdX, kMinCoordinate, kMaxCoordinate, x)
        || !propsy::ReadIntField(*this, kIdY, kMinCoordinate, kMaxCoordinate, y)
        || !propsy::ReadIntField(*this, kIdWidth, kMinCoordinate, kMaxCoordinate, w)
        || !propsy::ReadIntField(*this, kIdHeight, kMinCoordinate, kMaxCoordinate, h))
        return false;
    m_nX = x;
    m_nY = y;
    m_nWidth = w;
    m_nHeight = h;
    m_bLocked = IsButtonChecked(kIdLocked) == 1;
    m_bAnchor = IsButtonChecked(kIdAnchor) == 1;
    // Cleared only after every field was accepted; a refused Apply stays pending.
    m_edited = false;
    CUnit* unit = CProperty::UnitOf(*this);
    if (SheetHost* host = CProperty::HostOf(*this); unit && host)
        host->WritePlacement(*unit, CProperty::ViewOf(*this),
                             {m_nX, m_nY, m_nWidth, m_nHeight, m_bLocked != 0, m_bAnchor != 0});
    return true;
}
