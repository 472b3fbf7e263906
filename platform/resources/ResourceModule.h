// The editor's resource module: the language library loaded at start, whose
// menus, accelerators, toolbars, pictures, dialog templates, combo-box lists
// and strings every part of the editor and every plug-in asks for by number.
//
// A language library is "<program folder>/<language folder>/language.so"; it
// exports `VeltResourceData`, which hands out one packed data block. The block
// is checked whole when the library is loaded; a truncated or corrupt block is
// refused. A lookup of an id the library lacks answers empty: an empty text, a
// null pointer or an empty list.
#pragma once

#include "platform/Library.h"
#include "platform/resources/ResourcePack.h"
#include "platform/resources/Resources.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Export.h"

VELT_API_BEGIN

namespace platform::res {

// The entry point of a language library.
constexpr const char* kResourceDataSymbol = "VeltResourceData";
using ResourceDataFunction = const unsigned char* (*)(unsigned* size);

class ResourceModule {
public:
    // Loads "<program folder>/<languageFolder>/language.so" (`programDir` empty:
    // the running program's folder). Nothing, with `error` set, when the
    // folder name is not a bare name, the library is missing, lacks the entry
    // point or carries a bad data block.
    static std::unique_ptr<ResourceModule> Load(std::string_view languageFolder, std::string* error = nullptr,
                                                const std::string& programDir = {});
    // Loads a language library by absolute path inside `folder`.
    static std::unique_ptr<ResourceModule> LoadPath(const std::string& path, const std::string& folder,
                                                    std::string* error = nullptr);
    // A module over a data block held in memory (the block is copied).
    static std::unique_ptr<ResourceModule> FromData(std::span<const uint8_t> block, std::string* error = nullptr);
    static std::unique_ptr<ResourceModule> FromSet(ResourceSet set);
    ~ResourceModule();

    // Strings.
    std::string String(int id) const;
    bool HasString(int id) const;
    std::vector<int> StringIds() const;
    // A command string's status-bar prompt (before the first "\n") and its
    // tooltip (after the last "\n"; empty when the string has no "\n").
    std::string Prompt(int id) const;
    std::string Tooltip(int id) const;

    const Menu* FindMenu(int id) const;
    // The pop-up of a context menu by its text ("UNIT", "PIC" ...).
    const MenuItem* FindPopup(int menuId, std::string_view text) const;
    const std::vector<Accelerator>& Accelerators(int id) const;
    // The command of a key with modifiers in table `id`; 0 when none.
    int AcceleratorCommand(int id, uint8_t modifiers, uint16_t key) const;
    const Toolbar* FindToolbar(int id) const;
    const Bitmap* FindBitmap(int id) const;
    const Bitmap* FindIcon(int id) const;
    const IconGroup* FindIconGroup(int id) const;
    // One picture of a toolbar's button strip: the picture of button `index`
    // (separators take none). Nothing when out of range.
    std::optional<Bitmap> ButtonPicture(int toolbarId, size_t index) const;

    // Dialog templates: the template itself, and the catalogue entry.
    std::optional<DialogTemplate> Dialog(int id) const;
    const DialogEntry* FindDialog(int id) const;
    std::vector<int> DialogIds() const;
    // The initial combo-box lists of a template, in order; one list by control.
    const std::vector<ComboList>& ComboLists(int dialogId) const;
    const ComboList* FindComboList(int dialogId, int controlId) const;

    const VersionInfo& Version() const { return m_set.version; }
    const ResourceSet& Set() const { return m_set; }

private:
    explicit ResourceModule(ResourceSet set) : m_set(std::move(set)) {}
    ResourceSet m_set;
    std::unique_ptr<Library> m_library;
};

// The process-wide resource module (the editor sets it at start; plug-ins
// read it). Null until one is set.
void SetResourceModule(std::shared_ptr<const ResourceModule> module);
std::shared_ptr<const ResourceModule> GetResourceModule();
// String `id` of the current module; empty when there is none or it lacks the id.
std::string ResString(int id);
// Dialog template `id` of the current module; an empty template of that id
// when there is none or it lacks the id.
DialogTemplate DialogOrEmpty(int id);

} // namespace platform::res

VELT_API_END
