// The files that stand beside the save, and the three steps by which none of them is ever half written or lost: the
// encoded save is put behind a check, written whole to a temporary file, and renamed over the old one. The file has
// either its old bytes or all of the new ones, and a damaged byte anywhere is found before anything is decoded.
#pragma once

#include <span>
#include <string>

#include "engine/services/file_store.h"

namespace game::SaveFiles {

[[nodiscard]] engine::FileStore& Store();

// The good save from before the last write.
[[nodiscard]] inline std::string PreviousOf(const std::string& path) { return path + ".previous"; }

// Writes the encoded save behind its check. The file has either its old bytes or all of the new ones, whenever this
// fails or the power does.
void Replace(const std::string& path, std::span<const std::uint8_t> record);

// The encoded save that the file holds. Throws engine::FileError when there is no file or it cannot be read, and
// SerializationError when its check fails.
[[nodiscard]] engine::Bytes Read(const std::string& path);

// Copies the file byte for byte to a name that is not in use, "<path>.<reason>-1" and so on, and answers that path.
std::string SetAside(const std::string& path, const std::string& reason);

}  // namespace game::SaveFiles
