#pragma once
// Stateless helpers shared across the game: random choices on the engine's random source, turns
// about the vertical axis, small list lookups and enumeration parsing.
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Scripts/Core/TypeName.h"
#include "Scripts/Core/Data/Json/EnumInfo.h"
#include "Scripts/Misc/RotationDir.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "ui/Graphic.h"

namespace game {

struct Helper {
  static bool GetRandomBool();
  // TryHigher: succeeds when givenOdds <= r; otherwise when givenOdds >= r; r drawn from [0, 1].
  static bool GetRandomOdds(bool TryHigher, float givenOdds);
  static float GetRandomRange(float low, float high);  // both ends included
  static int GetRandomRange(int low, int high);        // high excluded; low when both are equal
  // A whole number of degrees, 0 to 359.
  static float GetRandomLookRotation();

  // Faces the observer towards the target with the height difference dropped: a pure yaw.
  static glm::quat LookAtObjectNoTilt(const glm::vec3& lookAtTargetPosition, const engine::Transform& observer);

  // The first of searchStrings, in their order, that stringList holds; none when none is.
  static std::optional<std::string> FindStringInList(const std::vector<std::string>& stringList,
                                                     const std::vector<std::string>& searchStrings);

  // When min > max the result is min.
  static int ClampValue(int value, int min, int max);

  // Whether any equipment group of the player's data holds an item of that friendly ID.
  static bool HasItemEquipped(std::string_view friendlyID);

  // A new empty object with this world pose; under parent (world pose kept) when one is given.
  static engine::Transform& CreatePoint(std::string name, const glm::vec3& position, const glm::quat& rotation,
                                        engine::Transform* parent = nullptr);

  // The signed shortest yaw turn from self's facing to the target, in (-180, 180], positive
  // clockwise seen from above, and the side to turn to once it reaches the tolerance.
  static std::pair<RotationDir, float> DetermineRotationDirection(const engine::Transform& target,
                                                                  const engine::Transform& self, float tolerence);

  // The graphic's colour with another alpha, red, green and blue kept; an empty reference stays empty.
  template <std::derived_from<ui::Graphic> G>
  static const engine::Ref<G>& ChangeAlpha(const engine::Ref<G>& g, float newAlpha) {
    if (g) g->SetAlpha(newAlpha);
    return g;
  }

  // Names are matched exactly, letter case included.
  template <NamedEnum T>
  static T ParseEnum(std::string_view value, T defaultValue) {
    if (auto parsed = EnumFromName<T>(value)) return *parsed;
    engine::Log::Info("[Helper] Unable to parse '" + std::string(value) + "' to enum type " + TypeName<T>() +
                      ". Returning default value!");
    return defaultValue;
  }
};

}  // namespace game
