/*
 * Answers plug-in calls from the model alone by forwarding part and record work to free functions
 * and returning fixed neutral values for the rest. It also holds the pointer that selects the
 * services in use, and reads and writes part template files. Reading goes from path lookup through
 * TemplateFromBytes to BytesToUnit, and each stage gives a null unit on failure.
 */
#include "editor/model/ModelPluginServices.h"

#include <cstring>

#include "editor/model/UnitServices.h"
#include "platform/Files.h"
#include "platform/Paths.h"

// ---- Parts and records --------------------------------------------------------

std::unique_ptr<CUnit> ModelPluginServices::CloneUnit(const CUnit& unit)
{
    // The leading :: is needed: inside the class the plain name finds this method, which would
    // call itself without end.
    return ::CloneUnit(unit);
}

std::vector<uint8_t> ModelPluginServices::UnitToBytes(const CUnit& unit)
{
    return ::UnitToBytes(unit);
}

std::unique_ptr<CUnit> ModelPluginServices::BytesToUnit(std::span<const uint8_t> data, size_t& position)
{
    return ::BytesToUnit(data, position);
}

std::unique_ptr<CUnit> ModelPluginServices::LoadTemplateFile(const std::string& path)
{
    // No error string is passed, so the caller learns of a failure only through the null result.
    return ReadTemplateFile(path);
}

std::string ModelPluginServices::GetProgramDir()
{
    return platform::GetProgramDir();
}

// ---- What the open project answers (none in the model) ------------------------

ColorRef ModelPluginServices::GetInverseColor(ColorRef color)
{
    return (~color) & 0x00FFFFFFu;
}

void ModelPluginServices::DitherBitmap(PluginBitmap) {}

UnitView* ModelPluginServices::GetActiveView()
{
    return nullptr;
}

std::vector<ColorRef> ModelPluginServices::GetColorArray()
{
    return {};
}

std::string ModelPluginServices::GetSlaveDeviceIniPath()
{
    return {};
}

std::string ModelPluginServices::GetPanelPath()
{
    return {};
}

std::string ModelPluginServices::GetMainDeviceIniPath()
{
    return {};
}

int ModelPluginServices::GetColorBits()
{
    return 24;
}

int ModelPluginServices::GetRedLength()
{
    return 0;
}

int ModelPluginServices::GetGreenLength()
{
    return 0;
}

int ModelPluginServices::GetBlueLength()
{
    return 0;
}

const devopt::DeviceObjectList* ModelPluginServices::GetSlaveDeviceObjects()
{
    return nullptr;
}

const devopt::DeviceObjectList* ModelPluginServices::GetMainDeviceObjects()
{
    // An empty list rather than null, unlike the slave device's answer; it lives as long as this
    // object.
    return &m_noObjects;
}

const devopt::DeviceObjectList* ModelPluginServices::GetPanelObjects()
{
    return &m_noObjects;
}

void ModelPluginServices::QuantizeColor(ColorRef*) {}

int ModelPluginServices::NearestLevels16(uint8_t*, uint8_t*, uint8_t*, uint8_t*, uint8_t*, uint8_t*)
{
    return 0;
}

int ModelPluginServices::GetUserMode()
{
    return 0;
}

std::unique_ptr<CUnit> ModelPluginServices::LoadPictureFile(const std::string&)
{
    return nullptr;
}

// ---- The services in use -------------------------------------------------------

namespace {

PluginServices* g_services = nullptr;

} // namespace

PluginServices& GetPluginServices()
{
    // Built on the first call and kept until the program ends, so references to it stay valid.
    static ModelPluginServices own;
    return g_services ? *g_services : own;
}

void SetPluginServices(PluginServices* services)
{
    // Only the pointer is stored; a caller that destroys its services must first pass null or
    // another object.
    g_services = services;
}

// ---- Part template files ---------------------------------------------------------

std::unique_ptr<CUnit> ReadTemplateFile(const std::string& path, std::string* error)
{
    auto found = platform::FindCaseInsensitive(path);
    if (!found) {
        if (error)
            *error = "template file not found: " + path;
        return nullptr;
    }
    auto bytes = platform::ReadWholeFile(*found, error);
    if (!bytes)
        return nullptr;
    std::unique_ptr<CUnit> unit = TemplateFromBytes(*bytes, error);
    // Adds the path to the reason, as in "not a part template file: " and the file found.
    if (!unit && error)
        *error += ": " + *found;
    return unit;
}

std::vector<uint8_t> TemplateToBytes(const CUnit& unit)
{
    // Copies the counted size, which leaves out the literal's terminating zero.
    std::vector<uint8_t> bytes(kTemplateFileMagic, kTemplateFileMagic + kTemplateFileMagicSize);
    const std::vector<uint8_t> record = ::UnitToBytes(unit);
    bytes.insert(bytes.end(), record.begin(), record.end());
    return bytes;
}

std::unique_ptr<CUnit> TemplateFromBytes(std::span<const uint8_t> bytes, std::string* error)
{
    // The size test comes first so that memcmp never reads past a short buffer.
    if (bytes.size() < kTemplateFileMagicSize || std::memcmp(bytes.data(), kTemplateFileMagic, kTemplateFileMagicSize) != 0) {
        if (error)
            *error = "not a part template file";
        return nullptr;
    }
    size_t position = kTemplateFileMagicSize;
    std::unique_ptr<CUnit> unit = ::BytesToUnit(bytes, position, error);
    // BytesToUnit moves position to the end of the record. With 100 bytes and a record ending at
    // 90, the unit is discarded and the message reports 10.
    if (unit && position != bytes.size()) {
        if (error)
            *error = "the part template file goes on for " + std::to_string(bytes.size() - position)
                     + " bytes after its record";
        return nullptr;
    }
    return unit;
}
