/*
 * Supplies the wizard pages with dialog templates and with the picture shown on a page. The
 * picture functions signal failure with a null bitmap instead of an error, and each accepts that
 * null from the step before, so loading, composing and showing can be chained without checks.
 * PagePicture needs Attach before Show can paint anything.
 */
#include "editor/shell/WizardPageSupport.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include "platform/Paths.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/RasterOp.h"
#include "platform/resources/ResourceModule.h"

namespace gui = platform::gui;

namespace {
constexpr int kPictureLeft = 10;
constexpr int kPictureTop = 10;
} // namespace

platform::res::DialogTemplate WizardTemplate(int id)
{
    if (auto module = platform::res::GetResourceModule())
        if (auto found = module->Dialog(id))
            return *found;
    platform::res::DialogTemplate empty;
    empty.id = id;
    empty.style = platform::res::style::Child;
    return empty;
}

gui::Bitmap LoadPictureFile(const std::string& path)
{
    const auto found = platform::FindCaseInsensitive(path);
    if (!found)
        return {};
    QImage image;
    if (!image.load(QString::fromStdString(*found)))
        return {};
    return gui::Bitmap::FromImage(image, 32);
}

gui::Bitmap ComposePagePicture(const gui::Bitmap& background, const gui::Bitmap& preview)
{
    if (background.IsNull())
        return preview.IsNull() ? gui::Bitmap() : preview.Copy();
    // Drawing goes to a copy, so the caller's background is not painted on. The preview's
    // proportions are not kept: a 50x50 preview over a 200x100 background is stretched to 200x100.
    gui::Bitmap picture = background.Copy();
    if (!preview.IsNull()) {
        gui::Canvas canvas(picture);
        canvas.StretchBlt(0, 0, picture.Width(), picture.Height(), preview, 0, 0, preview.Width(), preview.Height(),
                          gui::blit::SourceCopy);
    }
    return picture;
}

PagePicture::PagePicture() = default;
PagePicture::~PagePicture() = default;

void PagePicture::Attach(gui::Dialog& page)
{
    m_label = nullptr;
    m_shown = {};
    if (!page.Widget())
        return;
    m_label = new QLabel(page.Widget());
    m_label->move(kPictureLeft, kPictureTop);
    // Puts the label beneath its sibling widgets, so the picture does not cover the page's
    // controls.
    m_label->lower();
}

void PagePicture::Show(const gui::Bitmap& picture)
{
    // Stored before the label check, so Shown() reports the picture even when there is no page
    // widget to paint on.
    m_shown = picture;
    if (!m_label)
        return;
    if (picture.IsNull()) {
        m_label->clear();
        m_label->hide();
        return;
    }
    m_label->setPixmap(QPixmap::fromImage(picture.ToImage()));
    // The label is in no layout here, so its size must follow each new picture explicitly.
    m_label->resize(picture.Width(), picture.Height());
    m_label->show();
}
