/*
 * Fills the page's two links from a settings asset on waking and opens either one in the browser
 * on request.
 */
#include "Scripts/UI/MapUI/Menus/BugReportPage.h"

#include "Scripts/Scriptables/DesignerAsset.h"
#include "Scripts/UI/MapUI/Menus/BugReportLinks.h"
#include "device/Browser.h"

namespace game {

void BugReportPage::Awake() {
  const auto links = LoadDesignerAsset<BugReportLinks>(LINKS_ASSET);
  // A link already set on the component wins over the asset's.
  if (ORBITSNARE_DISCORD_URL.empty()) ORBITSNARE_DISCORD_URL = links.DiscordUrl;
  if (BUG_REPORT_WEBSITE_URL.empty()) BUG_REPORT_WEBSITE_URL = links.FeedbackFormUrl;
}

void BugReportPage::OpenDiscord() { device::Browser::OpenURL(ORBITSNARE_DISCORD_URL); }

void BugReportPage::OpenWebsite() { device::Browser::OpenURL(BUG_REPORT_WEBSITE_URL); }

}  // namespace game
