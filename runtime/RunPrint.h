// CRunPrint: the print area (type 58). It sits in a window opened for
// printing and sends its rectangle of the window's print picture to the
// printer: one document named kPrintDocumentName of one page, mapped
// isotropically from a logical page of 762 x 1077 onto the printer's
// pixels, the rectangle at (12, 12) of it. Then it clears the window's print
// flag, so that the window releases its print picture after the pass.
// Record after the position: one u8 (the editor's print direction, not
// used here).
#pragma once

#include <cstdint>

#include "runtime/RunPosUnit.h"

inline constexpr const char* kPrintDocumentName = "Simtera";

class CRunPrint final : public CRunPosUnit {
public:
    static constexpr int kPageWidth = 762;
    static constexpr int kPageHeight = 1077;
    static constexpr int kMargin = 12;

    // The position, then the u8.
    void Load(RunLoad& load) override;
    // Prints the rectangle when its window has a print picture and a
    // printer; without either it does nothing and the window keeps its
    // print flag. 1.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    uint8_t m_byDirection = 0;
};
