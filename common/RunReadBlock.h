// CRunReadBlock: one cyclic read of a screen at run time, the registers its
// parts show, refreshed every display cycle. The device driver libraries
// read the block's bytes through its virtual operations; their order (Read,
// then the destructor) is the interface with those libraries and must not
// change. The PC runtime defines the operations.
#pragma once

#include <stdint.h>

#include <vector>

#include "common/Register.h"

class CRunRequest;
class CRunScreen;

class CRunReadBlock {
public:
    CRunReadBlock(int port, CRunScreen* owner);
    CRunReadBlock(const CRunReadBlock&) = delete;
    CRunReadBlock& operator=(const CRunReadBlock&) = delete;

    // 0: copies `count` bytes from `offset` of the block into `destination`.
    // The blocks of the screen's port from this one on count as one run of
    // bytes: what this block does not hold comes from the next block of the
    // same screen and port, from its first byte on; zeros behind the last.
    // Answers 1 when all `count` bytes were there, else 0 (also for a
    // negative offset or count, which copy nothing).
    virtual int Read(int offset, BYTE* destination, int count);
    // 1
    virtual ~CRunReadBlock();

    CRunRequest* m_pNode = nullptr; // the port's cyclic read of the block, once asked
    int m_nPort;                    // 1 download port, 2 PLC port
    BYTE m_byStation = 0;
    BYTE m_byObject = 0;            // the device's object id
    WORD m_wRegister = 0;           // first register
    int m_nByteLength = 0;          // (registers x bits of the object + 7) / 8
    WORD m_wField = 0;              // the second address field
    WORD m_wCount = 0;              // registers
    std::vector<BYTE> m_buffer;     // m_nByteLength bytes, zero-filled
    CRunScreen* m_pScreen;          // the screen that owns the block
};
