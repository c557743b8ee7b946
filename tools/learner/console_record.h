/*
 * Swaps the buffer of std::cout for one in memory, and puts the former back at the end.
 */
#pragma once

#include <iostream>
#include <sstream>
#include <vector>

namespace zuve::tools {

/// Keeps the console lines written while it exists, instead of showing them.
class ConsoleRecord {
public:
    ConsoleRecord() = default;
    ConsoleRecord(const ConsoleRecord&) = delete;
    ConsoleRecord& operator=(const ConsoleRecord&) = delete;
    ~ConsoleRecord() { std::cout.rdbuf(console_); }

    std::vector<std::string> lines() const {
        std::vector<std::string> all;
        std::istringstream text(record_.str());
        for (std::string line; std::getline(text, line);) all.push_back(line);
        return all;
    }
    void clear() { record_.str({}); }

private:
    std::ostringstream record_;
    // `rdbuf` returns the buffer it replaces. `record_` must be built before this line, and
    // records that overlap must end in reverse order, or std::cout is left with a dead buffer.
    std::streambuf* console_ = std::cout.rdbuf(record_.rdbuf());
};

}  // namespace zuve::tools
