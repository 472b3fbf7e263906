#include "editor/shell/TemplateProjectUpgrade.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <set>

#include "editor/project/ProjectFile.h"
#include "editor/project/TreeNode.h"
#include "editor/shell/ProgramPaths.h"
#include "editor/shell/ProjectPlugin.h"
#include "editor/shell/ProjectPluginEntries.h"
#include "platform/Bytes.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/Library.h"
#include "platform/Paths.h"

namespace {

bool EqualsNoCase(const std::string& a, const char* b)
{
    return a.size() == std::strlen(b) && std::equal(a.begin(), a.end(), b, [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// A system-template pair: screens and windows.
struct Pair {
    std::unique_ptr<CTreeNode> screens;
    std::unique_ptr<CTreeNode> windows;
};

// One step: the plug-in gets the present pair and the template's pair and
// must leave the same four nodes in the four places, the pairs swapped or not.
bool RunStep(ProjectTempUpGradeFn* step, Pair& present, Pair& loaded)
{
    const std::array<CTreeNode*, 4> given{present.screens.release(), present.windows.release(),
                                          loaded.screens.release(), loaded.windows.release()};
    std::array<CTreeNode*, 4> held = given;
    step(&held[0], &held[1], &held[2], &held[3]);
    const std::set<CTreeNode*> before(given.begin(), given.end());
    const std::set<CTreeNode*> after(held.begin(), held.end());
    if (before == after && !after.count(nullptr)) {
        delete held[0];
        delete held[1];
        present.screens.reset(held[2]);
        present.windows.reset(held[3]);
        return true;
    }
    // Free every node once, whichever place it ended in.
    std::set<CTreeNode*> all = before;
    all.insert(after.begin(), after.end());
    all.erase(nullptr);
    for (CTreeNode* node : all)
        delete node;
    return false;
}

bool LoadPair(const std::string& path, const PicDefaults& defaults, Pair& pair)
{
    return ReadTemplateTrees(path, pair.screens, pair.windows, defaults) && pair.screens && pair.windows;
}

TemplateUpgradeResult Failed(std::string error)
{
    TemplateUpgradeResult r;
    r.error = std::move(error);
    return r;
}

} // namespace

std::optional<uint16_t> ReadProjectTemplateVersion(const std::string& path)
{
    const auto bytes = platform::ReadWholeFile(platform::ResolveCaseInsensitive(path));
    if (!bytes)
        return std::nullopt;
    try {
        const uint16_t format = CheckProjectHeader(*bytes);
        if (format < 4)
            return uint16_t{0};
        platform::ByteReader in(*bytes);
        in.skip(kProjectMagicSize + 2);
        in.skip(in.u32()); // the editor version text
        uint16_t version = in.u16();
        if (version == 0 && format == 13)
            version = 6;
        if (version == 0 && format == 38)
            version = 10;
        return version;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool CountsAsTemplateVersion6(const std::string& panelFolder)
{
    std::string model = platform::StoredToNative(panelFolder);
    if (const size_t slash = model.find_last_of('/'); slash != std::string::npos)
        model.erase(0, slash + 1);
    return EqualsNoCase(model, "Win1024X768") || EqualsNoCase(model, "qc30x") || EqualsNoCase(model, "qcK1X");
}

// The parts of the copy belong to no project, as those of the trees read.
std::unique_ptr<CTreeNode> CopyTree(const CTreeNode& node, const PicDefaults& defaults)
{
    platform::ByteWriter out;
    node.Save(out);
    auto copy = std::make_unique<CTreeNode>();
    platform::ByteReader in(out.data());
    copy->Load(in, kProjectFormatVersion, defaults, nullptr);
    return copy;
}

TemplateUpgradeResult RunTemplateUpgrade(const TemplateUpgradeRequest& rq)
{
    std::string why;
    auto plugin = OpenProjectPlugin(rq.programDir, rq.hmiIniPath, &why);
    if (!plugin)
        return Failed(why);
    const platform::IniFile hmi(rq.hmiIniPath);
    const std::string stepDir = BelowProgramDir(
        rq.programDir,
        ReplaceAll(hmi.GetString("EtcTempPath", "ProjectTempDir_H").substr(0, kMaxIniValue), "Language",
                   rq.languageFolder));

    Pair present;
    try {
        present.screens = CopyTree(*rq.screens, rq.defaults);
        present.windows = CopyTree(*rq.windows, rq.defaults);
    } catch (const std::exception& e) {
        return Failed(std::string("the system templates cannot be copied: ") + e.what());
    }
    for (int i = rq.fromVersion + 1; i <= rq.toVersion; ++i) {
        auto* step = plugin->Function<ProjectTempUpGradeFn>(ProjectTempUpGradeName(i));
        if (!step)
            return Failed("the Project plug-in has no upgrade step " + std::to_string(i));
        const bool last = i == rq.toVersion;
        const std::string source =
            last ? rq.currentTemplatePath : platform::JoinPath(stepDir, "project" + std::to_string(i) + ".vqj");
        Pair loaded;
        if (!LoadPair(source, rq.defaults, loaded))
            return Failed("the template project " + source + " cannot be read");
        if (!RunStep(step, present, loaded))
            return Failed("upgrade step " + std::to_string(i) + " of the Project plug-in gave back other trees");
    }
    if (auto* recolour = plugin->Function<UpdateSysViewColorFn>(kUpdateSysViewColor)) {
        const std::string hmiPath = rq.hmiIniPath;
        recolour(present.screens.get(), present.windows.get(), rq.background, &hmiPath);
    }
    TemplateUpgradeResult r;
    r.ok = true;
    r.screens = std::move(present.screens);
    r.windows = std::move(present.windows);
    return r;
}
