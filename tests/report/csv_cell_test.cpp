// Ship names from anyone's scenario file in battle-N.csv: a name that starts
// like a spreadsheet formula is shown as text, and Python's csv module reads
// every row back with its fields where they belong.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <sstream>

#include "report/csv_cell.hpp"
#include "report/csv_report.hpp"
#include "storage/scratch_dir.hpp"

namespace kestra::report {
namespace {

TEST(CsvCell, FormulaStartsAreNeutralisedAndSpecialCharactersQuoted) {
  struct Case {
    std::string text, cell;
  } cases[] = {
      {"三笠", "三笠"},
      {"LION", "LION"},
      {"", ""},
      {"=1+2", "\"'=1+2\""},
      {"+SUM(A1:A9)", "\"'+SUM(A1:A9)\""},
      {"-2+3", "\"'-2+3\""},
      {"@cmd", "\"'@cmd\""},
      {"\tx", "\"'\tx\""},
      {"\rx", "\"'\rx\""},
      {"＝1+2", "\"'＝1+2\""},
      {"＋1", "\"'＋1\""},
      {"－1", "\"'－1\""},
      {"＠x", "\"'＠x\""},
      {"a=1", "a=1"},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"=\"x\",y", "\"'=\"\"x\"\",y\""},
      {"two\nlines", "\"two\nlines\""},
  };
  for (const Case& c : cases) EXPECT_EQ(csvCell(c.text), c.cell) << c.text;
}

// One salvo and one sinking between two ships with hostile names.
BattleLog hostileBattle() {
  BattleLog log;
  log.ships[0].push_back({0, 1, 101, "=HYPERLINK(\"http://x\",\"a\")"});
  log.ships[1].push_back({1, 1, 101, "＝1+2,\"\n"});
  engine::Salvo salvo{0, 1, 1, 9, 5, true, 3, engine::SalvoEffect::Sink};
  log.rows.push_back(SalvoRow{1, salvo});
  log.rows.push_back(StatusRow{1, {1, 1, engine::StatusChange::Sunk, 1}});
  return log;
}

TEST(CsvCell, PythonsCsvModuleReadsTheBattleBack) {
  test::ScratchDir dir;
  dir.write("battle.csv", battleCsv(hostileBattle()));
  // Each row's field count, then its name fields, one a line, as the reader gives them.
  dir.write("read.py",
            "import csv, sys\n"
            "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
            "    rows = list(csv.reader(f))\n"
            "with open(sys.argv[2], 'w', encoding='utf-8') as out:\n"
            "    for row in rows[1:]:\n"
            "        out.write('%d|%s|%s|%s\\n' % (len(row), row[4].replace('\\n', '\\\\n'), "
            "row[6].replace('\\n', '\\\\n'), row[13].replace('\\n', '\\\\n')))\n");
  std::string command = "python3 '" + dir.file("read.py").string() + "' '" + dir.file("battle.csv").string() + "' '" +
                        dir.file("read.txt").string() + "'";
  int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "python3 could not read the file";
  EXPECT_EQ(dir.read("read.txt"),
            "14|'=HYPERLINK(\"http://x\",\"a\")|'＝1+2,\"\\n|\n"
            "14|'＝1+2,\"\\n||'=HYPERLINK(\"http://x\",\"a\")\n");
}

}  // namespace
}  // namespace kestra::report
