/*
 * Draws the grid overlay from the camera-drawn event, to which it is subscribed only between
 * OnEnable and OnDisable. Each accepted event walks the whole active graph and passes the nodes on
 * screen to DrawNode, which adds lines and quads to the batcher it is given.
 */
#include "game/world/utility/GridVisualizer.h"

#include "engine/navigation/GridGraph.h"
#include "engine/navigation/PathFinder.h"
#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "game/world/utility/CameraUtility.h"
#include "game/world/utility/GridTags.h"

namespace Tarn {

DESCRIBE(GridVisualizer) {
    type.PublicField("tileTagAlpha", &GridVisualizer::tileTagAlpha);
    type.PublicField("gridLineAlpha", &GridVisualizer::gridLineAlpha);
}

void GridVisualizer::OnEnable() {
    Graphics::onCameraDrawn().Add(this, &GridVisualizer::Draw);
}

void GridVisualizer::OnDisable() {
    Graphics::onCameraDrawn().Remove(this, &GridVisualizer::Draw);
}

void GridVisualizer::Draw(Camera& camera, Batcher& batcher) const {
    GridGraph* graph = PathFinder::activeGraph();
    // The event passes in the camera that was drawn, so any but the main one is turned away by
    // address.
    if (!graph || &camera != Camera::main())
        return;
    for (int x = 0; x < graph->width(); ++x) {
        for (int z = 0; z < graph->depth(); ++z) {
            const GridNode node = graph->GetNode(x, z);
            if (CameraUtility::IsOnScreen(node.position(), &camera))
                DrawNode(node, batcher);
        }
    }
}

void GridVisualizer::DrawNode(const GridNode& node, Batcher& batcher) const {
    const Vector3 center = node.position();
    // A node size of 1 around (3, 0, 4) spans 2.5 to 3.5 in x and 3.5 to 4.5 in z. The corners
    // must run round the cell in order, or the outline would cross itself.
    const float half = node.graph().nodeSize() / 2;
    const std::array corners{center + Vector3(-half, 0, -half), center + Vector3(-half, 0, half),
                             center + Vector3(half, 0, half), center + Vector3(half, 0, -half)};
    // The modulo closes the outline: at i = 3 the line runs back to corner 0.
    for (std::size_t i = 0; i < corners.size(); ++i)
        batcher.AddLine(corners[i], corners[(i + 1) % corners.size()], Color::black.WithAlpha(gridLineAlpha));
    if (node.tag() != PathingUtility::TAG_GROUND && node.tag() != PathingUtility::TAG_PATH)
        batcher.AddQuad(corners, GridGraph::TagColor(node.tag()).WithAlpha(tileTagAlpha));
}

} // namespace Tarn
