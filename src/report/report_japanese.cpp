#include "report/report_tables.hpp"

namespace kestra::report::text {

// BLUE, RED and TURN are the game's own words in both editions.
constexpr Table kJapanese{{
    // The page.
    {Id::pageTitle, "KESTRA 第 {1} 戦: {2}"},
    {Id::scenarioTerm, "シナリオ"},
    {Id::scenarioSides, "{1}、{2}: BLUE {3}（{4} 隻）対 RED {5}（{6} 隻）"},
    {Id::scenarioFromFile, "シナリオファイル {1}"},
    {Id::scenarioOfTheSession, "このセッションで作られたシナリオ"},
    {Id::controlModeTerm, "操作モード"},
    {Id::seedTerm, "乱数シード"},
    {Id::shipsHeading, "参加艦艇"},
    {Id::navyHeading, "{1} 艦隊: {2}"},
    {Id::sessionEndedFirst, "この戦闘が終わる前にセッションが終了しました。"},
    // The opening line: who won, when, and what each side lost.
    {Id::blueWon, "BLUE の勝利: ターン {1} の開始時に RED の残存艦はありませんでした。"},
    {Id::redWon, "RED の勝利: ターン {1} の開始時に BLUE の残存艦はありませんでした。"},
    {Id::bothLost, "勝者なし: ターン {1} の開始時に両軍とも残存艦がありませんでした。"},
    {Id::stopped, "戦闘はターン {1} で両軍に残存艦があるまま打ち切られました: 勝者なし。"},
    {Id::cutShort, "勝敗未決: ターン {1} の途中でセッションが終了し、両軍とも残存艦がありました。"},
    {Id::sideLost, "{1} は {3} 隻中 {2} 隻を喪失"},
    {Id::sideLostNothing, "{1} は {2} 隻中一隻も喪失せず"},
    {Id::lostNames, "（{1}）"},
    {Id::sideLeftMap, "、{1} 隻が戦場外へ離脱"},
    {Id::listSeparator, "、"},
    {Id::sentenceSeparator, "。"},
    {Id::sentenceEnd, "。"},
    // The charts.
    {Id::afloatChart, "各ターン開始時の残存艦数"},
    {Id::afloatAxis, "残存艦数"},
    {Id::firepowerChart, "各ターン開始時の総火力"},
    {Id::firepowerAxis, "火力（評価値の合計）"},
    {Id::turnAxis, "ターン（開始時）"},
    // The win chances.
    {Id::chanceHeading, "勝率の推移"},
    {Id::chanceChart, "各ターン開始時の勝率（ターンごとに {1} 回の続行）"},
    {Id::chanceAxis, "勝率（95 %信頼区間）"},
    {Id::chanceNote,
     "各ターン開始時の戦況から、残りの戦闘を両軍ともコンピュータの移動と砲撃で {1} 回続行した結果です。"
     "引き分けは両軍全滅またはターン 999 への到達です。"},
    {Id::blueWinsSeries, "BLUE 勝利"},
    {Id::redWinsSeries, "RED 勝利"},
    {Id::drawSeries, "引き分け"},
    {Id::turningPointsHeading, "転換点"},
    {Id::turningPoint, "ターン {1}: BLUE {2} → {3}、RED {4} → {5}: {6}"},
    {Id::nothingSunk, "撃沈・離脱した艦なし"},
    {Id::noTurningPoint, "勝率を一割以上動かしたターンはありません。"},
    {Id::eventSunkBy, "{1} {2} が {3} により撃沈"},
    {Id::eventSunk, "{1} {2} 沈没"},
    {Id::eventLeftMap, "{1} {2} 戦場外へ離脱"},
    {Id::eventDamaged, "{1} 隻損傷"},
    // The ship tables.
    {Id::shipColumn, "艦番号"},
    {Id::nameColumn, "艦名"},
    {Id::salvosColumn, "斉射数"},
    {Id::hitsColumn, "命中弾"},
    {Id::hitsTakenColumn, "被弾"},
    {Id::statusColumn, "最終状態"},
    {Id::sunkByColumn, "撃沈した艦"},
    {Id::sideColumn, "陣営"},
    {Id::fleetColumn, "艦隊"},
    {Id::endStatusColumn, "状態"},
    {Id::collision, "衝突"},
    // As the game shows it at a battle's end: its "battle over" text, in the
    // session's language, and the turn.
    {Id::endListHeading, "{1} TURN {2}"},
    // Ship states.
    {Id::intact, "無傷"},
    {Id::damaged, "損傷"},
    {Id::sunk, "撃沈"},
    {Id::leftMap, "戦場外へ離脱"},
    {Id::notEntered, "未登場"},
    // The control mode as the setup screen words it: who orders what.
    {Id::controlMode, "モード {1}: BLUE 移動 {2}・砲撃 {3}、RED 移動 {4}・砲撃 {5}"},
    {Id::byPlayer, "プレイヤー"},
    {Id::byComputer, "コンピュータ"},
    // The CSV files' first lines: column names as machine-friendly words.
    {Id::eventsCsvHeader,
     "ターン,事象,陣営,艦番号,艦名,目標艦番号,目標艦名,命中値,命中判定,命中,装甲判定,効果,撃沈艦番号,撃沈艦名"},
    {Id::chanceCsvHeader,
     "ターン,続行回数,BLUE勝率,BLUE勝率下限,BLUE勝率上限,RED勝率,RED勝率下限,RED勝率上限,引き分け率,引き分け率下限,"
     "引き分け率上限,転換点,変動,出来事"},
}};
static_assert(kestra::text::holdsEveryNameInOrder(kJapanese));

}  // namespace kestra::report::text
