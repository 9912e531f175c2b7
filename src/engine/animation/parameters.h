#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A parameter's name with its hash. It does not own the name: keep one only of a literal.
struct ParameterId {
  constexpr ParameterId(std::string_view name) : name(name) {
    for (const char letter : name) hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619u;
  }
  constexpr ParameterId(const char* name) : ParameterId(std::string_view(name)) {}
  ParameterId(const std::string& name) : ParameterId(std::string_view(name)) {}

  std::string_view name;
  uint32_t hash = 2166136261u;
};

enum class ParameterType { Float, Int, Bool, Trigger };

struct Parameter {
  std::string name;
  ParameterType type = ParameterType::Float;
  float value = 0;             // Of any type; true is 1.
  bool drivenByCurve = false;  // Found from the clips.
};

// The live values of a controller's parameters.
class Parameters {
 public:
  explicit Parameters(std::vector<Parameter> declared = {});

  const std::vector<Parameter>& all() const { return all_; }
  std::vector<Parameter>& all() { return all_; }
  const Parameter* Find(ParameterId id) const;
  Parameter* Find(ParameterId id);

  // An unknown name is a fault; it reads as 0.
  float Get(ParameterId id) const;
  void Set(ParameterId id, float value);

 private:
  std::vector<Parameter> all_;
  std::vector<uint32_t> hashes_;
};

}  // namespace engine
