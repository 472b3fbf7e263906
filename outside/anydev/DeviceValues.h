// The values of the Modbus RTU PLC's two objects as the runtime holds them:
// object 0 ("0x") coils, packed eight to a byte from the lowest bit, and
// object 1 ("4x") 16-bit holding registers, which a block or a read block
// holds as little-endian words in register order. A double word is two
// registers in the device's word order.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "common/DriverEntries.h"

namespace anydev {

enum Object { kCoils = 0, kRegisters = 1 };

// Whether the first register of a double word holds its high word.
struct WordOrder {
    bool highWordFirst = true;
};

// The elements a request reaches: coils or registers, from `address` (the
// register number less 1), `quantity` of them. Nothing for another object,
// register 0, a block without elements and an access the object has no
// form for (bits and bytes of a register are read, never written).
struct Span {
    Object object = kCoils;
    uint16_t address = 0;
    int quantity = 0;
};
std::optional<Span> SpanOf(const RequestRecord& record);

// The value of `record` out of the elements read, in the runtime's form.
// Coils: `bytes` packed as on the line. Registers: `bytes` little-endian words.
void StoreValue(const RequestRecord& record, const Span& span, const std::vector<uint8_t>& bytes, WordOrder order,
                CRunValue& value);
// The elements a write sends, in the same form; nothing when the value holds too few bytes.
std::optional<std::vector<uint8_t>> ElementsOf(const RequestRecord& record, const Span& span, const CRunValue& value,
                                               WordOrder order);

// Register words from the line (big-endian) to the runtime's form and back.
std::vector<uint8_t> LineToWords(const std::vector<uint8_t>& line);
std::vector<uint8_t> WordsToLine(const std::vector<uint8_t>& words);

} // namespace anydev
