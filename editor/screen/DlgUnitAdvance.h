// CDlgUnitAdvance: the composite-part editor (dialog 257 "Advance"). It
// shows copies of a set of parts as a tree (each part with its contained
// and member parts, its ports and its named attributes) and restructures
// them: reorders members, puts parts inside others and takes them out,
// binds and links properties, floats them up to the container as named
// attributes, renames parts and attributes. OK hands the copies to the
// caller; Cancel deletes them, so the parts it was given stay as they were.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/model/Unit.h"
#include "editor/screen/ColorTreeCtrl.h"
#include "platform/gui/Dialog.h"

struct ProjectContext;

class CDlgUnitAdvance : public platform::gui::Dialog {
public:
    static constexpr int kDialogId = 257;
    static constexpr int kIdTree = 1104;
    static constexpr int kActionButtons[5] = {1233, 1235, 1237, 1238, 1239};

    // Section captions and the word between the parts of a floated name.
    static constexpr int kStrContainUnit = 57738;
    static constexpr int kStrSelfUnit = 57739;
    static constexpr int kStrSelfProperty = 57740;
    static constexpr int kStrFloatProperty = 57741;
    static constexpr int kStrOf = 57764;

    // Bits of m_dwOffered. kPortSource marks, while an operation is
    // pending, that its source is a port item.
    static constexpr uint32_t kPropertyLink = 0x1;
    static constexpr uint32_t kPortSource = 0x2;
    static constexpr uint32_t kMoveUp = 0x4;
    static constexpr uint32_t kMoveDown = 0x8;
    static constexpr uint32_t kUnitProperty = 0x10;
    static constexpr uint32_t kPropertyContain = 0x20;
    static constexpr uint32_t kPropertyFloat = 0x40;
    static constexpr uint32_t kDeleteContain = 0x80;
    static constexpr uint32_t kDeleteLink = 0x100;
    static constexpr uint32_t kDeleteProperty = 0x200;
    static constexpr uint32_t kModifyName = 0x400;
    static constexpr uint32_t kInsertUnit = 0x800;
    static constexpr uint32_t kDeleteUnit = 0x1000;
    static constexpr uint32_t kUnitName = 0x2000;

    // The first bit of each operation's 2-bit state in m_wPending: 0 idle,
    // 1 started, 2 a valid target is selected.
    static constexpr int kPendingContain = 0;
    static constexpr int kPendingLink = 2;
    static constexpr int kPendingFloat = 4;
    static constexpr int kPendingInsert = 6;
    static constexpr int kPendingDelete = 8;

    // The colours of the tree's four lists: every part item; none; the
    // variable of the selected property; the targets of its links.
    static constexpr platform::gui::ColorRef kColors[4] = {
        platform::gui::Rgb(128, 128, 0), platform::gui::Rgb(128, 0, 128), platform::gui::Rgb(255, 128, 0),
        platform::gui::Rgb(128, 255, 128)};

    // Kinds of tree items.
    enum class ItemKind { None, Part, Section, Port, Attribute };
    enum class SectionKind { None, Contain, Self, Property, Float };

    // `project`: the context the parts' sheets take their parent window
    // from; while Unit Property runs it names this dialog.
    explicit CDlgUnitAdvance(platform::gui::Window* parent = nullptr, ProjectContext* project = nullptr);
    ~CDlgUnitAdvance() override;

    // Copies of the parts, each through its record, in order. A part whose
    // record does not read back is left out (a debug report).
    void SetUnits(const std::vector<CUnit*>& units);
    // After OK: the resulting top-level parts, handed to the caller.
    UnitList TakeUnits();

    bool OnInitDialog() override;
    // Deletes every copy, then ends.
    void OnCancel() override;
    void OnSize(int clientWidth, int clientHeight) override;
    // Shown: the window takes the place remembered in Option.dat.
    void OnShowWindow(bool show) override;
    // Remembers the window's place in Option.dat.
    void OnDestroy() override;

    // The offers, highlights and pending states for the selected item.
    void RefreshOffers();
    void UpdateButtons();
    // Action button n (1 to 5).
    void OnActionButton(int n);

    // Tree queries, by the terms of the operations.
    ItemKind KindOf(platform::gui::TreeItem item) const;
    SectionKind SectionOf(platform::gui::TreeItem section) const;
    // The part item an item belongs to (a part item itself).
    platform::gui::TreeItem OwnerOf(platform::gui::TreeItem item) const;
    // The part item that holds the section a part item lies in; none for a root.
    platform::gui::TreeItem ContainerOf(platform::gui::TreeItem partItem) const;
    // The root item of the item's tree.
    platform::gui::TreeItem RootOf(platform::gui::TreeItem item) const;
    // The part of the item's owner item.
    CUnit* PartOf(platform::gui::TreeItem item) const;
    platform::gui::TreeItem FindSection(platform::gui::TreeItem partItem, SectionKind kind) const;
    // The item of `unit` among the part items below `from` (the whole tree when none).
    platform::gui::TreeItem FindPartItem(platform::gui::TreeItem from, const CUnit* unit) const;
    // The port item `index` and the attribute item of `attr` of a part item.
    platform::gui::TreeItem PortItem(platform::gui::TreeItem partItem, int index) const;
    platform::gui::TreeItem AttrItem(platform::gui::TreeItem partItem, const UnitAttr* attr) const;
    int IndexInParent(platform::gui::TreeItem item) const;

    // Members, in the order of the dialog's data.
    CColorTreeCtrl m_tree;
    UnitList m_units;            // the top-level parts, owned until OK
    uint16_t m_wPending = 0;     // the pending two-step operation
    uint32_t m_dwOffered = 0;    // the operations offered for the selected item
    platform::gui::TreeItem m_hSource; // the item selected when the pending operation started

private:
    // An operation as the buttons offer it, in the order of the buttons.
    struct Operation {
        uint32_t bit;
        int textId;
        int affirmId;    // two-step operations: the texts while pending
        int cancelId;
        int pendingShift; // -1: runs at once
        void (CDlgUnitAdvance::*run)(platform::gui::TreeItem source, platform::gui::TreeItem target);
        bool refreshAfter;
    };
    static const std::vector<Operation>& Operations();
    const Operation* PendingOperation() const;
    int PendingState(const Operation& op) const;
    const Operation* OfferedOperation(int n) const;

    void AddUnitToTree(CUnit& unit, platform::gui::TreeItem parent, std::vector<std::string>& labels, int& counter);
    void AddPortItems(CUnit& unit, platform::gui::TreeItem section);
    platform::gui::TreeItem AddSection(platform::gui::TreeItem partItem, SectionKind kind);
    // The section of a part item, made as its last child when missing.
    platform::gui::TreeItem SectionFor(platform::gui::TreeItem partItem, SectionKind kind);

    uint32_t OffersFor(platform::gui::TreeItem item) const;
    uint32_t PartOffers(platform::gui::TreeItem item) const;
    uint32_t PropertyOffers(platform::gui::TreeItem item) const;
    bool IsFloated(platform::gui::TreeItem property) const;
    // True when a link, variable or attribute link crosses the border of
    // the part's subtree inside its top-level part.
    bool IsBoundAcross(const CUnit& part) const;
    void Highlight(platform::gui::TreeItem item);
    platform::gui::TreeItem LinkTarget(const LinkRecord& link) const;
    platform::gui::TreeItem AttrLinkTarget(const AttrLink& link) const;
    bool IsValidTarget(int pendingShift, platform::gui::TreeItem source, platform::gui::TreeItem target) const;
    bool IsInside(platform::gui::TreeItem item, platform::gui::TreeItem ancestor) const;

    // A new item at the new place (last under `parent`, or just after
    // `after` when `placeAfter`) with the old one's text, data and children;
    // the old item goes. The new item.
    platform::gui::TreeItem MoveItem(platform::gui::TreeItem item, platform::gui::TreeItem parent,
                                     bool placeAfter = false, platform::gui::TreeItem after = {});
    void CopyChildren(platform::gui::TreeItem from, platform::gui::TreeItem to);
    void SelectItem(platform::gui::TreeItem item);
    // The port items of the part item read again from its part (a sheet
    // may have changed its ports).
    void RefreshPortItems(platform::gui::TreeItem partItem);

    // The operations.
    void MoveUp(platform::gui::TreeItem item, platform::gui::TreeItem);
    void MoveDown(platform::gui::TreeItem item, platform::gui::TreeItem);
    void UnitName(platform::gui::TreeItem item, platform::gui::TreeItem);
    void UnitProperty(platform::gui::TreeItem item, platform::gui::TreeItem);
    void ModifyName(platform::gui::TreeItem item, platform::gui::TreeItem);
    void InsertUnit(platform::gui::TreeItem source, platform::gui::TreeItem target);
    void DeleteUnit(platform::gui::TreeItem item, platform::gui::TreeItem);
    void PropertyContain(platform::gui::TreeItem source, platform::gui::TreeItem target);
    void PropertyLink(platform::gui::TreeItem source, platform::gui::TreeItem target);
    void PropertyFloat(platform::gui::TreeItem source, platform::gui::TreeItem target);
    void DeleteContain(platform::gui::TreeItem item, platform::gui::TreeItem);
    void DeleteLink(platform::gui::TreeItem item, platform::gui::TreeItem);
    void DeleteProperty(platform::gui::TreeItem source, platform::gui::TreeItem target);
    // Takes a top-level part out of the unit list; none (a debug report)
    // when it is not there.
    std::unique_ptr<CUnit> TakeFromUnits(CUnit* unit);

    platform::gui::TreeView& TreeCtl() const;

    ProjectContext* m_project;
    std::string m_sectionTexts[4];
};
