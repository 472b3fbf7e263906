// A screen whose download copy must be refused: the build throws, and its
// message names each of the pieces given (the screen, the part, the port).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "editor/image/PicDownload.h"
#include "editor/model/DownloadContext.h"
#include "editor/project/Pic.h"

inline void ExpectDownloadRefused(const CPic& pic, const std::vector<std::string>& pieces)
{
    std::vector<uint16_t> windows;
    try {
        MakeDownloadCopy(pic, windows, true);
        ADD_FAILURE() << "the build went through";
    } catch (const DownloadError& e) {
        const std::string text = e.what();
        for (const std::string& piece : pieces)
            EXPECT_NE(text.find(piece), std::string::npos) << text;
    }
}
