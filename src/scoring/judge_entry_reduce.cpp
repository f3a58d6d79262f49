// Reducing the parentheses of a normalized formula.
//
// The rule is simple to state: take the first ')', the last '(' before it,
// replace that group by its value written with one decimal, then rewrite the
// signs of the whole text ("+-" becomes "-", then "--" becomes "+"), and
// repeat. Done literally that is quadratic, and a formula read from a damaged
// meet file can be long. This file gives the same text in linear time:
//
// * The groups are reduced in the order of their ')' - a left-to-right scan
//   with a stack of open '(' finds them in that order.
// * The sign rewrite only ever changes runs of consecutive signs, each run on
//   its own, and it changes a run only until the run holds neither "+-" nor
//   "--". So each run remembers how many rewrites it has been through and
//   catches up when it is read. Runs are kept as blocks of equal signs, which
//   makes one rewrite cost the number of blocks, not the number of signs.

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/context.h"
#include "core/decimal_text.h"
#include "scoring/judge_entry.h"
#include "scoring/scoring_messages.h"

namespace velmora {
namespace {

bool isSign(char c) { return c == '+' || c == '-'; }

// A run of signs as blocks of one sign and a length; neighbouring blocks differ.
using SignBlocks = std::vector<std::pair<char, std::size_t>>;

void pushSigns(SignBlocks& blocks, char sign, std::size_t count) {
  if (count == 0) return;
  if (!blocks.empty() && blocks.back().first == sign) {
    blocks.back().second += count;
  } else {
    blocks.emplace_back(sign, count);
  }
}

// One rewrite: every "+-" becomes "-" (the '+' before each '-' block goes),
// then each "--" from the left becomes "+".
SignBlocks rewriteSigns(const SignBlocks& in) {
  SignBlocks plusDropped;
  for (std::size_t k = 0; k < in.size(); ++k) {
    const auto [sign, count] = in[k];
    const bool beforeMinus = sign == '+' && k + 1 < in.size();
    pushSigns(plusDropped, sign, beforeMinus ? count - 1 : count);
  }
  SignBlocks out;
  for (const auto& [sign, count] : plusDropped) {
    if (sign == '-') {
      pushSigns(out, '+', count / 2);
      pushSigns(out, '-', count % 2);
    } else {
      pushSigns(out, sign, count);
    }
  }
  return out;
}

// True when a rewrite would change nothing: no "+-" and no "--".
bool signsSettled(const SignBlocks& blocks) {
  for (std::size_t k = 0; k < blocks.size(); ++k) {
    if (blocks[k].first == '-' && blocks[k].second > 1) return false;
    if (blocks[k].first == '+' && k + 1 < blocks.size()) return false;
  }
  return true;
}

struct Piece {
  enum class Kind { Text, Open, Signs };
  Kind kind = Kind::Text;
  std::string text;   // Text
  SignBlocks signs;   // Signs
  long rewrites = 0;  // Signs: rewrites already applied to `signs`
};

void catchUp(Piece& piece, long rewrites) {
  while (piece.rewrites < rewrites && !signsSettled(piece.signs)) {
    piece.signs = rewriteSigns(piece.signs);
    ++piece.rewrites;
  }
  piece.rewrites = rewrites;
}

void appendPiece(std::string& out, Piece& piece, long rewrites) {
  switch (piece.kind) {
    case Piece::Kind::Text: out += piece.text; break;
    case Piece::Kind::Open: out += '('; break;
    case Piece::Kind::Signs:
      catchUp(piece, rewrites);
      for (const auto& [sign, count] : piece.signs) out.append(count, sign);
      break;
  }
}

class Reducer {
 public:
  explicit Reducer(std::string_view text) : text_(text) {}

  // Adds the next piece of the text at `pos`; returns false at a ')'.
  bool takePiece(std::size_t& pos) {
    const char c = text_[pos];
    if (c == ')') return false;
    if (c == '(') {
      open_.push_back(pieces_.size());
      pieces_.push_back(Piece{Piece::Kind::Open, {}, {}, 0});
      ++pos;
    } else if (isSign(c)) {
      Piece run{Piece::Kind::Signs, {}, {}, 0};
      for (; pos < text_.size() && isSign(text_[pos]); ++pos) pushSigns(run.signs, text_[pos], 1);
      pieces_.push_back(std::move(run));
    } else {
      const std::size_t end = text_.find_first_of("+-()", pos);
      appendText(text_.substr(pos, end == std::string_view::npos ? end : end - pos));
      pos = end == std::string_view::npos ? text_.size() : end;
    }
    return true;
  }

  bool hasOpenGroup() const { return !open_.empty(); }

  // Replaces the innermost open group by its value.
  void closeGroup() {
    const std::size_t at = open_.back();
    open_.pop_back();
    std::string inside;
    for (std::size_t k = at + 1; k < pieces_.size(); ++k)
      appendPiece(inside, pieces_[k], rewrites_);
    pieces_.resize(at);
    const std::string value = formatFixed(EvaluateTerms(inside), 1);
    std::string_view digits = value;
    if (!digits.empty() && digits.front() == '-') {
      // The value's sign joins the signs written before the group.
      if (!pieces_.empty() && pieces_.back().kind == Piece::Kind::Signs) {
        catchUp(pieces_.back(), rewrites_);
        pushSigns(pieces_.back().signs, '-', 1);
      } else {
        pieces_.push_back(Piece{Piece::Kind::Signs, {}, {{'-', 1}}, rewrites_});
      }
      digits.remove_prefix(1);
    }
    appendText(digits);
    ++rewrites_;
  }

  // The whole text as it stands, with `rest` (not yet reduced) after it.
  std::string finish(std::string_view rest) {
    std::string out;
    for (Piece& piece : pieces_) appendPiece(out, piece, rewrites_);
    if (!rest.empty()) {
      Reducer tail(rest);
      for (std::size_t pos = 0; pos < rest.size();) {
        if (!tail.takePiece(pos)) {
          tail.appendText(")");
          ++pos;
        }
      }
      for (Piece& piece : tail.pieces_) appendPiece(out, piece, rewrites_);
    }
    return out;
  }

 private:
  void appendText(std::string_view text) {
    if (text.empty()) return;
    if (pieces_.empty() || pieces_.back().kind != Piece::Kind::Text) {
      pieces_.push_back(Piece{Piece::Kind::Text, {}, {}, 0});
    }
    pieces_.back().text += text;
  }

  std::string_view text_;
  std::vector<Piece> pieces_;
  std::vector<std::size_t> open_;  // indices of the '(' pieces not yet closed
  long rewrites_ = 0;              // one sign rewrite follows every reduced group
};

// Every `from` replaced by `to`, left to right, as the rule's rewrite does.
void replaceEvery(std::string& text, std::string_view from, std::string_view to) {
  std::size_t hit = text.find(from);
  if (hit == std::string::npos) return;
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  for (; hit != std::string::npos; hit = text.find(from, pos)) {
    out.append(text, pos, hit - pos);
    out += to;
    pos = hit + from.size();
  }
  out.append(text, pos);
  text = std::move(out);
}

// One group with nothing nested in it, the usual moguls mark ("3.4+(-.1-.4)"):
// the rule done as it is stated, which for one group is also linear. Empty
// when the text has another shape.
std::optional<std::string> reduceOneGroup(std::string_view text) {
  const std::size_t close = text.find(')');
  if (close == std::string_view::npos || text.find(')', close + 1) != std::string_view::npos) {
    return std::nullopt;
  }
  const std::size_t open = text.rfind('(', close);
  if (open == std::string_view::npos || text.find('(') != open) return std::nullopt;
  std::string out(text.substr(0, open));
  out += formatFixed(EvaluateTerms(text.substr(open + 1, close - open - 1)), 1);
  out += text.substr(close + 1);
  replaceEvery(out, "+-", "-");
  replaceEvery(out, "--", "+");
  return out;
}

}  // namespace

std::string ReduceParentheses(ProgramContext& ctx, std::string_view normalized) {
  // Without a ')' no group is reduced and no sign rewritten: the text stands.
  // Most formulas (an aerial judge's three parts) are such.
  if (normalized.find(')') == std::string_view::npos) return std::string(normalized);
  if (auto reduced = reduceOneGroup(normalized)) return std::move(*reduced);
  Reducer reducer(normalized);
  for (std::size_t pos = 0; pos < normalized.size();) {
    if (reducer.takePiece(pos)) continue;
    if (!reducer.hasOpenGroup()) {
      ctx.say(ScoringMsg::FormulaError);
      return reducer.finish(normalized.substr(pos));
    }
    reducer.closeGroup();
    ++pos;
  }
  return reducer.finish({});
}

}  // namespace velmora
