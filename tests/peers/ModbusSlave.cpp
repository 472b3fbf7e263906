/*
 * Runs a libmodbus RTU slave on a thread of its own. The constructor starts that thread only once
 * the context and the map are ready; the thread then records each accepted request's function
 * code, takes one mode from the script and replies or stays silent. Map, script and record are
 * shared with the test under one mutex, while the delay, exception code and stop flag are atomics.
 */
#include "peers/ModbusSlave.h"

#include <modbus.h>
#include <poll.h>

namespace testing_support {

namespace {

constexpr int kPollMs = 20;

} // namespace

ModbusSlave::ModbusSlave(PseudoTerminal& line, int address) : m_line(line)
{
    if (!line.IsOpen())
        return;
    // The pseudo-terminal is open already: libmodbus speaks on its master
    // through the descriptor and never opens or sets up a device itself.
    m_context = modbus_new_rtu("/dev/null", 9600, 'N', 8, 1);
    m_map = modbus_mapping_new(kElements, 0, kElements, 0);
    if (!m_context || !m_map || modbus_set_slave(m_context, address) != 0
        || modbus_set_socket(m_context, line.Master()) != 0) {
        if (m_map)
            modbus_mapping_free(m_map);
        if (m_context)
            modbus_free(m_context);
        // IsRunning tests this pointer, so a failed setup shows as not running, and the destructor
        // finds nothing left to free.
        m_context = nullptr;
        m_map = nullptr;
        return;
    }
    m_thread = std::thread(&ModbusSlave::Run, this);
}

ModbusSlave::~ModbusSlave()
{
    // The thread uses both the context and the map, so it must have ended before they are freed.
    // The descriptor stays with the pseudo-terminal, since modbus_free does not close it.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_map)
        modbus_mapping_free(m_map);
    if (m_context)
        modbus_free(m_context);
}

void ModbusSlave::Script(std::vector<Mode> modes)
{
    const std::lock_guard lock(m_lock);
    m_script.assign(modes.begin(), modes.end());
}

ModbusSlave::Mode ModbusSlave::NextMode()
{
    const std::lock_guard lock(m_lock);
    if (m_script.empty())
        return Mode::Answer;
    const Mode mode = m_script.front();
    m_script.pop_front();
    return mode;
}

uint16_t ModbusSlave::Register(int address) const
{
    const std::lock_guard lock(m_lock);
    return m_map->tab_registers[address];
}

void ModbusSlave::SetRegister(int address, uint16_t value)
{
    const std::lock_guard lock(m_lock);
    m_map->tab_registers[address] = value;
}

bool ModbusSlave::Coil(int address) const
{
    const std::lock_guard lock(m_lock);
    return m_map->tab_bits[address] != 0;
}

void ModbusSlave::SetCoil(int address, bool value)
{
    const std::lock_guard lock(m_lock);
    m_map->tab_bits[address] = value ? 1 : 0;
}

std::vector<int> ModbusSlave::Functions() const
{
    const std::lock_guard lock(m_lock);
    return m_functions;
}

bool ModbusSlave::WaitForRequests(size_t count, std::chrono::milliseconds limit) const
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (Functions().size() < count) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void ModbusSlave::Run()
{
    uint8_t query[MODBUS_RTU_MAX_ADU_LENGTH];
    while (!m_stop) {
        pollfd fd{m_line.Master(), POLLIN, 0};
        if (::poll(&fd, 1, kPollMs) <= 0 || !(fd.revents & POLLIN))
            continue;
        const int length = modbus_receive(m_context, query);
        if (length <= 0)
            continue; // a bad CRC, or a request for another slave
        // Reached only for a request accepted by this slave, so ignored traffic uses up no
        // scripted mode.
        const Mode mode = NextMode();
        {
            const std::lock_guard lock(m_lock);
            // Recorded before the reply, so WaitForRequests can return while the answer is still
            // unsent. Byte 0 of an RTU frame is the slave address and byte 1 the function code.
            m_functions.push_back(query[1]);
        }
        if (mode == Mode::Silent)
            continue;
        // Sleeping before the lock is taken lets the test read and change the map while an answer
        // is held back.
        if (m_delayMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(m_delayMs.load()));
        const std::lock_guard lock(m_lock);
        if (mode == Mode::Exception)
            modbus_reply_exception(m_context, query, static_cast<unsigned>(m_exceptionCode.load()));
        else
            modbus_reply(m_context, query, length, m_map);
    }
}

} // namespace testing_support
