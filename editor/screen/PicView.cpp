#include "editor/screen/PicView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <QComboBox>
#include <QFontMetrics>
#include <QString>

#include "editor/model/ViewState.h"
#include "editor/project/Pic.h"
#include "editor/project/Project.h"
#include "editor/screen/DocTemplate.h"
#include "editor/screen/PicDoc.h"
#include "editor/screen/ScreenHost.h"
#include "editor/screen/ToolOption.h"
#include "platform/gui/Cursor.h"
#include "platform/gui/Pen.h"
#include "platform/resources/ResourceModule.h"

namespace {

using platform::gui::Point;
using platform::gui::Rect;
using platform::gui::Size;

// Labels of the placeholders of three template kinds.
struct PlaceholderLabel {
    int kind;
    int stringId;
};
constexpr PlaceholderLabel kPlaceholderLabels[] = {{30, 7}, {59, 8}, {146, 58054}};

// Template kinds whose parts are drawn with the template-preview mark.
bool IsTemplatePreviewKind(int kind)
{
    static constexpr int kKinds[] = {2, 3, 4, 14, 22, 25, 28, 29, 63, 71, 82, 83, 84, 97, 98, 102, 124, 125};
    return std::find(std::begin(kKinds), std::end(kKinds), kind) != std::end(kKinds) || (kind >= 89 && kind <= 95)
        || (kind >= 105 && kind <= 111);
}

// The grid dots: white on a dark background, black on a light one.
uint32_t GridDotColour(uint32_t background)
{
    const int red = background & 0xFF, green = (background >> 8) & 0xFF, blue = (background >> 16) & 0xFF;
    return red * 33 + green * 50 + blue * 17 < 12800 ? 0xFFFFFF : 0x000000;
}

// The value of a combo item: the number before its last character.
int ItemValue(const QString& text)
{
    return std::atoi(text.left(std::max<qsizetype>(0, text.size() - 1)).toStdString().c_str());
}

void SetComboText(QComboBox& combo, const std::string& text)
{
    const QString value = QString::fromStdString(text);
    if (combo.isEditable())
        combo.setEditText(value);
    else if (const int index = combo.findText(value); index >= 0)
        combo.setCurrentIndex(index);
}

} // namespace

CPicView::CPicView(CPicDoc& doc) : m_doc(&doc), m_host(doc.Host())
{
    m_dZoom = std::clamp((m_host ? m_host->Options().viewRatio : 100) / 100.0, kMinZoom, kMaxZoom);
    OnCommand(kCmdZoomIn, [this] { OnZoomIn(); });
    OnCommand(kCmdZoomOut, [this] { OnZoomOut(); });
    OnCommand(kCmdToolOption, [this] { OnToolOption(); });
    MapToolCommands();
    MapGroupCommands();
    MapPartCommands();
    OnMessage(kMsgZoomComboEnter, [this](intptr_t, intptr_t) { OnZoomChange(false); });
    OnMessage(kMsgStateComboEnter, [this](intptr_t, intptr_t) { OnStateChange(false); });
    // A choice in a combo goes to the active view.
    const auto whileActive = [this](void (CPicView::*handler)(bool)) {
        return [this, handler](int) {
            if (m_host && m_host->GetActiveView() == this)
                (this->*handler)(true);
        };
    };
    if (QComboBox* zoom = m_host ? m_host->ZoomCombo() : nullptr)
        QObject::connect(zoom, &QComboBox::activated, this, whileActive(&CPicView::OnZoomChange));
    if (QComboBox* state = m_host ? m_host->StateCombo() : nullptr)
        QObject::connect(state, &QComboBox::activated, this, whileActive(&CPicView::OnStateChange));
}

CPicView::~CPicView()
{
    if (m_doc) {
        CPicDoc* doc = m_doc;
        m_doc = nullptr;
        doc->m_view = nullptr;
        if (doc->m_template)
            doc->m_template->ViewGone(*doc);
    }
}

ViewState* CPicView::GetViewState() const
{
    return m_doc ? m_doc->GetViewState() : nullptr;
}

// ---- Mapping ---------------------------------------------------------------------

Size CPicView::PanelSize() const
{
    CProject* project = m_host ? m_host->Project() : nullptr;
    Size size = project ? Size{project->Context().panel.GetScreenWidth(), project->Context().panel.GetScreenHeight()}
                        : Size{};
    if ((size.cx <= 0 || size.cy <= 0) && m_doc)
        size = {m_doc->GetPic().m_nWidth, m_doc->GetPic().m_nHeight};
    return {std::max(size.cx, 1), std::max(size.cy, 1)};
}

platform::gui::Mapping CPicView::PrepareMapping() const
{
    const Size panel = PanelSize();
    const Point scroll = GetScrollPosition();
    platform::gui::Mapping m;
    m.mode = platform::gui::MapMode::Anisotropic;
    m.viewportOrg = {-scroll.x, -scroll.y};
    m.windowExt = panel;
    m.viewportExt = {std::max(1, static_cast<int>(panel.cx * m_dZoom)), std::max(1, static_cast<int>(panel.cy * m_dZoom))};
    return m;
}

Point CPicView::DeviceToLogical(Point device) const
{
    return PrepareMapping().ToLogical(device);
}

Rect CPicView::DeviceRectToLogical(const Rect& device) const
{
    return PrepareMapping().RectToLogical(device);
}

int CPicView::ScreenCategory(const CPic* pic) const
{
    CProject* project = m_host ? m_host->Project() : nullptr;
    if (!pic || !project)
        return -1;
    const ProjectRoots& roots = project->Roots();
    const CTreeNode* folders[] = {roots.screen.get(), roots.sysScreen.get(), roots.window.get(), roots.sysWindow.get(),
                                  roots.alarm.get()};
    for (int category = 0; category < 5; ++category)
        if (folders[category] && pic->IsInNode(folders[category]))
            return category;
    return -1;
}

void CPicView::SetScrollSizes(int width, int height)
{
    ScrollView::SetScrollSizes({static_cast<int>(width * m_dZoom), static_cast<int>(height * m_dZoom)});
}

void CPicView::UpdateScrollSizes()
{
    if (m_doc)
        SetScrollSizes(m_doc->GetPic().m_nWidth, m_doc->GetPic().m_nHeight);
}

// ---- Drawing ---------------------------------------------------------------------

void CPicView::OnDraw(platform::gui::Canvas& dc)
{
    dc.SetMapping(PrepareMapping());
    const Size client = GetClientSize();
    const platform::gui::Bitmap& buffer = DrawScreen(dc.GetMapping().RectToLogical({0, 0, client.cx, client.cy}),
                                                    hasFocus());
    if (buffer.IsNull()) {
        dc.Target().Fill(kMarginGrey);
        return;
    }
    dc.BitBlt(0, 0, buffer.Width(), buffer.Height(), buffer, 0, 0, platform::gui::blit::SourceCopy);
    if (m_band) { // the rubber band's frame, inverted, in device pixels
        dc.SetMapping(platform::gui::Mapping{});
        dc.SetLineMode(platform::gui::LineMode::Not);
        dc.SelectPen(platform::gui::Pen{platform::gui::PenStyle::Dot, 1, 0x000000});
        dc.SelectBrush(platform::gui::Brush::Hollow());
        dc.Rectangle({m_band->left, m_band->top, m_band->right + 1, m_band->bottom + 1});
    }
}

const platform::gui::Bitmap& CPicView::DrawScreen(const Rect& logicalClient, bool focused)
{
    platform::gui::Bitmap& buffer = m_screenBuffer;
    if (!m_doc) {
        buffer = {};
        return buffer;
    }
    CPic& pic = m_doc->GetPic();
    const int w = std::max(logicalClient.Normalized().right, pic.m_nWidth);
    const int h = std::max(logicalClient.Normalized().bottom, pic.m_nHeight);
    if (w <= 0 || h <= 0) {
        buffer = {};
        return buffer;
    }
    if (buffer.Width() != w || buffer.Height() != h)
        buffer = platform::gui::Bitmap(w, h, 32);
    // The grey margin right of and below the screen, then the background.
    buffer.Fill({pic.m_nWidth, 0, w, h}, kMarginGrey);
    buffer.Fill({0, pic.m_nHeight, std::min(w, pic.m_nWidth), h}, kMarginGrey);
    buffer.Fill({0, 0, pic.m_nWidth, pic.m_nHeight}, pic.m_crBack);

    const EditorOptions* options = m_host ? &m_host->Options() : nullptr;
    if (options && options->gridOpen && options->drawGridRadi >= 1) {
        const uint32_t dot = GridDotColour(pic.m_crBack);
        for (int y = 0; y < pic.m_nHeight; y += options->drawGridRadi)
            for (int x = 0; x < pic.m_nWidth; x += options->drawGridRadi)
                buffer.SetPixel(x, y, dot);
    }

    ViewState* state = GetViewState();
    ViewState local;
    ViewState& shown = state ? *state : local;
    if (options) {
        shown.freeSelectColor = options->freeSelectColor;
        shown.lockSelectColor = options->lockSelectColor;
    }
    platform::gui::Canvas dc(buffer);
    dc.SetContext(static_cast<const ViewState*>(&shown));

    CPic* publicScreen = m_doc->PublicScreen();
    if (publicScreen && publicScreen != &pic && ScreenCategory(&pic) == 0)
        for (const auto& part : publicScreen->m_units)
            DrawUnit(dc, *part);
    const bool systemShown = options && options->userMode != 0;
    for (const auto& part : pic.m_units)
        if (systemShown || !part->HasFlags(CUnit::kFlagSystem))
            DrawUnit(dc, *part);
    for (CUnit* part : m_doc->m_selection)
        part->DrawHandles(dc, focused);
    return buffer;
}

void CPicView::DrawUnit(platform::gui::Canvas& dc, CUnit& part)
{
    const int kind = part.m_nKind < 0 ? CUnit::kNoTemplateType : (part.m_nKind & 0xFFFF);
    if (part.m_nKind != CUnit::kNoKind && part.HasFlags(CUnit::kFlagPlaceholder)) {
        const UnitRect& r = part.m_rect;
        const platform::gui::Pen pen = dc.SelectPen({platform::gui::PenStyle::Dash, 1, 0x000000});
        const platform::gui::BackgroundMode mode = dc.SetBkMode(platform::gui::BackgroundMode::Transparent);
        dc.MoveTo(r.x, r.y);
        dc.LineTo(r.x, r.y + r.h);
        dc.LineTo(r.x + r.w, r.y + r.h);
        dc.LineTo(r.x + r.w, r.y);
        dc.LineTo(r.x, r.y);
        for (const PlaceholderLabel& label : kPlaceholderLabels)
            if (label.kind == kind)
                dc.TextOut(r.x, r.y, platform::res::ResString(label.stringId));
        dc.SelectPen(pen);
        dc.SetBkMode(mode);
        return;
    }
    if (ViewState* state = GetViewState())
        state->templatePreview = IsTemplatePreviewKind(kind);
    part.Draw(dc, 1);
}

void CPicView::InvalidateRect(const UnitRect& rect)
{
    const Rect logical = Rect{rect.x, rect.y, rect.x + rect.w, rect.y + rect.h}.Normalized();
    InvalidateDevice(PrepareMapping().RectToDevice({logical.left, logical.top, logical.right + 1, logical.bottom + 1})
                         .Inflate(1, 1));
}

void CPicView::SetCursor(int cursorId)
{
    m_cursorId = cursorId;
    platform::gui::SetStandardCursor(*viewport(), cursorId);
}

TextExtent CPicView::MeasureText(const std::string& utf8) const
{
    if (const std::optional<QFont> font = m_host ? m_host->TextFont() : std::nullopt) {
        const QFontMetrics metrics(*font);
        return {metrics.horizontalAdvance(QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size()))),
                metrics.height()};
    }
    return MeasureTextOnCanvas(utf8);
}

// ---- Zoom and state ----------------------------------------------------------------

void CPicView::ApplyZoom(double zoom)
{
    m_dZoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    UpdateScrollSizes();
    InvalidateAll();
}

void CPicView::ShowZoom(QComboBox& combo) const
{
    SetComboText(combo, std::to_string(std::lround(m_dZoom * 100)) + "%");
}

void CPicView::OnZoomIn()
{
    QComboBox* combo = m_host ? m_host->ZoomCombo() : nullptr;
    if (!combo || combo->count() == 0)
        return;
    combo->setEnabled(true);
    const int current = ItemValue(combo->currentText());
    int index = combo->count() - 1;
    for (int i = 0; i < combo->count(); ++i)
        if (ItemValue(combo->itemText(i)) > current) {
            index = i;
            break;
        }
    combo->setCurrentIndex(index);
    ApplyZoom(ItemValue(combo->itemText(index)) / 100.0);
}

void CPicView::OnZoomOut()
{
    QComboBox* combo = m_host ? m_host->ZoomCombo() : nullptr;
    if (!combo || combo->count() == 0)
        return;
    combo->setEnabled(true);
    const int current = ItemValue(combo->currentText());
    int index = 0;
    for (int i = combo->count() - 1; i >= 0; --i)
        if (ItemValue(combo->itemText(i)) < current) {
            index = i;
            break;
        }
    combo->setCurrentIndex(index);
    ApplyZoom(ItemValue(combo->itemText(index)) / 100.0);
}

void CPicView::SetZoomFromText(const std::string& text)
{
    QComboBox* combo = m_host ? m_host->ZoomCombo() : nullptr;
    std::string number = text;
    if (!number.empty() && number.back() == '%')
        number.pop_back();
    double value = std::atof(number.c_str());
    if (value > 0) {
        if (value > 5)
            value /= 100;
        ApplyZoom(value);
    }
    if (combo)
        ShowZoom(*combo);
}

void CPicView::OnZoomChange(bool selectionChange)
{
    QComboBox* combo = m_host ? m_host->ZoomCombo() : nullptr;
    if (!combo)
        return;
    const QString text = selectionChange ? combo->itemText(combo->currentIndex()) : combo->currentText();
    SetZoomFromText(text.toStdString());
}

void CPicView::OnStateChange(bool selectionChange)
{
    QComboBox* combo = m_host ? m_host->StateCombo() : nullptr;
    ViewState* state = GetViewState();
    if (!combo || !state)
        return;
    if (selectionChange) {
        state->displayState = std::clamp(combo->currentIndex(), 0, ViewState::kMaxDisplayState);
    } else {
        state->displayState =
            std::clamp(std::atoi(combo->currentText().toStdString().c_str()), 0, ViewState::kMaxDisplayState);
        SetComboText(*combo, std::to_string(state->displayState));
    }
    RepaintAllViews();
}

void CPicView::OnToolOption()
{
    if (m_host)
        RunToolOption(*m_host);
}

void CPicView::RepaintAllViews()
{
    if (m_doc)
        m_doc->RepaintAll();
}

// ---- Focus -------------------------------------------------------------------------

void CPicView::OnFocusChange(bool gained)
{
    if (!m_host) {
        InvalidateAll();
        return;
    }
    if (gained) {
        m_host->EditFocusOwner() = EditFocus::ScreenView;
        if (QComboBox* zoom = m_host->ZoomCombo()) {
            zoom->setEnabled(true);
            ShowZoom(*zoom);
        }
        if (QComboBox* state = m_host->StateCombo()) {
            state->setEnabled(true);
            const ViewState* shown = GetViewState();
            SetComboText(*state, std::to_string(shown ? shown->displayState : 0));
        }
        if (m_doc)
            m_host->SelectTreeItem(m_doc->TreeItem());
    } else if (m_host->EditFocusOwner() == EditFocus::ScreenView) {
        m_host->EditFocusOwner() = EditFocus::None;
    }
    InvalidateAll();
}
