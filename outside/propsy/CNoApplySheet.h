// CNoApplySheet: a property sheet with OK and Cancel only. Its pages write
// back on OK alone; the sheets that edit one thing at a time (an address
// chosen for a signal, a window's settings) use it.
#pragma once

#include <string>

#include "outside/propsy/CProperty.h"
#include "platform/Export.h"

VELT_API_BEGIN

class CNoApplySheet : public CProperty {
public:
    // A sheet whose pages write through `host` (borrowed; it outlives the run).
    CNoApplySheet(std::string caption, SheetHost& host, platform::gui::Window* parent = nullptr, int firstPage = 0);
    // A sheet without a host: its pages write nothing into a part.
    explicit CNoApplySheet(std::string caption, platform::gui::Window* parent = nullptr, int firstPage = 0);
    ~CNoApplySheet() override;
};

VELT_API_END
