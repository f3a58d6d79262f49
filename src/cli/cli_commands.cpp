/*
 * Holds the table of velmora-cli's subcommands: for each one the name typed, the usage and help
 * texts, the option specs, the names of the positional arguments, and the function that runs it.
 * The option and argument arrays are constexpr with static storage, so the spans each Command
 * keeps into them stay valid for the whole program. allCommands builds the table once and returns
 * it as a span; each entry carries what is needed to match a typed name, check its options against
 * the OptionSpecs and call run with the parsed line. fail gives every command one way to report an
 * error and get the failure status.
 */
#include <array>
#include <cstdio>
#include <string>

#include "cli/cli_command.h"

namespace velmora::cli {

// Each Command's run pointer names one of these functions; each gets the parsed command line and
// returns the exit status, kExitOk, kExitFailure or kExitUsage.
int runAutoreg(CommandLine& line);
int runBracket(CommandLine& line);
int runDd(CommandLine& line);
int runDraw(CommandLine& line);
int runExport(CommandLine& line);
int runGenerate(CommandLine& line);
int runGeneratePeople(CommandLine& line);
int runHeat(CommandLine& line);
int runImportCsv(CommandLine& line);
int runInfo(CommandLine& line);
int runJudge(CommandLine& line);
int runMerge(CommandLine& line);
int runOrder(CommandLine& line);
int runPeople(CommandLine& line);
int runReport(CommandLine& line);
int runResave(CommandLine& line);
int runStandings(CommandLine& line);
int runTd(CommandLine& line);

namespace {

// The single positional argument of every command that works on one meet file; the entries that
// share it hold a span into this one array.
constexpr std::array<std::string_view, 1> kMeetArgument{"MEET.vlm"};

// --mark-fixes and --apply stand alone, and the others take a value. The usage pairs --apply with
// --out: in 'autoreg M.vlm --people /home --apply --out O.vlm', /home and O.vlm are values, while
// --apply is followed directly by the next option.
constexpr std::array<OptionSpec, 5> kAutoregOptions{
    {{"--people"}, {"--country"}, {"--mark-fixes", false}, {"--apply", false}, {"--out"}}};
// Both bracket options take values: the event code and the optional sex letter.
constexpr std::array<OptionSpec, 2> kBracketOptions{{{"--event"}, {"--sex"}}};
// --autofill, --yes and --no are flags and the rest take a value; '--judges 3,2,4,1,3' reads the
// whole comma list as one value.
constexpr std::array<OptionSpec, 11> kHeatOptions{{{"--event"},
                                                   {"--round"},
                                                   {"--bib"},
                                                   {"--judges"},
                                                   {"--status"},
                                                   {"--other-status"},
                                                   {"--autofill", false},
                                                   {"--yes", false},
                                                   {"--no", false},
                                                   {"--out"}}};
// The options of dd, which reads no meet file; its only positional argument is the jump code in
// kDdArguments.
constexpr std::array<OptionSpec, 4> kDdOptions{
    {{"--mode"}, {"--sex"}, {"--meet"}, {"--discipline"}}};
// A moguls code holds both jumps in this one word, written as 'DTS/3p' in the summary.
constexpr std::array<std::string_view, 1> kDdArguments{"CODE"};
// The draw options. --current-registration, --copy-to-bibs and --yes are flags. Values such as
// '--heats F,M' or '--cutoff F,M' are one word holding both sexes, so each of these options still
// takes exactly one value.
constexpr std::array<OptionSpec, 17> kDrawOptions{{{"--event"},
                                                   {"--run"},
                                                   {"--type"},
                                                   {"--seed"},
                                                   {"--sex"},
                                                   {"--insert"},
                                                   {"--heats"},
                                                   {"--assign"},
                                                   {"--source"},
                                                   {"--current-registration", false},
                                                   {"--cutoff"},
                                                   {"--bye"},
                                                   {"--finish"},
                                                   {"--copy-to-bibs", false},
                                                   {"--people"},
                                                   {"--yes", false},
                                                   {"--out"}}};
// The options of order, each taking a value: the event code and the run number.
constexpr std::array<OptionSpec, 2> kOrderOptions{{{"--event"}, {"--run"}}};
// --duplicate-outside and --fis-only are flags; --events takes one comma-separated list of event
// codes.
constexpr std::array<OptionSpec, 4> kExportOptions{
    {{"--out"}, {"--events"}, {"--duplicate-outside", false}, {"--fis-only", false}}};
// generate starts from no meet, so its entry has an empty argument span; every option here takes a
// value.
constexpr std::array<OptionSpec, 6> kGenerateOptions{
    {{"--entrants"}, {"--events"}, {"--seed"}, {"--out"}, {"--title"}, {"--location"}}};
// Like generate, generate-people has no positional argument, and --out names the home folder it
// writes.
constexpr std::array<OptionSpec, 3> kGeneratePeopleOptions{{{"--people"}, {"--seed"}, {"--out"}}};
// All three import options take values; no flags.
constexpr std::array<OptionSpec, 3> kImportCsvOptions{
    {{"--default-sex"}, {"--default-event"}, {"--out"}}};
// The meet comes first and the spreadsheet second, in the order the usage text gives.
constexpr std::array<std::string_view, 2> kImportCsvArguments{"MEET.vlm", "SHEET.csv"};
// --map takes one quoted list such as "CODE=TARGET,..." and --categories one comma list, so each
// is a single value.
constexpr std::array<OptionSpec, 3> kMergeOptions{{{"--map"}, {"--categories"}, {"--out"}}};
// MEET.vlm receives the merge; OTHER.vlm is the meet merged into it.
constexpr std::array<std::string_view, 2> kMergeArguments{"MEET.vlm", "OTHER.vlm"};
// --split is the only flag here; the entry itself is a positional argument, kJudgeArguments.
constexpr std::array<OptionSpec, 6> kJudgeOptions{
    {{"--rule"}, {"--judges"}, {"--split", false}, {"--slot"}, {"--discipline"}, {"--meet"}}};
// The judge details say an entry beginning with "--" goes after a "--" marker, so it is not read
// as an option.
constexpr std::array<std::string_view, 1> kJudgeArguments{"ENTRY"};
// --name and --id both take a value; the usage offers them as alternatives.
constexpr std::array<OptionSpec, 2> kPeopleOptions{{{"--name"}, {"--id"}}};
// people reads the national lists from a home folder, not from a meet file.
constexpr std::array<std::string_view, 1> kPeopleArguments{"HOMEDIR"};
// The report options. --draft, --option1, --option2, --include-all, --fis-only and --text-only
// stand alone, and every other one takes a value; in '--out -' the '-' is that value.
constexpr std::array<OptionSpec, 19> kReportOptions{{{"--format"},
                                                     {"--order"},
                                                     {"--event"},
                                                     {"--run"},
                                                     {"--sex"},
                                                     {"--heat"},
                                                     {"--lang"},
                                                     {"--draft", false},
                                                     {"--title"},
                                                     {"--option1", false},
                                                     {"--option2", false},
                                                     {"--formulas"},
                                                     {"--include-all", false},
                                                     {"--fis-only", false},
                                                     {"--seeded-group-order"},
                                                     {"--gender-order"},
                                                     {"--text-only", false},
                                                     {"--type"},
                                                     {"--out"}}};
// Input first, output second; the details allow both to name the same file.
constexpr std::array<std::string_view, 2> kResaveArguments{"IN.vlm", "OUT.vlm"};
// The same two options as order, in a separate array; the usage marks --run as optional.
constexpr std::array<OptionSpec, 2> kStandingsOptions{{{"--event"}, {"--run"}}};
// Both values are file paths: the RTF template and the report to create.
constexpr std::array<OptionSpec, 2> kTdOptions{{{"--template"}, {"--out"}}};

}  // namespace

// The table is built on the first call as a function-local static, whose initialisation C++ makes
// thread-safe, and every call returns a span over the same storage, so callers may keep it.
// std::array deduces Command and the count from the initialisers, and an empty {} for options or
// arguments gives an empty span. The entries are in alphabetical order of name.
std::span<const Command> allCommands() {
  static const std::array commands = {
      Command{"autoreg",
              "MEET.vlm --people HOMEDIR [--country both|us|can] [--mark-fixes] "
              "[--apply --out OUT.vlm]",
              "Lists every national person beside the matching entrant, as the automatic "
              "registration screen shows the rows; --mark-fixes marks the entrants that differ, "
              "--apply writes the marked rows into a copy of the meet.",
              "One tab-separated line per person, in the screen's columns: the marker, U or C "
              "(the US or the Canadian list), the person's name, national number, FIS code "
              "(FIS meets only), sex and birth date, then the matched entrant's columns.",
              kAutoregOptions, kMeetArgument, runAutoreg},
      Command{"bracket", "MEET.vlm --event CODE [--sex F|M]",
              "Brings a dual moguls bracket up to date and prints its rounds and final places.",
              "For each sex (women first, or the one of --sex), for every round a line "
              "'round <r>', then one line per heat: the heat label, then bib, name and points "
              "of each skier and the bib of the winner, tab-separated (empty cells for a bye "
              "or an open heat); then one line per final place: 'place <p>', bib, name and "
              "the event result with 7 decimals. Scores of skiers who lost their place are "
              "left as they are.",
              kBracketOptions, kMeetArgument, runBracket},
      Command{"dd", "CODE [--mode aerial|mogul] [--sex M|F] [--meet CODE] [--discipline D]",
              "Prints the degree of difficulty of a jump code (moguls: two codes as 'DTS/3p').",
              "Line 1: the DD in thousandths (moguls: one number per jump). Then "
              "canonical=<the code as the program rewrites it> and analysis=<each part's "
              "value> (analysis2= for a second mogul jump). A code that is empty or fails "
              "prints 0, its message, and exits with 1.",
              kDdOptions, kDdArguments, runDd},
      Command{"draw",
              "MEET.vlm --event CODE --run N --type T [--seed S] [--sex F|M|both] "
              "[--insert front|back|random] [--heats F,M --assign random|ranking|age|keep] "
              "[--source CODE] [--current-registration] [--cutoff F,M] [--bye F,M] "
              "[--finish reverse|best:F,M|random] [--copy-to-bibs] [--people HOMEDIR] [--yes] "
              "--out OUT.vlm",
              "Draws the start order of one run (order types 0..11) as the run-order wizard "
              "hands it over; questions take their preselected answer, or OK/Yes with --yes.",
              "N counts runs from 1. T is the order type: 0 by sex, 1 by group and sex, 2 by "
              "oldest group and sex, 3 by group, 4 for FW, 5 by heat, 6 from the results of the "
              "previous run or another event, 7 copy of the previous run, 8 add/delete; dual "
              "events take 9 seeds from the results of --source, 10 the seeds the skiers hold, "
              "11 national points, and get their bracket. Prints "
              "nothing; OUT.vlm is written only when the draw "
              "completed. A check or a cancelled question exits with 1 and writes nothing.",
              kDrawOptions, kMeetArgument, runDraw},
      Command{"export", "MEET.vlm --out DIR [--events CODE,...] [--duplicate-outside] [--fis-only]",
              "Writes the results archive for the national association and FIS into DIR (one "
              "XML document per event and sex and the meet file) and prints its path; "
              "--fis-only leaves out skiers without a FIS code.",
              "One line: the path of the archive written. A value warning or an event whose "
              "date or identifiers are wrong keeps the archive back and exits with 1.",
              kExportOptions, kMeetArgument, runExport},
      Command{"generate",
              "--entrants N --events K --seed S --out FILE.vlm [--title TEXT] [--location TEXT]",
              "Writes a made-up meet with every run scored (N 1..500 entrants, K 1..15 events).",
              "The same seed gives the same meet; only the save time differs.",
              kGenerateOptions,
              {},
              runGenerate},
      Command{"generate-people",
              "--people N --seed S --out HOMEDIR",
              "Writes the four national people files of a made-up home folder (N members this "
              "year in the US list, a fifth as many in the Canadian one).",
              "HOMEDIR is created when it does not exist.",
              kGeneratePeopleOptions,
              {},
              runGeneratePeople},
      Command{"heat",
              "MEET.vlm --event CODE --round R --bib B [--judges 3,2,4,1,3] "
              "[--status ok|dns|dnf|dsq|nos] [--other-status ...] [--autofill] [--yes|--no] "
              "--out OUT.vlm",
              "Enters one dual heat as the two-at-a-time heat screen accepts it.",
              "The skier with the bib is Competitor1, the skier it races in the round "
              "Competitor2; --judges are Competitor1's points per judge (--autofill gives "
              "Competitor2 the rest of each judge's range); the statuses are those chosen on "
              "the screen. Questions take their default answer, or Yes/OK with --yes, "
              "No/Cancel with --no. Prints '<bib>\t<points>' for both skiers and writes the "
              "meet with the bracket brought up to date to OUT.vlm; a refused heat exits "
              "with 1 and writes nothing.",
              kHeatOptions, kMeetArgument, runHeat},
      Command{"import-csv",
              "MEET.vlm SHEET.csv [--default-sex F|M] [--default-event CODE] --out OUT.vlm",
              "Imports the entrants of a comma-separated spreadsheet into a meet that has none "
              "yet, as the Import screen does, and writes the result to OUT.vlm.",
              "The header row names the columns (Last Name, First Name, Club, YOB, Sex, Bib, "
              "USSA ID, FIS ID, Nation, Events, or an event's identifier, discipline code or "
              "title). Every row is checked as a meet file's entrant line; its messages go to "
              "standard error with their default answers. Prints \"imported: <count>\". A "
              "spreadsheet without a header or surname column, a refused column or a full meet "
              "exits with 1 and writes nothing.",
              kImportCsvOptions, kImportCsvArguments, runImportCsv},
      Command{"info",
              "MEET.vlm",
              "Reads a meet file and prints its code, title, events and entrants.",
              "Lines: \"code: <meet code>\", \"title: <title>\", \"location: <location>\", one "
              "\"event: <code>\\t<title>\\t<rule set letter>\\t<judges>\\t<entrants in it>\" per "
              "event, and \"entrants: <count>\".",
              {},
              kMeetArgument,
              runInfo},
      Command{"judge",
              "ENTRY --rule R [--judges N] [--split] [--slot K] [--discipline D] [--meet CODE]",
              "Checks and evaluates one judge's entry as the score screen does.",
              "Lines: normalized=<the formula as rewritten>, reduced=<each group replaced by "
              "its value>, value=<the entry's value>, components=<parts joined by +>, "
              "terms=<parts joined by + or ->, minus=<count of ->, checked=<the value kept "
              "after the range checks>. Feature marks (--rule B, \"56/21/1H\"): features=<the "
              "marks>, value=<their sum>. Moguls judges are always split into turn and air "
              "judges; --split splits the others. --slot counts from 1 (default 1) and "
              "--judges defaults to 3. An entry that is refused prints error=<the offending "
              "character> (feature marks: error=<the marks as typed>) or the lines above, with "
              "its message, and exits with 1. An entry that starts with \"--\" goes last, "
              "after \"--\".",
              kJudgeOptions, kJudgeArguments, runJudge},
      Command{"merge",
              "MEET.vlm OTHER.vlm --map \"CODE=TARGET,...\" "
              "[--categories names,bibs,registrations,scores,events,meet] --out OUT.vlm",
              "Merges another meet into a meet: its entrants join (a skier both meets have is "
              "updated), and each of its events named in --map is merged into an event of MEET "
              "(TARGET its code), created new (new) or left out (skip).",
              "CODE is an event code of OTHER.vlm; its events not named are left out. "
              "Without --categories names, bibs, registrations, scores and events are taken; "
              "the events of OTHER.vlm are read only when registrations or scores are. "
              "A newcomer whose bib is taken gets the next free bib after (MEET's largest bib "
              "/ 100) x 300 + 300. Prints \"entrants: <count>\" and \"events: <count>\". A target "
              "that cannot take the event or a merge that stops early exits with 1 and writes "
              "nothing.",
              kMergeOptions, kMergeArguments, runMerge},
      Command{"order", "MEET.vlm --event CODE --run N",
              "Prints the start list of a run and the stamp of the event's last draw.",
              "One line per skier with a position: \"<position>\\t<sex>\\t<bib>\\t<name>\"; a "
              "run numbered per sex lists the women, then the men. Last line \"stamp: <the "
              "draw stamp>\", its line break shown as a blank.",
              kOrderOptions, kMeetArgument, runOrder},
      Command{"people", "HOMEDIR (--name \"SURNAME,Given\" | --id NUMBER)",
              "Prints the first national person with that name or number, one field a line.",
              "Lines: name=, id=, fis=, sex=, born=, club=, division=, nation=, current= (1 on "
              "this year's list), then the national points halfpipe=, slopestyle=, bigair=, "
              "duals=. Nobody found exits with 1.",
              kPeopleOptions, kPeopleArguments, runPeople},
      Command{"report",
              "MEET.vlm --format 1A|1B|2|3A|3B|4A|4B|points|labels "
              "--order alpha|bib|runorder|scores|group|club|seed --event CODE|registered|everyone "
              "[--run N] [--sex F|M|both] [--heat H] [--lang en|fr] [--draft] [--title T] "
              "[--option1] [--option2] [--formulas none|one|multi] [--include-all] [--fis-only] "
              "[--seeded-group-order FFMM|FMFM|MMFF|MFMF] [--gender-order FM|MF] [--text-only] "
              "--type txt|htm|csv --out FILE|-",
              "Writes one report of the catalogue as a text, HTML or comma-separated file.",
              "The report as it prints, in the chosen file type; --out - writes it to standard "
              "output in UTF-8 (files keep the meet's Windows-1252). --seeded-group-order "
              "and --gender-order say how the sexes and heats of a run order follow each other "
              "(women first by default). A dual event printed in run order, or as 3A, prints "
              "its bracket as text; --text-only leaves the judges' blanks to fill in by hand "
              "whatever scores the heats hold. A check that refuses the report says why and "
              "exits with 1.",
              kReportOptions, kMeetArgument, runReport},
      Command{"resave",
              "IN.vlm OUT.vlm",
              "Reads a meet file and writes it again (safely).",
              "OUT.vlm is written to a temporary file and renamed when complete, so a failed "
              "save leaves what was there; OUT.vlm may be IN.vlm.",
              {},
              kResaveArguments,
              runResave},
      Command{"standings", "MEET.vlm --event CODE [--run N]",
              "Ranks an event (or one of its runs) and prints place, sex, bib, name and result.",
              "One tab-separated line per placed skier: place, sex (M, F or ?), bib, name, and "
              "the event result (with --run, that run's points) with two decimals, or dns, "
              "dnf, dsq or noS for a status. Women and men are placed separately. --event "
              "takes the event's code as info prints it (M, A2, ...).",
              kStandingsOptions, kMeetArgument, runStandings},
      Command{"td", "MEET.vlm --template T.rtf --out OUT.rtf",
              "Fills the TD report template with the meet; an existing OUT.rtf is kept.",
              "An existing OUT.rtf is never replaced (the question takes its default, Cancel) "
              "and the command exits with 1.",
              kTdOptions, kMeetArgument, runTd},
  };
  // The static array converts to a span of const Command that covers all its entries.
  return commands;
}

// A string_view need not end in a null character, so the format uses %.*s with the explicit size.
// For example, fail("no meet") prints 'velmora-cli: no meet' and a newline, then returns 1.
int fail(std::string_view reason) {
  // Writing to standard error keeps the reason out of what a command prints to standard output,
  // such as a report sent there with '--out -'.
  std::fprintf(stderr, "velmora-cli: %.*s\n", static_cast<int>(reason.size()), reason.data());
  return kExitFailure;
}

}  // namespace velmora::cli
