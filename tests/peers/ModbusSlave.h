// A Modbus RTU slave for driver tests, built on libmodbus: it serves a map
// of coils and holding registers in memory on the master side of a
// pseudo-terminal, whose slave side the runtime opens as its COM port. It
// can answer late, answer with an exception or stay silent, per request.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "peers/PseudoTerminal.h"

struct _modbus;
struct _modbus_mapping_t;

namespace testing_support {

class ModbusSlave {
public:
    enum class Mode { Answer, Silent, Exception };
    static constexpr int kElements = 1000; // coils and registers 0 to 999 (register numbers 1 to 1000)

    // Serves slave address `address` on `line`, which must outlive the slave.
    ModbusSlave(PseudoTerminal& line, int address);
    ~ModbusSlave();
    ModbusSlave(const ModbusSlave&) = delete;
    ModbusSlave& operator=(const ModbusSlave&) = delete;

    bool IsRunning() const { return m_context != nullptr; }

    // How the next requests are met, one mode each in turn; then `Answer`.
    void Script(std::vector<Mode> modes);
    // Every answer is sent this late.
    void SetDelay(std::chrono::milliseconds delay) { m_delayMs = static_cast<int>(delay.count()); }
    // The exception code of an exception reply (2: illegal data address by default).
    void SetExceptionCode(int code) { m_exceptionCode = code; }

    // The map at protocol addresses (register number - 1).
    uint16_t Register(int address) const;
    void SetRegister(int address, uint16_t value);
    bool Coil(int address) const;
    void SetCoil(int address, bool value);

    // The function codes of the requests received, in order.
    std::vector<int> Functions() const;
    bool WaitForRequests(size_t count, std::chrono::milliseconds limit) const;

private:
    void Run();
    Mode NextMode();

    PseudoTerminal& m_line;
    _modbus* m_context = nullptr;
    _modbus_mapping_t* m_map = nullptr;
    mutable std::mutex m_lock;
    std::deque<Mode> m_script;
    std::vector<int> m_functions;
    std::atomic<int> m_delayMs{0};
    std::atomic<int> m_exceptionCode{2};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace testing_support
