// The main job as a newcomer meets it: exit codes that say how the run ended, a summary as its last
// word, and messages that name the file, the step or the place.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <sstream>

#include "GameProcess.h"

namespace {

namespace fs = std::filesystem;
using apptest::Ran;

// A new player's built-in session plays its first fight and then fights again until the time is up;
// this much game time takes it through at least one whole round of those fights, so that it ends as
// played (the time cut a later round short).
const std::string kFirstSession = "270";
// A later start plays rounds until its time is up, once it is on the map.
const std::string kLaterStartPassed = "the scenario \"later start, then more fights until the time is up\" passed";

class OrbitsnareExitTest : public ::testing::Test {
 protected:
  OrbitsnareExitTest() {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name)
      if (c == '/') c = '_';
    scratch = fs::temp_directory_path() / ("orbitsnare-app-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    data = scratch / "data";
  }
  ~OrbitsnareExitTest() override {
    std::error_code ec;
    fs::permissions(scratch, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(scratch, ec);
  }

  Ran Run(std::vector<std::string> arguments, bool withData = true) {
    if (withData) {
      arguments.push_back("--data-dir");
      arguments.push_back(data.string());
    }
    return apptest::RunGame(arguments, scratch);
  }
  static std::string PlayerId(const std::string& summary) {
    std::smatch match;
    return std::regex_search(summary, match, std::regex("player ID ([0-9A-F]+)")) ? match[1].str() : "";
  }
  fs::path Write(const std::string& name, const std::string& text) {
    std::ofstream(scratch / name, std::ios::binary) << text;
    return scratch / name;
  }

  fs::path scratch;
  fs::path data;
};

TEST_F(OrbitsnareExitTest, BadArgumentsExitWithTwoAndSayWhy) {
  struct Case {
    std::vector<std::string> arguments;
    const char* said;
  };
  const Case cases[] = {
      {{"--seconds", "-1"}, "--seconds: must be 0 or more, got -1"},
      {{"--frames", "-3"}, "--frames: must be 0 or more"},
      {{"--seconds", "nan"}, "must be 0 or more"},
      {{"--seconds", "1", "--frames", "2"}, "--seconds excludes --frames"},
      {{"--frames", "2", "--realtime"}, "--frames excludes --realtime"},
      {{"--log-level", "loud"}, "--log-level"},
      {{"--device", "sdk=abc"}, "\"sdk\" must be a whole number"},
      {{"--backend", "ftp://127.0.0.1:1"}, "--backend wants http://HOST:PORT"},
      {{"--environment", "staging"}, "--environment"},
      // A misspelt role is refused as the scenario is read, not once the player has logged in.
      {{"--scenario", Write("misspelt.json", R"({"name": "misspelt", "steps": [{"do": "pause", "seconds": 1},
                                                {"do": "tap", "target": "idle_shipp"}]})").string()},
       "the scenario cannot be played: step 2: no world object has the role \"idle_shipp\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    const Ran ran = Run(c.arguments);
    EXPECT_EQ(ran.code, 2) << ran.err;
    EXPECT_NE(ran.err.find(c.said), std::string::npos) << ran.err;
    EXPECT_EQ(ran.err.find("1.79769"), std::string::npos) << "no range of huge numbers";
  }
}

TEST_F(OrbitsnareExitTest, HelpListsTheExitCodesAndTheDefaults) {
  const Ran ran = Run({"--help"}, false);
  EXPECT_EQ(ran.code, 0);
  for (const char* part : {"Exit codes:", "130", "the run ended before the scenario finished", "~/.local/share/orbitsnare",
                           "nobody playing"})
    EXPECT_NE(ran.out.find(part), std::string::npos) << part;
  EXPECT_EQ(ran.out.find("test API"), std::string::npos);
}

TEST_F(OrbitsnareExitTest, TwoStartsPlayOnePlayerAndAQuietRunPrintsOnlyItsSummary) {
  const Ran first = Run({"--seconds", kFirstSession, "--log-level", "warning"});
  ASSERT_EQ(first.code, 0) << first.out << first.err;
  EXPECT_EQ(first.err, "");
  // The game's own warnings aside, the summary is all a quiet run says, and its last word.
  EXPECT_EQ(first.out.find("[I] "), std::string::npos) << first.out;
  const auto summary = first.out.find("Run summary:\n");
  ASSERT_NE(summary, std::string::npos) << first.out;
  EXPECT_EQ(first.out.find("[", first.out.find('\n', summary)), std::string::npos) << "nothing after the summary";
  // A new player's start wins its first fight and more until the time is up; the summary tells the
  // fights, the kills' XP and the round the time cut short.
  EXPECT_TRUE(std::regex_search(first.out, std::regex("fights: ([2-9]|\\d\\d+) won, 0 lost"))) << first.out;
  EXPECT_TRUE(std::regex_search(first.out, std::regex("outcome: the scenario \"[^\"]*, then more fights until the time is "
                                                      "up\" passed: the time was up (during|after) round \\d+")))
      << first.out;
  EXPECT_TRUE(std::regex_search(first.out, std::regex("progress: level \\d+( \\(was 1\\))?, [1-9]\\d* XP gained")))
      << first.out;
  EXPECT_NE(first.out.find("changed: a new player was linked"), std::string::npos) << first.out;
  const std::string player = PlayerId(first.out);
  ASSERT_FALSE(player.empty()) << first.out;
  // The walks are counted, and the summary tells what the backend keeps of them: the counts of the
  // run's last moments go out as the game quits. The backend's pace check may cut the little an
  // upload carries that follows another within a second; the summary then says they were not saved.
  std::smatch walked;
  ASSERT_TRUE(std::regex_search(first.out, walked,
                                std::regex("walked: ([1-9]\\d*) steps, ([1-9]\\d*) m \\((\\d+) steps, (\\d+) m in all\\)(; not saved)?")))
      << first.out;
  const int counted = std::stoi(walked[1].str());
  const int held = std::stoi(walked[3].str());
  EXPECT_EQ(walked[5].matched, held < counted) << first.out;

  const Ran second = Run({"--seconds", "150", "--log-level", "warning"});
  ASSERT_EQ(second.code, 0) << second.out << second.err;
  EXPECT_EQ(PlayerId(second.out), player);
  EXPECT_NE(second.out.find("changed: the same player came back"), std::string::npos) << second.out;
  EXPECT_NE(second.out.find(kLaterStartPassed), std::string::npos) << second.out;
  // The later start walks in its rounds too: what it found at its start is what it holds in all,
  // less its own walk, plus what of it was not saved.
  std::smatch kept;
  ASSERT_TRUE(std::regex_search(second.out, kept,
                                std::regex("walked: (\\d+) steps?, (\\d+) m \\((\\d+) steps?, (\\d+) m in all\\)"
                                           "(?:; not saved: (\\d+) steps?, (\\d+) m)?")))
      << second.out;
  const auto number = [&](int i) { return kept[i].matched ? std::stoi(kept[i].str()) : 0; };
  const int stepsFound = number(3) + number(5) - number(1), metresFound = number(4) + number(6) - number(2);
  // What the first run said the backend holds is what the next start finds there.
  EXPECT_EQ(stepsFound, held) << first.out << second.out;
  EXPECT_EQ(metresFound, std::stoi(walked[4].str())) << first.out << second.out;
  EXPECT_LE(counted - held, 8) << first.out << second.out;
  EXPECT_LE(std::stoi(walked[2].str()) - metresFound, 20) << first.out << second.out;

  // The stores hold e-mail addresses, passwords and sessions.
  for (const auto& entry : fs::directory_iterator(data)) {
    if (!entry.is_regular_file()) continue;
    SCOPED_TRACE(entry.path().string());
    EXPECT_EQ(entry.status().permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
  }
}

// A phone without AR plays the same first session; its fights are in the virtual room (the first the
// combat tutorial's), and won.
TEST_F(OrbitsnareExitTest, APhoneWithoutARWinsTheFirstSessionsFightsInTheVirtualRoom) {
  const Ran ran = Run({"--seconds", "330", "--log-level", "warning", "--device", "ar.supported=false", "--fights"});
  ASSERT_EQ(ran.code, 0) << ran.out << ran.err;
  EXPECT_TRUE(std::regex_search(ran.out, std::regex("fights: ([2-9]|\\d\\d+) won, 0 lost"))) << ran.out;
  // --fights: the summary tells each fight in a line.
  EXPECT_TRUE(std::regex_search(ran.out, std::regex("\n  fight 2: [^\n]+ \\(tier \\d+\\) with [^\n]+: won: [^\n]+; \\d+ hits? dealt")))
      << ran.out;
  EXPECT_TRUE(std::regex_search(ran.out, std::regex("outcome: the scenario \"[^\"]*, then the first fight, with its "
                                                    "tutorials, in the virtual room, [^\"]*, then more fights until the "
                                                    "time is up\" passed")))
      << ran.out;
}

// Sessions whose ships were out of the player's way: all out of reach where the first walk ended,
// in reach but off the screen, sliding under a button as the map eased after the player stopped
// by one, or left behind by a round's walk (its second round). The player walks to one and fights
// on.
struct ShipsOutOfTheWay {
  const char* name;
  std::vector<std::string> arguments;
  std::string seconds = kFirstSession;
};

void PrintTo(const ShipsOutOfTheWay& c, std::ostream* os) { *os << c.name; }

class ShipsOutOfTheWayTest : public OrbitsnareExitTest, public ::testing::WithParamInterface<ShipsOutOfTheWay> {};

TEST_P(ShipsOutOfTheWayTest, ThePlayerWalksToAShipAndFightsOn) {
  std::vector<std::string> arguments = {"--seconds", GetParam().seconds, "--log-level", "warning"};
  arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
  const Ran ran = Run(arguments);
  ASSERT_EQ(ran.code, 0) << ran.out << ran.err;
  EXPECT_TRUE(std::regex_search(ran.out, std::regex("fights: ([2-9]|\\d\\d+) won, 0 lost"))) << ran.out;
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, ShipsOutOfTheWayTest,
    ::testing::Values(ShipsOutOfTheWay{"NoneInReach", {"--seed", "91"}},
                      ShipsOutOfTheWay{"InReachOffTheScreen", {"--seed", "52"}},
                      ShipsOutOfTheWay{"UnderAButtonOnceStopped", {"--seed", "29"}},
                      ShipsOutOfTheWay{"LeftBehindWithoutAR", {"--seed", "8", "--device", "ar.supported=false"}, "330"}),
    [](const ::testing::TestParamInfo<ShipsOutOfTheWay>& info) { return std::string(info.param.name); });

// Garbage in a store is set aside; the phone still knows its player and plays it on, whatever
// screens the start then shows (a log-in after the settings' link is lost, the fitness page after
// the phone forgot its permissions).
TEST_F(OrbitsnareExitTest, DamagedLocalStoresNeverStrandThePlayer) {
  const Ran first = Run({"--seconds", kFirstSession, "--log-level", "warning"});
  ASSERT_EQ(first.code, 0) << first.out << first.err;
  const std::string player = PlayerId(first.out);
  ASSERT_FALSE(player.empty()) << first.out;

  struct Case {
    const char* store;
    const char* change;
  };
  for (const Case& c : {Case{"prefs.sqlite3", "changed: the same player came back, logged in again"},
                        Case{"device.sqlite3", "changed: the same player came back"},
                        Case{"prefs.sqlite3", "changed: the same player came back, logged in again"}}) {
    SCOPED_TRACE(c.store);
    std::ofstream(data / c.store, std::ios::binary | std::ios::trunc) << std::string(4096, 'x');
    const Ran later = Run({"--seconds", "150", "--log-level", "warning"});
    EXPECT_EQ(later.code, 0) << later.out << later.err;
    EXPECT_EQ(PlayerId(later.out), player);
    EXPECT_NE(later.out.find(c.change), std::string::npos) << later.out;
    EXPECT_NE(later.out.find(kLaterStartPassed), std::string::npos) << later.out;
    EXPECT_NE(later.out.find(std::string(c.store) + " is unusable"), std::string::npos) << later.out;
  }
}

// A damaged store or phone stops the run with advice: what the file held, how to keep it, and the
// command that moves it aside; the file is left as it was, and the command given starts afresh.
TEST_F(OrbitsnareExitTest, ADamagedStoreOrPhoneStopsWithAdviceAndItsCommandStartsAfresh) {
  for (const char* file : {"backend.sqlite3", "device-profile.json"}) {
    SCOPED_TRACE(file);
    fs::remove_all(data);
    const Ran first = Run({"--seconds", "60", "--log-level", "warning", "--device", "app.tutorials=false"});
    ASSERT_TRUE(first.code == 0 || first.code == 4) << first.out << first.err;
    const std::string damage(4096, 'x');
    std::ofstream(data / file, std::ios::binary | std::ios::trunc) << damage;
    const Ran refused = Run({"--seconds", "60", "--log-level", "warning"});
    EXPECT_EQ(refused.code, 1) << refused.err;
    EXPECT_NE(refused.err.find(std::string(file) + " is damaged. It held "), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("Nothing was changed or deleted."), std::string::npos) << refused.err;
    EXPECT_EQ(apptest::ReadAll(data / file), damage);
    std::smatch command;
    ASSERT_TRUE(std::regex_search(refused.err, command, std::regex("\n    (mv [^\n]+)"))) << refused.err;
    ASSERT_EQ(std::system(command[1].str().c_str()), 0) << command[1];
    EXPECT_EQ(apptest::ReadAll(fs::path(data.string() + ".damaged") / file), damage);
    const Ran afresh = Run({"--seconds", "60", "--log-level", "warning", "--device", "app.tutorials=false"});
    EXPECT_TRUE(afresh.code == 0 || afresh.code == 4) << afresh.out << afresh.err;
    EXPECT_EQ(afresh.err.find("damaged"), std::string::npos) << afresh.err;
    EXPECT_NE(afresh.out.find("reached: scene \"Map\""), std::string::npos) << afresh.out << afresh.err;
    EXPECT_NE(afresh.out.find("changed: a new player was linked"), std::string::npos) << afresh.out;
    fs::remove_all(data.string() + ".damaged");
  }
}

// Read-only is not damaged: the run is refused, naming the folder, and the player is still there
// once the folder can be written again. Root writes anywhere, so as root the run is made as nobody.
TEST_F(OrbitsnareExitTest, AReadOnlyDataFolderIsRefusedAndItsPlayerKept) {
  const Ran first = Run({"--seconds", kFirstSession, "--log-level", "warning"});
  ASSERT_EQ(first.code, 0) << first.out << first.err;
  const std::string player = PlayerId(first.out);
  constexpr uid_t kNobody = 65534;
  const bool root = ::geteuid() == 0;
  if (root) {
    for (const auto& entry : fs::recursive_directory_iterator(data)) ASSERT_EQ(::chown(entry.path().c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chown(data.c_str(), kNobody, kNobody), 0);
  }
  fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
  const Ran refused = apptest::RunGame({"--seconds", "150", "--log-level", "warning", "--data-dir", data.string()},
                                       scratch, root ? std::optional<uid_t>(kNobody) : std::nullopt);
  fs::permissions(data, fs::perms::owner_all);
  if (root) {
    for (const auto& entry : fs::recursive_directory_iterator(data)) ASSERT_EQ(::chown(entry.path().c_str(), 0, 0), 0);
    ASSERT_EQ(::chown(data.c_str(), 0, 0), 0);
  }
  if (refused.code == 126 || refused.code == 127) GTEST_SKIP() << "the program cannot be run as nobody here";
  EXPECT_EQ(refused.code, 1) << refused.out << refused.err;
  EXPECT_NE(refused.err.find("the data folder " + data.string() + " cannot be written (Permission denied)"),
            std::string::npos)
      << refused.err;
  EXPECT_FALSE(fs::exists(data / "prefs.sqlite3.corrupt")) << "nothing was set aside";

  const Ran later = Run({"--seconds", "150", "--log-level", "warning"});
  EXPECT_EQ(later.code, 0) << later.out << later.err;
  EXPECT_EQ(PlayerId(later.out), player);
  EXPECT_NE(later.out.find("changed: the same player came back"), std::string::npos) << later.out;
}

TEST_F(OrbitsnareExitTest, TheScenarioDocumentsExamplePlaysOnAFreshDataFolder) {
  const std::string doc = apptest::ReadAll(fs::path(ORBITSNARE_DOCS_DIR) / "scenarios.md");
  const auto begin = doc.find("```json\n");
  ASSERT_NE(begin, std::string::npos);
  const auto end = doc.find("```", begin + 8);
  ASSERT_NE(end, std::string::npos);
  const fs::path example = Write("example.json", doc.substr(begin + 8, end - begin - 8));
  const Ran ran = Run({"--scenario", example.string(), "--seconds", "60", "--log-level", "warning"});
  EXPECT_EQ(ran.code, 0) << ran.out << ran.err;
  EXPECT_NE(ran.out.find("the scenario \"a look at the log-in screen\" passed"), std::string::npos) << ran.out;
}

// A scenario's author sees at the end of a run what the screen and the world offer: each widget's
// one path and its text, each role and what it names, the hubs by name with their distance.
TEST_F(OrbitsnareExitTest, TheListsAtTheEndShowTheWidgetsAndTheWorld) {
  const Ran ran = Run({"--seconds", "100", "--device", "app.tutorials=false", "--log-level", "warning", "--list-widgets",
                       "--list-world"});
  EXPECT_TRUE(ran.code == 0 || ran.code == 4) << ran.out << ran.err;
  const auto widgets = ran.out.find("Widgets on the screen at the end");
  const auto world = ran.out.find("The world at the end");
  ASSERT_NE(widgets, std::string::npos) << ran.out;
  ASSERT_NE(world, std::string::npos) << ran.out;
  EXPECT_NE(ran.out.find("Hud/InventoryButton", widgets), std::string::npos) << ran.out;
  EXPECT_TRUE(std::regex_search(ran.out.substr(world), std::regex("\n  role idle_ship_in_range: ")));
  EXPECT_TRUE(std::regex_search(ran.out.substr(world), std::regex("\n  role hub: needs a \"name\"\n")));
  EXPECT_TRUE(std::regex_search(ran.out.substr(world), std::regex("\n  hub \"[^\"]+\": \\d+ m, Normal")))
      << ran.out.substr(world);
}

// The device profile's documented command line plays a new player's first session as written.
TEST_F(OrbitsnareExitTest, TheDeviceProfileDocumentsCommandPlaysAFirstSession) {
  std::string doc = apptest::ReadAll(fs::path(ORBITSNARE_DOCS_DIR) / "device-profile.md");
  doc = std::regex_replace(doc, std::regex("\\\\\n\\s*"), "");
  std::smatch line;
  ASSERT_TRUE(std::regex_search(doc, line, std::regex("build/release/app/orbitsnare ([^\n`]+)")));
  std::vector<std::string> arguments;
  std::istringstream words(line[1].str());
  for (std::string word; words >> word;) arguments.push_back(word);
  arguments.insert(arguments.end(), {"--log-level", "warning"});
  const Ran ran = Run(arguments);
  EXPECT_EQ(ran.code, 0) << line[1] << "\n" << ran.out << ran.err;
  EXPECT_NE(ran.out.find("changed: a new player was linked"), std::string::npos) << ran.out;
}

// The design view starts on its own, without the game, and a scenario plays in it: a model placed on
// the floor of the default AR room.
TEST_F(OrbitsnareExitTest, TheDesignViewStartsOnItsOwnAndPlacesAModel) {
  const fs::path placing = Write("design-view.json", R"({"name": "a model on the floor", "steps": [
    {"do": "wait_widget", "path": "DesignViewCanvas/SpawnButton", "state": "interactable"},
    {"do": "camera", "sweep": [{"position": [0, 1.4, 0], "rotation": [24, 0, 0]}], "seconds": 3},
    {"do": "press", "path": "DesignViewCanvas/SpawnButton"},
    {"do": "wait_widget", "path": "DesignViewCanvas/StatusText", "text": "Spawned Selected Model"},
    {"do": "press", "path": "DesignViewCanvas/LightButton"},
    {"do": "wait_widget", "path": "DesignViewCanvas/StatusText", "text": "Light has changed to Night"}]})");
  const Ran ran = Run({"--design-view", "--scenario", placing.string(), "--seconds", "30", "--log-level", "warning"});
  EXPECT_EQ(ran.code, 0) << ran.out << ran.err;
  EXPECT_NE(ran.out.find("the scenario \"a model on the floor\" passed"), std::string::npos) << ran.out;
  EXPECT_NE(ran.out.find("reached: scene \"DesignView\""), std::string::npos) << ran.out;
}

// A seeded session on a fresh data folder is the same every run: the same lines in the same order,
// the same player, the same summary. Only the wall clock's times (the phone's clock starts at the
// wall clock) and the data folder's name may differ.
TEST_F(OrbitsnareExitTest, ASeededSessionPlaysTheSameEveryRun) {
  const auto play = [&](const std::string& folder) {
    const Ran ran = apptest::RunGame({"--seconds", "400", "--seed", "7", "--data-dir", (scratch / folder).string()},
                                     scratch);
    EXPECT_EQ(ran.code, 0) << ran.out << ran.err;
    static const std::regex clockTimes(R"(\d{2}:\d{2}:\d{2}(, \w+, \d{1,2} \w+ \d{4})?)");
    std::string out = std::regex_replace(ran.out, clockTimes, "<time>");
    for (std::size_t at; (at = out.find((scratch / folder).string())) != std::string::npos;)
      out.replace(at, (scratch / folder).string().size(), "<data folder>");
    return out;
  };
  const std::string first = play("first");
  const std::string second = play("second");
  EXPECT_FALSE(PlayerId(first).empty()) << first;
  if (first == second) return;
  // Name the first line that differs rather than print two whole logs.
  std::istringstream a(first), b(second);
  std::string lineA, lineB;
  for (int n = 1; std::getline(a, lineA) && std::getline(b, lineB); ++n)
    if (lineA != lineB) FAIL() << "line " << n << " differs:\n  " << lineA << "\n  " << lineB;
  FAIL() << "one run printed more lines than the other";
}

// The new player's session it names plays the map's tutorials, unless the phone's app.tutorials
// turns them off: then it plays as before them.
TEST_F(OrbitsnareExitTest, ARunThatEndsBeforeItsScenarioExitsFourNamingTheStep) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{}, "first start, then the starter pack, then the first ship and the first equip, then the first fight, with its "
           "tutorials, in the AR room, then the map's tour after the first fight, then the first hub, then the item "
           "screens and the alien bag, then more fights until the time is up"},
      {{"--device", "app.tutorials=false"},
       "first start, then on the map, then a fight in the AR room, then the item screens and the alien bag, then more "
       "fights until the time is up"}};
  for (const auto& [more, session] : cases) {
    SCOPED_TRACE(session);
    fs::remove_all(data);
    std::vector<std::string> arguments{"--seconds", "0.5", "--log-level", "warning"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    const Ran ran = Run(arguments);
    EXPECT_EQ(ran.code, 4);
    EXPECT_NE(ran.err.find("before the scenario \"" + session + "\" finished: it was at step "), std::string::npos)
        << ran.err;
    EXPECT_NE(ran.err.find(", waiting for 0."), std::string::npos) << ran.err;
    EXPECT_NE(ran.out.find("Run summary:"), std::string::npos);
  }
}

TEST_F(OrbitsnareExitTest, RunTimeFailuresExitOneNamingTheFileAndTheCause) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& data)> damage;
    std::string said;  // with DATA for the data folder
  };
  const Case cases[] = {
      {"the data folder is a file", [](const fs::path& d) { std::ofstream(d) << "x"; },
       "cannot create the data folder DATA"},
      {"the backend's store is no database",
       [](const fs::path& d) {
         fs::create_directories(d);
         std::ofstream(d / "backend.sqlite3") << std::string(4096, 'x');
       },
       "the embedded backend cannot use its store DATA/backend.sqlite3: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(data);
    c.damage(data);
    const Ran ran = Run({"--seconds", "5", "--log-level", "warning"});
    EXPECT_EQ(ran.code, 1) << ran.err;
    const std::string said = std::regex_replace(c.said, std::regex("DATA"), data.string());
    EXPECT_NE(ran.err.find(said), std::string::npos) << ran.err;
  }
}

// Nothing listens on port 1: the run says the backend could not be reached, not which widget it
// waited on, and ends soon with exit 1 instead of waiting out its time.
TEST_F(OrbitsnareExitTest, ABackendThatCannotBeReachedEndsTheRunSayingSo) {
  const Ran ran = Run({"--backend", "http://127.0.0.1:1", "--seconds", "120", "--log-level", "warning"});
  EXPECT_EQ(ran.code, 1) << ran.out << ran.err;
  EXPECT_NE(ran.err.find("orbitsnare: the backend at http://127.0.0.1:1 could not be reached ("), std::string::npos)
      << ran.err;
  EXPECT_EQ(ran.err.find("NameField"), std::string::npos) << ran.err;
  EXPECT_NE(ran.out.find("outcome: the backend at http://127.0.0.1:1 could not be reached"), std::string::npos) << ran.out;
  std::smatch reached;
  ASSERT_TRUE(std::regex_search(ran.out, reached, std::regex("after ([0-9.]+) s of game time"))) << ran.out;
  EXPECT_LT(std::stod(reached[1].str()), 60.0) << "it gave up well before its time was up";
}

TEST_F(OrbitsnareExitTest, ASecondRunOnTheSameDataFolderSaysAnotherOneIsUsingIt) {
  fs::create_directories(data);
  const int held = ::open((data / ".lock").c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  const Ran ran = Run({"--seconds", "5", "--log-level", "warning"});
  ::close(held);
  EXPECT_EQ(ran.code, 1);
  EXPECT_NE(ran.err.find("another orbitsnare run is using the data folder " + data.string()), std::string::npos)
      << ran.err;
  EXPECT_FALSE(fs::exists(data / "device-profile.json")) << "the second run touched nothing";
}

TEST_F(OrbitsnareExitTest, TheLogNamesWhatIsTypedAndKeepsUnchangedVolumesQuiet) {
  const Ran ran = Run({"--seconds", kFirstSession});
  ASSERT_EQ(ran.code, 0) << ran.err;
  EXPECT_NE(ran.out.find("type the e-mail address into \"MenuCanvas/SignUpScreen/EmailField\""), std::string::npos);
  EXPECT_EQ(ran.out.find("${"), std::string::npos) << "no text reads like an unfilled variable";
  EXPECT_EQ(ran.out.find("track volume 1"), std::string::npos) << "volumes set to what they were are debug lines";
  // Lines a timer repeats every second are debug lines too; a delay names its unit.
  for (const char* repeated : {"Doing location check", "[BRC] _buildings has", "GALLERY! ItemButton clicked"})
    EXPECT_EQ(ran.out.find(repeated), std::string::npos) << repeated;
  // A returning player's map asks the backend for the hubs' states and says when it asks again.
  const Ran later = Run({"--seconds", "100"});
  ASSERT_EQ(later.code, 0) << later.err;
  EXPECT_TRUE(std::regex_search(later.out, std::regex(R"(next map update will be in \d+ s at )"))) << later.out;
}

TEST_F(OrbitsnareExitTest, AProfileFileNamingAFewSettingsKeepsTheOthersAndOneThatCannotServeIsRefused) {
  const Ran minimal = Run({"--seconds", kFirstSession, "--log-level", "warning", "--device-profile",
                           Write("few.json", R"({"step_counter": {"steps": 1200}})").string()});
  EXPECT_EQ(minimal.code, 0) << minimal.err;
  EXPECT_NE(minimal.out.find("passed: the time was up"), std::string::npos) << minimal.out;

  fs::remove_all(data);
  const Ran empty = Run({"--seconds", "150", "--log-level", "warning", "--device-profile",
                         Write("no-email.json", R"({"app": {"email": ""}})").string()});
  EXPECT_EQ(empty.code, 2);
  EXPECT_NE(empty.err.find("the device profile cannot serve the scenario"), std::string::npos) << empty.err;
  EXPECT_NE(empty.err.find("${email}"), std::string::npos) << empty.err;
}

TEST_F(OrbitsnareExitTest, SigtermSaysTheRunWasStoppedAndWhereThePlayerWas) {
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const auto err = scratch / "stderr.txt";
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(errFd, STDERR_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    const std::string dataDir = data.string();
    execl(ORBITSNARE_EXE, ORBITSNARE_EXE, "--realtime", "--no-autoplay", "--data-dir", dataDir.c_str(), nullptr);
    _exit(127);
  }
  close(pipeEnds[1]);
  FILE* out = fdopen(pipeEnds[0], "r");
  char line[4096];
  // The menu is up once its scene loads; then the user stops the run.
  bool stopped = false;
  while (std::fgets(line, sizeof line, out)) {
    if (!stopped && std::string(line).find("Loading scene: Menu") != std::string::npos) {
      kill(pid, SIGTERM);
      stopped = true;
    }
  }
  std::fclose(out);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(stopped);
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 143);
  const std::string said = apptest::ReadAll(err);
  EXPECT_NE(said.find("stopped by SIGTERM in scene \"Menu\""), std::string::npos) << said;
}

}  // namespace
