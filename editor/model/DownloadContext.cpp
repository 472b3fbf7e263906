#include "editor/model/DownloadContext.h"

#include <unordered_map>

#include "editor/model/PanelPicture.h"
#include "editor/model/Unit.h"
#include "editor/panel/PanelSettings.h"
#include "platform/Bytes.h"

PanelFormat::PanelFormat(const panel::PanelSettings& panelSettings, bool redLow, int pictureType)
    : records::RecordForm(
          records::RecordForm::Of(panelSettings.GetCoordBits(), panelSettings.GetColorBits(), redLow, pictureType)),
      settings(&panelSettings)
{
}

bool IsQD10Panel(std::string_view panelFolder)
{
    return records::IsRedLowPanel(panelFolder);
}

PanelFormat MakePanelFormat(const panel::PanelSettings& settings, std::string_view panelFolder,
                            const std::string& hmiIniPath)
{
    return PanelFormat(settings, IsQD10Panel(panelFolder), GetPictureDataType(hmiIniPath));
}

void CheckPanelFormat(const PanelFormat& format)
{
    if (!format.HasCoordinates())
        throw DownloadError("The panel's coordinate width (hmi.ini [generate] coordlength) is "
                            + std::to_string(format.settings->GetCoordBits())
                            + " bits; it must be 8, 16 or 32. Check the panel template.");
}

void DownloadContext::BeginPart()
{
    downList.clear();
    fixups.clear();
}

void DownloadContext::AddFixup(const CUnit* target, platform::ByteWriter& out)
{
    fixups.push_back(DownloadFixup{target, out.size()});
    out.u16(0);
}

void DownloadContext::ResolveFixups(platform::ByteWriter& out) const
{
    std::unordered_map<const CUnit*, size_t> index;
    for (size_t i = 0; i < downList.size(); ++i)
        index.emplace(downList[i], i);
    for (const DownloadFixup& f : fixups) {
        auto it = index.find(f.target);
        if (it == index.end())
            throw DownloadError("A part refers to a unit outside its own download record.");
        if (it->second > 0xFFFF)
            throw DownloadError("A part holds more units than its download record can number.");
        out.patchU16(f.offset, static_cast<uint16_t>(it->second));
    }
}

int DownloadContext::AddImage(int width, int height, std::span<const uint8_t> pixels, std::span<const uint8_t> mask)
{
    if (!images)
        throw DownloadError("A picture was written without the download's picture table.");
    return images->FindOrAdd(format, width, height, pixels, mask);
}

void WritePartDownload(CUnit& part, platform::ByteWriter& out, DownloadContext& ctx)
{
    ctx.BeginPart();
    const int size = part.GetDownloadSize(ctx);
    const size_t start = out.size();
    part.WriteDownload(out, ctx);
    const size_t written = out.size() - start;
    if (written != static_cast<size_t>(size))
        throw DownloadError("The download record of a part of class " + std::to_string(part.GetType()) + " took "
                            + std::to_string(written) + " bytes, " + std::to_string(size) + " were counted.");
    ctx.ResolveFixups(out);
}
