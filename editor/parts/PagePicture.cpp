// CPagePicture: the picture page, and the picture part's sheet.
#include "editor/parts/PagePicture.h"

#include "editor/model/ProjectContext.h"
#include "editor/model/SharedFunctionLibrary.h"
#include "editor/model/UnitSheetHost.h"
#include "editor/parts/DibPicture.h"
#include "editor/parts/PartPageTemplate.h"
#include "editor/parts/PositionPage.h"
#include "editor/parts/UnitMap.h"
#include "outside/propsy/CProperty.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Prompt.h"
#include "platform/resources/ResourceModule.h"

using platform::gui::Bitmap;
using platform::gui::Canvas;

namespace {

namespace blit = platform::gui::blit;

constexpr UnitRect kWholeView{0, 0, 0x7FFFFFFF, 0x7FFFFFFF};

void ShowError(int textId)
{
    platform::gui::MessageBoxById(textId, platform::res::ResString(CPagePicture::kCaptionError),
                                  platform::gui::prompt_style::IconStop);
}

// The rows of a one-bit picture (bottom-up, rows of whole 32-bit words) as
// mask rows (top-down, whole 16-bit words): the same bits, so that a pixel
// of colour-table index 1 is transparent.
std::vector<uint8_t> MaskFromMonochrome(const CUnitMap& picture)
{
    const std::optional<dib::Header> h = dib::ReadHeader(picture.m_info);
    const int width = picture.PictureWidth();
    const int rows = picture.PictureHeight();
    std::vector<uint8_t> mask(static_cast<size_t>(dib::MaskSize(width, rows)), 0);
    const uint64_t from = h->Stride();
    const uint64_t to = dib::MaskStride(width);
    for (int y = 0; y < rows; ++y) {
        const int source = h->TopDown() ? y : rows - 1 - y;
        const uint8_t* src = picture.m_bits.data() + from * static_cast<uint64_t>(source);
        for (uint64_t i = 0; i < to; ++i)
            mask[to * static_cast<uint64_t>(y) + i] = src[i];
    }
    return mask;
}

} // namespace

CPagePicture::CPagePicture()
    : PropertyPage(PartPageTemplate(kDialogId)),
      m_shown(m_rcPreview.Width(), m_rcPreview.Height(), 32),
      m_normal(m_rcPreview.Width(), m_rcPreview.Height(), 32)
{
    m_shown.Fill(kPreviewBack);
    m_normal.Fill(kPreviewBack);
}

void CPagePicture::SetPicture(CUnitMap& unit, const Bitmap& rendered)
{
    if (!m_info.empty() || !unit.HasPicture())
        return;
    m_pUnit = &unit;
    m_info = unit.m_info;
    m_bits = unit.m_bits;
    m_bTransparent = unit.m_bTransparent;
    m_nFill = unit.m_bTile ? 1 : 0;
    StretchIntoNormal(rendered);
    m_bLinkBound = unit.m_linkTransparent.IsBound() ? 1 : 0;
    if (unit.m_mask) {
        m_mask = *unit.m_mask;
        m_nMaskWidth = unit.PictureWidth();
        m_nMaskHeight = unit.PictureHeight();
    }
}

void CPagePicture::StretchIntoNormal(const Bitmap& picture)
{
    m_normal.Fill(kPreviewBack);
    if (picture.IsNull())
        return;
    Canvas dc(m_normal);
    dc.SetStretchMode(platform::gui::StretchMode::ColorOnColor);
    dc.StretchBlt(0, 0, m_rcPreview.Width() - 1, m_rcPreview.Height() - 1, picture, 0, 0, picture.Width(),
                  picture.Height(), blit::SourceCopy);
}

bool CPagePicture::OnInitDialog()
{
    CheckButton(kIdTransparent, m_bTransparent ? 1 : 0);
    SetRadioIndex(kIdNormal, 0);
    if (m_nFill >= 0)
        SetRadioIndex(kIdStretch, m_nFill);
    EnableItem(kIdMask, m_bTransparent || m_bLinkBound);
    if (auto* preview = Get<platform::gui::CustomControl>(kIdPreview))
        preview->SetPainter([this](Canvas& dc) { dc.BitBlt(0, 0, m_shown.Width(), m_shown.Height(), m_shown, 0, 0, blit::SourceCopy); });
    ShowNormal();
    OnClick(kIdTransparent, [this] { OnTransparent(); });
    OnClick(kIdNormal, [this] { ShowNormal(); });
    OnClick(kIdMask, [this] { ShowMask(); });
    OnClick(kIdStretch, [this] { SetModified(); });
    OnClick(kIdCopy, [this] { SetModified(); });
    OnClick(kIdChange, [this] { OnChange(); });
    return true;
}

void CPagePicture::OnTransparent()
{
    m_bTransparent = IsButtonChecked(kIdTransparent) ? 1 : 0;
    if (!m_bLinkBound) {
        EnableItem(kIdMask, m_bTransparent != 0);
        if (!m_bTransparent && !IsButtonChecked(kIdNormal)) {
            SetRadioIndex(kIdNormal, 0);
            ShowNormal();
        }
    }
    SetModified();
}

void CPagePicture::ShowNormal()
{
    m_shown = m_normal.Copy();
    Repaint();
}

void CPagePicture::ShowMask()
{
    if (!m_mask)
        return;
    FunctionRect fit{m_rcPreview.left, m_rcPreview.top, m_rcPreview.right, m_rcPreview.bottom};
    if (!SharedFunctionLibrary().GetMaxRect(fit, m_nMaskWidth, m_nMaskHeight))
        return; // no library, no entry point or nothing to fit: nothing is drawn
    const Bitmap mono = dib::MaskToBitmap(*m_mask, m_nMaskWidth, m_nMaskHeight);
    m_shown.Fill(kPreviewBack);
    Canvas dc(m_shown);
    dc.SetStretchMode(platform::gui::StretchMode::ColorOnColor);
    dc.StretchBlt(fit.left - m_rcPreview.left, fit.top - m_rcPreview.top, fit.right - fit.left - 1,
                  fit.bottom - fit.top - 1, mono, 0, 0, mono.Width(), mono.Height(), blit::SourceCopy);
    Repaint();
}

void CPagePicture::OnChange()
{
    const std::string path = AskPictureFile();
    if (path.empty())
        return;
    CUnitMap loaded;
    if (!loaded.LoadPictureFile(path))
        return;
    if (IsButtonChecked(kIdMask)) {
        if (dib::ReadHeader(loaded.m_info)->bitCount != 1) {
            ShowError(kTextMonochrome);
            return;
        }
        m_mask = MaskFromMonochrome(loaded);
        m_nMaskWidth = loaded.PictureWidth();
        m_nMaskHeight = loaded.PictureHeight();
        ShowMask();
    } else {
        m_info = std::move(loaded.m_info);
        m_bits = std::move(loaded.m_bits);
        StretchIntoNormal(dib::Render(m_info, m_bits));
        ShowNormal();
    }
    SetModified();
}

void CPagePicture::Repaint()
{
    if (platform::gui::Control* preview = GetControl(kIdPreview))
        preview->Invalidate();
}

int CPagePicture::MaskFault() const
{
    if (!m_bLinkBound && !m_bTransparent)
        return 0;
    if (!m_mask)
        return kTextNoMask;
    const std::optional<dib::Header> h = dib::ReadHeader(m_info);
    const int width = h ? h->width : 0;
    const int rows = h ? h->Rows() : 0;
    if (m_nMaskWidth != width || m_nMaskHeight != rows)
        return kTextMaskSize;
    return 0;
}

bool CPagePicture::OnApply()
{
    if (!m_pUnit)
        return true;
    if (IsCreated()) {
        m_bTransparent = IsButtonChecked(kIdTransparent) ? 1 : 0;
        m_nFill = GetRadioIndex(kIdStretch);
    }
    if (const int fault = MaskFault()) {
        ShowError(fault);
        return false;
    }
    // Everything is checked: the part changes in one step.
    CUnitMap& unit = *m_pUnit;
    if (m_bLinkBound || m_bTransparent)
        unit.m_mask = m_mask;
    else if (unit.IsTransparent())
        unit.m_mask.reset();
    unit.m_info = m_info;
    unit.m_bits = m_bits;
    unit.m_bTransparent = m_bTransparent;
    if (m_nFill >= 0)
        unit.m_bTile = m_nFill;
    unit.RebuildBitmap();
    if (UnitView* view = CProperty::ViewOf(*this))
        view->InvalidateRect(kWholeView);
    SetModified(false);
    return true;
}

// ---- The sheet ---------------------------------------------------------------------

int CUnitMap::ShowProperties(UnitView* view)
{
    UnitSheetHost host(Project().panelPath);
    CProperty sheet(GetName(), host);
    sheet.m_pUnit = this;
    sheet.m_pView = view;

    CPagePicture picture;
    picture.m_pUnit = this;
    Bitmap first = DownloadPicture(false);
    if (!first.IsNull()) {
        Canvas dc(first);
        DrawWatermark(dc, 0, 0);
    }
    picture.SetPicture(*this, first);
    sheet.AddPage(picture);

    std::unique_ptr<CPlacardCommon> position = MakePositionPage(*this);
    sheet.AddPage(*position);
    sheet.DoModal();
    return 1;
}
