// The printer of the runtime's print mode: the picture a window is printed
// from and the printer it goes to.
#pragma once

#include <memory>

#include "platform/gui/Bitmap.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Printer.h"

struct RunContext;

// The default printer of the context's printer service (the system's
// printers when the context names none), else the first printer; none when
// there is no printer.
std::unique_ptr<platform::gui::Printer> GetDefaultPrinterDC(const RunContext* ctx);

// What a window keeps while it is printed, from its first print-mode draw
// until its print flag is cleared: the printer (none without one), the
// picture of the window's size and the canvas over it, whose logical origin
// is the window's origin.
struct RunPrintPicture {
    std::unique_ptr<platform::gui::Printer> printer;
    platform::gui::Bitmap picture;
    std::unique_ptr<platform::gui::Canvas> canvas;
};
