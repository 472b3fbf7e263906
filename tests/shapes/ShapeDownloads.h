// A shape's download record written as a build writes it, its size checked
// against the bytes, with the pictures it put in the image pool.
#pragma once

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

inline void Download(CUnit& part, const panel::PanelSettings& settings, Downloaded& out)
{
    DownloadBuild build;
    DownloadContext ctx{PanelFormat(settings, false), build};
    ctx.images = &out.images;
    const int size = part.GetDownloadSize(ctx);
    platform::ByteWriter writer;
    WritePartDownload(part, writer, ctx); // refuses a record of another size than counted
    EXPECT_EQ(static_cast<int>(writer.size()), size);
    out.bytes = writer.take();
}

inline ByteVec Download(CUnit& part, const panel::PanelSettings& settings)
{
    Downloaded d;
    Download(part, settings, d);
    return d.bytes;
}
