// The plug-in services as far as the part model can answer them: copies of
// parts, records and template files, and the program folder. The
// application object derives from it and answers the panel, device and view
// operations of the open project; until then those answer "none".
#pragma once

#include "editor/model/PluginInterface.h"

class ModelPluginServices : public PluginServices {
public:
    ColorRef GetInverseColor(ColorRef color) override;
    void DitherBitmap(PluginBitmap bitmap) override;
    std::unique_ptr<CUnit> CloneUnit(const CUnit& unit) override;
    UnitView* GetActiveView() override;
    std::vector<uint8_t> UnitToBytes(const CUnit& unit) override;
    std::unique_ptr<CUnit> BytesToUnit(std::span<const uint8_t> data, size_t& position) override;
    std::unique_ptr<CUnit> LoadTemplateFile(const std::string& path) override;
    std::vector<ColorRef> GetColorArray() override;
    std::string GetSlaveDeviceIniPath() override;
    std::string GetPanelPath() override;
    std::string GetMainDeviceIniPath() override;
    int GetColorBits() override;
    int GetRedLength() override;
    int GetGreenLength() override;
    int GetBlueLength() override;
    std::string GetProgramDir() override;
    const devopt::DeviceObjectList* GetSlaveDeviceObjects() override;
    const devopt::DeviceObjectList* GetMainDeviceObjects() override;
    const devopt::DeviceObjectList* GetPanelObjects() override;
    void QuantizeColor(ColorRef* color) override;
    int NearestLevels16(uint8_t* r, uint8_t* g, uint8_t* b, uint8_t* ri, uint8_t* gi, uint8_t* bi) override;
    int GetUserMode() override;
    // None: the model has no picture part.
    std::unique_ptr<CUnit> LoadPictureFile(const std::string& path) override;

private:
    devopt::DeviceObjectList m_noObjects;
};

// The services handed to plug-ins: the application object once it has set
// itself (borrowed, it outlives every plug-in call), else the model's own.
PluginServices& GetPluginServices();
// Null gives the model's own services back.
void SetPluginServices(PluginServices* services);

// The magic that starts a part template file; one unit record follows it.
inline constexpr char kTemplateFileMagic[] = "ZIZOZATEMP";
inline constexpr size_t kTemplateFileMagicSize = 10;

// The bytes of a part template file holding `unit`: the magic, then its record.
std::vector<uint8_t> TemplateToBytes(const CUnit& unit);

// The part that the bytes of a part template file hold: none when they are
// shorter than the magic, start with other bytes, hold a record that cannot
// be read, or go on after the record (a damaged file); `error` then says why.
std::unique_ptr<CUnit> TemplateFromBytes(std::span<const uint8_t> bytes, std::string* error = nullptr);

// Reads a part template file: none when it cannot be read or
// TemplateFromBytes refuses its bytes; `error` then says why.
std::unique_ptr<CUnit> ReadTemplateFile(const std::string& path, std::string* error = nullptr);
