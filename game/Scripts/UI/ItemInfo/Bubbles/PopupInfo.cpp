/*
 * Fills a freshly spawned bubble with its text, sprite and place, then schedules its own
 * destruction.
 */
#include "Scripts/UI/ItemInfo/Bubbles/PopupInfo.h"

#include "engine/Find.h"
#include "engine/GameObject.h"

namespace game {

void PopupInfo::Init(const std::string& text, SpawnPos spawnPos, float lifetime, const glm::vec3& localPosition) {
  const auto index = static_cast<std::size_t>(spawnPos);
  if (_text) _text->SetText(text);
  if (_image && index < _sprites.size()) _image->SetSprite(_sprites[index]);
  // A side with no entry in _transforms gets no offset, so the bubble sits at localPosition
  // itself.
  const glm::vec3 offset = index < _transforms.size() ? _transforms[index] : glm::vec3(0.0f);
  transform().SetLocalPosition(offset + localPosition);
  Invoke("Destroy", lifetime, [this] { engine::Destroy(gameObject()); });
}

}  // namespace game
