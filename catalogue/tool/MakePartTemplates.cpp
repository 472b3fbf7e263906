// Writes the default part templates of the sample catalogue, the files that
// each panel's hmi.ini names under [UnitTempPath]:
//
//   velt_part_templates <template folder>
//
// Text.kmt (a static text), DynamicText.kmt (a text showing the characters of
// PFW words 0 on) and DigitalDisplay.kmt (a number display linked to a read
// part of PFW word 0), so that one click places a linked display.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include "common/records/PanelMemory.h"
#include "editor/model/ModelPluginServices.h"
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

bool Write(const std::filesystem::path& file, const CUnit& part)
{
    const platform::FileResult written = platform::WriteFileAtomic(file.string(), TemplateToBytes(part));
    if (!written)
        std::fprintf(stderr, "%s\n", written.error.c_str());
    return static_cast<bool>(written);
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
        bool ok = Write(folder / "Text.kmt", *NewText(40, 16));
        ok = Write(folder / "DynamicText.kmt", *LinkedToPfw(CUnitText::kModeText, 72, 16)) && ok;
        ok = Write(folder / "DigitalDisplay.kmt", *LinkedToPfw(CUnitText::kModeNumber, 72, 16)) && ok;
        return ok ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
