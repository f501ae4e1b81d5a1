// The numbered copies the output stand-ins keep of what they were handed:
// "<folder>/nnnnnn-<name>", jobs numbered 000001, 000002, ... per folder,
// two processes never taking the same number.
#pragma once

#include <filesystem>
#include <string>

namespace ostrel::standins {

// Writes `bytes` as the folder's next job under `name`; false when the copy
// could not be written.
bool writeNumberedCopy(const std::filesystem::path& folder, const std::string& name, const std::string& bytes);

}  // namespace ostrel::standins
