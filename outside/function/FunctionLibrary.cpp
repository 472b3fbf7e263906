/*
 * Turns method calls into calls of the C entry points in function.so and their results back into
 * C++ values. The constructor opens the library once; each wrapper then looks up its entry point
 * through Bind when called, so one missing entry point does not disturb the others. Lists come
 * back through callbacks: the wrapper passes a struct pointing at a local vector, and the library
 * adds the elements one by one. An empty list is therefore a real answer, different from an empty
 * optional.
 */
#include "outside/function/FunctionLibrary.h"

namespace function_api {

namespace {

void ClearStrings(void* context)
{
    static_cast<std::vector<std::string>*>(context)->clear();
}
// Copies the text, so the library's pointer has to stay valid only during the call. A null text is
// stored as an empty string rather than skipped, which keeps later entries at their index;
// LoadAllKeyCode relies on index = code.
void AddString(void* context, const char* text)
{
    static_cast<std::vector<std::string>*>(context)->emplace_back(text ? text : "");
}
void AddColor(void* context, uint32_t color)
{
    static_cast<std::vector<uint32_t>*>(context)->push_back(color);
}
void AddUnit(void* context, FunctionUnit* unit)
{
    static_cast<std::vector<FunctionUnit*>*>(context)->push_back(unit);
}

// The sink points at `texts` itself, so the vector must stay in place until the entry point has
// returned.
FunctionTextList StringSink(std::vector<std::string>& texts)
{
    return FunctionTextList{&texts, &ClearStrings, &AddString};
}

} // namespace

FunctionLibrary::FunctionLibrary(const std::string& folder)
{
    m_library = platform::Library::Open(kLibraryName, folder, &m_error);
    if (m_library)
        m_error.clear();
}

FunctionLibrary::~FunctionLibrary() = default;

bool FunctionLibrary::Has(const char* decorated) const
{
    return m_library && m_library->Symbol(decorated) != nullptr;
}

std::optional<std::string> FunctionLibrary::GetVeltLanguage() const
{
    auto* fn = Bind<FunctionGetVeltLanguage>(kGetVeltLanguage);
    if (!fn)
        return std::nullopt;
    std::string buffer(256, '\0');
    FunctionText text{buffer.data(), static_cast<int32_t>(buffer.size()), 0};
    if (fn(&text) != 1)
        return std::nullopt;
    // The entry point reports the full length even when it cut the text. A 300-character name
    // gives length 300 against capacity 256, so the second call gets 301 bytes, one of them for
    // the terminator. If the text does not fit then either, nothing is returned rather than a cut
    // name.
    if (text.length >= text.capacity) {
        buffer.assign(static_cast<size_t>(text.length) + 1, '\0');
        text = FunctionText{buffer.data(), static_cast<int32_t>(buffer.size()), 0};
        if (fn(&text) != 1 || text.length >= text.capacity)
            return std::nullopt;
    }
    buffer.resize(static_cast<size_t>(text.length));
    return buffer;
}

std::optional<int32_t> FunctionLibrary::LoadKeyComboBox(FunctionTextList& combo, const std::string& panelFolder) const
{
    auto* fn = Bind<FunctionLoadKeyComboBox>(kLoadKeyComboBox);
    if (!fn)
        return std::nullopt;
    return fn(&combo, panelFolder.c_str());
}

std::optional<std::vector<std::string>> FunctionLibrary::PanelKeyNames(const std::string& panelFolder) const
{
    std::vector<std::string> names;
    FunctionTextList sink = StringSink(names);
    // Tests only that the entry point was there, not the count it returned: zero keys still give
    // an empty list.
    if (!LoadKeyComboBox(sink, panelFolder))
        return std::nullopt;
    return names;
}

std::optional<std::vector<std::string>> FunctionLibrary::LoadAllKeyCode() const
{
    auto* fn = Bind<FunctionLoadAllKeyCode>(kLoadAllKeyCode);
    if (!fn)
        return std::nullopt;
    std::vector<std::string> texts;
    FunctionTextList sink = StringSink(texts);
    fn(&sink);
    return texts;
}

bool FunctionLibrary::GetMaxRect(FunctionRect& rect, int32_t width, int32_t height) const
{
    auto* fn = Bind<FunctionGetMaxRect>(kGetMaxRect);
    return fn && fn(&rect, width, height) == 1;
}

std::optional<LoadedDib> FunctionLibrary::LoadDib(const std::string& path) const
{
    auto* fn = Bind<FunctionLoadDib>(kLoadDib);
    if (!fn)
        return std::nullopt;
    LoadedDib dib;
    if (fn(path.c_str(), &dib.infoSize, &dib.info, &dib.bitsSize, &dib.bits) == 0)
        return std::nullopt;
    return dib;
}

bool FunctionLibrary::LoadJPG(const std::string& path, FunctionPicture*& picture) const
{
    auto* fn = Bind<FunctionLoadJPG>(kLoadJPG);
    return fn && fn(path.c_str(), &picture) != 0;
}

bool FunctionLibrary::TransformPixel(uint8_t& red, uint8_t& green, uint8_t& blue,
                                     const std::vector<uint32_t>& palette) const
{
    auto* fn = Bind<FunctionTransformPixel>(kTransformPixel);
    FunctionPalette p{palette.data(), static_cast<int32_t>(palette.size())};
    return fn && fn(&red, &green, &blue, &p) == 1;
}

std::optional<int32_t> FunctionLibrary::OnComInfoSet(FunctionComInfo& settings, void* parent) const
{
    auto* fn = Bind<FunctionOnComInfoSet>(kOnComInfoSet);
    if (!fn)
        return std::nullopt;
    return fn(&settings, parent);
}

std::optional<std::vector<uint32_t>> FunctionLibrary::GetColorTable(const std::string& hmiIniPath) const
{
    auto* fn = Bind<FunctionGetColorTable>(kGetColorTable);
    if (!fn)
        return std::nullopt;
    std::vector<uint32_t> colors;
    FunctionColorList sink{&colors, &AddColor};
    fn(hmiIniPath.c_str(), &sink);
    return colors;
}

std::optional<std::vector<FunctionUnit*>> FunctionLibrary::GetSubUnit(FunctionUnit* part) const
{
    auto* fn = Bind<FunctionGetSubUnit>(kGetSubUnit);
    if (!fn)
        return std::nullopt;
    std::vector<FunctionUnit*> units;
    FunctionUnitList sink{&units, &AddUnit};
    fn(part, &sink);
    return units;
}

std::optional<int32_t> FunctionLibrary::SetSaveObject(SaveObject which, const std::vector<FunctionUnit*>& parts) const
{
    // The enum value is the index into kSaveObjectNames, so both must keep the same order.
    auto* fn = Bind<FunctionSetSaveObject>(kSaveObjectNames[static_cast<int>(which)]);
    if (!fn)
        return std::nullopt;
    return fn(parts.data(), static_cast<int32_t>(parts.size()));
}

std::optional<FunctionUnit*> FunctionLibrary::FindUnit(FunctionUnit* root, const std::vector<int32_t>& steps) const
{
    auto* fn = Bind<FunctionFindUnit>(kFindUnit);
    if (!fn)
        return std::nullopt;
    const std::vector<int32_t>& s = steps;
    // A variadic call has its argument count fixed at compile time, hence one call per path
    // length. The count passed must match the steps that follow, because the library reads exactly
    // that many. Steps {2, -1} lead to the root's second member, then to that unit's first
    // attached unit.
    switch (s.size()) {
    case 0: return fn(root, 0);
    case 1: return fn(root, 1, s[0]);
    case 2: return fn(root, 2, s[0], s[1]);
    case 3: return fn(root, 3, s[0], s[1], s[2]);
    case 4: return fn(root, 4, s[0], s[1], s[2], s[3]);
    case 5: return fn(root, 5, s[0], s[1], s[2], s[3], s[4]);
    case 6: return fn(root, 6, s[0], s[1], s[2], s[3], s[4], s[5]);
    case 7: return fn(root, 7, s[0], s[1], s[2], s[3], s[4], s[5], s[6]);
    case 8: return fn(root, 8, s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]);
    default: return static_cast<FunctionUnit*>(nullptr);
    }
}

// The library keeps this pointer, not a copy of the table, so the table must outlive its use
// there. Until one is registered, GetSubUnit gives an empty list and FindUnit a null unit.
bool FunctionLibrary::SetUnitAccess(const FunctionUnitAccess* access) const
{
    auto* fn = Bind<FunctionSetUnitAccessFn>(kSetUnitAccess);
    if (fn)
        fn(access);
    return fn != nullptr;
}

bool FunctionLibrary::SetComInfoDialog(FunctionComInfoDialog dialog) const
{
    auto* fn = Bind<FunctionSetComInfoDialogFn>(kSetComInfoDialog);
    if (fn)
        fn(dialog);
    return fn != nullptr;
}

} // namespace function_api
