// SPDX-License-Identifier: MIT
#pragma once

#include <random>

// Where a sheet's random digits come from. The window reseeds it once per
// sheet and then draws; tests put in a source with a known sequence.
class TDigitSource
{
public:
    virtual ~TDigitSource() = default;
    virtual void Randomize() = 0;
    // A uniform integer from 0 to range - 1.
    virtual int Random(int range) = 0;
};

// Seeded from the clock at every Randomize.
class TClockDigitSource : public TDigitSource
{
public:
    void Randomize() override;
    int Random(int range) override;

private:
    std::mt19937 m_engine;
};
