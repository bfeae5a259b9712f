// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>

// Where a sheet's random digits come from. The window starts it once per
// sheet and then draws; tests put in a source with a known sequence.
class TDigitSource
{
public:
    virtual ~TDigitSource() = default;
    // Starts a new sheet of the pattern from a fresh seed.
    virtual void Randomize() = 0;
    // A uniform integer from 0 to range - 1.
    virtual int Random(int range) = 0;
    // The same for ranges up to the half million problems a pattern has,
    // without the small lean of Random towards some values.
    virtual int Uniform(int range) { return Random(range); }

    // Whether the sheets to come are divisions, their pattern and lesson
    // division's; part of what the digits follow from.
    virtual void SetDivision(bool /*division*/) { }
    // The pattern of the sheets to come; part of what the digits follow from.
    virtual void SetPattern(int /*pattern*/) { }
    // The lesson of the sheets to come (TLesson::Index()); part of it too.
    virtual void SetLesson(int /*lesson*/) { }
    // The decimal places of the sheets to come (TDecimals::Index()): they
    // name a sheet but leave its digits as they are.
    virtual void SetDecimals(int /*decimals*/) { }
    // The quotient's rule of the division sheets to come
    // (hissan::TQuotientRule::Index()); with the places, part of it too.
    virtual void SetQuotient(int /*quotient*/) { }
    // The review sheets to come (sheetcode::ReviewKey), or none: their kinds,
    // choices and fading in place of the pattern, lesson and places.
    virtual void SetReview(std::optional<uint64_t> /*key*/) { }
    // The next Randomize starts from this seed instead of a fresh one.
    virtual void UseSeed(uint64_t /*seed*/) { }
    // The seed the current sheet started from.
    virtual uint64_t Seed() const { return 0; }
};

// SplitMix64: a small generator whose every output is fixed by its seed, on
// every machine, compiler and library.
class TSplitMix64
{
public:
    explicit TSplitMix64(uint64_t seed)
        : m_state(seed)
    {
    }
    uint64_t Next();

private:
    uint64_t m_state;
};

// The digits of a sheet as a pure function of the generator's version, the
// pattern and a seed: the same sheet wherever the seed goes.
class TSeededDigitSource : public TDigitSource
{
public:
    // Changing how digits follow from a seed needs a new code version, so
    // that codes of the old one keep giving their old sheets.
    void Randomize() override;
    int Random(int range) override;
    int Uniform(int range) override;
    void SetDivision(bool division) override { m_division = division; }
    void SetPattern(int pattern) override { m_pattern = pattern; }
    void SetLesson(int lesson) override { m_lesson = lesson; }
    void SetDecimals(int decimals) override { m_decimals = decimals; }
    void SetQuotient(int quotient) override { m_quotient = quotient; }
    void SetReview(std::optional<uint64_t> key) override { m_review = key; }
    void UseSeed(uint64_t seed) override;
    uint64_t Seed() const override { return m_seed; }

    // A fresh seed from the system's entropy, below count.
    static uint64_t FreshSeed(uint64_t count);

private:
    bool m_division = false;
    int m_pattern = 0;
    int m_lesson = 0;
    int m_decimals = 0;
    int m_quotient = 0;
    std::optional<uint64_t> m_review;
    uint64_t m_seed = 0;
    bool m_seedGiven = false;
    TSplitMix64 m_stream {0};
};
