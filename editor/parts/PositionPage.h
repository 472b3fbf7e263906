// The outside position page of a part sheet, made for the part's project
// and filled from the part: X, Y, width, height, the lock and whether the
// part follows its parent (layout mode 0). The page writes them back itself.
#pragma once

#include <memory>
#include <string>

#include "outside/placard/CPlacardCommon.h"

class CUnit;
struct PropertyContext;
class UnitView;

std::unique_ptr<CPlacardCommon> MakePositionPage(const CUnit& unit);

// The panel folder the outside pages are made with: that of the sheet
// paths' hmi.ini.
std::string PanelFolderOf(const PropertyContext& context);

// The sheet of a part whose only page is the position page: the template
// plug-in first when the part has a template kind; else a sheet captioned
// with the part's name. Always 1.
int RunPositionSheet(CUnit& unit, UnitView* view);
