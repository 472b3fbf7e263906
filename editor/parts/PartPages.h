// What the sheets of the part families share: the dialog template of a page
// from the resource library, and the position page filled from a part.
#pragma once

#include <string>

#include "platform/resources/ResourceModule.h"

class CPlacardCommon;
class CUnit;

// The template of that id, or an empty one of that id when the library has none.
platform::res::DialogTemplate PartPageTemplate(int dialogId);

// The folder part of a path ("" when it has none).
std::string FolderOf(const std::string& path);

// The position page shows the part's place, size, lock and proportional
// layout (layout mode 0).
void FillPositionPage(CPlacardCommon& page, const CUnit& unit);
