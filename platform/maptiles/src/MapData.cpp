/*
 * Holds one shared map data source in the engine's run state: generated data at first, and again
 * whenever Use is given null.
 */
#include "maptiles/MapData.h"

#include "engine/RunState.h"
#include "maptiles/GeneratedMapData.h"

namespace maptiles {

namespace {

struct RunSource {
  std::shared_ptr<const MapDataSource> source = std::make_shared<GeneratedMapData>();
};

}  // namespace

std::shared_ptr<const MapDataSource> MapData::Current() { return engine::RunState<RunSource>().source; }

void MapData::Use(std::shared_ptr<const MapDataSource> source) {
  engine::RunState<RunSource>().source = source ? std::move(source) : std::make_shared<GeneratedMapData>();
}

}  // namespace maptiles
