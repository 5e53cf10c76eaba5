#pragma once

#include <memory>
#include <string>

namespace vetla {

/// A real HTTP server on loopback, for as long as this lives. Besides what it is told to serve, "/silent" never
/// answers and "/endless" never stops.
class TestServer {
 public:
  TestServer();
  ~TestServer();

  std::string address(const std::string& path) const;
  // Each returns the address of `path`.
  std::string serve(const std::string& path, std::string body, int status = 200);
  std::string redirect(const std::string& path, std::string to);
  int requestsFor(const std::string& path) const;

  /// An address at which nothing listens.
  static std::string deadAddress() { return "http://127.0.0.1:1/"; }

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace vetla
