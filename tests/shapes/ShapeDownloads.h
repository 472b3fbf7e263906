// A shape's download record written as a build writes it, its size checked
// against the bytes, with the pictures it put in the image pool.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/model/DownloadBuild.h"
#include "editor/model/DownloadContext.h"
#include "editor/model/ImageManager.h"
#include "editor/model/Unit.h"
#include "platform/Bytes.h"
#include "support/RecordBytes.h"

struct Downloaded {
    ByteVec bytes;
    CImageManager images;
};

inline void Download(CUnit& part, const panel::PanelSettings& settings, Downloaded& out, bool redLow = false)
{
    DownloadBuild build;
    DownloadContext ctx{PanelFormat(settings, redLow), build};
    ctx.images = &out.images;
    const int size = part.GetDownloadSize(ctx);
    platform::ByteWriter writer;
    WritePartDownload(part, writer, ctx); // refuses a record of another size than counted
    EXPECT_EQ(static_cast<int>(writer.size()), size);
    out.bytes = writer.take();
}

inline ByteVec Download(CUnit& part, const panel::PanelSettings& settings, bool redLow = false)
{
    Downloaded d;
    Download(part, settings, d, redLow);
    return d.bytes;
}

// The mask bits of a registered picture in rows (the panel's row layout):
// one string per row, '#' for a set bit.
inline std::vector<std::string> MaskRows(const CImageSource& image)
{
    const std::vector<uint8_t>& mask = image.GetMask();
    const int stride = (image.GetWidth() + 7) / 8;
    std::vector<std::string> rows;
    for (int y = 0; y < image.GetHeight(); ++y) {
        std::string row;
        for (int x = 0; x < image.GetWidth(); ++x) {
            const size_t at = 4 + static_cast<size_t>(y * stride + x / 8);
            row += at < mask.size() && (mask[at] & (0x80 >> (x % 8))) ? '#' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}
