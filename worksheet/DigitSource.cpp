// SPDX-License-Identifier: MIT
#include "DigitSource.h"

#include <chrono>

void TClockDigitSource::Randomize()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    m_engine.seed(static_cast<std::mt19937::result_type>(ticks ^ (ticks >> 32)));
}

int TClockDigitSource::Random(int range)
{
    return std::uniform_int_distribution<int>(0, range - 1)(m_engine);
}
