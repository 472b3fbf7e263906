// Process-wide values of the editor shell: the product name, the editor
// options read at start and the owner of the Edit commands.
#pragma once

#include <cstdint>
#include <string>

#include "editor/screen/EditorOptions.h"

// The version text shown in the About box and written into project files.
inline constexpr const char* kEditorVersion = "V2.A.1";
// The product name in front of the main frame's title (custom.dat [option]
// SoftWareName, at most 259 characters).
inline constexpr const char* kDefaultSoftwareName = "Vistrane";
inline constexpr size_t kMaxSoftwareName = 259;

// Reads the options from SoftWare.ini and Option.dat in `programDir`
// (missing files and keys give the defaults).
EditorOptions ReadEditorOptions(const std::string& programDir);

// The values themselves.
std::string& SoftwareName();
EditorOptions& Options();
EditFocus& EditFocusOwner();
