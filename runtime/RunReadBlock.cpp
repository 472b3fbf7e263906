/*
 * Reads a byte range as if the buffers of one port's read blocks were joined end to end, starting
 * in this block and following the screen's NextReadBlock. Without a screen only this block is
 * read.
 */
#include "common/RunReadBlock.h"

#include <algorithm>
#include <cstring>

#include "runtime/RunScreen.h"

CRunReadBlock::CRunReadBlock(int port, CRunScreen* owner) : m_nPort(port), m_pScreen(owner) {}

CRunReadBlock::~CRunReadBlock() = default;

int CRunReadBlock::Read(int offset, BYTE* destination, int count)
{
    if (offset < 0 || count < 0)
        return 0;
    const CRunReadBlock* block = this;
    size_t at = static_cast<size_t>(offset);
    size_t left = static_cast<size_t>(count);
    while (left > 0 && block) {
        const size_t size = block->m_buffer.size();
        if (at < size) {
            const size_t n = std::min(left, size - at);
            std::memcpy(destination, block->m_buffer.data() + at, n);
            destination += n;
            left -= n;
            at = 0;
        } else {
            // Offsets past a block carry on into the next: with 10-byte blocks, 14 becomes 4 in
            // the second.
            at -= size;
        }
        block = block->m_pScreen ? block->m_pScreen->NextReadBlock(block) : nullptr;
    }
    // Bytes that no block covers read as zero, and the answer is 0 although the bytes found are
    // already copied.
    std::memset(destination, 0, left);
    return left == 0 ? 1 : 0;
}
