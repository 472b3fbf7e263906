// A runtime panel whose run data has a chosen record form, without a panel
// ini: the form's coordinate width and colour depth, 320 x 240, up to 8 bits
// a palette of one grey level per index, at 16 bits 5, 6 and 5 component
// bits. The tests, the fuzzer and the benchmarks read their run data with it.
#pragma once

#include "common/records/RecordForm.h"
#include "runtime/RunPanelIni.h"

inline RunPanelIni PanelOfForm(const records::RecordForm& form)
{
    RunPanelIni panel;
    panel.coordBits = form.coordBytes * 8;
    panel.colorBits = form.colorBits;
    panel.redInLowBits = form.redInLowBits;
    panel.lcdWidth = panel.panelWidth = 320;
    panel.lcdHeight = panel.panelHeight = 240;
    if (form.colorBits <= 8)
        for (int i = 0; i < (1 << form.colorBits); ++i)
            panel.palette.push_back(platform::gui::Rgb(static_cast<uint8_t>(i), static_cast<uint8_t>(i),
                                                       static_cast<uint8_t>(i)));
    panel.paletteNumber = static_cast<int>(panel.palette.size());
    if (form.colorBits == 16) {
        panel.redLength = panel.blueLength = 5;
        panel.greenLength = 6;
    }
    return panel;
}
