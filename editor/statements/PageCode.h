// CPageCode ("Program", dialog 9074): the name (edit 1000) and the body
// (edit 1097, a CCodeEdit) of a Code statement, and the caret's line (static
// 24004). A change of either edit marks the page modified. Apply stores the
// name and the code into the sheet's statement, confirms them as code the
// user has seen, and compiles the code as a
// check (function 0, whose object is deleted again); a failed compile shows
// its errors and refuses the Apply, so the sheet stays open.
#pragma once

#include <string>

#include "editor/shapes/CodeEdit.h"
#include "platform/gui/PropertySheet.h"

class ConfirmedCode;
class UserCodeCompiler;

class CPageCode : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 9074;
    static constexpr int kIdName = 1000;
    static constexpr int kIdCode = 1097;
    static constexpr int kIdCaretLine = 24004;

    CPageCode();

    // UTF-8 with line feeds, as the edits show them; filled from the statement by its sheet.
    std::string m_strName;
    std::string m_strCode;
    // The check compile of Apply: the compiler, the user-code folder and the
    // processor the folder's panel has. No compiler: every Apply is refused.
    UserCodeCompiler* m_compiler = nullptr;
    std::string m_userCodeDir;
    bool m_crossCompile = false;
    // Where Apply records the typed code as confirmed by the user; none: nowhere.
    ConfirmedCode* m_confirmed = nullptr;

    bool OnInitDialog() override;
    bool OnApply() override;

private:
    void OnCaretLine(intptr_t line);

    CCodeEdit m_editCode;
};

// The statement's text as the edits show it: the project's code page read
// into UTF-8, each CR LF a line feed.
std::string CodeTextForEdit(const std::string& stored);
// The edit's text as the statement stores it: each line feed a CR LF, in the
// project's code page.
std::string CodeTextForStatement(const std::string& shown);
