/*
 * Asks a printer service for its default printer; a null context falls back to the system's
 * service.
 */
#include "runtime/RunPrinter.h"

#include "runtime/RunContext.h"

std::unique_ptr<platform::gui::Printer> GetDefaultPrinterDC(const RunContext* ctx)
{
    platform::gui::PrinterService& printers =
        ctx && ctx->printers ? *ctx->printers : platform::gui::SystemPrinters();
    return printers.DefaultPrinter();
}
