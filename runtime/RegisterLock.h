// The runtime's register lock: one for the whole run, given to every register
// area. It guards the read-modify-write of bit toggles (the timer bits) and
// the claim of worker slots; plain element reads and writes take no lock.
#pragma once

#include <mutex>

#include "common/Register.h"

class CRegisterLock : public std::mutex {};
