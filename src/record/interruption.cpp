/*
 * Notes an ending signal in a flag that ordinary code polls, and can later end the process by that
 * same signal.
 */
#include "record/interruption.hpp"

#include <signal.h>
#include <unistd.h>

namespace kestra::record {

namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT};
// The shell's exit status of a process a signal ended.
constexpr int kSignalledStatusBase = 128;

volatile sig_atomic_t noted = 0;

extern "C" void noteSignal(int signal) { noted = signal; }

}  // namespace

void noteEndingSignals() {
  struct sigaction action {};
  action.sa_handler = noteSignal;
  sigemptyset(&action.sa_mask);
  for (int signal : kEndingSignals) sigaction(signal, &action, nullptr);
}

int endingSignal() { return noted; }

void throwIfInterrupted() {
  if (noted != 0) throw ReplayInterrupted{noted};
}

// The default action must be back before raise, or noteSignal would merely run again. _exit serves
// if raise returns, with 143 for signal 15.
void endAsSignalled(int signal) {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
  raise(signal);
  _exit(kSignalledStatusBase + signal);
}

}  // namespace kestra::record
