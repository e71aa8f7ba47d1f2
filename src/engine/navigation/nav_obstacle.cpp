/*
 * Loads the box of an obstacle and keeps it registered with NavSystem from enabling to disabling;
 * the carving is not done here.
 */
#include "engine/navigation/nav_obstacle.h"

#include "engine/navigation/nav_system.h"
#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(NavObstacle);

void NavObstacle::Describe(Schema<NavObstacle>& schema) {
    schema.Order(kEngineOrder);
    schema.Field("center", &NavObstacle::center);
    schema.Field("size", &NavObstacle::size);
}

void NavObstacle::OnEnable() { SystemOf<NavSystem>().Add(*this); }

void NavObstacle::OnDisable() { SystemOf<NavSystem>().Remove(*this); }

}  // namespace fennick
