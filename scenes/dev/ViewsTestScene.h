#pragma once

namespace scenes {

// "ViewsTest", a developer's scene: the stall's order, customer, stock and help views with
// sample orders and rows, one group at a time ("viewsNextPage" moves on). It writes nothing to
// the saved game: samples live in the order book and in the views only.
void BuildViewsTestScene();

}  // namespace scenes
