/*
 * Computes a Wilson score interval, whose centre is pulled from the measured share towards one
 * half.
 */
#include "report/share_interval.hpp"

#include <algorithm>
#include <cmath>

namespace kestra::report {

Interval wilsonInterval(long successes, long trials) {
  const double n = static_cast<double>(trials), p = static_cast<double>(successes) / n, z2 = kZ95 * kZ95;
  const double denominator = 1 + z2 / n;
  const double centre = (p + z2 / (2 * n)) / denominator;
  const double half = kZ95 * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / denominator;
  // Rounding could step just outside 0..1. For 0 of 10, centre and half are both about 0.139,
  // giving 0 to 0.278.
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

}  // namespace kestra::report
