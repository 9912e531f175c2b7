#pragma once

#include <string_view>

namespace embedded {

// The text of a file in shaders/, which the build compiles in.
std::string_view EngineShader(std::string_view fileName);

}  // namespace embedded
