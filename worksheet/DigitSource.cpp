// SPDX-License-Identifier: MIT
#include "DigitSource.h"

#include "SheetCode.h"

#include <random>

uint64_t TSplitMix64::Next()
{
    uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

uint64_t TSeededDigitSource::FreshSeed(uint64_t count)
{
    std::random_device entropy;
    const uint64_t value = (static_cast<uint64_t>(entropy()) << 32) ^ entropy();
    return value % count;
}

void TSeededDigitSource::UseSeed(uint64_t seed)
{
    m_seed = seed;
    m_seedGiven = true;
}

void TSeededDigitSource::Randomize()
{
    if (m_review) {
        if (!m_seedGiven)
            m_seed = FreshSeed(sheetcode::ReviewSeedCount);
        m_seedGiven = false;
        // The key is below 2^40 and the seed below 2^16: each sheet its own stream.
        static_assert(sheetcode::ReviewSeedCount < (1U << 16), "a review seed takes 16 bits");
        m_stream = TSplitMix64(
            (static_cast<uint64_t>(sheetcode::ReviewVersion) << 56) ^ (*m_review << 16) ^ m_seed);
        return;
    }
    // A division's form: its places and quotient's rule, 0 for the whole numbers' sheets.
    const int form = m_division ? m_decimals * hissan::QuotientRuleCount + m_quotient : 0;
    if (!m_seedGiven) {
        sheetcode::TSheetId id;
        id.Version
            = m_division ? sheetcode::DivisionVersion : sheetcode::VersionFor(TLesson::FromIndex(m_lesson));
        id.Lesson = m_lesson;
        id.Decimals = m_decimals;
        id.Quotient = m_division ? m_quotient : 0;
        m_seed = FreshSeed(sheetcode::SeedsOf(id));
    }
    m_seedGiven = false;
    // Version, pattern, lesson, a division's form and seed together fix the
    // stream. A multiplication's version is the whole numbers' one: a
    // seed's problems are the same with points.
    const int version
        = m_division ? sheetcode::DivisionVersion : sheetcode::VersionFor(TLesson::FromIndex(m_lesson));
    m_stream = TSplitMix64((static_cast<uint64_t>(version) << 56) ^ (static_cast<uint64_t>(m_pattern) << 48)
        ^ (static_cast<uint64_t>(m_lesson) << 40) ^ (static_cast<uint64_t>(form) << 32) ^ m_seed);
}

int TSeededDigitSource::Random(int range)
{
    if (range <= 1)
        return 0;
    // The high 32 bits scaled to the range: exact integer arithmetic, no library distribution.
    const uint64_t high = m_stream.Next() >> 32;
    return static_cast<int>((high * static_cast<uint64_t>(range)) >> 32);
}

int TSeededDigitSource::Uniform(int range)
{
    if (range <= 1)
        return 0;
    // All 64 bits scaled to the range: no value is favoured by more than
    // range / 2^64.
    const auto scaled = static_cast<unsigned __int128>(m_stream.Next()) * static_cast<uint64_t>(range);
    return static_cast<int>(scaled >> 64);
}
