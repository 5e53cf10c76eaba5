/*
 * Runs downloads beside the frame loop and hands links to the host. `fetch` picks the way by the
 * kind of address, and gives the caller a reply that stays empty while the work goes on in a
 * `Request`. `update` then moves a finished result into its reply, so a worker thread never
 * touches what the caller reads. The request holds the reply only weakly: when the last caller
 * lets go, the next `update` tells the thread to stop.
 */
#include "platform/net/net.h"

#include <curl/curl.h>

#include <algorithm>
#include <future>
#include <mutex>

#include "platform/app/engine.h"
#include "platform/app/log.h"
#include "platform/net/transfer.h"

namespace vetla {

using namespace std::chrono_literals;

/// A server is asked on a thread of its own, since even a handshake or a decoding takes longer than a frame. A local
/// file is read in the next frame, so that a run without servers repeats exactly.
struct Net::Request {
  std::weak_ptr<Reply> reply;
  std::atomic<bool> givenUp = false;
  std::future<Reply> work;  ///< Last, since it waits for its thread as it goes.
};

// The coroutine holds its own copy of the download, so the request is not given up while it waits.
Routine endOf(Download download) {
  while (!download->done) co_await nextFrame();
}

Net::Net(const Host& host) : host_(host) {}

Net::~Net() {
  // All are told to stop before the first is destroyed. Each destruction waits for its thread, so
  // they wind down together rather than one after another.
  for (const auto& request : requests_) request->givenUp = true;
}

std::string Net::address(std::string_view name) const {
  if (name == "configuration" && !host_.configUrl.empty()) {
    const bool isPlainPath = host_.configUrl.find(':') == std::string::npos;
    return isPlainPath ? "file://" + std::filesystem::absolute(host_.configUrl).string() : host_.configUrl;
  }
  if (addresses_.isNone()) addresses_ = Value::readYaml(host_.root / "content/addresses.yaml");
  const Value* entry = addresses_.find(name);
  return entry && !entry->isNone() ? entry->text() : "";
}

bool Net::reachable() const {
  const std::string configuration = address("configuration");
  if (!isWebAddress(configuration) || isLoopback(configuration)) return true;
  return host_.hasNetwork ? host_.hasNetwork() : machineHasNetwork();
}

Download Net::fetchText(std::string_view address, Origin namedBy) { return fetch(trimmed(address), namedBy, 0); }

Download Net::fetchPicture(std::string_view address, Origin namedBy, int longestSide) {
  return fetch(trimmed(address), namedBy, std::clamp(longestSide, 1, longestPictureSide));
}

Download Net::fetch(std::string_view address, Origin namedBy, int longestSide) {
  const auto reply = std::make_shared<Reply>();
  // On the heap, so that the flag the thread reads stays in place as `requests_` grows or shrinks.
  Request& request = *requests_.emplace_back(std::make_unique<Request>());
  request.reply = reply;
  const bool picture = longestSide > 0;
  const std::size_t mostBytes = picture ? mostPictureBytes : mostTextBytes;
  const auto begin = [&](std::launch when, auto get) {
    request.work =
        std::async(when, [get, picture, longestSide] { return picture ? decodePicture(get(), longestSide) : get(); });
  };

  const std::optional<std::filesystem::path> file = localFile(address, host_.root);
  if (isWebAddress(address)) {
    static std::once_flag curlReady;
    std::call_once(curlReady, curl_global_init, CURL_GLOBAL_DEFAULT);
    begin(std::launch::async, [url = std::string(address), mostBytes, mostSeconds = host_.downloadSeconds, &request] {
      return httpGet(url, mostBytes, mostSeconds, request.givenUp);
    });
  } else if (file && namedBy == Origin::thisMachine) {
    begin(std::launch::deferred, [file, mostBytes] { return readLocalFile(*file, mostBytes); });
  } else {
    const char* why = address.empty() ? "there is no address" : "such an address is not allowed";
    // A refusal is deferred like a file, so the caller learns of it through `update`, as of any
    // other failure.
    begin(std::launch::deferred, [why] { return failedReply(why); });
  }
  return reply;
}

void Net::openLink(std::string_view link) const {
  if (trimmed(link).empty()) return;
  const std::optional<std::string> safe = safeLink(link);
  // A link may carry a token, so it stays out of the log.
  if (!safe) return log::warning("A link was not opened: it leads to neither a web page nor a store.");
  if (host_.openLink) host_.openLink(*safe);
}

void Net::update() {
  std::erase_if(requests_, [](const std::unique_ptr<Request>& request) {
    const std::shared_ptr<Reply> reply = request->reply.lock();
    request->givenUp = !reply;
    // Deferred work never answers `timeout`, so it goes straight on. A busy thread keeps its entry
    // even when given up, since erasing it would block the frame until it ends.
    if (request->work.wait_for(0s) == std::future_status::timeout) return false;
    // The result overwrites the whole reply, with a `done` that is still false, so `done` is set
    // after it.
    if (reply) (*reply = request->work.get()).done = true;
    return true;
  });
}

void Net::allowForServers() const {
  if (!requests_.empty()) requests_.front()->work.wait_for(1ms);
}

}  // namespace vetla
