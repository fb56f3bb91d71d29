#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// A list in a fixed order whose removed items leave holes (null) rather than
// close up at once, so a removal costs the same however long the list is.
// Each item knows its place (`index`). Once the holes are the majority they
// are squeezed out in one pass and the places renumbered, which keeps the
// list at most twice its live length; the order of the live items stays.
template <class Item>
void squeezeHolesWhenMost(std::vector<Item*>& list, size_t& holes) {
    if (holes <= list.size() / 2) return;
    std::erase(list, nullptr);
    for (size_t i = 0; i < list.size(); ++i) list[i]->index = i;
    holes = 0;
}

}  // namespace engine
