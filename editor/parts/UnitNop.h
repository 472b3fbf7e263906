// CUnitNop: the placeholder part. It does nothing and has no ports and no
// data of its own: its saved form is its class type alone, its download
// record the head of code 0x0E with no children. It keeps a member's place
// in a container when the member optimises away in a download copy, and a
// user can place one; it shows as a dashed box named "NOP".
#pragma once

#include "common/records/RecordCodes.h"
#include "editor/model/Unit.h"

class UnitRegistry;

class CUnitNop : public CUnit {
public:
    static constexpr int kClassType = records::PartType::Placeholder;
    static constexpr uint8_t kCode = records::DownloadCode::Nop;
    static constexpr const char* kName = "NOP";
    static constexpr int kWidth = 20;
    static constexpr int kHeight = 10;

    CUnitNop();

    // Only the class type: the record carries no geometry, so a placeholder
    // reads back at its constructor's size and place.
    void Save(SaveContext& ctx) const override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;
    // Reads nothing.
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    int GetDownloadSize(DownloadContext& ctx) override;
    int GetSaveSize(const SaveScope& scope) const override;
    std::string GetName() const override { return kName; }
    // A template plug-in first; else the action position page.
    int ShowProperties(UnitView* view) override;
    // Placed with the tool (state 1): as large as its name.
    void EndCreate(UnitView* view, int x, int y, int* state) override;
    void Draw(platform::gui::Canvas& dc, int flag) override;
    PortTable GetPortTable() const override { return {}; }
};

// Replaces each member of the container, in its place, by what its download
// copy gives (OptimizeCopy), and a member that gives nothing by a new
// placeholder, so that the members keep their indices.
void OptimizeMembersInPlace(CUnit& container);

// Registers the placeholder's class type with the registry.
void RegisterPlaceholderParts(UnitRegistry& registry);
