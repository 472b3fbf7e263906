// The download tree of the open project and the download image built from
// it. The root is a table node with five children, in this order:
//   screens  keyed: u16 screen id -> the screen's download image
//   windows  keyed: u16 id, u16 width, u16 height, u8 frame -> the window's image
//   fonts    keyed: u16 glyph height, u16 glyph count, u16 plain flag -> glyph list
//   images   keyed, keys of no bytes: the pooled pictures in index order
//   rules    keyed: u16 port (0 download port, 1 PLC port) -> u32 length, the rule block
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CDownNode;
class CPic;
struct DownloadBuild;
struct FailedCodeStatement;
struct ProjectData;
struct ProjectFileEnv;

// Mode bits of BuildDownloadTree.
inline constexpr int kTreeLoadDownloadLibraries = 1; // load the devices' request libraries
inline constexpr int kTreeRunData = 2;               // the image of the PC runtime

// Ids of the system screens and windows that go only when something jumps to them.
inline constexpr uint32_t kOptionalSystemScreens[] = {60004, 60005, 60006};
inline constexpr int kOptionalSystemWindows[] = {60011, 60012, 60013};
// The system screen that carries the parts of the alarm, print and PickSave screens.
inline constexpr int kAlarmPartsScreenId = 0xFFFF;

// What the build leaves beside the tree.
struct DownloadTreeInfo {
    uint32_t pfwWords = 0; // the project's PFW words, the trend save areas added
    uint32_t pswWords = 0; // the visible PSW words, the trends' PSW words added
    std::vector<int> screenIds; // in the order of the screens node
    std::vector<int> windowIds; // in the order of the windows node
    std::vector<std::string> libraryNotes; // why a device library was not loaded
    long long elapsedMs = 0;
};

// Builds the download tree of `project` from download copies of its screens
// and windows; the copy of the system screen 0xFFFF carries the alarm, print
// and PickSave parts behind its own. Before anything is copied, every unit of
// the screens, system screens, windows and system windows counts its save
// words (CUnit::SetTrendSaveObjects) into `info`. The download port's device
// is `downloadDeviceIni` (empty: the project's). Libraries and files are found in env's
// program folder (the running program's when empty). A part that cannot be
// written refuses the build (DownloadError). The project is only read, also
// by a build that fails, but for the save areas of Auto Locate trend maps:
// they are placed behind the project's PFW words first, and the save
// registers of each map and of its PickSave partner take the place found
// (the same for every build of an unchanged project). Each call works on a
// build of its own.
std::unique_ptr<CDownNode> BuildDownloadTree(ProjectData& project, int mode, const ProjectFileEnv& env,
                                             DownloadTreeInfo* info = nullptr,
                                             const std::string& downloadDeviceIni = {});
// The same on the given build, whose flags, ports and tables are set for the
// run and whose pool and font table are empty again afterwards.
std::unique_ptr<CDownNode> BuildDownloadTree(DownloadBuild& build, ProjectData& project, int mode,
                                             const ProjectFileEnv& env, DownloadTreeInfo* info = nullptr,
                                             const std::string& downloadDeviceIni = {});

struct DownloadImageRequest {
    uint32_t base = 0;      // added to every offset of the tree
    int64_t capacity = -1;  // free panel memory in bytes; -1: the run-data image
    bool loadDeviceLibraries = false;
    // The download port's device ini for this build (a multi-panel network
    // names its own); empty: the project's. The project keeps its own path.
    std::string downloadDeviceIni;
};

// The whole image: the tree built and sized, the packed project source in
// front when the project asks for it (panel image only; a source that cannot
// be packed is left out and the mode word does not announce it), the
// header (with the print flag the build's print part set), the page
// rounding and the check word. First of all, the user confirms the Code
// statements the build's store of confirmed code does not hold
// (RequireConfirmedCode); a Code statement whose function did not compile
// refuses the build (RefuseFailedCode).
// Each call works on a build of its own.
std::vector<uint8_t> AssembleDownloadImage(ProjectData& project, const ProjectFileEnv& env,
                                           const DownloadImageRequest& request, DownloadTreeInfo* info = nullptr);
// The same on the given build (see BuildDownloadTree).
std::vector<uint8_t> AssembleDownloadImage(DownloadBuild& build, ProjectData& project, const ProjectFileEnv& env,
                                           const DownloadImageRequest& request, DownloadTreeInfo* info = nullptr);

// Refuses a build in which a Code statement's function did not compile
// (DownloadError): the panel would run none of it. The report names each
// statement (screen, name) with what its compiler said.
void RefuseFailedCode(const std::vector<FailedCodeStatement>& failed);

// The payload of the download port's rule block made from the rule text: the
// text split at every character that is not a decimal digit and at its end,
// each piece a number (empty: 0); u8 count, then each number's low byte. More
// than 255 numbers refuse the build (DownloadError).
std::vector<uint8_t> RuleTextBlock(const std::string& ruleText);
