#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

namespace engine {

class Material;
class Mesh;
class Texture;

using MaterialPtr = std::shared_ptr<Material>;
using MeshPtr = std::shared_ptr<const Mesh>;
using TexturePtr = std::shared_ptr<const Texture>;

// Identity for data that drawing keeps a copy of. A copy of an asset is a new asset.
template <class T>
class Asset {
 public:
  Asset() { ++live_; }
  Asset(const Asset&) : Asset() {}
  Asset& operator=(const Asset&) {
    MarkChanged();
    return *this;
  }
  ~Asset() { --live_; }

  static int liveCount() { return live_; }
  uint64_t id() const { return id_; }
  uint64_t revision() const { return revision_; }
  void MarkChanged() { ++revision_; }  // Call it after editing an asset that is already in use.

 private:
  static inline std::atomic<int> live_;
  static inline std::atomic<uint64_t> lastId_;

  uint64_t id_ = ++lastId_;
  uint64_t revision_ = 1;
};

}  // namespace engine
