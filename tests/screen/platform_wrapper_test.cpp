// A platform in front of another one hands on every call it does not answer
// itself: the files the game wrote and the status line as much as the screens.
#include "screen/platform_wrapper.hpp"

#include <gtest/gtest.h>

#include <type_traits>

#include "screen/scripted_platform.hpp"

namespace kestra::screen {
namespace {

TEST(PlatformWrapper, HandsEveryCallToTheInnerPlatform) {
  ScriptedPlatform inner(LocalTime{9, 8, 7});
  PlatformWrapper wrapper(inner);
  Surface surface;
  inner.pushClick(3, 4);
  inner.pushKey(Key::Escape);  // the one key a poll of the script takes

  wrapper.present(surface);
  EXPECT_EQ(inner.presentCount(), 1);
  auto press = wrapper.waitEvent(surface, std::nullopt);
  ASSERT_TRUE(press);
  EXPECT_EQ(press->kind, InputEvent::Kind::LeftPress);
  EXPECT_EQ(press->x, 3);
  auto key = wrapper.pollEvent();
  ASSERT_TRUE(key);
  EXPECT_EQ(key->key, Key::Escape);
  wrapper.pause(surface, 5);
  EXPECT_EQ(inner.clockMs(), 50) << "five units of 10 ms";
  EXPECT_EQ(wrapper.nowMs(), inner.clockMs());
  EXPECT_EQ(wrapper.localTime().seconds, 7);
  wrapper.filesChanged();
  EXPECT_EQ(inner.filesChangedCount(), 1);
  wrapper.showStatus("BLUE to move");
  EXPECT_EQ(inner.status(), "BLUE to move");
}

TEST(PlatformWrapper, APlatformIsNeverCopied) {
  EXPECT_FALSE(std::is_copy_constructible_v<Platform>);
  EXPECT_FALSE(std::is_copy_assignable_v<Platform>);
  EXPECT_FALSE(std::is_copy_constructible_v<ScriptedPlatform>);
  EXPECT_FALSE(std::is_copy_assignable_v<PlatformWrapper>);
}

TEST(ScriptedPlatform, KeepsTheLastStatusLine) {
  ScriptedPlatform platform;
  EXPECT_EQ(platform.status(), "");
  platform.showStatus("一行目");
  platform.showStatus("second");
  EXPECT_EQ(platform.status(), "second");
  platform.showStatus("");
  EXPECT_EQ(platform.status(), "") << "an empty line clears it";
}

}  // namespace
}  // namespace kestra::screen
