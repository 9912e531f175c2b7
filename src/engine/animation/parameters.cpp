/*
 * Holds parameter values beside a parallel list of name hashes, so that a lookup compares numbers
 * instead of strings. Get and Set both go through Find and log a name that it can't find.
 */
#include "engine/animation/parameters.h"

#include <algorithm>
#include <utility>

#include "engine/scene/log.h"

namespace engine {
namespace {

void ReportUnknown(ParameterId id) { LogFault("The animator has no parameter '{}'", id.name); }

}  // namespace

Parameters::Parameters(std::vector<Parameter> declared) : all_(std::move(declared)) {
  // Entry i here belongs to entry i of `all_`. Values may change through all(), but adding,
  // removing, reordering or renaming entries would break the lookup.
  for (const Parameter& parameter : all_) hashes_.push_back(ParameterId(parameter.name).hash);
}

const Parameter* Parameters::Find(ParameterId id) const {
  // Of two parameters with the same name, the first is found.
  const auto found = std::ranges::find(hashes_, id.hash);
  return found == hashes_.end() ? nullptr : &all_[found - hashes_.begin()];
}

Parameter* Parameters::Find(ParameterId id) { return const_cast<Parameter*>(std::as_const(*this).Find(id)); }

float Parameters::Get(ParameterId id) const {
  if (const Parameter* parameter = Find(id)) return parameter->value;
  ReportUnknown(id);
  return 0;
}

void Parameters::Set(ParameterId id, float value) {
  if (Parameter* parameter = Find(id)) {
    parameter->value = value;
  } else {
    ReportUnknown(id);
  }
}

}  // namespace engine
