/*
 * Takes a print job through its document and page steps. PagePrinter enforces the order of calls,
 * lets the caller draw on a bitmap through a canvas and hands the finished bitmap to the derived
 * class. SystemPrinter paints it with one QPainter that stays active from the first page to the
 * end of the document. An existing m_canvas is what marks a page as open.
 */
#include "platform/gui/Printer.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform::gui {

Printer::~Printer() = default;

PrinterService::~PrinterService() = default;

// ---- Documents of picture pages ----------------------------------------------------------

bool PagePrinter::StartDoc(std::string_view name)
{
    // The document counts as open only after OpenDocument succeeds, so a refused start can be
    // tried again.
    if (m_inDoc || !OpenDocument(name))
        return false;
    m_inDoc = true;
    return true;
}

bool PagePrinter::StartPage()
{
    if (!m_inDoc || m_canvas)
        return false;
    const Size size = PageSize();
    // A page size of zero or less still yields a bitmap of at least one pixel each way.
    m_page = Bitmap(std::max(size.cx, 1), std::max(size.cy, 1));
    m_page.Fill(kWhite);
    m_canvas = std::make_unique<Canvas>(m_page);
    return true;
}

Canvas* PagePrinter::PageCanvas()
{
    return m_canvas.get();
}

bool PagePrinter::EndPage()
{
    if (!m_canvas)
        return false;
    // The canvas goes first, since it draws on the bitmap that is printed and then replaced; this
    // also closes the page when printing fails.
    m_canvas.reset();
    const bool printed = PrintPage(m_page);
    m_page = Bitmap();
    return printed;
}

bool PagePrinter::EndDoc()
{
    if (!m_inDoc)
        return false;
    if (m_canvas)
        EndPage();
    m_inDoc = false;
    return CloseDocument();
}

// ---- The system's printers ------------------------------------------------------------------

namespace {

// A printer of the system: each page is painted as a picture of the
// printer's own resolution onto the printer's paint area.
class SystemPrinter final : public PagePrinter {
public:
    explicit SystemPrinter(const QPrinterInfo& info) : m_printer(info, QPrinter::HighResolution) {}
    ~SystemPrinter() override
    {
        if (m_painter.isActive())
            m_painter.end();
    }

    std::string Name() const override { return m_printer.printerName().toStdString(); }
    Size PageSize() const override
    {
        // Measured at the printer's own resolution, so PrintPage can draw the bitmap at (0, 0)
        // without scaling.
        const QRect area = m_printer.pageLayout().paintRectPixels(m_printer.resolution());
        return {area.width(), area.height()};
    }

protected:
    bool OpenDocument(std::string_view name) override
    {
        m_printer.setDocName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        m_pages = 0;
        return true;
    }
    bool PrintPage(const Bitmap& page) override
    {
        // The first page starts the painter, which already provides a page; later ones need
        // newPage.
        if (m_pages == 0 ? !m_painter.begin(&m_printer) : !m_printer.newPage())
            return false;
        ++m_pages;
        m_painter.drawImage(QPoint(0, 0), page.ToImage());
        return true;
    }
    bool CloseDocument() override
    {
        // A document without a page leaves the printer untouched.
        return !m_painter.isActive() || m_painter.end();
    }

private:
    QPrinter m_printer;
    // Declared after m_printer so that it is destroyed before the device it paints on.
    QPainter m_painter;
    int m_pages = 0;
};

class SystemPrinterService final : public PrinterService {
public:
    std::unique_ptr<Printer> DefaultPrinter() override
    {
        QPrinterInfo info = QPrinterInfo::defaultPrinter();
        // Without a default printer the first available one is taken.
        if (info.isNull()) {
            const QList<QPrinterInfo> all = QPrinterInfo::availablePrinters();
            if (all.isEmpty())
                return nullptr;
            info = all.first();
        }
        return std::make_unique<SystemPrinter>(info);
    }
};

} // namespace

PrinterService& SystemPrinters()
{
    static SystemPrinterService service;
    return service;
}

} // namespace platform::gui
