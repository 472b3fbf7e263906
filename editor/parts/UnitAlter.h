// The conditional containers: CUnitAlter holds members and shows the one a
// condition chooses; CUnitAlterIf ("IF") chooses one of two by a true or
// false value, CUnitAlterSwitch ("SWITCH") any member by an index. In a
// download copy a constant condition leaves the chosen member in place of
// the container; a bound one keeps the container with every member, a
// member that optimises away replaced by a placeholder.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/records/RecordCodes.h"
#include "editor/model/Unit.h"

struct ViewState;

class UnitRegistry;

class CUnitAlter : public CUnit {
public:
    static constexpr uint16_t kBlockVersion = 1;
    static constexpr int kPortCondition = 4;

    explicit CUnitAlter(int classType);

    int m_nCurrent = 0;          // the member shown (IF: 0 the first, shown when the condition holds)
    int m_bAddLock = 0;          // one byte: the view adds no dropped parts
    LinkRecord m_linkCondition;  // port 4

    void Save(SaveContext& ctx) const override;
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    int GetSaveSize(const SaveScope& scope) const override;
    // X, Y, height, width, each followed by its reference in mode 0xFF.
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;
    int GetDownloadSize(DownloadContext& ctx) override;
    // Ports 0 to 3, then the condition into the current index.
    void FoldConstantLinks() override;
    int Optimize(CUnit** out) override;
    void OptimizeInto(std::vector<CUnit*>& out) override;
    // Bound condition: the base's answer. Constant: the value cleared, then
    // what the links of one of this part's attributes give for the live member.
    CUnit* ResolveAttr(const UnitAttr* attr, int** value) override;
    Value GetPortValue(int port) override;
    // Only when shown: no members, the dashed box with the name; else the
    // member the view's state (from the canvas) chooses, with the editor's marks.
    void Draw(platform::gui::Canvas& dc, int flag) override;

    // ---- Editing (UnitAlterEdit.cpp) -------------------------------------------
    void StepCreate(int, int, int) override {}
    // Members first with a copy of the state; a creation without template
    // kind as large as the name; the end of a grip drag normalises and ends
    // the members once more with the view; commits, the state becomes 0.
    void EndCreate(UnitView* view, int x, int y, int* state) override;
    // Spans the rectangle only while the part has no template kind.
    void DrawCreating(platform::gui::Canvas& dc, int x, int y) override;
    // Scales the container and its members (ResizeContainer); the view
    // repaints whole.
    void DragHandle(UnitView* view, int x0, int y0, int x1, int y1, int handle) override;
    // The part's normalised top-left moved to the container's (x, y),
    // committed and appended; the container then as large as its widest
    // and its tallest member, committed. The int is not used.
    virtual void AddAlternative(int, std::unique_ptr<CUnit> part);

    // True when the download copy keeps the container (a bound condition,
    // or X or Y still bound); false when the chosen member takes its place.
    bool KeepsItself() const;
    // The member at an index; none past the end.
    CUnit* MemberAt(int index) const;

protected:
    // The current index a constant condition value gives.
    virtual int IndexOfCondition(int value) const = 0;
    // The condition's value when unbound.
    virtual int UnboundConditionValue() const = 0;
    // The member index drawn in the view's state.
    virtual int DrawnIndex(const ViewState& state);
    // The code and the choice field of the download record.
    virtual uint8_t DownloadCode() const = 0;
    virtual int ChoiceSize() const = 0;
    virtual void WriteChoice(platform::ByteWriter& out) const = 0;
    // The caption string of port 4.
    virtual int ConditionCaption() const = 0;
    // The member index a constant condition leaves alive.
    virtual int LiveIndex() const = 0;
    // What the attribute's links give for the live member.
    virtual CUnit* ResolveLive(const UnitAttr& attr, CUnit& live, int** value) = 0;

private:
    // Every member replaced in place by what its optimisation gives, a
    // placeholder for one that gives nothing.
    void OptimizeMembers();
    // The live member taken out of the member list, with the container's
    // attached variables it reads; none without one.
    std::unique_ptr<CUnit> TakeLiveMember();
};

class CUnitAlterIf : public CUnitAlter {
public:
    static constexpr int kClassType = records::PartType::AlterIf;
    static constexpr uint8_t kCode = records::DownloadCode::AlterIf;
    static constexpr int kCaption = 27; // "Current Value"
    static constexpr int kSheetCaption = 115; // "IF"

    CUnitAlterIf() : CUnitAlter(kClassType) {}
    std::string GetName() const override { return "IF"; }
    PortTable GetPortTable() const override;
    void CollectDeadUnits(std::vector<CUnit*>& dead) override;
    // A template plug-in first; else the sheet of "IF" with CPageIf.
    int ShowProperties(UnitView* view) override;
    // The second member closes the IF: the add lock is set first.
    void AddAlternative(int index, std::unique_ptr<CUnit> part) override;

protected:
    int IndexOfCondition(int value) const override { return value == 0 ? 1 : 0; }
    int UnboundConditionValue() const override { return m_nCurrent == 0 ? 1 : 0; }
    int DrawnIndex(const ViewState& state) override;
    uint8_t DownloadCode() const override { return kCode; }
    int ChoiceSize() const override { return 1; }
    void WriteChoice(platform::ByteWriter& out) const override;
    int ConditionCaption() const override { return kCaption; }
    int LiveIndex() const override { return m_nCurrent == 0 ? 0 : 1; }
    // Ports of the live member or of an attached part; the first attribute
    // link whatever its part.
    CUnit* ResolveLive(const UnitAttr& attr, CUnit& live, int** value) override;
};

class CUnitAlterSwitch : public CUnitAlter {
public:
    static constexpr int kClassType = records::PartType::AlterSwitch;
    static constexpr uint8_t kCode = records::DownloadCode::AlterSwitch;
    static constexpr int kCaption = 116; // "Current Index"
    static constexpr int kSheetCaption = 117; // "Switch"

    CUnitAlterSwitch() : CUnitAlter(kClassType) {}
    std::string GetName() const override { return "SWITCH"; }
    PortTable GetPortTable() const override;
    void CollectDeadUnits(std::vector<CUnit*>& dead) override;
    // A template plug-in first; else the sheet of "Switch" with CPageSelect.
    int ShowProperties(UnitView* view) override;

protected:
    int IndexOfCondition(int value) const override { return value; }
    int UnboundConditionValue() const override { return m_nCurrent; }
    int DrawnIndex(const ViewState& state) override;
    uint8_t DownloadCode() const override { return kCode; }
    int ChoiceSize() const override { return 2; }
    void WriteChoice(platform::ByteWriter& out) const override;
    int ConditionCaption() const override { return kCaption; }
    int LiveIndex() const override { return m_nCurrent; }
    // The first port or attribute link of the live member.
    CUnit* ResolveLive(const UnitAttr& attr, CUnit& live, int** value) override;
};

// Registers IF and SWITCH with the registry.
void RegisterAlterParts(UnitRegistry& registry);
