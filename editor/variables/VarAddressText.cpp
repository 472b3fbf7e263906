#include "editor/variables/VarAddressText.h"

#include <cctype>
#include <cstring>
#include <optional>
#include <vector>

#include "editor/model/ProjectContext.h"
#include "editor/variables/PlcAddress.h"
#include "editor/variables/UnitVar.h"
#include "platform/Text.h"

namespace {

bool SameLetters(char a, char b)
{
    return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
}

// `text` from `at` starts with `word` (letters in any case); `at` moves past it.
bool TakeWord(const std::string& text, size_t& at, const std::string& word)
{
    if (text.size() - at < word.size())
        return false;
    for (size_t i = 0; i < word.size(); ++i)
        if (!SameLetters(text[at + i], word[i]))
            return false;
    at += word.size();
    return true;
}

bool IsDigitOf(char c, uint32_t radix)
{
    const int v = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                : std::isxdigit(static_cast<unsigned char>(c)) ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                                                               : 99;
    return v < static_cast<int>(radix);
}

// The field values after the object's name; none when a field is missing,
// out of its range or text is left over.
std::optional<std::vector<uint32_t>> ParseFields(const devopt::DeviceObjectEntry& entry, const std::string& text,
                                                 size_t at)
{
    std::vector<uint32_t> values;
    for (const devopt::DeviceFieldRecord& field : entry.fields) {
        if (field.radix != 8 && field.radix != 10 && field.radix != 16)
            return std::nullopt;
        if (!TakeWord(text, at, std::string(field.prefix, strnlen(field.prefix, sizeof field.prefix))))
            return std::nullopt;
        const size_t begin = at;
        while (at < text.size() && at - begin < 10 && IsDigitOf(text[at], field.radix))
            ++at;
        if (at == begin)
            return std::nullopt;
        const unsigned long long v = std::stoull(text.substr(begin, at - begin), nullptr, static_cast<int>(field.radix));
        if (v < field.lowerIndex || v > field.upperIndex)
            return std::nullopt;
        values.push_back(static_cast<uint32_t>(v));
    }
    if (at != text.size())
        return std::nullopt;
    return values;
}

std::string Trimmed(const std::string& text)
{
    const size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return {};
    return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

} // namespace

bool SetVarAddressFromText(CUnitVar& var, const std::string& utf8)
{
    const VarEnvironment& env = var.Project().devices;
    if (!env.tables)
        return false;
    const std::string text = platform::Utf8ToGbk(Trimmed(utf8));
    struct Table {
        const devopt::DeviceObjectList* objects;
        int isOut;
        int comNO;
    };
    std::vector<Table> tables;
    if (var.m_addr.IsOut == 1)
        tables.push_back({&var.AddressTable(), 1, var.m_addr.ComNO});
    tables.push_back({&env.PanelObjects(), 0, var.m_addr.ComNO});
    tables.push_back({&env.MainObjects(), 1, kComMain});
    if (env.HasSlaveDevice())
        tables.push_back({&env.SlaveObjects(), 1, kComSlave});

    for (const Table& table : tables) {
        // The longest name that fits wins ("DM" before "D").
        const devopt::DeviceObjectEntry* best = nullptr;
        std::vector<uint32_t> bestFields;
        size_t bestLength = 0;
        for (const devopt::DeviceObjectEntry& entry : *table.objects) {
            if (entry.record.unitType != var.m_addr.UnitType)
                continue;
            const std::string name(entry.record.name, strnlen(entry.record.name, sizeof entry.record.name));
            size_t at = 0;
            if (name.empty() || name.size() < bestLength || !TakeWord(text, at, name))
                continue;
            if (auto fields = ParseFields(entry, text, at)) {
                best = &entry;
                bestFields = std::move(*fields);
                bestLength = name.size();
            }
        }
        if (!best)
            continue;
        PlcAddress& a = var.m_addr;
        a.IsOut = table.isOut;
        if (table.isOut == 1)
            a.ComNO = table.comNO;
        a.ObjectType = best->record.objectId;
        a.SegValue = std::move(bestFields);
        if ((best->record.dataTypes & a.DataType) == 0 && best->record.dataTypes != 0)
            a.DataType = static_cast<uint8_t>(best->record.dataTypes & -best->record.dataTypes);
        var.SyncFieldLinks();
        return true;
    }
    return false;
}
