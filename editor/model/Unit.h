// CUnit: the base of every screen part and every statement of the visual
// program. It holds what they share (class type, template kind, rectangle,
// the four geometry ports and their links, named attributes, two child
// lists, flags) and the virtual operations through which the screen, the
// view, the project file, the download builder and the plug-ins treat any
// part alike. Its virtual table is the whole contract: a part overrides only
// what it needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "common/records/ClassTypes.h"
#include "common/records/PortKind.h"
#include "editor/model/LinkRecord.h"
#include "editor/model/PortTable.h"
#include "editor/model/UnitAttr.h"
#include "editor/model/Value.h"

namespace platform {
class ByteWriter;
class ByteReader;
}
namespace platform::gui {
class Canvas;
}

class CUnit;
class UnitView;
class SaveScope;
struct SaveContext;
class LoadContext;
class DownloadContext;
struct ProjectContext;
struct PollRead;
struct DownloadPorts;

// A child list. The unit owns every unit in it; a list node is a stable handle.
using UnitList = std::list<std::unique_ptr<CUnit>>;

// The word counters of one download build: the PFW words (the project's,
// then the trend save areas) and the PSW words (the visible PSW area, then
// what trend parts keep there).
struct TrendSaveCounters {
    uint32_t pfwWords = 0;
    uint32_t pswWords = 0;
    // The data part on the PickSave screen paired with a trend map; none
    // when it has none (or the build knows no PickSave screen).
    std::function<CUnit*(const CUnit& trendMap)> findPartner;
};

// x, y, width, height: width and height are sizes, not right and bottom.
struct UnitRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const UnitRect&) const = default;
};

// The rectangle with a negative width or height turned positive.
UnitRect Normalized(UnitRect r);
// The normalised rectangle grown by `by` on every side, its far edges
// included: the area a view repaints around a part and its grips.
UnitRect Widened(const UnitRect& rect, int by);

// One port as a sheet or editor lists it: the string-table id of its
// caption, or for a port without one its caption text, and its PortKind. A
// captionArg of 0 or more numbers the caption: it takes the place of "%d" in
// the text, or follows a text without one. A port of the colour kind whose
// value is no colour (a Dot fill's density) says so, and colour collections
// leave it out.
// A port whose link a download record cannot carry: the unit and its port.
struct UncarriedLink {
    const CUnit* unit = nullptr;
    int port = 0;
};

struct PortInfo {
    int captionId = 0;
    int kind = 0;
    int captionArg = -1;
    std::string caption = {};
    bool colourValue = true;
    bool operator==(const PortInfo&) const = default;
};

// The port's caption as a sheet or editor shows it: the string-table text
// (or the port's own caption) with its number in place of "%d", or after it.
std::string PortCaption(const PortInfo& info);

// Class types the base class itself needs to know.
inline constexpr int kTypeGroup = records::PartType::Group;
inline constexpr int kTypePlaceholder = records::PartType::Placeholder;
inline constexpr int kTypePicture = records::PartType::Picture;

// Texts of the base ports (string-table ids) and their PortKinds.
inline constexpr int kCaptionX = 13;       // "Horizon Coordinate"
inline constexpr int kCaptionY = 14;       // "Vertical Coordinate"
inline constexpr int kCaptionHeight = 132; // "Height"
inline constexpr int kCaptionWidth = 133;  // "Width"
inline constexpr int kPortKindCoordinate = records::PortKind::Coordinate;
inline constexpr int kPortKindInteger = records::PortKind::Integer;

// Standard cursor ids answered by GetCursorAt.
inline constexpr int kCursorSizeNwse = 32642;
inline constexpr int kCursorSizeNesw = 32643;
inline constexpr int kCursorSizeWe = 32644;
inline constexpr int kCursorSizeNs = 32645;
inline constexpr int kCursorSizeAll = 32646;
inline constexpr int kCursorCross = 32515;

// Hit-test answers: 0 outside, 2 inside, 3..10 the grips clockwise from top-left.
inline constexpr int kHitNone = 0;
inline constexpr int kHitInside = 2;
inline constexpr int kGripTopLeft = 3;
inline constexpr int kGripTop = 4;
inline constexpr int kGripTopRight = 5;
inline constexpr int kGripRight = 6;
inline constexpr int kGripBottomRight = 7;
inline constexpr int kGripBottom = 8;
inline constexpr int kGripBottomLeft = 9;
inline constexpr int kGripLeft = 10;
inline constexpr int kGripHalfSize = 3;
inline constexpr uint32_t kGripGrey = 0x808080;

class CUnit {
public:
    // m_dwFlags bits.
    static constexpr uint32_t kFlagSystem = 1u << 0;      // drawn only in user mode, downloaded first
    static constexpr uint32_t kFlagCommitX = 1u << 1;     // CommitRect writes X into the variable of port X
    static constexpr uint32_t kFlagCommitY = 1u << 2;     // the same for Y
    static constexpr uint32_t kFlagPlaceholder = 1u << 3; // stands in for a member optimised away

    static constexpr int kPortX = 0;
    static constexpr int kPortY = 1;
    static constexpr int kPortHeight = 2;
    static constexpr int kPortWidth = 3;
    static constexpr int kBasePortCount = 4;
    static constexpr uint8_t kNoPort = 0xFF;

    static constexpr int kNoKind = -1;
    static constexpr int kNoTemplateType = 0xFFFF;
    static constexpr int kNoTemplateVersion = 0x7FFF;

    CUnit(const CUnit&) = delete;
    CUnit& operator=(const CUnit&) = delete;

    // ---- Members, in declaration order -----------------------------------

    std::list<UnitAttr> m_attrList;  // named attributes; the 0-based ordinal is the saved identity
    UnitList m_attachList;           // attached units: not drawn as members (variables, added units)
    UnitList m_memberList;           // member units: group members, branches, key actions
    uint32_t m_dwFlags = 0;
    bool m_bShow = true;
    uint8_t m_byDownMode = 0;        // statement download mode: 0 or 0xFF; never saved
    bool m_bLocked = false;          // locked against moving, resizing and zooming
    UnitRect m_rcCommit;             // restore point of a drag, origin of zooming; not saved
    UnitRect m_rect;                 // current geometry
    int m_nLinkId = 0;               // pairs a trend template part with its PickSave data unit
    int m_nOption = 0;               // option of template parts
    std::string m_strName;           // unit name, bytes as stored
    int m_nKind = kNoKind;           // template kind: low word type, bits 16..30 version; negative while created
    LinkRecord m_linkX;
    LinkRecord m_linkY;
    LinkRecord m_linkW;
    LinkRecord m_linkH;
    double m_dRatio[4] = {0.0, 0.0, 0.0, 0.0}; // parent-relative X, Y, W, H
    int m_nLayoutMode = 1;           // 0 follow the parent by the ratios; else zoom by itself
    uint16_t m_wVersion = 0;         // record version this unit was read from (0: not read)
    const ProjectContext* m_pProject = nullptr; // the project the unit belongs to (borrowed), or none

    // ---- Virtual operations, in the order of the table --------------------

    // Deletes the attached units, then the member units, then the attributes
    // with their link lists. Derived destructors run before it.
    virtual ~CUnit();

    // Base: passes the call to the member list, then the attached list.
    // Read parts that poll through one of the build's ports add themselves.
    virtual void CollectPollUnits(std::vector<CUnit*>& out, const DownloadPorts& ports);

    // Base: writes the unit record (children, attributes, fields, links).
    // A part calls the base first, then appends its u16 block version and fields.
    virtual void Save(SaveContext& ctx) const;

    // Base: appends the unit to the download list and writes the shared
    // record: u16 member count and the members' records, u8 attached count
    // and the attached records. A part writes its code and mode byte, calls
    // the base, then writes its operands (DownloadRecord.cpp).
    virtual void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx);

    // Base: reads the unit record after its class type. A part calls the base
    // first, then reads its own block with a branch per older version.
    virtual void Load(platform::ByteReader& in, LoadContext& ctx);

    // Base: walks the attribute's AttrLink list; the first value other than -1
    // wins, else -1. A part may answer its own attributes differently.
    virtual int GetAttrValue(const UnitAttr* attr);

    // Base: the same walk for colours; kNoColor when none gives one.
    virtual ColorRef GetAttrColor(const UnitAttr* attr);

    // Base: writes the value into every linked port (through the target's
    // SetPortValue, by the port number PortIndexOf gives) and, through the
    // target's SetAttrValue, every linked attribute; a picture target
    // re-applies its palette.
    virtual void SetAttrValue(UnitAttr* attr, int value);

    // Base: stores the mode and the ratios of this unit inside `parent` (none:
    // X = Y = 0, W = H = 1), then passes the call to both lists with its own rectangle.
    virtual void SetLayoutMode(int mode, const UnitRect* parent);

    // Base: unless locked, moves the committed position relative to the
    // origin by the factors and scales the size; children follow.
    virtual void Zoom(int originX, int originY, double sx, double sy);

    // Base: in layout mode 0 takes position and size inside `parent` from the
    // ratios; then lays out both lists inside its own rectangle.
    virtual void ApplyLayout(const UnitRect& parent);

    // Base: passes the call to both lists; window statements add their id once.
    virtual void CollectCalledWindows(std::vector<uint16_t>& ids);

    // Base: sets *out to this unit and returns 1. A part may give the unit
    // that stands in its place in a download copy.
    virtual int Optimize(CUnit** out);

    // Base: appends this unit.
    virtual void OptimizeInto(std::vector<CUnit*>& out);

    // Base: children first, then empties the links (the geometry links and
    // every port's) and attribute links of this unit that name a removed unit
    // (or one inside a removed unit).
    virtual void UnlinkUnits(const std::vector<CUnit*>& removed);

    // Base: passes the call to both lists.
    virtual void CollectDeadUnits(std::vector<CUnit*>& dead);

    // Base: follows the attribute's first AttrLink (attribute links
    // recursively) to the unit and port value it finally names; null if none.
    virtual CUnit* ResolveAttr(const UnitAttr* attr, int** value);

    // Base: children first, then re-points each link (the geometry links and
    // every port's) that names an attribute at the port that attribute
    // finally resolves to.
    virtual void ResolveAttrLinks();

    // Base: folds ports 0..3: an int constant is stored and its link cleared;
    // unlinked and invalid links are cleared. A part folds its own ports after it.
    virtual void FoldConstantLinks();

    // Base: no value, kind 0. Variable units give their value here when a
    // link names them as its variable.
    virtual Value GetVarValue();

    // Base: the ports of GetPortTable (a linked port gives its link's value,
    // an unlinked one its int with the entry's value kind, 15 for ports
    // 0..3); any other number none with kind 14.
    virtual Value GetPortValue(int port);

    // Base: links attribute attrIndex to a child (negative reference: attached
    // unit ~ref, else member ref - 1) at port `number`, or at its attribute
    // number - port count; an index past the end appends an attribute. A
    // missing child or port drops the link (false).
    virtual bool AddAttrLink(size_t attrIndex, int unitRef, int number);

    // Base: a new unit of the class registered for the drawing tool, or none.
    virtual std::unique_ptr<CUnit> CreateForTool(int toolIndex) const;

    // Base: the number of entries of GetPortTable. A class whose ports
    // follow its fields (one per address field, one per message) answers
    // its own count, and its other port operations with it.
    virtual int GetPortCount() const;

    // Base: sets the lock here and in every child.
    virtual void SetLocked(bool locked);

    // Base: points the own link of attribute attrIndex at the target's port
    // `number`, or its attribute number - port count; target none clears it.
    // The ports and attributes the attribute feeds follow.
    virtual void SetAttrLink(size_t attrIndex, CUnit* target, int number);

    // Base: 1 (code) + 1 (mode byte) + 2 + the members' sizes + 1 + the
    // attached units' sizes. A part sets m_byDownMode and adds its operands.
    virtual int GetDownloadSize(DownloadContext& ctx);

    // Base: sets the variable of the attribute and of every port it feeds
    // (attribute links through the target's SetAttrVar); none clears them.
    virtual void SetAttrVar(UnitAttr* attr, CUnit* var);

    // Base: the value and link of entry `port` of GetPortTable (the base's
    // own: 0 X, 1 Y, 2 height, 3 width); true. Any other number false,
    // outputs left alone.
    virtual bool GetPort(int port, int** value, LinkRecord** link);

    // Base: the number of the GetPortTable entry whose value `value`
    // addresses, else kNoPort.
    virtual uint8_t PortIndexOf(const int* value) const;

    // Writes a value into port `port` (an attribute's value reaching a
    // port it feeds). Base: stores it where GetPort points; a port number
    // the unit does not answer is ignored. A class whose port value is a
    // text or a list keeps an int slot for GetPort and stores the value in
    // its own form here.
    virtual void SetPortValue(int port, int value);

    // The class type: the insert-command id of the class, fixed at construction.
    virtual int GetType() const;

    // Base: the bytes Save writes for the base record inside `scope`
    // (children, attributes and links included). A part adds its own block.
    virtual int GetSaveSize(const SaveScope& scope) const;

    // Base: appends the caption and PortKind of each GetPortTable entry, in
    // port order. A class whose port kind follows a field refines it here.
    virtual void GetPortInfo(std::vector<PortInfo>& out) const;

    // Pure: the display name of the class.
    virtual std::string GetName() const = 0;

    // Base: runs the property plug-in of the template type (1 when its sheet
    // ran), else 0. A part with a sheet of its own calls the base first when
    // it has a template kind and shows its sheet only when the base answered 0.
    virtual int ShowProperties(UnitView* view);

    // Base: nothing. Parts entered point by point end their entry here.
    virtual void EndCreateByDblClk(UnitView* view, int x, int y, int* state);

    // Base: the sizing cursor of the grip under the point, the move cursor
    // inside, 0 off the part.
    virtual int GetCursorAt(int x, int y) const;

    // Base: current rectangle := committed one, also in the member list.
    virtual void RestoreRect();

    // Base: children first; committed rectangle := current one; flag bits 1
    // and 2 write X and Y into the initial value of the linked variables.
    virtual void CommitRect();

    // Base: current rectangle := (x, y, 0, 0). Parts of several clicks add a point.
    virtual void BeginCreate(int x, int y);

    // Base: nothing; never called.
    virtual void StepCreate(int a, int b, int c);

    // Base: children first; a creation (state 1) spans the rectangle to the
    // point; state 1 or above 2 makes a negative size positive; commits and
    // sets *state 0. A part may answer -1 (refused) or go on (other values).
    virtual void EndCreate(UnitView* view, int x, int y, int* state);

    // Base: spans the rectangle to the point. Drawing parts also draw their
    // rubber band (inverting) on the canvas.
    virtual void DrawCreating(platform::gui::Canvas& dc, int x, int y);

    // Base: unless locked, moves the unit and its children by (x1 - x0,
    // y1 - y0) from the committed place; a view repaints old and new places.
    virtual void Move(UnitView* view, int x0, int y0, int x1, int y1);

    // Base: 3..10 on a grip (tested in that order), 2 inside, 0 outside.
    virtual int HitTest(int x, int y) const;

    // Base: unless locked, resizes the committed rectangle by dragging grip
    // `handle` (named as drawn, GetGripPoint) from (x0, y0) to (x1, y1) and
    // sets the grip's cursor; the edges under the grip follow, and a
    // rectangle of negative size keeps its sign.
    virtual void DragHandle(UnitView* view, int x0, int y0, int x1, int y1, int handle);

    // Base: the eight grips at GetGripPoint, squares of kGripHalfSize about
    // each point: in the lock colour on a locked part, else in the selection
    // colour while the view has the focus and grey without (the colours of
    // the canvas's view state).
    virtual void DrawHandles(platform::gui::Canvas& dc, bool focused);

    // Pure: draws the part in the editor (flag 1 adds editor-only marks).
    virtual void Draw(platform::gui::Canvas& dc, int flag) = 0;

    // Base: copies rectangle (then CommitRect), name, template kind, link id
    // and option. A part copies its own fields after the base.
    virtual void CopyFrom(const CUnit& source);

    // Base: false (not supported). Shapes and the frame store the colours.
    virtual bool SetColors(ColorRef a, ColorRef b);

    // Base: true when a child jumps to one of the screens.
    virtual bool JumpsToScreen(const std::vector<uint32_t>& ids);

    // Before a download, on the folded copy: appends each port whose link
    // is still bound although the download record has no reference for it
    // (the panel would never see the linked value). Base: passes the call
    // to both lists; a class whose record carries a port as a constant
    // only adds that port when it is linked.
    virtual void CheckDownloadLinks(std::vector<UncarriedLink>& out) const;

    // Base: passes the call to both lists; variable parts do the work.
    virtual void ReplaceVar(CUnit* from, CUnit* to);

    // Base: passes the call to both lists; colour-holding parts replace each
    // colour by the nearest panel colour.
    virtual void MatchPanelColors();

    // Base: scales position and size by the factors, children too, and commits.
    virtual void ScaleToScreen(double sx, double sy);

    // Base: passes the call to both lists; variable parts check their address.
    virtual void CheckDeviceCom0();
    virtual void CheckDeviceCom1();

    // Base: clears the lock here and in every child.
    virtual void Unlock();

    // ---- Hooks the base calls on other units (ours, after the table) ------

    // Base: nothing. A variable unit stores the value as its initial value
    // (CommitRect calls it for flag bits 1 and 2).
    virtual void SetInitialValue(int value);

    // Base: nothing. The picture part re-applies its palette colours after an
    // attribute wrote into one of its ports.
    virtual void ApplyPaletteColors();

    // Base: false. The first member of a time-trend control answers true when
    // it marks the control as having no PickSave partner.
    virtual bool MarksNoPickSavePartner() const;

    // Base: the table of ports 0..3 (BasePorts). A class lists its ports
    // once here, and the port operations above read the table.
    virtual PortTable GetPortTable() const;

    // ---- Steps of the download copy (DownloadCopy.cpp) ---------------------

    // Base: passes the call to both lists, then adds each variable that its
    // links (the geometry links and every port's) and its attributes' own
    // links name, once each.
    virtual void CollectLinkedVars(std::vector<CUnit*>& vars);

    // Base: deletes each attached unit that is a variable unit and not listed
    // in `vars`, then passes the call to both lists.
    virtual void PruneAttached(const std::vector<CUnit*>& vars);

    // Base: passes the call to both lists and puts in each child's place the
    // unit it answers, the child moved into `replaced` (the caller empties
    // the links that name it, then frees it); answers none. A template group
    // answers the picture that stands in its place.
    virtual std::unique_ptr<CUnit> MergeTemplateGroups(std::vector<std::unique_ptr<CUnit>>& replaced);

    // Base: false. A unit whose only use is to be the variable of links
    // answers true, so that the download copy drops it once no link names it.
    virtual bool IsVariableUnit() const;

    // Base: false. A fixed device read that CollectPollUnits listed gives its
    // port, address and register count for the screen's poll tables.
    virtual bool GetPollRead(PollRead& read, const DownloadPorts& ports) const;

    // Base: passes the call to the members and adds nothing. A part that
    // keeps save words (a trend's save area) numbers its save objects and
    // adds its words to the build's PFW and PSW counters.
    virtual void SetTrendSaveObjects(TrendSaveCounters& counters);

    // ---- Non-virtual operations -------------------------------------------

    int GetTemplateType() const;    // -1 when none
    int GetTemplateVersion() const; // -1 when none

    bool HasFlags(uint32_t mask) const { return (m_dwFlags & mask) == mask; }
    void SetFlags(uint32_t mask) { m_dwFlags |= mask; }
    void ClearFlags(uint32_t mask) { m_dwFlags &= ~mask; }
    bool IsSystemUnit() const { return HasFlags(kFlagSystem); }

    // The project the unit belongs to. A unit read from a record takes the
    // project of its reader, a copy that of its original, an appended child
    // that of its parent; CProject binds every part of the project it opens.
    // Outside a project: ProjectContext::None() (no panel, no tables).
    const ProjectContext& Project() const;
    // Binds the unit and everything below it to `project` (none: unbinds).
    void BindProject(const ProjectContext* project);

    // Child lists. Append returns the borrowed pointer; Take hands ownership
    // back. A child that belongs to no project takes the parent's.
    CUnit* AppendAttached(std::unique_ptr<CUnit> unit);
    CUnit* AppendMember(std::unique_ptr<CUnit> unit);
    static CUnit* UnitAt(const UnitList& list, size_t index);
    static std::unique_ptr<CUnit> TakeUnit(UnitList& list, const CUnit* unit);
    // True when `unit` lies in this unit's subtree (not this unit itself).
    bool ContainsUnit(const CUnit* unit) const;
    // 1 plus the CountUnits of every unit of both lists.
    int CountUnits() const;

    // Attributes: the attribute at an ordinal, and the ordinal of one (-1 none).
    UnitAttr* AttrAt(size_t ordinal);
    int AttrOrdinal(const UnitAttr* attr) const;

    // Link evaluators.
    Value EvalLink(const LinkRecord& link);
    Value EvalAttr(const UnitAttr* attr);
    int GetLinkInt(const LinkRecord& link, int* kind);
    float GetLinkFloat(const LinkRecord& link, int* kind);
    ColorRef GetLinkColor(const LinkRecord& link, int* kind);
    std::string GetLinkText(const LinkRecord& link, int* kind);

    // Saved link form: 4 bytes variable, 13 unit, 8 unbound (a target outside
    // the scope is written unbound).
    void SaveLink(SaveContext& ctx, const LinkRecord& link) const;
    static int GetLinkSaveSize(const SaveScope& scope, const LinkRecord& link);
    // Reads a link in the form of this unit's record version, queuing its targets.
    void LoadLink(platform::ByteReader& in, LoadContext& ctx, LinkRecord& link);
    // Reads a link record that the part drops, in the form LoadLink reads.
    void SkipLink(platform::ByteReader& in) const;

    // Geometry helpers.
    UnitRect GetShowRect() const;   // normalised, each side at least 1
    void GetShowPos(int* x, int* y) const;
    bool IsInRect(const UnitRect& band) const;
    // Centre of grip 3..10 of the current rectangle, normalised: grip 3 is
    // the drawn top-left corner whichever way the part was drawn.
    bool GetGripPoint(int grip, int* x, int* y) const;
    static int CursorForGrip(int grip);

    // Appends the captions and kinds of ports 0..3.
    static void AppendBasePortInfo(std::vector<PortInfo>& out);
    // The entries of ports 0..3, for a class's table to begin with.
    static PortTable BasePorts();

protected:
    explicit CUnit(int classType);

    // Calls `f` once with each link the unit holds: the four geometry links
    // (saved with every unit, whichever ports the class answers), then the
    // link of every other port 0 to GetPortCount() - 1.
    void ForEachLink(const std::function<void(LinkRecord&)>& f);

    // Folds one link into its field: an int constant (a colour constant for
    // the colour form) is stored and the link cleared; a link that gives no
    // value or names no port is cleared; any other keeps its link.
    void FoldIntLink(int& field, LinkRecord& link);
    void FoldColorLink(ColorRef& field, LinkRecord& link);
    // The int form for a field that a download record writes in one byte: a
    // constant outside 0..255 keeps its link, so that the panel reads the
    // linked value whole.
    void FoldByteLink(int& field, LinkRecord& link);
    // The same for an unsigned field of `width` bytes (1, 2 or 4): a
    // constant that does not fit keeps its link.
    void FoldUnsignedLink(int& field, LinkRecord& link, int width);

    // The steps of UnlinkUnits and ResolveAttrLinks on one link, for a
    // class that holds links no port shows.
    static void UnlinkRemoved(LinkRecord& link, const std::vector<CUnit*>& removed);
    static void ResolveLinkAttr(LinkRecord& link);

    // Walks one attribute's AttrLink list for GetAttrValue and GetAttrColor.
    int WalkAttrLinks(const UnitAttr* attr, bool colour);
    void SaveAttr(SaveContext& ctx, const UnitAttr& attr) const;
    int GetAttrSaveSize(const SaveScope& scope, const UnitAttr& attr) const;
    void LoadAttr(platform::ByteReader& in, LoadContext& ctx);
    void LoadOldLinkForm(platform::ByteReader& in, LoadContext& ctx, LinkRecord& link);

private:
    const int m_nClassType;
};

// Ports 0..3 of the base: X, Y, height, width, each with its geometry link.
inline constexpr PortDef kPortDefX{kCaptionX, kPortKindCoordinate, [](CUnit& u) { return &u.m_rect.x; },
                                   [](CUnit& u) { return &u.m_linkX; }};
inline constexpr PortDef kPortDefY{kCaptionY, kPortKindCoordinate, [](CUnit& u) { return &u.m_rect.y; },
                                   [](CUnit& u) { return &u.m_linkY; }};
inline constexpr PortDef kPortDefHeight{kCaptionHeight, kPortKindInteger, [](CUnit& u) { return &u.m_rect.h; },
                                        [](CUnit& u) { return &u.m_linkH; }};
inline constexpr PortDef kPortDefWidth{kCaptionWidth, kPortKindInteger, [](CUnit& u) { return &u.m_rect.w; },
                                       [](CUnit& u) { return &u.m_linkW; }};

// A window that shows units: repaints and cursors for the editing operations.
// The width and height of a text as a view draws it.
struct TextExtent {
    int cx = 0;
    int cy = 0;
};

// The extent of a text on a canvas in its default font.
TextExtent MeasureTextOnCanvas(const std::string& utf8);

class UnitView {
public:
    virtual ~UnitView() = default;
    // Schedules a repaint of a screen rectangle.
    virtual void InvalidateRect(const UnitRect& rect) = 0;
    // Shows a standard cursor (the kCursor ids).
    virtual void SetCursor(int cursorId) = 0;
    // The extent of a text in the view's font: statement boxes and variable
    // parts made in the view take it for their type name. Base: a canvas in
    // its default font (MeasureTextOnCanvas).
    virtual TextExtent MeasureText(const std::string& utf8) const;
};

// True when the unit is listed or lies inside a listed unit.
bool IsUnitListed(const CUnit* unit, const std::vector<CUnit*>& list);
