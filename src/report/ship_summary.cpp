/*
 * Builds one summary for each ship of a side, then walks the log's rows once and adds salvos and
 * sinkings to them.
 */
#include "report/ship_summary.hpp"

#include "report/report_texts.hpp"

namespace kestra::report {

std::vector<ShipSummary> summarise(const BattleLog& log, int side) {
  std::vector<ShipSummary> out;
  for (const ShipEntry& ship : log.ships[side]) {
    ShipSummary summary;
    // Points into the log, which must outlive the summaries.
    summary.ship = &ship;
    out.push_back(summary);
  }
  for (const auto& row : log.rows) {
    if (const auto* salvo = std::get_if<SalvoRow>(&row)) {
      const engine::Salvo& s = salvo->salvo;
      if (s.side == side) {
        // Ships are numbered from 1 in the log and from 0 in out.
        out[s.firer - 1].salvosFired += 1;
        if (s.hit) out[s.firer - 1].hits += 1;
      } else if (s.hit) {
        // A hit by the other side landed on one of ours.
        out[s.target - 1].hitsTaken += 1;
      }
      continue;
    }
    const engine::ShipStatusChange& c = std::get<StatusRow>(row).change;
    if (c.side != side || c.change != engine::StatusChange::Sunk) continue;
    // A firer of 0 means no ship fired the sinking shot.
    out[c.ship - 1].sunkBy =
        c.firer ? log.ship(1 - side, c.firer).name : std::string(text::get(log.reportLanguage, text::Id::collision));
  }
  return out;
}

}  // namespace kestra::report
