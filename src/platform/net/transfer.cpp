/*
 * Does the slow part of a download: fetches a body over HTTP or from a file, and turns the bytes
 * of a picture into a texture. Failures travel inside the `Reply`, so `decodePicture` can follow
 * either source and simply passes a failed one on. Sizes are checked before the memory is spent:
 * for a server at each chunk, for a file by its size on disk, for a picture by its header. It also
 * tells whether the machine has a running network link.
 */
#include "platform/net/transfer.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <stb_image.h>
#include <stb_image_resize.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/assets/texture.h"

namespace vetla {
namespace {

constexpr const char* tooLarge = "it is too large";

struct CappedBody {
  std::string bytes;
  std::size_t limit;
};

// Returning anything but `count` makes curl end the transfer with CURLE_WRITE_ERROR. With a limit
// of 10 and 8 bytes held, a chunk of 2 still fits and one of 3 is refused whole. The held bytes
// never exceed the limit, so the subtraction cannot wrap.
std::size_t appendToBody(char* data, std::size_t, std::size_t count, void* target) {
  CappedBody& body = *static_cast<CappedBody*>(target);
  if (count > body.limit - body.bytes.size()) return 0;
  body.bytes.append(data, count);
  return count;
}

void setRules(CURL* request, float mostSeconds) {
  constexpr long mostRedirects = 5;
  curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(request, CURLOPT_MAXREDIRS, mostRedirects);
  curl_easy_setopt(request, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(request, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, long(mostSeconds * 1000));
  // Curl may otherwise use signals for its timeouts, which do not go well with several threads.
  curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
  // Or a name server that never answers would hold up the end of the game.
  curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);
}

// A multi handle serves this single request so that `givenUp` is looked at between waits of at
// most 20 ms, not just at the end.
CURLcode perform(CURL* request, const std::atomic<bool>& givenUp) {
  constexpr int pollMilliseconds = 20;
  const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), &curl_multi_cleanup);
  curl_multi_add_handle(multi.get(), request);
  int running = 0;
  while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !givenUp)
    curl_multi_poll(multi.get(), nullptr, 0, pollMilliseconds, nullptr);
  const CURLMsg* outcome = curl_multi_info_read(multi.get(), &running);
  // A transfer that was given up has no message. The result is copied here because the message
  // does not outlive the removal of the handle.
  const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl_multi_remove_handle(multi.get(), request);
  return result;
}

}  // namespace

Reply failedReply(std::string error) { return {.failure = Reply::Failure::network, .error = std::move(error)}; }

Reply httpGet(const std::string& address, std::size_t mostBytes, float mostSeconds, const std::atomic<bool>& givenUp) {
  constexpr long firstErrorStatus = 400;
  CappedBody body{.limit = mostBytes};
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), &curl_easy_cleanup);
  setRules(request.get(), mostSeconds);
  curl_easy_setopt(request.get(), CURLOPT_URL, address.c_str());
  // Keeps a request to this machine away from any proxy that the environment names.
  if (isLoopback(address)) curl_easy_setopt(request.get(), CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
  curl_easy_setopt(request.get(), CURLOPT_WRITEFUNCTION, appendToBody);
  curl_easy_setopt(request.get(), CURLOPT_WRITEDATA, &body);

  const CURLcode result = perform(request.get(), givenUp);
  if (result != CURLE_OK) return failedReply(result == CURLE_WRITE_ERROR ? tooLarge : curl_easy_strerror(result));
  long status = 0;
  curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
  if (status < firstErrorStatus) return {.text = std::move(body.bytes)};
  return {.failure = Reply::Failure::http, .error = fmt::format("HTTP {}", status), .text = std::move(body.bytes)};
}

Reply readLocalFile(const std::filesystem::path& file, std::size_t mostBytes) {
  // Only a regular file has a size, so this also turns away pipes and devices, which may never end.
  std::error_code problem;
  const std::uintmax_t size = std::filesystem::file_size(file, problem);
  if (problem) return failedReply(problem.message());
  if (size > mostBytes) return failedReply(tooLarge);
  // The origin lets addresses found in this text lead to local files in turn.
  Reply reply{.text = std::string(size, '\0'), .origin = Origin::thisMachine};
  if (!std::ifstream(file, std::ios::binary).read(reply.text.data(), std::streamsize(size)))
    return failedReply("it can't be read");
  return reply;
}

Reply decodePicture(Reply reply, int longestSide) {
  constexpr int channels = 4, alphaChannel = 3;
  if (reply.failed() || reply.text.empty()) return reply;
  const std::string bytes = std::exchange(reply.text, {});
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  Pixels pixels;
  // The signature comes first, since stb_image reads other formats too. Then the size is taken
  // from the header, with no pixels decoded yet.
  if (!(bytes.starts_with("\x89PNG") || bytes.starts_with("\xff\xd8")) || !jpegTablesAreSound({data, bytes.size()}) ||
      !stbi_info_from_memory(data, int(bytes.size()), &pixels.width, &pixels.height, nullptr))
    return failedReply("it is no PNG or JPEG picture");
  // A small file can claim a vast picture, so this comes before decoding: 2048 by 2048 pixels
  // already take 16 MiB.
  if (std::max(pixels.width, pixels.height) > Net::longestPictureSide) return failedReply(tooLarge);

  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
      stbi_load_from_memory(data, int(bytes.size()), &pixels.width, &pixels.height, nullptr, channels),
      &stbi_image_free);
  if (!decoded) return failedReply("the picture is broken");
  // Never above 1, so nothing is enlarged. For 2000 by 500 and a longest side of 512 it is 0.256,
  // which gives 512 by 128. A side that would round to 0 becomes 1.
  const float shrink = std::min(1.0f, float(longestSide) / float(std::max(pixels.width, pixels.height)));
  const int width = std::max(1, int(std::lround(float(pixels.width) * shrink)));
  const int height = std::max(1, int(std::lround(float(pixels.height) * shrink)));
  pixels.rgba.resize(std::size_t(width) * height * channels);
  if (width == pixels.width && height == pixels.height)
    std::copy_n(decoded.get(), pixels.rgba.size(), pixels.rgba.begin());
  else if (!stbir_resize_uint8_srgb(decoded.get(), pixels.width, pixels.height, 0, pixels.rgba.data(), width, height, 0,
                                    channels, alphaChannel, 0))
    return failedReply("the picture can't be made smaller");
  pixels.width = width;
  pixels.height = height;
  reply.picture = std::make_shared<Texture>("download", std::move(pixels));
  return reply;
}

bool machineHasNetwork() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> all(first, &freeifaddrs);
  for (const ifaddrs* link = first; link; link = link->ifa_next) {
    // An interface without an address has a null `ifa_addr`.
    const int family = link->ifa_addr ? link->ifa_addr->sa_family : AF_UNSPEC;
    // Of the two flags only IFF_RUNNING may be set, so a running loopback does not count.
    const bool connected = (link->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    if (connected && (family == AF_INET || family == AF_INET6)) return true;
  }
  return false;
}

}  // namespace vetla
