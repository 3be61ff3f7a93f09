#include "lab_language.hpp"

#include <atomic>

namespace kestra::lab {

namespace {

// Read by every battle's thread, written once before they start.
std::atomic<text::Language> language{text::Language::Japanese};

}  // namespace

text::Language labLanguage() { return language.load(std::memory_order_relaxed); }

void setLabLanguage(text::Language chosen) { language.store(chosen, std::memory_order_relaxed); }

}  // namespace kestra::lab
