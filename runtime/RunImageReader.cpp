#include "runtime/RunImageReader.h"

#include "common/records/RecordError.h"

platform::ByteReader ReaderAtOffset(std::span<const uint8_t> image, uint32_t offset, const std::string& what)
{
    if (offset > image.size())
        throw platform::TruncatedInput(what + " at offset " + std::to_string(offset) + " lies outside the "
                                       + std::to_string(image.size()) + " bytes of the image");
    platform::ByteReader in(image);
    in.skip(offset);
    return in;
}

void RunRecordBudget::Take(size_t bytes, const std::string& what)
{
    if (bytes > m_left)
        throw records::RecordFormatError(what + " takes bytes that other records of the image took already");
    m_left -= bytes;
}
