// Message boxes and file dialogs through one service. The answers come
// from the current responder: Qt's own boxes and dialogs by default, a
// scripted responder in tests.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Export.h"

VELT_API_BEGIN

namespace platform::gui {

class Dialog;

// Style bits of a message box: one button set, one icon, the default button.
namespace prompt_style {
constexpr uint32_t Ok = 0x0, OkCancel = 0x1, AbortRetryIgnore = 0x2, YesNoCancel = 0x3, YesNo = 0x4, RetryCancel = 0x5;
constexpr uint32_t IconStop = 0x10, IconQuestion = 0x20, IconWarning = 0x30, IconInformation = 0x40;
constexpr uint32_t DefaultButton2 = 0x100, DefaultButton3 = 0x200;
constexpr uint32_t ButtonsMask = 0xF, IconMask = 0xF0, DefaultMask = 0xF00;
} // namespace prompt_style

struct MessageRequest {
    std::string text;     // UTF-8
    std::string caption;
    uint32_t style = prompt_style::Ok;
    int textId = 0;       // the string id when the text came from the string table
};

// Flags of a file dialog.
namespace file_flags {
constexpr uint32_t ReadOnly = 0x1, OverwritePrompt = 0x2, HideReadOnly = 0x4, NoChangeDir = 0x8;
constexpr uint32_t AllowMultiSelect = 0x200, PathMustExist = 0x800, FileMustExist = 0x1000;
} // namespace file_flags

struct FileRequest {
    enum class Kind { Open, Save, Folder };
    Kind kind = Kind::Open;
    std::string title;
    // "Name|*.ext;*.ex2|All|*.*||" as the system writes filters.
    std::string filter;
    std::string defaultExtension;
    std::string initialName;
    std::string initialFolder;
    uint32_t flags = 0;
    // A child dialog (of a child template) shown below the file chooser;
    // none when null. The responder creates it when the file dialog opens
    // (its OnInitDialog puts the values in its controls) and destroys it when
    // the file dialog ends, whichever way (its OnDestroy reads them back).
    // The caller owns it.
    Dialog* child = nullptr;
};

struct FileResult {
    bool ok = false;
    std::vector<std::string> paths;
    int filterIndex = 1;  // 1-based, as chosen
    std::string Path() const { return paths.empty() ? std::string() : paths.front(); }
};

class PromptResponder {
public:
    virtual ~PromptResponder() = default;
    // One of the result codes of the box's buttons (result::Ok ...).
    virtual int Message(const MessageRequest& request) = 0;
    virtual FileResult File(const FileRequest& request) = 0;
};

// The responder in use (the Qt one when none is set); returns the previous
// one (null for the Qt one). The caller keeps ownership.
PromptResponder* SetPromptResponder(PromptResponder* responder);

// Message boxes. An empty caption takes the application's caption.
int MessageBox(const std::string& text, const std::string& caption = {}, uint32_t style = prompt_style::Ok);
int MessageBoxById(int textId, const std::string& caption = {}, uint32_t style = prompt_style::Ok);
FileResult AskFile(const FileRequest& request);

// The result of the default button of a box of this style.
int DefaultMessageResult(uint32_t style);

// Where MessageBoxById finds its texts (the resource library's string
// table). Without one the text is "#<id>".
void SetStringLookup(std::function<std::string(int)> lookup);
void SetApplicationCaption(std::string caption);

// The filter's pairs as Qt names them: "Name (*.ext *.ex2)".
std::vector<std::string> SplitFilter(const std::string& filter);

} // namespace platform::gui

VELT_API_END
