// CHuetabCommon: the colour page. Each item is a caption bound to a COLORREF
// of the part, edited in place; check boxes are bound to int flags of the
// part. The page lists the items with their colours and offers the panel's
// colours for the chosen one. Values are read from the bound pointers when
// the page is first shown and written back through them on OK or Apply,
// only those the user changed; Cancel writes nothing.
//
// A check box may govern one colour item: the item can be changed only while
// the box shows the state given with SetCheckBox (the "Fill" box enables the
// fill colour while it is checked).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "outside/propsy/SheetHost.h"
#include "platform/gui/PropertySheet.h"
#include "platform/Export.h"

VELT_API_BEGIN

class CUnit;
class UnitView;
class CColorComboBox;

// One colour of a container's member: its caption and the colour it edits.
using HuetabColorItem = SheetColorItem;

class CHuetabCommon : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 30100;
    static constexpr int kIdItems = 1001;      // list view: caption, colour
    static constexpr int kIdColor = 1002;      // colour combo box of the chosen item
    static constexpr int kIdFirstCheck = 1010; // check boxes 1010, 1011, ...
    static constexpr int kMaxChecks = 4;

    CHuetabCommon();
    ~CHuetabCommon() override;

    // One colour item edited in place; the flag is kept (callers pass 1).
    // The item's index.
    int AddItem(const std::string& caption, uint32_t* color, int flag = 1);
    // The next check box: its caption, the colour item it governs (-1: none)
    // and the box state (0 or 1) in which that item can be changed. Its index;
    // -1 when the page holds kMaxChecks already.
    int SetCheckBox(const std::string& caption, int item, int enableState);
    // Binds the flag of the next check box set with SetCheckBox (in order):
    // the box shows checked while *flag is not 0 and writes `checkedValue`
    // (checked) or 0 back. Its index; -1 when no check box is left to bind.
    int AppendCheck(int* flag, int checkedValue = 1);
    // Adds the colours of the container's members, as the sheet's host finds
    // them, as items; the number found (none on a sheet without a host).
    int AddUnit(CUnit* part);
    // How many colours AddUnit found.
    int GetFloatColorCount() const { return m_unitItems; }
    // Takes the colours the page offers from the panel's hmi.ini: that of the
    // panel folder the sheet's host names, else `path` (an hmi.ini path or a
    // panel folder). Add the page to its sheet first.
    // The number of colours; 0 when none can be read.
    int SetColorTable(const std::string& path);

    UnitView* m_pView = nullptr; // the view that asked for the sheet

    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    const std::vector<uint32_t>& ColorTable() const { return m_table; }

    bool OnInitDialog() override;
    bool OnApply() override;

private:
    struct Item {
        std::string caption;
        uint32_t* color = nullptr;
        int flag = 1;
        uint32_t shown = 0;  // the value read when the page was created
        uint32_t edited = 0; // the value the user chose
    };
    struct CheckBox {
        std::string caption;
        int item = -1;
        int enableState = 1;
        int* flag = nullptr;
        int checkedValue = 1;
        bool shown = false;
    };

    int Selected() const;
    void ShowItemRow(int index);
    void ShowSelected();
    void ColorChosen();
    void CheckClicked(int index);
    bool ItemEditable(int index) const;

    std::vector<Item> m_items;
    std::vector<CheckBox> m_checks;
    size_t m_boundChecks = 0;
    int m_unitItems = 0;
    std::vector<uint32_t> m_table;
    std::unique_ptr<CColorComboBox> m_combo;
};

VELT_API_END
