#include "editor/model/BuildState.h"

BuildState g_BuildState;
