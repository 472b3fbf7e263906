// CPagePicture: the "Map" page of a picture part (dialog 205). It works on
// copies of the part's picture and mask: the transparency check, the shown
// preview (the picture or the mask), stretching or tiling, and "&Changing",
// which reads a new picture, or with "&Mask" shown a new monochrome mask.
// OK and Apply check the mask first and only then write the part.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/gui/Bitmap.h"
#include "platform/gui/Color.h"
#include "platform/gui/Geometry.h"
#include "platform/gui/PropertySheet.h"

class CUnitMap;

class CPagePicture : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 205;
    static constexpr int kIdTransparent = 1253;
    static constexpr int kIdNormal = 1349;
    static constexpr int kIdMask = 1350;
    static constexpr int kIdChange = 11003;
    static constexpr int kIdStretch = 1337;
    static constexpr int kIdCopy = 1338;
    static constexpr int kIdPreview = 1351;
    static constexpr int kTextMonochrome = 57733;   // "Select monochrome map!"
    static constexpr int kTextNoMask = 57734;       // "Inexist mask map!"
    static constexpr int kTextMaskSize = 57735;     // "Mask map is different than normal"
    static constexpr int kCaptionError = 57690;     // "Error"
    static constexpr platform::gui::ColorRef kPreviewBack = 0xC0C0C0; // what a cleared preview shows

    CPagePicture();

    int m_bTransparent = 0;            // check box 1253
    int m_nFill = -1;                  // 0 stretch, 1 copy
    std::vector<uint8_t> m_info;       // the page's picture
    std::vector<uint8_t> m_bits;
    std::optional<std::vector<uint8_t>> m_mask; // the page's mask, top-down rows of whole 16-bit words
    int m_nMaskWidth = 0;
    int m_nMaskHeight = 0;
    int m_bLinkBound = 0;              // the part's transparency link is bound
    platform::gui::Rect m_rcPreview{120, 10, 340, 200};
    platform::gui::Bitmap m_shown;     // the preview as shown
    platform::gui::Bitmap m_normal;    // the picture, stretched into the preview
    CUnitMap* m_pUnit = nullptr;       // written on OK and Apply (borrowed)

    // Takes the part's picture, flags and mask, and the rendered picture as
    // the first preview; only while the page holds no picture and the part has one.
    void SetPicture(CUnitMap& unit, const platform::gui::Bitmap& rendered);

    bool OnInitDialog() override;
    bool OnApply() override;

    // The preview surfaces shown: the picture, or the mask fitted into the preview.
    void ShowNormal();
    void ShowMask();

private:
    void OnTransparent();
    void OnChange();
    // The picture stretched into the normal surface.
    void StretchIntoNormal(const platform::gui::Bitmap& picture);
    // Why the page cannot be written (a message id), or 0.
    int MaskFault() const;
    void Repaint();
};
