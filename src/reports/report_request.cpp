/*
 * Converts between command-line arguments and ReportRequest values, in both directions.
 * parseReportOptions runs a one-shot Reader over the argument list: each argument is tried as a
 * bare flag, then as a named option that takes the next argument as its value, and anything else
 * is passed through to rest. The scan stops at the first failure and leaves a formatted message in
 * error. The constexpr code tables map each option's spelling to its enum value; lookUp searches
 * them when parsing, and codeOf searches them when reportOptionsFor writes a request back out as
 * arguments. requestFromSettings builds a request from the remembered print settings instead of
 * from arguments.
 */
#include "reports/report_request.h"

#include <array>
#include <charconv>
#include <utility>

#include "core/cp1252.h"
#include "core/text_format.h"
#include "model/meet_records.h"
#include "reports/reports_messages.h"

namespace velmora {
namespace {

// Pairs one command-line spelling with the enum value it stands for; the tables below are searched
// linearly in both directions.
template <typename Value>
struct Code {
  std::string_view code;
  Value value;
};

// Each table is read by lookUp (spelling to value) and by codeOf (value to spelling); codeOf
// returns the first entry whose value matches.
constexpr std::array kFormatCodes = {
    Code<ReportFormat>{"1A", ReportFormat::Entrants},
    Code<ReportFormat>{"1B", ReportFormat::ScoringSheets},
    Code<ReportFormat>{"2", ReportFormat::RunResults},
    Code<ReportFormat>{"3A", ReportFormat::EventDetailed},
    Code<ReportFormat>{"3B", ReportFormat::EventSummary},
    Code<ReportFormat>{"4A", ReportFormat::MultiFinals},
    Code<ReportFormat>{"4B", ReportFormat::MultiCombined},
    Code<ReportFormat>{"points", ReportFormat::FreestylePoints},
    Code<ReportFormat>{"labels", ReportFormat::Labels},
};

constexpr std::array kOrderCodes = {
    Code<ReportOrder>{"alpha", ReportOrder::Alphabetical},
    Code<ReportOrder>{"bib", ReportOrder::Bib},
    Code<ReportOrder>{"runorder", ReportOrder::Runorder},
    Code<ReportOrder>{"scores", ReportOrder::Scores},
    Code<ReportOrder>{"group", ReportOrder::GroupScores},
    Code<ReportOrder>{"club", ReportOrder::Club},
    Code<ReportOrder>{"seed", ReportOrder::Seed},
};

constexpr std::array kSexCodes = {
    Code<SexChoice>{"F", SexChoice::Female},
    Code<SexChoice>{"M", SexChoice::Male},
    Code<SexChoice>{"both", SexChoice::Both},
};

constexpr std::array kLanguageCodes = {
    Code<Language>{"en", Language::English},
    Code<Language>{"fr", Language::French},
};

constexpr std::array kFormulaCodes = {
    Code<FormulaDisplay>{"none", FormulaDisplay::None},
    Code<FormulaDisplay>{"one", FormulaDisplay::OneLine},
    Code<FormulaDisplay>{"multi", FormulaDisplay::MultiLine},
};

constexpr std::array kSeededGroupOrderCodes = {
    Code<SeededGroupOrder>{"FFMM", SeededGroupOrder::FFMM},
    Code<SeededGroupOrder>{"FMFM", SeededGroupOrder::FMFM},
    Code<SeededGroupOrder>{"MMFF", SeededGroupOrder::MMFF},
    Code<SeededGroupOrder>{"MFMF", SeededGroupOrder::MFMF},
};

constexpr std::array kGenderOrderCodes = {
    Code<GenderOrder>{"FM", GenderOrder::FM},
    Code<GenderOrder>{"MF", GenderOrder::MF},
};

// Exact, case-sensitive match, so "1a" or "Alpha" give nullopt and the caller reports a bad value.
template <typename Value, std::size_t N>
std::optional<Value> lookUp(const std::array<Code<Value>, N>& codes, std::string_view text) {
  for (const auto& entry : codes) {
    if (entry.code == text) return entry.value;
  }
  return std::nullopt;
}

// A value with no entry in the table gives an empty string_view.
template <typename Value, std::size_t N>
std::string_view codeOf(const std::array<Code<Value>, N>& codes, Value value) {
  for (const auto& entry : codes) {
    if (entry.value == value) return entry.code;
  }
  return {};
}

// Accepts only a whole string that is a decimal integer of at least 1: "3" gives 3, while "", "0",
// "-2", "+3", "3x" and numbers past int range give nullopt (from_chars takes no sign or blanks,
// and reports overflow through ec).
std::optional<int> positiveNumber(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end || value < 1) return std::nullopt;
  return value;
}

// Holds references to the argument list and to the result, so it lives only for one
// parseReportOptions call; seen_ records the value options taken, so the required ones can be
// checked after the scan.
class Reader {
 public:
  Reader(const std::vector<std::string>& args, Language language, ReportOptionsParse& out)
      : args_(args), language_(language), out_(out) {}

  void run() {
    // fail() sets out_.error, which ends this loop at the first bad argument.
    for (std::size_t i = 0; i < args_.size() && out_.ok(); ++i) {
      const std::string& arg = args_[i];
      // "--" itself and everything after it go to rest unread, in their order.
      if (arg == "--") {
        out_.rest.insert(out_.rest.end(), args_.begin() + static_cast<std::ptrdiff_t>(i),
                         args_.end());
        break;
      }
      // Flags are tried before value options; any other argument, including an unknown "--"
      // option, is left for the caller in rest.
      if (!takeFlag(arg) && !takeValue(arg, i)) out_.rest.push_back(arg);
    }
    // The required options are checked only after a clean scan, and only the first missing one (in
    // the order format, order, event) is reported.
    if (!out_.ok()) return;
    for (std::string_view required : {"--format", "--order", "--event"}) {
      if (!seen(required)) {
        fail(ReportsMsg::RequestMissingOption, std::string(required));
        return;
      }
    }
  }

 private:
  // Bare switches can only be turned on; repeating one changes nothing.
  bool takeFlag(const std::string& arg) {
    ReportRequest& r = out_.request;
    if (arg == "--draft") {
      r.draft = true;
    } else if (arg == "--option1") {
      r.option1 = true;
    } else if (arg == "--option2") {
      r.option2 = true;
    } else if (arg == "--include-all") {
      r.includeNonCombined = true;
    } else if (arg == "--fis-only") {
      r.fisOnly = true;
    } else if (arg == "--text-only") {
      r.textOnly = true;
    } else {
      return false;
    }
    return true;
  }

  // Options with a value; false for any argument that is not one of them.
  bool takeValue(const std::string& arg, std::size_t& i) {
    // Exactly the names apply() handles; an argument not in this list returns false, so run()
    // passes it on to rest.
    static constexpr std::array kNames = {
        "--format", "--order", "--event",    "--run",           "--sex",         "--heat",
        "--lang",   "--title", "--formulas", "--seeded-group-order", "--gender-order"};
    bool known = false;
    for (std::string_view name : kNames) known = known || arg == name;
    if (!known) return false;
    // An option given as the last argument is an error naming the option; returning true keeps
    // run() from passing it to rest.
    if (i + 1 >= args_.size()) {
      fail(ReportsMsg::RequestMissingValue, arg);
      return true;
    }
    // Advancing i here makes the loop skip the value. Whatever follows is taken as the value, so
    // "--title --draft" sets the title to "--draft".
    const std::string& value = args_[++i];
    seen_.push_back(arg);
    // The bad-value message gets the value first and the option name second.
    if (!apply(arg, value)) fail(ReportsMsg::RequestBadValue, value, arg);
    return true;
  }

  // Returns false when the value is not acceptable for the option. Only names from kNames reach
  // here, so anything that falls through the named checks is --event. A repeated option overwrites
  // the earlier value.
  bool apply(std::string_view name, const std::string& value) {
    ReportRequest& r = out_.request;
    if (name == "--format") return assign(r.format, lookUp(kFormatCodes, value));
    if (name == "--order") return assign(r.order, lookUp(kOrderCodes, value));
    if (name == "--sex") return assign(r.sex, lookUp(kSexCodes, value));
    if (name == "--formulas") return assign(r.formulas, lookUp(kFormulaCodes, value));
    if (name == "--seeded-group-order") {
      return assign(r.seededGroupOrder, lookUp(kSeededGroupOrderCodes, value));
    }
    if (name == "--gender-order") return assign(r.genderOrder, lookUp(kGenderOrderCodes, value));
    if (name == "--lang") {
      const auto language = lookUp(kLanguageCodes, value);
      if (language) r.language = *language;
      return language.has_value();
    }
    if (name == "--run") {
      const auto run = positiveNumber(value);
      // Typed 1-based, stored 0-based: "--run 2" stores 1. A number above kRunSlots is still
      // stored, but the false result makes the whole parse fail.
      if (run) r.run = *run - 1;
      return run.has_value() && *run <= kRunSlots;
    }
    if (name == "--heat") {
      const auto heat = positiveNumber(value);
      // Kept 1-based; the default 0 ("(All)") can only come from leaving --heat out, because
      // positiveNumber rejects 0.
      if (heat) r.heat = *heat;
      return heat.has_value();
    }
    if (name == "--title") {
      // Any text is accepted, including an empty one; it is stored in Windows-1252.
      r.title = utf8ToCp1252(value);
      return true;
    }
    // --event
    if (value.empty()) return false;
    if (value == "registered") {
      r.eventChoice = EventChoice::Registered;
    } else if (value == "everyone") {
      r.eventChoice = EventChoice::Everyone;
    } else {
      r.eventChoice = EventChoice::OneEvent;
      r.eventCode = utf8ToCp1252(value);
    }
    return true;
  }

  // Writes the field only on a successful lookup, so a bad value leaves the earlier setting in
  // place.
  template <typename Value>
  static bool assign(Value& field, std::optional<Value> value) {
    if (value) field = *value;
    return value.has_value();
  }

  bool seen(std::string_view name) const {
    for (const std::string& s : seen_) {
      if (s == name) return true;
    }
    return false;
  }

  // Builds the message in the language passed to the parser, with up to two inserts converted to
  // Windows-1252 like the rest of the text; a later call would replace the message.
  void fail(ReportsMsg message, const std::string& a, const std::string& b = {}) {
    const std::string ta = utf8ToCp1252(a);
    const std::string tb = utf8ToCp1252(b);
    out_.error = formatRuntime(messageText(message, language_), ta.c_str(), tb.c_str());
  }

  const std::vector<std::string>& args_;
  Language language_;
  ReportOptionsParse& out_;
  std::vector<std::string> seen_;
};

}  // namespace

ReportOptionsParse parseReportOptions(const std::vector<std::string>& args, Language language) {
  ReportOptionsParse out;
  Reader(args, language, out).run();
  return out;
}

std::optional<ReportFormat> reportFormatFromCode(std::string_view code) {
  return lookUp(kFormatCodes, code);
}
std::optional<ReportOrder> reportOrderFromCode(std::string_view code) {
  return lookUp(kOrderCodes, code);
}
std::string_view reportFormatCode(ReportFormat format) { return codeOf(kFormatCodes, format); }
std::string_view reportOrderCode(ReportOrder order) { return codeOf(kOrderCodes, order); }

// Always writes the three required options plus run, sex, formulas, seeded group order and gender
// order; heat, language and title are written only when set, and each flag only when true. Fields
// that have no option, such as mogulAirs, fileCopy and realPrint, are dropped.
std::vector<std::string> reportOptionsFor(const ReportRequest& request) {
  std::vector<std::string> args = {"--format", std::string(reportFormatCode(request.format)),
                                   "--order", std::string(reportOrderCode(request.order)),
                                   "--event"};
  switch (request.eventChoice) {
    case EventChoice::Registered: args.emplace_back("registered"); break;
    case EventChoice::Everyone: args.emplace_back("everyone"); break;
    case EventChoice::OneEvent: args.push_back(cp1252ToUtf8(request.eventCode)); break;
  }
  // The run goes back to 1-based: run 0 becomes "--run 1", which the parser stores as 0 again.
  args.insert(args.end(), {"--run", std::to_string(request.run + 1), "--sex",
                           std::string(codeOf(kSexCodes, request.sex)), "--formulas",
                           std::string(codeOf(kFormulaCodes, request.formulas)),
                           "--seeded-group-order",
                           std::string(codeOf(kSeededGroupOrderCodes, request.seededGroupOrder)),
                           "--gender-order",
                           std::string(codeOf(kGenderOrderCodes, request.genderOrder))});
  // Heat 0 means all heats and has no spelling, so it is left out and parsing leaves the default
  // 0.
  if (request.heat > 0) args.insert(args.end(), {"--heat", std::to_string(request.heat)});
  // An empty language is left out, so parsing leaves it empty and the context language applies.
  if (request.language) {
    args.insert(args.end(), {"--lang", std::string(codeOf(kLanguageCodes, *request.language))});
  }
  // Converted back to UTF-8, because the parser converts the typed text to Windows-1252.
  if (!request.title.empty()) args.insert(args.end(), {"--title", cp1252ToUtf8(request.title)});
  if (request.draft) args.emplace_back("--draft");
  if (request.option1) args.emplace_back("--option1");
  if (request.option2) args.emplace_back("--option2");
  if (request.includeNonCombined) args.emplace_back("--include-all");
  if (request.fisOnly) args.emplace_back("--fis-only");
  if (request.textOnly) args.emplace_back("--text-only");
  return args;
}

// Every choice is copied from the settings except the event code and the 0-based run, which the
// caller supplies.
ReportRequest requestFromSettings(const PrintSettings& settings, std::string eventCode, int run) {
  ReportRequest request;
  request.format = settings.format;
  request.order = settings.order;
  request.eventChoice = settings.eventChoice;
  request.eventCode = std::move(eventCode);
  request.run = run;
  request.sex = settings.sex;
  request.heat = settings.heat;
  request.language = settings.language;
  request.draft = settings.draft;
  request.title = settings.title;
  // The two option ticks come from the pair the settings give for the current format.
  request.option1 = settings.formatOptions().first;
  request.option2 = settings.formatOptions().second;
  request.formulas = settings.formulas;
  request.mogulAirs = settings.mogulAirs;
  request.seededGroupOrder = settings.seededGroupOrder;
  request.genderOrder = settings.genderOrder;
  // The second tick of the entrant list and of the detailed event results
  // reads "Text-only Output?" for a dual event; the formatter reads it only
  // there.
  request.textOnly = (settings.format == ReportFormat::Entrants ||
                      settings.format == ReportFormat::EventDetailed) &&
                     settings.formatOptions().second;
  return request;
}

}  // namespace velmora
