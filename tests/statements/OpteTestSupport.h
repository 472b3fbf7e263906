// The two-operand statements as the tests make them: a compare, an
// arithmetic or a logic statement with its operator and operands.
#pragma once

#include <cstdint>
#include <memory>

#include "editor/statements/UnitActOpte.h"

inline std::unique_ptr<CUnitActOpte> MakeCompare(int format, uint8_t op, int left, int right)
{
    auto c = std::make_unique<CUnitActOpteCompare>();
    c->m_nFormat = format;
    c->m_byOperator = op;
    c->m_nValue = left;
    c->m_nRight = right;
    return c;
}

inline std::unique_ptr<CUnitActOpte> MakeGeneral(int leftFormat, int left, uint8_t op, int rightFormat, int right)
{
    auto g = std::make_unique<CUnitActOpteGeneral>();
    g->m_nLeftFormat = leftFormat;
    g->m_nValue = left;
    g->m_byOperator = op;
    g->m_nRightFormat = rightFormat;
    g->m_nRight = right;
    return g;
}

inline std::unique_ptr<CUnitActOpte> MakeLogic(uint8_t op, int left, int right)
{
    auto l = std::make_unique<CUnitActOpteLogic>();
    l->m_byOperator = op;
    l->m_nValue = left;
    l->m_nRight = right;
    return l;
}
