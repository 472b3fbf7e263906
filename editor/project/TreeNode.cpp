/*
 * Builds the project tree's nodes, turns them into records and back, and runs operations over the
 * screens below a node. Saving writes both texts and a leaf byte, then either the screen or a
 * counted run of child records; loading reads in the same order, so writer, reader and size
 * calculation must change together. The other services are mostly small lambdas handed to two
 * recursive walks, one visiting every leaf and one stopping at the first match. Screen ids still
 * unassigned after loading are filled in by a separate pass over the folders of one id space.
 */
#include "editor/project/TreeNode.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "editor/project/PicView.h"
#include "editor/project/RecordError.h"
#include "platform/Bytes.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"

namespace {

// The smallest TreeNodeRecord: two empty texts, the leaf byte and a child count.
constexpr size_t kMinNodeRecord = 2 + 2 + 1 + 2;
// Cap on the path value read from hmi.ini. It is applied before the language name is put in, so
// the finished path can be longer.
constexpr size_t kMaxIniValue = 260;

// A counted text: u16 length including the NUL (0 for none), then the bytes.
void WriteText(platform::ByteWriter& out, const std::optional<std::string>& text)
{
    if (!text) {
        out.u16(0);
        return;
    }
    // The stored length counts the NUL, so 65534 bytes is the longest text that fits. A present
    // but empty text is written as length 1 and a NUL, which keeps it distinct from no text,
    // stored as 0.
    if (text->size() + 1 > std::numeric_limits<uint16_t>::max())
        throw std::length_error("a tree node text is longer than its record can hold");
    out.u16(static_cast<uint16_t>(text->size() + 1));
    out.bytes(text->data(), text->size());
    out.u8(0);
}

// Must match WriteText byte for byte: "AB" takes 2 + 2 + 1 = 5 bytes, no text takes 2.
size_t TextSize(const std::optional<std::string>& text)
{
    return 2 + (text ? text->size() + 1 : 0);
}

// The text up to its first NUL (all the bytes when there is none).
std::optional<std::string> ReadText(platform::ByteReader& in)
{
    const uint16_t length = in.u16();
    if (length == 0)
        return std::nullopt;
    // The whole counted run is consumed even when a NUL comes early, so the reader stands at the
    // next field; bytes after that NUL are dropped.
    std::vector<uint8_t> bytes = in.bytes(length);
    const size_t end = std::find(bytes.begin(), bytes.end(), uint8_t{0}) - bytes.begin();
    return std::string(reinterpret_cast<const char*>(bytes.data()), end);
}

// The leaf's screen; a leaf always has one (a missing one is skipped by the walks).
CPic* ScreenOf(const CTreeNode& leaf)
{
    assert(leaf.m_pPic && "a leaf without a screen");
    return leaf.m_pPic.get();
}

} // namespace

CTreeNode::~CTreeNode() = default;

std::unique_ptr<CTreeNode> CTreeNode::MakeFolder(std::optional<std::string> name)
{
    auto node = std::make_unique<CTreeNode>();
    node->m_name = std::move(name);
    return node;
}

std::unique_ptr<CTreeNode> CTreeNode::MakeLeaf(std::optional<std::string> name, std::unique_ptr<CPic> pic)
{
    auto node = std::make_unique<CTreeNode>();
    node->m_bLeaf = true;
    node->m_name = std::move(name);
    node->m_pPic = std::move(pic);
    // The address handed over stays good when the returned unique_ptr is moved, because the node
    // itself stays where it is on the heap.
    if (node->m_pPic)
        node->m_pPic->SetNode(node.get());
    return node;
}

// ---- TreeNodeRecord -----------------------------------------------------------------

void CTreeNode::Save(platform::ByteWriter& out) const
{
    WriteText(out, m_name);                 // name length, name
    WriteText(out, m_message);              // message length, message
    out.u8(m_bLeaf ? 1 : 0);                // leaf
    if (m_bLeaf) {
        // By now the texts and the leaf byte are already in `out`, so a caller that catches the
        // exception has to discard the buffer.
        if (!m_pPic)
            throw std::logic_error("a leaf of the project tree without a screen");
        m_pPic->Save(out);                  // leaf: screen
        return;
    }
    if (m_children.size() > std::numeric_limits<uint16_t>::max())
        throw std::length_error("a folder holds more nodes than its record can count");
    out.u16(static_cast<uint16_t>(m_children.size())); // folder: child count
    for (const auto& child : m_children)                // folder: children
        child->Save(out);
}

// Follows Save branch by branch: an unnamed folder without message or children comes to 2 + 2 + 1
// + 2 = 7 bytes.
size_t CTreeNode::GetSaveSize() const
{
    size_t size = TextSize(m_name) + TextSize(m_message) + 1;
    if (m_bLeaf)
        return size + (m_pPic ? m_pPic->GetSaveSize() : 0);
    size += 2;
    for (const auto& child : m_children)
        size += child->GetSaveSize();
    return size;
}

void CTreeNode::Load(platform::ByteReader& in, uint16_t version, const PicDefaults& defaults,
                     const ProjectContext* project)
{
    LoadAt(in, version, defaults, project, 0);
}

void CTreeNode::LoadAt(platform::ByteReader& in, uint16_t version, const PicDefaults& defaults,
                       const ProjectContext* project, int depth)
{
    // The node Load is called on has depth 0, so depth 64 is still read and 65 is refused. This
    // bounds the recursion, whose depth is otherwise set by the file's content.
    if (depth > kMaxDepth)
        throw RecordError("project tree folders nested too deeply");
    // Everything is read into locals, and the fields are assigned only after the last read that
    // can throw. Reading straight into the fields would leave a half-filled node behind a
    // truncated record.
    std::optional<std::string> name = ReadText(in);
    std::optional<std::string> message = ReadText(in);
    const bool leaf = in.u8() != 0;
    std::unique_ptr<CPic> pic;
    std::vector<std::unique_ptr<CTreeNode>> children;
    if (leaf) {
        pic = std::make_unique<CPic>(defaults);
        pic->Load(in, version, project);
    } else {
        const size_t count = in.count(in.u16(), kMinNodeRecord, "tree nodes");
        children.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            auto child = std::make_unique<CTreeNode>();
            child->LoadAt(in, version, defaults, project, depth + 1);
            children.push_back(std::move(child));
        }
    }
    m_bLeaf = leaf;
    m_name = std::move(name);
    m_message = std::move(message);
    m_pPic = std::move(pic);
    // Only this node's own screen is linked here; the screens further down were linked to their
    // nodes by the recursive calls.
    if (m_pPic)
        m_pPic->SetNode(this);
    m_children = std::move(children);
}

// ---- Walks ------------------------------------------------------------------------------

namespace {

// Calls `fn` on the screen of every leaf below, depth first in child order.
template <class Fn>
void ForEachPic(const CTreeNode& node, Fn&& fn)
{
    if (node.m_bLeaf) {
        if (CPic* pic = ScreenOf(node))
            fn(*pic);
        return;
    }
    for (const auto& child : node.m_children)
        ForEachPic(*child, fn);
}

// True at the first screen below for which `pred` is true.
template <class Pred>
bool AnyPic(const CTreeNode& node, Pred&& pred)
{
    if (node.m_bLeaf) {
        CPic* pic = ScreenOf(node);
        return pic && pred(*pic);
    }
    for (const auto& child : node.m_children)
        if (AnyPic(*child, pred))
            return true;
    return false;
}

} // namespace

bool CTreeNode::IsPicIdUsed(int id, int exceptId) const
{
    // The exception compares ids, not screens: when `id` equals `exceptId` the answer is false,
    // even if several screens carry that id.
    return AnyPic(*this, [&](const CPic& pic) { return pic.m_nId == id && id != exceptId; });
}

bool CTreeNode::HasPicId(int id) const
{
    return AnyPic(*this, [&](const CPic& pic) { return pic.m_nId == id; });
}

void CTreeNode::CollectPics(std::vector<CPic*>& out) const
{
    ForEachPic(*this, [&](CPic& pic) { out.push_back(&pic); });
}

void CTreeNode::CollectPicIds(std::vector<uint16_t>& ids) const
{
    // The cast wraps, so a screen still at -1 is listed as 65535.
    ForEachPic(*this, [&](CPic& pic) { ids.push_back(static_cast<uint16_t>(pic.m_nId)); });
}

void CTreeNode::ClearModified()
{
    ForEachPic(*this, [](CPic& pic) {
        if (pic.m_pView)
            pic.m_pView->ClearModified();
    });
}

void CTreeNode::CheckDeviceCom0()
{
    ForEachPic(*this, [](CPic& pic) { pic.CheckDeviceCom0(); });
}

void CTreeNode::CheckDeviceCom1()
{
    ForEachPic(*this, [](CPic& pic) { pic.CheckDeviceCom1(); });
}

void CTreeNode::ScaleScreens(double sx, double sy)
{
    ForEachPic(*this, [&](CPic& pic) { pic.Scale(sx, sy); });
}

void CTreeNode::ReplaceVar(CUnit* from, CUnit* to)
{
    assert(from && to);
    if (from && to)
        ForEachPic(*this, [&](CPic& pic) { pic.ReplaceVar(from, to); });
}

bool CTreeNode::JumpsToScreen(const std::vector<uint32_t>& ids)
{
    return !ids.empty() && AnyPic(*this, [&](CPic& pic) { return pic.JumpsToScreen(ids); });
}

// ---- Screen templates ---------------------------------------------------------------

std::string ScreenTemplateFolder(const std::string& hmiIniPath, const std::string& languageFolder)
{
    platform::IniFile ini(platform::StoredToNative(hmiIniPath));
    std::string value = ini.GetString("EtcTempPath", "SysTemplatePath");
    if (value.size() > kMaxIniValue)
        value.resize(kMaxIniValue);
    static constexpr std::string_view kLanguage = "Language";
    // The search resumes behind the inserted name. A folder name that itself contains "Language"
    // is therefore not replaced again, which would keep the loop from ending.
    for (size_t at = value.find(kLanguage); at != std::string::npos;
         at = value.find(kLanguage, at + languageFolder.size()))
        value.replace(at, kLanguage.size(), languageFolder);
    return platform::GetProgramDir() + value;
}

bool CTreeNode::LoadScreenTemplates(const std::string& hmiIniPath, const std::string& prefix,
                                    const std::string& languageFolder, const ProjectContext* project)
{
    const std::string folder = ScreenTemplateFolder(hmiIniPath, languageFolder);
    // A leaf has at most one screen to visit, so AnyPic simply passes on its LoadTemplate result.
    // A folder needs the walk that does not stop, since AnyPic would end at the first screen that
    // loads and leave the rest as they were.
    if (m_bLeaf)
        return AnyPic(*this, [&](CPic& pic) { return pic.LoadTemplate(folder, prefix, project); });
    ForEachPic(*this, [&](CPic& pic) { pic.LoadTemplate(folder, prefix, project); });
    return true;
}

bool CTreeNode::SaveScreenTemplates(const std::string& folder, const std::string& prefix, uint16_t templateId,
                                    uint16_t version, MessagePrompt* prompt)
{
    bool all = true;
    // SaveTemplate stands to the left of && so that it still runs after an earlier failure; with
    // `all` first, the remaining screens would not be written.
    ForEachPic(*this, [&](CPic& pic) { all = pic.SaveTemplate(folder, prefix, templateId, version, prompt) && all; });
    return all;
}

// ---- Id assignment --------------------------------------------------------------------

void AssignFreePicIds(const std::vector<CTreeNode*>& space)
{
    std::vector<CPic*> pics;
    for (const CTreeNode* node : space)
        if (node)
            node->CollectPics(pics);
    const std::vector<const CTreeNode*> lookup(space.begin(), space.end());
    // Each id goes straight into the tree, so the next search already sees it: ids 1, -1, 3, -1
    // end as 1, 2, 3, 4. Folders that share an id space must be passed together, or the same id
    // could be given twice.
    for (CPic* pic : pics)
        if (pic->m_nId == CPic::kUnassignedId)
            pic->m_nId = GetFreePicId(lookup);
}
