// What the three pages of the project wizard share: their templates from the
// resource library, the pictures they load from the catalogue, and the area
// of the page they paint a picture on.
#pragma once

#include <memory>
#include <string>

#include <QLabel>
#include <QPointer>

#include "platform/gui/Bitmap.h"
#include "platform/gui/Dialog.h"
#include "platform/resources/DialogTemplate.h"

// The dialog template `id` of the resource library in use; an empty template
// of that id when there is none.
platform::res::DialogTemplate WizardTemplate(int id);

// A BMP (or another picture Qt reads) as a 32-bit bitmap; null when the file
// is missing or cannot be read.
platform::gui::Bitmap LoadPictureFile(const std::string& path);

// The page's picture: the background at its own size with the preview
// stretched over the same rectangle. Without a background the preview keeps
// its own size; a missing picture is not drawn; null when both are missing.
platform::gui::Bitmap ComposePagePicture(const platform::gui::Bitmap& background, const platform::gui::Bitmap& preview);

// The place on a page where its picture is painted, at (10, 10).
class PagePicture {
public:
    PagePicture();
    ~PagePicture();
    // Creates the painting area on the created page.
    void Attach(platform::gui::Dialog& page);
    // Paints `picture` (nothing for a null one).
    void Show(const platform::gui::Bitmap& picture);
    const platform::gui::Bitmap& Shown() const { return m_shown; }

private:
    QPointer<QLabel> m_label; // owned by the page's widget, gone with it
    platform::gui::Bitmap m_shown;
};
