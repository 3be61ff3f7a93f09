#pragma once
// The picture of a sweep: for each scenario, BLUE's and RED's win rates with
// their 95 % intervals against the swept value.
#include <string>

#include "results.hpp"

namespace kestra::lab {

// An SVG document; the study must have a sweep.
std::string plotSvg(const Study& study, const StudyResult& result);

}  // namespace kestra::lab
