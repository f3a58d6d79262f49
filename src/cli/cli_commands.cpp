#include <array>
#include <cstdio>
#include <string>

#include "cli/cli_command.h"

namespace velmora::cli {

int runAutoreg(const Args& args);
int runDd(const Args& args);
int runDraw(const Args& args);
int runGenerate(const Args& args);
int runGeneratePeople(const Args& args);
int runInfo(const Args& args);
int runJudge(const Args& args);
int runOrder(const Args& args);
int runPeople(const Args& args);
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
      Command{"draw",
              "MEET.vlm --event CODE --run N --type T [--seed S] [--sex F|M|both] "
              "[--insert front|back|random] [--heats F,M --assign random|ranking|age|keep] "
              "[--source CODE] [--current-registration] [--cutoff F,M] [--bye F,M] "
              "[--finish reverse|best:F,M|random] [--copy-to-bibs] [--people HOMEDIR] [--yes] "
              "--out OUT.vlm",
              "Draws the start order of one run (order types 0..8) as the run-order wizard "
              "hands it over; questions take their preselected answer, or OK/Yes with --yes.",
              runDraw},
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
      Command{"order", "MEET.vlm --event CODE --run N",
              "Prints the start list of a run (position, sex, bib, name) and the draw stamp.",
              runOrder},
      Command{"people", "HOMEDIR (--name \"SURNAME,Given\" | --id NUMBER)",
              "Prints the first national person with that name or number, one field a line.",
              runPeople},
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
