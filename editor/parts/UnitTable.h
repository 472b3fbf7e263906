// CUnitTable: a table display on the panel, a grid of records (rows) and
// fields (columns) under a title row, shown a page of records at a time.
// The editor keeps its layout numbers and column widths; its cells are its
// ordinary members, in the order the runtime takes them (MemberCountFor),
// brought by a part template, a plug-in or the composite-part editor.
//
// To the panel it goes as the table record (code 0x53) with its cells as
// the record's children.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/records/ClassTypes.h"
#include "common/records/RecordCodes.h"
#include "editor/model/Unit.h"

class UnitRegistry;

class CUnitTable : public CUnit {
public:
    static constexpr int kClassType = records::PartType::Table;
    static constexpr uint8_t kDownloadCode = records::DownloadCode::Table;
    static constexpr uint16_t kBlockVersion = 0;
    static constexpr int kNameString = 57973; // "Table"
    static constexpr int kPortCount = 15;
    // The placeholder grid of a table without members.
    static constexpr int kGridWidth = 50;
    static constexpr int kGridHeight = 16;

    explicit CUnitTable(const ProjectContext* project = nullptr);

    // ---- Fields, in declaration order ------------------------------------

    int m_nAllRecords = 0;
    int m_nAllFields = 0;                 // also the length of the width array
    int m_nPageRecords = 0;
    int m_nOption = 0;                    // a byte: the header flag
    int m_bStaticField = 0;               // a byte: the fixed column
    int m_bAutoAddField = 0;              // a byte: the number column
    int m_nStaticFieldCount = 0;          // the fixed column's width
    int m_nAutoAddFieldCount = 0;         // the number column's width
    int m_nTitleHeight = 0;
    int m_nCellHeight = 0;
    int m_bAlternateXY = 0;               // a byte
    std::vector<uint32_t> m_widths;       // one per field
    // The values of the status ports, which only the panel sets.
    int m_nStartViewRecord = 0;
    int m_nCurExecuteRecord = 0;
    int m_nCurExecuteField = 0;
    int m_nCurCellX = 0;
    int m_nCurCellY = 0;
    int m_nCurCellWidth = 0;
    int m_nCurCellHeight = 0;
    int m_nHittingRecord = 0;
    int m_nHittingField = 0;
    // The links of ports 4 to 14, one each; neither saved nor downloaded.
    LinkRecord m_linkStartViewRecord;
    LinkRecord m_linkCurExecuteRecord;
    LinkRecord m_linkCurExecuteField;
    LinkRecord m_linkTitleHeight;
    LinkRecord m_linkCellHeight;
    LinkRecord m_linkHittingRecord;
    LinkRecord m_linkHittingField;
    LinkRecord m_linkCurCellX;
    LinkRecord m_linkCurCellY;
    LinkRecord m_linkCurCellWidth;
    LinkRecord m_linkCurCellHeight;

    // ---- Overrides, in slot order -----------------------------------------

    void Save(SaveContext& ctx) const override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;
    // Reads class block version 0; a newer one, or a field count larger than
    // the bytes that remain, is refused (UnitLoadError).
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    // Ports 0 to 3 of the base; 7 and 8 their link's value or their own
    // (kind 15); the other ports up to 14 have values only on the panel
    // (kind 17).
    Value GetPortValue(int port) override;
    // Refuses (DownloadError) a table whose member count is neither 0 nor
    // MemberCountFor its numbers, naming its screen and both counts.
    int GetDownloadSize(DownloadContext& ctx) override;
    int GetType() const override { return kClassType; }
    int GetSaveSize(const SaveScope& scope) const override;
    std::string GetName() const override;
    // CPageTable and the position page; 1.
    int ShowProperties(UnitView* view) override;
    // Nothing: the grips do not resize a table.
    void DragHandle(UnitView* view, int x0, int y0, int x1, int y1, int handle) override;
    // Unless hidden: the members, or the placeholder grid when it has none.
    void Draw(platform::gui::Canvas& dc, int flag) override;
    // All fifteen ports, each with its own link.
    PortTable GetPortTable() const override;

    // The cells the runtime takes for these numbers: the selection action;
    // with the number column its header (with the header flag) and a cell
    // per page record; with the fixed column its header and a cell per
    // record; then for each field its header and a cell per page record.
    int64_t MemberCountFor() const;
};

// Registers the table and the print part.
void RegisterTableParts(UnitRegistry& registry);
