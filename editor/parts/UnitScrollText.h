// CUnitScrollText: a band across the screen in which the panel scrolls its
// messages (a marquee). A message is a run of member text parts: the first
// message takes the first members, the next the ones after them. The
// "Scroll" bit switches the scrolling on, and each message has a bit that
// shows it. To the panel it goes as record 0x4E.
#pragma once

#include <cstdint>
#include <string>

#include "common/records/ClassTypes.h"
#include "common/records/RecordCodes.h"
#include "editor/model/Unit.h"
#include "editor/parts/ScrollMessage.h"

class CUnitScrollText : public CUnitScrollBase {
public:
    static constexpr int kClassType = records::PartType::ScrollText;
    static constexpr int kNameString = 57957; // "Scroll Text"
    static constexpr uint16_t kBlockVersion = 0;
    static constexpr uint8_t kCode = records::DownloadCode::ScrollText;

    static constexpr int kPortScroll = 0;
    static constexpr int kFirstMessagePort = 1;

    // A band at x 0 across the screen of the project's panel (of none
    // without a project).
    explicit CUnitScrollText(const ProjectContext* project = nullptr);

    // ---- Fields, in declaration order -------------------------------------

    int m_nScroll = 1;       // port 0; one byte
    LinkRecord m_linkScroll;
    int m_byOption = 0;      // one byte, no control of the editor sets it
    int m_nStep = 20;        // u16 in the project file, a coordinate in the record
    // m_messages (the base's): count is how many member parts form the message.

    // ---- Overrides ------------------------------------------------------------

    void Save(SaveContext& ctx) const override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;
    // A block version above 0 is refused.
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    // Mode 0 when the scroll link and every message link are unlinked, else 0xFF.
    int GetDownloadSize(DownloadContext& ctx) override;
    int GetType() const override { return kClassType; }
    int GetSaveSize(const SaveScope& scope) const override;
    std::string GetName() const override;
    // The template plug-in first; else a sheet with the band's position page.
    int ShowProperties(UnitView* view) override;
    // Placed (state 1): x 0, the click's y, the screen's width and the
    // height of the name's text; commits in every state.
    void EndCreate(UnitView* view, int x, int y, int* state) override;
    // The band is not resized by its grips.
    void DragHandle(UnitView* view, int x0, int y0, int x1, int y1, int handle) override;
    // Only when shown: without messages or members the band placeholder
    // (the name and dotted lines along its top and bottom across the
    // screen); else the first message's member parts, decorated.
    void Draw(platform::gui::Canvas& dc, int flag) override;
    // Port 0, "Scroll" (its own value with ValueKind 16 while unlinked);
    // the messages follow from port 1.
    PortTable GetPortTable() const override;

    // The width the record gives each member part: a text part's display
    // text width, any other part's rectangle width.
    static int MemberWidth(const CUnit& member);
};
