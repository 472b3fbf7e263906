// UnitSheetHost: the sheet host every part and statement sheet starts from.
// It writes what the position pages edit into the part as the mouse would
// (a move like a drag, a new size like the grip at the far corner), finds the
// colour ports of a container's members, and names the project's panel
// folder. Families whose sheets edit more (the variable parts' addresses)
// derive from it.
#pragma once

#include <string>
#include <vector>

#include "outside/propsy/SheetHost.h"

class UnitSheetHost : public SheetHost {
public:
    // `panelFolder`: the project's panel folder as a path (empty: none).
    explicit UnitSheetHost(std::string panelFolder = {});

    // Moved as a drag moves it (children too), resized as the grip at its
    // stored far corner (x + w, y + h) resizes it, both committed; then the layout mode and the lock. A
    // locked part is placed all the same: the user typed the place.
    void WritePlacement(CUnit& unit, UnitView* view, const SheetPlacement& place) override;
    // Shown flag, then moved like a drag from its resting place (a locked
    // unit too), committed, then the lock.
    void WriteActionPlace(CUnit& unit, UnitView* view, const SheetActionPlace& place) override;
    // The members' colours, depth first: each colour port that is not linked
    // and holds a colour, captioned with the member's name and the port's caption.
    void CollectMemberColors(CUnit& container, std::vector<SheetColorItem>& out) override;
    std::string PanelFolder() const override { return m_panelFolder; }

private:
    std::string m_panelFolder;
};
