#pragma once
// The fight's templates, made from the catalog and the title data when the fight scene is built: an
// alien per kind of the title data (named by its friendly ID), a weapon or shield per player item of
// the catalog (named by its friendly ID) and the bullets of the pool. A weapon kind joins the fight
// by its line in the table of weapon makers (FightTemplates.cpp).
#include <string>
#include <vector>

#include "Scripts/Core/Pools/PoolableBulletType.h"
#include "Scripts/Units/Weapons/BaseThrowable.h"

namespace game {

struct FightTemplateNames {
  std::vector<std::string> aliens;
  std::vector<std::string> guns;
  std::vector<std::string> shields;
  std::vector<ThrowableTemplate> throwables;  // one per throwable item of the catalog
  std::string thrower;                        // the thrower's template
};

// Registers every template (again, so that a changed catalog is seen) and names them.
FightTemplateNames RegisterFightTemplates();
// The bullet template of a pool key.
std::string BulletTemplateName(PoolableBulletType type);

}  // namespace game
