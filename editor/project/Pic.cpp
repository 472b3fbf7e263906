/*
 * Holds one screen: its size, colours and owned parts, the record they are stored in, and a stack
 * of undo snapshots. Most operations on the screen are passed on to its parts one by one. A
 * snapshot holds clones of the parts and of their partners on the PickSave screen, so Undo changes
 * both screens. PushUndo has to run before an edit; Undo then restores the newest snapshot,
 * DropUndo discards it, and NewestUndoMatches compares it with the present state.
 */
#include "editor/project/Pic.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <limits>
#include <span>
#include <stdexcept>

#include "editor/model/FixupList.h"
#include "editor/model/TemplateUpgrade.h"
#include "editor/model/UnitServices.h"
#include "editor/project/PickSavePartners.h"
#include "editor/project/PicView.h"
#include "editor/project/RecordError.h"
#include "editor/project/TreeNode.h"
#include "platform/Bytes.h"

namespace {

// The fixed part of the newest PicRecord: id, width, height, frame,
// background and the part count.
constexpr size_t kPicHeadSize = 4 + 4 + 4 + 1 + 4 + 2;

// The smallest unit record: class type and record version.
constexpr size_t kMinUnitRecord = 6;

// Reads one top-level part in the unit-to-bytes form at the reader's place.
std::unique_ptr<CUnit> ReadPart(platform::ByteReader& in, size_t index, const ProjectContext* project)
{
    std::span<const uint8_t> rest(in.current(), in.remaining());
    size_t position = 0;
    std::string error;
    std::unique_ptr<CUnit> unit = BytesToUnit(rest, position, project, &error);
    if (!unit)
        throw RecordError("screen part " + std::to_string(index + 1) + ": " + error);
    // BytesToUnit works on a span and counts in position, so the reader has to be moved on by hand
    // or the next part would be read from the same place.
    in.skip(position);
    return unit;
}

// Older projects stored the history data map under kind 79.
void RenameOldKind(CUnit& unit)
{
    // Only the low 16 bits are replaced and the high ones stay: 0x0001004F becomes 0x00010050.
    if (TemplateKindOf(unit) == kKindOldHistoryData)
        unit.m_nKind = static_cast<int>((static_cast<uint32_t>(unit.m_nKind) & 0xFFFF0000u) | kKindHistoryData);
}

} // namespace

CPic::CPic() : CPic(PicDefaults{}) {}

CPic::CPic(const PicDefaults& defaults)
    : m_nWidth(defaults.width), m_nHeight(defaults.height), m_crBack(defaults.background)
{
}

CPic::~CPic()
{
    // The link is cleared before the frame closes, so code that closing runs finds this screen
    // without a view. The parts still exist at this point, since members are destroyed after the
    // destructor body.
    if (PicViewLink* view = m_pView) {
        m_pView = nullptr;
        view->CloseFrame();
    }
}

// ---- PicRecord ------------------------------------------------------------------

void CPic::Save(platform::ByteWriter& out) const
{
    // The count field is a u16, so 65535 parts are the limit. Testing it first means that a screen
    // over the limit writes nothing.
    if (m_units.size() > std::numeric_limits<uint16_t>::max())
        throw std::length_error("a screen holds more parts than its record can count");
    // The newest layout is written whatever version was loaded, and the field order must match
    // Load.
    out.i32(m_nId);                                        // id
    out.u32(static_cast<uint32_t>(m_nWidth));              // width
    out.u32(static_cast<uint32_t>(m_nHeight));             // height
    out.u8(m_byFrame);                                     // frame (from 35)
    out.u32(m_crBack);                                     // background (from 36)
    out.u16(static_cast<uint16_t>(m_units.size()));        // count
    for (const auto& unit : m_units)                       // parts: class type and unit record
        out.bytes(UnitToBytes(*unit));
}

size_t CPic::GetSaveSize() const
{
    // An empty screen takes the 19 bytes of the head; each part adds the size it reports itself.
    size_t size = kPicHeadSize;
    for (const auto& unit : m_units)
        size += static_cast<size_t>(unit->GetSaveSize(SaveScope(*unit)));
    return size;
}

void CPic::Load(platform::ByteReader& in, uint16_t version, const ProjectContext* project)
{
    const int id = in.i32();                               // id
    const int width = static_cast<int>(in.u32());          // width
    const int height = static_cast<int>(in.u32());         // height
    if (version < 5)                                       // version 1..4: one byte, ignored
        in.skip(1);
    // A field the version lacks keeps the value the screen already has. A version 35 record, for
    // example, brings a frame but leaves the background as the constructor set it.
    uint8_t frame = m_byFrame;
    if (version > 34)                                      // frame from version 35
        frame = in.u8();
    uint32_t back = m_crBack;
    if (version > 35)                                      // background from version 36
        back = in.u32();
    const size_t count = in.count(in.u16(), kMinUnitRecord, "screen parts");
    UnitList parts;
    for (size_t i = 0; i < count; ++i) {
        std::unique_ptr<CUnit> unit = ReadPart(in, i, project);
        // The old kind is renamed before the upgrade, so UpGradeUnit meets the present kind.
        RenameOldKind(*unit);
        if (project)
            unit = UpGradeUnit(std::move(unit), *project);
        // The upgrade can return no part; that one is left out, and the screen then holds fewer
        // parts than the record counts.
        if (unit)
            parts.push_back(std::move(unit));
    }
    // The screen is changed only after the whole record has been read, so an exception above
    // leaves it as it was. The parts are added behind those already present, not put in their
    // place.
    m_nId = id;
    m_nWidth = width;
    m_nHeight = height;
    m_byFrame = frame;
    m_crBack = back;
    m_units.splice(m_units.end(), parts);
}

// ---- Walks ------------------------------------------------------------------------

bool CPic::IsInNode(const CTreeNode* node) const
{
    if (!node)
        return false;
    // A leaf is compared by the address of its screen, not by id; a folder is searched recursively
    // down to the first hit.
    if (node->m_bLeaf)
        return node->m_pPic.get() == this;
    for (const auto& child : node->m_children)
        if (IsInNode(child.get()))
            return true;
    return false;
}

void CPic::Scale(double sx, double sy)
{
    // Adding 0.5 before the cut rounds to the nearest pixel: 801 at a factor of 0.5 gives 400.5,
    // then 401.
    m_nWidth = static_cast<int>(static_cast<long>(m_nWidth * sx + 0.5));
    m_nHeight = static_cast<int>(static_cast<long>(m_nHeight * sy + 0.5));
    if (m_pView)
        m_pView->SetScrollSizes(m_nWidth, m_nHeight);
    for (auto& unit : m_units) {
        unit->ScaleToScreen(sx, sy);
        unit->MatchPanelColors();
    }
}

void CPic::ReplaceVar(CUnit* from, CUnit* to)
{
    assert(from && to);
    if (!from || !to)
        return;
    for (auto& unit : m_units)
        unit->ReplaceVar(from, to);
}

void CPic::CheckDeviceCom0()
{
    for (auto& unit : m_units)
        unit->CheckDeviceCom0();
}

void CPic::CheckDeviceCom1()
{
    for (auto& unit : m_units)
        unit->CheckDeviceCom1();
}

bool CPic::JumpsToScreen(const std::vector<uint32_t>& ids)
{
    assert(!ids.empty());
    if (ids.empty())
        return false;
    for (auto& unit : m_units)
        if (unit->JumpsToScreen(ids))
            return true;
    return false;
}

PicViewLink* CPic::OpenView(PicViewOpener& opener, void* treeItem)
{
    // A screen has at most one view, and a second call returns it without asking the opener. After
    // a failed opening the link stays null, so a later call tries again.
    if (m_pView)
        return m_pView;
    m_pView = opener.OpenPicView(*this, treeItem);
    if (!m_pView)
        std::fputs("CDocument::OnNewDocument returned FALSE.\n", stderr);
    return m_pView;
}

// ---- Undo -------------------------------------------------------------------------

void CPic::PushUndo(const UndoContext& ctx)
{
    if (!ctx.enabled)
        return;
    // A full stack loses its oldest snapshot, which is at the front; the newest is at the back.
    if (m_undo.size() == kMaxUndo)
        m_undo.erase(m_undo.begin());
    // On the PickSave screen itself the partners are ordinary parts, which the loop below clones
    // anyway, so they are not recorded a second time.
    const CPic* pickSave = ctx.pickSave != this ? ctx.pickSave : nullptr;
    Snapshot snapshot;
    snapshot.reserve(m_units.size());
    for (const auto& unit : m_units) {
        UndoEntry entry;
        entry.part = CloneUnit(*unit);
        assert(entry.part && "a part that cannot be copied through its record");
        if (!entry.part)
            continue;
        if (pickSave)
            for (const CUnit* partner : FindAllPartners(*unit, *pickSave))
                if (std::unique_ptr<CUnit> clone = CloneUnit(*partner))
                    entry.partners.push_back(std::move(clone));
        snapshot.push_back(std::move(entry));
    }
    m_undo.push_back(std::move(snapshot));
}

void CPic::Undo(const UndoContext& ctx, const LeavingParts& leaving)
{
    if (m_undo.empty())
        return;
    // The snapshot leaves the stack before it is restored, and the state it replaces is not kept.
    Snapshot snapshot = std::move(m_undo.back());
    m_undo.pop_back();
    CPic* pickSave = ctx.pickSave != this ? ctx.pickSave : nullptr;
    // The partners as they were go back in the present partners' places,
    // the n-th in the n-th's; those without a present one are appended.
    struct Replacement {
        std::vector<CUnit*> present;
        UndoEntry* entry;
    };
    std::vector<Replacement> replacements;
    // Collects what the restore will destroy: every present part, and those present partners that
    // a recorded one replaces.
    std::vector<CUnit*> freed;
    for (const auto& unit : m_units)
        freed.push_back(unit.get());
    for (UndoEntry& entry : snapshot) {
        if (entry.partners.empty() || !pickSave)
            continue;
        // The partners are looked up through the recorded part, so this must happen before the
        // parts are moved out of the snapshot below. The entry pointer stays valid because the
        // snapshot is not resized.
        Replacement r{FindAllPartners(*entry.part, *pickSave), &entry};
        for (size_t i = 0; i < r.present.size() && i < entry.partners.size(); ++i)
            freed.push_back(r.present[i]);
        replacements.push_back(std::move(r));
    }
    // The callback runs while the listed parts still exist, so pointers to them can be dropped in
    // time.
    if (leaving)
        leaving(freed);
    m_units.clear();
    for (UndoEntry& entry : snapshot)
        m_units.push_back(std::move(entry.part));
    for (Replacement& r : replacements)
        for (size_t i = 0; i < r.entry->partners.size(); ++i) {
            // The end iterator stands for appending. With two recorded partners and one present,
            // the first takes the present one's place and the second goes to the end; with three
            // present, the third stays untouched.
            auto it = pickSave->m_units.end();
            if (i < r.present.size())
                it = std::find_if(pickSave->m_units.begin(), pickSave->m_units.end(),
                                  [&](const auto& unit) { return unit.get() == r.present[i]; });
            // The assignment destroys the present partner but keeps its position in the screen's
            // order.
            if (it != pickSave->m_units.end())
                *it = std::move(r.entry->partners[i]);
            else
                pickSave->m_units.push_back(std::move(r.entry->partners[i]));
        }
}

void CPic::DropUndo()
{
    // Discards the newest snapshot without restoring it; an empty stack is left alone.
    if (!m_undo.empty())
        m_undo.pop_back();
}

namespace {

// Whether two parts write the same record; a part that cannot be written
// counts as changed.
bool SameRecord(const CUnit& a, const CUnit& b)
{
    try {
        // Compares the written bytes, so a difference in a field that the record does not store
        // does not count as a change.
        return UnitToBytes(a) == UnitToBytes(b);
    } catch (const UnitSaveError&) {
        return false;
    }
}

} // namespace

bool CPic::NewestUndoMatches(const UndoContext& ctx) const
{
    if (m_undo.empty())
        return false;
    const Snapshot& snapshot = m_undo.back();
    // Equal sizes are also what keeps the part iterator below from running past the end.
    if (snapshot.size() != m_units.size())
        return false;
    const CPic* pickSave = ctx.pickSave != this ? ctx.pickSave : nullptr;
    auto part = m_units.begin();
    for (const UndoEntry& entry : snapshot) {
        // Parts are paired by position, so the same parts in another order generally count as
        // changed.
        const CUnit& now = **part++;
        if (!SameRecord(*entry.part, now))
            return false;
        const std::vector<CUnit*> partners = pickSave ? FindAllPartners(now, *pickSave) : std::vector<CUnit*>{};
        // Must come before the loop, which indexes both lists with the same j.
        if (partners.size() != entry.partners.size())
            return false;
        for (size_t j = 0; j < partners.size(); ++j)
            if (!SameRecord(*entry.partners[j], *partners[j]))
                return false;
    }
    return true;
}

// ---- Free ids -------------------------------------------------------------------

int GetFreePicId(const std::vector<const CTreeNode*>& space)
{
    // Tries ids upwards from 1 and returns the first that no node uses: with 1, 2 and 4 taken it
    // gives 3. Null nodes are skipped, and an empty space gives 1.
    for (int id = 1;; ++id) {
        bool used = false;
        for (const CTreeNode* node : space)
            used = used || (node && node->IsPicIdUsed(id, -1));
        if (!used)
            return id;
    }
}
