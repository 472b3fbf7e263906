// CPageRoundRect: the "Round rectangle" page of the rounded rectangle's
// sheet (dialog 9039): the size of its corner ellipse. The sheet sets the
// corner before it runs; Apply writes it into the sheet's part.
#pragma once

#include "platform/gui/PropertySheet.h"

class CPageRoundRect : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 9039;
    static constexpr int kIdCorner = 1000; // "Round Diameter"
    static constexpr int kMinCorner = 1;
    static constexpr int kMaxCorner = 100;

    CPageRoundRect();

    int m_nCorner = 1;

    bool OnInitDialog() override;
    // Refused, with the range message and the focus on the edit, for a
    // corner that is no integer in 1..100; the part keeps its corner then.
    bool OnApply() override;
};
