#include "editor/screen/TemplateFileDialog.h"

#include <limits>

#include "platform/resources/ResourceModule.h"

CTemplateFileDialog::CTemplateFileDialog(int childTemplateId, bool openFileDialog, std::string defaultExtension,
                                         std::string fileName, uint32_t flags, std::string filter,
                                         platform::gui::Window* parent)
    : Dialog(platform::res::DialogOrEmpty(childTemplateId), parent)
{
    using Kind = platform::gui::FileRequest::Kind;
    m_request.kind = openFileDialog ? Kind::Open : Kind::Save;
    m_request.defaultExtension = std::move(defaultExtension);
    m_request.initialName = std::move(fileName);
    m_request.flags = flags;
    m_request.filter = std::move(filter);
}

int CTemplateFileDialog::DoModal()
{
    m_request.child = this;
    const platform::gui::FileResult chosen = platform::gui::AskFile(m_request);
    m_request.child = nullptr;
    if (IsCreated())
        Destroy(); // a responder that left the child open
    if (!chosen.ok || chosen.Path().empty())
        return platform::gui::result::Cancel;
    m_path = chosen.Path();
    return platform::gui::result::Ok;
}

int CTemplateFileDialog::GetItemDecimal(int id) const
{
    const std::optional<long long> value = GetItemInt(id);
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(*value);
}
