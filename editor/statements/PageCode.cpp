/*
 * Lets the user edit a function's name and code and compiles the code on apply. The page holds
 * both texts as UTF-8 with bare line feeds, while the statement holds GBK with CR LF, and the two
 * CodeText functions convert between these forms. OnApply converts first, then checks sizes,
 * stores the name, records the confirmation and compiles, all on the same converted bytes.
 */
#include "editor/statements/PageCode.h"

#include "editor/model/UserCodeCompiler.h"
#include "editor/statements/ConfirmedCode.h"
#include "editor/statements/StatementSheet.h"
#include "editor/statements/UnitActCode.h"
#include "editor/statements/UserCodeRunner.h"
#include "platform/Text.h"
#include "platform/resources/ResourceModule.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Cursor.h"
#include "platform/gui/Prompt.h"

namespace {

constexpr int kStrCode = 57996; // "Code"

// Makes one pass from left to right and does not search the inserted text again. `from` must not
// be empty, since an empty match would never shorten the text.
std::string Replace(std::string_view text, std::string_view from, std::string_view to)
{
    std::string out;
    while (!text.empty()) {
        const size_t at = text.find(from);
        out += text.substr(0, at);
        if (at == std::string_view::npos)
            break;
        out += to;
        text.remove_prefix(at + from.size());
    }
    return out;
}

// Refuses a text whose bytes in the project's code page do not fit its count.
bool RefuseTooLong(platform::gui::PropertyPage& page, int editId, const std::string& stored, size_t most,
                   const char* what)
{
    if (stored.size() <= most)
        return true;
    platform::gui::MessageBox(std::string("The ") + what + " has " + std::to_string(stored.size())
                                  + " bytes; at most " + std::to_string(most) + " fit.",
                              {}, platform::gui::prompt_style::IconStop);
    if (auto* edit = page.GetEdit(editId))
        edit->SetFocus();
    return false;
}

// The compiler's report shown to the user: why it failed and the errors in
// the user's lines.
void ShowCompileErrors(const UserCodeCompiler* compiler)
{
    const std::string report = compiler ? compiler->LastFailure() : "No compiler is set up.";
    platform::gui::MessageBox(report, platform::res::ResString(kStrCode), platform::gui::prompt_style::IconStop);
}

} // namespace

std::string CodeTextForEdit(const std::string& stored)
{
    return Replace(platform::GbkToUtf8(stored), "\r\n", "\n");
}

std::string CodeTextForStatement(const std::string& shown)
{
    // Existing CR LF pairs are reduced to LF first; otherwise their LF would be expanded again
    // into CR CR LF. "a\r\nb\nc" becomes "a\r\nb\r\nc".
    return platform::Utf8ToGbk(Replace(Replace(shown, "\r\n", "\n"), "\n", "\r\n"));
}

CPageCode::CPageCode() : PropertyPage(StatementPageTemplate(kDialogId)) {}

bool CPageCode::OnInitDialog()
{
    SetItemText(kIdName, m_strName);
    SetItemText(kIdCode, m_strCode);
    if (auto* name = GetEdit(kIdName))
        name->SetLimitText(static_cast<int>(CUnitActCode::kMaxNameBytes));
    if (auto* code = GetEdit(kIdCode))
        code->SetLimitText(static_cast<int>(CUnitActCode::kMaxCodeBytes));
    m_editCode.SubclassDlgItem(kIdCode, *this);
    OnMessage(CCodeEdit::kCaretMessage, [this](intptr_t line, intptr_t) { OnCaretLine(line); });
    OnChange(kIdName, [this] { SetModified(true); });
    OnChange(kIdCode, [this] { SetModified(true); });
    return true;
}

void CPageCode::OnCaretLine(intptr_t line)
{
    // The message carries a zero-based line, so the first line is shown as 1.
    SetItemText(kIdCaretLine, std::to_string(static_cast<int>(line) + 1));
}

bool CPageCode::OnApply()
{
    if (GetEdit(kIdName))
        m_strName = GetItemText(kIdName);
    if (GetEdit(kIdCode))
        m_strCode = GetItemText(kIdCode);
    const std::string name = platform::Utf8ToGbk(m_strName);
    const std::string code = CodeTextForStatement(m_strCode);
    // Both checks come before anything is stored, so a text that is too long leaves the statement
    // and the confirmed digests unchanged.
    if (!RefuseTooLong(*this, kIdName, name, CUnitActCode::kMaxNameBytes, "name")
        || !RefuseTooLong(*this, kIdCode, code, CUnitActCode::kMaxCodeBytes, "code"))
        return false;
    PropertyPage::OnApply();
    auto* statement = dynamic_cast<CUnitActCode*>(SheetUnitOf(*this));
    if (!statement)
        return true;
    statement->m_strName = name;
    if (m_confirmed)
        m_confirmed->Add(name, code); // typed here: seen by the user
    const platform::gui::BusyCursor busy;
    // Without a compiler the call is skipped, and the path below still stores the code and reports
    // that none is set up.
    if (m_compiler && statement->SetCodeAndCompile(code, *m_compiler, m_userCodeDir, m_crossCompile))
        return true;
    statement->m_strCode = code; // the typed code stays, also when it did not compile
    ShowCompileErrors(m_compiler);
    // The result is false although the statement already holds the new name and code, so a failed
    // apply here does not mean nothing changed.
    return false;
}
