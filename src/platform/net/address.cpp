/*
 * Sorts addresses by where they lead, and trims or extends those that are used further. The checks
 * work on the text alone: nothing is looked up or opened. Schemes are matched in one place,
 * whatever their case, and libcurl takes the host out of a web address, so one that it cannot
 * parse has no host and is not loopback.
 */
#include "platform/net/address.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>
#include <strings.h>

#include <algorithm>
#include <memory>

namespace vetla {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

// The address must be longer than the scheme, so a bare scheme does not count.
bool beginsWith(std::string_view address, std::string_view scheme) {
  return address.size() > scheme.size() && strncasecmp(address.data(), scheme.data(), scheme.size()) == 0;
}

std::string hostOf(std::string_view address) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), &curl_url_cleanup);
  char* host = nullptr;
  if (curl_url_set(url.get(), CURLUPART_URL, std::string(address).c_str(), 0) == CURLUE_OK)
    curl_url_get(url.get(), CURLUPART_HOST, &host, 0);
  return host ? CurlText(host, &curl_free).get() : "";
}

}  // namespace

bool isWebAddress(std::string_view address) {
  return beginsWith(address, "http://") || beginsWith(address, "https://");
}

bool isLoopback(std::string_view address) {
  const std::string host = isWebAddress(address) ? hostOf(address) : "";
  if (in_addr number{}; inet_pton(AF_INET, host.c_str(), &number) == 1)
    return ntohl(number.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
  return host == "localhost" || host == "[::1]";
}

std::optional<std::filesystem::path> localFile(std::string_view address, const std::filesystem::path& root) {
  // The longer scheme goes first, or "file:" would match in its place and leave two slashes too
  // many.
  for (const std::string_view scheme : {"file://", "file:"})
    if (beginsWith(address, scheme)) return root / address.substr(scheme.size());
  return std::nullopt;
}

std::optional<std::string> safeLink(std::string_view link) {
  link = trimmed(link);
  const bool known = isWebAddress(link) || beginsWith(link, "market://") || beginsWith(link, "itms-apps://");
  // The desktop hands the link on through programs of its own, some of which are scripts.
  const auto isRisky = [](unsigned char letter) {
    // As unsigned values, the bytes of UTF-8 letters lie above 127 and do not pass for control
    // characters.
    return letter <= ' ' || letter == '\x7f' ||
           std::string_view("\"`\\<>|").find(char(letter)) != std::string_view::npos;
  };
  if (!known || std::ranges::any_of(link, isRisky)) return std::nullopt;
  return std::string(link);
}

// Only the value is escaped: "a?b=1" with key "c" and value "x y" becomes "a?b=1&c=x%20y".
std::string withQuery(std::string_view address, std::string_view key, std::string_view value) {
  if (address.empty() || value.empty()) return std::string(address);
  const CurlText escaped(curl_easy_escape(nullptr, value.data(), int(value.size())), &curl_free);
  return fmt::format("{}{}{}={}", address, address.find('?') == address.npos ? '?' : '&', key, escaped.get());
}

// The result is a view into the caller's text and must not outlive it.
std::string_view trimmed(std::string_view text) {
  constexpr std::string_view space = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(space);
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(space) + 1 - first);
}

}  // namespace vetla
