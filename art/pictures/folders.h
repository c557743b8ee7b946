#pragma once

#include <string>

/// Where the topics look for their pictures. Scenes borrow freely from each other's folders.
namespace zuve::art {

inline const std::string PHOTOEXCITATION_LESSON = "img/Dorovadoz Uzavu/";
inline const std::string PHOTOEXCITATION_SIMULATION = "photoexcitation/interact/";
inline const std::string PHOTOEXCITATION_TEST = "img/Dorovadoz Uzavu/Test/";
inline const std::string LIGHT_REACTIONS_LESSON = "lightreactions/learn/";
inline const std::string LIGHT_REACTIONS_SIMULATION = "lightreactions/interact/";
inline const std::string LIGHT_REACTIONS_TEST = "img/Light Reactions/Test/";

}  // namespace zuve::art
