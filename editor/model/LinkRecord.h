// The binding of a port or attribute to a constant, a variable unit or
// another unit's port or named attribute.
#pragma once

class CUnit;
struct UnitAttr;

struct LinkRecord {
    CUnit* unit = nullptr;     // target unit of a unit link (borrowed)
    bool byIndex = false;      // true: names the target's port `index`; false: its attribute `attr`
    int index = -1;            // port number of a by-index link
    UnitAttr* attr = nullptr;  // the target attribute in the target's attribute list
    CUnit* var = nullptr;      // variable unit of a variable link; wins over `unit` (borrowed)

    bool IsBound() const { return var != nullptr || unit != nullptr; }
    // Unlinks: the port holds its constant again.
    void Clear() { *this = LinkRecord{}; }
};

// Link types as the download writers choose their operand form by them
// (the same number is the byte size of the operand reference).
inline constexpr int kLinkUnbound = 1;
inline constexpr int kLinkVariable = 3;
inline constexpr int kLinkUnit = 4;

// 3 variable link, 4 unit link, 1 unbound.
int GetLinkType(const LinkRecord& link);
