/*
 * Loads a language library, unpacks its resource block into a ResourceSet and answers lookups by
 * id from that set. Load builds the path, LoadPath opens the library and fetches the block, and
 * FromData unpacks it; a failure at any stage gives null and a reason. One module at a time is
 * shared with the whole process through SetResourceModule and GetResourceModule, which the free
 * functions at the end use for their lookups.
 */
#include "platform/resources/ResourceModule.h"

#include "platform/Library.h"
#include "platform/Paths.h"

#include <algorithm>
#include <mutex>

namespace platform::res {

namespace {

void SetError(std::string* error, const std::string& text)
{
    if (error)
        *error = text;
}

// Gives a pointer into the map itself, or null for an unknown id. The Find methods pass it on, so
// their results are valid only while the module lives; a caller must hold its shared_ptr for as
// long as it uses them.
template <class Map> const typename Map::mapped_type* FindIn(const Map& map, int id)
{
    auto it = map.find(id);
    return it == map.end() ? nullptr : &it->second;
}

// Guards the pointer g_module, not the module's contents, which are shared as const.
std::mutex g_moduleMutex;
std::shared_ptr<const ResourceModule> g_module;

} // namespace

ResourceModule::~ResourceModule() = default;

std::unique_ptr<ResourceModule> ResourceModule::Load(std::string_view languageFolder, std::string* error,
                                                     const std::string& programDir)
{
    // The name becomes one path component below, so anything but a bare file name is turned down
    // before a path is built.
    if (!IsBareFileName(languageFolder)) {
        SetError(error, "language folder name refused: \"" + std::string(languageFolder) + "\"");
        return nullptr;
    }
    std::string base = programDir.empty() ? GetProgramDir() : programDir;
    return LoadPath(JoinPath(JoinPath(base, languageFolder), "language.so"), base, error);
}

std::unique_ptr<ResourceModule> ResourceModule::LoadPath(const std::string& path, const std::string& folder,
                                                         std::string* error)
{
    // Collects the inner reason, which is wrapped in a message naming the stage that failed. The
    // caller's error is written only on failure.
    std::string why;
    std::unique_ptr<Library> library = Library::OpenPath(path, folder, &why);
    if (!library) {
        SetError(error, "language library not loaded: " + why);
        return nullptr;
    }
    auto data = library->Function<const unsigned char*(unsigned*)>(kResourceDataSymbol);
    if (!data) {
        SetError(error, "language library " + library->path() + " has no " + kResourceDataSymbol);
        return nullptr;
    }
    unsigned size = 0;
    const unsigned char* block = data(&size);
    if (!block) {
        SetError(error, "language library " + library->path() + " hands out no resource data");
        return nullptr;
    }
    std::unique_ptr<ResourceModule> module = FromData({block, size}, &why);
    if (!module) {
        SetError(error, "language library " + library->path() + " refused: " + why);
        return nullptr;
    }
    // The module takes over the library only once unpacking has succeeded; on the earlier returns
    // the local pointer releases it.
    module->m_library = std::move(library);
    return module;
}

std::unique_ptr<ResourceModule> ResourceModule::FromData(std::span<const uint8_t> block, std::string* error)
{
    // Only ResourceError becomes a null result with a text; other exceptions, such as a failed
    // allocation, reach the caller.
    try {
        return FromSet(UnpackResources(block));
    } catch (const ResourceError& e) {
        SetError(error, e.what());
        return nullptr;
    }
}

std::unique_ptr<ResourceModule> ResourceModule::FromSet(ResourceSet set)
{
    return std::unique_ptr<ResourceModule>(new ResourceModule(std::move(set)));
}

std::string ResourceModule::String(int id) const
{
    // An unknown id and a stored empty string both give an empty result; HasString tells them
    // apart.
    const std::string* text = FindIn(m_set.strings, id);
    return text ? *text : std::string();
}

bool ResourceModule::HasString(int id) const { return m_set.strings.count(id) != 0; }

std::vector<int> ResourceModule::StringIds() const
{
    std::vector<int> ids;
    ids.reserve(m_set.strings.size());
    for (const auto& entry : m_set.strings)
        ids.push_back(entry.first);
    return ids;
}

std::string ResourceModule::Prompt(int id) const
{
    std::string text = String(id);
    // Without a newline, find gives npos and the whole text is the prompt. "Open a file\nOpen"
    // gives "Open a file" here and "Open" from Tooltip.
    return text.substr(0, text.find('\n'));
}

std::string ResourceModule::Tooltip(int id) const
{
    std::string text = String(id);
    // Searches from the end, so "a\nb\nc" gives "c", while Prompt gives "a". A text without a
    // newline has no tooltip.
    size_t at = text.rfind('\n');
    return at == std::string::npos ? std::string() : text.substr(at + 1);
}

const Menu* ResourceModule::FindMenu(int id) const { return FindIn(m_set.menus, id); }

const MenuItem* ResourceModule::FindPopup(int menuId, std::string_view text) const
{
    const Menu* menu = FindMenu(menuId);
    if (!menu)
        return nullptr;
    // Looks at the menu's top level only, and the text must match exactly. The first match wins.
    for (const MenuItem& item : menu->items)
        if (item.popup && item.text == text)
            return &item;
    return nullptr;
}

const std::vector<Accelerator>& ResourceModule::Accelerators(int id) const
{
    // A static empty table lets the method return a reference for an unknown id too.
    static const std::vector<Accelerator> none;
    const auto* table = FindIn(m_set.accelerators, id);
    return table ? *table : none;
}

int ResourceModule::AcceleratorCommand(int id, uint8_t modifiers, uint16_t key) const
{
    // Modifiers must be equal as a whole, so extra bits prevent a match. The result 0 means that
    // no entry matched.
    for (const Accelerator& a : Accelerators(id))
        if (a.modifiers == modifiers && a.key == key)
            return a.command;
    return 0;
}

const Toolbar* ResourceModule::FindToolbar(int id) const { return FindIn(m_set.toolbars, id); }
const Bitmap* ResourceModule::FindBitmap(int id) const { return FindIn(m_set.bitmaps, id); }
const Bitmap* ResourceModule::FindIcon(int id) const { return FindIn(m_set.icons, id); }
const IconGroup* ResourceModule::FindIconGroup(int id) const { return FindIn(m_set.iconGroups, id); }

// Cuts one button's picture out of the bitmap stored under the toolbar's own id. Gives nothing if
// either resource is missing, the index is out of range or the entry is 0, since such entries have
// no picture.
std::optional<Bitmap> ResourceModule::ButtonPicture(int toolbarId, size_t index) const
{
    const Toolbar* toolbar = FindToolbar(toolbarId);
    const Bitmap* strip = FindBitmap(toolbarId);
    if (!toolbar || !strip || index >= toolbar->buttons.size() || toolbar->buttons[index] == 0)
        return std::nullopt;
    // Entries of 0 take no room in the strip, so only the non-zero ones before the index are
    // counted. With buttons {10, 0, 11} and index 2 the slot is 1; at a width of 16 the picture
    // spans columns 16 to 31.
    size_t slot = static_cast<size_t>(
        std::count_if(toolbar->buttons.begin(), toolbar->buttons.begin() + static_cast<long>(index),
                      [](int b) { return b != 0; }));
    int w = toolbar->buttonWidth, h = toolbar->buttonHeight;
    // The strip must hold the whole slot, so slot 1 at width 16 needs at least 32 columns;
    // otherwise the loop below would read past its edge.
    if (strip->height < h || static_cast<size_t>(strip->width) < (slot + 1) * static_cast<size_t>(w))
        return std::nullopt;
    Bitmap picture{w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            picture.pixels[static_cast<size_t>(y) * w + x] = strip->pixel(static_cast<int>(slot) * w + x, y);
    return picture;
}

std::optional<DialogTemplate> ResourceModule::Dialog(int id) const
{
    const DialogEntry* entry = FindDialog(id);
    if (!entry)
        return std::nullopt;
    // Returns a copy, which the caller may change and keep after the module is gone; FindDialog
    // gives the stored entry instead.
    return entry->dialog;
}

const DialogEntry* ResourceModule::FindDialog(int id) const { return FindIn(m_set.dialogs, id); }

std::vector<int> ResourceModule::DialogIds() const
{
    std::vector<int> ids;
    for (const auto& entry : m_set.dialogs)
        ids.push_back(entry.first);
    return ids;
}

const std::vector<ComboList>& ResourceModule::ComboLists(int dialogId) const
{
    static const std::vector<ComboList> none;
    const auto* lists = FindIn(m_set.comboLists, dialogId);
    return lists ? *lists : none;
}

const ComboList* ResourceModule::FindComboList(int dialogId, int controlId) const
{
    for (const ComboList& list : ComboLists(dialogId))
        if (list.controlId == controlId)
            return &list;
    return nullptr;
}

void SetResourceModule(std::shared_ptr<const ResourceModule> module)
{
    std::lock_guard lock(g_moduleMutex);
    // A replaced module lives on for as long as someone still holds a pointer from
    // GetResourceModule.
    g_module = std::move(module);
}

std::shared_ptr<const ResourceModule> GetResourceModule()
{
    std::lock_guard lock(g_moduleMutex);
    // The shared_ptr is copied while the lock is held, so the caller's module survives a later
    // SetResourceModule.
    return g_module;
}

DialogTemplate DialogOrEmpty(int id)
{
    // The local shared_ptr keeps the module alive during the lookup. With no module or no such
    // dialog, the caller gets a template that has the id, the default font and no controls.
    if (auto module = GetResourceModule())
        if (auto t = module->Dialog(id))
            return *t;
    DialogTemplate t;
    t.id = id;
    return t;
}

std::string ResString(int id)
{
    std::shared_ptr<const ResourceModule> module = GetResourceModule();
    return module ? module->String(id) : std::string();
}

} // namespace platform::res
