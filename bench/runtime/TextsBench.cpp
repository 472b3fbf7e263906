// A full screen of the catalogue's QD10 panel (800 x 480) with 50 number
// displays of 8 digits and 20 character displays of 8 characters, drawn
// with fonts of 8 x 16 glyphs of the run data through the display cycle's
// frame function, half of them transparent; the time per cycle and its
// ratio to the plain blit of an LCD picture ("x_blit"); the goal is at
// most 5.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "BlitReference.h"
#include "common/SysParamLayout.h"
#include "common/records/RecordCodes.h"
#include "platform/Bytes.h"
#include "platform/Paths.h"
#include "runtime/RunContext.h"
#include "runtime/RunData.h"
#include "runtime/RunDisplayFrame.h"
#include "runtime/RunScreen.h"
#include "runtime/RunUnit.h"
#include "runtime/RunUnitFactory.h"
#include "tests/runtime/ProbeUnits.h"
#include "tests/runtime/RunPanelOfForm.h"
#include "tests/runtime/RunPayload.h"
#include "tests/runtime/RunRecordBuilder.h"

namespace {

namespace gui = platform::gui;
namespace code = records::DownloadCode;

const records::RecordForm kForm = records::RecordForm::Of(16, 24);
constexpr uint8_t kValueUnit = 0x70;
constexpr int kGlyphWidth = 8, kGlyphHeight = 16;

// 20 digit glyphs, then 96 ASCII glyphs, each 8 x 16 with a stroke of rows.
PayloadFont FontOf(int count)
{
    PayloadFont font{kGlyphHeight, 1, {}};
    Bytes bits(kGlyphHeight);
    for (int row = 0; row < kGlyphHeight; ++row)
        bits[static_cast<size_t>(row)] = static_cast<uint8_t>(row % 3 == 0 ? 0x7E : 0x42);
    for (int i = 0; i < count; ++i)
        font.glyphs.push_back({kGlyphWidth, bits, {}});
    return font;
}

// The common fields of a text at (x, y), 100 x 20, linked with unbound operands.
RunRecord& Common(RunRecord& r, int x, int y, bool transparent)
{
    r.Coord(x).Unbound().Coord(y).Unbound().Coord(20).Unbound().Coord(100).Unbound();
    r.U8(1).Unbound().U8(1).Unbound().Color(gui::Rgb(255, 255, 255)).Unbound();
    return r.U8(transparent ? 1 : 0).Unbound().Color(gui::Rgb(0, 0, 128)).Unbound();
}

// A number display of 8 digits with leading zeros, its value the child unit.
Bytes NumberRecord(int x, int y, bool transparent)
{
    RunRecord r(code::TextNumber, true, {RunRecord(kValueUnit)}, {}, kForm);
    Common(r, x, y, transparent);
    return r.U8(0).UnitRef(1).U8(0).U8(8).Unbound().U8(2).Unbound().U8(1).Unbound().U16(0);
}

// A character display of 8 characters from the ASCII font.
Bytes CharacterRecord(int x, int y, bool transparent)
{
    RunRecord r(code::TextCharacters, true, {RunRecord(kValueUnit)}, {}, kForm);
    Common(r, x, y, transparent);
    return r.U8(0).UnitRef(1).U8(8).U16(1).U16(0xFFFF);
}

void BM_TextsFrameQD10(benchmark::State& state)
{
    std::string folder = (std::filesystem::temp_directory_path() / "velt-bench-texts-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        state.SkipWithError("no scratch folder");
        return;
    }
    platform::SetProgramDirForTesting(folder);
    CRunData data;
    RunUnitRegistry registry;
    RegisterRunUnitClasses(registry);
    int next = 0;
    registry.Register(kValueUnit, [&next] {
        auto unit = std::make_unique<ValueUnit>();
        if (next++ < 50)
            unit->value.SetLong(12345678 + next);
        else
            unit->value.SetData(8, "Velt Run");
        return std::unique_ptr<CRunUnit>(std::move(unit));
    });
    std::string why;
    RunPayload payload;
    payload.Block32(sysparam::kPsbSize, 256);
    payload.Block32(sysparam::kPswSize, 200);
    payload.fonts = {FontOf(20), FontOf(96)};
    if (!data.SetPanel(PanelOfForm(kForm), {1024, 768}, why) || !data.Load(payload.Build(), registry, why)) {
        state.SkipWithError(why.c_str());
        platform::SetProgramDirForTesting("");
        std::filesystem::remove_all(folder);
        return;
    }
    CRunScreen screen(1, kLcdWidth, kLcdHeight);
    screen.m_crBackground = gui::Rgb(230, 230, 230);
    for (int i = 0; i < 70; ++i) {
        const int x = (i % 7) * 112, y = (i / 7) * 46;
        AddRecordPart(screen, i < 50 ? NumberRecord(x, y, i % 2 != 0) : CharacterRecord(x, y, i % 2 != 0), registry,
                      data);
    }
    RunScreenAgainstBlit(state, data, screen);
    screen.m_parts.clear();
    data.Clear();
    platform::SetProgramDirForTesting("");
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_TextsFrameQD10)->Unit(benchmark::kMicrosecond);

} // namespace
