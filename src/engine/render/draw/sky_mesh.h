#pragma once

namespace fennick {

class FlatMesh;
class Sky;
class View;

/// Adds the sky as tiles on the far plane of the picture, from -1 to 1, leaving out those that walls hide.
void PaintSky(const Sky& sky, const View& view, FlatMesh& mesh);

}  // namespace fennick
