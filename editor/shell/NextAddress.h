// The register after an address: the next number of its object's address
// fields, as the next alarm or print window's trigger takes it.
#pragma once

#include "common/records/AddressBlock.h"
#include "editor/panel/DeviceObjects.h"

// Steps `address` on by one: its object is the bit object (kind 0) of that
// number in the main-device list (a device address) or the panel list
// (panel memory); from the last field to the first, a value below the
// field's upper index gains one and the step ends, a value at or past it
// takes the field's lower index and carries to the field before. A carry
// out of the first field leaves every field at its lower index. An object
// that neither list knows leaves the address as it is.
void NextAddress(PlcAddress& address, const panel::DeviceObjectTables& tables);
