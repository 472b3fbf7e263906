// A screen host that stands in for the shell: its own options, edit focus
// owner, combos and status text, the project a test gives it, and a
// template that puts the child windows into a client area of its own.
#pragma once

#include <map>
#include <memory>
#include <string>

#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "editor/model/ModelPluginServices.h"
#include "editor/parts/UnitMap.h"
#include "editor/screen/DocTemplate.h"
#include "editor/screen/PicDoc.h"
#include "editor/screen/ScreenHost.h"
#include "platform/gui/Timer.h"

// The model's services with the application's picture parts.
class FakeServices : public ModelPluginServices {
public:
    std::unique_ptr<CUnit> LoadPictureFile(const std::string& path) override
    {
        return PicturePartFromFile(path, nullptr);
    }
};

class FakeHost : public ScreenHost {
public:
    // Without a template the list is empty; FakeTemplate's constructor sets docs.
    std::vector<CPicDoc*> Documents() const override { return docs ? docs->Documents() : std::vector<CPicDoc*>{}; }
    CProject* Project() override { return project; }
    // Null without a client area, without a current child window, when the child holds some other
    // widget, or when the view has no document, so a caller that gets a view can use its document.
    CPicView* GetActiveView() const override
    {
        // currentSubWindow, unlike activeSubWindow, still gives the child when the application
        // itself is not the active one, as can happen in a test run.
        QMdiSubWindow* child = clientArea ? clientArea->currentSubWindow() : nullptr;
        auto* view = child ? dynamic_cast<CPicView*>(child->widget()) : nullptr;
        return view && view->GetDocument() ? view : nullptr;
    }
    QComboBox* ZoomCombo() const override { return zoom.get(); }
    QComboBox* StateCombo() const override { return state.get(); }
    // Keeps just the latest text of each pane; a pane never written has no entry in the map.
    void SetStatusText(int pane, const std::string& utf8) override { status[pane] = utf8; }
    void SelectTreeItem(void* item) override { selectedItem = item; }
    // Records the id and reports it as handled, whatever the id; nothing is carried out.
    bool SendTreeCommand(int id) override
    {
        treeCommands.push_back(id);
        return true;
    }
    EditFocus& EditFocusOwner() override { return focus; }
    EditorOptions& Options() override { return options; }
    std::optional<QFont> TextFont() const override { return std::nullopt; }
    std::string ProgramDir() const override { return programDir; }
    platform::gui::Timers* FrameTimers() override { return &timers; }
    PluginServices& Services() override { return services; }
    platform::gui::CommandTarget* FrameCommands() override { return frame; }

    // docs, project, clientArea and frame are borrowed: the host never deletes them, so they must
    // outlive their use through it.
    const CDocTemplate* docs = nullptr;
    CProject* project = nullptr;
    QMdiArea* clientArea = nullptr;
    std::unique_ptr<QComboBox> zoom = std::make_unique<QComboBox>();
    std::unique_ptr<QComboBox> state = std::make_unique<QComboBox>();
    std::map<int, std::string> status;
    void* selectedItem = nullptr;
    std::vector<int> treeCommands;
    EditFocus focus = EditFocus::None;
    EditorOptions options;
    std::string programDir;
    // The callback ignores the timer id, so a timer that fires has no effect here.
    platform::gui::Timers timers{[](int) {}};
    FakeServices services;
    platform::gui::CommandTarget* frame = nullptr;
};

// The template of the tests: child windows in its own client area.
class FakeTemplate : public CDocTemplate {
public:
    // Hooks itself into the host, which from then on finds documents and the active view through
    // this template. A second template on the same host replaces the first.
    explicit FakeTemplate(FakeHost& host) : CDocTemplate(371, host)
    {
        host.docs = this;
        host.clientArea = &clientArea;
    }
    // Closes the documents here, while clientArea and the overrides below still exist; by the time
    // the base destructor runs, both are gone.
    ~FakeTemplate() override { CloseAllDocuments(); }

    QMdiArea clientArea;
    // A test sets this to false to have CanAddChildWindow refuse.
    bool windowsPossible = true;

protected:
    bool CanAddChildWindow() const override { return windowsPossible; }
    QMdiSubWindow* AddChildWindow(QWidget* view, const std::string& title) override
    {
        // The area wraps the view in a new subwindow and owns that child.
        QMdiSubWindow* child = clientArea.addSubWindow(view);
        child->setWindowTitle(QString::fromStdString(title));
        child->show();
        // Makes the new child current, so the host's GetActiveView finds its view.
        clientArea.setActiveSubWindow(child);
        return child;
    }
};
