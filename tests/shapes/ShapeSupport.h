// Helpers shared by the shape tests: byte vectors, projects on a chosen
// screen, and reading a shape back from its record.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "ShapeDownloads.h"
#include "editor/model/ProjectContext.h"
#include "editor/model/UnitRegistry.h"
#include "editor/model/UnitServices.h"
#include "platform/Bytes.h"
#include "support/DownloadUnits.h"
#include "support/RecordBytes.h"
#include "support/TestShape.h"
#include "support/ValueVar.h"

using Vec = ByteVec;
using ShapeVar = ValueVar<9302>;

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

// The part of class T read from a whole record, or none.
template <class T>
std::unique_ptr<T> ReadPart(const Vec& bytes, std::string* error = nullptr, const ProjectContext* project = nullptr)
{
    size_t pos = 0;
    auto unit = BytesToUnit(bytes, pos, project, error);
    if (!unit || pos != bytes.size() || !dynamic_cast<T*>(unit.get()))
        return nullptr;
    return std::unique_ptr<T>(static_cast<T*>(unit.release()));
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

