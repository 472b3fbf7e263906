// What one download build owns: its flags, the request libraries of its two
// ports, its picture pool, its font table and the display bitmaps its copies
// share with the parts they copy. The builder makes one for each
// build and hands it to every part through the DownloadContext, so that two
// builds, of one project or of two, never see each other's tables.
#pragma once

#include "editor/model/BuildState.h"
#include "editor/model/DisplayBitmapTable.h"
#include "editor/model/DownloadPorts.h"
#include "editor/model/ImageManager.h"
#include "editor/model/TextFontTable.h"

struct DownloadBuild {
    BuildState flags;
    DownloadPorts ports;  // no library on either port until the builder loads them
    CImageManager images; // the pool the context's images points to while the build writes
    TextFontTable fonts;
    DisplayBitmapTable displayBitmaps;

    DownloadBuild() = default;
    DownloadBuild(const DownloadBuild&) = delete;
    DownloadBuild& operator=(const DownloadBuild&) = delete;
};
