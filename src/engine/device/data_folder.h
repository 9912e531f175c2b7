#pragma once

#include <optional>
#include <string>
#include <string_view>

// The one folder that the game writes to. A world has none until it is given one.
namespace engine::DataFolder {

// $XDG_DATA_HOME/`application`, or the same under ~/.local/share.
std::string UserDefault(std::string_view application);

// Makes the folder if need be; call it before any preference is read. One that cannot be written gets
// one error line and false: it is still read, but nothing is saved.
bool Open(std::string path);
bool writable();

std::string PathOf(std::string_view fileName);  // Empty without a folder.
std::optional<std::string> Read(std::string_view fileName);

// Writes a temporary file, syncs and renames it, so the file is always whole. A failure is logged.
bool Replace(std::string_view fileName, std::string_view contents);
// A file that would outgrow `maxBytes` first moves to `fileName`.old.
bool AppendLine(std::string_view fileName, std::string_view line, size_t maxBytes);

}  // namespace engine::DataFolder
