#pragma once

#include <string>
#include <string_view>

// The player's saved values: one JSON file in the data folder, read on first use and written on Flush,
// pause and quit. Without a data folder they last as long as the world. A key that holds another type
// reads as the fallback.
namespace engine::Prefs {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void AddToInt(std::string_view key, int amount);  // Stops at the ends of the range.
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool Has(std::string_view key);
void Delete(std::string_view key);
void DeleteAll();

// A failed write is logged, returns false and leaves the old file.
bool Flush();

}  // namespace engine::Prefs
