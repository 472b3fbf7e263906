// CUnitFrame: a bevelled frame on the screen: three nested one-pixel
// outlines in the frame colour, a bevel in its inverse and, when the fill
// flag is set, the inside filled with the fill colour. The frame colour, the
// fill flag and the fill colour can each be bound.
//
// To the panel it goes as the frame record (code 0x02).
#pragma once

#include <cstdint>
#include <string>

#include "common/records/ClassTypes.h"
#include "common/records/RecordCodes.h"
#include "editor/model/Unit.h"

class CUnitFrame : public CUnit {
public:
    static constexpr int kClassType = records::PartType::Frame;
    static constexpr uint8_t kDownloadCode = records::DownloadCode::Frame;
    static constexpr uint16_t kBlockVersion = 1;
    static constexpr int kNameString = 57765;  // "Frame"
    static constexpr int kSheetCaption = 131;  // "Frame"

    // Ports after the base's four.
    static constexpr int kPortFrameColor = 4;
    static constexpr int kPortFill = 5;
    static constexpr int kPortFillColor = 6;
    static constexpr int kPortCount = 7;

    // A frame outside any project: black on a white screen.
    CUnitFrame();
    // A frame of `project` (none: of no project): the fill colour the screen
    // background, the frame colour the panel's inverse of it.
    explicit CUnitFrame(const ProjectContext* project);

    // ---- Fields, in declaration order ------------------------------------

    ColorRef m_crFrame = 0;       // port 4
    ColorRef m_crFill = 0;        // port 6
    int m_bFill = 1;              // saved and downloaded as a byte; port 5
    LinkRecord m_linkFrameColor;
    LinkRecord m_linkFillColor;
    LinkRecord m_linkFill;

    // ---- Overrides, in slot order -----------------------------------------

    void Save(SaveContext& ctx) const override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;
    // Reads class block version 1; a newer one is refused (UnitLoadError).
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    // The base's ports 0 to 3, then the fill through GetLinkInt and the
    // colours through GetLinkColor.
    void FoldConstantLinks() override;
    // Ports 4 to 6: the link's value, else the field (the colours kind 5,
    // the fill flag kind 16).
    Value GetPortValue(int port) override;
    int GetDownloadSize(DownloadContext& ctx) override;
    int GetType() const override { return kClassType; }
    int GetSaveSize(const SaveScope& scope) const override;
    std::string GetName() const override;
    int ShowProperties(UnitView* view) override;
    // Unless hidden: the outlines, the bevel and the fill.
    void Draw(platform::gui::Canvas& dc, int flag) override;
    // Frame colour := a, fill colour := b.
    bool SetColors(ColorRef a, ColorRef b) override;
    // All seven ports: the fill colour (port 6) is linked like any other.
    PortTable GetPortTable() const override;
};
