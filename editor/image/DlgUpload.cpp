/*
 * Passes the upload's control ids and cancel question to the base dialog; the unqualified ids are
 * this class's constants, which hide the base's.
 */
#include "editor/image/DlgUpload.h"

namespace {

constexpr int kStrCancelUpload = 58015; // "Cancel Upload?"

} // namespace

CDlgUpload::CDlgUpload(platform::res::DialogTemplate dialogTemplate, TransferState& state, Worker worker,
                       platform::gui::Window* parent)
    : CDlgDown(TransferDialogIds{kStatusText, kProgress, kCancelButton, kStrCancelUpload}, std::move(dialogTemplate),
               state, std::move(worker), parent)
{
}
