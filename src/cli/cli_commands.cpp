#include <array>
#include <cstdio>
#include <string>

#include "cli/cli_command.h"

namespace velmora::cli {

int runAutoreg(const Args& args);
int runDd(const Args& args);
int runGenerate(const Args& args);
int runGeneratePeople(const Args& args);
int runInfo(const Args& args);
int runJudge(const Args& args);
int runPeople(const Args& args);
int runReport(const Args& args);
int runResave(const Args& args);
int runStandings(const Args& args);
int runTd(const Args& args);

std::span<const Command> allCommands() {
  static const std::array commands = {
      Command{"autoreg",
              "MEET.vlm --people HOMEDIR [--country both|us|can] [--mark-fixes] "
              "[--apply --out OUT.vlm]",
              "Lists every national person beside the matching entrant, tab-separated as the "
              "automatic registration screen shows the rows (FIS columns on FIS meets only); "
              "--mark-fixes marks the entrants that differ, --apply writes the marked rows into "
              "a copy of the meet.",
              runAutoreg},
      Command{"dd", "CODE [--mode aerial|mogul] [--sex M|F] [--meet CODE] [--discipline D]",
              "Prints the degree of difficulty of a jump code (moguls: two codes as 'DTS/3p').",
              runDd},
      Command{"generate",
              "--entrants N --events K --seed S --out FILE.vlm [--title TEXT] [--location TEXT]",
              "Writes a made-up meet with every run scored (N 1..500 entrants, K 1..15 events).",
              runGenerate},
      Command{"generate-people", "--people N --seed S --out HOMEDIR",
              "Writes the four national people files of a made-up home folder (N members this "
              "year in the US list, a fifth as many in the Canadian one).",
              runGeneratePeople},
      Command{"info", "MEET.vlm",
              "Reads a meet file and prints its code, title, events and entrants.", runInfo},
      Command{"judge",
              "ENTRY --rule R [--judges N] [--split] [--slot K] [--discipline D] [--meet CODE]",
              "Checks and evaluates one judge's entry as the score screen does.", runJudge},
      Command{"people", "HOMEDIR (--name \"SURNAME,Given\" | --id NUMBER)",
              "Prints the first national person with that name or number, one field a line.",
              runPeople},
      Command{"report",
              "MEET.vlm --format 1A|1B|2|3A|3B|4A|4B|points|labels "
              "--order alpha|bib|runorder|scores|group|club|seed --event CODE|registered|everyone "
              "[--run N] [--sex F|M|both] [--heat H] [--lang en|fr] [--draft] [--title T] "
              "[--option1] [--option2] [--formulas none|one|multi] [--include-all] [--fis-only] "
              "--type txt|htm|csv --out FILE|-",
              "Writes one report of the catalogue as a text, HTML or comma-separated file.",
              runReport},
      Command{"resave", "IN.vlm OUT.vlm", "Reads a meet file and writes it again (safely).",
              runResave},
      Command{"standings", "MEET.vlm --event CODE [--run N]",
              "Ranks an event (or one of its runs) and prints place, sex, bib, name and result.",
              runStandings},
      Command{"td", "MEET.vlm --template T.rtf --out OUT.rtf",
              "Fills the TD report template with the meet; an existing OUT.rtf is kept.", runTd},
  };
  return commands;
}

int fail(std::string_view reason) {
  std::fprintf(stderr, "velmora-cli: %.*s\n", static_cast<int>(reason.size()), reason.data());
  return kExitFailure;
}

}  // namespace velmora::cli
