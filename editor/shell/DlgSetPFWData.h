// The value grid of one PFW range (dialog 67 "PFW"): one row per decade of
// registers, labelled by the register of its "+0" column, one cell per
// register of the range, shown in decimal or hexadecimal. OK stores the
// cells into the range's values; a cell that is not a 16-bit number in the
// shown base is refused, naming its register, and nothing is stored.
#pragma once

#include <optional>
#include <string>

#include "editor/project/PfwRangeList.h"
#include "outside/cellgrid/CGridCtrl.h"
#include "platform/gui/Dialog.h"

// An error box (stop icon) with string `textId`, its "%d" filled with `number`.
void ShowPfwError(int textId, long long number);

class CDlgSetPFWData : public platform::gui::Dialog {
public:
    static constexpr int kDialogId = 67;
    static constexpr int kGrid = 1334;
    static constexpr int kRadioDec = 9003;
    static constexpr int kRadioHex = 9004;
    static constexpr int kStrBadValue = 58077;

    enum Base { kDecimal = 0, kHexadecimal = 1 };

    // `range` must stay while the dialog runs; OK writes into its values.
    CDlgSetPFWData(platform::res::DialogTemplate dialogTemplate, PfwRange& range,
                   platform::gui::Window* parent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override;

    // Where register `n` sits in the grid of a range beginning at `first`.
    static int RowOf(uint32_t n, uint32_t first) { return static_cast<int>(n / 10 - first / 10 + 1); }
    static int ColumnOf(uint32_t n) { return static_cast<int>(n % 10 + 1); }
    // A cell's text read in `base`: empty unless it is all digits of the
    // base and at most 65535.
    static std::optional<uint16_t> ParseCell(const std::string& text, Base base);
    static std::string FormatCell(uint16_t value, Base base);

private:
    void FillGrid();
    void ShowBase(Base base);

    PfwRange& m_range;
    Base m_base = kDecimal;
    CGridCtrl m_grid;
};
