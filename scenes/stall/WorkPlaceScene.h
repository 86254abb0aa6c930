#pragma once

namespace scenes {

// The stall evening, scene "WorkPlace": the night market with the customers, the grill, the
// coal, the bottles, the plate and the serve button, the orders, the top bar and the stall's
// buttons, over which lie the shaking arm, the scrolling review, the first evening's hints and
// the panels (cook book, stock, coal stock, rules, settings).
void BuildWorkPlaceScene();

}  // namespace scenes
