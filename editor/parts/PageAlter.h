// The selection pages of the conditional containers, both on dialog 215
// "Switch": CPageIf chooses the IF's shown member from "0" and "1",
// CPageSelect the SWITCH's by its index; both set the add lock and show the
// chosen member in a preview. The sheet's runner copies the part's values
// in before the run; the page writes them back on OK or Apply.
#pragma once

#include <optional>

#include "editor/model/Unit.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/Geometry.h"
#include "platform/gui/PropertySheet.h"

class CUnitAlter;
class CUnitAlterIf;
class CUnitAlterSwitch;

// Where the preview shows a member of this size: fitted into the box
// (145, 40) to (345, 195), to its width when the member is wider than the
// box's 200 / 155, else to its height, the other side truncated and
// centred. None for a member without area.
std::optional<platform::gui::Rect> FitAlterPreview(int width, int height);

// The preview in page coordinates: the box filled white, the member drawn
// with its editor marks and stretched into FitAlterPreview. Nothing
// without a member.
void DrawAlterPreview(platform::gui::Canvas& dc, CUnit* member);

// What both pages share: the dialog, its controls and the preview.
class CPageAlterBase : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 215;
    static constexpr int kIdIndex = 1156;
    static constexpr int kIdAddLock = 1253;
    static constexpr platform::gui::Rect kPreviewBox{145, 40, 345, 195};

    CPageAlterBase();

    // The preview area's control in page coordinates, and what it shows
    // (the preview box clipped to it); empty before the page exists.
    platform::gui::Rect PreviewArea() const;
    platform::gui::Bitmap RenderPreview() const;

protected:
    // The container of the page's sheet; none on a sheet without one.
    CUnitAlter* Container() const;
    // The member the preview shows; none for no preview.
    virtual CUnit* PreviewMember() = 0;
    // Shows the preview in the dialog's preview area.
    void SetUpPreview();
    void RepaintPreview();
};

class CPageIf : public CPageAlterBase {
public:
    int m_nIndex = -1;  // the chosen item of 1156
    int m_bAddLock = 0; // check 1253

    void FillFrom(const CUnitAlterIf& unit);

    bool OnInitDialog() override;
    // The index and the add lock into the part.
    bool OnApply() override;

protected:
    CUnit* PreviewMember() override;

private:
    void ReadControls();
};

class CPageSelect : public CPageAlterBase {
public:
    static constexpr int kTextInvalidIndex = 4; // "Invalid Value, Range: 0-%d, Use Default 0 !"
    static constexpr int kMaxIndex = 255;       // the saved index is one byte

    int m_bAddLock = 0;
    int m_nIndex = 0;
    int m_nCount = 0; // the part's members

    void FillFrom(const CUnitAlterSwitch& unit);

    bool OnInitDialog() override;
    // The add lock and the index into the part, the view repainted. An index
    // out of range is refused first, as when the box loses the focus.
    bool OnApply() override;

    // The highest index the page accepts: the last member's, at most 255.
    int UpperBound() const;

protected:
    CUnit* PreviewMember() override;

private:
    void ReadControls();
    // An index below 0 or above UpperBound shows string 4 and the box
    // takes "0". False when it did.
    bool CheckIndex();
};
