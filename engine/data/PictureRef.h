#pragma once

namespace engine {

// A reference to a loaded picture, stored as {"instanceID": N}. N is only meaningful in the
// process that wrote it, so a reference read back from storage names no picture.
struct PictureRef {
    int instanceID = 0;
    explicit operator bool() const { return instanceID != 0; }
    bool operator==(const PictureRef&) const = default;
};

}  // namespace engine
