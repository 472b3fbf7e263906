// The Replace dialog (29076): rebinds every part that uses a run of
// registers to another run, on the active screen or across the whole
// project. The two addresses are held by read parts that are never placed;
// the count and both addresses are remembered in Option.dat of the program
// folder, the scope in the editor's options for the editor's run.
#pragma once

#include <functional>
#include <memory>

#include "platform/gui/Dialog.h"

class CUnit;
class CUnitVar;
class CUnitVarRead;
class ScreenHost;
struct ProjectContext;
struct ProjectRoots;

class CDlgReplaceVar : public platform::gui::Dialog {
public:
    static constexpr int kDialogId = 29076;
    static constexpr int kIdFind = 1000;
    static constexpr int kIdReplaceWith = 1001;
    static constexpr int kIdCurrentScreen = 1002;
    static constexpr int kIdWholeProject = 1003;
    static constexpr int kIdReplace = 9465;
    static constexpr int kIdType = 9013;
    static constexpr int kIdCount = 9024;
    static constexpr int kStrBit = 363;           // "Bit"
    static constexpr int kStrRegister = 364;      // "Register"
    static constexpr int kStrRegisters = 365;     // "nRegister"
    static constexpr int kStrObject = 245;        // "Object"
    static constexpr int kStrNoActiveScreen = 57994; // "Lack Active Screen!"
    static constexpr int kMinCount = 1;
    static constexpr int kMaxCount = 1024;

    // `host` gives the open project, the active view and the scope.
    CDlgReplaceVar(platform::res::DialogTemplate dialogTemplate, ScreenHost& host,
                   platform::gui::Window* parent = nullptr);
    ~CDlgReplaceVar() override;

    bool OnInitDialog() override;
    // Enter does not end the dialog: only Cancel does.
    void OnOK() override {}

    // Sets the kind of both addresses (combo index: 0 bit, 1 register, 2 n registers).
    void ChangeKind(int kind);
    // Runs the replacement with the dialog's values.
    void Replace();

    int Count() const { return m_nCount; }
    const CUnitVarRead* Find() const { return m_pFind.get(); }
    const CUnitVarRead* Replacement() const { return m_pReplace.get(); }

private:
    void ChooseAddress(bool find);
    void RefreshCaptions();
    void EnableReplace(bool enable = true);
    const ProjectContext& Context() const;
    std::unique_ptr<CUnitVarRead> MakeVar() const;

    ScreenHost& m_host;
    int m_nCount = 1;
    std::unique_ptr<CUnitVarRead> m_pFind;
    std::unique_ptr<CUnitVarRead> m_pReplace;
};

// Sets an address to kind `kind` (0 bit, 1 register, 2 n registers) with
// the first object of that kind its tables offer when the usual object is
// not among them; the field links follow the field values.
void SetReplaceKind(CUnitVar& var, int kind);

// Replaces `count` consecutive registers from `find` on by those from
// `replace` on, one register at a time through `replaceOne` (copies of the
// two addresses), in the direction that never meets a register just written.
void ReplaceVarRun(const CUnitVar& find, const CUnitVar& replace, int count,
                   const std::function<void(CUnit*, CUnit*)>& replaceOne);
// One replacement on every screen of the project, root by root.
void ReplaceVarInProject(ProjectRoots& roots, CUnit* from, CUnit* to);

// Runs the Replace dialog modally on the host's project.
void RunReplaceVarDialog(ScreenHost& host, platform::gui::Window* parent = nullptr);
