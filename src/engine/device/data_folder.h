#pragma once

#include <optional>
#include <string>
#include <string_view>

// The one folder that the game writes to. A world has none until it is given one. File names are single
// names within it: the folder's own links, pipes and devices are never followed, read or written through.
namespace engine::DataFolder {

// $XDG_DATA_HOME/`application`, or the same under ~/.local/share.
std::string UserDefault(std::string_view application);

// Makes the folder if need be and locks it; call it before any preference is read. One that cannot be
// written, or that another copy of the game holds, gets one error line and false: it is still read, but
// nothing is saved.
bool Open(std::string path);
bool writable();

std::string PathOf(std::string_view fileName);  // Empty without a folder.

// Nothing when the file is missing, or when it is refused: `refusal` then says why, as in "is a link".
// Only a regular file of at most `maxBytes` is read, and a pipe never blocks.
std::optional<std::string> Read(std::string_view fileName, size_t maxBytes, std::string& refusal);
std::optional<std::string> Read(std::string_view fileName);  // At most 1 MiB; a refusal counts as missing.

// Moves the file, whatever it is, to the first free `stem`.damaged-N`.ext`, and returns that name.
// Nothing when it cannot be moved, as in a folder that is not writable; errno then says why.
std::optional<std::string> SetAside(std::string_view fileName);

// Writes a temporary file, syncs and renames it, so the file is always whole. A failure is logged.
bool Replace(std::string_view fileName, std::string_view contents);
// Adds `line` and a newline whole or not at all. A file that would outgrow `maxBytes` first moves to
// `fileName`.old; a torn last line, left by a crash, is cut off first.
bool AppendLine(std::string_view fileName, std::string_view line, size_t maxBytes);

}  // namespace engine::DataFolder
