#include "lab_tables.hpp"

namespace kestra::lab::labtext {

// Patterns with % are printf formats; the others take {1}, {2}, ... Headings
// over columns of figures take the cells of the English ones (a full-width
// character two), so that the columns stand under them; BLUE, RED and the
// game's quoted words are the game's own in both editions.
constexpr Table kJapanese{{
    // The readable table.
    {Id::scenarioHeading, "{1} ({2})   BLUE {3} 対 RED {4}\n"},
    {Id::battlesAndSeeds, "%zu 戦、乱数シード %u..%u"},
    {Id::modeAndTime, "; 操作モード 0; 表示時間 0"},
    {Id::endsHeader, "   戦数     割合     95 %信頼区間\n"},
    {Id::endTurnLine, "  終了ターン（決着した %ld 戦）: 平均 %.1f、中央値 %.1f、5 %% 点 %d、95 %% 点 %d\n"},
    {Id::shipsSunkLine, "  %-4s 一戦あたりの喪失艦: %.2f (%.2f .. %.2f)／%zu 隻、戦場外へ離脱: %.2f\n"},
    {Id::shipHeaderStart, "  陣営 番号 "},
    {Id::shipColumn, "艦名"},
    {Id::shipHeaderEnd, "  沈没     95 %信頼区間             被弾数     命中弾数\n"},
    {Id::incompleteAfter, "未完了: %zu 戦を終えたところで中断しました（全 %zu 戦）。数値は終えた戦闘のものです。\n\n"},
    {Id::killChanceHeld, "攻撃目標選択画面に撃破可能性を表示（規則には影響なし）"},
    // How the battles ended, one line each.
    {Id::blueWon, "BLUE 勝利"},
    {Id::redWon, "RED 勝利"},
    {Id::bothSunk, "両軍全滅"},
    {Id::unfinished, "未決着"},
    {Id::halted, "中断"},
    // A sweep's table.
    {Id::sweepLine, "  {1} を {2} から {3} まで、値ごとに {4} 戦、乱数シード {5} から"},
    {Id::sweepValueColumn, "  値     "},
    {Id::sweepBlueColumn, "BLUE 勝率(95 %信頼区間)"},
    {Id::sweepRedColumn, "RED 勝率(95 %信頼区間)"},
    {Id::sweepHeaderEnd, "   未決着 終了ターン  BLUE喪失   RED喪失\n"},
    {Id::fewerBattles, "  （%zu 戦）"},
    // The balance table.
    {Id::incomplete, "未完了: 中断しました。数値は終えた戦闘のものです。\n\n"},
    {Id::balanceHeader,
     "| シナリオ | 値 | 戦数 | BLUE 勝利 | RED 勝利 | 両軍全滅 | 未決着 | 中断 | 平均終了ターン | "
     "終了ターンの範囲 | BLUE 喪失 | RED 喪失 | BLUE 離脱 | RED 離脱 |\n"
     "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n"},
    // {1}: the game's own words for the end of a battle.
    {Id::balanceNote, "\n終了ターンは「{1}」とともに表示されるターン数で、最後に戦ったターンより一つ大きい値です。\n"},
    // The CSV file's first line: column names as machine-friendly words.
    {Id::csvHeader, "シナリオ,パラメータ,値,乱数シード,結果,終了ターン,BLUE喪失数,RED喪失数,BLUE離脱数,RED離脱数\n"},
    // The plot.
    {Id::blueWins, "BLUE 勝利"},
    {Id::redWins, "RED 勝利"},
    {Id::winRateAxis, "勝率"},
    {Id::intervalNote, "帯と縦線: 95 %信頼区間"},
    {Id::held, "固定した条件: "},
    {Id::plotSubtitle, "BLUE {1} 対 RED {2}、値ごとに {3} 戦"},
    {Id::plotIncomplete, "（未完了）"},
    // The progress bar, on standard error.
    {Id::secondsLeft, "残り {1} 秒"},
    {Id::progressLine, "\r[%s] %zu/%zu 戦  毎秒 %.0f 戦  %s\033[K"},
    // A recorded moment.
    {Id::recordedMoment, " 第 {1} 戦 ターン {2}"},
    // Even contests.
    {Id::evenHeading, "互角の条件: {1} ({2})   BLUE {3} 対 RED {4}\n"},
    {Id::evenInterrupted, "未完了: 中断しました。結果は終えた戦闘のものです。\n\n"},
    {Id::evenBefore, "  シナリオのまま: {1} の勝率 {2}（劣勢の側）\n"},
    {Id::evenFound, "  五割に最も近い条件: {1} の勝率 {2}\n"},
    {Id::evenConfirmed, "  乱数シード {1}..{2} で確認: {3} の勝率 {4}\n"},
    {Id::evenRate, "%s (%s .. %s)、%ld 戦"},
    {Id::evenOptions,
     "  kestra-lab のオプションでは:{1}\n    （kestra-lab --runs {2} --seed {3}{1} {4} で確認の試行を再現）\n"},
    {Id::evenSetup, "  設定画面では（操作モード、表示時間、撃破可能性の表示はお好みで）:\n"},
    {Id::setupSide, "    {1}:"},
    {Id::setupBaseHit, " 「{1}」{2}、「{3}」{4}"},
    {Id::setupBaseHitDefault, " 「{1}」{2}"},
    {Id::setupRule, "、{2} を「{1}」で {3}"},
    {Id::setupDone, "、「{1}」\n"},
}};
static_assert(kestra::text::holdsEveryNameInOrder(kJapanese));

}  // namespace kestra::lab::labtext
