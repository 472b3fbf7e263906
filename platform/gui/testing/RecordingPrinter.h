// A printer for tests: every step it takes is recorded in order and every page is
// kept as a picture. The record belongs to the service, so it outlives the
// printers the code under test makes and releases.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gui/Printer.h"

namespace platform::gui::testing {

struct PrintRecord {
    // "open <name>", "StartDoc <name>", "StartPage", "EndPage", "EndDoc", "close <name>".
    std::vector<std::string> calls;
    std::vector<Bitmap> pages;
    int open = 0; // printers made and not yet released
};

class RecordingPrinters : public PrinterService {
public:
    // A service with one printer of that name and page, or with none.
    explicit RecordingPrinters(bool hasPrinter = true, Size page = {762, 1077}, std::string name = "Recorder");

    // A new printer over the shared record; none for a service without one.
    std::unique_ptr<Printer> DefaultPrinter() override;
    const PrintRecord& Record() const { return *m_record; }

private:
    bool m_hasPrinter;
    Size m_page;
    std::string m_name;
    std::shared_ptr<PrintRecord> m_record = std::make_shared<PrintRecord>();
};

} // namespace platform::gui::testing
