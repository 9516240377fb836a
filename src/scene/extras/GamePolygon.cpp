/*
 * Makes one Polygon per record and enters it both in the registry's list and among this node's
 * children.
 */
#include "scene/extras/GamePolygon.h"

#include "frame/SpriteManager.h"

namespace kivo {

void GamePolygon::createPolygonObjects()
{
    NodeList& polygons = SpriteManager::sharedInstance()->createArraySpriteWithKey(POLYGONS_KEY);
    for (PolygonData* record : m_records) {
        Polygon* polygon = Polygon::create(record);
        polygons.add(polygon);
        addChild(polygon);
    }
}

} // namespace kivo
