#pragma once

class Node;

/// A list that unrolls below its button.
namespace Dropdown {

/// Rolls an open list up and deactivates it; unrolls any other.
void toggle(const Node& list);
/// Rolls the list up when it is open.
void close(const Node& list);

} // namespace Dropdown
