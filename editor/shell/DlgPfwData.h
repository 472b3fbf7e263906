// The PFW range dialog (dialog 9080 "PFW Data"): lists the project's PFW
// ranges and adds, changes and deletes them at once; a double-click on a
// range opens its value grid. A new or changed range must begin above the
// system-parameter block (256 or later), end inside the project's PFW
// registers and share no register with another range.
#pragma once

#include <functional>
#include <optional>

#include "editor/project/PfwRangeList.h"
#include "platform/gui/Dialog.h"

class CDlgPfwData : public platform::gui::Dialog {
public:
    static constexpr int kDialogId = 9080;
    static constexpr int kStartEdit = 1017;
    static constexpr int kEndEdit = 1116;
    static constexpr int kRangeList = 1129;
    static constexpr int kAddButton = 3003;
    static constexpr int kModifyButton = 3008;
    static constexpr int kDeleteButton = 3004;

    static constexpr int kStrChangeRange = 58006;
    static constexpr int kStrRangeMeets = 58007;
    static constexpr int kStrStartAfterEnd = 58008;
    static constexpr int kStrDeleteRange = 58009;
    static constexpr int kStrStartTooLow = 58010;
    static constexpr int kStrPastPfwSize = 58076;

    static constexpr long long kFirstFreeRegister = 256;

    // Works on `ranges` directly; `pfwWords` is the project's PFW size.
    // `gridTemplate` is dialog 67 for the value grid (none: no grid).
    CDlgPfwData(platform::res::DialogTemplate dialogTemplate, PfwRangeList& ranges, uint32_t pfwWords,
                std::optional<platform::res::DialogTemplate> gridTemplate, platform::gui::Window* parent = nullptr);

    bool OnInitDialog() override;

    // The message that refuses the range first-last beside the ranges of
    // `ranges` other than `skip` (an index; -1 for none), or 0.
    static int CheckRange(const PfwRangeList& ranges, long long first, long long last, uint32_t pfwWords,
                          int skip = -1);
    // The values of `range` moved to first-last: those of the registers in
    // both stay at their registers, the others are 0.
    static std::vector<uint16_t> KeepSharedValues(const PfwRange& range, uint32_t first, uint32_t last);

private:
    void OnRangeSelected();
    void OnAdd();
    void OnModify();
    void OnDelete();
    void OnOpenGrid();
    // Shows the refusal of first-last, if any; true when it is refused.
    bool Refused(long long first, long long last, int skip) const;
    long long ReadEdit(int id) const { return GetItemInt(id).value_or(0); }

    PfwRangeList& m_ranges;
    uint32_t m_pfwWords;
    std::optional<platform::res::DialogTemplate> m_gridTemplate;
};

// "PFW[%d] - PFW[%d]" with the range's first and last register.
std::string PfwRangeLine(const PfwRange& range);
