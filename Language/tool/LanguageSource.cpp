/*
 * Turns the text files of one language into a single ResourceSet, or throws instead of returning a
 * faulty one. CompileLanguage drives the work: each file is split into source lines, and one
 * reader per file adds its entries to the shared set, stopping at the first malformed statement.
 * Pictures come next, because the button strips are drawn from toolbars already in the set.
 * CheckResources runs last, since it compares entries that come from different files, and it
 * gathers its findings so that a translator sees them together. Readers of nested blocks walk the
 * lines by index and leave that index on the closing "end".
 */
#include "Language/tool/LanguageSource.h"

#include "Language/tool/Pictures.h"

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace language {

using namespace platform::res;

namespace {

// Guards the maps below, where a plain map[id] = value would silently replace an earlier entry. It
// only tests and inserts nothing, so the caller must store its entry afterwards for the next
// duplicate to be noticed.
template <class Map> void Claim(Map& map, int id, const SourceLine& line, const char* what)
{
    if (map.count(id))
        line.Fail(std::string("duplicate ") + what + " id " + std::to_string(id));
}

// ---- menus ----

std::vector<MenuItem> ReadMenuBody(const std::vector<SourceLine>& lines, size_t& i, const SourceLine& opener)
{
    // The index is shared with the caller by reference. On entry it stands on the opening line,
    // which the first ++i skips; on return it stands on the matching "end", which the caller's own
    // ++i then skips.
    std::vector<MenuItem> items;
    for (++i; i < lines.size(); ++i) {
        const SourceLine& line = lines[i];
        const std::string& word = line.Word(0, "a menu statement");
        if (word == "end")
            return items;
        MenuItem item;
        if (word == "item") {
            item.id = line.Number(1, "the command id");
            item.text = line.Text(2, "the item text");
        } else if (word == "separator") {
            // A separator keeps the default id and text; only the flag tells it apart from an
            // item.
            item.separator = true;
        } else if (word == "popup") {
            item.popup = true;
            item.text = line.Text(1, "the pop-up text");
            // The recursion consumes the nested lines and the inner "end", so the "end" seen next
            // at this level closes this level. The pop-up's own line goes along as opener, so an
            // unclosed pop-up is reported where it starts.
            item.items = ReadMenuBody(lines, i, line);
        } else {
            line.Fail("unknown menu statement \"" + word + "\"");
        }
        items.push_back(std::move(item));
    }
    // Reached only when the lines run out. The error names the opening line, as the end of the
    // file would not tell which menu was left open.
    opener.Fail("not closed by \"end\"");
}

// ---- accelerators ----

uint16_t KeyNumber(const SourceLine& line, const std::string& name)
{
    // These names are matched exactly, case included: "Enter" is known, "enter" is not.
    static const std::map<std::string, uint16_t> named{
        {"Backspace", key::Backspace}, {"Tab", key::Tab},         {"Enter", key::Return},
        {"Escape", key::Escape},       {"Space", key::Space},     {"PageUp", key::PageUp},
        {"PageDown", key::PageDown},   {"End", key::End},         {"Home", key::Home},
        {"Left", key::Left},           {"Up", key::Up},           {"Right", key::Right},
        {"Down", key::Down},           {"Insert", key::Insert},   {"Delete", key::Delete}};
    // A single letter or digit stands for its upper-case character code, so "a" and "A" give the
    // same key. This test comes before the function keys, so a lone "F" is the letter. The casts
    // keep negative char values away from isalnum and toupper, which are undefined for them.
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return static_cast<uint16_t>(std::toupper(static_cast<unsigned char>(name[0])));
    if (auto it = named.find(name); it != named.end())
        return it->second;
    // atoi stops at the first non-digit, so the name is rebuilt from the number and compared. "F5"
    // gives n = 5 and key::F1 + 4, while "F05" and "F5x" also give 5 but differ from "F5" and are
    // refused, as is "F13".
    if (name.size() >= 2 && name[0] == 'F') {
        int n = std::atoi(name.c_str() + 1);
        if (n >= 1 && n <= 12 && name == "F" + std::to_string(n))
            return static_cast<uint16_t>(key::F1 + n - 1);
    }
    line.Fail("unknown key \"" + name + "\"");
}

// Strips modifiers from the left until none remains, then resolves the rest as the key.
// "Ctrl+Shift+F5" sets two modifier bits and leaves "F5". The order of the modifiers does not
// matter, since they are combined as bits.
Accelerator ParseKeys(const SourceLine& line, const std::string& keys)
{
    Accelerator a;
    std::string rest = keys;
    for (;;) {
        size_t plus = rest.find('+');
        // A '+' in first place has no modifier before it, so "Ctrl++" leaves "+" for KeyNumber,
        // which refuses it as an unknown key.
        if (plus == std::string::npos || plus == 0)
            break;
        std::string modifier = rest.substr(0, plus);
        if (modifier == "Ctrl")
            a.modifiers |= mod::Ctrl;
        else if (modifier == "Alt")
            a.modifiers |= mod::Alt;
        else if (modifier == "Shift")
            a.modifiers |= mod::Shift;
        else
            break;
        // An unknown modifier leaves the loop before this cut. "Foo+A" therefore reaches KeyNumber
        // whole, and the error message shows the complete text.
        rest = rest.substr(plus + 1);
    }
    a.key = KeyNumber(line, rest);
    return a;
}

// ---- dialogs ----

struct ControlWord {
    // Maps a word of the source to a control kind. "combo" and "droplist" share ComboBox and
    // differ only in dropList, so code that tests the kind, such as the combo list check, covers
    // both.
    const char* word;
    ControlKind kind;
    bool dropList;
};
constexpr ControlWord kControlWords[] = {
    {"static", ControlKind::Static, false},         {"edit", ControlKind::Edit, false},
    {"button", ControlKind::PushButton, false},     {"defbutton", ControlKind::DefPushButton, false},
    {"check", ControlKind::CheckBox, false},        {"radio", ControlKind::RadioButton, false},
    {"groupbox", ControlKind::GroupBox, false},     {"combo", ControlKind::ComboBox, false},
    {"droplist", ControlKind::ComboBox, true},      {"listbox", ControlKind::ListBox, false},
    {"listview", ControlKind::ListView, false},     {"tree", ControlKind::TreeView, false},
    {"slider", ControlKind::Slider, false},         {"spin", ControlKind::Spin, false},
    {"progress", ControlKind::Progress, false},     {"scrollbar", ControlKind::ScrollBar, false},
    {"picture", ControlKind::Picture, false},       {"icon", ControlKind::Picture, false},
    {"tab", ControlKind::Tab, false},               {"custom", ControlKind::Custom, false},
};

// Words 1 to 7 are fixed by position: kind, id, text, x, y, width, height. Everything from word 8
// on is a flag, in any order. A new flag needs a branch in the chain below, or the line is
// refused.
DialogControl ParseControl(const SourceLine& line)
{
    DialogControl c;
    const std::string& word = line.Word(1, "a control kind");
    const ControlWord* found = nullptr;
    for (const ControlWord& w : kControlWords)
        if (word == w.word)
            found = &w;
    if (!found)
        line.Fail("unknown control kind \"" + word + "\"");
    c.kind = found->kind;
    c.dropList = found->dropList;
    c.id = line.Number(2, "the control id");
    c.text = line.Text(3, "the control text");
    c.x = line.Number(4, "x");
    c.y = line.Number(5, "y");
    c.cx = line.Number(6, "the width");
    c.cy = line.Number(7, "the height");
    // Every control starts as a visible child; "hidden" later takes the visible bit away again.
    c.style = style::Child | style::Visible;
    // The "class" flag advances i itself to take the following word as its value, so that word is
    // not read as a flag. Flags tied to one kind also test c.kind: "password" on a button matches
    // no branch and ends in the error.
    for (size_t i = 8; i < line.tokens.size(); ++i) {
        const std::string& flag = line.Word(i, "a control flag");
        if (flag == "class")
            c.className = line.Text(++i, "the control class");
        else if (flag == "tabstop")
            c.style |= style::TabStop;
        else if (flag == "group")
            c.style |= style::Group;
        else if (flag == "border")
            c.style |= style::Border;
        else if (flag == "disabled")
            c.style |= style::Disabled;
        else if (flag == "vscroll")
            c.style |= style::VScroll;
        else if (flag == "hscroll")
            c.style |= style::HScroll;
        else if (flag == "hidden")
            c.style &= ~style::Visible;
        else if (flag == "password" && c.kind == ControlKind::Edit)
            c.style |= edit_style::Password;
        else if (flag == "right" && c.kind == ControlKind::Edit)
            c.style |= edit_style::Right;
        else if (flag == "number" && c.kind == ControlKind::Edit)
            c.style |= edit_style::Number;
        else if (flag == "multiline" && c.kind == ControlKind::Edit)
            c.style |= edit_style::Multiline;
        else if (flag == "autohscroll" && c.kind == ControlKind::Edit)
            c.style |= edit_style::AutoHScroll;
        else if (flag == "ownerdrawfixed" && c.kind == ControlKind::ListBox)
            c.style |= list_style::OwnerDrawFixed;
        else if (flag == "hasstrings" && c.kind == ControlKind::ListBox)
            c.style |= list_style::HasStrings;
        else if (flag == "notify" && c.kind == ControlKind::ListBox)
            c.style |= list_style::Notify;
        else if (flag == "usetabstops" && c.kind == ControlKind::ListBox)
            c.style |= list_style::UseTabStops;
        else if (flag == "buttons" && c.kind == ControlKind::TreeView)
            c.style |= tree_style::HasButtons;
        else if (flag == "lines" && c.kind == ControlKind::TreeView)
            c.style |= tree_style::HasLines;
        else if (flag == "linesatroot" && c.kind == ControlKind::TreeView)
            c.style |= tree_style::LinesAtRoot;
        else
            line.Fail("unknown control flag \"" + flag + "\"");
    }
    // Can only be tested after the loop, because "class" may stand anywhere among the flags.
    if (c.kind == ControlKind::Custom && c.className.empty())
        line.Fail("a custom control names its class");
    return c;
}

// Turns the dialog's kind into its base style. Only a child depends on hasCaption, so the caption
// must have been read before this is called; popup and overlapped dialogs get a caption bar even
// when the text is empty.
uint32_t DialogStyle(const SourceLine& line, const std::string& kind, bool hasCaption)
{
    if (kind == "popup")
        return style::Popup | style::Caption | style::SysMenu | style::ModalFrame;
    if (kind == "child")
        return style::Child | (hasCaption ? style::Caption : 0);
    if (kind == "overlapped")
        return style::Overlapped | style::Caption | style::ModalFrame;
    line.Fail("unknown dialog kind \"" + kind + "\" (popup, child or overlapped)");
}

std::vector<SourceLine> ReadFrom(const std::string& dir, const char* name)
{
    // The path operator adds a separator where one is needed, so dir may be given with or without
    // a trailing slash.
    return ReadSourceFile((std::filesystem::path(dir) / name).string());
}

} // namespace

// Walks each '%' through the parts of a printf conversion in their fixed order: flags, width,
// precision, length, conversion letter. "%-5.2lf" is returned whole as one entry. A '*' for width
// or precision is not accepted, so "%*d" throws.
std::vector<std::string> FormatSpecifiers(const std::string& text, const std::string& where)
{
    std::vector<std::string> found;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%')
            continue;
        size_t j = i + 1;
        // Both characters are skipped together; otherwise the second '%' would be taken as the
        // start of a new conversion.
        if (j < text.size() && text[j] == '%') {
            i = j;
            continue;
        }
        // A space is a valid flag, so "100% sure" does not throw here but yields "% s".
        // CheckResources then reports it, unless the shared formats list the same specifier.
        while (j < text.size() && std::strchr("-+ #0", text[j]))
            ++j;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])))
            ++j;
        if (j < text.size() && text[j] == '.') {
            ++j;
            while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])))
                ++j;
        }
        while (j < text.size() && std::strchr("hlLzjt", text[j]))
            ++j;
        // The length test must come first, as a text ending in "%" or "%5" leaves j at
        // text.size().
        if (j >= text.size() || !std::strchr("diouxXeEfgGcsp", text[j]))
            throw SourceError(where + ": '%' starts no format conversion (write %% for a percent sign)");
        found.push_back(text.substr(i, j - i + 1));
        // Continue after the conversion letter; the loop's ++i steps past it.
        i = j;
    }
    return found;
}

void ReadStrings(const std::vector<SourceLine>& lines, ResourceSet& set)
{
    for (const SourceLine& line : lines) {
        int id = line.Number(0, "the string id");
        // Ids must fit in 16 bits, and 0 is not allowed.
        if (id < 1 || id > 0xFFFF)
            line.Fail("string id out of range");
        Claim(set.strings, id, line, "string");
        // Catches stray words after the text, which would otherwise be dropped without notice.
        if (line.tokens.size() != 2)
            line.Fail("a string line is: <id> \"text\"");
        set.strings[id] = line.Text(1, "the string text");
    }
}

void ReadMenus(const std::vector<SourceLine>& lines, ResourceSet& set)
{
    for (size_t i = 0; i < lines.size(); ++i) {
        const SourceLine& line = lines[i];
        if (!line.Is(0, "menu"))
            line.Fail("expected \"menu <id>\"");
        int id = line.Number(1, "the menu id");
        Claim(set.menus, id, line, "menu");
        // ReadMenuBody moves i to this menu's "end", so the next turn of the loop must find
        // another "menu" line or the end of the file.
        set.menus[id] = Menu{id, ReadMenuBody(lines, i, line)};
    }
}

void ReadAccelerators(const std::vector<SourceLine>& lines, ResourceSet& set)
{
    // The opener pointer doubles as the state: non-null means a table is open, and table is
    // meaningful only then. It points into lines, which is not changed here, so it stays valid
    // until the final check.
    int table = -1;
    const SourceLine* opener = nullptr;
    for (const SourceLine& line : lines) {
        if (line.Is(0, "accelerators")) {
            if (opener)
                line.Fail("accelerator table inside another");
            table = line.Number(1, "the table id");
            Claim(set.accelerators, table, line, "accelerator table");
            // Creates the entry at once, so that a table without accelerators still exists and a
            // second table with the same id is caught.
            set.accelerators[table];
            opener = &line;
        } else if (line.Is(0, "end")) {
            if (!opener)
                line.Fail("\"end\" without a table");
            opener = nullptr;
        } else {
            if (!opener)
                line.Fail("accelerator outside a table");
            Accelerator a = ParseKeys(line, line.Word(0, "the keys"));
            a.command = line.Number(1, "the command id");
            // Compares the parsed key and modifiers rather than the text, so "Ctrl+Shift+A" and
            // "Shift+Ctrl+a" count as duplicates. The same keys may appear in another table.
            for (const Accelerator& other : set.accelerators[table])
                if (other.key == a.key && other.modifiers == a.modifiers)
                    line.Fail("duplicate accelerator " + line.tokens[0].text);
            set.accelerators[table].push_back(a);
        }
    }
    if (opener)
        opener->Fail("not closed by \"end\"");
}

void ReadToolbars(const std::vector<SourceLine>& lines, ResourceSet& set)
{
    for (const SourceLine& line : lines) {
        if (!line.Is(0, "toolbar"))
            line.Fail("expected \"toolbar <id> <width>x<height> <command>...\"");
        Toolbar t;
        t.id = line.Number(1, "the toolbar id");
        Claim(set.toolbars, t.id, line, "toolbar");
        const std::string& size = line.Word(2, "the button size");
        // "16x15" gives width 16 and height 15. Both must lie between 1 and 64, which also bounds
        // the size of the strip drawn later for each button.
        if (std::sscanf(size.c_str(), "%dx%d", &t.buttonWidth, &t.buttonHeight) != 2 || t.buttonWidth < 1 ||
            t.buttonHeight < 1 || t.buttonWidth > 64 || t.buttonHeight > 64)
            line.Fail("button size is <width>x<height>");
        // The order of the ids is the order of the buttons. An id of 0 is kept here, but
        // ButtonStrip gives it no picture.
        for (size_t i = 3; i < line.tokens.size(); ++i)
            t.buttons.push_back(line.Number(i, "a command id"));
        set.toolbars[t.id] = std::move(t);
    }
}

void ReadDialogs(const std::vector<SourceLine>& lines, ResourceSet& set)
{
    for (size_t i = 0; i < lines.size(); ++i) {
        const SourceLine& head = lines[i];
        if (!head.Is(0, "dialog"))
            head.Fail("expected \"dialog <id> <kind> <width> <height> controls <n> [completed]\"");
        DialogEntry e;
        DialogTemplate& d = e.dialog;
        d.id = head.Number(1, "the dialog id");
        Claim(set.dialogs, d.id, head, "dialog");
        const std::string& kind = head.Word(2, "the dialog kind");
        d.cx = head.Number(3, "the width");
        d.cy = head.Number(4, "the height");
        if (!head.Is(5, "controls"))
            head.Fail("expected \"controls <n>\"");
        // Only recorded here. Whether the count fits the controls actually read is decided in
        // CheckResources.
        e.declaredControls = head.Number(6, "the control count");
        // The two optional words must come in this order. With "resizable completed", word 7 is
        // not "completed" but matches "resizable", which leaves "completed" over, and the length
        // test below refuses the line.
        size_t word = 7;
        e.completed = head.Is(word, "completed");
        if (e.completed)
            ++word;
        const bool resizable = head.Is(word, "resizable");
        if (resizable)
            ++word;
        if (head.tokens.size() > word)
            head.Fail("unexpected words after the control count");
        bool closed = false, fontSeen = false;
        // Testing closed first matters: once "end" is read, i must stay on it. Advancing again
        // would make the outer loop skip the head of the next dialog.
        while (!closed && ++i < lines.size()) {
            const SourceLine& line = lines[i];
            const std::string& word = line.Word(0, "a dialog statement");
            if (word == "end") {
                closed = true;
            } else if (word == "caption") {
                d.caption = line.Text(1, "the caption");
            } else if (word == "font") {
                d.fontName = line.Text(1, "the font name");
                d.fontSize = line.Number(2, "the point size");
                fontSeen = true;
            } else if (word == "control") {
                d.controls.push_back(ParseControl(line));
            } else {
                line.Fail("unknown dialog statement \"" + word + "\"");
            }
        }
        if (!closed)
            head.Fail("not closed by \"end\"");
        if (!fontSeen)
            head.Fail("names no font");
        // Computed after the body because the caption, which decides the style of a child dialog,
        // may stand on any line of it.
        d.style = DialogStyle(head, kind, !d.caption.empty()) | (resizable ? style::ThickFrame : 0);
        set.dialogs[d.id] = std::move(e);
    }
}

void ReadComboLists(const std::vector<SourceLine>& lines, ResourceSet& set)
{
    for (const SourceLine& line : lines) {
        if (!line.Is(0, "combo"))
            line.Fail("expected \"combo <dialog id> <control id> \"item\"...\"");
        // Whether the dialog and its combo box exist is not tested here, as that needs the
        // dialogs; CheckResources does it. Control ids need to be unique only within one dialog.
        int dialog = line.Number(1, "the dialog id");
        ComboList list;
        list.controlId = line.Number(2, "the control id");
        for (const ComboList& other : set.comboLists[dialog])
            if (other.controlId == list.controlId)
                line.Fail("duplicate combo list for control " + std::to_string(list.controlId));
        for (size_t i = 3; i < line.tokens.size(); ++i)
            list.items.push_back(line.Text(i, "a list item"));
        set.comboLists[dialog].push_back(std::move(list));
    }
}

void ReadVersion(const std::vector<SourceLine>& lines, ResourceSet& set)
{
    // Writes straight into the set's version. A repeated "fileversion", "productversion" or
    // "translation" overwrites the earlier one, while a repeated "value" name is an error.
    VersionInfo& v = set.version;
    for (const SourceLine& line : lines) {
        const std::string& word = line.Word(0, "a version statement");
        if (word == "fileversion" || word == "productversion") {
            uint16_t* parts = word == "fileversion" ? v.fileVersion : v.productVersion;
            // The four parts are separate words: "fileversion 1 2 0 7" fills parts[0] to parts[3]
            // with 1, 2, 0 and 7.
            for (int k = 0; k < 4; ++k)
                parts[k] = static_cast<uint16_t>(line.Number(static_cast<size_t>(k) + 1, "a version part"));
        } else if (word == "translation") {
            const std::string& hex = line.Word(1, "the translation");
            char* end = nullptr;
            v.translation = static_cast<uint32_t>(std::strtoul(hex.c_str(), &end, 16));
            // strtoul leaves end at the first character it could not use, so "12G45678" stops at
            // the G and is refused, although it has eight characters.
            if (hex.size() != 8 || *end)
                line.Fail("translation is eight hexadecimal digits");
        } else if (word == "value") {
            const std::string& key = line.Word(1, "the value name");
            if (v.values.count(key))
                line.Fail("duplicate version value " + key);
            v.values[key] = line.Text(2, "the value");
        } else {
            line.Fail("unknown version statement \"" + word + "\"");
        }
    }
}

std::map<int, std::vector<std::string>> ReadFormats(const std::vector<SourceLine>& lines)
{
    std::map<int, std::vector<std::string>> formats;
    for (const SourceLine& line : lines) {
        int id = line.Number(0, "the string id");
        if (formats.count(id))
            line.Fail("duplicate format line for string " + std::to_string(id));
        // Creates the entry even when no specifier follows, so a line holding only an id is kept
        // as an empty list and still counts for the duplicate and missing-text checks.
        std::vector<std::string>& list = formats[id];
        for (size_t i = 1; i < line.tokens.size(); ++i)
            list.push_back(line.Word(i, "a format specifier"));
    }
    return formats;
}

// Collects faults instead of throwing, so one run shows them all. Nothing in the set is changed.
std::vector<std::string> CheckResources(const ResourceSet& set, const std::map<int, std::vector<std::string>>& formats)
{
    std::vector<std::string> faults;
    for (const auto& [id, e] : set.dialogs) {
        size_t have = e.dialog.controls.size(), want = static_cast<size_t>(e.declaredControls);
        // An unfinished dialog may have fewer controls than declared but not more. With 8
        // declared, 5 controls pass while it is open and fail once it is marked completed; 9 fail
        // either way.
        if ((e.completed && have != want) || (!e.completed && have > want))
            faults.push_back("dialog " + std::to_string(id) + ": " + std::to_string(have) + " controls, the catalogue says " +
                             std::to_string(want) + (e.completed ? "" : " (not completed)"));
    }
    for (const auto& [dialogId, lists] : set.comboLists) {
        auto dialog = set.dialogs.find(dialogId);
        for (const ComboList& list : lists) {
            // Stays false when the dialog itself is missing, so both cases give the same message.
            // The kind must match too: a list for an edit control with the right id is a fault.
            bool found = false;
            if (dialog != set.dialogs.end())
                for (const DialogControl& c : dialog->second.dialog.controls)
                    found = found || (c.id == list.controlId && c.kind == ControlKind::ComboBox);
            if (!found)
                faults.push_back("combo list for control " + std::to_string(list.controlId) + " of dialog " +
                                 std::to_string(dialogId) + ", which has no such combo box");
        }
    }
    // Strings without a line in formats are expected to hold no conversion at all, so a "%d" in
    // such a string is a fault.
    static const std::vector<std::string> none;
    for (const auto& [id, text] : set.strings) {
        std::string where = "string " + std::to_string(id);
        try {
            auto expected = formats.find(id);
            const std::vector<std::string>& want = expected == formats.end() ? none : expected->second;
            std::vector<std::string> have = FormatSpecifiers(text, where);
            // Order and spelling both count, since printf arguments are matched by position: "%s
            // %d" differs from "%d %s", and "%2d" from "%d". A translation therefore cannot
            // reorder the values it shows.
            if (have != want) {
                auto join = [](const std::vector<std::string>& v) {
                    std::string s;
                    for (const std::string& x : v)
                        s += (s.empty() ? "" : " ") + x;
                    return s.empty() ? std::string("none") : s;
                };
                faults.push_back(where + ": format specifiers " + join(have) + ", the code fills in " + join(want));
            }
        } catch (const SourceError& e) {
            // A malformed '%' becomes one more entry in the list, and the remaining strings are
            // still checked.
            faults.push_back(e.what());
        }
    }
    // The opposite direction: the loop above visits only strings that exist, so a format line
    // whose string was left out of the translation is found here.
    for (const auto& [id, list] : formats)
        if (!set.strings.count(id))
            faults.push_back("string " + std::to_string(id) + " has format specifiers but no text");
    return faults;
}

ResourceSet CompileLanguage(const std::string& languageDir, const std::string& sharedDir,
                            std::vector<std::string>* warnings)
{
    ResourceSet set;
    ReadStrings(ReadFrom(languageDir, "strings.txt"), set);
    ReadMenus(ReadFrom(languageDir, "menus.txt"), set);
    ReadAccelerators(ReadFrom(languageDir, "accelerators.txt"), set);
    ReadToolbars(ReadFrom(languageDir, "toolbars.txt"), set);
    ReadDialogs(ReadFrom(languageDir, "dialogs.txt"), set);
    ReadComboLists(ReadFrom(languageDir, "combos.txt"), set);
    ReadVersion(ReadFrom(languageDir, "version.txt"), set);
    auto formats = ReadFormats(ReadFrom(sharedDir, "formats.txt"));

    PictureSource pictures = ReadPictures(ReadFrom(sharedDir, "pictures.txt"));
    // Copied rather than moved, because the loop below still reads pictures for its button
    // pictures and labels.
    set.bitmaps = pictures.bitmaps;
    set.icons = pictures.icons;
    set.iconGroups = pictures.iconGroups;
    for (const auto& [id, toolbar] : set.toolbars) {
        // The strip is stored under the toolbar's own id, so a bitmap already there would be
        // overwritten.
        if (set.bitmaps.count(id))
            throw SourceError("toolbar " + std::to_string(id) + ": a bitmap of the same id is drawn by hand");
        set.bitmaps[id] = ButtonStrip(pictures, toolbar);
        if (!warnings)
            continue;
        // Runs after ButtonStrip, which throws for a command with neither picture nor label. Each
        // command listed here therefore has a label.
        for (int command : CommandsWithoutPicture(pictures, toolbar))
            warnings->push_back("toolbar " + std::to_string(id) + ": command " + std::to_string(command) +
                                " has no button picture; its label is drawn instead");
    }

    std::vector<std::string> faults = CheckResources(set, formats);
    if (!faults.empty()) {
        // Joins the faults into one exception, with the count first and then one fault a line.
        std::string all = languageDir + ": " + std::to_string(faults.size()) + " fault(s):";
        for (const std::string& f : faults)
            all += "\n  " + f;
        throw SourceError(all);
    }
    return set;
}

std::vector<SourceLine> SourceLines(const std::string& text, const std::string& file)
{
    // Wraps the text in a stream so that the readers can be fed without a file on disk; file is
    // passed on as the name of the source.
    std::istringstream in(text);
    return ReadSourceStream(in, file);
}

} // namespace language
