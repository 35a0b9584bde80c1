// The files Daubwise ships beside its code: the start-up chime, the user
// guide and the guide's pictures. A build tree and a portable copy keep them
// beside the executable; an installation keeps them in <prefix>/share/daubwise
// while the executable lies in <prefix>/bin.
#pragma once

#include <filesystem>
#include <vector>

namespace dw {

// The folders searched for the shipped files of a program in appDirectory,
// in the order they are searched.
std::vector<std::filesystem::path> DataDirectories(const std::filesystem::path& appDirectory);

// The shipped file `name` (a bare name, or a path below the data folder) in
// the first of DataDirectories that holds it. An absolute name stands as it
// is. When no folder holds it, the path beside the executable is returned,
// so that a caller's "missing" concerns the first place looked at.
std::filesystem::path FindDataFile(const std::filesystem::path& appDirectory,
                                   const std::filesystem::path& name);

}  // namespace dw
