/*
 * Copies part of the picture that the window keeps for printing straight to a printer page,
 * ignoring the canvas Execute is given. The picture and the printer stay the window's property and
 * are only borrowed for the call.
 */
#include "runtime/RunPrint.h"

#include "platform/Bytes.h"
#include "platform/gui/Printer.h"
#include "runtime/RunScreen.h"

namespace gui = platform::gui;

void CRunPrint::Load(RunLoad& load)
{
    CRunPosUnit::Load(load);                                      // head, x, y, height, width
    m_byDirection = load.in.u8();                                 // direction
}

int CRunPrint::Execute(RunContext* ctx, gui::Canvas*, CRunValue*)
{
    CRunScreen* window = m_pScreen;
    const gui::Bitmap* picture = window ? window->PrintPicture() : nullptr;
    gui::Printer* printer = window ? window->PrintPrinter() : nullptr;
    // Answers 1 here too, because a 0 would make the screen's Run skip the parts that follow.
    if (!picture || !printer)
        return 1;
    const gui::Size resolution = printer->PageSize();
    if (!printer->StartDoc(kPrintDocumentName))
        return 1;
    if (printer->StartPage()) {
        gui::Canvas& page = *printer->PageCanvas();
        page.SetMapMode(gui::MapMode::Isotropic);
        page.SetWindowExt({kPageWidth, kPageHeight});
        page.SetViewportExt(resolution);
        const gui::Point at = GetPos(ctx);
        page.BitBlt(kMargin, kMargin, GetWidth(ctx), GetHeight(ctx), *picture, at.x, at.y, gui::blit::SourceCopy);
        printer->EndPage();
    }
    printer->EndDoc();
    // Also reached when no page could be started; a failed StartDoc returns earlier and leaves the
    // flag as it was.
    window->m_nPrint = 0;
    return 1;
}
