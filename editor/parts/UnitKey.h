// CUnitKey: the key part ("Key"). Its four members are its looks and its
// actions: the editor shows member 0, or member 1 while the pressed-state
// preview is on. A touch key reacts to a touch inside its rectangle, an
// enter key to a key code of the panel (an index into the function
// library's full key list, 255 for none); either offers its state on port 4.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/records/RecordCodes.h"
#include "editor/model/Unit.h"

class UnitRegistry;

class CUnitKey : public CUnit {
public:
    static constexpr int kClassType = records::PartType::Key;
    static constexpr uint8_t kCodeTouch = records::DownloadCode::TouchKey;
    static constexpr uint8_t kCodeEnter = records::DownloadCode::EnterKey;
    static constexpr uint16_t kBlockVersion = 1;
    static constexpr int kNameString = 146;    // "Key"
    static constexpr int kSheetCaption = 57839; // "Key "
    static constexpr int kPortKeyStatus = 4;
    static constexpr int kPortKeyCode = 5;
    static constexpr int kMemberCount = 4;     // what the panel reads: two looks, two actions
    static constexpr int kNoKeyCode = 255;

    CUnitKey();

    int m_bTouchKey = 1;          // one byte: 1 touch key, 0 enter key
    int m_byKeyCode = 0;          // one byte: index into the full key list, 255 none
    int m_nKeyStatus = 0;         // one byte: the key-status port's value
    LinkRecord m_linkKeyCode;     // port 5
    LinkRecord m_linkKeyStatus;   // port 4

    void Save(SaveContext& ctx) const override;
    // Refuses a class version above 1. A key of a template kind is shown.
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    int GetSaveSize(const SaveScope& scope) const override;
    // Touch key 0x22: X, Y, height, width; enter key 0x23: X, Y, the key
    // code; each field followed by its reference in mode 0xFF. A key of
    // more than four members is refused.
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;
    int GetDownloadSize(DownloadContext& ctx) override;
    // Ports 0 to 3, then the key code.
    void FoldConstantLinks() override;
    // Every member replaced in place by what it optimises to (a placeholder
    // for one that goes), padded with placeholders to four; the key itself
    // is the answer.
    int Optimize(CUnit** out) override;
    void OptimizeInto(std::vector<CUnit*>& out) override;
    // Port 4 has no value in the editor; port 5 none for a touch key, else
    // the key code.
    Value GetPortValue(int port) override;
    PortTable GetPortTable() const override;
    std::string GetName() const override;

    // ---- Editing (UnitKeyDisplay.cpp) -------------------------------------------
    // A template plug-in first; else the sheet with the key page.
    int ShowProperties(UnitView* view) override;
    // A creation as large as the name; any other state as the base ends it.
    void EndCreate(UnitView* view, int x, int y, int* state) override;
    // Scales the key and its members; the view repaints the old and new places.
    void DragHandle(UnitView* view, int x0, int y0, int x1, int y1, int handle) override;
    // Only when shown: no members, the dashed box with the name; else member
    // 1 while the pressed-state preview is on, member 0 otherwise.
    void Draw(platform::gui::Canvas& dc, int flag) override;

private:
    void OptimizeMembers();
    // Refuses a key the panel cannot read (more than four members).
    void CheckMemberCount(const DownloadContext& ctx) const;
};

// Registers the key's class type with the registry.
void RegisterKeyParts(UnitRegistry& registry);
