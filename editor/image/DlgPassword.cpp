/*
 * Lets a transfer worker ask the user for a numeric code. The worker posts a call to the UI thread
 * and blocks on a future; the posted call runs the modal dialog and fulfils the promise with the
 * code or with nullopt. The dialog itself checks the number before it closes with OK.
 */
#include "editor/image/DlgPassword.h"

#include <future>
#include <memory>
#include <limits>
#include <string>

#include "platform/gui/Controls.h"
#include "platform/gui/Prompt.h"
#include "platform/gui/UiThread.h"
#include "platform/resources/ResourceModule.h"

namespace {

constexpr int kMaxCodeDigits = 10; // 4294967295

} // namespace

CDlgPassword::CDlgPassword(platform::res::DialogTemplate dialogTemplate, platform::gui::Window* parent)
    : Dialog(std::move(dialogTemplate), parent)
{
}

bool CDlgPassword::OnInitDialog()
{
    if (auto* edit = GetEdit(kCodeEdit))
        edit->SetLimitText(kMaxCodeDigits);
    SetItemInt(kCodeEdit, m_code);
    return true;
}

void CDlgPassword::OnOK()
{
    const std::optional<long long> value = GetItemInt(kCodeEdit);
    // The digit limit alone is not enough: 4294967296 also has ten digits. The wider signed type
    // holds it, so it is refused here instead of wrapping to 0.
    if (!value || *value < 0 || *value > std::numeric_limits<uint32_t>::max()) {
        platform::gui::MessageBox("Enter a number from 0 to 4294967295.", GetText(),
                                  platform::gui::prompt_style::Ok | platform::gui::prompt_style::IconWarning);
        return;
    }
    m_code = static_cast<uint32_t>(*value);
    // The base class closes the dialog, so the code is stored first and Code() is valid once
    // DoModal returns Ok.
    Dialog::OnOK();
}

namespace {

// The answer to a worker; a call that is dropped unrun (its window gone)
// answers "cancelled", so the worker never waits for ever.
struct CodeAnswer {
    // A promise takes one value only and a second set_value throws; `given` records that it was
    // used.
    std::promise<std::optional<uint32_t>> promise;
    bool given = false;
    void Give(std::optional<uint32_t> code)
    {
        given = true;
        promise.set_value(code);
    }
    ~CodeAnswer()
    {
        if (!given)
            promise.set_value(std::nullopt);
    }
};

} // namespace

std::optional<uint32_t> AskUploadCode(platform::gui::Window& owner)
{
    auto answer = std::make_shared<CodeAnswer>();
    std::future<std::optional<uint32_t>> answered = answer->promise.get_future();
    // `owner` is captured by reference and must live until the posted call has run.
    platform::gui::PostToUiThread(owner, [answer, &owner] {
        std::optional<uint32_t> code;
        const auto* resources = platform::res::GetResourceModule().get();
        // Without the resource module or the template no dialog appears, and the worker gets
        // nullopt, the same as for a cancel.
        if (const auto tmpl = resources ? resources->Dialog(CDlgPassword::kDialogId) : std::nullopt) {
            CDlgPassword dialog(*tmpl, &owner);
            if (dialog.DoModal() == platform::gui::result::Ok)
                code = dialog.Code();
        }
        answer->Give(code);
    });
    return answered.get();
}
