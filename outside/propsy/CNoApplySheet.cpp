/*
 * Builds a CProperty sheet and hides its Apply button; the constructor without a host delegates to
 * the other, so both hide it.
 */
#include "outside/propsy/CNoApplySheet.h"

#include <utility>

CNoApplySheet::CNoApplySheet(std::string caption, SheetHost& host, platform::gui::Window* parent, int firstPage)
    : CProperty(std::move(caption), host, parent, firstPage)
{
    ShowApplyButton(false);
}

CNoApplySheet::CNoApplySheet(std::string caption, platform::gui::Window* parent, int firstPage)
    : CNoApplySheet(std::move(caption), SheetHost::None(), parent, firstPage)
{
}

CNoApplySheet::~CNoApplySheet() = default;
