// CPic: one screen, pop-up window, alarm window, print screen or special
// data screen of the project. It owns the top-level parts that lie on it,
// knows its id, size, background colour and frame style, the tree node that
// owns it and the view that shows it while it is open, keeps the undo
// snapshots of its parts and writes and reads its saved form, the PicRecord.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/model/ProjectContext.h"
#include "editor/model/Unit.h"

namespace platform {
class ByteWriter;
class ByteReader;
}

class CPic;
class CTreeNode;
class MessagePrompt;
class PicViewLink;
class PicViewOpener;

// What undo needs of the project: the PickSave screen that holds the partner
// data parts, and the project's undo switch.
struct UndoContext {
    CPic* pickSave = nullptr;
    bool enabled = true;
};

class CPic {
public:
    // Ids with a fixed meaning; user screens and windows count from 1.
    static constexpr int kUnassignedId = -1;   // in a record: a free id is assigned
    static constexpr int kPublicId = 0;
    static constexpr int kAlarmScreenId = 0xFFFE;
    static constexpr int kPrintScreenId = 0xFFFD;
    static constexpr int kPickSaveId = 0xFFFC;
    // Frame styles of a window.
    static constexpr uint8_t kFrameNone = 0;
    static constexpr uint8_t kFrameSingle = 1;
    static constexpr int kMaxUndo = 16;

    // A screen of no size on a white background.
    CPic();
    explicit CPic(const PicDefaults& defaults);
    CPic(const CPic&) = delete;
    CPic& operator=(const CPic&) = delete;

    // Closes an open view's frame; deletes the parts and every undo clone.
    virtual ~CPic();
    // Scales the size (rounded half up) and every part, then matches the
    // parts' colours to the panel.
    virtual void Scale(double sx, double sy);

    // ---- Fields ---------------------------------------------------------
    int m_nId = kUnassignedId;
    UnitList m_units;                // top-level parts in drawing and saving order; owned
    PicViewLink* m_pView = nullptr;  // the open view; borrowed
    int m_nWidth = 0;
    int m_nHeight = 0;
    CTreeNode* m_pNode = nullptr;    // owning tree node; borrowed
    uint8_t m_byFrame = kFrameSingle;
    uint32_t m_crBack = 0xFFFFFF;    // background, COLORREF

    // ---- Saved form -----------------------------------------------------
    // Writes the PicRecord in its newest form. Throws std::length_error when
    // the screen holds more parts than the record can count.
    void Save(platform::ByteWriter& out) const;
    size_t GetSaveSize() const;
    // Reads a PicRecord of `version` and appends its parts to m_units; the id
    // (-1 kept for the caller to assign), size, frame and background follow
    // the record. The parts belong to `project` and are brought up to their
    // templates' versions with its panel's templates; read for no project
    // (a project file being read) they wait for the project's own upgrade.
    // Throws RecordError or platform::TruncatedInput, and then leaves the
    // screen as it was.
    void Load(platform::ByteReader& in, uint16_t version, const ProjectContext* project);

    void SetNode(CTreeNode* node) { m_pNode = node; }
    // Whether this screen is the leaf's, or lies below the folder.
    bool IsInNode(const CTreeNode* node) const;

    // ---- Walks over the parts ---------------------------------------------
    void ReplaceVar(CUnit* from, CUnit* to);
    void CheckDeviceCom0();
    void CheckDeviceCom1();
    // True at the first part that jumps to one of the screens.
    bool JumpsToScreen(const std::vector<uint32_t>& ids);

    // ---- View -------------------------------------------------------------
    // Opens the screen in a view unless one is open; the open view, or none.
    PicViewLink* OpenView(PicViewOpener& opener, void* treeItem);
    // The view tells the screen that it closed.
    void ViewClosed() { m_pView = nullptr; }

    // ---- Undo ---------------------------------------------------------------
    // Takes a snapshot of the parts and all their PickSave partners (at most
    // kMaxUndo, the oldest dropped), unless undo is switched off.
    void PushUndo(const UndoContext& ctx);
    // Puts back the newest snapshot: the parts, and each partner in the
    // PickSave screen in place of the present one (appended when none is
    // there). `leaving` is told every part that is about to be freed (the
    // screen's parts and the partners replaced), while they still exist.
    using LeavingParts = std::function<void(const std::vector<CUnit*>& parts)>;
    void Undo(const UndoContext& ctx, const LeavingParts& leaving = {});
    bool CanUndo() const { return !m_undo.empty(); }
    // Drops the newest snapshot (an edit that changed nothing).
    void DropUndo();
    // True when the newest snapshot holds the parts and their PickSave
    // partners as they are now, each compared by its record: the edit since
    // it changed nothing. False without a snapshot.
    bool NewestUndoMatches(const UndoContext& ctx) const;
    int GetUndoDepth() const { return static_cast<int>(m_undo.size()); }

    // ---- Screen template file -------------------------------------------------
    // Writes <folder>\<prefix><id>.stp through an atomic replace; a read-only
    // file is refused, and every failure reported with the path, in a
    // message through `prompt`. False when the file cannot be written (the
    // file there stays as it was).
    bool SaveTemplate(const std::string& folder, const std::string& prefix, uint16_t templateId,
                      uint16_t version, MessagePrompt* prompt = nullptr);
    // The same at the chosen `path` (an existing file found without regard
    // to case).
    bool SaveTemplateFile(const std::string& path, uint16_t templateId, uint16_t version,
                          MessagePrompt* prompt = nullptr);
    // Replaces the parts, id, size, frame and background by those of
    // <folder>\<prefix><id>.stp; an open view drops its selection first, then
    // scrolls over a changed size and is drawn again. False, with the screen
    // unchanged, when the file is missing, cannot be read, has another magic or
    // a record that cannot be read. The parts belong to `project` (see Load).
    bool LoadTemplate(const std::string& folder, const std::string& prefix, const ProjectContext* project);
    // The same from the template file at `path` (found without regard to case).
    bool LoadTemplateFile(const std::string& path, const ProjectContext* project);
    // The template file's path for this screen.
    std::string TemplatePath(const std::string& folder, const std::string& prefix) const;

private:
    struct UndoEntry {
        std::unique_ptr<CUnit> part;
        std::vector<std::unique_ptr<CUnit>> partners; // clones of its PickSave partners
    };
    using Snapshot = std::vector<UndoEntry>;
    std::vector<Snapshot> m_undo; // oldest first
};

// The smallest id from 1 up that no screen below any of the folders uses.
int GetFreePicId(const std::vector<const CTreeNode*>& space);
