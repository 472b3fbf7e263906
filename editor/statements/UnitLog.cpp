/*
 * Stores a text and a content link in the saved and download records. One helper cuts the text at
 * its first NUL for every size and every write, which keeps counts and bytes in step. As the link
 * belongs to no port, each link pass runs the base's first and then treats the link itself.
 * GetDownloadSize checks the length and sets the download mode, so it has to run before
 * WriteDownload, which does neither.
 */
#include "editor/statements/UnitLog.h"

#include <algorithm>

#include "editor/model/DownloadContext.h"
#include "editor/model/FixupList.h"
#include "editor/model/RecordWriters.h"
#include "editor/statements/PageLog.h"
#include "editor/statements/StatementOpcode.h"
#include "editor/statements/StatementSheet.h"
#include "platform/Bytes.h"
#include "platform/Text.h"

namespace {

// The content up to its first NUL, as both records write it.
std::string_view Content(const std::string& text)
{
    // Without a NUL, find gives npos and the whole text is kept; "AB", NUL, "CD" gives "AB". The
    // view points into the string passed in, which must outlive it.
    return std::string_view(text).substr(0, text.find('\0'));
}

} // namespace

CUnitLog::CUnitLog() : CUnitAct(kType) {}

std::string CUnitLog::GetName() const
{
    const std::string name = StatementTypeName(kType);
    return name.empty() ? "LOG" : name;
}

// ---- Saved block ----------------------------------------------------------------

void CUnitLog::Save(SaveContext& ctx) const
{
    CUnitAct::Save(ctx);
    const std::string_view content = Content(m_strContent);
    ctx.out.u16(kBlockVersion);                                           // block version
    // The count includes the NUL: "ABC" is stored as 4, an empty text as 1.
    ctx.out.u16(static_cast<uint16_t>(content.size() + 1));               // content length + 1
    ctx.out.zeroString(content);                                          // content and its NUL
    SaveLink(ctx, m_linkContent);                                         // content link
}

int CUnitLog::GetSaveSize(const SaveScope& scope) const
{
    // Version, count, text and NUL: "ABC" takes 2 + 2 + 3 + 1 = 8 bytes between the base record
    // and the link.
    return CUnitAct::GetSaveSize(scope) + 2 + 2 + static_cast<int>(Content(m_strContent).size()) + 1
           + GetLinkSaveSize(scope, m_linkContent);
}

void CUnitLog::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnitAct::Load(in, ctx);
    in.u16();                                                             // block version (0)
    const uint16_t n = in.u16();                                          // content length + 1
    m_strContent = ReadCountedText(in, n, "The content of a LOG statement");  // content and its NUL
    LoadLink(in, ctx, m_linkContent);                                     // content link
}

// ---- Ports and links ------------------------------------------------------------

PortTable CUnitLog::GetPortTable() const
{
    return {};
}

Value CUnitLog::GetPortValue(int)
{
    return Value::None(ValueKind::Invalid);
}

Value CUnitLog::GetVarValue()
{
    return Value::None(ValueKind::NoValue);
}

// The empty body also keeps the base's folding from running.
void CUnitLog::FoldConstantLinks() {}

void CUnitLog::CollectLinkedVars(std::vector<CUnit*>& vars)
{
    CUnitAct::CollectLinkedVars(vars);
    // A unit already in the list, from the base's pass or from another statement, is not entered
    // twice.
    if (m_linkContent.var && std::find(vars.begin(), vars.end(), m_linkContent.var) == vars.end())
        vars.push_back(m_linkContent.var);
}

void CUnitLog::UnlinkUnits(const std::vector<CUnit*>& removed)
{
    CUnitAct::UnlinkUnits(removed);
    // The link holds a pointer to its unit, so it must be treated here too when units are removed.
    UnlinkRemoved(m_linkContent, removed);
}

void CUnitLog::ResolveAttrLinks()
{
    CUnitAct::ResolveAttrLinks();
    ResolveLinkAttr(m_linkContent);
}

// ---- Download record ------------------------------------------------------------

int CUnitLog::GetDownloadSize(DownloadContext& ctx)
{
    const size_t length = Content(m_strContent).size();
    // At the limit, 65534 bytes, the count with the NUL is 65535, the largest u16; one byte more
    // would wrap it to 0.
    if (length > kMaxContent)
        throw DownloadError("The content of a LOG statement has " + std::to_string(length) + " bytes; its record "
                            "holds " + std::to_string(kMaxContent) + " at most.");
    SetDownMode({&m_linkContent});
    return CUnit::GetDownloadSize(ctx) + 2 + static_cast<int>(length) + 1 + OperandRefSizeIfLinked(m_linkContent);
}

void CUnitLog::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    const std::string_view content = Content(m_strContent);
    WriteStatementHead(out, ctx, StatementOpcode::Log);
    out.u16(static_cast<uint16_t>(content.size() + 1));                   // content length + 1
    out.zeroString(content);                                              // content and its NUL
    WriteOperandRefIfLinked(out, ctx, m_linkContent);                     //   its reference
}

int CUnitLog::ShowProperties(UnitView* view)
{
    CPageLog page;
    // The page takes UTF-8 while the field keeps GBK, and the record limit counts GBK bytes: a
    // Chinese character there takes two.
    page.m_strContent = platform::GbkToUtf8(m_strContent);
    RunStatementSheet(*this, view, kSheetCaption, {&page});
    return 1;
}
