// CUnitPaint: the base of every drawn shape (line, polyline and polygon,
// polygon block, rectangle, rounded rectangle, ellipse, arc). It adds to
// CUnit the outline (colour, style, width), the fill (a flag and one of six
// fill kinds with their parameters), a link for each of these values, the
// ports that show them, the saved LineStyle and FillStyle block, the part
// of the native download record every shape shares, and what the shapes use
// to draw a fill: the dot pattern and the meek colour.
//
// Code that asks whether a part is a shape uses dynamic_cast<CUnitPaint*>.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "editor/model/Unit.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/Pen.h"
#include "platform/gui/SmoothBrush.h"

namespace panel {
class PanelSettings;
}
namespace platform::gui {
class Canvas;
}
namespace function_api {
class FunctionLibrary;
}

// The fill kinds, in the order of the fill page's list. "None" is the fill flag off.
namespace FillKind {
inline constexpr int Solid = 0;
inline constexpr int Dot = 1;
inline constexpr int Meek = 2;
inline constexpr int Hatch = 3;
inline constexpr int Linear = 4;
inline constexpr int Centerar = 5;
inline constexpr int Count = 6;
} // namespace FillKind

// Line styles the line page offers (pen styles).
inline constexpr int kLineStyleSolid = 0;
inline constexpr int kLineStyleDot = 2;

// The parameters of the fill kinds. The first and second words are shared:
// Solid colour; Dot density; Meek base colour and ratio; Hatch fore and back
// colour; Centerar centre and surround colour. The other kinds' values have
// fields of their own, so that the fill page writing one kind's values never
// overwrites another's (the Linear colours are not in the words: the fill
// page's Apply writes the preset index and colour, which are fields here).
struct FillStyle {
    uint32_t word[2] = {0xFFFFFF, 0};
    // Hatch.
    int originX = 0;
    int originY = 0;
    int hatchStyle = 0;          // 0..52 (HatchStyle number)
    // Linear.
    uint32_t linear[5] = {0, 0, 0, 0, 0};
    float stops[3] = {0.25f, 0.5f, 0.75f}; // positions of colours 2 to 4
    int colorCount = 2;          // 2..5
    int direction = 0;           // 0 horizontal, 1 vertical, 2 forward, 3 backward diagonal, 4 by angle
    int angle = 0;               // degrees, for direction 4
    int presetIndex = 0;         // the linear editor's "Kind" combo
    uint32_t presetColor = 0;    // the linear editor's "Color" combo
    // Centerar: the centre as multiples of the width and height from the
    // left and top, and the focus scales.
    float centerX = 0.5f;
    float centerY = 0.5f;
    float focusX = 0.0f;
    float focusY = 0.0f;

    int32_t MeekRatio() const { return static_cast<int32_t>(word[1]); }
};

class CUnitPaint : public CUnit {
public:
    static constexpr uint16_t kBlockVersion = 5;

    // Ports after the base's four.
    static constexpr int kPortLineStyle = 4;
    static constexpr int kPortLineWidth = 5;
    static constexpr int kPortLineColor = 6;
    static constexpr int kLinePortCount = 7;
    // The shapes that fill: port 7 the fill flag, the fill colour ports from 8.
    static constexpr int kPortFill = 7;
    static constexpr int kFirstFillPort = 8;
    static constexpr int kMaxFillColors = 5;

    // The captions of ports 4 to 7 as the filled shapes give them.
    static constexpr int kCaptionFrameStyle = 160;
    static constexpr int kCaptionFrameWidth = 161;
    static constexpr int kCaptionFrameColor = 159;
    static constexpr int kCaptionIsFill = 162;

    ~CUnitPaint() override;

    // ---- Fields, in declaration order ------------------------------------

    int m_nLineWidth = 1;
    ColorRef m_crLine = 0;             // the inverse of the screen background, as the panel shows it
    int m_nLineStyle = kLineStyleSolid;
    LinkRecord m_linkLineColor;
    LinkRecord m_linkLineStyle;
    LinkRecord m_linkLineWidth;
    LinkRecord m_linkFillColor[kMaxFillColors]; // fill port F + i uses element i
    LinkRecord m_linkFill;
    int m_bFill = 1;
    int m_nFillKind = FillKind::Solid;
    FillStyle m_fill;                  // solid colour: the screen background
    int m_bCacheDirty = 1;             // the cached gradient must be rendered again
    platform::gui::Bitmap m_bmCache;   // the rendered linear or centre fill; null when none

    // ---- Overrides, in slot order -----------------------------------------

    void Save(SaveContext& ctx) const override;
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    void Zoom(int originX, int originY, double sx, double sy) override;
    void ApplyLayout(const UnitRect& parent) override;
    // Base first, then every link of the shape once, whichever ports show it.
    void UnlinkUnits(const std::vector<CUnit*>& removed) override;
    void ResolveAttrLinks() override;
    // The geometry, then the line links (FoldLineLinks). The filled shapes
    // fold their fill flag and FoldFillLinks after it.
    void FoldConstantLinks() override;
    // Counts the shared native section and sets the mode byte from its
    // seven links; the shapes add the rest of their record.
    int GetDownloadSize(DownloadContext& ctx) override;
    int GetSaveSize(const SaveScope& scope) const override;
    // The line colour and the first fill word; true.
    bool SetColors(ColorRef a, ColorRef b) override;
    // The children, then the line colour and the current kind's colours.
    void MatchPanelColors() override;
    // Ports 0..3 of the base, then line style, width and colour with the
    // captions of the filled shapes.
    PortTable GetPortTable() const override;
    void CollectLinkedVars(std::vector<CUnit*>& vars) override;

    // ---- Fill ports ----------------------------------------------------------

    // The number of fill colour ports of the current kind: 1 Solid, Dot,
    // Meek; 2 Hatch, Centerar; 5 Linear; 0 any other kind.
    int GetFillColorCount() const;
    static int FillColorCount(int kind);
    // Appends the captions of the current kind's fill colour ports.
    void AddFillPortInfo(std::vector<PortInfo>& out) const;
    // The field and link of fill port `port` when the first fill port is
    // `first`; false for a port outside the current kind's range.
    bool GetFillPort(int port, int** value, LinkRecord** link, int first);
    // The port number of a fill field, kNoPort when it is none of the current kind's.
    uint8_t FillPortIndexOf(const int* value, uint8_t first) const;
    // The fill port's link value, or unlinked a copy of its field (colour
    // kind); no value with the invalid kind for any other port.
    Value GetFillPortValue(int port, int first);
    // The rows a fill kind adds to a port table (none for a kind outside 0..5).
    static PortTable FillRows(int kind);

    // One port table per fill kind: a class's rows up to its first fill
    // port, then the kind's fill rows. A class keeps one as a static and
    // answers For(m_nFillKind) from GetPortTable.
    class FillPortTables {
    public:
        explicit FillPortTables(PortTable head);
        PortTable For(int kind) const;

    private:
        std::array<std::vector<PortDef>, FillKind::Count + 1> m_tables;
    };

    // The rows of ports 4 to 7 with a class's captions.
    static constexpr PortDef LineStyleRow(int captionId);
    static constexpr PortDef LineWidthRow(int captionId);
    static constexpr PortDef LineColorRow(int captionId);
    static constexpr PortDef FillFlagRow(int captionId, int valueKind);

    // ---- Shared operations ------------------------------------------------

    // The style byte of the native records: the low byte of the line style.
    uint8_t GetLineStyleCode() const;
    // The 3 x 3 pattern of a Dot fill: rows in bytes 0, 2 and 4 (pixels in
    // bits 7, 6, 5), bytes 1, 3, 5 zero; inverted on a dark screen, aligned
    // to the shape's shown left and top.
    void GetDotPattern(int density, uint8_t pattern[6]) const;
    // The colour lightened (ratio > 0) or darkened (< 0) by ratio per cent,
    // moved onto the panel palette when there is one.
    ColorRef GetMeekColor(ColorRef c, int ratio) const;
    // The same on a given panel with a given function library.
    static ColorRef MeekColor(ColorRef c, int ratio, const panel::PanelSettings& panel,
                              const function_api::FunctionLibrary& function);

    // The values a loaded record may hold out of range, brought into range
    // where they bound loops or choose styles; the fields keep what was read.
    int LinearColorCount() const;
    int HatchStyle() const;
    static int DotDensity(int density);

protected:
    // The line colour is the panel colour nearest to the inverse of the
    // screen background, the solid fill the background, of `project`'s panel.
    CUnitPaint(int classType, const ProjectContext* project);

    // A value as drawing takes it: the link's constant when it gives one of
    // the kind (an int, a colour), else the field.
    int LinkedInt(const LinkRecord& link, int field);
    ColorRef LinkedColor(const LinkRecord& link, ColorRef field);
    // A geometric pen of the line style (its dots keep their gaps at any
    // width), the width and the colour given; a style that is no pen style
    // draws solid.
    platform::gui::Pen LinePen(int width, ColorRef colour) const;

    // ---- Fill drawing shared by the shapes ------------------------------------

    // The fill flag, the line width and colour, and the colour of fill port
    // F + i, each through its link.
    int ShownFill();
    int ShownLineWidth();
    ColorRef ShownLineColor();
    ColorRef ShownFillColor(int i);
    // The GDI pen and brush of a shape with the fill off or a Solid, Dot or
    // Meek fill (a kind outside 0..5 draws as Solid): hollow, solid, the dot
    // pattern, or the meek colour with a 1-pixel pen of the same colour.
    struct GdiTools {
        platform::gui::Pen pen;
        platform::gui::Brush brush;
    };
    GdiTools FillTools();
    // True when the fill needs the smooth calls: on, and Hatch, Linear or Centerar.
    bool FillsSmoothly();
    // The hatch brush of `shown` (its origin at the left and top plus the
    // hatch origin), fore and back colour opaque.
    platform::gui::SmoothBrush HatchBrush(const UnitRect& shown);
    // The gradient of the Linear or Centerar fill over `shown`; false for a
    // Linear direction above 4 (nothing is painted). The Centerar gradient
    // runs out to `boundary` (none: the four corners of `shown`).
    bool GradientBrush(const UnitRect& shown, platform::gui::SmoothBrush& brush,
                       const std::vector<platform::gui::PointF>* boundary = nullptr);
    using FigureFill = std::function<void(platform::gui::Canvas&, const platform::gui::SmoothBrush&)>;
    // The Linear or Centerar fill through the cache: rendered when dirty
    // (`fillFigure` fills the shape's figure with the brush on a bitmap of
    // the screen size, `box` is copied out and reduced to the panel's
    // colours), then copied onto `dc` at the box.
    void DrawCachedFill(platform::gui::Canvas& dc, const UnitRect& box, const FigureFill& fillFigure,
                        const std::vector<platform::gui::PointF>* boundary = nullptr);
    // The same cache shown only inside the figure: `maskFigure` draws the
    // figure with the canvas's default pen and brush on a black bitmap of
    // the screen size, which is inverted; the cache is XORed onto `dc`, the
    // mask ANDed and the cache XORed again, so that the outline and what
    // lies outside keep what `dc` showed.
    void DrawCachedFillMasked(platform::gui::Canvas& dc, const UnitRect& box, const FigureFill& fillFigure,
                              const std::function<void(platform::gui::Canvas&)>& maskFigure,
                              const std::vector<platform::gui::PointF>* boundary = nullptr);
    // The rendering step alone: m_bmCache holds the fill (null when it
    // paints nothing).
    void RenderCachedFill(const UnitRect& box, const FigureFill& fillFigure,
                          const std::vector<platform::gui::PointF>* boundary = nullptr);

    // ---- Picture form ---------------------------------------------------------

    static constexpr uint8_t kPictureCode = 0x0D;

    // The image-pool index of the shape's picture: the shape drawn (flag 1)
    // on a black bitmap of the download's screen size at its screen place,
    // `box` copied out and converted, with the mask given (a one-bit
    // drawing, white where the picture shows) as a mask record, else none.
    int AddShapePicture(DownloadContext& ctx, const UnitRect& box, const platform::gui::Bitmap* mask = nullptr);
    // The same with the mask made on the drawn screen: `maskOver` draws over
    // it once the picture is cut out, the box is cut out again and
    // inverted, and its white pixels are the mask's set bits.
    int AddShapePicture(DownloadContext& ctx, const UnitRect& box,
                        const std::function<void(platform::gui::Canvas&)>& maskOver);
    // The mask record of `box` of a drawing of the download's screen (one
    // bit or colour): u32 byte count, then a set bit for each white pixel.
    static void WriteShapeMask(platform::ByteWriter& out, DownloadContext& ctx, const platform::gui::Bitmap& screen,
                               const UnitRect& box);

    // The picture record 0x0D: its size with the children, its mode set from
    // the X and Y links alone.
    int PictureRecordSize(DownloadContext& ctx);
    // Code, mode, children, the box's left and top (with the X and Y
    // operands in mode 0xFF) and the index of the picture of `box`.
    void WritePictureRecord(platform::ByteWriter& out, DownloadContext& ctx, const UnitRect& box,
                            const platform::gui::Bitmap* mask = nullptr);

    // ---- What the rectangle, the rounded rectangle and the ellipse share ------

    // Their ports: 0..6 of the shape base, 7 the fill flag (its unlinked
    // value an input), the current kind's fill colour ports from 8.
    PortTable FilledShapePorts() const;
    // The shape base's folding, then the fill flag and the fill colours.
    void FoldFilledShapeLinks();
    // The fill fields their class blocks of versions 1 and 2 carry, the
    // shape block of those records holding none: the flag and its link; in
    // version 2 the kind and its byte (Meek ratio, Dot density); for Solid
    // and Meek the colour, moved to the nearest panel colour, and the link
    // of fill port 0, for the other kinds 4 bytes and a link record dropped.
    void LoadOldFill(platform::ByteReader& in, LoadContext& ctx, uint16_t version);
    // The line colour of their native records: the meek colour while a Meek fill is on.
    ColorRef NativeLineColor() const;
    // Their native record after the code, mode and children: the shared
    // section, the fill flag and the fill colour. Sets the mode from the
    // section's links, the fill flag's and fill port 0's.
    int NativeFilledSize(DownloadContext& ctx);
    // u8 fill flag and the fill colour (the meek colour for Meek, else the
    // first word), each followed by its operand in mode 0xFF.
    void WriteFillFields(platform::ByteWriter& out, DownloadContext& ctx) const;

    // The fill kind whose parameters the saved block holds: the fill kind.
    virtual int SavedFillKind() const { return m_nFillKind; }

    // Folds the line style, width and colour links, each by its own field.
    void FoldLineLinks();
    // Folds the current kind's fill colour links into their fields.
    void FoldFillLinks();

    // Calls `f` once with each link of the shape's own (line, fill colour,
    // fill flag). Shapes with more links add theirs to the three passes.
    void ForEachShapeLink(const std::function<void(LinkRecord&)>& f);

    // The seven links of the shared download section, in record order.
    std::array<const LinkRecord*, 7> SectionLinks() const;
    // The mode byte of a record that holds the shared section and the
    // shape's `own` links: 0xFF when any of them is bound.
    uint8_t SectionModeWith(std::initializer_list<const LinkRecord*> own) const;
    // The bytes of the shared section in the current mode.
    int SectionSize(const DownloadContext& ctx) const;
    // X, Y, height, width, style code, line width and the colour given, each
    // followed by its operand reference in mode 0xFF.
    void WriteSection(platform::ByteWriter& out, DownloadContext& ctx, ColorRef lineColor) const;
    // The same with four geometry fields of the shape's own in place of X,
    // Y, height and width (a shape that writes its figure otherwise).
    struct SectionField {
        int value;
        const LinkRecord* link;
    };
    void WriteSection(platform::ByteWriter& out, DownloadContext& ctx, const std::array<SectionField, 4>& geometry,
                      ColorRef lineColor) const;

private:
    void SaveFillParameters(SaveContext& ctx) const;
    int FillParametersSaveSize(const SaveScope& scope) const;
    void LoadFillParameters(platform::ByteReader& in, LoadContext& ctx, uint16_t version);
    // The fields of the current kind's colours (empty for Dot and other kinds).
    std::vector<ColorRef*> FillColors();
};

constexpr PortDef CUnitPaint::LineStyleRow(int captionId)
{
    return MemberPort<CUnitPaint, &CUnitPaint::m_nLineStyle, &CUnitPaint::m_linkLineStyle>(
        captionId, records::PortKind::LineStyle, ValueKind::Byte);
}

constexpr PortDef CUnitPaint::LineWidthRow(int captionId)
{
    return MemberPort<CUnitPaint, &CUnitPaint::m_nLineWidth, &CUnitPaint::m_linkLineWidth>(
        captionId, records::PortKind::LineWidth, ValueKind::Byte);
}

constexpr PortDef CUnitPaint::LineColorRow(int captionId)
{
    return MemberPort<CUnitPaint, &CUnitPaint::m_crLine, &CUnitPaint::m_linkLineColor>(
        captionId, records::PortKind::Color, ValueKind::Color);
}

constexpr PortDef CUnitPaint::FillFlagRow(int captionId, int valueKind)
{
    return MemberPort<CUnitPaint, &CUnitPaint::m_bFill, &CUnitPaint::m_linkFill>(captionId, records::PortKind::Bit,
                                                                                  valueKind);
}
