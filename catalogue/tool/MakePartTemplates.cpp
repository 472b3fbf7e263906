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
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include "common/records/PanelMemory.h"
#include "editor/model/ModelPluginServices.h"
#include "editor/project/Pic.h"
#include "editor/project/ProjectSettings.h"
#include "editor/parts/UnitText.h"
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

// A text whose display content is linked to a read part of PFW word 0.
std::unique_ptr<CUnitText> LinkedToPfw(int mode, int width, int height)
{
    std::unique_ptr<CUnitText> text = NewText(width, height);
    text->m_nMode = mode;
    auto read = std::make_unique<CUnitVarRead>();
    read->m_addr.IsOut = 0;
    read->m_addr.UnitType = kUnitRegister;
    read->m_addr.ObjectType = kObjectPFW;
    read->m_addr.DataType = kDataWord;
    read->m_addr.SegValue = {0};
    read->SyncFieldLinks();
    text->m_linkValue.var = text->AppendAttached(std::move(read));
    return text;
}

// Writes `part` as the template of `templateNumber` (the number of its
// [UnitTempPath] key): its kind is that number at version 0, which is what
// makes the screen view place it with its own size at a click.
bool Write(const std::filesystem::path& file, CUnit& part, int templateNumber)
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
        return ok ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
