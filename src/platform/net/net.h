#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/handles.h"
#include "platform/net/address.h"
#include "platform/scene/routine.h"

namespace vetla {

struct Host;

/// What has come of a request. Nothing else in it counts until it is `done`.
struct Reply {
  enum class Failure {
    none,
    network,  ///< Also a request that was refused, too slow or too large, and a picture that is none.
    http,     ///< The server answered with an error. `text` is what it said.
  };

  bool done = false;
  Failure failure = Failure::none;
  std::string error;  ///< Never holds the address.
  std::string text;
  Picture picture;
  Origin origin = Origin::network;  ///< Pass it on with any address that is taken from `text`.

  bool failed() const { return failure != Failure::none; }
};

/// A request is given up once nobody holds this.
using Download = std::shared_ptr<const Reply>;

/// Waits until the download is done, paused or not.
Routine endOf(Download download);

/// The game's dealings with the world outside: downloads, which never hold up a frame, and links.
class Net {
 public:
  static constexpr std::size_t mostTextBytes = 1 << 20, mostPictureBytes = 4 << 20;
  static constexpr int longestPictureSide = 2048;

  explicit Net(const Host& host);
  ~Net();

  /// An entry of content/addresses.yaml. The command line may have replaced "configuration".
  std::string address(std::string_view name) const;
  /// Always, if the configuration is on this machine; otherwise while the machine has a network.
  bool reachable() const;

  /// Only an address that was named on this machine may lead to a local file.
  Download fetchText(std::string_view address, Origin namedBy = Origin::thisMachine);
  /// PNG or JPEG, made smaller if need be so that neither side is longer than `longestSide`.
  Download fetchPicture(std::string_view address, Origin namedBy, int longestSide = longestPictureSide);
  /// In the browser or the store. An empty link, or one to anything else, opens nothing.
  void openLink(std::string_view link) const;

  bool busy() const { return !requests_.empty(); }
  /// Hands over what has arrived.
  void update();
  /// For a stepped clock, which would otherwise outrun any server: waits a millisecond if one is being asked.
  void allowForServers() const;

 private:
  struct Request;

  /// A picture unless `longestSide` is 0.
  Download fetch(std::string_view address, Origin namedBy, int longestSide);

  const Host& host_;
  mutable Value addresses_;
  std::vector<std::unique_ptr<Request>> requests_;
};

}  // namespace vetla
