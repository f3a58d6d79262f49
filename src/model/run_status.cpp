#include "model/run_status.h"

namespace velmora {

std::string_view statusText(RunStatus status) {
  switch (status) {
    case RunStatus::Ok: return "OKK";
    case RunStatus::Dns: return "DNS";
    case RunStatus::Dnf: return "DNF";
    case RunStatus::Dsq: return "DSQ";
    case RunStatus::NoShow: return "NOS";
  }
  return {};  // a value cast from a number that is no status
}

std::optional<RunStatus> statusFromText(std::string_view text) {
  for (const RunStatus status :
       {RunStatus::Ok, RunStatus::Dns, RunStatus::Dnf, RunStatus::Dsq, RunStatus::NoShow}) {
    if (statusText(status) == text) return status;
  }
  return std::nullopt;
}

}  // namespace velmora
