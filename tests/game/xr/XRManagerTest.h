#pragma once
// A run whose boot scene holds the AR session manager as a designer placed it, on a device whose
// AR side the test scripts.
#include <functional>
#include <vector>

#include "Scripts/Manager/XRManager.h"
#include "device/Device.h"
#include "helpers/EngineTest.h"

namespace xrtest {

// The answers that switch requests got, in order.
struct Answers {
  game::XRManager::FinishedCallback Record() {
    return [this](bool success) { values.push_back(success); };
  }
  std::vector<bool> values;
};

class XRManagerTest : public EngineTest {
 protected:
  using Design = std::function<void(game::XRManager&)>;

  device::ARProfile& profile() { return device::Device::arProfile(); }

  // The manager's check starts as the boot scene wakes; script the profile before.
  engine::Ref<game::XRManager> Boot(const Design& design = {}) {
    engine::SceneManager::Register("Boot", [design](engine::Scene&) {
      auto manager = engine::GameObject::Create("XRManager")->AddComponent<game::XRManager>();
      if (design) design(*manager);
    });
    engine->Boot("Boot");
    return engine::RefTo(game::XRManager::Instance());
  }

  // Boots and runs until the AR support check has ended.
  engine::Ref<game::XRManager> BootKnown(const Design& design = {}) {
    auto manager = Boot(design);
    EXPECT_TRUE(engine->RunUntil([&] { return manager->IsCompatibilityKnown(); }, 1.0));
    return manager;
  }

  // Runs until every answer asked for has come, within a second of game time.
  void AwaitAnswers(const Answers& answers, std::size_t count) {
    EXPECT_TRUE(engine->RunUntil([&] { return answers.values.size() >= count; }, 1.0))
        << "a switch request was never answered";
  }
};

}  // namespace xrtest
