// The screen document's part clipboard and part files: copy, cut and paste
// of the selection with its PickSave partners, the part template file and
// the gallery item.
#include <string>

#include "editor/model/ModelPluginServices.h"
#include "editor/model/UnitServices.h"
#include "editor/project/Project.h"
#include "editor/project/TreeNode.h"
#include "editor/screen/DlgTemptype.h"
#include "editor/screen/PartClipboard.h"
#include "editor/screen/PicDoc.h"
#include "outside/figurine/CDlgFigurine.h"
#include "platform/Files.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/Prompt.h"
#include "platform/resources/ResourceModule.h"

namespace {

constexpr const char* kCopyCaption = "Copy";
constexpr const char* kTemplateCaption = "Template";

} // namespace

// ---- Clipboard ------------------------------------------------------------------

bool CPicDoc::CopyParts()
{
    if (m_selection.empty())
        return false;
    std::vector<uint8_t> block;
    try {
        block = WritePartCopy(m_selection, PickSaveScreen());
    } catch (const PartClipboardError& e) {
        platform::gui::MessageBox(std::string("Nothing is copied: ") + e.what() + ".", kCopyCaption);
        return false;
    }
    if (!platform::gui::SetClipboardData(kPartCopyFormat, block))
        return false;
    m_nPasteCount = 1;
    if (CProject* project = Project()) {
        ProjectRoots& roots = project->Roots();
        for (CTreeNode* folder : {roots.screen.get(), roots.window.get()})
            if (folder)
                folder->ClearModified();
    }
    return true;
}

void CPicDoc::CutParts()
{
    if (CopyParts())
        DeleteParts();
}

void CPicDoc::PasteParts()
{
    ClearSelection();
    const std::optional<std::vector<uint8_t>> block = platform::gui::GetClipboardData(kPartCopyFormat);
    if (!block)
        return;
    CPic* pickSave = PickSaveScreen();
    PartCopy copy;
    try {
        copy = ReadPartCopy(*block, &Context());
        for (const PastedPart& pasted : copy.parts)
            if (!pasted.partners.empty() && !pickSave)
                throw PartClipboardError("the project has no PickSave screen for the data parts");
    } catch (const PartClipboardError&) {
        RepaintAll();
        platform::gui::MessageBoxById(kStrUnFormatFile);
        return;
    }
    const int step = (m_nPasteCount + 1) * 10;
    for (PastedPart& pasted : copy.parts) {
        if (pickSave)
            AppendPastedPartners(pasted, *pickSave);
        CUnit& part = *pasted.part;
        const platform::gui::Point d = PasteOffset(part.m_rect, step, m_pic.m_nWidth, m_pic.m_nHeight);
        part.Move(nullptr, 0, 0, d.x, d.y);
        part.CommitRect();
        m_selection.push_back(&part);
        m_pPrimary = &part;
        m_pic.m_units.push_back(std::move(pasted.part));
    }
    ++m_nPasteCount;
    RepaintAll();
}

// ---- Part files -----------------------------------------------------------------

bool CPicDoc::WritePartFile(const std::string& path, const CUnit& part)
{
    std::vector<uint8_t> bytes;
    try {
        bytes = TemplateToBytes(part);
    } catch (const UnitSaveError& e) {
        platform::gui::MessageBox("The part cannot be saved to " + path + ": " + e.what() + ".", kTemplateCaption);
        return false;
    }
    const platform::FileResult written = platform::WriteFileAtomic(path, bytes);
    if (!written) {
        platform::gui::MessageBox("The part cannot be saved to " + path + ": " + written.error + ".",
                                  kTemplateCaption);
        return false;
    }
    return true;
}

void CPicDoc::OnUnitTemplate()
{
    CUnit* part = m_pPrimary;
    if (!part)
        return;
    namespace flags = platform::gui::file_flags;
    CDlgTemptype dialog(false, "kmt", "temp1", flags::OverwritePrompt,
                        platform::res::ResString(kStrTemplateFilter));
    dialog.Request().title = platform::res::ResString(kStrTemplateTitle);
    dialog.m_nType = part->m_nKind & 0xFFFF;
    dialog.m_nVersion = part->m_nKind >> 16;
    if (dialog.DoModal() != platform::gui::result::Ok)
        return;
    // The kind is a 32-bit number: version x 65536 must fit it.
    if (dialog.m_nVersion < -32768 || dialog.m_nVersion > 32767) {
        platform::gui::MessageBox("The template version " + std::to_string(dialog.m_nVersion)
                                      + " does not lie from -32768 to 32767.",
                                  kTemplateCaption);
        return;
    }
    const int before = part->m_nKind;
    part->m_nKind = static_cast<int>(static_cast<uint32_t>(dialog.m_nVersion) * 65536u)
                    + dialog.m_nType;
    if (!WritePartFile(dialog.GetPathName(), *part))
        part->m_nKind = before; // nothing was saved, so nothing changes
}

void CPicDoc::OnUnitSave()
{
    const CUnit* part = m_pPrimary;
    if (!part)
        return;
    CDlgFigurine dialog(nullptr);
    dialog.SetFunction(CDlgFigurine::kFunctionSave);
    if (dialog.DoModal() != platform::gui::result::Ok)
        return;
    const std::optional<std::string> path = dialog.GetSaveFilePath();
    if (!path)
        return;
    WritePartFile(*path, *part);
}
