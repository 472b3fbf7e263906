#include "runtime/RunResources.h"

#include <span>

// Written by the language tool into the runtime's resource library.
extern "C" const unsigned char* VeltResourceData(unsigned* size);

std::unique_ptr<platform::res::ResourceModule> LoadRuntimeResources(std::string* error)
{
    unsigned size = 0;
    const unsigned char* data = VeltResourceData(&size);
    return platform::res::ResourceModule::FromData(std::span<const uint8_t>(data, size), error);
}
