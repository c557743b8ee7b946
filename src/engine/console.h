#pragma once

#include <iostream>

namespace zuve {

/// Writes one flushed line to standard output: the app's only diagnostics.
template <class... Pieces>
void printLine(const Pieces&... pieces) {
    (std::cout << ... << pieces) << std::endl;
}

}  // namespace zuve
