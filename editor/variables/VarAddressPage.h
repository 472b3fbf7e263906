// The address page's access to the variable parts: it reads a part's
// address, takes the edited one back (its field links follow the number of
// field values, a write part's value text comes with it) and offers the
// device-object tables of the open project.
#pragma once

// Registers the access with the address page; done again is harmless.
void InstallVarAddressPage();
