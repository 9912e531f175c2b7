#pragma once

#include <string_view>

namespace embedded {

// The text of a file of content/art/shaders, compiled into the program.
std::string_view ContentShader(std::string_view name);

}  // namespace embedded
