// The build flags for the run of one download-tree build.
#pragma once

#include <string>

#include "editor/image/ImageManager.h"
#include "editor/model/BuildState.h"

// At the start: sets the download-build flag, sets the run-data flag for an
// image of the PC runtime and clears it for a panel, clears the language
// flag and empties the picture pool. At the end: clears the download-build
// flag; the language flag and the run-data flag stay for the builder to read.
class DownloadBuildScope {
public:
    explicit DownloadBuildScope(bool runData, BuildState& state = g_BuildState,
                                CImageManager& images = g_ImageManager);
    ~DownloadBuildScope();
    DownloadBuildScope(const DownloadBuildScope&) = delete;
    DownloadBuildScope& operator=(const DownloadBuildScope&) = delete;

private:
    BuildState& m_state;
};

// The language folder name the function library in the program folder
// gives, for DownloadContext::languageFolder; empty when there is none.
std::string DownloadLanguageFolder();
