// CTreeNode: one node of the project tree, either a folder that owns child
// nodes or a leaf that owns one screen. It writes and reads its saved form,
// the TreeNodeRecord, and walks its subtree for the services the editor
// needs of all screens below a node.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/project/Pic.h"

class MessagePrompt;

class CTreeNode {
public:
    // Folders nest at most this deep in a record.
    static constexpr int kMaxDepth = 64;

    // An empty folder without texts.
    CTreeNode() = default;
    CTreeNode(const CTreeNode&) = delete;
    CTreeNode& operator=(const CTreeNode&) = delete;
    // Deletes the texts, the screen of a leaf and every child.
    virtual ~CTreeNode();

    static std::unique_ptr<CTreeNode> MakeFolder(std::optional<std::string> name);
    // A leaf owning `pic` (the screen's node is set).
    static std::unique_ptr<CTreeNode> MakeLeaf(std::optional<std::string> name, std::unique_ptr<CPic> pic);

    // ---- Fields -------------------------------------------------------------------
    bool m_bLeaf = false;                       // true: owns m_pPic; false: owns m_children
    std::optional<std::string> m_name;          // none when unnamed; bytes as stored, without the NUL
    std::optional<std::string> m_message;       // the window's message text; none when empty
    std::unique_ptr<CPic> m_pPic;               // the leaf's screen
    std::vector<std::unique_ptr<CTreeNode>> m_children; // the folder's children in display and save order

    // ---- Saved form -------------------------------------------------------------------
    // Writes the TreeNodeRecord (recursively). Throws std::logic_error for a
    // leaf without a screen, std::length_error for counts past the record's.
    void Save(platform::ByteWriter& out) const;
    size_t GetSaveSize() const;
    // Reads a TreeNodeRecord of project format `version` into this node, new
    // screens taking `defaults` for the fields an older record lacks. Screen
    // ids of -1 stay for the caller to assign (AssignFreePicIds). The parts
    // belong to `project` (see CPic::Load). Throws
    // RecordError or platform::TruncatedInput, and then leaves the node as it was.
    void Load(platform::ByteReader& in, uint16_t version, const PicDefaults& defaults, const ProjectContext* project);

    // ---- Walks (depth first in child order; queries stop at the first yes) -------------
    // A screen below uses `id`, and `id` is not `exceptId` (-1: no exception).
    bool IsPicIdUsed(int id, int exceptId) const;
    bool HasPicId(int id) const;
    void CollectPics(std::vector<CPic*>& out) const;
    void CollectPicIds(std::vector<uint16_t>& ids) const;
    // Clears the modified flag of the document of every open screen below.
    void ClearModified();
    void CheckDeviceCom0();
    void CheckDeviceCom1();
    virtual void ScaleScreens(double sx, double sy);
    void ReplaceVar(CUnit* from, CUnit* to);
    // False for an empty id list; else true at the first screen that jumps to one.
    bool JumpsToScreen(const std::vector<uint32_t>& ids);

    // Reloads every screen below from its template file in the template folder:
    // <program folder> followed directly by hmi.ini [EtcTempPath] SysTemplatePath
    // (at most 260 characters), with every "Language" replaced by `languageFolder`.
    // A leaf answers its screen's LoadTemplate; a folder answers true. The nodes
    // and screens stay the same objects.
    virtual bool LoadScreenTemplates(const std::string& hmiIniPath, const std::string& prefix,
                                     const std::string& languageFolder, const ProjectContext* project);
    // Every screen below written as <folder>\<prefix><id>.stp, each failure
    // reported through `prompt` (CPic::SaveTemplate). False when any failed.
    bool SaveScreenTemplates(const std::string& folder, const std::string& prefix, uint16_t templateId,
                             uint16_t version, MessagePrompt* prompt = nullptr);

private:
    void LoadAt(platform::ByteReader& in, uint16_t version, const PicDefaults& defaults, const ProjectContext* project,
                int depth);
};

// Gives every screen of id -1 below the folders of one id space the smallest
// id from 1 up that none of them uses, in tree order.
void AssignFreePicIds(const std::vector<CTreeNode*>& space);

// The template folder that hmi.ini names (see CTreeNode::LoadScreenTemplates).
std::string ScreenTemplateFolder(const std::string& hmiIniPath, const std::string& languageFolder);
