// Commands by id: menus, toolbars and accelerators send a command id; the
// router offers it to the view, then the document, then the frame, then
// the application, and the first that handles it runs it. Menus and
// toolbars ask the same chain whether a command is enabled or checked.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Export.h"

VELT_API_BEGIN

namespace platform::gui {

struct CommandState {
    bool enabled = true;
    int check = 0;               // 0 clear, 1 checked, 2 indeterminate
    bool radio = false;          // checked as a radio item
    std::optional<std::string> text;  // a new menu text, when set
};

class CommandTarget {
public:
    void OnCommand(int id, std::function<void()> handler);
    void OnCommandRange(int first, int last, std::function<void(int id)> handler);
    void OnUpdate(int id, std::function<void(CommandState&)> handler);
    void OnUpdateRange(int first, int last, std::function<void(int id, CommandState&)> handler);

    bool HandlesCommand(int id) const;
    // Runs the command; false when this target does not handle it.
    bool Execute(int id);
    // Runs the update handler into `state`; false when there is none.
    bool Update(int id, CommandState& state) const;

private:
    struct Range {
        int first, last;
        std::function<void(int)> run;
    };
    struct UpdateRange {
        int first, last;
        std::function<void(int, CommandState&)> update;
    };
    std::map<int, std::function<void()>> m_commands;
    std::vector<Range> m_ranges;
    std::map<int, std::function<void(CommandState&)>> m_updates;
    std::vector<UpdateRange> m_updateRanges;
};

class CommandRouter {
public:
    // Any of them may be missing (null).
    void SetView(CommandTarget* t) { m_view = t; }
    void SetDocument(CommandTarget* t) { m_document = t; }
    void SetFrame(CommandTarget* t) { m_frame = t; }
    void SetApplication(CommandTarget* t) { m_application = t; }

    // Runs the command at the first target that handles it; false when none does.
    bool Execute(int id);
    // The state from the first target with an update handler for it; without
    // one, enabled exactly when some target handles the command.
    CommandState Query(int id) const;

private:
    std::vector<CommandTarget*> Chain() const;

    CommandTarget* m_view = nullptr;
    CommandTarget* m_document = nullptr;
    CommandTarget* m_frame = nullptr;
    CommandTarget* m_application = nullptr;
};

} // namespace platform::gui

VELT_API_END
