// The upload worker: it finds the classic panel with the upload probe, asks
// for the stored project source, has the user's upload code checked by the
// panel, reads the zipped source page by page, releases the panel, unpacks
// the source into <program folder>/UpLoad/Velt.vqj and closes the Upload
// dialog with OK. Every other end shows one result text in the dialog.
#pragma once

#include <string>

class CDown;
class TransferState;

// The worker's entry: the whole upload on `dialog`'s transfer. On success
// `down.m_strUploadedProject` names the unpacked project file.
void UploadThread(CDown& down, TransferState& dialog);

// The upload end (0x37) when the port is open, the port closed, and the
// result's text shown with the button "OK".
int FinishUpload(CDown& down, int code);

// The text of an upload's result: the upload's own table (0 "Upload
// Success!", 1 "Upload Cancel", 2, 6 "Password Error!", 7 "Lack
// Project!", 8, 10), else the download's text of that code.
std::string UploadResultText(const CDown& down, int code);
