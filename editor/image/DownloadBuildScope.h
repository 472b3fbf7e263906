// The build flags and tables of a build for the run of one download-tree build.
#pragma once

#include <string>

struct DownloadBuild;

// At the start: sets the download-build flag, sets the run-data flag for an
// image of the PC runtime and clears it for a panel, clears the language
// flag and the print flag and empties the picture pool, the font table, the
// display bitmaps, the function numbers and the failed Code statements. At
// the end: clears the download-build flag and empties the pool, the font
// table and the display bitmaps again; the language flag, the run-data flag,
// the print flag and the two lists of the Code statements stay for the
// builder to read.
class DownloadBuildScope {
public:
    DownloadBuildScope(bool runData, DownloadBuild& build);
    ~DownloadBuildScope();
    DownloadBuildScope(const DownloadBuildScope&) = delete;
    DownloadBuildScope& operator=(const DownloadBuildScope&) = delete;

private:
    DownloadBuild& m_build;
};

// The language folder name the function library in the program folder
// gives, for DownloadContext::languageFolder; empty when there is none.
std::string DownloadLanguageFolder();
