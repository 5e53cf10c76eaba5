/*
 * Finds Video4Linux cameras and reads pictures from them without waiting. `findDeviceCameras`
 * opens each video node just long enough to check its formats and read its controls. Filming opens
 * the node anew in a `Stream`, which must agree on a format, then map and queue its buffers,
 * before it switches streaming on. Each `takePicture` empties the ring, converts the newest buffer
 * and gives them all back to the driver.
 */
#include "platform/media/device_camera.h"

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/media/yuv.h"

namespace vetla {

namespace {

constexpr v4l2_buf_type capture = V4L2_BUF_TYPE_VIDEO_CAPTURE;
/// The one format that is read. Every webcam offers it, and the infrared sensor beside one does not.
constexpr std::uint32_t packedYuv = V4L2_PIX_FMT_YUYV;

class DeviceFile {
 public:
  // `O_NONBLOCK` makes taking a buffer fail at once when none is filled, which is what ends the
  // loop in `takeNewest`. If opening fails, the descriptor is negative and each `ask` returns
  // false.
  explicit DeviceFile(const std::filesystem::path& path)
      : descriptor_(open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC)) {}
  DeviceFile(const DeviceFile&) = delete;
  ~DeviceFile() {
    if (descriptor_ >= 0) close(descriptor_);
  }

  template <class Argument>
  bool ask(unsigned long request, Argument& argument) const {
    // A signal can interrupt the call, so that is tried again; other errors count as a refusal.
    while (ioctl(descriptor_, request, &argument) != 0)
      if (errno != EINTR) return false;
    return true;
  }

  std::optional<int> control(std::uint32_t id) const {
    v4l2_control control{.id = id};
    return ask(VIDIOC_G_CTRL, control) ? std::optional(control.value) : std::nullopt;
  }

  bool offers(std::uint32_t pixelFormat) const {
    // The driver lists its formats by index and refuses the first index past the end, which ends
    // the loop.
    for (v4l2_fmtdesc format{.type = capture}; ask(VIDIOC_ENUM_FMT, format); ++format.index)
      if (format.pixelformat == pixelFormat) return true;
    return false;
  }

  /// Empty if the driver refuses.
  std::shared_ptr<void> map(const v4l2_buffer& buffer) const {
    void* start = mmap(nullptr, buffer.length, PROT_READ, MAP_SHARED, descriptor_, buffer.m.offset);
    if (start == MAP_FAILED) return nullptr;
    // The deleter keeps the length, because `munmap` needs it and the pointer alone does not tell
    // it.
    return {start, [length = buffer.length](void* mapped) { munmap(mapped, length); }};
  }

 private:
  int descriptor_;
};

/// The driver fills a ring of buffers, and stops when the file is closed.
class Stream {
 public:
  explicit Stream(const std::filesystem::path& path) : file_(path) {}

  bool begin(Vec2 wantedSize) {
    int type = capture;
    return chooseFormat(wantedSize) && queueBuffers() && file_.ask(VIDIOC_STREAMON, type);
  }

  std::optional<Pixels> takeNewest() {
    std::vector<v4l2_buffer> filled;
    // With three buffers filled, the third is read and all three are queued again. Reading comes
    // before queueing, since the driver may overwrite a buffer as soon as it has it back.
    for (v4l2_buffer buffer = bufferAt(0); file_.ask(VIDIOC_DQBUF, buffer);) filled.push_back(buffer);
    std::optional<Pixels> picture = filled.empty() ? std::nullopt : read(filled.back());
    for (v4l2_buffer& buffer : filled) file_.ask(VIDIOC_QBUF, buffer);
    return picture;
  }

 private:
  static v4l2_buffer bufferAt(std::uint32_t index) {
    return {.index = index, .type = capture, .memory = V4L2_MEMORY_MMAP};
  }

  bool chooseFormat(Vec2 wantedSize) {
    v4l2_format format{.type = capture};
    format.fmt.pix = {std::uint32_t(wantedSize.x), std::uint32_t(wantedSize.y), packedYuv, V4L2_FIELD_NONE};
    // The driver may change the size and format to what it can do and writes its choice back, so
    // the answer is checked, not the wish.
    if (!file_.ask(VIDIOC_S_FMT, format)) return false;
    format_ = format.fmt.pix;
    // Two pixels share their colour samples, so an odd last column is left out: 641 becomes 640.
    format_.width -= format_.width % 2;
    return format_.pixelformat == packedYuv && format_.width > 0 && format_.height > 0 &&
           format_.bytesperline >= 2 * format_.width;
  }

  bool queueBuffers() {
    constexpr std::uint32_t ringSize = 4;
    v4l2_requestbuffers ring{.count = ringSize, .type = capture, .memory = V4L2_MEMORY_MMAP};
    if (!file_.ask(VIDIOC_REQBUFS, ring)) return false;
    // The driver may grant another number of buffers than was asked for, and writes it into
    // `count`.
    for (std::uint32_t index = 0; index < ring.count; ++index) {
      v4l2_buffer buffer = bufferAt(index);
      // Buffers are added in the driver's order, so that `read` can find one by its `index`.
      if (!file_.ask(VIDIOC_QUERYBUF, buffer) || !buffers_.emplace_back(file_.map(buffer))) return false;
      if (!file_.ask(VIDIOC_QBUF, buffer)) return false;
    }
    return true;
  }

  std::optional<Pixels> read(const v4l2_buffer& buffer) const {
    // At 640 by 480 with 1280 bytes a row, fewer than 614400 bytes are a picture cut short, and
    // reading it would show stale rows.
    const bool whole = buffer.bytesused >= format_.bytesperline * format_.height;
    if (!whole || buffer.flags & V4L2_BUF_FLAG_ERROR) return std::nullopt;
    const auto* bytes = static_cast<const std::uint8_t*>(buffers_[buffer.index].get());
    return YuvPicture::packed(bytes, int(format_.width), int(format_.height), format_.bytesperline).toPixels();
  }

  // Declared before `buffers_`, so the mappings are undone first and the file is closed last.
  DeviceFile file_;
  v4l2_pix_format format_{};
  std::vector<std::shared_ptr<void>> buffers_;
};

class LinuxCamera : public DeviceCamera {
 public:
  // Takes what it needs from the file that the search has open, and keeps only the path. A missing
  // orientation control compares unequal to "back", and so counts as front.
  LinuxCamera(std::filesystem::path path, const DeviceFile& file) : path_(std::move(path)) {
    // A webcam does not say which way it faces, and faces its user.
    frontFacing = file.control(V4L2_CID_CAMERA_ORIENTATION) != V4L2_CAMERA_ORIENTATION_BACK;
    verticallyMirrored = file.control(V4L2_CID_VFLIP).value_or(0) != 0;
    // Video4Linux gives this correction counter-clockwise, and `rotation` is clockwise: 90 becomes
    // -90.
    rotation = -float(file.control(V4L2_CID_CAMERA_SENSOR_ROTATION).value_or(0));
  }

  bool start(Vec2 wantedSize) override {
    // If `begin` fails halfway, `stop` discards the stream, which closes the file and lets a later
    // `start` try afresh. A running stream is kept, whatever size is asked for.
    if (!stream_ && !stream_.emplace(path_).begin(wantedSize)) stop();
    return stream_.has_value();
  }

  void stop() override { stream_.reset(); }
  std::optional<Pixels> takePicture() override { return stream_ ? stream_->takeNewest() : std::nullopt; }

 private:
  std::filesystem::path path_;
  std::optional<Stream> stream_;
};

}  // namespace

std::vector<std::shared_ptr<DeviceCamera>> findDeviceCameras(const std::filesystem::path& deviceFolder) {
  std::vector<std::filesystem::path> paths;
  // With this, a folder that cannot be opened gives no cameras instead of an exception.
  std::error_code unreadable;
  for (const auto& entry : std::filesystem::directory_iterator(deviceFolder, unreadable))
    if (entry.path().filename().string().starts_with("video")) paths.push_back(entry.path());
  // A folder is listed in no fixed order. Sorting makes it repeatable, though by text: "video10"
  // comes before "video2".
  std::ranges::sort(paths);

  std::vector<std::shared_ptr<DeviceCamera>> cameras;
  for (const std::filesystem::path& path : paths)
    if (const DeviceFile file(path); file.offers(packedYuv))
      cameras.push_back(std::make_shared<LinuxCamera>(path, file));
  return cameras;
}

}  // namespace vetla
