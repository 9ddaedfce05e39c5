/*
 * Applies a spin step in long long, so extremes clamp instead of overflowing.
 */
#include "tdspin.h"

#include <algorithm>

int StepTdNumber(int nNumber, int nDelta, int nMin, int nMax) {
    const long long nStepped = static_cast<long long>(nNumber) - nDelta;
    return static_cast<int>(std::clamp<long long>(nStepped, nMin, nMax));
}
