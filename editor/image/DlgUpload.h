// The Upload dialog (9082): the Download dialog's behaviour on its own
// controls, status 9416, progress bar 9417 (hidden: the upload shows no
// progress) and button 1121. It starts the upload worker from its first
// timer tick, shows the worker's status and asks "Cancel Upload?" while the
// upload runs; once the upload has ended, Cancel and the close box close it
// without asking. The worker closes it with OK when the project came.
#pragma once

#include "editor/image/DlgDown.h"

class CDlgUpload : public CDlgDown {
public:
    static constexpr int kDialogId = 9082;
    static constexpr int kProgress = 9417;
    static constexpr int kStatusText = 9416;
    static constexpr int kCancelButton = 1121;

    CDlgUpload(platform::res::DialogTemplate dialogTemplate, TransferState& state, Worker worker,
               platform::gui::Window* parent = nullptr);
};
