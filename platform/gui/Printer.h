// Printers: a document of pages, each drawn on a canvas of the page's
// printable area in device pixels, with every mapping mode of our canvas.
// The system's printers come through Qt's print support (CUPS behind it);
// a recording printer for tests lives in platform/gui/testing.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/gui/Bitmap.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Geometry.h"
#include "platform/Export.h"

VELT_API_BEGIN

namespace platform::gui {

class Printer {
public:
    virtual ~Printer();

    virtual std::string Name() const = 0;
    // The printable width and height of a page in device pixels.
    virtual Size PageSize() const = 0;
    // Begins a document; false when one is open already or the printer refuses.
    virtual bool StartDoc(std::string_view name) = 0;
    // Begins a page of the open document on a white canvas; false outside a
    // document or inside a page.
    virtual bool StartPage() = 0;
    // The canvas of the open page; none outside a page.
    virtual Canvas* PageCanvas() = 0;
    // Sends the open page; false without one.
    virtual bool EndPage() = 0;
    // Ends the document (an open page is sent first); false without one.
    virtual bool EndDoc() = 0;
};

// The document and page steps of a printer whose pages are pictures: a
// printer class only says what its pages measure and where a finished
// page and the document's start and end go.
class PagePrinter : public Printer {
public:
    bool StartDoc(std::string_view name) override;
    bool StartPage() override;
    Canvas* PageCanvas() override;
    bool EndPage() override;
    bool EndDoc() override;

protected:
    virtual bool OpenDocument(std::string_view name) = 0;
    virtual bool PrintPage(const Bitmap& page) = 0;
    virtual bool CloseDocument() = 0;

private:
    bool m_inDoc = false;
    Bitmap m_page;
    std::unique_ptr<Canvas> m_canvas;
};

class PrinterService {
public:
    virtual ~PrinterService();
    // The default printer, else the first one there is, else none.
    virtual std::unique_ptr<Printer> DefaultPrinter() = 0;
};

// The printers of the system.
PrinterService& SystemPrinters();

} // namespace platform::gui

VELT_API_END
