// Alarm and print windows and their triggers: the runs of consecutive ids
// that new windows continue, and the trigger part on the alarm or print
// screen that pops a window up.
#pragma once

class CPic;
class CTreeNode;
class CUnit;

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
