#include "runtime/RunInputDlg.h"

#include "platform/Text.h"

namespace {

// A lead byte of a double-byte character of the code page.
bool IsLeadByte(unsigned char byte)
{
    return byte >= 0x81 && byte <= 0xFE;
}

} // namespace

std::string CutCodePageText(const std::string& text, int limit)
{
    size_t end = 0;
    const size_t most = limit > 0 ? static_cast<size_t>(limit) : 0;
    while (end < text.size()) {
        const size_t width = IsLeadByte(static_cast<unsigned char>(text[end])) && end + 1 < text.size() ? 2 : 1;
        if (end + width > most)
            break;
        end += width;
    }
    return text.substr(0, end);
}

CRunInputDlg::CRunInputDlg(platform::res::DialogTemplate dialogTemplate, platform::gui::Rect screenRect,
                           int maxLength)
    : Dialog(std::move(dialogTemplate)), m_screenRect(screenRect), m_nMaxLength(maxLength)
{
    SetBorderless();
}

bool CRunInputDlg::OnInitDialog()
{
    Place(m_screenRect);
    if (platform::gui::EditBox* edit = GetEdit(kInputEdit)) {
        edit->SetLimitText(m_nMaxLength);
        edit->Move({0, 0, m_screenRect.Width(), m_screenRect.Height()});
        edit->SetText(platform::GbkToUtf8(m_strText));
    }
    return true;
}

void CRunInputDlg::OnOK()
{
    m_strText = CutCodePageText(platform::Utf8ToGbk(GetItemText(kInputEdit)), m_nMaxLength);
    Dialog::OnOK();
}
