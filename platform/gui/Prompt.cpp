/*
 * Turns message box and file requests into calls on one responder and hands its answer back. The
 * free functions fill in a request, taking a missing caption or a text by id from the shared
 * state, and pass it to whatever Current() returns: the responder that was set, or a static Qt
 * one. The Qt responder builds its box or dialog anew for each request, runs it modally and
 * translates the outcome into result codes or paths. Setters change the shared state for later
 * requests only.
 */
#include "platform/gui/Prompt.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include <algorithm>
#include <vector>

#include "platform/gui/Application.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/ModalWindow.h"

namespace platform::gui {

namespace {

struct PromptState {
    // Null stands for the Qt responder. The pointer is not owned, so whoever set it must keep the
    // object alive until another one is set.
    PromptResponder* responder = nullptr;
    std::function<std::string(int)> lookup;
    std::string caption = "Velt";
};

PromptState& State()
{
    // Built on first use, so a setter may run during the static initialisation of another source
    // file.
    static PromptState state;
    return state;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The Qt boxes and dialogs, for a user at the screen.
class QtResponder : public PromptResponder {
public:
    int Message(const MessageRequest& r) override
    {
        EnsureApplication();
        QMessageBox box;
        box.setWindowTitle(Q(r.caption));
        box.setText(Q(r.text));
        switch (r.style & prompt_style::IconMask) {
        case prompt_style::IconStop: box.setIcon(QMessageBox::Critical); break;
        case prompt_style::IconQuestion: box.setIcon(QMessageBox::Question); break;
        case prompt_style::IconWarning: box.setIcon(QMessageBox::Warning); break;
        case prompt_style::IconInformation: box.setIcon(QMessageBox::Information); break;
        default: break;
        }
        // Buttons are kept in the order they are added, because the default button bits of the
        // style count positions in this list.
        std::vector<std::pair<QPushButton*, int>> buttons;
        auto add = [&](const char* text, QMessageBox::ButtonRole role, int result) {
            buttons.emplace_back(box.addButton(QString::fromUtf8(text), role), result);
        };
        switch (r.style & prompt_style::ButtonsMask) {
        case prompt_style::OkCancel: add("OK", QMessageBox::AcceptRole, result::Ok); add("Cancel", QMessageBox::RejectRole, result::Cancel); break;
        case prompt_style::AbortRetryIgnore: add("Abort", QMessageBox::RejectRole, result::Abort); add("Retry", QMessageBox::AcceptRole, result::Retry); add("Ignore", QMessageBox::AcceptRole, result::Ignore); break;
        case prompt_style::YesNoCancel: add("Yes", QMessageBox::YesRole, result::Yes); add("No", QMessageBox::NoRole, result::No); add("Cancel", QMessageBox::RejectRole, result::Cancel); break;
        case prompt_style::YesNo: add("Yes", QMessageBox::YesRole, result::Yes); add("No", QMessageBox::NoRole, result::No); break;
        case prompt_style::RetryCancel: add("Retry", QMessageBox::AcceptRole, result::Retry); add("Cancel", QMessageBox::RejectRole, result::Cancel); break;
        default: add("OK", QMessageBox::AcceptRole, result::Ok); break;
        }
        // The default button bits become a zero-based position: 0x100 gives 1, the second button.
        // The position is capped at the last button, so 0x200 on an OK/Cancel box selects Cancel
        // instead of reading past the end.
        const size_t def = ((r.style & prompt_style::DefaultMask) >> 8);
        box.setDefaultButton(buttons[std::min(def, buttons.size() - 1)].first);
        box.exec();
        for (const auto& [button, result] : buttons)
            if (box.clickedButton() == button)
                return result;
        // Reached when the box closed without one of the listed buttons being reported as clicked.
        // A box with a single button then answers with that button's code.
        return buttons.size() == 1 ? buttons[0].second : result::Cancel;
    }

    FileResult File(const FileRequest& r) override
    {
        EnsureApplication();
        FileResult out;
        const QString folder = Q(r.initialFolder);
        if (r.kind == FileRequest::Kind::Folder) {
            // An empty path is how Qt reports that the user cancelled. Filter, flags and initial
            // name play no part in choosing a folder.
            const QString path = QFileDialog::getExistingDirectory(nullptr, Q(r.title), folder);
            out.ok = !path.isEmpty();
            if (out.ok)
                out.paths.push_back(path.toStdString());
            return out;
        }
        QFileDialog dialog(nullptr, Q(r.title), folder);
        QStringList filters;
        for (const std::string& f : SplitFilter(r.filter))
            filters << Q(f);
        dialog.setNameFilters(filters);
        dialog.setAcceptMode(r.kind == FileRequest::Kind::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // Save is tested first, so AllowMultiSelect counts only when opening. AnyFile lets the
        // user type the name of a file that does not exist yet.
        dialog.setFileMode(r.kind == FileRequest::Kind::Save ? QFileDialog::AnyFile
                           : (r.flags & file_flags::AllowMultiSelect) ? QFileDialog::ExistingFiles
                                                                      : QFileDialog::ExistingFile);
        // Qt asks before overwriting by default, so the question has to be switched off when the
        // flag is absent.
        if (r.kind == FileRequest::Kind::Save && !(r.flags & file_flags::OverwritePrompt))
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setDefaultSuffix(Q(r.defaultExtension));
        if (!r.initialName.empty())
            dialog.selectFile(Q(r.initialName));
        // The child's controls must be in place before exec(), which returns only when the dialog
        // has ended.
        AddChild(dialog, r.child);
        const int ended = dialog.exec();
        // Runs before the result is looked at, so the child is destroyed after a cancel too, and
        // while the host widget it was created in still exists.
        if (r.child)
            r.child->Destroy();
        if (ended != QDialog::Accepted)
            return out;
        out.ok = true;
        for (const QString& f : dialog.selectedFiles())
            out.paths.push_back(f.toStdString());
        // The position in the list is zero-based and the result one-based: the second filter gives
        // 2. A selected filter that is not in the list, as when the request had none, gives -1 + 1
        // = 0.
        out.filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
        return out;
    }

private:
    // The child's controls go below the chooser, over the whole width; our
    // own dialog (not the desktop's) has the layout for them.
    static void AddChild(QFileDialog& dialog, Dialog* child)
    {
        if (!child)
            return;
        // Must come before layout() is asked for: a native chooser offers no Qt grid to which the
        // host could be added.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
        auto* host = new QWidget(&dialog);
        // rowCount() is the first row after the existing ones, and the span covers all columns.
        if (grid)
            grid->addWidget(host, grid->rowCount(), 0, 1, grid->columnCount());
        child->CreateInside(host);
        // The grid knows only the host, so the host takes over the pane's size to have that much
        // room reserved.
        if (QWidget* pane = child->Widget())
            host->setMinimumSize(pane->size());
    }
};

PromptResponder& Current()
{
    // The choice is made on each call, so a responder set between two requests answers the second
    // one.
    static QtResponder qt;
    return State().responder ? *State().responder : qt;
}

} // namespace

int DefaultMessageResult(uint32_t style)
{
    // Indexed by the button set value, 0 to 5. Rows and the order within them must match the
    // buttons that QtResponder::Message adds, or the two would disagree about which button is the
    // default.
    static const std::vector<int> buttons[] = {
        {result::Ok},
        {result::Ok, result::Cancel},
        {result::Abort, result::Retry, result::Ignore},
        {result::Yes, result::No, result::Cancel},
        {result::Yes, result::No},
        {result::Retry, result::Cancel},
    };
    const uint32_t set = style & prompt_style::ButtonsMask;
    // An unknown button set falls back to the single OK, as in the Qt box. Example: style 0x103
    // has set 3 and default position 1, which gives result::No; 0x201 has set 1 and position 2,
    // capped to 1, which gives result::Cancel.
    const std::vector<int>& b = buttons[set < 6 ? set : 0];
    const size_t def = (style & prompt_style::DefaultMask) >> 8;
    return b[std::min(def, b.size() - 1)];
}

PromptResponder* SetPromptResponder(PromptResponder* responder)
{
    // Handing back the previous pointer lets a caller put it back afterwards, so temporary
    // responders can be nested.
    return std::exchange(State().responder, responder);
}

void SetStringLookup(std::function<std::string(int)> lookup)
{
    State().lookup = std::move(lookup);
}

void SetApplicationCaption(std::string caption)
{
    State().caption = std::move(caption);
}

int MessageBox(const std::string& text, const std::string& caption, uint32_t style)
{
    MessageRequest r;
    r.text = text;
    r.caption = caption.empty() ? State().caption : caption;
    r.style = style;
    return Current().Message(r);
}

int MessageBoxById(int textId, const std::string& caption, uint32_t style)
{
    MessageRequest r;
    // With no lookup set, id 42 shows as "#42".
    r.text = State().lookup ? State().lookup(textId) : "#" + std::to_string(textId);
    r.caption = caption.empty() ? State().caption : caption;
    r.style = style;
    // The id travels along with the text, so a responder can recognise a message without comparing
    // its wording.
    r.textId = textId;
    return Current().Message(r);
}

FileResult AskFile(const FileRequest& request)
{
    return Current().File(request);
}

std::vector<std::string> SplitFilter(const std::string& filter)
{
    // First cut at every bar, keeping empty parts. "Name|*.ext;*.ex2|All|*.*||" gives six parts,
    // the last two empty.
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= filter.size()) {
        const size_t bar = filter.find('|', start);
        parts.push_back(filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    std::vector<std::string> out;
    // Parts are taken in pairs of name and patterns; a last part without a partner is dropped. An
    // empty filter has just one empty part and so gives an empty list.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        // A pair of empty parts comes from the closing double bar and ends the list.
        if (parts[i].empty() && parts[i + 1].empty())
            break;
        std::string name = parts[i];
        // A pattern list already in the name is cut off, since one is appended below: "Text
        // (*.txt)" becomes "Text" and then "Text (*.txt)" again, not with the patterns twice.
        if (const size_t open = name.rfind('('); open != std::string::npos && name.back() == ')')
            name = name.substr(0, open);
        while (!name.empty() && name.back() == ' ')
            name.pop_back();
        std::string patterns = parts[i + 1];
        // Qt separates the patterns inside the parentheses by spaces, not semicolons.
        for (char& c : patterns)
            if (c == ';')
                c = ' ';
        out.push_back(name + " (" + patterns + ")");
    }
    return out;
}

} // namespace platform::gui
