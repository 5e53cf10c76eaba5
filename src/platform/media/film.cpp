/*
 * Reads a whole Ogg Theora file into memory as packets and decodes them on demand. The constructor
 * splits the file into pages and packets, feeds the three headers to the decoder and drops them,
 * so that what remains in `frames` is one packet a frame. `frame` and `checkWhole` share one
 * decoder, whose position `unpacked` records; whatever feeds it packets must keep that count
 * right.
 */
#include "platform/media/film.h"

#include <fmt/core.h>
#include <theora/theoradec.h>

#include <algorithm>
#include <fstream>
#include <optional>

#include "platform/media/yuv.h"
#include "platform/scene/value.h"

namespace vetla {

namespace {

using Packet = std::vector<unsigned char>;

/// One of the structures that these libraries fill in and clear, but leave the caller to hold.
template <class State, auto init, auto clear>
struct Held : State {
  template <class... Arguments>
  explicit Held(Arguments... arguments) {
    init(this, arguments...);
  }
  // The library's structure owns memory that `clear` frees, so a copy would free it twice.
  Held(const Held&) = delete;
  ~Held() { clear(this); }
};

bool beginsTheora(const ogg_page& page) {
  constexpr std::string_view signature = "\x80theora";
  return std::string_view(reinterpret_cast<const char*>(page.body), page.body_len).starts_with(signature);
}

/// Those of the file's first Theora stream. A page or packet that is damaged or missing leaves a gap.
std::vector<Packet> readPackets(const std::filesystem::path& file, bool& gaps) {
  constexpr long chunkBytes = 1 << 16;
  Held<ogg_sync_state, ogg_sync_init, ogg_sync_clear> pages;
  std::optional<Held<ogg_stream_state, ogg_stream_init, ogg_stream_clear>> stream;
  std::vector<Packet> packets;
  for (std::ifstream in(file, std::ios::binary); in;) {
    // The last read usually falls short and ends the stream, but its bytes are still handed over
    // before the loop tests `in` again.
    ogg_sync_wrote(&pages, in.read(ogg_sync_buffer(&pages, chunkBytes), chunkBytes).gcount());
    ogg_page page;
    for (int found = 0; (found = ogg_sync_pageout(&pages, &page)) != 0;) {
      // A negative result means that bytes were skipped to find the next page. The search goes on
      // from there.
      gaps |= found < 0;
      if (found < 0) continue;
      if (!stream && beginsTheora(page)) stream.emplace(ogg_page_serialno(&page));
      // Pages of other streams, such as sound, carry another serial number and are refused here.
      if (!stream || ogg_stream_pagein(&*stream, &page) != 0) continue;
      ogg_packet packet;
      for (int out = 0; (out = ogg_stream_packetout(&*stream, &packet)) != 0;) {
        gaps |= out < 0;
        // Copied, because the packet points into memory of the stream that later pages reuse.
        if (out > 0) packets.emplace_back(packet.packet, packet.packet + packet.bytes);
      }
    }
  }
  gaps |= pages.fill > pages.returned;  // The last page is cut short.
  return packets;
}

// Borrows the bytes, so `packet` must outlive the view. Only the first header may be marked as the
// beginning of the stream; a `granulepos` of -1 means that the position is unknown.
ogg_packet viewOf(Packet& packet, bool first = false) {
  return {.packet = packet.data(), .bytes = long(packet.size()), .b_o_s = first, .granulepos = -1};
}

}  // namespace

struct Film::Decoder {
  Held<th_info, th_info_init, th_info_clear> info;
  std::unique_ptr<th_dec_ctx, decltype(&th_decode_free)> context{nullptr, &th_decode_free};
  std::filesystem::path file;
  std::vector<Packet> frames;
  bool gaps = false;
  int unpacked = 0;

  /// Leaves `context` empty if they are broken.
  void takeHeaders() {
    constexpr int headerCount = 3;
    // Headers without a single frame count as no film. Thus a constructed `Film` has at least one
    // frame, on which the clamp in `frame` relies.
    if (std::ssize(frames) <= headerCount) return;
    Held<th_comment, th_comment_init, th_comment_clear> comment;
    th_setup_info* setup = nullptr;
    bool sound = true;
    for (int i = 0; sound && i < headerCount; ++i) {
      ogg_packet header = viewOf(frames[i], i == 0);
      sound = th_decode_headerin(&info, &comment, &setup, &header) > 0;
    }
    if (sound) context.reset(th_decode_alloc(&info, setup));
    // The setup is needed only to create the decoder. It may still be null here, which the library
    // allows.
    th_setup_free(setup);
    frames.erase(frames.begin(), frames.begin() + headerCount);
  }

  YuvPicture picture() const {
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(context.get(), planes);
    // Whether a colour plane is halved is told by comparing it with the brightness plane: 960
    // against 1920 is half the width.
    const auto plane = [&](int i) {
      return YuvPicture::Plane{planes[i].data, planes[i].stride, 1, planes[i].width < planes[0].width,
                               planes[i].height < planes[0].height};
    };
    // Theora codes whole blocks of 16 pixels, so 1080 rows are stored as 1088; the picture is the
    // part that `info` marks out.
    return {plane(0), plane(1), plane(2), int(info.pic_width), int(info.pic_height), int(info.pic_x), int(info.pic_y)};
  }
};

Film::Film(const std::filesystem::path& file) : decoder_(std::make_unique<Decoder>()) {
  decoder_->file = file;
  decoder_->frames = readPackets(file, decoder_->gaps);
  decoder_->takeHeaders();
  if (!decoder_->context) throw ContentError(fmt::format("{} is missing, or is no Ogg Theora film", file.string()));
}

Film::~Film() = default;

int Film::frameCount() const { return int(decoder_->frames.size()); }

double Film::framesPerSecond() const { return double(decoder_->info.fps_numerator) / decoder_->info.fps_denominator; }

Pixels Film::frame(int index) {
  // `wanted` counts the packets that must have been decoded. After frame 5 that is 6: asking for 7
  // decodes two more, asking for 5 again decodes none, and asking for 2 starts over at the first
  // packet.
  const int wanted = std::clamp(index + 1, 1, frameCount());
  if (wanted < decoder_->unpacked) decoder_->unpacked = 0;
  while (decoder_->unpacked < wanted) {
    const ogg_packet packet = viewOf(decoder_->frames[decoder_->unpacked++]);
    th_decode_packetin(decoder_->context.get(), &packet, nullptr);
  }
  return decoder_->picture().toPixels();
}

void Film::checkWhole() {
  bool damaged = decoder_->gaps;
  for (Packet& frame : decoder_->frames) {
    const ogg_packet packet = viewOf(frame);
    // Only negative results are errors; a frame that merely repeats the last gives a positive one.
    damaged |= th_decode_packetin(decoder_->context.get(), &packet, nullptr) < 0;
  }
  // The decoder now stands after the last frame, so `frame` must start over for any earlier one.
  decoder_->unpacked = frameCount();
  if (damaged) throw ContentError(fmt::format("{}: this film is damaged", decoder_->file.string()));
}

}  // namespace vetla
