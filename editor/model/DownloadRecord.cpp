// The base part of every download record: after the class's download code
// and mode byte, the member units' records behind a u16 count and the
// attached units' records behind a u8 count.
#include <algorithm>
#include <cctype>
#include <string>

#include "editor/model/DownloadBuild.h"
#include "editor/model/DownloadContext.h"
#include "editor/model/Unit.h"
#include "platform/Bytes.h"

namespace {

// Template types whose parts carry texts of the language folder.
bool IsLanguageTemplate(int templateType)
{
    return templateType == 62 || templateType == 68 || templateType == 70;
}

bool IsChineseFolder(std::string name)
{
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name == "CHINESE";
}

void CheckCounts(const CUnit& unit)
{
    if (unit.m_memberList.size() > 0xFFFF)
        throw DownloadError("A part of class " + std::to_string(unit.GetType())
                            + " has more members than its download record can count (65535).");
    if (unit.m_attachList.size() > 0xFF)
        throw DownloadError("A part of class " + std::to_string(unit.GetType())
                            + " has more attached units than its download record can count (255).");
}

} // namespace

void CUnit::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    ctx.downList.push_back(this);
    if (IsLanguageTemplate(GetTemplateType()) && IsChineseFolder(ctx.languageFolder))
        ctx.build.flags.bChineseLanguage = true;
    CheckCounts(*this);
    out.u16(static_cast<uint16_t>(m_memberList.size()));  // member count
    for (auto& member : m_memberList)                     // member records
        member->WriteDownload(out, ctx);
    out.u8(static_cast<uint8_t>(m_attachList.size()));    // attached count
    for (auto& attached : m_attachList)                   // attached records
        attached->WriteDownload(out, ctx);
}

int CUnit::GetDownloadSize(DownloadContext& ctx)
{
    CheckCounts(*this);
    int size = 1 + 1 + 2; // code, mode byte, member count
    for (auto& member : m_memberList)
        size += member->GetDownloadSize(ctx);
    size += 1;            // attached count
    for (auto& attached : m_attachList)
        size += attached->GetDownloadSize(ctx);
    return size;
}
