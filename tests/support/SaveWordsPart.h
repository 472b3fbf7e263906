// A part that keeps save words as a trend part does: it adds its PFW and PSW
// words to a download build's counters, then lets its members add theirs.
#pragma once

#include <cstdint>

#include "support/TreeParts.h"

inline constexpr int kTypeSaveWordsPart = 9703;

class SaveWordsPart : public TreePart {
public:
    SaveWordsPart() : TreePart(kTypeSaveWordsPart) {}
    SaveWordsPart(uint32_t pfw, uint32_t psw) : SaveWordsPart()
    {
        m_pfwWords = pfw;
        m_pswWords = psw;
    }
    std::string GetName() const override { return "SaveWordsPart"; }
    void SetTrendSaveObjects(TrendSaveCounters& counters) override
    {
        counters.pfwWords += m_pfwWords;
        counters.pswWords += m_pswWords;
        TreePart::SetTrendSaveObjects(counters);
    }

    uint32_t m_pfwWords = 0;
    uint32_t m_pswWords = 0;
};
