// What the variable part tests share: hand-made device-object tables (the
// panel's PSB, PSW and PFW, a main device with bit, word and two-field
// objects, a second device with a bit object only), a variable unit giving
// a chosen value, and a download context on a 16-bit panel.
#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/model/DownloadBuild.h"
#include "editor/model/DownloadContext.h"
#include "editor/model/ProjectContext.h"
#include "editor/model/Unit.h"
#include "editor/model/UnitRegistry.h"
#include "editor/panel/DeviceObjects.h"
#include "editor/panel/PanelSettings.h"
#include "editor/variables/UnitVarRead.h"
#include "editor/variables/UnitVarWrite.h"
#include "platform/Bytes.h"
#include "support/ValueVar.h"

using Bytes = std::vector<uint8_t>;

inline constexpr int kTypeTestValue = 9201;

// Object numbers of the test device tables.
inline constexpr uint8_t kObjX = 3;   // main device bits, octal field
inline constexpr uint8_t kObjD = 5;   // main device words
inline constexpr uint8_t kObjDB = 7;  // main device words with a second field (".bit")
inline constexpr uint8_t kObjT = 9;   // main device words of three fields
inline constexpr uint8_t kObjM = 2;   // second device bits

inline devopt::DeviceObjectEntry Entry(const char* name, uint8_t kind, uint8_t id, uint8_t dataTypes,
                                       uint8_t bits, std::vector<std::pair<const char*, uint32_t>> fields)
{
    devopt::DeviceObjectEntry e;
    std::strncpy(e.record.name, name, sizeof e.record.name - 1);
    e.record.unitType = kind;
    e.record.objectId = id;
    e.record.dataTypes = dataTypes;
    e.record.bitLength = bits;
    for (const auto& [prefix, radix] : fields) {
        devopt::DeviceFieldRecord f;
        std::strncpy(f.prefix, prefix, sizeof f.prefix - 1);
        f.radix = radix;
        f.lowerIndex = 0;
        f.upperIndex = 0xFFFF;
        e.fields.push_back(f);
    }
    e.record.fieldCount = static_cast<uint32_t>(e.fields.size());
    return e;
}

// A unit that gives a chosen value when a link names it as its variable.
using TestValueUnit = ValueVar<kTypeTestValue>;

class VarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tables.panelObjects = {Entry("PSB", 0, 0, 1, 1, {{"", 10}}), Entry("PSW", 1, 1, 4 | 8 | 16, 16, {{"", 10}}),
                               Entry("PFW", 1, 2, 4 | 8 | 16, 16, {{"", 10}})};
        tables.mainObjects = {Entry("X", 0, kObjX, 1, 1, {{"", 8}}), Entry("D", 1, kObjD, 4 | 8 | 16, 16, {{"", 10}}),
                              Entry("DB", 1, kObjDB, 4, 16, {{"", 10}, {".", 16}}),
                              Entry("T", 1, kObjT, 4, 32, {{"", 10}, {"-", 10}, {"-", 10}})};
        tables.slaveObjects = {Entry("M", 0, kObjM, 1, 1, {{"", 10}})};
        tables.defaultStationNo = 3;
        VarEnvironment& env = project.devices;
        env.tables = &tables;
        env.slaveDeviceIniPath = "/nowhere/Slave.ini";
        settings.SetCoordBits(16);
        settings.SetColorBits(16);
        ports = DownloadPorts{};
    }
    void TearDown() override
    {
        ports = DownloadPorts{};
    }

    // A register address: kind, object, fields, on the main device unless
    // panel memory; a part of the fixture's project.
    template <class Part> std::unique_ptr<Part> Make(int isOut, uint8_t kind, uint8_t object, uint8_t dataType,
                                                     std::vector<uint32_t> fields, int comNO = kComMain)
    {
        auto part = std::make_unique<Part>(&project);
        part->m_addr.IsOut = isOut;
        part->m_addr.UnitType = kind;
        part->m_addr.ObjectType = object;
        part->m_addr.DataType = dataType;
        part->m_addr.SegValue = std::move(fields);
        part->m_addr.ComNO = comNO;
        part->m_addr.StationNO = 1;
        part->SyncFieldLinks();
        return part;
    }

    // The part's download record, with its size checked against the bytes.
    Bytes Download(CUnit& part)
    {
        DownloadContext ctx{PanelFormat(settings), build};
        platform::ByteWriter out;
        WritePartDownload(part, out, ctx);
        return out.take();
    }

    // A fixed read's port: loaded, with a request entry.
    void LoadPort(int port, downlib::DownUnitFn* downUnit, void* context = nullptr,
                  const PollTable& table = PollTable{nullptr, 0})
    {
        DownloadPort& p = *ports.Get(port);
        p.loaded = true;
        p.downUnit = downUnit;
        p.context = context;
        p.pollTable = table;
    }

    panel::DeviceObjectTables tables;
    panel::PanelSettings settings;
    ProjectContext project;             // the parts' project: the tables above, a second device
    DownloadBuild build;                // the build the parts' records are written for
    DownloadPorts& ports = build.ports;
};

