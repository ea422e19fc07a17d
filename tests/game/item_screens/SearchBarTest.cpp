// The search bar: a prefix match without case on the trimmed text, up to forty characters, over
// the list last handed to it, which the search itself never changes.
#include "Scripts/UI/Inventory/InventoryEvents.h"
#include "Scripts/Scriptables/Items/ResourceItem.h"
#include "Scripts/UI/Inventory/Search/SearchBar.h"
#include "game/inventory_screen/InventoryScreenTestItems.h"
#include "ui/UiObject.h"

namespace {

using T = game::InventoryItemType;
using C = game::CatalogItemType;

// found lists the expected titles in the order of the full list, because the search filters
// without sorting.
struct SearchCase {
  const char* name;
  const char* text;
  std::vector<std::string> found;
};

void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

class SearchBarTest : public InventoryScreenTestItems, public testing::WithParamInterface<SearchCase> {
 protected:
  // The item list is announced before the recorder is connected, so lastShown and lastFilter hold
  // only what later searches send. The bar must be awake by then to receive the list, which is why
  // it is enabled and given a frame first.
  SearchBarTest() {
    auto object = ui::CreateUiObject("SearchBar");
    bar = object->AddComponent<game::SearchBar>();
    bar->SearchField = object->AddComponent<ui::InputField>();
    bar->_clearTextButton = ui::CreateUiObject("Clear", object)->AddComponent<ui::Button>();
    object->SetActive(false);  // enabled again with its parts set, as a template's copy is
    object->SetActive(true);
    Frames(1);
    for (const char* title : {"Potion of life", "potato", "Pistol", "7 league boots", "Émeraude"})
      list.push_back(OwnStack(Define<game::ResourceItem>(title, C::Item, T::Resource), 1));
    // This entry has no title to match. It appears only when the text is empty, and Names writes
    // it as "-".
    list.push_back(std::make_shared<game::InventoryItemInstance>(false, nullptr, 0));  // an empty slot
    game::InventoryEvents::OnItemListChangedInvoke(list);
    game::InventoryEvents::OnItemsShown().Connect(
        [this](const game::InventoryItemList& shown, std::optional<bool> filter) {
          lastShown = Names(shown);
          lastFilter = filter;
        },
        bar.Get());
  }
  engine::Ref<game::SearchBar> bar;
  game::InventoryItemList list;
  std::vector<std::string> lastShown;
  // Starts with a value so that finding it empty proves that an event arrived and carried no
  // filter.
  std::optional<bool> lastFilter = true;
};

// The clear button follows the raw text, not the trimmed one: three spaces show the whole list,
// yet the button stays visible because there is still something to clear.
TEST_P(SearchBarTest, ShowsTheItemsWhoseTitleBeginsWithTheText) {
  const auto& c = GetParam();
  bar->SearchField->SetText("zzz");  // so that every case is a change of the text
  bar->SearchField->SetText(c.text);
  EXPECT_EQ(lastShown, c.found);
  EXPECT_FALSE(lastFilter.has_value()) << "the result is shown, not kept as the list";
  EXPECT_EQ(bar->_clearTextButton->gameObject().activeSelf(), !std::string(c.text).empty());
}

// The whole list in its original order, with the empty slot last. The cases with no usable text
// expect exactly this.
const std::vector<std::string> kEverything{"Potion of life", "potato", "Pistol", "7 league boots", "Émeraude", "-"};

// Only the outer spaces are cut and only the beginning of a title counts. "  PISTOL " becomes a
// match for Pistol, "potion of" keeps its inner space and so leaves out potato, and "potatoes"
// finds nothing because it is longer than potato.
INSTANTIATE_TEST_SUITE_P(
    Texts, SearchBarTest,
    testing::Values(SearchCase{"AnyCase", "po", {"Potion of life", "potato"}},
                    SearchCase{"Trimmed", "  PISTOL ", {"Pistol"}},
                    SearchCase{"WithSpaces", "potion of", {"Potion of life"}},
                    SearchCase{"Digits", "7 lea", {"7 league boots"}},
                    SearchCase{"NonAscii", "Émer", {"Émeraude"}},
                    SearchCase{"LongerThanTheTitle", "potatoes", {}},
                    SearchCase{"Empty", "", kEverything},
                    SearchCase{"OnlySpacesIsEmpty", "   ", kEverything}),
    [](const testing::TestParamInfo<SearchCase>& info) { return info.param.name; });

// Plain tests over the same bar and list. They receive no parameter, so GetParam must not be
// called in them.
class SearchBarLimitTest : public SearchBarTest {};

// The log count adds up over the whole test. Forty characters leave it at 0, the forty-first
// raises it to 1, and two more searches of the same text keep it there, so the warning belongs to
// the change of text and not to each search.
TEST_F(SearchBarLimitTest, ATextOverFortyCharactersFindsNothingAndSaysSoOnce) {
  const std::string forty(40, 'p');
  bar->SearchField->SetText(forty);
  EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 0);
  bar->SearchField->SetText(forty + "p");
  EXPECT_TRUE(lastShown.empty());
  bar->Search();
  bar->Search();
  EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 1);
  // Forty characters of two bytes each are still forty.
  std::string accents;
  // This text is 80 bytes long, so a limit that counted bytes would raise the warning count to 2.
  for (int i = 0; i < 40; ++i) accents += "é";
  bar->SearchField->SetText(accents);
  EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 1);
}

// "pi" leaves only Pistol, since the other titles with a p continue with "po". The list must come
// back from ClearText alone, as the test never calls Search itself.
TEST_F(SearchBarLimitTest, ClearingShowsTheWholeListAgain) {
  bar->SearchField->SetText("pi");
  EXPECT_EQ(lastShown, std::vector<std::string>{"Pistol"});
  bar->ClearText(true);
  EXPECT_EQ(lastShown, kEverything);
  EXPECT_FALSE(bar->HasText());
  EXPECT_FALSE(bar->_clearTextButton->gameObject().activeSelf());
}

}  // namespace
