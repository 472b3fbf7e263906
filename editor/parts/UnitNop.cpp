/*
 * Provides a placeholder part that fills a member slot when optimising its content leaves nothing.
 * OptimizeMembersInPlace swaps each member of a container for its optimised copy and puts a
 * placeholder where none comes back. The part saves no more than its class type, and its download
 * size must be asked for before writing, since that sets the mode byte.
 */
#include "editor/parts/UnitNop.h"

#include <algorithm>

#include "editor/model/DownloadCopy.h"
#include "editor/model/FixupList.h"
#include "editor/model/ProjectContext.h"
#include "editor/model/UnitRegistry.h"
#include "editor/statements/StatementSheet.h"
#include "editor/statements/UnitAct.h"
#include "platform/Bytes.h"

CUnitNop::CUnitNop() : CUnit(kClassType)
{
    m_rect.w = kWidth;
    m_rect.h = kHeight;
    CommitRect();
}

void CUnitNop::Save(SaveContext& ctx) const
{
    // The base class's Save is not called, so the four bytes of the class type are the whole
    // record; GetSaveSize answers 4 and Load reads nothing to match.
    ctx.saved.push_back(this);
    ctx.out.u32(static_cast<uint32_t>(GetType())); // class type
}

int CUnitNop::GetSaveSize(const SaveScope&) const
{
    return 4;
}

void CUnitNop::Load(platform::ByteReader&, LoadContext&) {}

int CUnitNop::GetDownloadSize(DownloadContext& ctx)
{
    m_byDownMode = 0;
    return CUnit::GetDownloadSize(ctx);
}

void CUnitNop::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    out.u8(kCode);                  // download code
    out.u8(m_byDownMode);           // mode byte
    CUnit::WriteDownload(out, ctx); // no members, no attached units
}

int CUnitNop::ShowProperties(UnitView* view)
{
    // When the base sheet does not answer 1, the statement sheet opens instead.
    if (GetTemplateType() >= 0 && CUnit::ShowProperties(view) == 1)
        return 1;
    RunStatementSheet(*this, view, std::string(kName), {});
    return 1;
}

void CUnitNop::EndCreate(UnitView* view, int x, int y, int* state)
{
    if (*state == 1) {
        const TextExtent extent = view ? view->MeasureText(kName) : MeasureTextOnCanvas(kName);
        // The corner is the lesser of start and end, so a drag from 50, 50 to 30, 60 puts it at
        // 30, 50. The size comes from the text, not from the drag.
        m_rect = UnitRect{std::min(m_rect.x, x), std::min(m_rect.y, y), extent.cx, extent.cy};
    }
    CommitRect();
    if (view)
        view->InvalidateRect(m_rect);
    *state = 0;
}

void CUnitNop::Draw(platform::gui::Canvas& dc, int)
{
    if (m_bShow)
        DrawNameBox(dc, m_rect, kName, Project().panel);
}

void OptimizeMembersInPlace(CUnit& container)
{
    for (auto& slot : container.m_memberList) {
        // Moving the member out leaves the slot null until the next line refills it, so the
        // container keeps its number and order of members.
        std::vector<std::unique_ptr<CUnit>> result = OptimizeCopy(std::move(slot), false);
        slot = result.empty() ? std::make_unique<CUnitNop>() : std::move(result.front());
    }
}

void RegisterPlaceholderParts(UnitRegistry& registry)
{
    registry.Register(DescribeClass<CUnitNop>(CUnitNop::kClassType, "CRunNop", 0));
}
