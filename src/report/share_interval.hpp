#pragma once
// The 95 % Wilson score interval of a share of trials: sound also near 0 %
// and 100 % and for few trials. Used by the report's win chances and by the
// laboratory's rates.
namespace kestra::report {

// The normal distribution's two-sided 95 % point.
inline constexpr double kZ95 = 1.959963984540054;

struct Interval {
  double low = 0;
  double high = 0;
};

// trials must be above 0.
Interval wilsonInterval(long successes, long trials);

}  // namespace kestra::report
