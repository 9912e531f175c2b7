/*
 * Holds one shared list of package entries and closes the entries of a list.
 */
#include "game/core/util/editor_records.h"

#include "engine/scene/world.h"

namespace Kelvo_ThirdPerson {

std::vector<KelvoPackageInfo>& KelvoPackageData::packages() {
  return engine::Shared<std::vector<KelvoPackageInfo>>();
}

void KelvoPackageData::UnSelectAll(std::vector<KelvoPackageInfo>& list) {
  for (KelvoPackageInfo& entry : list) {
    entry.opened = false;
    // Children are closed too, even under an entry that was closed already.
    UnSelectAll(entry.children);
  }
}

}  // namespace Kelvo_ThirdPerson
