/*
 * Builds a screen from its record: background, parts, then the read blocks of port 1 and port 2.
 * Each part is loaded as a whole tree and tied to the screen before it joins the list. Read-block
 * buffers are paid for from a byte budget in the caller's sizes, which shrinks with each block.
 * FindReadBlock and NextReadBlock later walk the blocks by port.
 */
#include "runtime/RunScreen.h"

#include <stdexcept>
#include <string>

#include "common/RunDataLayout.h"
#include "common/records/RecordError.h"
#include "platform/Bytes.h"
#include "runtime/RunData.h"
#include "runtime/RunPrinter.h"
#include "runtime/RunUnit.h"
#include "runtime/RunUnitFactory.h"

namespace {

// A part's u16 unit count and the least unit record.
constexpr size_t kLeastPart = 2 + 5;

} // namespace

CRunScreen::CRunScreen(uint16_t id, int width, int height) : m_wID(id), m_nWidth(width), m_nHeight(height) {}

CRunScreen::~CRunScreen() = default;

void CRunScreen::Load(platform::ByteReader& in, const CRunData& data, const RunUnitRegistry& registry,
                      ReadBlockSizes& sizes)
{
    m_crBackground = data.ReadColor(in);                          // background
    const size_t parts = in.count(in.u16(), kLeastPart, "top-level parts");
    m_parts.reserve(parts);
    for (size_t i = 0; i < parts; ++i)
        LoadPart(in, data, registry);
    LoadReadBlocks(in, 1, sizes);                                 // port 1
    LoadReadBlocks(in, 2, sizes);                                 // port 2
}

void CRunScreen::LoadPart(platform::ByteReader& in, const CRunData& data, const RunUnitRegistry& registry)
{
    in.u16();                                                     // units in the tree
    const size_t offset = in.position();
    // Noted before loading, because the reader will have moved past the type byte when an error
    // has to name it.
    const std::string type = in.remaining() > 0 ? std::to_string(*in.current()) : std::string("missing");
    try {
        RunLoad load(in, registry, data);
        std::unique_ptr<CRunUnit> part = CreateRunUnit(load);     // the part
        // Operands name units by their index in the tree, so they can be resolved only when the
        // whole tree is loaded.
        ResolveRunFixups(load.units, load.fixups);
        for (CRunUnit* unit : load.units)
            unit->m_pScreen = this;
        // Comes last, so that during a failure size() + 1 is the number of the failing part,
        // counted from 1.
        m_parts.push_back(std::move(part));
    } catch (const std::runtime_error& e) {
        throw records::RecordFormatError("part " + std::to_string(m_parts.size() + 1) + " (type byte " + type
                                         + ") at offset " + std::to_string(offset) + ": " + e.what());
    }
}

void CRunScreen::LoadReadBlocks(platform::ByteReader& in, int port, ReadBlockSizes& sizes)
{
    const size_t count = in.count(in.u16(), kPollEntrySize, "read blocks");
    for (size_t i = 0; i < count; ++i) {
        auto block = std::make_unique<CRunReadBlock>(port, this);
        in.u8();                                                  // virtual station
        block->m_byStation = in.u8();                             // station
        block->m_byObject = in.u8();                              // object
        block->m_wRegister = in.u16();                            // first register
        block->m_wField = in.u16();                               // second field
        block->m_wCount = in.u16();                               // register count
        // Rounds up to whole bytes: 10 registers of 1 bit need 17 / 8 = 2 bytes, 3 registers of 16
        // bits need 6.
        block->m_nByteLength = (block->m_wCount * sizes.BitsOf(port, block->m_byObject) + 7) / 8;
        // Checked before the subtraction, since the unsigned budget would wrap round below zero,
        // and before any memory is taken.
        if (static_cast<size_t>(block->m_nByteLength) > sizes.budget)
            throw records::RecordFormatError("the read blocks of screen " + std::to_string(m_wID)
                                             + " ask for more memory than the runtime gives them");
        sizes.budget -= static_cast<size_t>(block->m_nByteLength);
        block->m_buffer.assign(static_cast<size_t>(block->m_nByteLength), 0);
        m_readBlocks.push_back(std::move(block));
    }
}

CRunReadBlock* CRunScreen::FindReadBlock(int n, int port) const
{
    // The port is tested first, so n counts down only on matching blocks: in a list of ports 1, 1,
    // 2, 2, n = 1 with port 2 finds the last one.
    for (const auto& block : m_readBlocks)
        if (block->m_nPort == port && n-- == 0)
            return block.get();
    return nullptr;
}

CRunReadBlock* CRunScreen::NextReadBlock(const CRunReadBlock* block) const
{
    bool passed = false;
    for (const auto& b : m_readBlocks) {
        if (passed && b->m_nPort == block->m_nPort)
            return b.get();
        // Updated after the test, so a block never follows itself, which would keep
        // CRunReadBlock::Read on the same buffer. A block that is not in this list has no
        // successor.
        passed = passed || b.get() == block;
    }
    return nullptr;
}
