#pragma once
// Texts the laboratory prints, in one table, so that each language can have
// its own. Patterns carry their values as {1}, {2}, ... in argument order.
#include <initializer_list>
#include <string>
#include <string_view>

#include "report/report_texts.hpp"

namespace kestra::lab {

namespace labtext {

// Even contests.
inline constexpr std::string_view kEvenHeading = "Even contest: {1} ({2})   BLUE {3} against RED {4}\n";
inline constexpr std::string_view kEvenInterrupted =
    "INCOMPLETE: interrupted; the findings are those of the battles played.\n\n";
inline constexpr std::string_view kEvenBefore = "  as the scenario stands: {1} wins {2}: the weaker side\n";
inline constexpr std::string_view kEvenFound = "  closest to half found:  {1} wins {2}\n";
inline constexpr std::string_view kEvenConfirmed = "  confirmed on seeds {1}..{2}: {3} wins {4}\n";
inline constexpr std::string_view kEvenOptions =
    "  as kestra-lab options:{1}\n    (kestra-lab --runs {2} --seed {3}{1} {4} plays the confirming study)\n";
inline constexpr std::string_view kEvenSetup =
    "  on the setup screens (control mode, display time and kill chances as you like):\n";
inline constexpr std::string_view kSetupSide = "    {1}:";
inline constexpr std::string_view kSetupBaseHit = " \"{1}\" {2}, \"{3}\" {4}";
inline constexpr std::string_view kSetupBaseHitDefault = " \"{1}\" {2}";
inline constexpr std::string_view kSetupRule = "; \"{1}\" by {2}, {3}";
inline constexpr std::string_view kSetupDone = "; \"{1}\"\n";

}  // namespace labtext

inline std::string fillLabText(std::string_view pattern, std::initializer_list<std::string> values) {
  return report::text::fillText(pattern, values);
}

}  // namespace kestra::lab
