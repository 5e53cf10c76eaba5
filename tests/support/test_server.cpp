/*
 * Answers requests on loopback from a table of pages that a test fills through serve and redirect.
 * The server works on threads of its own, so the table is used only under the mutex. Two further
 * paths keep a client waiting or send without end, until the stopping flag is set.
 */
#include "support/test_server.h"

#include <httplib.h>

#include <csignal>

namespace vetla {

using namespace std::chrono_literals;

struct TestServer::State {
  struct Page {
    int status = 404;
    std::string body, location;
    int requests = 0;
  };

  void answer(const httplib::Request& request, httplib::Response& response) {
    const std::scoped_lock lock(mutex);
    // A path that nobody has served gets a new entry here, so it is answered with 404 and its
    // requests are counted as well.
    Page& page = pages[request.path];
    ++page.requests;
    response.status = page.status;
    response.set_content(page.body, "application/octet-stream");
    if (!page.location.empty()) response.set_header("Location", page.location);
  }

  httplib::Server server;
  int port = 0;
  std::mutex mutex;
  std::map<std::string, Page> pages;
  std::atomic<bool> stopping = false;
  std::thread listener;
};

TestServer::TestServer() : state_(std::make_unique<State>()) {
  // Without this, writing to a connection that the client has closed could end the whole test
  // program.
  std::signal(SIGPIPE, SIG_IGN);
  State& state = *state_;
  // Handlers are tried in the order they were added, so the two special paths must come before the
  // pattern that matches everything.
  state.server.Get("/silent", [&state](const httplib::Request&, httplib::Response&) {
    while (!state.stopping) std::this_thread::sleep_for(5ms);
  });
  state.server.Get("/endless", [&state](const httplib::Request&, httplib::Response& response) {
    response.set_chunked_content_provider("text/plain", [&state](std::size_t, httplib::DataSink& sink) {
      const std::string filler(1 << 14, 'x');
      // Returning false ends the transfer, which happens on stopping or once the client is gone.
      return !state.stopping && sink.write(filler.data(), filler.size());
    });
  });
  state.server.Get(".*", std::bind_front(&State::answer, &state));
  // The system picks a free port. Binding happens before the thread starts, so address() can
  // already name it.
  state.port = state.server.bind_to_any_port("127.0.0.1");
  if (state.port < 0) throw std::runtime_error("no port on loopback could be had");
  state.listener = std::thread([&state] { state.server.listen_after_bind(); });
  while (!state.server.is_running()) std::this_thread::yield();
}

TestServer::~TestServer() {
  // The flag goes first: the handlers for the two special paths would otherwise go on running, and
  // the join below could wait forever.
  state_->stopping = true;
  state_->server.stop();
  state_->listener.join();
}

std::string TestServer::address(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

std::string TestServer::serve(const std::string& path, std::string body, int status) {
  const std::scoped_lock lock(state_->mutex);
  // The whole page is replaced, so its count of requests begins again at 0.
  state_->pages[path] = {status, std::move(body)};
  return address(path);
}

std::string TestServer::redirect(const std::string& path, std::string to) {
  const std::scoped_lock lock(state_->mutex);
  state_->pages[path] = {.status = 302, .location = std::move(to)};
  return address(path);
}

int TestServer::requestsFor(const std::string& path) const {
  const std::scoped_lock lock(state_->mutex);
  return state_->pages[path].requests;
}

}  // namespace vetla
