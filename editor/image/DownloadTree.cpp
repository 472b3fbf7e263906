#include "editor/image/DownloadTree.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <span>

#include "editor/image/CodeConfirmation.h"
#include "editor/image/DeviceDownloadLibrary.h"
#include "editor/image/DeviceRulesLibrary.h"
#include "editor/image/DownNode.h"
#include "editor/image/DownloadBuildScope.h"
#include "editor/image/DownloadImage.h"
#include "editor/image/GlyphSet.h"
#include "editor/image/PicDownload.h"
#include "editor/image/ProjectSource.h"
#include "editor/model/DownloadBuild.h"
#include "editor/model/DownloadContext.h"
#include "editor/project/PickSavePartners.h"
#include "editor/project/ProjectFile.h"
#include "platform/Bytes.h"
#include "platform/Paths.h"

namespace {

std::string ProgramDirOf(const ProjectFileEnv& env)
{
    return env.programDir.empty() ? platform::GetProgramDir() : env.programDir;
}

std::vector<CPic*> PicsOf(const std::unique_ptr<CTreeNode>& node)
{
    std::vector<CPic*> pics;
    if (node)
        node->CollectPics(pics);
    return pics;
}

void Append(std::vector<CPic*>& to, const std::vector<CPic*>& from)
{
    to.insert(to.end(), from.begin(), from.end());
}

template <class Range> bool IdIn(int id, const Range& ids)
{
    return std::find(std::begin(ids), std::end(ids), static_cast<std::decay_t<decltype(*std::begin(ids))>>(id))
           != std::end(ids);
}

// Ascending id; the first of equal ids keeps its place ahead.
template <class P> void SortById(std::vector<P>& pics)
{
    std::stable_sort(pics.begin(), pics.end(), [](const auto& a, const auto& b) { return a->m_nId < b->m_nId; });
}

struct DeviceLibraries {
    std::unique_ptr<DeviceDownloadLibrary> download;
    std::unique_ptr<DeviceRulesLibrary> rules;
};

DeviceLibraries LoadDevice(const std::string& deviceIni, int mode, const std::string& programDir,
                           DownloadTreeInfo& info)
{
    DeviceLibraries libs;
    if (deviceIni.empty())
        return libs; // the port is unused
    const bool runData = (mode & kTreeRunData) != 0;
    std::string why;
    if (mode & kTreeLoadDownloadLibraries) {
        libs.download = DeviceDownloadLibrary::Load(deviceIni, runData, &why, programDir);
        if (!libs.download)
            info.libraryNotes.push_back(why);
    }
    libs.rules = DeviceRulesLibrary::Load(deviceIni, runData, &why, programDir);
    if (!libs.rules)
        info.libraryNotes.push_back(why);
    return libs;
}

// The keys below make the root entries the runtime reads.
static_assert(kScreenEntrySize == 2 + kDownKeyOffsetSize);
static_assert(kWindowEntrySize == 2 + 2 + 2 + 1 + kDownKeyOffsetSize);
static_assert(kFontEntrySize == kFontKeySize + kDownKeyOffsetSize);
static_assert(kImageEntrySize == kDownKeyOffsetSize);
static_assert(kRuleEntrySize == 2 + kDownKeyOffsetSize);

std::vector<uint8_t> Key16(int value)
{
    return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
}

std::unique_ptr<CDownNode> PicPayload(CPic& copy, DownloadContext& ctx)
{
    platform::ByteWriter out;
    BuildPicDownloadImage(copy, out, ctx);
    return CDownNode::MakeTable(out.take());
}

// u32 length, then the block.
std::unique_ptr<CDownNode> RulePayload(const std::vector<uint8_t>& block)
{
    platform::ByteWriter out;
    out.u32(static_cast<uint32_t>(block.size()));
    out.bytes(block);
    return CDownNode::MakeTable(out.take());
}

// The rule block of one port from its library, which is released afterwards.
void AddLibraryRules(CDownNode& rules, int port, std::unique_ptr<DeviceRulesLibrary>& library)
{
    if (!library)
        return;
    if (const auto block = library->DownRules())
        rules.AddEntry(Key16(port), RulePayload(*block));
    library.reset();
}

} // namespace

std::vector<uint8_t> RuleTextBlock(const std::string& ruleText)
{
    std::vector<uint8_t> numbers;
    unsigned value = 0;
    auto endPiece = [&] {
        if (numbers.size() == 0xFF)
            throw DownloadError("The rule text holds more than 255 numbers.");
        numbers.push_back(static_cast<uint8_t>(value));
        value = 0;
    };
    for (char c : ruleText) {
        if (c >= '0' && c <= '9')
            value = (value * 10 + static_cast<unsigned>(c - '0')) & 0xFF;
        else
            endPiece();
    }
    endPiece();
    platform::ByteWriter block;
    block.u8(static_cast<uint8_t>(numbers.size())); // count
    block.bytes(numbers);                           // the numbers
    return block.take();
}

namespace {

// The word counters start at the project's PFW words and the visible PSW
// words; every unit of the screen, system-screen, window and system-window
// lists adds what it keeps, before the lists are pruned. A trend map finds
// its partner on the PickSave screen through the counters.
void CountSaveWords(const ProjectRoots& roots, const RegisterSizes& sizes, DownloadTreeInfo& info)
{
    const CPic* pickSave = roots.PickSaveScreen();
    TrendSaveCounters counters{sizes.pfwWords, sizes.pswVisible, [pickSave](const CUnit& map) {
                                   return pickSave ? FindPickSavePartner(map, *pickSave) : nullptr;
                               }};
    std::vector<CPic*> pics = PicsOf(roots.publicNode);
    Append(pics, PicsOf(roots.screen));
    Append(pics, PicsOf(roots.sysScreen));
    Append(pics, PicsOf(roots.window));
    Append(pics, PicsOf(roots.alarm));
    Append(pics, PicsOf(roots.print));
    Append(pics, PicsOf(roots.sysWindow));
    for (CPic* pic : pics)
        for (auto& unit : pic->m_units)
            unit->SetTrendSaveObjects(counters);
    info.pfwWords = counters.pfwWords;
    info.pswWords = counters.pswWords;
}

// The screens and windows a build looks at, in download order.
struct DownloadPics {
    std::vector<CPic*> screens; // the public screen, the user screens, the system screens by id
    std::vector<CPic*> windows; // windows, alarm and print windows, system windows
};

// The screen and window lists: the optional system screens and windows are
// left out when no screen or window jumps to them.
DownloadPics CollectDownloadPics(const ProjectRoots& roots)
{
    DownloadPics pics;
    pics.screens = PicsOf(roots.publicNode);
    Append(pics.screens, PicsOf(roots.screen));
    std::vector<CPic*> sysScreens = PicsOf(roots.sysScreen);
    pics.windows = PicsOf(roots.window);
    Append(pics.windows, PicsOf(roots.alarm));
    Append(pics.windows, PicsOf(roots.print));
    std::vector<CPic*> sysWindows = PicsOf(roots.sysWindow);

    const std::vector<uint32_t> optionalIds(std::begin(kOptionalSystemScreens), std::end(kOptionalSystemScreens));
    const bool jumps = (roots.screen && roots.screen->JumpsToScreen(optionalIds))
                       || (roots.window && roots.window->JumpsToScreen(optionalIds));
    if (!jumps) {
        std::erase_if(sysScreens, [](CPic* p) { return IdIn(p->m_nId, kOptionalSystemScreens); });
        std::erase_if(sysWindows, [](CPic* p) { return IdIn(p->m_nId, kOptionalSystemWindows); });
    }
    Append(pics.windows, sysWindows);
    SortById(sysScreens);
    Append(pics.screens, sysScreens);
    return pics;
}

CPic* FindPic(const std::vector<CPic*>& pics, int id)
{
    const auto found = std::find_if(pics.begin(), pics.end(), [&](CPic* p) { return p->m_nId == id; });
    return found != pics.end() ? *found : nullptr;
}

struct DownloadCopies {
    std::vector<std::unique_ptr<CPic>> screens; // in screen order
    std::vector<std::unique_ptr<CPic>> windows; // the called windows, by ascending id
};

// The screens whose parts the copy of the system screen 0xFFFF carries
// behind its own: the alarm, print and PickSave screens.
struct MergedScreens {
    const CPic* target = nullptr; // the system screen 0xFFFF; none: nothing is merged
    std::vector<const CPic*> sources;
};

MergedScreens FindMergedScreens(const ProjectRoots& roots)
{
    MergedScreens merged;
    merged.target = FindPic(PicsOf(roots.sysScreen), kAlarmPartsScreenId);
    merged.sources = {roots.alarmScreen ? roots.alarmScreen->m_pPic.get() : nullptr,
                      roots.printScreen ? roots.printScreen->m_pPic.get() : nullptr, roots.PickSaveScreen()};
    return merged;
}

// Every screen's download copy (that of 0xFFFF with the merged parts), then
// the copy of every window something calls (a called window's own calls
// included); an id no window has is skipped. The project is only read.
DownloadCopies MakeDownloadCopies(const DownloadPics& pics, const MergedScreens& merged, bool merge,
                                  DownloadBuild& build)
{
    DownloadCopies copies;
    std::vector<uint16_t> called;
    for (CPic* pic : pics.screens) {
        const bool target = merged.target && pic == merged.target;
        copies.screens.push_back(MakeDownloadCopy(
            *pic, called, merge, target ? std::span<const CPic* const>(merged.sources) : std::span<const CPic* const>(),
            &build));
    }
    std::vector<uint16_t> copiedIds;
    for (size_t i = 0; i < called.size(); ++i) {
        const uint16_t id = called[i];
        if (std::find(copiedIds.begin(), copiedIds.end(), id) != copiedIds.end())
            continue;
        copiedIds.push_back(id);
        // The optional system windows carry template groups the panel shows as pictures.
        if (CPic* window = FindPic(pics.windows, id))
            copies.windows.push_back(
                MakeDownloadCopy(*window, called, merge || IdIn(id, kOptionalSystemWindows), {}, &build));
    }
    SortById(copies.windows);
    return copies;
}

// Screens node: key u16 id; windows node: key u16 id, u16 width, u16 height,
// u8 frame. Each copy is deleted once its image is written.
void AddPicNodes(CDownNode& root, DownloadCopies& copies, DownloadContext& ctx, DownloadTreeInfo& info)
{
    CDownNode* screensNode = root.AddChild(CDownNode::MakeKeyed());
    for (auto& copy : copies.screens) {
        screensNode->AddEntry(Key16(copy->m_nId), PicPayload(*copy, ctx));
        info.screenIds.push_back(copy->m_nId);
        copy.reset();
    }
    CDownNode* windowsNode = root.AddChild(CDownNode::MakeKeyed());
    for (auto& copy : copies.windows) {
        platform::ByteWriter key;
        key.u16(static_cast<uint16_t>(copy->m_nId));     // id
        key.u16(static_cast<uint16_t>(copy->m_nWidth));  // width
        key.u16(static_cast<uint16_t>(copy->m_nHeight)); // height
        key.u8(copy->m_byFrame);                         // frame
        windowsNode->AddEntry(key.take(), PicPayload(*copy, ctx));
        info.windowIds.push_back(copy->m_nId);
        copy.reset();
    }
}

// Fonts node: the glyph set of every record of the font table, in table order.
void AddFontsNode(CDownNode& root, const TextFontTable& fonts, const ProjectSettings& settings,
                  const PanelFormat& format)
{
    CDownNode* fontsNode = root.AddChild(CDownNode::MakeKeyed());
    for (const TextFontRecord& record : fonts.Records())
        AddGlyphSetEntry(*fontsNode, RenderGlyphSet(record, settings.systemFont, fonts.bCharacterFont, format));
}

// Images node: the pooled pictures in index order, keys of no bytes; the pool is emptied.
void AddImagesNode(CDownNode& root, CImageManager& images, const PanelFormat& format)
{
    CDownNode* imagesNode = root.AddChild(CDownNode::MakeKeyed());
    for (int i = 0; i < images.GetCount(); ++i)
        imagesNode->AddEntry({}, CDownNode::MakeTable(images.GetAt(i)->Serialize(format)));
    images.Clear();
}

// Rules node: the download port's block from the rule text or its rules
// library, then the PLC port's from its rules library.
void AddRulesNode(CDownNode& root, const ProjectSettings& settings, DeviceLibraries& download,
                  DeviceLibraries& plc)
{
    CDownNode* rulesNode = root.AddChild(CDownNode::MakeKeyed());
    if (settings.ruleSetting == 1)
        rulesNode->AddEntry(Key16(0), RulePayload(RuleTextBlock(settings.ruleText)));
    else
        AddLibraryRules(*rulesNode, 0, download.rules);
    AddLibraryRules(*rulesNode, 1, plc.rules);
}

} // namespace

void RefuseFailedCode(const std::vector<FailedCodeStatement>& failed)
{
    if (failed.empty())
        return;
    std::string report = "The build stops: the function of " + std::to_string(failed.size())
                         + (failed.size() == 1 ? " Code statement" : " Code statements") + " did not compile.";
    for (const FailedCodeStatement& statement : failed) {
        report += "\r\n\r\nScreen " + std::to_string(statement.screenId) + ", Code statement \"" + statement.name
                  + "\":";
        if (!statement.report.empty())
            report += "\r\n" + statement.report;
    }
    throw DownloadError(report);
}

std::unique_ptr<CDownNode> BuildDownloadTree(ProjectData& project, int mode, const ProjectFileEnv& env,
                                             DownloadTreeInfo* infoOut, const std::string& downloadDeviceIni)
{
    DownloadBuild build;
    return BuildDownloadTree(build, project, mode, env, infoOut, downloadDeviceIni);
}

std::unique_ptr<CDownNode> BuildDownloadTree(DownloadBuild& build, ProjectData& project, int mode,
                                             const ProjectFileEnv& env, DownloadTreeInfo* infoOut,
                                             const std::string& downloadDeviceIni)
{
    const auto start = std::chrono::steady_clock::now();
    DownloadTreeInfo info;
    const bool runData = (mode & kTreeRunData) != 0;
    const std::string programDir = ProgramDirOf(env);
    ProjectSettings& settings = project.settings;
    ProjectRoots& roots = project.roots;

    const std::string hmiIni = platform::JoinPath(
        platform::JoinPath(programDir, platform::StoredToNative(settings.panelFolder)), "hmi.ini");
    const PanelFormat format = MakePanelFormat(project.panel, settings.panelFolder,
                                               platform::ResolveCaseInsensitive(hmiIni));
    CheckPanelFormat(format);

    DownloadBuildScope scope(runData, build);
    auto root = CDownNode::MakeTable();
    CountSaveWords(roots, settings.registerSizes, info);

    const DownloadPics pics = CollectDownloadPics(roots);
    DownloadCopies copies =
        MakeDownloadCopies(pics, FindMergedScreens(roots), settings.mergeTemplateGroups != 0, build);

    // The devices' libraries: the PLC port's, then the download port's.
    DeviceLibraries plc = LoadDevice(settings.plcDeviceIni, mode, programDir, info);
    DeviceLibraries download = LoadDevice(downloadDeviceIni.empty() ? settings.downloadDeviceIni : downloadDeviceIni,
                                          mode, programDir, info);
    DownloadPortsScope ports(download.download.get(), plc.download.get(), build.ports);

    DownloadContext ctx(format, build);
    ctx.images = &build.images;
    ctx.languageFolder = env.languageFolder.empty() ? DownloadLanguageFolder() : env.languageFolder;
    AddPicNodes(*root, copies, ctx, info);
    AddFontsNode(*root, build.fonts, settings, format);
    AddImagesNode(*root, build.images, format);
    AddRulesNode(*root, settings, download, plc);

    info.elapsedMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    if (infoOut)
        *infoOut = std::move(info);
    return root;
}

std::vector<uint8_t> AssembleDownloadImage(ProjectData& project, const ProjectFileEnv& env,
                                           const DownloadImageRequest& request, DownloadTreeInfo* infoOut)
{
    DownloadBuild build;
    return AssembleDownloadImage(build, project, env, request, infoOut);
}

std::vector<uint8_t> AssembleDownloadImage(DownloadBuild& build, ProjectData& project, const ProjectFileEnv& env,
                                           const DownloadImageRequest& request, DownloadTreeInfo* infoOut)
{
    RequireConfirmedCode(project, build.confirmedCode); // before anything is compiled
    DownloadTreeInfo info;
    DownloadImageHeader header;
    header.runData = request.capacity == kRunDataCapacity;
    int mode = request.loadDeviceLibraries ? kTreeLoadDownloadLibraries : 0;
    if (header.runData)
        mode |= kTreeRunData;
    std::unique_ptr<CDownNode> root = BuildDownloadTree(build, project, mode, env, &info, request.downloadDeviceIni);
    RefuseFailedCode(build.failedCode);
    root->ComputeSize();

    const ProjectSettings& settings = project.settings;
    if (!header.runData && settings.downloadAll)
        header.packedSource = PackProjectSource(project, env);
    // A source that could not be packed is not announced: the panel would
    // take the words behind the mode word for it.
    header.modeWord =
        (header.packedSource.empty() ? 0 : kModeProjectSource) | (settings.secureCodeOn ? kModeUploadCode : 0);
    header.pfwWords = info.pfwWords;
    header.capacity = request.capacity;
    header.printFlag = build.flags.printFlag; // set while the tree was built and sized
    std::vector<uint8_t> image = LayOutDownloadImage(*root, header, request.base);
    if (infoOut)
        *infoOut = std::move(info);
    return image;
}
