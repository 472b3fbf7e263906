// CUnitGroup: the plain container ("Group"). Its members are drawn, moved,
// resized, saved and downloaded together; in a download copy a group
// without bindings of its own dissolves into its members. A group can turn
// into one picture part (ToMap), which the download uses for template
// groups. A group of exactly two members of which one is a moving picture
// is an animal group: its sheets open through the group.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/records/RecordCodes.h"
#include "editor/model/Unit.h"

class CUnitMap;
class UnitRegistry;

class CUnitGroup : public CUnit {
public:
    static constexpr int kClassType = kTypeGroup;
    static constexpr uint8_t kCode = records::DownloadCode::Group;
    static constexpr int kNameString = 140;       // "Group"
    static constexpr int kSheetCaption = 57838;   // "Group"
    static constexpr int kShownTemplateType = 68; // a group of this template type is shown when read
    static constexpr int kAnimalType = records::PartType::MoveAnimal;

    CUnitGroup();

    // The unit record alone; a group of template type 68 is shown.
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    // Code 0x13: X, Y, height, width, each followed by its reference in mode 0xFF.
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;
    int GetDownloadSize(DownloadContext& ctx) override;
    // Dissolves into what the members give: nothing, one part (the group
    // kept around it while it has attached parts), or the group holding them.
    int Optimize(CUnit** out) override;
    // Keeps itself while it has attributes or a bound X or Y; else its
    // members take its place (or become its members while it has attached parts).
    void OptimizeInto(std::vector<CUnit*>& out) override;
    PortTable GetPortTable() const override;
    std::string GetName() const override;
    // A template plug-in first; an animal group the sheet of its other
    // member; else the group's sheet.
    int ShowProperties(UnitView* view) override;
    void StepCreate(int, int, int) override {}
    // Scales the group and its members; the view repaints the union of the
    // old and new places.
    void DragHandle(UnitView* view, int x0, int y0, int x1, int y1, int handle) override;
    // Only when shown: every member in list order with the group's flag.
    void Draw(platform::gui::Canvas& dc, int flag) override;
    // A template group without bound position, size or attribute becomes the
    // picture ToMap gives; any other passes the call to its children.
    std::unique_ptr<CUnit> MergeTemplateGroups(std::vector<std::unique_ptr<CUnit>>& replaced) override;

    // The group as one picture part at the union of its members' shown
    // rectangles; the places no member covers are transparent in it (the
    // panel's invalid colour is the key). None for a group without members.
    // The group is left as it is.
    std::unique_ptr<CUnitMap> ToMap();

    // Exactly two members, one of them a moving picture.
    bool IsAnimalGroup() const;
    // The sheet of the moving picture of an animal group (the first member
    // when it is one, else the last); nothing for any other group.
    void ShowAnimalProperty(UnitView* view);

private:
    // True when the group stands for itself in a download copy.
    bool KeepsItself() const;
    bool IsMergeable() const;
    // The sheet of the animal group's member that is no moving picture.
    int ShowOtherAnimalMember(UnitView* view);
};

// Registers the group's class type with the registry.
void RegisterGroupParts(UnitRegistry& registry);
