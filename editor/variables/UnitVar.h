// CUnitVar: the base of the read and the write part, and the bare address
// holder of the Replace dialog and the move-animal page. It holds a
// PlcAddress with its station link and one field link per field value,
// gives them as ports (port 0 the station, ports 1 to n the field values),
// saves the address record, writes the address block of the download
// records, keeps the address valid against the device-object tables and
// draws the part as a dashed box with its name.
//
// Invariant: m_fieldLinks has exactly as many entries as SegValue. Every
// operation that changes the number of field values calls SyncFieldLinks.
// A variable unit that a link names lives in the attached list.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/model/Unit.h"
#include "editor/statements/UnitAct.h"
#include "editor/variables/PlcAddress.h"

class CUnitVar : public CUnit {
public:
    static constexpr uint16_t kRecordVersion = 5;
    static constexpr int kPortStation = 0;
    static constexpr int kCaptionStation = 189; // "Station"
    static constexpr int kCaptionField = 190;   // "Field%d Value"
    // The field slots of a download address block: a missing one is written as kNoField.
    static constexpr size_t kFieldSlots = records::kFieldSlots;
    static constexpr uint32_t kNoField = records::kNoField;

    PlcAddress m_addr;
    LinkRecord m_linkStation;                              // port 0
    std::vector<std::unique_ptr<LinkRecord>> m_fieldLinks; // ports 1..n, one per field value

    ~CUnitVar() override;

    // ---- Saved record --------------------------------------------------------

    // CUnit's record, then the address record, version 5.
    void Save(SaveContext& ctx) const override;
    int GetSaveSize(const SaveScope& scope) const override;
    // Reads versions 1 to 5, then re-validates the address (ValidateAfterLoad).
    void Load(platform::ByteReader& in, LoadContext& ctx) override;

    // ---- Download ------------------------------------------------------------

    // Sets the mode byte to 0xFF when a device address has a linked station
    // or any address has a linked field (never back to 0: the concrete
    // parts reset it first) and answers CUnit's size + the address block's.
    // An address of more than two fields refuses the build (DownloadError).
    int GetDownloadSize(DownloadContext& ctx) override;
    // CUnit's record, then the address block. The concrete part has written
    // its code and mode byte before.
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;
    int GetAddressBlockSize() const;
    void WriteAddressBlock(platform::ByteWriter& out, DownloadContext& ctx) const;
    // The operand references of the station and field links.
    records::AddressOperands AddressOperands() const;

    // ---- Ports ---------------------------------------------------------------

    // The table holds port 0, the station; the field ports follow it, one per
    // field value, and the port operations below answer them too.
    PortTable GetPortTable() const override;
    int GetPortCount() const override;
    bool GetPort(int port, int** value, LinkRecord** link) override;
    uint8_t PortIndexOf(const int* value) const override;
    // "Station", then "Field%d Value" per field; all PortKind 10.
    void GetPortInfo(std::vector<PortInfo>& out) const override;
    // Port 0: the station link's value, else StationNO (kind 10). Ports
    // 1..n: the field link's value, else the field value (kind 2). Others:
    // none with kind 14.
    Value GetPortValue(int port) override;
    // The station link, then each field link: a constant int becomes the
    // value and the link is cleared; an unlinked or invalid one is cleared.
    void FoldConstantLinks() override;

    // ---- Editing and drawing ---------------------------------------------------

    // A part just drawn (state 1) is normalised and sized to its name in the
    // view's font (none: a canvas's default font); state 0 always.
    void EndCreate(UnitView* view, int x, int y, int* state) override;
    // 2 inside, else 0: a variable part has no grips.
    int HitTest(int x, int y) const override;
    // A variable part is not resized.
    void DragHandle(UnitView* view, int x0, int y0, int x1, int y1, int handle) override;
    // Unless hidden: a dashed box and the name at its top-left corner in the
    // panel colour nearest to the inverse of the screen background.
    void Draw(platform::gui::Canvas& dc, int flag) override;

    // ---- Address operations ------------------------------------------------------

    // Children first; when this address equals `from` under the replace mask,
    // `to` is copied into it under the same mask.
    void ReplaceVar(CUnit* from, CUnit* to) override;
    // Children first; a device address on port 0 (or 1) is reset to the first
    // object of its kind on that port's device, else to panel memory.
    void CheckDeviceCom0() override;
    void CheckDeviceCom1() override;

    // Copies the fields the mask selects (address_mask); answers 1.
    virtual int CopyAddress(const CUnitVar& source, unsigned mask);
    // 1 when the fields the mask selects are equal, else 0.
    virtual int IsSameAddress(const CUnitVar& other, unsigned mask) const;
    // The object's name and the field values in their radixes; empty when the
    // object is not in the address's table.
    virtual std::string GetAddressText() const;
    // Geometry, the whole address and the field links (a variable a field link
    // names is copied with it; a link to a port is not). The station link stays.
    virtual void CopyVarFrom(const CUnitVar& source);
    // A new default part of the same class.
    virtual std::unique_ptr<CUnitVar> CreateSame() const = 0;

    // The address in Option.dat of the program folder, section `section`.
    void SaveDefaultAddress(const std::string& section) const;
    int LoadDefaultAddress(const std::string& section);

    // Brings the field links to the number of field values: missing ones are
    // appended unlinked, surplus ones removed from the end (a variable unit
    // only they named is taken out of the attached list and destroyed).
    void SyncFieldLinks();
    // The table of this address (panel, main or second device).
    const devopt::DeviceObjectList& AddressTable() const;
    // True when the station link and every field link are unlinked.
    bool HasOnlyConstants() const;
    // The check a load makes, for a part read while the project's tables were
    // not there: a device address whose port's table has no object of its
    // kind falls back to panel memory. Nothing changes without tables.
    void RevalidateAddress();

protected:
    // A part of `project` (none: of no project) with the address its devices
    // give a new part: the main device's first bit object, else the panel's.
    CUnitVar(int classType, const ProjectContext* project);

    // True when a link of this part other than `except` names `var`.
    virtual bool NamesVariable(const CUnit* var, const LinkRecord* except) const;

private:
    void LoadAddressRecord(platform::ByteReader& in, LoadContext& ctx);
    void ValidateAfterLoad(LoadContext& ctx);
    // A device address whose port's table lacks its kind moves to panel
    // memory (the field links are left for the caller); true when it moved.
    bool FallBackToPanelMemory();
    void ResetToDeviceDefaults(int comNO);
    void RemoveFieldLinksFrom(size_t count, LoadContext* loading);
};
