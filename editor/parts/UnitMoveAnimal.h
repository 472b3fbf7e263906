// CUnitMoveAnimal: the moving picture. It moves a picture on the panel along
// a path of key points, one segment after another, each segment with the
// time it takes in tenths of a second; a permit signal starts the motion, a
// reset signal takes it back to the first point, and the repeat flag starts
// it again after the last point. It lives as one of the two members of a
// group, beside the picture it moves.
//
// The path is entered point by point (each click adds a key point, a double
// click ends it) and has no grips: the part is moved as a whole. Its
// rectangle is always the bounding rectangle of the key points.
//
// To the panel it goes as record 0x55: the current point, the two signals
// (with their operands when one of them is bound), repeat, the current step,
// the first key point and each segment as a coordinate difference with its
// time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/records/ClassTypes.h"
#include "common/records/RecordCodes.h"
#include "editor/model/Unit.h"
#include "editor/variables/VarClasses.h"
#include "platform/gui/Geometry.h"

class UnitRegistry;

class CUnitMoveAnimal : public CUnit {
public:
    static constexpr int kClassType = records::PartType::MoveAnimal;
    static constexpr int kNameString = 57998; // "Move Animal"
    static constexpr uint16_t kBlockVersion = 0;
    static constexpr uint8_t kCode = records::DownloadCode::MoveAnimal;
    // The tool whose part holds the address of a controlled signal.
    static constexpr int kVarTool = ::kVarTool;

    static constexpr int kPortCurrentX = 0;
    static constexpr int kPortCurrentY = 1;
    static constexpr int kPortPermit = 2;
    static constexpr int kPortReset = 3;
    static constexpr int kPortCurrentStep = 4;
    static constexpr int kPortCount = 5;

    using Point = platform::gui::Point;

    CUnitMoveAnimal();
    ~CUnitMoveAnimal() override;

    // ---- Fields, in declaration order ------------------------------------

    int m_nResetValue = 0;        // one byte: constant of the reset signal, port 3
    LinkRecord m_linkReset;
    int m_nPermitValue = 1;       // one byte: constant of the permit signal, port 2
    int m_bRepeat = 1;            // one byte: the motion starts again after the last point
    LinkRecord m_linkPermit;
    std::vector<Point> m_points;  // the key points
    std::vector<uint16_t> m_steps; // per segment (points - 1) its time in tenths of a second
    int m_nCurX = 0;              // port 0; the first key point once read or entered
    int m_nCurY = 0;              // port 1
    int m_nCurStep = 0;           // port 4; downloaded as a word
    LinkRecord m_linkCurX;
    LinkRecord m_linkCurY;
    LinkRecord m_linkCurStep;
    Point m_ptCreate;             // the end of the rubber band while the path is entered
    std::vector<Point> m_commitPoints; // the key points at the last commit

    // ---- Overrides, in slot order -----------------------------------------

    void Save(SaveContext& ctx) const override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;
    // A block version above 0 is refused: no reader of a newer block exists.
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    // Ports 2 and 3: the link's value, else the signal's constant (kind 16).
    // Ports 0, 1 and 4 are outputs: no value (kind 17). Others: kind 14.
    Value GetPortValue(int port) override;
    // Sets the mode byte: 0xFF when the permit or the reset link is bound.
    // A path without key points, or of more than a word counts, is refused.
    int GetDownloadSize(DownloadContext& ctx) override;
    int GetType() const override { return kClassType; }
    int GetSaveSize(const SaveScope& scope) const override;
    std::string GetName() const override;
    // The sheet: the key points page, then the control page; answers 1.
    int ShowProperties(UnitView* view) override;
    // Ends the path: the bounding rectangle committed, state 0, every
    // segment's time its length in pixels, the current point the first one.
    void EndCreateByDblClk(UnitView* view, int x, int y, int* state) override;
    // The move cursor inside the key points' bounding rectangle, else 0.
    int GetCursorAt(int x, int y) const override;
    void RestoreRect() override;
    void CommitRect() override;
    // Adds a key point where the mouse went down.
    void BeginCreate(int x, int y) override;
    // State 1 (a point was placed): the rectangle spans the key points and
    // the entry goes on. Any other state ends it: state 0 and a commit.
    void EndCreate(UnitView* view, int x, int y, int* state) override;
    // The dotted rubber band from the last key point, drawn inverting.
    void DrawCreating(platform::gui::Canvas& dc, int x, int y) override;
    // Unless locked, the rectangle and every key point follow the mouse
    // from their committed places.
    void Move(UnitView* view, int x0, int y0, int x1, int y1) override;
    // The path has no grips.
    void DragHandle(UnitView* view, int x0, int y0, int x1, int y1, int handle) override;
    // The dotted polyline through the key points, shown or not.
    void Draw(platform::gui::Canvas& dc, int flag) override;
    PortTable GetPortTable() const override;

    // ---- Path -------------------------------------------------------------

    // From the least to the greatest x and y of the key points; an empty
    // path gives an empty rectangle at 0, 0.
    UnitRect PathBounds() const;
    // Takes a path: the points, and one time per segment (missing ones 0).
    void SetPath(std::vector<Point> points, std::vector<uint16_t> steps);
    // The part as the user names it in messages.
    std::string Label() const;

private:
    // The steps brought to one per segment.
    void FitSteps();
};

// Registers the moving picture's class type with the registry.
void RegisterMoveAnimalParts(UnitRegistry& registry);
