#pragma once
#include <sstream>
#include <string>
#include <vector>

namespace sim {

// The blank-separated words of text, as the simulated devices take commands.
inline std::vector<std::string> words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string word; in >> word;)
        out.push_back(word);
    return out;
}

}  // namespace sim
