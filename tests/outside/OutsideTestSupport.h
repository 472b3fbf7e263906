// What the tests of the page libraries share: a stand-in for the editor's
// part (the libraries know it only by name and reach it through the sheet's
// host), a host whose answers a test sets, a scratch folder and the
// offscreen application.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "outside/propsy/SheetHost.h"
#include "platform/TempFolder.h"

#include "platform/gui/testing/GuiTest.h"

// The part a sheet edits, as far as these tests need one.
class CUnit {
public:
    int x = 0, y = 0, w = 0, h = 0;
    bool locked = false;
    bool shown = true;
    int layoutMode = 1;
    std::vector<uint32_t> colors;   // colour ports of a member
    std::vector<CUnit*> members;
    std::string name;
    std::string address;            // a variable part's address text
};

class UnitView {
public:
    int repaints = 0;
};

namespace outside_test {

// A sheet host that answers as the test sets it; what it is not given it
// answers as the host of a sheet without one.
struct TestHost : SheetHost {
    std::function<void(CUnit&, UnitView*, const SheetPlacement&)> placement;
    std::function<void(CUnit&, UnitView*, const SheetActionPlace&)> actionPlace;
    std::function<void(CUnit&, std::vector<SheetColorItem>&)> colors;
    std::string panelFolder;
    std::function<void(CUnit&, std::vector<CUnit*>&)> vars;
    std::function<std::string(const CUnit&)> varName;
    std::function<std::string(const CUnit&)> varAddress;
    std::function<bool(CUnit&, const std::string&, const std::string&, const std::string&)> setVarAddress;

    void WritePlacement(CUnit& u, UnitView* v, const SheetPlacement& p) override
    {
        if (placement)
            placement(u, v, p);
    }
    void WriteActionPlace(CUnit& u, UnitView* v, const SheetActionPlace& p) override
    {
        if (actionPlace)
            actionPlace(u, v, p);
    }
    void CollectMemberColors(CUnit& u, std::vector<SheetColorItem>& out) override
    {
        if (colors)
            colors(u, out);
    }
    std::string PanelFolder() const override { return panelFolder; }
    void CollectVarParts(CUnit& u, std::vector<CUnit*>& out) override
    {
        if (vars)
            vars(u, out);
    }
    std::string VarName(const CUnit& u) const override { return varName ? varName(u) : std::string(); }
    std::string VarAddressText(const CUnit& u) const override { return varAddress ? varAddress(u) : std::string(); }
    bool EditsVarAddresses() const override { return setVarAddress != nullptr; }
    bool SetVarAddressText(CUnit& u, const std::string& text, const std::string& ini,
                           const std::string& panel) override
    {
        return setVarAddress && setVarAddress(u, text, ini, panel);
    }
};

using ScratchFolder = testing_support::TempFolder;

// An hmi.ini whose palette holds `colors` (COLORREF values).
inline std::string PaletteIni(const std::vector<uint32_t>& colors)
{
    std::string text = "[generate]\ncolors=" + std::to_string(colors.size()) + "\n";
    for (size_t i = 0; i < colors.size(); ++i)
        text += "[color" + std::to_string(i) + "]\nred=" + std::to_string(colors[i] & 0xFF) + "\ngreen="
            + std::to_string((colors[i] >> 8) & 0xFF) + "\nblue=" + std::to_string((colors[i] >> 16) & 0xFF) + "\n";
    return text;
}

} // namespace outside_test
