#pragma once

#include <string>
#include <vector>

#include "engine/render/asset.h"

namespace Kelvo_ThirdPerson {

// Records for an editing tool. They have no effect in play.

struct CustomIconAttribute {
  std::string IconPath;
};

struct HideInInspectorEnumAttribute {
  std::vector<int> HiddenValues;
};

struct KelvoPackageInfo {
  std::string name;
  std::string links[3];
  std::string iconPath;
  engine::TexturePtr icon;
  std::vector<KelvoPackageInfo> children;
  bool opened = false;
};

struct KelvoPackageData {
  static std::vector<KelvoPackageInfo>& packages();
  static void UnSelectAll(std::vector<KelvoPackageInfo>& list = packages());
};

}  // namespace Kelvo_ThirdPerson
