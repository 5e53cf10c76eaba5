#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vetla {

/// Where a text came from, and so how far the addresses in it are trusted.
enum class Origin { thisMachine, network };

bool isWebAddress(std::string_view address);
bool isLoopback(std::string_view address);
/// The file that "file:///a/b" names. "file:a/b" is looked for in `root`.
std::optional<std::filesystem::path> localFile(std::string_view address, const std::filesystem::path& root);
/// The link without the white space around it, if it leads to a web page or a store and to nothing else.
std::optional<std::string> safeLink(std::string_view link);
/// An empty address stays empty, and an empty value adds nothing.
std::string withQuery(std::string_view address, std::string_view key, std::string_view value);
std::string_view trimmed(std::string_view text);

}  // namespace vetla
