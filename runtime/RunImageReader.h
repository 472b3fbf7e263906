// Readers over the run data's image: a record found by its offset, checked
// to start inside the image, and the bytes the records of one load take. A
// sound image holds every record once, so records that together take more
// bytes than the image holds are damaged offsets that point at one record
// again and again; the load stops there instead of copying it without end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/Bytes.h"

// A reader at `offset` of the image. An offset past the image raises
// platform::TruncatedInput naming `what` and the offset.
platform::ByteReader ReaderAtOffset(std::span<const uint8_t> image, uint32_t offset, const std::string& what);

class RunRecordBudget {
public:
    explicit RunRecordBudget(size_t imageSize) : m_left(imageSize) {}
    // Counts `bytes` more bytes of records; raises records::RecordFormatError
    // naming `what` once the records of the load take more than the image.
    void Take(size_t bytes, const std::string& what);

private:
    size_t m_left;
};
