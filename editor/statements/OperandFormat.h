// The value format codes and the value texts of the statement pages, shared
// with the runtime in common/ValueText.
#pragma once

#include "common/ValueText.h"
