// Writes the default part templates of the sample catalogue, the files that
// each panel's hmi.ini names under [UnitTempPath]:
//
//   velt_part_templates <template folder>
//
// Text.kmt (a static text), DynamicText.kmt (a text showing the characters of
// PFW words 0 on) and DigitalDisplay.kmt (a number display linked to a read
// part of PFW word 0), so that one click places a linked display; and the
// default screens that [EtcTempPath] "Screen" names, DefaultScreen1.stp for
// the 320 x 240 panel and DefaultScreen2.stp for the 800 x 480 one, each a
// white screen with a title text; and DefaultWindow.stp, the 100 x 80 window
// with a single frame that [EtcTempPath] "Window" names.
//
// The alarm and print windows: AlarmTrigger.kmt and PrintTrigger.kmt, the
// triggers that [UnitTempPath] "TempName18" and "TempName23" name (a group
// whose first member is the Call Window statement of the window and whose
// first attached part is the pulse statement holding the pop period, its
// permit linked to the register, PSB bit 0); AlarmWindow.stp and
// PrintWindow.stp, the windows that [EtcTempPath] "AlarmWindowName" and
// "PrintWindowName" name, each with a title and a Close key whose release
// action closes the window by its id.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include "common/records/PanelMemory.h"
#include "editor/model/ModelPluginServices.h"
#include "editor/project/Pic.h"
#include "editor/project/ProjectSettings.h"
#include "editor/parts/UnitGroup.h"
#include "editor/parts/UnitKey.h"
#include "editor/parts/UnitNop.h"
#include "editor/parts/UnitText.h"
#include "editor/statements/UnitActEdge.h"
#include "editor/statements/UnitActWindow.h"
#include "editor/variables/UnitVarRead.h"
#include "platform/Files.h"

namespace {

std::unique_ptr<CUnitText> NewText(int width, int height)
{
    auto text = std::make_unique<CUnitText>();
    text->m_rect = {0, 0, width, height};
    text->CommitRect();
    return text;
}

// A read part of element 0 of a panel memory area.
std::unique_ptr<CUnitVarRead> PanelRead(uint8_t unitType, uint8_t object, uint8_t dataType)
{
    auto read = std::make_unique<CUnitVarRead>();
    read->m_addr.IsOut = 0;
    read->m_addr.UnitType = unitType;
    read->m_addr.ObjectType = object;
    read->m_addr.DataType = dataType;
    read->m_addr.SegValue = {0};
    read->SyncFieldLinks();
    return read;
}

// A text whose display content is linked to a read part of PFW word 0.
std::unique_ptr<CUnitText> LinkedToPfw(int mode, int width, int height)
{
    std::unique_ptr<CUnitText> text = NewText(width, height);
    text->m_nMode = mode;
    text->m_linkValue.var = text->AppendAttached(PanelRead(kUnitRegister, kObjectPFW, kDataWord));
    return text;
}

// Writes `part` as a template. A template that a tool places takes the
// number of its [UnitTempPath] key as its kind (at version 0): that is what
// makes the screen view place it with its own size at a click.
bool Write(const std::filesystem::path& file, CUnit& part, int templateNumber = CUnit::kNoKind)
{
    part.m_nKind = templateNumber;
    const platform::FileResult written = platform::WriteFileAtomic(file.string(), TemplateToBytes(part));
    if (!written)
        std::fprintf(stderr, "%s\n", written.error.c_str());
    return static_cast<bool>(written);
}

// The default screen of a panel of `width` x `height`, written as
// <folder>/DefaultScreen<id>.stp.
bool WriteScreen(const std::filesystem::path& folder, int id, int width, int height)
{
    CPic pic(PicDefaults{width, height, 0xFFFFFF});
    pic.m_nId = id;
    std::unique_ptr<CUnitText> title = NewText(120, 16);
    title->m_rect = {8, 8, 120, 16};
    title->CommitRect();
    pic.m_units.push_back(std::move(title));
    return pic.SaveTemplate(folder.string(), "DefaultScreen", static_cast<uint16_t>(id), kProjectFormatVersion);
}

// The default window, written as <folder>/DefaultWindow.stp.
bool WriteWindow(const std::filesystem::path& folder)
{
    CPic pic(PicDefaults{100, 80, 0xFFFFFF});
    pic.m_nId = 0;
    pic.m_byFrame = CPic::kFrameSingle;
    return pic.SaveTemplateFile((folder / "DefaultWindow.stp").string(), 0, kProjectFormatVersion);
}

// A trigger that opens window `windowId` while PSB bit 0 is on.
std::unique_ptr<CUnit> Trigger(int windowId)
{
    auto trigger = std::make_unique<CUnitGroup>();
    auto call = std::make_unique<CUnitActCall>();
    call->m_nValue = windowId;
    call->m_rect = {0, 0, 16, 16};
    trigger->AppendMember(std::move(call));
    auto pop = std::make_unique<CUnitActPulse>();
    pop->m_nValue = 0; // no repeated pop
    pop->m_linkPermit.var = pop->AppendAttached(PanelRead(kUnitBit, kObjectPSB, kDataBit));
    trigger->AppendAttached(std::move(pop));
    trigger->m_rect = {0, 0, 16, 16};
    trigger->CommitRect();
    return trigger;
}

// A window of `width` x `height` with a title and, last, its Close key,
// written as <folder>/<name>.stp.
bool WriteTriggeredWindow(const std::filesystem::path& folder, const char* name, int width, int height)
{
    CPic pic(PicDefaults{width, height, 0xFFFFFF});
    pic.m_nId = 0;
    pic.m_byFrame = CPic::kFrameSingle;
    std::unique_ptr<CUnitText> title = NewText(width - 16, 16);
    title->m_rect = {8, 8, width - 16, 16};
    title->m_strText = name;
    title->CommitRect();
    pic.m_units.push_back(std::move(title));
    auto key = std::make_unique<CUnitKey>();
    key->m_rect = {width - 56, height - 28, 48, 20};
    for (int look = 0; look < 2; ++look) {
        std::unique_ptr<CUnitText> text = NewText(48, 20);
        text->m_rect = key->m_rect;
        text->m_strText = "Close";
        text->CommitRect();
        key->AppendMember(std::move(text));
    }
    key->AppendMember(std::make_unique<CUnitNop>()); // pressed: nothing
    auto close = std::make_unique<CUnitActWnd>();     // released: the window closes
    close->m_byAct = CUnitActWnd::kClose;
    key->AppendMember(std::move(close));
    key->CommitRect();
    pic.m_units.push_back(std::move(key));
    return pic.SaveTemplateFile((folder / (std::string(name) + ".stp")).string(), 0, kProjectFormatVersion);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <template folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    try {
        std::filesystem::create_directories(folder);
        bool ok = Write(folder / "Text.kmt", *NewText(40, 16), 112);
        ok = Write(folder / "DynamicText.kmt", *LinkedToPfw(CUnitText::kModeText, 72, 16), 113) && ok;
        ok = Write(folder / "DigitalDisplay.kmt", *LinkedToPfw(CUnitText::kModeNumber, 72, 16), 116) && ok;
        ok = WriteScreen(folder, 1, 320, 240) && ok;
        ok = WriteScreen(folder, 2, 800, 480) && ok;
        ok = WriteWindow(folder) && ok;
        ok = Write(folder / "AlarmTrigger.kmt", *Trigger(61001)) && ok;
        ok = Write(folder / "PrintTrigger.kmt", *Trigger(62001)) && ok;
        ok = WriteTriggeredWindow(folder, "AlarmWindow", 160, 80) && ok;
        ok = WriteTriggeredWindow(folder, "PrintWindow", 200, 120) && ok;
        return ok ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
