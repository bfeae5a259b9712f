// SPDX-License-Identifier: MIT
// Digit sources with a known sequence, for a window's builder.
#pragma once

#include "worksheet/DigitSource.h"

#include <QList>

#include <cstdint>
#include <utility>

// Draws that follow a script and then a fixed stream, each taken modulo the
// range asked for. It counts the draws and the reseedings, so a handler that
// makes new problems shows up as a new sheet.
class TSequenceDigitSource : public TDigitSource
{
public:
    explicit TSequenceDigitSource(QList<int> script = {}, uint64_t streamSeed = 1)
        : m_stream(streamSeed)
        , m_script(std::move(script))
    {
    }

    void Randomize() override
    {
        if (Randomizes++ == 0)
            DrawsBeforeFirstRandomize = Draws;
    }

    int Random(int range) override
    {
        const int n = Draws++;
        const uint64_t value = n < m_script.size() ? static_cast<uint64_t>(m_script.at(n)) : m_stream.Next();
        return static_cast<int>(value % static_cast<uint64_t>(range));
    }

    int Draws = 0;
    int Randomizes = 0;
    int DrawsBeforeFirstRandomize = -1;

private:
    TSplitMix64 m_stream;
    QList<int> m_script;
};
