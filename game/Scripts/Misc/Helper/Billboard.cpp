#include "Scripts/Misc/Helper/Billboard.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace game {

// The run's billboards by camera, turned once a frame in the Animate phase (after the updates and
// routines that move cameras and objects, before LateUpdate, as the billboards' own updates did).
class BillboardTurner {
 public:
  BillboardTurner() {
    engine::Engine::Current().AddPhaseHook(engine::Phase::Animate, [this] { TurnAll(); });
  }

  static BillboardTurner& Current() { return engine::RunState<BillboardTurner>(); }
  const std::shared_ptr<Billboard::Moved>& moved() const { return _moved; }

  void Add(Billboard& billboard, bool watched) {
    const auto ref = billboard.Self<Billboard>();
    if (!watched) {
      _unwatched.push_back(ref);
      return;
    }
    const auto group = std::find_if(_groups.begin(), _groups.end(),
                                    [&](const Group& g) { return g.camera == billboard._camera; });
    if (group != _groups.end()) group->billboards.push_back(ref);
    else _groups.push_back({billboard._camera, billboard._camera.Get() != nullptr, 0, std::nullopt, false, {ref}});
  }

 private:
  struct Group {
    engine::Ref<engine::Camera> camera;
    bool hadCamera = false;  // none at all never turns; one that is gone ends the group
    std::uint64_t cameraStamp = 0;        // its world stamp at the last pass
    std::optional<glm::vec3> cameraAt;    // and its place then
    bool cameraMoved = false;             // at the last pass
    std::vector<engine::Ref<Billboard>> billboards;
  };

  // Turns the live ones, dropping the gone, with one look at each.
  static void TurnEach(std::vector<engine::Ref<Billboard>>& billboards, bool hearMoves,
                       const glm::vec3* cameraAt = nullptr) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < billboards.size(); ++i) {
      Billboard* billboard = billboards[i].Get();
      if (!billboard) continue;
      if (kept != i) billboards[kept] = std::move(billboards[i]);
      ++kept;
      billboard->Turn(hearMoves, cameraAt);
    }
    billboards.resize(kept);
  }

  void TurnAll() {
    for (auto& group : _groups) {
      const engine::Camera* camera = group.camera.Get();
      if (!camera) continue;
      // A turn follows the camera's place only: a new stamp of the same place (set again, or only
      // turned) moves nothing.
      const std::uint64_t stamp = camera->transform().worldStamp();
      bool moved = false;
      if (stamp != group.cameraStamp) {
        group.cameraStamp = stamp;
        const glm::vec3 at = camera->transform().position();
        moved = group.cameraAt != at;
        group.cameraAt = at;
      }
      // While the camera moves, every pass turns them all and none needs to hear of its own moves;
      // the first pass it stands looks at them all once more and makes them hear again.
      if (moved || group.cameraMoved) TurnEach(group.billboards, !moved, &*group.cameraAt);
      group.cameraMoved = moved;
    }
    std::erase_if(_groups, [](const Group& g) { return g.hadCamera && !g.camera; });
    // The ones that moved; turning marks nothing anew, so the list is taken whole.
    Billboard::Moved moved;
    moved.swap(*_moved);
    for (const auto& b : moved)
      if (b) {
        b->_listedMoved = false;
        b->Turn(true);
      }
    TurnEach(_unwatched, false);
  }

  std::vector<Group> _groups;
  std::vector<engine::Ref<Billboard>> _unwatched;
  std::shared_ptr<Billboard::Moved> _moved = std::make_shared<Billboard::Moved>();
};

void Billboard::OnDestroy() {
  if (_selfTransform && _selfTransform->watcher() == this) _selfTransform->SetWatcher(nullptr);
  _selfTransform = nullptr;
}

void Billboard::Start() {
  _selfTransform = &transform();
  if (!_camera) _camera = engine::Camera::main();
  auto& turner = BillboardTurner::Current();
  _moved = turner.moved();
  const bool watched = !_selfTransform->watcher();
  if (watched) _selfTransform->SetWatcher(this);
  turner.Add(*this, watched);
  WorldMoved(*_selfTransform);  // the first turn, in this frame's pass
}

// Back on show, it may have missed a move.
void Billboard::OnEnable() {
  if (_selfTransform) WorldMoved(*_selfTransform);
}

void Billboard::WorldMoved(engine::Transform&) {
  if (_listedMoved || !_moved) return;
  _listedMoved = true;
  _moved->push_back(Self<Billboard>());
}

glm::quat Billboard::ParentRotation() const {
  const engine::GameObject* parent = _selfTransform->gameObject().parentObject();
  return parent ? parent->transform().rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

std::uint64_t Billboard::ParentStamp() const {
  const engine::GameObject* parent = _selfTransform->gameObject().parentObject();
  return parent ? parent->transform().worldStamp() : 0;
}

void Billboard::Turn(bool hearMoves, const glm::vec3* cameraAt) {
  if (!isActiveAndEnabled()) return;  // OnEnable lists it again
  if (!cameraAt) {
    const engine::Camera* cameraComponent = _camera.Get();
    if (!cameraComponent) return;
  }
  const glm::vec3 camera = cameraAt ? *cameraAt : _camera->transform().position();
  // While the parent's world stamp stands, so do its world values: the last turn's look at them
  // holds. The object's place does not follow its own turn either: while the parent and the local
  // place stand, it is where the last turn found it, without composing the turned transform again.
  const std::uint64_t parentStamp = ParentStamp();
  const bool parentStands = _aim && _aim->parentStamp == parentStamp;
  const bool placeStands = parentStands && _aim->localPosition == _selfTransform->localPosition();
  const glm::vec3 self = placeStands ? _aim->self : _selfTransform->position();
  const glm::quat parentRotation = parentStands ? _aim->parentRotation : ParentRotation();
  const bool aimStands = _aim && _aim->camera == camera && _aim->self == self &&
                         _aim->localRotation == _selfTransform->localRotation() &&
                         _aim->parentRotation == parentRotation;
  const glm::vec3 to = camera - self;
  // Straight above or below there is no way to face.
  if (!aimStands && (to.x != 0.0f || to.z != 0.0f)) {
    // The turn about the vertical axis that points +z (forward) along the flat direction.
    float yaw = std::atan2(to.x, to.z);
    if (_shouldFlip) yaw += glm::pi<float>();
    // glm::angleAxis(yaw, up), its half angle's sine and cosine found together (the C library's
    // sincosf gives what sinf and cosf give alone, every float of the range checked).
    float sine = 0.0f, cosine = 1.0f;
    ::sincosf(yaw * 0.5f, &sine, &cosine);
    const glm::quat world(cosine, glm::vec3(0.0f, 1.0f, 0.0f) * sine);
    const glm::quat parentInverse = parentStands ? _aim->parentInverse : glm::inverse(parentRotation);
    _listedMoved = true;  // its own turn is no news to it
    // What Transform::SetRotation sets (the local turn under the parent's, normalized), with the
    // parent's inverse kept from the last turn; a stamp is never 0, so 0 is no parent.
    _selfTransform->SetLocalRotation(parentStamp != 0 ? parentInverse * world : world);
    Aim& aim = _aim ? *_aim : _aim.emplace(Aim{});  // in place: written every frame the camera moves
    aim.camera = camera;
    aim.self = self;
    aim.parentRotation = parentRotation;
    aim.parentInverse = parentInverse;
    aim.localRotation = _selfTransform->localRotation();
    aim.parentStamp = parentStamp;
    aim.localPosition = _selfTransform->localPosition();
  }
  // Composed again, the transform tells of its next move.
  if (hearMoves) _selfTransform->worldStamp();
  _listedMoved = false;
}

}  // namespace game
