// What every part and statement class promises about its ports, as a list
// of the promises a unit breaks (empty when it keeps them all): it answers
// as many port captions as its port count, each port 0 to count - 1 has a
// value and a link, the value's address names the port again, and the port
// after the last is no port.
#pragma once

#include <string>
#include <vector>

#include "editor/model/Unit.h"

inline std::vector<std::string> PortContractFailures(CUnit& unit)
{
    std::vector<std::string> failures;
    const int count = unit.GetPortCount();
    std::vector<PortInfo> infos;
    unit.GetPortInfo(infos);
    if (static_cast<int>(infos.size()) != count)
        failures.push_back("port count " + std::to_string(count) + ", captions " + std::to_string(infos.size()));
    for (int port = 0; port < count; ++port) {
        int* value = nullptr;
        LinkRecord* link = nullptr;
        if (!unit.GetPort(port, &value, &link) || !value || !link) {
            failures.push_back("port " + std::to_string(port) + " answers no value and link");
            continue;
        }
        if (unit.PortIndexOf(value) != port)
            failures.push_back("the value of port " + std::to_string(port) + " is indexed as port "
                               + std::to_string(unit.PortIndexOf(value)));
    }
    if (unit.GetPort(count, nullptr, nullptr))
        failures.push_back("port " + std::to_string(count) + " answers past the count");
    return failures;
}
