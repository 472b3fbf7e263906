// A shape with the rectangle's ports (0..6 of the shape base, 7 the fill
// flag, the fill colour ports from 8) whose download record is its code,
// mode byte, children and the shapes' shared section.
#pragma once

#include <string>

#include "editor/model/DownloadContext.h"
#include "editor/shapes/UnitPaint.h"
#include "platform/Bytes.h"

class TestShape : public CUnitPaint {
public:
    static constexpr int kType = 9301;
    static constexpr uint8_t kCode = 0x71;

    explicit TestShape(const ProjectContext* project = nullptr) : CUnitPaint(kType, project) {}

    std::string GetName() const override { return "TestShape"; }
    void Draw(platform::gui::Canvas&, int) override {}

    PortTable GetPortTable() const override
    {
        static constexpr PortDef kHead[] = {
            kPortDefX,
            kPortDefY,
            kPortDefHeight,
            kPortDefWidth,
            LineStyleRow(kCaptionFrameStyle),
            LineWidthRow(kCaptionFrameWidth),
            LineColorRow(kCaptionFrameColor),
            FillFlagRow(kCaptionIsFill, ValueKind::Input),
        };
        static const FillPortTables kTables(kHead);
        return kTables.For(m_nFillKind);
    }

    void FoldConstantLinks() override
    {
        CUnitPaint::FoldConstantLinks();
        FoldIntLink(m_bFill, m_linkFill);
        FoldFillLinks();
    }

    int GetDownloadSize(DownloadContext& ctx) override
    {
        const int section = CUnitPaint::GetDownloadSize(ctx);
        return CUnit::GetDownloadSize(ctx) + section;
    }

    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override
    {
        out.u8(kCode);
        out.u8(m_byDownMode);
        CUnit::WriteDownload(out, ctx);
        WriteSection(out, ctx, m_crLine);
    }
};
