// Helpers shared by the shape tests: byte vectors, projects on a chosen
// screen, and reading a shape back from its record.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "editor/model/ProjectContext.h"
#include "editor/model/UnitRegistry.h"
#include "editor/model/UnitServices.h"
#include "support/TestShape.h"
#include "support/ValueVar.h"

using Vec = std::vector<uint8_t>;
using ShapeVar = ValueVar<9302>;

inline Vec Concat(std::initializer_list<Vec> parts)
{
    Vec out;
    for (const Vec& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

inline Vec Le16(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8)}; }
inline Vec Le32(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; }
inline Vec F32(float f)
{
    uint32_t v = 0;
    static_assert(sizeof v == sizeof f);
    std::memcpy(&v, &f, sizeof v);
    return Le32(v);
}

inline const Vec kUnboundLink(8, 0xFF);

// The unit record of a part of `classType` with every base field at its
// default: 114 bytes.
inline Vec DefaultBaseRecord(int classType)
{
    return Concat({
        Le32(static_cast<uint32_t>(classType)), // class type
        {0x07, 0x00},                           // unit record version 7
        {0x00},                                 // attached count
        {0x00, 0x00},                           // member count
        {0x00, 0x00, 0x00, 0x00},               // attribute count
        {0x01},                                 // shown
        {0x00, 0x00, 0x00, 0x00},               // flags
        {0xFF, 0xFF, 0xFF, 0xFF},               // template kind -1
        {0x00},                                 // locked
        Vec(16, 0x00),                        // width, height, x, y
        Vec(8, 0x00),                         // link id, option
        {0x01, 0x00},                           // name: length 1, NUL
        {0x01},                                 // layout mode
        Vec(32, 0x00),                        // ratios
        kUnboundLink, kUnboundLink, kUnboundLink, kUnboundLink, // links X, Y, W, H
    });
}
inline constexpr size_t kBaseRecordSize = 114;

// The shapes' block of a record: what follows the unit record.
inline Vec BlockOf(const Vec& record)
{
    return Vec(record.begin() + kBaseRecordSize, record.end());
}

// The test shape class known to a registry of its own.
inline const UnitRegistry& ShapeClasses()
{
    static const UnitRegistry registry = [] {
        UnitRegistry r;
        r.Register<TestShape>(TestShape::kType);
        r.Register<ShapeVar>(9302);
        return r;
    }();
    return registry;
}

// The part read from a record, or none (the reason in `error`).
inline std::unique_ptr<CUnit> ReadUnit(const Vec& bytes, std::string* error = nullptr)
{
    size_t pos = 0;
    auto unit = BytesToUnit(bytes, pos, ShapeClasses(), error);
    if (unit && pos != bytes.size()) {
        if (error)
            *error = "read " + std::to_string(pos) + " of " + std::to_string(bytes.size()) + " bytes";
        return nullptr;
    }
    return unit;
}

inline std::unique_ptr<TestShape> ReadShape(const Vec& bytes, std::string* error = nullptr)
{
    auto unit = ReadUnit(bytes, error);
    if (!dynamic_cast<TestShape*>(unit.get()))
        return nullptr;
    return std::unique_ptr<TestShape>(static_cast<TestShape*>(unit.release()));
}

// A project whose panel has the background given, and optionally a palette.
inline std::unique_ptr<ProjectContext> ProjectOn(panel::ColorRef background,
                                                 std::vector<panel::ColorRef> palette = {})
{
    auto project = std::make_unique<ProjectContext>();
    panel::PanelSettings settings;
    settings.SetColorBits(palette.empty() ? 24 : palette.size() == 2 ? 1 : 8);
    settings.SetBackground(background);
    if (!palette.empty()) {
        std::vector<uint8_t> codes(palette.size());
        for (size_t i = 0; i < codes.size(); ++i)
            codes[i] = static_cast<uint8_t>(i);
        settings.SetPalette(std::move(palette), std::move(codes));
    }
    project->SetPanel(settings);
    return project;
}
