// SPDX-License-Identifier: MIT
#include "Decimals.h"

#include <algorithm>

// Packs the decimal places of two factors into one index and back, and checks or trims such places
// against the digits a pattern has. Both limits are a factor's digit count capped at MaxPlaces, so
// DecimalsExist accepts exactly the places that FittedDecimals leaves unchanged.
TDecimals TDecimals::FromIndex(int index)
{
    index = std::clamp(index, 0, DecimalsCount - 1);
    // Undoes Index(), which counts in base 3: index 5 gives 5 / 3 = 1 and 5 % 3 = 2 places.
    return {index / (MaxPlaces + 1), index % (MaxPlaces + 1)};
}

int MultiplierDigits(const TPattern &pattern)
{
    // The highest drawn place decides, so a multiplier of a drawn tens digit and a fixed 0 still
    // counts as two digits.
    return pattern.Drawn[5] ? 3 : pattern.Drawn[4] ? 2 : 1;
}

bool DecimalsExist(const TPattern &pattern, TDecimals decimals)
{
    return decimals.Multiplicand >= 0 && decimals.Multiplier >= 0
        && decimals.Multiplicand <= std::min(TDecimals::MaxPlaces, MultiplicandDigits(pattern))
        && decimals.Multiplier <= std::min(TDecimals::MaxPlaces, MultiplierDigits(pattern));
}

TDecimals FittedDecimals(const TPattern &pattern, TDecimals decimals)
{
    return {std::clamp(decimals.Multiplicand, 0, std::min(TDecimals::MaxPlaces, MultiplicandDigits(pattern))),
        std::clamp(decimals.Multiplier, 0, std::min(TDecimals::MaxPlaces, MultiplierDigits(pattern)))};
}

bool PlacesEndInDigits(const TPattern &pattern, TLesson lesson, TDecimals decimals)
{
    const std::array<bool, 6> drawn = DrawnPlaces(pattern, lesson);
    return (decimals.Multiplicand == 0 || drawn[0]) && (decimals.Multiplier == 0 || drawn[3]);
}
