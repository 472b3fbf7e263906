// The caller's side of the function library: loads function.so by absolute
// path from the program folder and offers each entry point as a method. When
// the library or an entry point is missing, a method answers "not there"
// (nothing, or false) and leaves everything it was given as it was, so the
// caller skips its step.
#pragma once

#include "outside/function/FunctionApi.h"

#include "platform/Library.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Export.h"

VELT_API_BEGIN

namespace function_api {

// A bitmap read by LoadDib; the buffers were allocated with malloc and the
// caller owns them (free() each).
struct LoadedDib {
    int32_t infoSize = 0;
    FunctionBitmapInfoHeader* info = nullptr;
    int32_t bitsSize = 0;
    uint8_t* bits = nullptr;
};

class FunctionLibrary {
public:
    // Loads function.so from `folder` (the program folder when empty); a
    // missing or broken library gives an object on which every method
    // answers "not there".
    explicit FunctionLibrary(const std::string& folder = {});
    ~FunctionLibrary();
    FunctionLibrary(const FunctionLibrary&) = delete;
    FunctionLibrary& operator=(const FunctionLibrary&) = delete;

    bool IsLoaded() const { return m_library != nullptr; }
    // Why the library did not load (empty when it did).
    const std::string& LoadError() const { return m_error; }
    // True when the entry point `decorated` resolves.
    bool Has(const char* decorated) const;
    // The entry point by name, null when missing: for callers that bind it themselves.
    template <class F> F* Bind(const char* decorated) const
    {
        return m_library ? m_library->Function<F>(decorated) : nullptr;
    }

    // The language folder name; nothing when not there or none is set.
    std::optional<std::string> GetVeltLanguage() const;
    // Fills `combo` with the panel's key names; nothing when not there.
    std::optional<int32_t> LoadKeyComboBox(FunctionTextList& combo, const std::string& panelFolder) const;
    // The panel's key names as a list; nothing when not there.
    std::optional<std::vector<std::string>> PanelKeyNames(const std::string& panelFolder) const;
    // The text of every key code (index = code, 255 = none); nothing when not there.
    std::optional<std::vector<std::string>> LoadAllKeyCode() const;
    // Fits `rect` to the picture's proportions; false (rect kept) when not there or refused.
    bool GetMaxRect(FunctionRect& rect, int32_t width, int32_t height) const;
    // Reads a BMP; nothing when not there or the file is refused.
    std::optional<LoadedDib> LoadDib(const std::string& path) const;
    // Decodes a JPEG into `picture` (null or a picture of this library, released
    // when replaced); false, picture kept, when not there or refused.
    bool LoadJPG(const std::string& path, FunctionPicture*& picture) const;
    // Moves the colour onto the palette; false (colour kept) when not there or the palette is empty.
    bool TransformPixel(uint8_t& red, uint8_t& green, uint8_t& blue, const std::vector<uint32_t>& palette) const;
    // The serial-settings dialog: 1 changed, 0 unchanged; nothing when not there.
    std::optional<int32_t> OnComInfoSet(FunctionComInfo& settings, void* parent) const;
    // The panel's colours from its hmi.ini; nothing when not there.
    std::optional<std::vector<uint32_t>> GetColorTable(const std::string& hmiIniPath) const;
    // The part and every unit below it; nothing when not there.
    std::optional<std::vector<FunctionUnit*>> GetSubUnit(FunctionUnit* part) const;
    // Hands one entry's trend parts over; the number held, nothing when not there.
    std::optional<int32_t> SetSaveObject(SaveObject which, const std::vector<FunctionUnit*>& parts) const;
    // The unit at the end of the path (null when the path leaves the tree);
    // nothing when not there. Paths deeper than 8 steps are refused (null).
    std::optional<FunctionUnit*> FindUnit(FunctionUnit* root, const std::vector<int32_t>& steps) const;
    // Registers the unit walk and the dialog; false when not there.
    bool SetUnitAccess(const FunctionUnitAccess* access) const;
    bool SetComInfoDialog(FunctionComInfoDialog dialog) const;

private:
    std::unique_ptr<platform::Library> m_library;
    std::string m_error;
};

} // namespace function_api

VELT_API_END
