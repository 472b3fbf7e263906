// An element of an array or an item of a structure: a typed value packed
// into the statement's data block at its offset, refreshed from its
// operand (else its constant) when the statement executes.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/RunOperand.h"

struct RunBlockItem {
    // Kinds: 1 bit and 2 byte (one byte), 3 word, 4 dword, 5 byte string.
    static constexpr uint8_t kBit = 1;
    static constexpr uint8_t kByte = 2;
    static constexpr uint8_t kWord = 3;
    static constexpr uint8_t kDWord = 4;
    static constexpr uint8_t kString = 5;

    // A kind outside 1 to 5 fails the load (RecordFormatError).
    static void CheckKind(uint8_t kind, const char* what);
    // The bytes an item of the kind occupies; a string its own length.
    static int SizeOf(uint8_t kind, int stringLength);

    // The constant in the kind's width (a string's `size` bytes, kept when
    // `keepText`), then its operand in a linked record.
    void Load(RunLoad& load, bool linked, bool keepText);
    // From the operand where it evaluates, else the constant (a string
    // without a kept constant keeps its bytes). Never more bytes than the
    // operand's value holds; fewer leave the rest as it was.
    void Refresh(RunContext* ctx, std::vector<uint8_t>& block) const;
    // The item's bytes in the block, as a value of its kind: a bit as a
    // BOOL (`bitAsBool`) or as its byte.
    void Answer(const std::vector<uint8_t>& block, CRunValue& out, bool bitAsBool) const;

    uint8_t kind = kByte;
    int size = 1;
    int offset = 0;
    uint32_t constant = 0;
    std::vector<uint8_t> text; // a string's constant, where one is kept
    CRunOperand op;
};

// Copies the first bytes of `v` (no more than it holds) over the start of `block`.
void CopyOver(const CRunValue& v, std::vector<uint8_t>& block);
