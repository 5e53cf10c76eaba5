/*
 * Fetches in parallel what a scene description will need, before the scene is built. The
 * constructor walks the description and queues the files and models that it names; then a group of
 * threads, the caller's among them, takes jobs until both queues are empty and nobody is busy.
 * What is read gets walked for further names in turn. While the threads run, the queues, the names
 * seen, `busy_` and the results are touched only under `mutex_`. Afterwards `take` hands out the
 * parsed files.
 */
#include "platform/scene/read_ahead.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <variant>

#include "platform/app/cores.h"
#include "platform/assets/assets.h"
#include "platform/assets/model.h"

namespace vetla {
namespace {

// Works on the text alone, so `a/../b.yaml` and `b.yaml` become one key, both when queueing and in
// `take`.
std::filesystem::path normal(const std::filesystem::path& file) { return file.lexically_normal(); }

bool isText(const Value& value) { return value.kind() == Value::Kind::text; }

}  // namespace

/// Each file or model is read once, by whichever reader is free, and what it names is queued in turn.
class ReadAhead::Readers {
 public:
  Readers(ReadAhead& ahead, Assets& assets, std::filesystem::path prefabs)
      : ahead_(ahead), assets_(assets), prefabs_(std::move(prefabs)) {}

  // Calls `queue`, so once other readers run it needs the lock.
  void lookInto(const Value& value, const std::filesystem::path& folder) {
    if (value.isList())
      for (const Value& item : value.items()) lookInto(item, folder);
    if (!value.isMap()) return;
    for (const auto& [key, inside] : value.entries()) {
      if (key == "include" && inside.isList()) {
        for (const Value& name : inside.items())
          if (isText(name)) queue(normal(folder / name.text()));
      } else if (key == "prefab" && isText(inside)) {
        queue(normal(prefabs_ / (inside.text() + ".yaml")));
      } else if (key == "model" && isText(inside)) {
        queue(inside.text());
      } else if (isText(inside) && inside.text().find('#') != std::string::npos) {
        // `crate#lid` queues `crate`, and a second mesh such as `crate#base` adds no further job.
        queue(inside.text().substr(0, inside.text().find('#')));  // One mesh of a model.
      }
      lookInto(inside, folder);
    }
  }

  // Returns only when all is read, since leaving the scope joins the threads. With one usable core
  // the caller reads alone.
  void readAll() {
    std::vector<std::jthread> others;
    for (int i = 1; i < usableCores(); ++i) others.emplace_back([this] { read(); });
    read();
  }

 private:
  using Job = std::variant<std::filesystem::path, std::string>;  ///< A file, or a model by name.

  void queue(std::filesystem::path file) {
    if (files_.insert(file).second) fileJobs_.push_back(std::move(file));
  }
  void queue(std::string model) {
    if (model.empty() || !models_.insert(model).second) return;
    std::error_code missing;
    const std::uintmax_t bytes = std::filesystem::file_size(assets_.folder() / "models" / (model + ".glb"), missing);
    // A model whose size can't be had counts as 0 bytes: it sinks to the end of the heap but is
    // still tried.
    modelJobs_.emplace_back(missing ? 0 : bytes, std::move(model));
    std::ranges::push_heap(modelJobs_);
  }

  /// Files come first, since they name the rest; then the largest models, so that none is begun late.
  std::optional<Job> nextJob() {
    std::optional<Job> job;
    if (!fileJobs_.empty()) {
      job = std::move(fileJobs_.front());
      fileJobs_.pop_front();
    } else if (!modelJobs_.empty()) {
      std::ranges::pop_heap(modelJobs_);
      job = std::move(modelJobs_.back().second);
      modelJobs_.pop_back();
    }
    return job;
  }

  void read() {
    std::unique_lock lock(mutex_);
    for (;;) {
      // Empty queues aren't the end while a reader is busy, as what it is reading may name more.
      changed_.wait(lock, [&] { return !fileJobs_.empty() || !modelJobs_.empty() || busy_ == 0; });
      const std::optional<Job> job = nextJob();
      if (!job) return;
      ++busy_;
      // Reading goes on without the lock, so `assets_.model` may run on several threads at once.
      lock.unlock();
      std::optional<Value> file;
      std::shared_ptr<const Model> model;
      try {
        if (const auto* path = std::get_if<std::filesystem::path>(&*job))
          file = Value::readYaml(*path);
        else
          model = assets_.model(std::get<std::string>(*job));
      } catch (const std::exception&) {
        // The builder meets it again, and tells what is wrong.
      }
      lock.lock();
      --busy_;
      if (file) {
        const auto& path = std::get<std::filesystem::path>(*job);
        // Must come before the value is moved away below. Includes are resolved against the folder
        // of the file that names them.
        lookInto(*file, path.parent_path());
        ahead_.files_.emplace(path, std::move(*file));
      }
      if (model) {
        for (const Model::Node& node : model->nodes) lookInto(node.extras, {});
        ahead_.models_.push_back(std::move(model));
      }
      // Wakes the others for new jobs or, if this was the last busy reader and nothing is queued,
      // to let them finish.
      changed_.notify_all();
    }
  }

  ReadAhead& ahead_;
  Assets& assets_;
  const std::filesystem::path prefabs_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::filesystem::path> fileJobs_;
  std::vector<std::pair<std::uintmax_t, std::string>> modelJobs_;  ///< A heap, the largest on top.
  int busy_ = 0;
  std::set<std::filesystem::path> files_;
  std::set<std::string> models_;
};

ReadAhead::ReadAhead(Assets& assets, std::filesystem::path prefabs, const Value& description,
                     const std::filesystem::path& folder) {
  Readers readers(*this, assets, std::move(prefabs));
  readers.lookInto(description, folder);
  readers.readAll();
}

ReadAhead::~ReadAhead() = default;

// A parsed file is handed out once; asking for it again reads it from disk.
Value ReadAhead::take(const std::filesystem::path& file) {
  const auto found = files_.find(normal(file));
  if (found == files_.end()) return Value::readYaml(file);
  Value parsed = std::move(found->second);
  files_.erase(found);
  return parsed;
}

}  // namespace vetla
