#include "editor/shapes/GradientEditors.h"
#include "editor/shapes/GradientPreview.h"
#include "editor/shapes/UnitPaint.h"
#include "outside/propsy/CProperty.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/PropertySheet.h"

using platform::gui::Brush;

GradientEditor::GradientEditor(int dialogId, const std::vector<ColorRef>* colours, platform::gui::PropertyPage* page)
    : FillEditor(dialogId, colours), m_page(page)
{
}

GradientEditor::~GradientEditor() = default;

void GradientEditor::MakeCopy()
{
    m_copy = MakePreviewCopy(m_page ? CProperty::UnitOf(*m_page) : nullptr);
}

void GradientEditor::Modified()
{
    if (m_page)
        m_page->SetModified();
}

void GradientEditor::BeginDrag(int which)
{
    m_nDragged = which;
    CaptureMouse();
}

void GradientEditor::EndDrag()
{
    if (m_nDragged < 0)
        return;
    m_nDragged = -1;
    ReleaseMouse();
}

void GradientEditor::PaintFaceAndPreview(platform::gui::Canvas& dc, const platform::gui::Rect& preview)
{
    const platform::gui::Bitmap& target = dc.Target();
    dc.FillRect({0, 0, target.Width(), target.Height()}, Brush::Solid(kGradientEditorFace));
    dc.FillRect(preview, Brush::Solid(platform::gui::kWhite));
    if (m_copy)
        DrawPartPreview(dc, *m_copy, preview);
    DrawSunkenFrame(dc, preview);
}
