/*
 * Fills the About box when it opens: the version line given by the caller, an owner text and the
 * caption. The owner text is read from a settings file on each opening and put together by
 * BuildOwnerText, which has no file access and works on plain strings.
 */
#include "editor/shell/AboutDlg.h"

#include "editor/shell/ShellGlobals.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/resources/ResourceModule.h"

namespace {

constexpr int kStrAppTitleTail = 127; // " Edit Tool"
constexpr int kStrOwnerName = 194;
constexpr int kStrAbout = 195;        // "About"
constexpr size_t kMaxOwnerText = 259;

} // namespace

std::string BuildOwnerText(const std::string& name, const std::string& tel, const std::string& fax,
                           const std::string& web, const std::string& license)
{
    std::string text = name + "\n";
    if (!tel.empty())
        text += tel + "  ";
    if (!fax.empty())
        text += fax + "  ";
    if (!web.empty())
        text += web;
    // The line break belongs to the contact line as a whole. Name "N", tel "1", no fax, web "w"
    // and license "L" give "N\n1  w\nL"; without any contact text the license follows the name's
    // line break directly.
    if (!tel.empty() || !fax.empty() || !web.empty())
        text += "\n";
    return text + license;
}

std::string ReadOwnerText(const std::string& programDir)
{
    const platform::IniFile custom(platform::JoinPath(programDir, "custom.dat"));
    const auto read = [&](const char* key, const std::string& def) {
        // custom.dat is in the project's code page like the other settings files.
        std::string value = platform::GbkToUtf8(custom.GetString("OWNER", key, def));
        if (value.size() > kMaxOwnerText)
            value.resize(kMaxOwnerText);
        return value;
    };
    // The default name is turned into GBK first because read converts whatever GetString returns,
    // defaults included, from GBK to UTF-8.
    return BuildOwnerText(read("name", platform::Utf8ToGbk(platform::res::ResString(kStrOwnerName))), read("tel", ""),
                          read("fax", ""), read("web", ""), read("license", ""));
}

CAboutDlg::CAboutDlg(platform::res::DialogTemplate dialogTemplate, std::string versionText, std::string programDir)
    : Dialog(std::move(dialogTemplate)), m_versionText(std::move(versionText)), m_programDir(std::move(programDir))
{
}

bool CAboutDlg::OnInitDialog()
{
    SetItemText(kVersionText, m_versionText);
    SetItemText(kOwnerText, ReadOwnerText(m_programDir));
    SetText(platform::res::ResString(kStrAbout) + SoftwareName() + platform::res::ResString(kStrAppTitleTail));
    return true;
}
