// The fixture of the conformance tests that read a part's record as the
// editor writes it at a catalogue panel: the record goes into a screen's
// list with a write of a PSW word behind it, both are read back to the last
// byte by the runtime's classes, and the write is run, which proves the
// reader of the part left the list at the next record.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "CataloguePanels.h"
#include "common/records/RecordFields.h"
#include "editor/model/DownloadBuild.h"
#include "editor/model/DownloadContext.h"
#include "editor/model/ProjectContext.h"
#include "platform/Bytes.h"
#include "platform/gui/testing/GuiTest.h"
#include "runtime/RunContext.h"
#include "runtime/RunData.h"
#include "runtime/RunUnit.h"
#include "runtime/RunUnitFactory.h"

class EditorRecordTest : public testing::TestWithParam<CataloguePanel> {
protected:
    using Bytes = std::vector<uint8_t>;
    static constexpr uint32_t kBehindWord = 500;
    static constexpr uint16_t kBehindValue = 0x5A5A;

    static void SetUpTestSuite() { platform::gui::testing::InitGuiTesting(); }

    void SetUp() override
    {
        UseCataloguePanel(GetParam(), project, format, data);
        data.Psb().Create(256);
        data.Psw().Create(1024);
        data.Pfw().Create(256);
        RegisterRunUnitClasses(registry);
        ctx.data = &data;
        ctx.tickCount = [this] { return now; };
    }

    Bytes Record(CUnit& part)
    {
        DownloadContext download{*format, build};
        download.images = &build.images;
        platform::ByteWriter out;
        WritePartDownload(part, out, download);
        return out.take();
    }

    // The part's record and the write behind it read back; the write run.
    template <class RunClass> RunClass& ReadBack(CUnit& part)
    {
        Bytes bytes = Record(part);
        code = bytes.at(0);
        mode = bytes.at(1);
        const size_t size = bytes.size();
        auto write = PswWrite(kBehindWord, kBehindValue);
        const Bytes behind = Record(*write);
        bytes.insert(bytes.end(), behind.begin(), behind.end());
        platform::ByteReader in(bytes);
        units.push_back(LoadTopLevelUnit(in, registry, data));
        EXPECT_EQ(in.position(), size) << "the record is read to its last byte";
        std::unique_ptr<CRunUnit> next = LoadTopLevelUnit(in, registry, data);
        EXPECT_EQ(in.position(), bytes.size());
        data.Psw().SetWord(kBehindWord, 0);
        EXPECT_EQ(next->Execute(&ctx, nullptr, nullptr), 1);
        EXPECT_EQ(Word(kBehindWord), kBehindValue) << "the write behind the record runs";
        auto* typed = dynamic_cast<RunClass*>(units.back().get());
        EXPECT_TRUE(typed) << "type byte " << int(code);
        if (!typed)
            throw std::runtime_error("another class");
        return *typed;
    }

    uint16_t Word(uint32_t n) { return static_cast<uint16_t>(data.Psw().GetWord(n)); }

    ProjectContext project;
    std::optional<PanelFormat> format; // over the project's panel
    DownloadBuild build;
    CRunData data;
    RunUnitRegistry registry;
    RunContext ctx;
    uint32_t now = 0; // the tick count the context answers
    std::vector<std::unique_ptr<CRunUnit>> units;
    uint8_t code = 0; // the type byte and mode byte of the last record read back
    uint8_t mode = 0;
};
