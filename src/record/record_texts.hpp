#pragma once
// The texts records and replays show the player, in one place so that they
// move to the language tables together.
namespace kestra::record {

// On the title screen, below what keeps files from being saved, and in the
// status line while a session is not recorded.
inline constexpr const char* kNotRecordedText = "この対局は記録されません";
// The status line once writing the record failed during the session.
inline constexpr const char* kRecordingStoppedText = "記録を書き込めません：この対局は記録されません";

// The last row of a window replay's last screen, and its status line.
inline constexpr const char* kReplayAsRecordedText = "再生終了：記録どおりに終わりました";
inline constexpr const char* kReplayElsewhereText = "再生終了：記録と違う画面で終わりました";
inline constexpr const char* kReplayAnotherWayText = "再生終了：記録と違う進み方になりました";
inline constexpr const char* kReplayDamagedText = "再生終了：この記録はどの対局のものでもありません";
inline constexpr const char* kReplayPressKeyText = "　任意のキーで閉じます";

}  // namespace kestra::record
