#pragma once
// The two links of the report page ("Settings/BugReportLinks"): the chat group's invite and the
// feedback form.
#include <string>

#include "Scripts/Core/Data/Json/JsonRecord.h"

namespace game {

struct BugReportLinks {
  std::string DiscordUrl;
  std::string FeedbackFormUrl;
};

void Members(auto& visit, RecordOf<BugReportLinks> auto& r) {
  visit("DiscordUrl", r.DiscordUrl);
  visit("FeedbackFormUrl", r.FeedbackFormUrl);
}
ORBITSNARE_JSON_RECORD(BugReportLinks)

}  // namespace game
