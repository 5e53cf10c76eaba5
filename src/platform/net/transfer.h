#pragma once

#include <atomic>

#include "platform/net/net.h"

// The slow work behind a download. All of it blocks, and none of it touches the engine.
namespace vetla {

Reply failedReply(std::string error);
Reply httpGet(const std::string& address, std::size_t mostBytes, float mostSeconds, const std::atomic<bool>& givenUp);
Reply readLocalFile(const std::filesystem::path& file, std::size_t mostBytes);
/// Turns the reply's text into its picture, no side of which is longer than `longestSide`. An empty text gives no
/// picture, and is no failure.
Reply decodePicture(Reply reply, int longestSide);
bool machineHasNetwork();

}  // namespace vetla
