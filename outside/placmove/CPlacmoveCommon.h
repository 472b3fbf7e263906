// CPlacmoveCommon: the position page of statements and of parts without a
// size (array, key, placeholder): x, y, the locked flag and the shown flag.
// The caller fills the public members before the sheet runs; on OK or
// Apply, when the user changed something, the page stores the edited values
// in the members and hands them to the part of its sheet
// (CProperty::m_pUnit) through the sheet's host.
#pragma once

#include "platform/gui/PropertySheet.h"
#include "platform/Export.h"

VELT_API_BEGIN

class CPlacmoveCommon : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 30300;
    static constexpr int kIdX = 1001;
    static constexpr int kIdY = 1002;
    static constexpr int kIdLocked = 1005;
    static constexpr int kIdShow = 1007;
    static constexpr int kMinCoordinate = -32768;
    static constexpr int kMaxCoordinate = 32767;

    CPlacmoveCommon();
    ~CPlacmoveCommon() override;

    int m_bLocked = 0;
    int m_nX = 0;
    int m_nY = 0;
    int m_bShow = 1;

    bool OnInitDialog() override;
    bool OnApply() override;

private:
    bool m_edited = false;
};

VELT_API_END
