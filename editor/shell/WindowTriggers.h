// Alarm and print windows and their triggers: the runs of consecutive ids
// that new windows continue, and the trigger part on the alarm or print
// screen that pops a window up.
//
// A trigger is a top-level part whose first member is the statement that
// opens the window (its value the window's id) and whose first attached
// part is the statement whose value is the pop period in seconds; the
// first variable part attached to that statement is the trigger's
// register. A window screen carries its own id in the statement that is
// the last member of its last top-level part (on a QB-series panel: the
// last member of that part's first member).
#pragma once

#include <cstdint>
#include <string>

class CPic;
class CTreeNode;
class CUnit;
class CUnitAct;
class CUnitVar;
struct PlcAddress;

// The first alarm window's id, and the first print window's.
inline constexpr int kFirstAlarmWindowId = 61001;
inline constexpr int kFirstPrintWindowId = 62001;

// The last leaf of the run of consecutive ids that starts at the folder's
// first leaf; none when the folder is empty or its first leaf's id is above
// `firstId`.
const CTreeNode* FindLastWindowOfRun(const CTreeNode& folder, int firstId);

// The top-level part of `screen` whose first member opens window
// `windowId`; none when there is none.
CUnit* FindWindowTrigger(const CPic& screen, int windowId);

// A trigger's register as the alarm-window dialog shows it: device or panel
// memory, the bit object, one or two field values and the station.
struct TriggerRegister {
    static constexpr uint16_t kNoField = 0xFFFF;
    bool device = false;
    int object = 0;
    uint16_t field1 = 0;
    uint16_t field2 = kNoField; // none: a register of one field
    int station = 0;

    bool operator==(const TriggerRegister&) const = default;
};

// The statement that holds the pop period, and the register's part; none
// for a part not shaped as a trigger.
CUnitAct* TriggerPopPart(CUnit& trigger);
CUnitVar* TriggerAddress(CUnit& trigger);
// A part shaped as a trigger: a statement first among its members, and an
// address part.
bool IsTrigger(CUnit& part);
// The register of an address (values past 16 bits keep their low 16).
TriggerRegister ReadRegister(const PlcAddress& address);
// Writes a bit register into an address part: device flag (on the PLC
// port), object, station and one field value, or two when `field2` is
// given; the field links follow the number of values.
void WriteRegister(CUnitVar& address, const TriggerRegister& value);
// Sets the window a trigger's first member opens; false when it has none.
bool SetTriggerTarget(CUnit& trigger, int windowId);
// The window, the pop period and the register into a trigger.
void AimTrigger(CUnit& trigger, int windowId, int popPeriod, const TriggerRegister& reg);
// Moves a trigger, and so the window it opens, so that a window of
// `window` size stands centred on a panel of `panel` size.
struct TriggerSize {
    int width;
    int height;
};
void CentreWindowOf(CUnit& trigger, TriggerSize panel, TriggerSize window);

// A panel of the QB series: its folder name holds "Qb", "QB" or "qb".
bool IsQbSeriesPanel(const std::string& panelFolder);
// Writes `windowId` into the statement that carries a window screen's own
// id; false when the screen has no such statement.
bool SetWindowIdMember(CPic& window, int windowId, bool qbSeries);
