/*
 * Labels battles by comparing each log's scenario bytes with candidate files decoded and encoded
 * again. The caller builds both candidate lists beforehand, since naming reads no files. The first
 * match decides the label.
 */
#include "report/scenario_name.hpp"

#include <utility>

#include "report/report_texts.hpp"
#include "storage/catalogue.hpp"
#include "storage/scenario_file.hpp"
#include "storage/slot_files.hpp"

namespace kestra::report {

ScenarioFile::ScenarioFile(std::string fileName, std::string fileBytes)
    : name(std::move(fileName)), bytes(std::move(fileBytes)) {
  // Decodes the member because fileBytes has already been moved from.
  if (std::optional<storage::Scenario> read = storage::decodeScenario(bytes)) held = storage::encodeScenario(*read);
}

namespace {

// An empty held equals no string, not even an empty one, so an undecodable file never matches.
bool holds(const ScenarioFile& file, const std::string& scenarioBytes) { return file.held == scenarioBytes; }

std::string nameOf(const std::string& scenarioBytes, const std::vector<ScenarioFile>& builtIn,
                   const std::vector<ScenarioFile>& slotFiles, kestra::text::Language played,
                   kestra::text::Language written) {
  // Built-in files go first, so an unchanged copy among the slot files still gets the catalogue's
  // title, in the language played; the slot file wording below uses the report's language.
  for (const ScenarioFile& file : builtIn)
    if (holds(file, scenarioBytes))
      if (auto title = storage::builtInScenarioTitle(file.name.front(), played))
        return *title + " (" + file.name.substr(0, 1) + ")";
  for (const ScenarioFile& file : slotFiles)
    if (holds(file, scenarioBytes)) return text::fill(written, text::Id::scenarioFromFile, {file.name});
  return "";
}

}  // namespace

std::vector<ScenarioFile> builtInScenarioFiles(const std::string& directory) {
  std::vector<ScenarioFile> files;
  for (int slot = 0; slot < storage::kFileSlots; ++slot) {
    if (!storage::builtInScenarioTitle(storage::slotChar(slot))) continue;
    storage::SlotRead read = storage::readSlot(directory, slot);
    // A slot that fails to read is skipped, leaving its scenario without a built-in match.
    if (read.error == 0) files.push_back({std::string(1, storage::slotChar(slot)) + "-KESTRA.DAT", read.bytes});
  }
  return files;
}

void nameScenarios(std::vector<BattleLog>& battles, const std::vector<ScenarioFile>& builtIn,
                   const std::vector<ScenarioFile>& slotFiles) {
  for (BattleLog& log : battles) log.scenarioName = nameOf(log.scenarioBytes, builtIn, slotFiles, log.language, log.reportLanguage);
}

}  // namespace kestra::report
