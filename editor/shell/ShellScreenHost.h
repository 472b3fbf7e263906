// The shell as the screen editor's host: the open documents of the
// template, the main frame's project, active view, combos, status bar and
// project bar, and the shell's edit focus owner and options.
#pragma once

#include "editor/screen/ScreenHost.h"

class CDisplayApp;

class CShellScreenHost : public ScreenHost {
public:
    explicit CShellScreenHost(CDisplayApp& app) : m_app(app) {}

    std::vector<CPicDoc*> Documents() const override;
    CProject* Project() override;
    CPicView* GetActiveView() const override;
    QComboBox* ZoomCombo() const override;
    QComboBox* StateCombo() const override;
    void SetStatusText(int pane, const std::string& utf8) override;
    void SelectTreeItem(void* item) override;
    bool SendTreeCommand(int id) override;
    EditFocus& EditFocusOwner() override;
    EditorOptions& Options() override;
    std::optional<QFont> TextFont() const override;
    std::string ProgramDir() const override;
    platform::gui::Timers* FrameTimers() override;
    PluginServices& Services() override;
    platform::gui::CommandTarget* FrameCommands() override;
    platform::gui::CommandTarget* AppCommands() override;

private:
    QComboBox* ComboOf(int toolBarId) const;

    CDisplayApp& m_app;
};
