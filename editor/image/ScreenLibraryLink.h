// The link of the screen library: the prebuilt Screenlib and StdAfx objects
// and the object f<n>.obj of every user function the build compiled, linked
// into a shared library that exports each function as f<n> and under the
// name the runtime looks up, _f<n>$12. Three variants:
//   Pc      the PC runtime of a PC panel: the host compiler links Code/Release
//           (Screenlib, StdAfx, then f<n>) into Code/Release/Screenlib.so;
//   PcOfQD  the PC runtime of a QD-series project: the host compiler links the
//           host objects of Code/Release (StdAfx, Screenlib) and the f<n> of
//           CeCode/Release into CeCode/ARMV4IDbg/Screenlib.so;
//   QDPanel a QD-series panel download: the cross compiler links CeCode/Release
//           (StdAfx, Screenlib, then f<n>) into Panel/QD10/EXE/Screenlib.so.
// The compiler driver reads its arguments from Link_Temp.txt of the user-code
// folder and runs there without a shell, its output in Link_Result.txt.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "editor/statements/UserCodeTools.h"

enum class LinkVariant { Pc, PcOfQD, QDPanel };

struct ScreenLibraryLink {
    LinkVariant variant = LinkVariant::Pc;
    std::string programDir;
    std::vector<uint32_t> numbers; // the build's function numbers, in order
    UserCodeTools tools;

    // The user-code folder the link runs in.
    std::string UserCodeDir() const;
    // The library it makes.
    std::string Output() const;
    // The objects, in the order they are linked.
    std::vector<std::string> Objects() const;
    // Everything Link_Temp.txt hands the compiler driver.
    std::vector<std::string> Arguments() const;

    // Deletes the previous output, writes Link_Temp.txt and runs the
    // compiler under the time limit. True when it ended well and the output
    // exists; otherwise false with the reason in `error`.
    bool Run(std::string& error) const;
};

// The library a QD-series panel receives: Panel/QD10/EXE/Screenlib.so.
std::string PanelScreenLibrary(const std::string& programDir);
