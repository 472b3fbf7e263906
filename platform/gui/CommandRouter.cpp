/*
 * Keeps command and update handlers by id and finds the one to run. A target looks at its exact
 * ids first and then at its ranges; the router asks its targets in a fixed order and stops at the
 * first that answers. Running a command and querying its state are separate lookups, so Execute
 * does not check whether the command is enabled.
 */
#include "platform/gui/CommandRouter.h"

namespace platform::gui {

void CommandTarget::OnCommand(int id, std::function<void()> handler)
{
    // A second registration for the same id replaces the first.
    m_commands[id] = std::move(handler);
}

void CommandTarget::OnCommandRange(int first, int last, std::function<void(int)> handler)
{
    // Ranges are kept in order of registration and both ends are included; where two overlap, the
    // earlier one wins.
    m_ranges.push_back({first, last, std::move(handler)});
}

void CommandTarget::OnUpdate(int id, std::function<void(CommandState&)> handler)
{
    m_updates[id] = std::move(handler);
}

void CommandTarget::OnUpdateRange(int first, int last, std::function<void(int, CommandState&)> handler)
{
    m_updateRanges.push_back({first, last, std::move(handler)});
}

bool CommandTarget::HandlesCommand(int id) const
{
    if (m_commands.count(id))
        return true;
    for (const Range& r : m_ranges)
        if (id >= r.first && id <= r.last)
            return true;
    return false;
}

bool CommandTarget::Execute(int id)
{
    if (const auto it = m_commands.find(id); it != m_commands.end()) {
        const auto run = it->second; // the handler may replace itself
        run();
        return true;
    }
    for (const Range& r : m_ranges) {
        if (id >= r.first && id <= r.last) {
            // Copied for the same reason: a handler that adds a range may make the vector move its
            // elements while it runs.
            const auto run = r.run;
            run(id);
            return true;
        }
    }
    return false;
}

bool CommandTarget::Update(int id, CommandState& state) const
{
    if (const auto it = m_updates.find(id); it != m_updates.end()) {
        it->second(state);
        return true;
    }
    for (const UpdateRange& r : m_updateRanges) {
        if (id >= r.first && id <= r.last) {
            r.update(id, state);
            return true;
        }
    }
    return false;
}

std::vector<CommandTarget*> CommandRouter::Chain() const
{
    std::vector<CommandTarget*> chain;
    // This order is the priority of the targets; missing ones are left out, so callers need no
    // null checks.
    for (CommandTarget* t : {m_view, m_document, m_frame, m_application})
        if (t)
            chain.push_back(t);
    return chain;
}

bool CommandRouter::Execute(int id)
{
    // The chain is a copy of the pointers, so a handler that changes the router's targets does not
    // disturb this loop.
    for (CommandTarget* t : Chain())
        if (t->Execute(id))
            return true;
    return false;
}

CommandState CommandRouter::Query(int id) const
{
    CommandState state;
    for (const CommandTarget* t : Chain())
        if (t->Update(id, state))
            return state;
    // No update handler answered, so the state is still the default one and only its enabled flag
    // has to be worked out.
    state.enabled = false;
    for (const CommandTarget* t : Chain())
        state.enabled |= t->HandlesCommand(id);
    return state;
}

} // namespace platform::gui
