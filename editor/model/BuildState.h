// The flags of one download build that the parts read and set: whether a
// download tree is being built (parts are then copied through their saved
// records in memory), whether it is built for the PC runtime rather than a
// panel, the download-wide language flag, and the print flag of the image
// header.
#pragma once

#include <cstdint>

struct BuildState {
    bool bDownloadBuild = false;   // set for the whole run of a download-tree build
    bool bRunDataBuild = false;    // set when the image is built for the PC runtime
    bool bChineseLanguage = false; // set by parts written with the "CHINESE" language folder
    uint32_t printFlag = 0;        // 1 once a print part was sized for the download
};
