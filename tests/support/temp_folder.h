/*
 * Gives a test a fresh folder for as long as the object lives; copying is barred because two
 * owners would delete the same path.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// A folder that is removed with all it holds.
struct TempFolder {
  TempFolder() {
    // mkdtemp replaces the X's in place, so `path` holds the real name from here on.
    if (!mkdtemp(path.data())) throw std::runtime_error("Cannot make " + path);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() { std::filesystem::remove_all(path); }

  void Write(const std::string& name, std::string_view contents) const {
    std::ofstream(path + "/" + name) << contents;
  }

  std::string path = std::filesystem::temp_directory_path() / "vault-and-velvet-XXXXXX";
};
