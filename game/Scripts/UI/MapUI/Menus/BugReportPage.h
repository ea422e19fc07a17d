#pragma once
// The report page: opens the chat group's invite or the feedback form in the system's browser.
#include <string>

#include "engine/All.h"

namespace game {

class BugReportPage : public engine::Component {
 public:
  static constexpr const char* LINKS_ASSET = "Settings/BugReportLinks";

  // Designer-set; read from LINKS_ASSET when the page is made.
  std::string ORBITSNARE_DISCORD_URL;
  std::string BUG_REPORT_WEBSITE_URL;

  void OpenDiscord();
  void OpenWebsite();

 protected:
  void Awake() override;
};

}  // namespace game
