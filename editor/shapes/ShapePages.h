// What the shapes' sheets share: page templates, the position page and the
// colour table of the open project.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "outside/huetab/CHuetabCommon.h"
#include "outside/placard/CPlacardCommon.h"
#include "outside/propsy/CProperty.h"
#include "platform/gui/Color.h"
#include "platform/resources/ResourceModule.h"

class CUnit;
class CUnitPaint;
class CHuetabCommon;
class UnitView;
namespace platform::gui {
class PropertyPage;
}

// The colour items of the shape sheets.
inline constexpr int kStringFill = 137;       // "Fill"
inline constexpr int kStringFillColor = 138;  // "Fill Color"
inline constexpr int kStringFrameColor = 139; // "Frame Color"

// The dialog template of a shape page from the resource library: the
// template of that id, or an empty one of that id when the library has none.
platform::res::DialogTemplate ShapePageTemplate(int dialogId);

// The colour table of the open project's panel (its hmi.ini), which the
// colour combos of the shape pages list; empty without a project.
std::vector<platform::gui::ColorRef> ShapeColourTable(const CUnit& unit);

// The position page of `unit`'s sheet: x, y, width and height as stored
// (signed), the lock flag, and the anchor flag set for layout mode 0.
std::unique_ptr<CPlacardCommon> MakeShapePositionPage(const CUnit& unit);

// Adds the colour page to `sheet` with one item, the text of `captionId`
// editing `colour` directly, over the colour table of `unit`'s panel template.
void AddShapeColourPage(CProperty& sheet, CHuetabCommon& page, const CUnit& unit, UnitView* view, int captionId,
                        platform::gui::ColorRef* colour);
// Runs the sheet of a filled shape modally, captioned `caption`: the line
// page, the shape's own page when it has one, the colour page with the
// items `addColors` puts on it and the panel's colours, the fill page and
// the position page. The sheet's result; the pages write back on Apply.
int RunFilledShapeSheet(CUnitPaint& shape, UnitView* view, const std::string& caption,
                        platform::gui::PropertyPage* ownPage, const std::function<void(CHuetabCommon&)>& addColors);
