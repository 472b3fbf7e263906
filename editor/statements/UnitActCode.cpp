/*
 * Stores a typed function body and its name, and turns the body into a numbered function while the
 * download record is being written. Saving keeps the two texts but not the number, so a loaded
 * statement starts again at 0. WriteDownload picks a free number, compiles under it and records
 * either the number or a failure in the shared build state, which later Code statements of the
 * same build then see. The property sheet reaches a compiler by another way, with one built from
 * the editor's settings.
 */
#include "editor/statements/UnitActCode.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/records/RecordForm.h"
#include "editor/model/DownloadBuild.h"
#include "editor/model/DownloadContext.h"
#include "editor/model/FixupList.h"
#include "editor/model/ProjectContext.h"
#include "editor/model/RecordWriters.h"
#include "editor/model/UnitServices.h"
#include "editor/model/UserCodeCompiler.h"
#include "editor/statements/ConfirmedCode.h"
#include "editor/statements/PageCode.h"
#include "editor/statements/StatementSheet.h"
#include "editor/statements/StatementText.h"
#include "editor/statements/UserCode.h"
#include "editor/statements/UserCodeRunner.h"
#include "platform/Bytes.h"
#include "platform/Text.h"

namespace {

constexpr int kStrCodeCaption = 57996; // "Code"

} // namespace

CUnitActCode::CUnitActCode() : CUnitAct(kType) {}

std::string CUnitActCode::GetName() const
{
    return StatementTypeName(kType);
}

// ---- Saved record ---------------------------------------------------------------

void CUnitActCode::Save(SaveContext& ctx) const
{
    // Both checks come before the first byte is written, so a refused text leaves no partial
    // record behind. The limits leave room for the NUL: 254 + 1 = 255 still fits the u8 count,
    // whereas a 255-byte name would need 256, which a byte would store as 0.
    CheckStatementTextLength(m_strName, kMaxNameBytes, "name of a Code statement");
    CheckStatementTextLength(m_strCode, kMaxCodeBytes, "code of a Code statement");
    CUnit::Save(ctx);
    ctx.out.u16(kBlockVersion);                                           // block version
    // The count includes the NUL, so an empty name is written as count 1 followed by the NUL
    // alone.
    ctx.out.u8(static_cast<uint8_t>(m_strName.size() + 1));               // name count
    SaveStatementText(ctx.out, m_strName);                                         // name, NUL
    ctx.out.u16(static_cast<uint16_t>(m_strCode.size() + 1));             // code count
    SaveStatementText(ctx.out, m_strCode);                                         // code, NUL
}

int CUnitActCode::GetSaveSize(const SaveScope& scope) const
{
    // A 3-byte name and a 10-byte code add 2 + 1 + 4 + 2 + 11 = 20 bytes to the base record.
    return CUnit::GetSaveSize(scope) + 2 + 1 + static_cast<int>(m_strName.size() + 1) + 2
           + static_cast<int>(m_strCode.size() + 1);
}

void CUnitActCode::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnit::Load(in, ctx);
    in.u16();                                                             // block version (0)
    const size_t nameCount = in.u8();
    m_strName = LoadStatementText(in, nameCount, "name of a Code statement");
    const size_t codeCount = in.u16();
    m_strCode = LoadStatementText(in, codeCount, "code of a Code statement");
    // The number belongs to a single build, so one left from before the load must not survive; it
    // would make HasObjectFile look for a function of another build.
    m_nValue = 0;
}

// ---- Ports ----------------------------------------------------------------------

PortTable CUnitActCode::GetPortTable() const
{
    return {};
}

bool CUnitActCode::GetPort(int, int** value, LinkRecord** link)
{
    // A caller may pass null for an out-pointer it does not want, so each one is tested before it
    // is cleared.
    if (value)
        *value = nullptr;
    if (link)
        *link = nullptr;
    return false;
}

Value CUnitActCode::GetPortValue(int)
{
    return Value::None(ValueKind::Invalid);
}

void CUnitActCode::FoldConstantLinks() {}

// ---- Download record ------------------------------------------------------------

int CUnitActCode::GetDownloadSize(DownloadContext& ctx)
{
    // With no ports there is nothing to refer to, so the mode is constant and the record grows
    // only by the 4-byte function number.
    m_byDownMode = kDownModeConstant;
    return CUnit::GetDownloadSize(ctx) + 4;
}

void CUnitActCode::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    WriteStatementHead(out, ctx, StatementOpcode::Code);
    DownloadBuild& build = ctx.build;
    // Has to be set before compiling, since Compile takes the number from m_nValue. With 1, 2 and
    // 5 in the list the next number is 6. Each call compiles and claims a number anew, so writing
    // the same statement twice would leave two functions.
    m_nValue = static_cast<int>(GetMaxFunctionNumber(build.functionNumbers) + 1);
    if (CompileForBuild(ctx)) {
        // Added only after success, so a failed number is free again: if the function tried as 3
        // fails, the next Code statement tries 3 once more.
        build.functionNumbers.push_back(static_cast<uint32_t>(m_nValue));
    } else {
        // The record still gets its four bytes, now 0, so its size matches GetDownloadSize and the
        // build goes on with the remaining statements.
        m_nValue = 0;
        build.failedCode.push_back(
            {m_strName, ctx.screenId, build.compiler ? build.compiler->LastFailure() : "No compiler was given."});
    }
    out.u32(static_cast<uint32_t>(m_nValue));                             // function number
}

// The download of a QD-series panel compiles for the panel's processor;
// everything that runs on the PC takes host objects.
bool CUnitActCode::CompileForBuild(DownloadContext& ctx) const
{
    UserCodeCompiler* compiler = ctx.build.compiler;
    // A build without a compiler counts as a failed compile; WriteDownload then lists its own
    // message, as there is no compiler to ask.
    if (!compiler)
        return false;
    const bool qd10 = ctx.format.redInLowBits;
    // The folder depends on the panel alone, while cross compiling also needs userCodeOnPanel. A
    // build for such a panel without that flag uses the same folder but makes host objects.
    return Compile(*compiler, UserCodeDirFor(qd10), qd10 && ctx.build.userCodeOnPanel);
}

// ---- Compile ----------------------------------------------------------------------

bool CUnitActCode::Compile(UserCodeCompiler& compiler, const std::string& userCodeDir, bool cross) const
{
    UserCodeJob job;
    job.userCodeDir = userCodeDir;
    job.number = m_nValue;
    job.code = m_strCode;
    job.crossCompile = cross;
    return compiler.Compile(job);
}

bool CUnitActCode::HasObjectFile(const std::string& userCodeDir) const
{
    std::error_code ec;
    // The overload with an error code returns false for a missing or unreadable path, where the
    // plain one could throw.
    return std::filesystem::is_regular_file(UserCodeFiles(userCodeDir, m_nValue).object, ec);
}

bool CUnitActCode::SetCodeAndCompile(const std::string& code, UserCodeCompiler& compiler,
                                     const std::string& userCodeDir, bool cross)
{
    // The text is stored before compiling and stays stored when the compile fails.
    m_strCode = code;
    return Compile(compiler, userCodeDir, cross);
}

// ---- Sheet ----------------------------------------------------------------------

int CUnitActCode::ShowProperties(UnitView* view)
{
    // The template sheet is tried only for a template type of 0 or more; any result other than 1
    // falls through to the Code sheet.
    if (GetTemplateType() >= 0 && CUnit::ShowProperties(view) == 1)
        return 1;
    // The page keeps the addresses of this runner and of the confirmed store below, so both are
    // locals that live until RunStatementSheet has returned.
    UserCodeRunner compiler(UserCodeTools::Read());
    CPageCode page;
    // The stored name is GBK and the page takes UTF-8. The save limit therefore counts GBK bytes:
    // 254 bytes hold 127 two-byte characters.
    page.m_strName = platform::GbkToUtf8(m_strName);
    page.m_strCode = CodeTextForEdit(m_strCode);
    page.m_compiler = &compiler;
    ConfirmedCode confirmed(ConfirmedCode::DefaultPath());
    page.m_confirmed = &confirmed;
    page.m_userCodeDir = GetUserCodeDir(Project().panelPath);
    page.m_crossCompile = records::IsRedLowPanel(Project().panelPath);
    RunStatementSheet(*this, view, kStrCodeCaption, {&page});
    return 1;
}
