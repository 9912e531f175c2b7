/*
 * Each pass draws one view through the shared painter; ScenePass::DrawView fixes their order among
 * its solid and late items.
 */
#pragma once

#include "engine/render/gl/painter.h"
#include "engine/render/gl/view.h"

namespace engine::gl {

void DrawSky(Painter& painter, const View& view, const Atmosphere& atmosphere);  // Where nothing else is.
void DrawDecals(Painter& painter, const View& view);
void DrawOutlines(Painter& painter, const View& view);
void DrawDebugLines(Painter& painter, const View& view);

}  // namespace engine::gl
