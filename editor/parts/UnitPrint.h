// CUnitPrint: the area of a screen that the panel prints, and the
// direction it prints in. Drawn in the editor as a dashed box with its name.
//
// To the panel it goes as the print record (code 0x3A); sizing that record
// marks the build's image for printing.
#pragma once

#include <cstdint>
#include <string>

#include "common/records/ClassTypes.h"
#include "common/records/RecordCodes.h"
#include "editor/model/Unit.h"

class CUnitPrint : public CUnit {
public:
    static constexpr int kClassType = records::PartType::Print;
    static constexpr uint8_t kDownloadCode = records::DownloadCode::Print;
    static constexpr uint16_t kBlockVersion = 1;
    static constexpr int kNameString = 57854;  // "Print"
    static constexpr int kSheetCaption = 169;  // "Print"
    static constexpr int kLeftToRight = 0;
    static constexpr int kRightToLeft = 1;

    explicit CUnitPrint(const ProjectContext* project = nullptr);

    int m_nDirection = kLeftToRight; // saved and downloaded as a byte

    void Save(SaveContext& ctx) const override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;
    // Reads class block versions 0 and 1; a newer one is refused (UnitLoadError).
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    // Also sets the build's print flag.
    int GetDownloadSize(DownloadContext& ctx) override;
    int GetType() const override { return kClassType; }
    int GetSaveSize(const SaveScope& scope) const override;
    std::string GetName() const override;
    // CPagePrint and the position page; 1.
    int ShowProperties(UnitView* view) override;
    // Unless hidden: the dashed box with the part's name.
    void Draw(platform::gui::Canvas& dc, int flag) override;
    // The base's four ports, captioned by their corners.
    PortTable GetPortTable() const override;
};
