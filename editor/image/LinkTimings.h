// Every time constant of a transfer in one record, with the values the
// panels are built for. Tests shorten them to keep time-out paths fast.
#pragma once

#include <chrono>

struct LinkTimings {
    using ms = std::chrono::milliseconds;

    ms readTimeout{2000};     // a probe's read time-out, the read constant
    ms readPerByte{3};        // added per byte asked to every read
    ms writePerByte{100};     // a block write's allowance per byte
    ms writeConstant{5000};   // and its constant
    ms writeByteLimit{1000};  // a single-byte write
    ms afterLink{500};        // the pause after the link command answered
    ms afterPrepare{500};     // the pause after the panel prepared for data
    ms afterFailedOpen{1000}; // the pause after a port failed to open
    ms qdStart{10000};        // a QD panel's answer to the start of a download
    ms runDataSize{10000};    // a QD panel's answer to the run-data size
};
