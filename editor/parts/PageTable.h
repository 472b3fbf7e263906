// CPageTable: the "Table" page of a table part (dialog 9068): its records,
// fields and page records, the title and cell heights, the fixed column
// ("Static Field") and the number column ("Auto Add Field") with their
// widths, and "Alternate XY". The sheet fills its members from the part
// before it runs; OK or Apply writes them into the sheet's part. The part's
// members (its cells) are never touched.
#pragma once

#include "platform/gui/PropertySheet.h"

class CUnitTable;

class CPageTable : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 9068;
    static constexpr int kIdAllRecords = 4008;
    static constexpr int kIdAllFields = 9328;
    static constexpr int kIdPageRecords = 4007;
    static constexpr int kIdStaticField = 9330;
    static constexpr int kIdAutoAddField = 9331;
    static constexpr int kIdAlternateXY = 9332;
    static constexpr int kIdTitleHeight = 9333;
    static constexpr int kIdCellHeight = 9334;
    static constexpr int kIdStaticFieldCount = 9335;
    static constexpr int kIdAutoAddFieldCount = 9336;
    // The counts travel in u16 fields of the table's record.
    static constexpr int kMaxCount = 0xFFFF;

    CPageTable();

    int m_nAllRecords = 0;
    int m_nAllFields = 0;
    int m_nPageRecords = 0;
    int m_bStaticField = 0;
    int m_bAutoAddField = 0;
    int m_nStaticFieldCount = 0;
    int m_nAutoAddFieldCount = 0;
    int m_nTitleHeight = 0;
    int m_nCellHeight = 0;
    int m_bAlternateXY = 0;

    // Copies the part's ten values into the members.
    void FillFrom(const CUnitTable& unit);

    bool OnInitDialog() override;
    // Refused, with the range message, for a count outside 0..65535 or a
    // height or width that is no integer. Otherwise writes the values into
    // the part; its width array takes the new field count, keeping the
    // widths of the columns that remain and zero for new ones.
    bool OnApply() override;

private:
    void EnableCounts();
};
