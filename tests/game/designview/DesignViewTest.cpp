// The design view on its own, on the AR simulator's default room: a model placed on the floor under
// the screen centre, turned, scaled and raised by the sliders, under day or night light, every
// result shown on the status line.
#include <glm/gtc/quaternion.hpp>

#include "Scripts/AR/ARPlaneFinder.h"
#include "Scripts/AR/Designed/DesignViewCanvasController.h"
#include "Scripts/AR/Designed/DesignViewModifier.h"
#include "Scripts/AR/Designed/DesignViewScene.h"
#include "Scripts/UI/TestScene/StatusLine.h"
#include "ar/Simulator.h"
#include "device/Device.h"
#include "helpers/EngineTest.h"
#include "ui/Slider.h"
#include "ui/UiDriver.h"

namespace {

constexpr const char* kCanvas = "DesignViewCanvas/";

class DesignView : public EngineTest {
 protected:
  // The design scene is registered before the boot that loads it, and the components are looked up
  // after that, since they do not exist earlier. The wait of up to 10 seconds ends once the finder
  // reports a valid plane, so every test starts with the camera looking at a floor it can spawn
  // on.
  void SetUp() override {
    engine::Screen::SetSize(1080, 1920);
    device::Device::Configure(device::DeviceProfile{});
    engine::SceneManager::Register("DesignView", game::BuildDesignViewScene);
    engine->Boot("DesignView");
    modifier = engine::FindObjectOfType<game::DesignViewModifier>();
    finder = engine::FindObjectOfType<game::ARPlaneFinder>();
    ASSERT_TRUE(modifier && finder);
    LookAtTheFloor();
    ASSERT_TRUE(engine->RunUntil([&] { return static_cast<bool>(finder->CurrentValidPlaneInView()); }, 10.0))
        << "the session tracks and the floor is found";
  }
  // Down at the floor ahead, or up at nothing.
  void LookAtTheFloor(float ahead = 0.0f) { ar::Simulator::SetCameraPose({{0.0f, 1.4f, ahead}, Pitch(24.0f)}); }
  // The three frames let the finder see the new pose and drop its plane before a test presses
  // anything.
  void LookUp() {
    ar::Simulator::SetCameraPose({{0.0f, 1.4f, 0.0f}, Pitch(-40.0f)});
    Frames(3);
  }
  // A positive angle tips the view down and a negative one up. From a height of 1.4 at 24 degrees,
  // the centre ray meets a floor at height 0 about 1.4 / tan(24°) = 3.1 units ahead.
  static glm::quat Pitch(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0)); }
  // Checks that the press reached its control, then runs two frames so that the click's effects
  // are in place when the test reads them. A failed assertion here leaves just this helper; the
  // calling test goes on.
  void Press(const std::string& path) {
    const ui::Outcome pressed = ui::UiDriver::Press(kCanvas + path);
    ASSERT_TRUE(pressed) << pressed.message();
    Frames(2);
  }
  std::string Status() { return ui::UiDriver::ReadPlainText(std::string(kCanvas) + "StatusText").value(); }
  ui::Color StatusColor() { return ui::UiDriver::ReadColor(std::string(kCanvas) + "StatusText").value(); }
  // Counts exact name matches over the whole engine, so that a duplicate shows up as 2, which a
  // lookup by name would not reveal.
  int Named(const std::string& name) {
    int count = 0;
    engine::Engine::Current().VisitObjects([&](engine::GameObject& object) {
      if (object.name() == name) ++count;
      return true;
    });
    return count;
  }

  // Both references are filled by SetUp after the boot and belong to the scene, not to the
  // fixture.
  engine::Ref<game::DesignViewModifier> modifier;
  engine::Ref<game::ARPlaneFinder> finder;
};

TEST_F(DesignView, TheShippedLayoutGivesThePanelAllItsControlsAndModels) {
  // rfind with position 0 yields 0 just when the text starts with the controller's tag, so one
  // message from the controller during start-up fails the test.
  for (const auto& entry : log.Entries())
    EXPECT_NE(entry.text.rfind("[DesignViewCanvasController]", 0), 0u) << entry.text;
  EXPECT_EQ(modifier->ModelsToView.size(), 5u);
  Press("OpenPanelButton");
  EXPECT_EQ(ui::UiDriver::ReadChoice(std::string(kCanvas) + "SettingsPanel/ModelDropDown").value(), "Gloop (alien)");
  Press("PointerButton");
  EXPECT_FALSE(ui::UiDriver::IsActive(std::string(kCanvas) + "PointHelper").value());
}

TEST_F(DesignView, SpawningLookingAtNoPlaneWithNoSpawnPointCreatesNothing) {
  LookUp();
  // Without this check a plane still held by the finder would let the press spawn a model, and the
  // failure would point at the wrong cause.
  ASSERT_FALSE(finder->CurrentValidPlaneInView());
  Press("SpawnButton");
  EXPECT_EQ(Status(), "You are not looking at a plane");
  EXPECT_EQ(StatusColor(), game::STATUS_FAILURE_COLOR);
  EXPECT_TRUE(log.Contains("[Design View Selector] You are not looking at a plane"));
  EXPECT_EQ(Named("SpawnPoint"), 0);
  EXPECT_FALSE(modifier->SpawnedModel());
}

TEST_F(DesignView, TheFirstSpawnSetsThePointAndLaterOnesReuseItLookingAnywhere) {
  // Taken before the press, because it is the position the new spawn point is expected to copy
  // exactly. The camera stands still in between.
  const glm::vec3 look = finder->CurrentValidPlaneLookPosition();
  Press("SpawnButton");
  EXPECT_EQ(Status(), "Spawned Selected Model");
  EXPECT_EQ(StatusColor(), game::STATUS_SUCCESS_COLOR);
  ASSERT_TRUE(modifier->SpawnedModel());
  EXPECT_EQ(modifier->SpawnedModel()->name(), "Gloop (alien)");
  EXPECT_EQ(modifier->SpawnPoint()->transform().position(), look);
  // This reference to the first model is kept so that it can be tested after the second spawn: it
  // turns false once its object is destroyed.
  const auto first = modifier->SpawnedModel();
  // With no plane in view, the second spawn can succeed only by using the point that the first one
  // set.
  LookUp();
  Press("OpenPanelButton");
  ASSERT_TRUE(ui::UiDriver::Choose(std::string(kCanvas) + "SettingsPanel/ModelDropDown", "Cthulhu (alien)"));
  Press("SpawnButton");
  EXPECT_EQ(Status(), "Spawned Selected Model");
  EXPECT_FALSE(first) << "one model on show at a time";
  EXPECT_EQ(modifier->SpawnedModel()->name(), "Cthulhu (alien)");
  EXPECT_EQ(modifier->SpawnedModel()->transform().position(), look);
  EXPECT_EQ(Named("SpawnPoint"), 1);
}

TEST_F(DesignView, MovingThePointCarriesTheModelToIt) {
  Press("SpawnButton");
  const glm::vec3 before = modifier->SpawnPoint()->transform().position();
  // One unit forward at the same pitch moves the spot under the screen centre about one unit along
  // z. The check below asks for more than 0.5, which leaves room for small differences in the
  // tracked floor.
  LookAtTheFloor(1.0f);
  Frames(3);
  Press("MoveButton");
  EXPECT_EQ(Status(), "Moved SpawnPoint Successfully");
  Frames(1);
  const glm::vec3 after = modifier->SpawnPoint()->transform().position();
  EXPECT_GT(after.z, before.z + 0.5f);
  EXPECT_EQ(modifier->SpawnedModel()->transform().position(), after);
  EXPECT_EQ(Named("SpawnPoint"), 1);
  LookUp();
  Press("MoveButton");
  EXPECT_EQ(Status(), "You are not looking at a plane");
}

TEST_F(DesignView, TheSlidersTurnScaleAndRaiseTheModelAndTheResetTakesTheirMinimums) {
  Press("SpawnButton");
  Press("OpenPanelButton");
  ASSERT_TRUE(ui::UiDriver::SetSlider(std::string(kCanvas) + "SettingsPanel/RotationSlider", 90.0f));
  ASSERT_TRUE(ui::UiDriver::SetSlider(std::string(kCanvas) + "SettingsPanel/ScaleSlider", 2.0f));
  ASSERT_TRUE(ui::UiDriver::SetSlider(std::string(kCanvas) + "SettingsPanel/HeightSlider", 0.5f));
  Frames(1);
  // Held by reference across the reset, so the last check reads the same model: the reset changes
  // its values and does not spawn it again.
  const engine::Transform& model = modifier->SpawnedModel()->transform();
  const glm::vec3 point = modifier->SpawnPoint()->transform().position();
  const glm::quat turn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  // A quaternion and its negative describe the same rotation, so the absolute dot product is
  // compared with 1 instead of the components with each other.
  EXPECT_NEAR(glm::abs(glm::dot(model.rotation(), turn)), 1.0f, 1e-5f) << "about the vertical axis only";
  EXPECT_EQ(model.localScale(), glm::vec3(2.0f));
  EXPECT_NEAR(model.position().y, point.y + 0.5f, 1e-5f);
  // The modifier's fields change with the press, while the model takes them over on a later
  // update, hence the extra frame before its scale is read.
  Press("SettingsPanel/ResetButton");
  EXPECT_FLOAT_EQ(modifier->ModelRotation, 0.0f);
  EXPECT_FLOAT_EQ(modifier->ModelScale, 0.1f);
  EXPECT_FLOAT_EQ(modifier->ModelOffSet, 0.0f);
  Frames(1);
  EXPECT_EQ(model.localScale(), glm::vec3(0.1f));
}

TEST_F(DesignView, TheLightToggleSwitchesBetweenDayAndNight) {
  Press("LightButton");
  EXPECT_EQ(Status(), "Light has changed to Night");
  EXPECT_EQ(Named("NightLight"), 1);
  EXPECT_FALSE(engine::FindObjectOfType<game::DesignViewCanvasController>()->_dayLighting->activeSelf());
  Press("LightButton");
  EXPECT_EQ(Status(), "Light has changed to Day");
  EXPECT_EQ(StatusColor(), game::STATUS_SUCCESS_COLOR);
  EXPECT_TRUE(engine::FindObjectOfType<game::DesignViewCanvasController>()->_dayLighting->activeSelf());
  // The status text goes away by itself after a while, and 2.5 seconds is long enough for the
  // message of the last press to expire.
  engine->RunFor(2.5);
  EXPECT_FALSE(ui::UiDriver::IsActive(std::string(kCanvas) + "StatusText").value()) << "hidden after its time";
}

TEST_F(DesignView, TheOtherFailuresAreReportedAsSuch) {
  Press("DeleteButton");
  EXPECT_EQ(Status(), "No Model Is Spawned");
  modifier->DebugSpawnObject();
  EXPECT_EQ(Status(), "Debug Mode is Disabled");
  // Five models give the indices 0 to 4, so 99 is out of range. The spawn point is made before the
  // index is checked, which is why the count below is 1 although no model appeared.
  modifier->SpawnObject(99);
  EXPECT_EQ(Status(), "chosen index was invalid");
  EXPECT_EQ(Named("SpawnPoint"), 1) << "the point made on the way stays";
  // Debug spawning needs this flag and takes its model from _modelIdx instead of the drop-down.
  // Index 1 is the second entry of the list.
  modifier->_debugMode = true;
  modifier->_modelIdx = 1;
  modifier->DebugSpawnObject();
  EXPECT_EQ(modifier->SpawnedModel()->name(), "Voltwing (alien)");
  Press("DeleteButton");
  EXPECT_EQ(Status(), "Removed Current Model");
  EXPECT_FALSE(modifier->SpawnedModel());
}

}  // namespace
