// The register objects of a simulated device as the runtime sizes its read
// blocks: Device/Device.ini [TypeName] Device<type> names the device, and
// Device/<name>.ini lists its objects ([Object] ObjectNumber, [Object<i>]
// ObjectID and bitlength).
#pragma once

#include <cstdint>
#include <map>
#include <string>

// Device/<name>.ini of the program folder for the device type, the name
// being Device/Device.ini [TypeName] Device<type>; empty without a name or
// for a name that is not a bare file name (it chooses the file opened).
std::string SimulatedDeviceIni(uint16_t deviceType);

// The bits of one register of each object id of the device type (the first
// object of an id wins); bit lengths outside 1 to 32 are left out. Empty for
// a type without a name or a device without its ini.
std::map<int, int> ReadDeviceObjectBits(uint16_t deviceType);
