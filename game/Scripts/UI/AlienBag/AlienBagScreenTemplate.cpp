// The alien bag's and the alien information screen's layouts on a 1080 x 1920 canvas, and the one
// way to open the bag. Buttons named for scenarios: the bag's "CloseButton", its cells under
// "Grid/Content", the information screen's "CloseButton".
#include <string>

#include "Scripts/UI/AlienBag/AlienBagGridAdapter.h"
#include "Scripts/UI/AlienBag/AlienBagScreen.h"
#include "Scripts/UI/AlienBag/AlienInfoScreen.h"
#include "Scripts/UI/AlienBag/AlienInstanceViewsHolder.h"
#include "Scripts/UI/Extentions/ScrollingGrid.h"
#include "Scripts/UI/Extentions/UiBuilders.h"
#include "Scripts/UI/ItemInfo/Bubbles/InteractableUIElement.h"
#include "Scripts/UI/ItemInfo/ItemInfoScreenTemplates.h"
#include "Scripts/UI/Screens/ScreenInstantiation.h"
#include "engine/Find.h"

namespace game {

namespace {

using ObjectRef = engine::Ref<engine::GameObject>;

using uibuild::Place;

// Adds an unconnected close button; each layout attaches its own screen's Close. It spans x 920 to
// 1060 and y 1850 to 1910, just inside the canvas corner.
engine::Ref<ui::Button> AddClose(const ObjectRef& root) {
  auto close = Place("CloseButton", root, 920, 1850, 140, 60);
  close->AddComponent<ui::Image>();
  return close->AddComponent<ui::Button>();
}

// A pressable stat icon and its value beside it.
engine::Ref<ui::Text> AddStat(const std::string& name, const ObjectRef& root, float y, InteractableUIType type) {
  // The row is 920 wide: the icon takes 0 to 90, and the text runs from 120 to 920, leaving a gap
  // of 30.
  auto row = Place(name, root, 80, y, 920, 90);
  auto icon = Place("Icon", row, 0, 0, 90, 90);
  icon->AddComponent<ui::Image>();
  icon->AddComponent<ui::Button>();
  auto element = icon->AddComponent<InteractableUIElement>();
  element->_type = type;
  // The spawn transform is the screen's root, not this row, which is only 90 high.
  element->_spawnTransform = root;
  element->_popupInfoPrefab = ItemInfoScreenTemplates::PopupInfo();
  auto text = Place("Text", row, 120, 0, 800, 90)->AddComponent<ui::Text>();
  // The value catches no touches; in this row only the icon can be pressed.
  text->SetRaycastTarget(false);
  return text;
}

// Gives back two views of one icon: the element as the result and the picture through image,
// because the screen keeps them in separate fields.
engine::Ref<InteractableUIElement> AddTypeIcon(const std::string& name, const ObjectRef& parent, const ObjectRef& root,
                                               float x, engine::Ref<ui::Image>& image) {
  auto icon = Place(name, parent, x, 0, 90, 90);
  image = icon->AddComponent<ui::Image>();
  icon->AddComponent<ui::Button>();
  auto element = icon->AddComponent<InteractableUIElement>();
  element->_type = InteractableUIType::Type;
  element->_spawnTransform = root;
  element->_popupInfoPrefab = ItemInfoScreenTemplates::PopupInfo();
  return element;
}

// A template is a name and a function that fills a bare root object, so the references the
// designer would set are assigned here while the parts are made. AlienInfoScreen::Init later
// writes through these same references; a part left unassigned is simply not filled.
engine::Template InfoScreenTemplate() {
  return {"AlienInfoScreen", [](engine::GameObject& rootObject) {
            const ObjectRef root(&rootObject);
            ui::EnsureRectTransform(rootObject)->FillParent();
            // The root's image covers the whole parent and takes touches, which keeps them from
            // the bag's cells underneath.
            rootObject.AddComponent<ui::Image>()->SetRaycastTarget(true);
            auto screen = rootObject.AddComponent<AlienInfoScreen>();
            screen->_destroyOnClose = false;  // kept for the next tap
            // Tier 1 comes first, in the same order as the defaults of AlienSlotParams; changing
            // one list alone would give a cell and its information screen different backgrounds.
            screen->_alienTierSprites = {"tier_1", "tier_2", "tier_3"};
            screen->_alienImage = Place("AlienImage", root, 340, 1300, 400, 400)->AddComponent<ui::Image>();
            screen->_alienName = Place("Name", root, 80, 1740, 920, 100)->AddComponent<ui::Text>();
            auto tier = Place("Tier", root, 760, 1600, 200, 100);
            screen->_alienTier = tier->AddComponent<ui::Image>();
            tier->AddComponent<ui::Button>();
            // The element sits on the same object as the tier's picture: Init sets the sprite
            // through _alienTier and the tier itself through _tierElement.
            screen->_tierElement = tier->AddComponent<InteractableUIElement>();
            screen->_tierElement->_type = InteractableUIType::Tier;
            screen->_tierElement->_spawnTransform = root;
            screen->_tierElement->_popupInfoPrefab = ItemInfoScreenTemplates::PopupInfo();
            auto types = Place("Types", root, 80, 1150, 920, 90);
            // Fills two fields in one call: Primary through the reference argument, PrimaryElement
            // from the result.
            screen->_types.PrimaryElement = AddTypeIcon("Primary", types, root, 0, screen->_types.Primary);
            for (int i = 0; i < 2; ++i) {
              engine::Ref<ui::Image> image;
              // Element and image are added in the same pass, so equal positions in the two lists
              // belong to the same icon; the x positions are 120 and 230, which leaves 20 between
              // icons 90 wide.
              screen->_types.SecondaryElements.push_back(
                  AddTypeIcon("Secondary" + std::to_string(i + 1), types, root, 120.0f + 110.0f * static_cast<float>(i), image));
              // Hidden from the start, so an alien without secondary types shows no empty icons;
              // SetUpTypesImages hides them again before each alien.
              image->gameObject().SetActive(false);
              screen->_types.Secondary.push_back(image);
            }
            // The four rows step down by 100 and are 90 high, so 10 stays free between them.
            screen->_health = AddStat("Health", root, 1000, InteractableUIType::Health);
            screen->_alreadyCaught = AddStat("AlreadyCaught", root, 900, InteractableUIType::AlreadyCaught);
            screen->_alreadyKilled = AddStat("AlreadyKilled", root, 800, InteractableUIType::AlreadyKilled);
            screen->_alreadyMet = AddStat("AlreadyMet", root, 700, InteractableUIType::AlreadyMet);
            // The handler holds its own copy of the reference and tests it at the click, so it
            // does nothing once the screen is gone.
            AddClose(root)->onClick.Connect([screen] {
              if (screen) screen->Close();
            }, screen.Get());
          }};
}

// Fills the bag's root: a touch-catching background, the grid, the information screen's template
// and the close button. The grid's adapter is stored on the screen here, before Start and a tap
// need it.
void Build(engine::GameObject& rootObject) {
  const ObjectRef root(&rootObject);
  ui::EnsureRectTransform(rootObject)->FillParent();
  rootObject.AddComponent<ui::Image>()->SetRaycastTarget(true);
  auto screen = rootObject.AddComponent<AlienBagScreen>();
  auto grid = Place("Grid", root, 40, 200, 1000, 1500);
  grid->AddComponent<ui::Image>();
  // Four columns of 235 with three gaps of 20 make 1000, exactly the grid's width; a change to the
  // columns, cell size or spacing must keep that sum.
  screen->_alienScrollview = uibuild::AddScrollingGrid<AlienBagGridAdapter>(
      *grid, AlienInstanceViewsHolder::CellTemplate(), {ui::Axis::Vertical, 4, {235, 235}, {20, 20}});
  // Only the template is stored; the information screen itself is made at the first tap.
  screen->_alienInfoScreenPrefab = InfoScreenTemplate();
  screen->CloseButton = AddClose(root);
  screen->CloseButton->onClick.Connect([screen] {
    if (screen) screen->Close();
  }, screen.Get());
}

}  // namespace

engine::Template AlienBagScreen::CreateTemplate() { return {TEMPLATE_NAME, Build}; }

engine::Ref<AlienBagScreen> AlienBagScreen::ShowAlienBag() {
  // A bag already in the scene is preferred, so a repeated call does not stack a second one over
  // it.
  auto bag = engine::FindObjectOfType<AlienBagScreen>();
  if (!bag) bag = InstantiateScreen<AlienBagScreen>("AlienBagCanvas");
  // Runs for a found bag as well as a new one; if neither could be had, the caller gets an empty
  // reference.
  if (bag) bag->Open(true);
  return bag;
}

}  // namespace game
