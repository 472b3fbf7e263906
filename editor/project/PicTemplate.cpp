// CPic's screen template file.
#include <cstring>
#include <filesystem>

#include "editor/project/MessagePrompt.h"
#include "editor/project/Pic.h"
#include "editor/project/PicView.h"
#include "editor/project/ProjectSettings.h"
#include "editor/project/RecordError.h"
#include "editor/project/ScreenTemplateFile.h"
#include "platform/Bytes.h"
#include "platform/Files.h"
#include "platform/Paths.h"

namespace {

// Shown as it stands, followed by a line break and the path.
constexpr const char* kReadOnlyMessage = "File is Read Only!Can't be write!";

// The file exists and its owner may not write it (the read-only mark; checked
// on the bits, so that it holds for every user).
bool IsReadOnlyFile(const std::string& path)
{
    namespace fs = std::filesystem;
    // The error_code overload keeps a failed status query from throwing. Such a file counts as not
    // read-only, and the write that follows reports its own failure.
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // Just the owner's write bit decides: mode 0444 is refused and 0644 passes. A file that does
    // not exist yet is never read-only, so a first save goes through.
    return !ec && fs::exists(status) && (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

void Warn(MessagePrompt* prompt, const std::string& text)
{
    if (prompt)
        prompt->ShowMessage({MessageText::Text(text)}, MessageText{}, MessageIcon::Warning, MessageButtons::Ok);
}

// The length is tested first, so that memcmp stays within the data and the caller can subtract the
// head size without wrapping below zero.
bool HasTemplateMagic(const std::vector<uint8_t>& data)
{
    return data.size() >= kScreenTemplateHeadSize
        && std::memcmp(data.data(), kScreenTemplateMagic, kScreenTemplateMagicSize) == 0;
}

} // namespace

// The name follows the present id: prefix "S" and id 12 give S12.stp. A load can change the id,
// and with it the path this returns afterwards.
std::string CPic::TemplatePath(const std::string& folder, const std::string& prefix) const
{
    return platform::JoinPath(folder, prefix + std::to_string(m_nId) + ".stp");
}

bool CPic::SaveTemplate(const std::string& folder, const std::string& prefix, uint16_t templateId,
                        uint16_t version, MessagePrompt* prompt)
{
    return SaveTemplateFile(TemplatePath(folder, prefix), templateId, version, prompt);
}

bool CPic::SaveTemplateFile(const std::string& file, uint16_t templateId, uint16_t version, MessagePrompt* prompt)
{
    // An existing file whose name differs only in case is resolved first, so the read-only test,
    // the write and the messages all use the same path.
    const std::string path = platform::ResolveCaseInsensitive(file);
    if (IsReadOnlyFile(path)) {
        Warn(prompt, std::string(kReadOnlyMessage) + "\n" + path);
        return false;
    }
    // The whole file is built in memory before the disk is touched. When Save throws, for instance
    // on too many parts, the file already there is still intact.
    platform::ByteWriter out;
    try {
        out.bytes(kScreenTemplateMagic, kScreenTemplateMagicSize); // magic
        out.u16(templateId);                                       // template id
        // Save writes the newest record form whatever this number says, so the caller must pass
        // the version of that form: LoadTemplateFile hands it to Load to choose how the record is
        // parsed.
        out.u16(version);                                          // record version
        Save(out);                                                 // screen
    } catch (const std::exception& e) {
        Warn(prompt, "The screen template " + path + " cannot be written: " + e.what());
        return false;
    }
    const platform::FileResult written = platform::WriteFileAtomic(path, out.data());
    if (!written)
        Warn(prompt, "The screen template " + path + " cannot be written: " + written.error);
    return written.ok;
}

bool CPic::LoadTemplate(const std::string& folder, const std::string& prefix, const ProjectContext* project)
{
    return LoadTemplateFile(TemplatePath(folder, prefix), project);
}

bool CPic::LoadTemplateFile(const std::string& file, const ProjectContext* project)
{
    const auto path = platform::FindCaseInsensitive(file);
    if (!path)
        return false;
    const auto data = platform::ReadWholeFile(*path);
    if (!data || !HasTemplateMagic(*data))
        return false;
    platform::ByteReader head(data->data() + kScreenTemplateVersionOffset, 2);
    const uint16_t version = head.u16();
    // A version above the one this program knows is refused before any parsing; older ones go on
    // to Load, which reads by version.
    if (version > kProjectFormatVersion)
        return false;
    // Read into a scratch screen first: a bad record changes nothing here.
    CPic loaded(PicDefaults{m_nWidth, m_nHeight, m_crBack});
    // The scratch screen starts with this screen's size, background and frame, so a value that
    // Load leaves alone comes back unchanged.
    loaded.m_byFrame = m_byFrame;
    try {
        platform::ByteReader in(data->data() + kScreenTemplateHeadSize, data->size() - kScreenTemplateHeadSize);
        loaded.Load(in, version, project);
    } catch (const platform::TruncatedInput&) {
        return false;
    } catch (const RecordError&) {
        return false;
    }
    // This must come before m_units is replaced: the selection refers to parts that the move below
    // frees.
    if (m_pView)
        m_pView->ClearSelection();
    // Compared before the sizes are copied; afterwards the two would always be equal and the view
    // would never learn of the change.
    const bool resized = loaded.m_nWidth != m_nWidth || loaded.m_nHeight != m_nHeight;
    m_units = std::move(loaded.m_units);
    // An id of -1 in the record arrives here as it is, and the caller has to assign a free one.
    // The tree node, the view and the undo snapshots are not replaced.
    m_nId = loaded.m_nId;
    m_nWidth = loaded.m_nWidth;
    m_nHeight = loaded.m_nHeight;
    m_byFrame = loaded.m_byFrame;
    m_crBack = loaded.m_crBack;
    if (m_pView) {
        if (resized)
            m_pView->SetScrollSizes(m_nWidth, m_nHeight);
        m_pView->Repaint();
    }
    return true;
}

// Looks up a template's id by its path without the extension. A file that is missing, unreadable
// or too short to reach the end of the id gives kNoScreenTemplateId; the screen record is not
// parsed.
uint16_t GetScreenTemplateId(const std::string& name)
{
    const auto path = platform::FindCaseInsensitive(name + ".stp");
    if (!path)
        return kNoScreenTemplateId;
    const auto data = platform::ReadWholeFile(*path);
    if (!data || data->size() < kScreenTemplateIdOffset + 2)
        return kNoScreenTemplateId;
    platform::ByteReader in(data->data() + kScreenTemplateIdOffset, 2);
    return in.u16();
}
