// Devopt stand-in: the field controls of a register in a dialog, an edit for
// the first address field and an editable combo for the second.
#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "outside/devopt/DeviceObject.h"
#include "platform/Library.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Dialog.h"

namespace {

using devopt::DeviceFieldRecord;
using devopt::DeviceObjectEntry;
using devopt::DeviceObjectList;

constexpr std::uint32_t kLargest16 = 0xFFFF;

const DeviceObjectEntry* FindObject(const DeviceObjectList* list, int objectId, int unitType)
{
    if (!list)
        return nullptr;
    const auto found = std::find_if(list->begin(), list->end(), [&](const DeviceObjectEntry& e) {
        return e.record.objectId == objectId && e.record.unitType == unitType;
    });
    return found == list->end() ? nullptr : &*found;
}

const DeviceObjectEntry* FindObject(const DeviceObjectList* mainObjects, const DeviceObjectList* panelObjects,
                                    int isDevice, int objectId, int unitType)
{
    return FindObject(isDevice ? mainObjects : panelObjects, objectId, unitType);
}

std::uint32_t RadixOf(const DeviceFieldRecord& field)
{
    return field.radix == 8 || field.radix == 16 ? field.radix : 10;
}

std::string Prefix(const DeviceFieldRecord& field)
{
    return std::string(field.prefix, strnlen(field.prefix, sizeof field.prefix));
}

std::string FieldText(const DeviceFieldRecord& field, std::uint32_t value)
{
    const std::uint32_t radix = RadixOf(field);
    std::string digits;
    do {
        digits.insert(digits.begin(), "0123456789ABCDEF"[value % radix]);
        value /= radix;
    } while (value);
    return Prefix(field) + digits;
}

// The number a control holds: its field's prefix may stand before it, and
// it lies within the field's indexes and below `largest`.
std::optional<std::uint32_t> ParseField(const DeviceFieldRecord& field, std::string text, std::uint32_t largest)
{
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
    text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
    const std::string prefix = Prefix(field);
    if (!prefix.empty() && text.compare(0, prefix.size(), prefix) == 0)
        text.erase(0, prefix.size());
    if (text.empty() || text.size() > 10)
        return std::nullopt;
    const std::uint32_t radix = RadixOf(field);
    unsigned long long value = 0;
    for (const char c : text) {
        const int digit = std::isdigit(static_cast<unsigned char>(c))   ? c - '0'
                          : std::isxdigit(static_cast<unsigned char>(c)) ? std::toupper(c) - 'A' + 10
                                                                        : 99;
        if (digit >= static_cast<int>(radix))
            return std::nullopt;
        value = value * radix + static_cast<unsigned>(digit);
    }
    if (value < field.lowerIndex || value > field.upperIndex || value > largest)
        return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

void ShowEdit(platform::gui::Dialog& dialog, int editId, const DeviceFieldRecord* field, std::uint32_t value)
{
    dialog.SetItemText(editId, field ? FieldText(*field, value) : std::string());
    dialog.EnableItem(editId, field != nullptr);
}

void ShowCombo(platform::gui::Dialog& dialog, int comboId, const DeviceFieldRecord* field, std::uint32_t value)
{
    platform::gui::ComboBox* combo = dialog.GetCombo(comboId);
    if (!combo)
        return;
    combo->ResetContent();
    combo->Enable(field != nullptr);
    if (!field) {
        combo->SetText("");
        return;
    }
    if (field->upperIndex >= field->lowerIndex && field->upperIndex - field->lowerIndex < devopt::kListedValues)
        for (std::uint32_t v = field->lowerIndex; v <= field->upperIndex; ++v)
            combo->AddString(FieldText(*field, v));
    const std::string text = FieldText(*field, value);
    const int at = combo->FindStringExact(text);
    if (at >= 0)
        combo->SetCurSel(at);
    else
        combo->SetText(text);
}

int Show(platform::gui::Dialog* dialog, int editId, int comboId, const DeviceObjectEntry* object, std::uint32_t first,
         std::uint32_t second)
{
    if (!dialog)
        return 0;
    const size_t fields = object ? std::min<size_t>(object->fields.size(), 2) : 0;
    const DeviceFieldRecord* firstField = fields >= 1 ? &object->fields[0] : nullptr;
    const DeviceFieldRecord* secondField = fields >= 2 ? &object->fields[1] : nullptr;
    ShowEdit(*dialog, editId, firstField, first);
    if (secondField && second == devopt::kNoSecondField)
        second = secondField->lowerIndex;
    ShowCombo(*dialog, comboId, secondField, second);
    return static_cast<int>(fields);
}

} // namespace

VELT_STDCALL(int, InitObjectValue, 44,
             (platform::gui::Dialog * dialog, int editId, int comboId, const DeviceObjectList* mainObjects,
              const DeviceObjectList* panelObjects, int isDevice, int objectId, int unitType, std::uint32_t first,
              std::uint32_t second, int reserved))
{
    (void)reserved;
    return Show(dialog, editId, comboId, FindObject(mainObjects, panelObjects, isDevice, objectId, unitType), first,
                second);
}

VELT_STDCALL(int, ChangeVarItem, 24,
             (platform::gui::Dialog * dialog, int editId, int comboId, const DeviceObjectList* objects, int objectId,
              int unitType))
{
    const DeviceObjectEntry* object = FindObject(objects, objectId, unitType);
    const std::uint32_t first = object && !object->fields.empty() ? object->fields[0].lowerIndex : 0;
    const std::uint32_t second = object && object->fields.size() > 1 ? object->fields[1].lowerIndex : 0;
    return Show(dialog, editId, comboId, object, first, second);
}

VELT_STDCALL(int, FieldCtrlToArray, 44,
             (platform::gui::Dialog * dialog, int editId, int comboId, const DeviceObjectList* mainObjects,
              const DeviceObjectList* panelObjects, int isDevice, int objectId, int unitType, std::uint16_t* values,
              int capacity, int* badControl))
{
    const DeviceObjectEntry* object = FindObject(mainObjects, panelObjects, isDevice, objectId, unitType);
    if (!dialog || !object || !values)
        return 0;
    const int fields = std::min({static_cast<int>(object->fields.size()), 2, capacity});
    for (int k = 0; k < fields; ++k) {
        const int control = k == 0 ? editId : comboId;
        // A second field's value may not be the mark of a missing one.
        const std::uint32_t largest = k == 0 ? kLargest16 : kLargest16 - 1;
        const auto value = ParseField(object->fields[static_cast<size_t>(k)], dialog->GetItemText(control), largest);
        if (!value) {
            if (badControl)
                *badControl = control;
            return -1;
        }
        values[k] = static_cast<std::uint16_t>(*value);
    }
    return fields;
}
