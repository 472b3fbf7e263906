// The property sheet of the read and write parts: the address page (with
// the value to write for a write part), then the action position page.
#pragma once

class CUnitVar;
class UnitView;

// Runs the sheet modally on the part: caption string `captionId`, the
// address page editing the part's address in place, then the position page
// filled with the part's locked flag, x, y and shown flag, which it writes
// back into the part on OK or Apply.
void RunVarSheet(CUnitVar& part, UnitView* view, int captionId, bool writePart);
