#pragma once

namespace kestra {
struct Game;
}

namespace kestra::builder {

// The scenario builder from the era screen to the last group of RED, then
// the completion prompts.
void runBuilder(Game& game);

}  // namespace kestra::builder
