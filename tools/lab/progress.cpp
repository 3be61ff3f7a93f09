/*
 * Draws a text bar on standard error and redraws it as battles are finished. The constructor
 * starts the clock, update works out the rate and the time left from that start, and finish erases
 * the line. When the bar is not wanted or standard error is no terminal, both calls do nothing.
 */
#include "progress.hpp"

#include "lab_texts.hpp"

#include <unistd.h>

#include <cstdio>
#include <string>

namespace kestra::lab {

namespace {
constexpr int kBarCells = 30;
}  // namespace

ProgressBar::ProgressBar(std::size_t total, bool wanted)
    : total_(total), shown_(wanted && isatty(STDERR_FILENO)), start_(std::chrono::steady_clock::now()) {}

void ProgressBar::update(std::size_t done) {
  if (!shown_ || total_ == 0) return;
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  double rate = seconds > 0 ? static_cast<double>(done) / seconds : 0;
  // Multiplying before dividing keeps the fraction: 50 of 200 battles give 30 * 50 / 200 = 7
  // cells.
  int filled = static_cast<int>(kBarCells * done / total_);
  std::string bar(static_cast<std::size_t>(filled), '#');
  bar.resize(kBarCells, '.');
  std::string left =
      rate > 0 ? fillLabText(labtext::Id::secondsLeft,
                             {std::to_string(static_cast<long>(static_cast<double>(total_ - done) / rate + 0.5))})
               : "";
  std::fprintf(stderr, labtext::get(labtext::Id::progressLine).data(), bar.c_str(), done, total_, rate, left.c_str());
  std::fflush(stderr);
}

void ProgressBar::finish() {
  if (!shown_) return;
  std::fprintf(stderr, "\r\033[K");
  std::fflush(stderr);
}

}  // namespace kestra::lab
