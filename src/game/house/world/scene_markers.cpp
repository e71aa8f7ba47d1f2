#include "engine/scene/schema.h"

namespace fennick {

// These only label an object for whoever edits the scene.
class README : public Component {};
class GizmosTest : public Component {};
class MapEditor : public Component {};

/// The size of a map's graph of rooms.
class GraphData : public DataAsset {
public:
    static void Describe(Schema<GraphData>& schema) {
        schema.Field("vertex", &GraphData::vertex);
        schema.Field("edge", &GraphData::edge);
    }

    int vertex = 0;
    int edge = 0;
};

CONTENT_TYPE(README);
CONTENT_TYPE(GizmosTest);
CONTENT_TYPE(MapEditor);
CONTENT_TYPE(GraphData);

}  // namespace fennick
