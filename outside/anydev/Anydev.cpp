// Anydev stand-in: the driver of device type 0, the catalogue's Modbus RTU
// PLC, speaking Modbus RTU through the runtime's serial port. The request's
// station is the slave address; register n is protocol address n - 1.
// Coils (object 0) are read with function 01 and written with 05 (one) and
// 15 (several); holding registers (object 1) are read with 03 and written
// with 06 (one) and 16 (several). The word order of a double word and the
// speed the inter-frame silence is timed at come from the device's ini
// (Device/<TypeName>/<TypeName>.ini [Communication] ExchangeWord,
// BigIsHighWord and BaudRate): the first register holds the high word
// unless BigIsHighWord is 1 (the higher register holds it), and
// ExchangeWord 1 swaps that again.
//
// A value decoded out of a screen's read block lies `field` elements (coils
// or registers) after the block's first one.
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "common/DriverEntries.h"
#include "outside/anydev/DeviceValues.h"
#include "outside/anydev/ModbusFrame.h"
#include "platform/IniFile.h"
#include "platform/Library.h"
#include "platform/Paths.h"

namespace {

constexpr int kDeviceType = 0;
constexpr int kDefaultBaud = 9600;

// What the runtime gave at _InitComRules@4, and the device's settings.
struct Rules {
    std::vector<BYTE> bytes;
    anydev::WordOrder order;
    int baud = kDefaultBaud;
};

std::mutex g_lock;
std::vector<std::unique_ptr<Rules>> g_rules; // freed at _TerminalComm@0
std::atomic<int> g_terminalCalls{0};
std::atomic<int> g_commonVersion{-1};       // what Common answered at the last call; 0 without a handle
std::atomic<int> g_rulesLength{-1};
std::atomic<int> g_rulesSum{0};

void ReadDeviceSettings(Rules& rules)
{
    const std::string folder = platform::JoinPath(platform::GetProgramDir(), "Device");
    const std::string name = platform::ReadIniString(platform::JoinPath(folder, "Device.ini"), "TypeName",
                                                     "Device" + std::to_string(kDeviceType));
    if (!platform::IsBareFileName(name))
        return;
    const platform::IniFile ini(platform::JoinPath(platform::JoinPath(folder, name), name + ".ini"));
    const bool exchange = ini.GetInt("Communication", "ExchangeWord", 0) != 0;
    const bool bigIsHigh = ini.GetInt("Communication", "BigIsHighWord", 0) != 0;
    rules.order.highWordFirst = bigIsHigh == exchange;
    rules.baud = ini.GetInt("Communication", "BaudRate", kDefaultBaud);
}

void NoteCommon(void* common)
{
    using Version = int();
    auto* version = common ? reinterpret_cast<Version*>(::dlsym(common, platform::MapSymbolName("_CommonVersion@0").c_str()))
                           : nullptr;
    g_commonVersion = version ? version() : 0;
}

int Read(CRunSerialPort& port, const RequestRecord& record, const anydev::Span& span, const Rules& rules,
         CRunValue& value)
{
    const bool coils = span.object == anydev::kCoils;
    if (span.quantity > (coils ? modbus::kMaxReadCoils : modbus::kMaxReadRegisters))
        return kDriverErrorReply;
    const uint8_t function = coils ? modbus::kReadCoils : modbus::kReadHoldingRegisters;
    const auto request = modbus::ShortRequest(static_cast<uint8_t>(record.station), function, span.address,
                                              static_cast<uint16_t>(span.quantity));
    std::vector<uint8_t> data;
    const int result = modbus::Exchange(port, request, rules.baud, data);
    if (result != kDriverDone)
        return result;
    const size_t expected = coils ? (static_cast<size_t>(span.quantity) + 7) / 8 : 2 * static_cast<size_t>(span.quantity);
    if (data.size() != expected)
        return kDriverNoReply;
    anydev::StoreValue(record, span, coils ? data : anydev::LineToWords(data), rules.order, value);
    return kDriverDone;
}

int Write(CRunSerialPort& port, const RequestRecord& record, const anydev::Span& span, const Rules& rules,
          const CRunValue& value)
{
    const bool coils = span.object == anydev::kCoils;
    if (span.quantity > (coils ? modbus::kMaxWriteCoils : modbus::kMaxWriteRegisters))
        return kDriverErrorReply;
    const auto elements = anydev::ElementsOf(record, span, value, rules.order);
    if (!elements)
        return kDriverErrorReply;
    const uint8_t slave = static_cast<uint8_t>(record.station);
    std::vector<uint8_t> request;
    if (span.quantity == 1 && coils)
        request = modbus::ShortRequest(slave, modbus::kWriteSingleCoil, span.address, (*elements)[0] & 1 ? 0xFF00 : 0);
    else if (span.quantity == 1)
        request = modbus::ShortRequest(slave, modbus::kWriteSingleRegister, span.address,
                                       static_cast<uint16_t>((*elements)[0] | (*elements)[1] << 8));
    else
        request = modbus::WriteRequest(slave, coils ? modbus::kWriteMultipleCoils : modbus::kWriteMultipleRegisters,
                                       span.address, static_cast<uint16_t>(span.quantity),
                                       coils ? *elements : anydev::WordsToLine(*elements));
    std::vector<uint8_t> echo;
    const int result = modbus::Exchange(port, request, rules.baud, echo);
    if (result != kDriverDone)
        return result;
    // The reply repeats the address and the value (one) or the quantity (several).
    return std::equal(echo.begin(), echo.end(), request.begin() + 2) ? kDriverDone : kDriverNoReply;
}

} // namespace

VELT_STDCALL(void*, InitComRules, 4, (const BYTE* rules))
{
    auto kept = std::make_unique<Rules>();
    if (rules) {
        uint32_t length = 0;
        std::memcpy(&length, rules, sizeof length);
        kept->bytes.assign(rules + 4, rules + 4 + length);
    }
    ReadDeviceSettings(*kept);
    int sum = 0;
    for (BYTE b : kept->bytes)
        sum += b;
    g_rulesLength = static_cast<int>(kept->bytes.size());
    g_rulesSum = sum;
    const std::lock_guard lock(g_lock);
    g_rules.push_back(std::move(kept));
    return g_rules.back().get();
}

VELT_STDCALL(int, CommDevice, 28,
             (CRunSerialPort * port, int /*station*/, RequestRecord* record, void* common, CRunValue* toWrite,
              CRunValue* read, void* rules))
{
    NoteCommon(common);
    static const Rules kNoRules;
    const Rules& settings = rules ? *static_cast<const Rules*>(rules) : kNoRules;
    if (!port || !record || !read)
        return kDriverErrorReply;
    const auto span = anydev::SpanOf(*record);
    if (!span || record->station < 0 || record->station > 247)
        return kDriverErrorReply;
    if (record->kind == kRequestWrite)
        return toWrite ? Write(*port, *record, *span, settings, *toWrite) : kDriverErrorReply;
    return Read(*port, *record, *span, settings, *read);
}

VELT_STDCALL(int, SetReadResut, 20,
             (RequestRecord * record, CRunValue* result, CRunReadBlock* block, int field, void* rules))
{
    if (!record || !result)
        return 0;
    result->Empty();
    static const Rules kNoRules;
    const Rules& settings = rules ? *static_cast<const Rules*>(rules) : kNoRules;
    const auto span = anydev::SpanOf(*record);
    if (!block || !span || field < 0)
        return 0;
    std::vector<uint8_t> bytes;
    if (span->object == anydev::kRegisters) {
        bytes.resize(2 * static_cast<size_t>(span->quantity));
        if (!block->Read(2 * field, bytes.data(), static_cast<int>(bytes.size())))
            return 0;
    } else {
        // The coils from bit `field` on, moved down to bit 0.
        const int shift = field % 8;
        std::vector<uint8_t> raw((static_cast<size_t>(shift + span->quantity) + 7) / 8 + 1);
        if (!block->Read(field / 8, raw.data(), static_cast<int>(raw.size()) - 1))
            return 0;
        bytes.resize((static_cast<size_t>(span->quantity) + 7) / 8);
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<uint8_t>((raw[i] >> shift) | (shift ? raw[i + 1] << (8 - shift) : 0));
        if (span->quantity % 8)
            bytes.back() &= static_cast<uint8_t>((1u << (span->quantity % 8)) - 1);
    }
    anydev::StoreValue(*record, *span, bytes, settings.order, *result);
    return 1;
}

VELT_STDCALL(void, TerminalComm, 0, ())
{
    ++g_terminalCalls;
    const std::lock_guard lock(g_lock);
    g_rules.clear();
}

// For the tests: 0 the calls of _TerminalComm@0, 1 what Common's version
// answered at the last _CommDevice@28 (0 without a handle, -1 before any),
// 2 the length of the last rules block given (-1 before any), 3 the sum of its bytes.
VELT_STDCALL(int, AnydevProbe, 4, (int what))
{
    switch (what) {
    case 0: return g_terminalCalls;
    case 1: return g_commonVersion;
    case 2: return g_rulesLength;
    case 3: return g_rulesSum;
    default: return 0;
    }
}
