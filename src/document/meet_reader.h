#pragma once
// The meet-file reader's working state, shared by its two source files.

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "document/document_messages.h"
#include "document/file_versions.h"
#include "document/meet_file.h"
#include "document/meet_file_text.h"
#include "model/meet_records.h"

namespace velmora {

class ProgramContext;

// What a section reader tells the dispatcher.
enum class Flow {
  Next,  // the line buffer holds the next line to dispatch
  End,   // reading ends
};

// The names, identifiers and FIS codes of the meet's entrants, each with the
// first entrant that holds it, so that the duplicate check of a Name line need
// not walk the whole list. Valid while the reader alone adds entrants: a merge
// changes entrants that exist and checks them one by one instead.
class EntrantKeys {
 public:
  struct Found {
    int name = -1;
    int id = -1;
    int fis = -1;
  };
  // Entrants added to the meet since the last call are taken in first. An
  // empty id or FIS code is not looked up.
  Found find(const Meet& meet, std::string_view name, std::string_view id, std::string_view fis);

 private:
  void add(const Entrant& entrant, int index);

  std::unordered_map<std::string, int> names_;
  std::unordered_map<std::string, int> ids_;
  std::unordered_map<std::string, int> fisCodes_;
  int known_ = 0;  // entrants [0, known_) are in the maps
};

// The fields of a Name line, checked and normalised.
struct NameFields {
  std::string name;
  std::string location;
  std::string nation;
  std::string group = "?";
  int birthYear = 0;
  int birthMonth = 0;
  std::string id;
  std::string fis;
  int bib = 0;
};

class MeetReader {
 public:
  MeetReader(ProgramContext& ctx, std::string_view bytes, Meet& meet, const LoadOptions& options);
  ReadResult run();
  // One Name line given as its value, read in token mode.
  TokenLineEnd readTokenLine(std::string_view value);

 private:
  bool merging() const { return options_.merging; }
  // The event of the meet that a code of the file names: while merging, the
  // one the merge map gives it.
  int eventByCode(std::string_view code) const;

  Flow readAll();
  Flow dispatch(std::string& line);
  Flow illegalSection(std::string& line);
  Flow illegalOption(const std::string& line);
  Flow askToGoOn(std::string text);
  // Ends the reading early, for the reason given (the first one counts).
  Flow stop(ReadStop reason);
  bool nextLine(std::string& line);
  static std::string keyAsWritten(std::string_view line);

  Flow readParam(std::string& line);
  Flow paramKey(const std::string& line, const KeyLine& key);
  Flow readVersion(std::string_view value);
  Flow readIncomingEvents(std::string_view value);
  void afterParam();

  Flow readEvent(int e, std::string& line);
  Flow eventKey(int e, const std::string& line, const KeyLine& key);
  int qualifierRead(int q) const;
  void readRunoff(Event& event, const KeyLine& key) const;
  static void readDrawStamp(Event& event, std::string_view value);
  void readEventDetail(int e, const KeyLine& key);
  void readCourseData(int e, std::string_view value);
  void readJudgeNames(Event& event, const KeyLine& key);

  Flow skipEntrantSection(std::string& line);
  void readEntrantSections();
  Flow readEntrants(std::string& line);
  Flow entrantLine(const std::string& line, const KeyLine& key);
  Flow nameLine(std::string_view value);
  bool readNameFields(const TokenList& tokens, NameFields& fields);
  bool readBibToken(std::string_view text, NameFields& fields);
  bool readGroupToken(std::string_view text, NameFields& fields);
  bool readIdToken(std::string_view text, NameFields& fields);
  bool askAboutEntrant(DocumentMsg message, const std::string& name);
  bool resolveDuplicate(NameFields& fields, int& target);
  bool resolveBib(NameFields& fields, int target);
  Entrant& storeEntrant(const NameFields& fields, int target);
  void storeAmounts(Entrant& entrant, int cost, int paid) const;
  Flow attributeLine(const std::string& line, const KeyLine& key);
  Flow registrations(Entrant& entrant, std::string_view token);
  void illegalCode(const std::string& line);

  void finish();
  void settleRecords();
  void noteHeats();
  void renumberJumps();

  ProgramContext& ctx_;
  Meet& meet_;
  const LoadOptions& options_;
  MeetLineReader lines_;
  ReadResult result_;
  MergeMap merge_;
  // Token mode: event codes name the events' userEvent texts.
  bool tokenMode_ = false;
  // A file without a Version key is read by the rules of the oldest files.
  int version_ = 0;
  // Events whose pace times were taken from a usable course length.
  std::array<bool, kMaxEvents> paceFromCourse_{};
  long long progressStep_ = -1;

  // Where each [entrant] section starts: the sections are read after every
  // other section, so their lines see the meet code, panels and event rules
  // of the whole file, as the saved file (which writes them last) will.
  std::vector<MeetLineReader> entrantSections_;
  int stops_ = 0;  // calls of stop(), so a section can tell that it ended the reading
  // [entrant] section: the entrant the following lines belong to, or -1; and
  // whether the lines up to the next Name line are to be ignored.
  int current_ = -1;
  bool skipping_ = false;
  EntrantKeys keys_;
};

}  // namespace velmora
