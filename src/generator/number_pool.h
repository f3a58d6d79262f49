#pragma once
// National and FIS numbers for made-up people, none given twice.

#include <set>
#include <string>

#include "generator/seeded_random.h"
#include "model/entrant_checks.h"

namespace velmora::generator {

class NumberPool {
 public:
  explicit NumberPool(SeededRandom& random) : random_(random) {}

  // Seven digits whose last is the check digit of the others.
  std::string nationalId() {
    for (;;) {
      std::string id = std::to_string(random_.between(100000, 999999));
      for (char check = '0'; check <= '9'; ++check) {
        if (nationalIdDigitOk(id + check)) {
          id += check;
          break;
        }
      }
      if (id.size() == 7 && used_.insert(id).second) return id;
    }
  }

  std::string fisCode() {
    for (;;) {
      std::string code = std::to_string(random_.between(2100000, 2999999));
      if (used_.insert(code).second) return code;
    }
  }

 private:
  SeededRandom& random_;
  std::set<std::string> used_;
};

}  // namespace velmora::generator
