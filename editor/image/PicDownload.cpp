#include "editor/image/PicDownload.h"

#include <string>

#include "editor/model/DownloadBuild.h"
#include "editor/model/DownloadContext.h"
#include "editor/model/DownloadCopy.h"
#include "editor/model/RecordWriters.h"
#include "editor/model/Unit.h"
#include "editor/model/UnitServices.h"
#include "editor/project/Pic.h"
#include "platform/Bytes.h"
#include "platform/resources/ResourceModule.h"

namespace {

uint16_t CountField(size_t n, const std::string& what)
{
    if (n > 0xFFFF)
        throw DownloadError(what + " (" + std::to_string(n) + ") is more than a screen image can count (65535).");
    return static_cast<uint16_t>(n);
}

// Clears the ports' tables when the image is done, also on failure.
class PublishedTables {
public:
    PublishedTables(const PollTables& tables, DownloadPorts& ports) : m_ports(ports)
    {
        PublishPollTables(tables, ports);
    }
    ~PublishedTables() { ClearPollTables(m_ports); }
    PublishedTables(const PublishedTables&) = delete;
    PublishedTables& operator=(const PublishedTables&) = delete;

private:
    DownloadPorts& m_ports;
};

// The caption of a unit's port as its property pages show it.
std::string PortCaption(const CUnit& unit, int port)
{
    std::vector<PortInfo> infos;
    unit.GetPortInfo(infos);
    if (port < 0 || port >= static_cast<int>(infos.size()))
        return "port " + std::to_string(port);
    const PortInfo& info = infos[static_cast<size_t>(port)];
    return info.captionId != 0 ? platform::res::ResString(info.captionId) : info.caption;
}

// Refuses a copied part that keeps a link its record cannot carry.
void CheckCarriedLinks(const CUnit& part, int screenId)
{
    std::vector<UncarriedLink> uncarried;
    part.CheckDownloadLinks(uncarried);
    if (uncarried.empty())
        return;
    const UncarriedLink& first = uncarried.front();
    throw DownloadError("Screen " + std::to_string(screenId) + ": the statement \"" + first.unit->GetName()
                        + "\" keeps a link on its port \"" + PortCaption(*first.unit, first.port)
                        + "\" that its record cannot carry (a value only the panel knows, or a constant "
                          "too large for the field). Enter the value itself or link a constant that fits.");
}

} // namespace

std::vector<std::unique_ptr<CUnit>> MakePartDownloadCopy(const CUnit& part, bool mergeTemplateGroups,
                                                         DownloadBuild* build)
{
    std::optional<std::vector<std::unique_ptr<CUnit>>> copy = PartDownloadCopy(part, mergeTemplateGroups, build);
    if (!copy)
        throw DownloadError("A part of class " + std::to_string(part.GetType())
                            + " cannot be copied for the download.");
    return std::move(*copy);
}

std::unique_ptr<CPic> MakeDownloadCopy(const CPic& pic, std::vector<uint16_t>& calledWindows,
                                       bool mergeTemplateGroups, std::span<const CPic* const> alsoFrom,
                                       DownloadBuild* build)
{
    auto copy = std::make_unique<CPic>(PicDefaults{pic.m_nWidth, pic.m_nHeight, pic.m_crBack});
    copy->m_nId = pic.m_nId;
    copy->m_byFrame = pic.m_byFrame;
    auto copyParts = [&](const CPic& from) {
        for (const auto& part : from.m_units)
            for (auto& result : MakePartDownloadCopy(*part, mergeTemplateGroups, build)) {
                CheckCarriedLinks(*result, pic.m_nId);
                copy->m_units.push_back(std::move(result));
            }
    };
    copyParts(pic);
    for (const CPic* from : alsoFrom)
        if (from && from != &pic)
            copyParts(*from);
    for (auto& part : copy->m_units)
        part->CollectCalledWindows(calledWindows);
    return copy;
}

std::vector<CUnit*> DownloadOrder(const CPic& pic)
{
    std::vector<CUnit*> order;
    for (const auto& part : pic.m_units)
        if (part->IsSystemUnit())
            order.push_back(part.get());
    for (const auto& part : pic.m_units)
        if (!part->IsSystemUnit())
            order.push_back(part.get());
    return order;
}

int GetPicDownloadSize(CPic& pic, DownloadContext& ctx, const PollTables& polls)
{
    int size = ColorSize(ctx) + 2; // background, part count
    for (CUnit* part : DownloadOrder(pic))
        size += 2 + part->GetDownloadSize(ctx); // unit count, record
    return size + GetPollEntriesSize(polls);
}

void WritePicDownloadImage(CPic& pic, platform::ByteWriter& out, DownloadContext& ctx, const PollTables& polls)
{
    ctx.screenId = pic.m_nId;
    const std::vector<CUnit*> order = DownloadOrder(pic);
    const int size = GetPicDownloadSize(pic, ctx, polls);
    platform::ByteWriter image;
    WriteColor(image, pic.m_crBack, ctx);                           // background
    image.u16(CountField(order.size(), "The number of parts"));     // part count
    for (CUnit* part : order) {
        image.u16(CountField(static_cast<size_t>(part->CountUnits()), "The number of units of a part"));
        platform::ByteWriter record;                                // unit count, then the record
        WritePartDownload(*part, record, ctx);
        image.bytes(record.data());
    }
    WritePollEntries(image, polls);                                 // poll entries, port 0 then port 1
    if (image.size() != static_cast<size_t>(size))
        throw DownloadError("The download image of screen " + std::to_string(pic.m_nId) + " took "
                            + std::to_string(image.size()) + " bytes, " + std::to_string(size) + " were counted.");
    out.bytes(image.data());
}

PollTables BuildPicDownloadImage(CPic& pic, platform::ByteWriter& out, DownloadContext& ctx)
{
    DownloadPorts& ports = ctx.build.ports;
    PollTables polls = BuildPollTables(pic, ports);
    PublishedTables published(polls, ports);
    WritePicDownloadImage(pic, out, ctx, polls);
    return polls;
}
