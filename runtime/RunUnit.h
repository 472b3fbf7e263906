// CRunUnit: the root of every part and statement of a screen at run time.
// CreateRunUnit makes one from its download record; the record starts with
// the head that CRunUnit::Load reads (the mode byte, the children behind a
// u16 count, the sub-units behind a u8 count), then the class's own fields.
// A unit owns its children and its sub-units.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/RunLoad.h"

class CRunScreen;
class CRunValue;
struct RunContext;

namespace platform::gui {
class Canvas;
}

class CRunUnit {
public:
    CRunUnit() = default;
    CRunUnit(const CRunUnit&) = delete;
    CRunUnit& operator=(const CRunUnit&) = delete;
    // Deletes the children and the sub-units.
    virtual ~CRunUnit();

    // ---- Virtual operations, in slot order ----------------------------------

    // Base: nothing. A part scales its position and size.
    virtual void Scale(double sx, double sy);
    // Base: nothing. A part moves by the offset.
    virtual void Move(int dx, int dy);
    // Base: nothing. A unit stores the value in its attribute of that number.
    virtual void SetProperty(int value, int attribute);
    // Puts the attribute of that number into `out`; false for an attribute
    // the class does not answer (or no value to put it in).
    virtual bool GetProperty(int attribute, CRunValue* out) = 0;
    // Base: appends the unit to the load's unit list and reads the head. A
    // class calls the base first, then reads its own fields. Every failure
    // raises platform::TruncatedInput or records::RecordFormatError.
    virtual void Load(RunLoad& load);
    // A statement computes or acts and puts its result into `result` (when
    // given); a part draws into `dc` (when given). 0 stops the list the
    // caller is running.
    virtual int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) = 0;

    // ---- Fields -------------------------------------------------------------

    // A record in linked mode follows each bindable field with its operand reference.
    bool IsLinked() const { return m_byMode == records::kModeLinked; }

    CRunScreen* m_pScreen = nullptr;                     // set by the screen after loading
    uint8_t m_byMode = records::kModeConstant;           // 0 constant, 0xFF linked
    std::vector<std::unique_ptr<CRunUnit>> m_children;   // u16-counted in the record
    std::vector<std::unique_ptr<CRunUnit>> m_subUnits;   // u8-counted in the record

private:
    static void LoadList(RunLoad& load, size_t count, std::vector<std::unique_ptr<CRunUnit>>& list);
};

// The unit of type byte 0x0E: the head and nothing else; it does nothing.
class CRunNop final : public CRunUnit {
public:
    bool GetProperty(int attribute, CRunValue* out) override;
    // Empties the result value and lets the list run on.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;
};
