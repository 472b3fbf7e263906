/*
 * Hands out printers that put nothing on paper: each one logs its steps and page pictures in a
 * PrintRecord that it shares with the service that made it. Printers from the same service append
 * to one log, so their entries interleave in the order the steps happen.
 */
#include "platform/gui/testing/RecordingPrinter.h"

#include <utility>

namespace platform::gui::testing {

namespace {

class RecordingPrinter final : public PagePrinter {
public:
    RecordingPrinter(std::shared_ptr<PrintRecord> record, Size page, std::string name)
        : m_record(std::move(record)), m_page(page), m_name(std::move(name))
    {
        ++m_record->open;
        m_record->calls.push_back("open " + m_name);
    }
    ~RecordingPrinter() override
    {
        --m_record->open;
        m_record->calls.push_back("close " + m_name);
    }

    std::string Name() const override { return m_name; }
    Size PageSize() const override { return m_page; }
    bool StartPage() override
    {
        // The base class decides whether a page may start; a refused start leaves no entry.
        if (!PagePrinter::StartPage())
            return false;
        m_record->calls.emplace_back("StartPage");
        return true;
    }

protected:
    bool OpenDocument(std::string_view name) override
    {
        m_record->calls.push_back("StartDoc " + std::string(name));
        return true;
    }
    bool PrintPage(const Bitmap& page) override
    {
        m_record->calls.emplace_back("EndPage");
        // The copy keeps the recorded picture independent of the page bitmap passed in.
        m_record->pages.push_back(page.Copy());
        return true;
    }
    bool CloseDocument() override
    {
        m_record->calls.emplace_back("EndDoc");
        return true;
    }

private:
    std::shared_ptr<PrintRecord> m_record;
    Size m_page;
    std::string m_name;
};

} // namespace

RecordingPrinters::RecordingPrinters(bool hasPrinter, Size page, std::string name)
    : m_hasPrinter(hasPrinter), m_page(page), m_name(std::move(name))
{
}

std::unique_ptr<Printer> RecordingPrinters::DefaultPrinter()
{
    if (!m_hasPrinter)
        return nullptr;
    // The printer co-owns the record, so its destructor can still write the close entry after the
    // service is gone.
    return std::make_unique<RecordingPrinter>(m_record, m_page, m_name);
}

} // namespace platform::gui::testing
