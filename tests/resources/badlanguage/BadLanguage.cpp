// A language library whose resource data stops inside the header.
namespace {
const unsigned char kTruncated[] = {'V', 'E', 'L', 'T', 'R', 'E', 'S', 0, 1, 0, 0, 0, 200, 0};
}

extern "C" __attribute__((visibility("default"))) const unsigned char* VeltResourceData(unsigned* size)
{
    if (size)
        *size = sizeof kTruncated;
    return kTruncated;
}
