#include "editor/image/CodeConfirmation.h"

#include <algorithm>

#include "editor/model/DownloadContext.h"
#include "editor/project/Pic.h"
#include "editor/project/ProjectFile.h"
#include "editor/project/TreeNode.h"
#include "editor/statements/ConfirmedCode.h"
#include "editor/statements/UnitActCode.h"
#include "platform/Text.h"
#include "platform/gui/ModalWindow.h"
#include "platform/gui/Prompt.h"

namespace {

constexpr int kShownCodeLines = 3;

void CollectFrom(const UnitList& units, int screenId, const ConfirmedCode& confirmed,
                 std::vector<UnconfirmedCode>& out)
{
    for (const auto& unit : units) {
        if (const auto* code = dynamic_cast<const CUnitActCode*>(unit.get())) {
            const bool listed = std::any_of(out.begin(), out.end(), [&](const UnconfirmedCode& c) {
                return c.name == code->m_strName && c.code == code->m_strCode;
            });
            if (!listed && !confirmed.Contains(code->m_strName, code->m_strCode))
                out.push_back({screenId, code->m_strName, code->m_strCode});
        }
        CollectFrom(unit->m_memberList, screenId, confirmed, out);
        CollectFrom(unit->m_attachList, screenId, confirmed, out);
    }
}

std::vector<CPic*> ProjectPics(const ProjectRoots& roots)
{
    std::vector<CPic*> pics;
    for (const auto* node : {&roots.publicNode, &roots.screen, &roots.sysScreen, &roots.window, &roots.sysWindow,
                             &roots.alarm, &roots.alarmScreen, &roots.print, &roots.printScreen, &roots.pickSave})
        if (*node)
            (*node)->CollectPics(pics);
    std::sort(pics.begin(), pics.end());
    pics.erase(std::unique(pics.begin(), pics.end()), pics.end());
    return pics;
}

// The first lines of a body, one indented line each.
std::string FirstLines(const std::string& code)
{
    std::string out;
    size_t start = 0;
    for (int line = 0; line < kShownCodeLines && start < code.size(); ++line) {
        size_t end = code.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = code.size();
        out += "    " + code.substr(start, end - start) + "\n";
        start = code.find_first_not_of("\r\n", end);
        if (start == std::string::npos)
            break;
        if (line + 1 == kShownCodeLines)
            out += "    ...\n";
    }
    return out;
}

} // namespace

std::vector<UnconfirmedCode> CollectUnconfirmedCode(const ProjectData& project, const ConfirmedCode& confirmed)
{
    std::vector<UnconfirmedCode> out;
    for (const CPic* pic : ProjectPics(project.roots))
        CollectFrom(pic->m_units, pic->m_nId, confirmed, out);
    return out;
}

std::string UnconfirmedCodeQuestion(const std::vector<UnconfirmedCode>& statements)
{
    std::string text = "The project holds user code that has not been confirmed on this computer. It is compiled "
                       "and runs with your rights on the PC and on the panel:\n";
    for (const UnconfirmedCode& statement : statements)
        text += "\nScreen " + std::to_string(statement.screenId) + ", Code statement \""
                + platform::GbkToUtf8(statement.name) + "\":\n" + FirstLines(platform::GbkToUtf8(statement.code));
    text += "\nCompile and run this code?";
    return text;
}

bool ConfirmProjectCode(const ProjectData& project, ConfirmedCode& confirmed)
{
    const std::vector<UnconfirmedCode> statements = CollectUnconfirmedCode(project, confirmed);
    if (statements.empty())
        return true;
    namespace gui = platform::gui;
    if (gui::MessageBox(UnconfirmedCodeQuestion(statements), {}, gui::prompt_style::YesNo | gui::prompt_style::IconWarning
                                                                    | gui::prompt_style::DefaultButton2)
        != gui::result::Yes)
        return false;
    for (const UnconfirmedCode& statement : statements)
        confirmed.Add(statement.name, statement.code);
    return true;
}

void RequireConfirmedCode(const ProjectData& project, ConfirmedCode* confirmed)
{
    if (confirmed ? ConfirmProjectCode(project, *confirmed) : CollectUnconfirmedCode(project, ConfirmedCode({})).empty())
        return;
    throw DownloadError("The build was stopped: the project's user code was not confirmed, nothing was compiled.");
}
