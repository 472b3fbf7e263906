// CUnitLog: the log statement. It carries the text the panel writes as one
// line into its operation log, and a content link whose value replaces the
// text on the panel; the log page edits the text. The statement has no
// ports: the content link is no port, so the link passes of the download
// copy visit it here.
#pragma once

#include <string>

#include "common/records/ClassTypes.h"
#include "editor/statements/UnitAct.h"

class CUnitLog : public CUnitAct {
public:
    static constexpr int kType = StatementType::Log;
    static constexpr uint16_t kBlockVersion = 0;
    static constexpr int kSheetCaption = 57876; // "LOG"
    // The content's length + 1 is a u16 in both records.
    static constexpr size_t kMaxContent = 0xFFFE;

    CUnitLog();

    std::string m_strContent; // the line written to the log, project code page bytes; empty
    LinkRecord m_linkContent; // its value replaces the content on the panel

    std::string GetName() const override;

    // The CUnitAct record, then u16 version 0, u16 content length + 1, the
    // content and its NUL, and the content link.
    void Save(SaveContext& ctx) const override;
    // A content whose NUL is not inside its count fails the load.
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    int GetSaveSize(const SaveScope& scope) const override;

    // No ports: no port info, every port none with kind 14.
    PortTable GetPortTable() const override;
    Value GetPortValue(int port) override;
    // No value: kind 17.
    Value GetVarValue() override;
    // Nothing is folded: the content link stays.
    void FoldConstantLinks() override;

    // The base's passes, and the content link.
    void CollectLinkedVars(std::vector<CUnit*>& vars) override;
    void UnlinkUnits(const std::vector<CUnit*>& removed) override;
    void ResolveAttrLinks() override;

    // Opcode 0x4B, mode (0 unless the content is linked), children, u16
    // content length + 1, the content and its NUL [reference]. A content
    // longer than kMaxContent cannot be written (DownloadError).
    int GetDownloadSize(DownloadContext& ctx) override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;

    // The sheet "LOG" with no parent: CPageLog with the content, then the
    // action position page. Always 1.
    int ShowProperties(UnitView* view) override;
};
