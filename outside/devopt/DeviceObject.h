// Device-object tables: what a device (or the panel itself) can address.
//
// The Devopt library fills these lists from a device ini file or a panel's
// hmi.ini; the editor reads them to give addresses their defaults, check them
// and show them as text. One entry is a 48-byte record plus the list of its
// address fields, which the entry owns.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace devopt {

// One address field of an object (a register number, a bit number ...).
// Six 32-bit words; the upper index is the sixth.
struct DeviceFieldRecord {
    char prefix[8] = {};         // words 0-1: text shown before the number, NUL-terminated
    std::uint32_t radix = 10;    // word 2: 8, 10 or 16
    std::uint32_t reserved = 0;  // word 3
    std::uint32_t lowerIndex = 0;  // word 4: first valid number
    std::uint32_t upperIndex = 0;  // word 5: last valid number
};
static_assert(sizeof(DeviceFieldRecord) == 24);
static_assert(offsetof(DeviceFieldRecord, upperIndex) == 5 * 4);

// The 48-byte record of one object.
struct DeviceObjectRecord {
    char name[33] = {};              // 0: object name, NUL-terminated ("PSW", "D" ...)
    std::uint8_t objectId = 0;       // 33: the ObjectType of a register address
    std::uint8_t unitType = 0;       // 34: the kind it serves: 0 bit, 1 register, 2 n registers
    std::uint8_t bitLength = 0;      // 35: width of one register in bits
    std::uint8_t defaultStation = 0; // 36: default station number
    std::uint8_t reserved37[3] = {}; // 37
    // 40: the data types the object allows, one bit per DataType value
    // (1 bit, 2 byte, 4 word, 8 double word, 16 block of registers).
    std::uint8_t dataTypes = 0;
    std::uint8_t reserved41[3] = {}; // 41
    // 44: number of address-field records. A 32-bit slot cannot hold a pointer
    // in a 64-bit process, so the records sit in the entry beside the record.
    std::uint32_t fieldCount = 0;
};
static_assert(sizeof(DeviceObjectRecord) == 48);
static_assert(offsetof(DeviceObjectRecord, objectId) == 33);
static_assert(offsetof(DeviceObjectRecord, defaultStation) == 36);
static_assert(offsetof(DeviceObjectRecord, dataTypes) == 40);
static_assert(offsetof(DeviceObjectRecord, fieldCount) == 44);

struct DeviceObjectEntry {
    DeviceObjectRecord record;
    std::vector<DeviceFieldRecord> fields; // record.fieldCount of them
};

using DeviceObjectList = std::vector<DeviceObjectEntry>;

// Devopt's table reader: appends at most `maxObjects` objects of the ini file
// at `iniPath` to `list` and answers how many it appended (0 for a missing file).
using ReadDeviceFromDiskFn = int(const char* iniPath, int maxObjects, DeviceObjectList* list);
inline constexpr const char* kReadDeviceFromDisk = "_ReadDeviceFromDisk@12";

} // namespace devopt

namespace platform::gui {
class Dialog;
}

namespace devopt {

// The field controls of a register: an edit for the first address field
// and an editable combo for the second. Each shows its field's prefix and
// the number in the field's radix (capital hexadecimal digits); the combo
// lists the second field's numbers when they are at most kListedValues. A
// control without a field is empty and disabled. Only the first two fields
// of an object are shown: an address holds at most two.
inline constexpr std::uint32_t kListedValues = 256;
// The second value of a one-field register.
inline constexpr std::uint16_t kNoSecondField = 0xFFFF;

// Fills the field controls `editId` and `comboId` of `dialog` with the
// values of a register: object `objectId` of kind `unitType` in
// `mainObjects` (`isDevice` not 0) or `panelObjects`, its first field value
// `first` and its second `second` (kNoSecondField: none). `reserved` is 0.
// Answers the number of fields shown; 0, with both controls empty, for an
// object that the list does not hold.
using InitObjectValueFn = int(platform::gui::Dialog* dialog, int editId, int comboId,
                              const DeviceObjectList* mainObjects, const DeviceObjectList* panelObjects,
                              int isDevice, int objectId, int unitType, std::uint32_t first, std::uint32_t second,
                              int reserved);
inline constexpr const char* kInitObjectValue = "_InitObjectValue@44";

// Fills the field controls again for another object of `objects`: each
// field at its lower index. Answers the number of fields shown.
using ChangeVarItemFn = int(platform::gui::Dialog* dialog, int editId, int comboId, const DeviceObjectList* objects,
                            int objectId, int unitType);
inline constexpr const char* kChangeVarItem = "_ChangeVarItem@24";

// Reads the field controls of the object as InitObjectValue names it into
// `values` (at most `capacity`): one 16-bit value per shown field. Answers
// how many it wrote; -1 when a control holds no number of its field (not
// in its radix, outside the field's lower and upper index, or past 16 bits;
// a second field may not be kNoSecondField), with `badControl` set to that
// control's id; 0 for an object that the list does not hold.
using FieldCtrlToArrayFn = int(platform::gui::Dialog* dialog, int editId, int comboId,
                               const DeviceObjectList* mainObjects, const DeviceObjectList* panelObjects,
                               int isDevice, int objectId, int unitType, std::uint16_t* values, int capacity,
                               int* badControl);
inline constexpr const char* kFieldCtrlToArray = "_FieldCtrlToArray@44";

} // namespace devopt
