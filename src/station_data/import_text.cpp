/*
 * Decides a file's encoding from the mark at the start of its first piece and turns later pieces
 * into UTF-8 accordingly. UTF-8 passes through as a view, while UTF-16 goes through DecodeUtf16,
 * which carries a split unit or surrogate pair over to the next call. One object therefore serves
 * one file, with its pieces in order.
 */
#include "station_data/import_text.h"

#include "console/cp437.h"

namespace nimbrel {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndMark = "\xFE\xFF";
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstHigh = 0xD800;
constexpr char32_t kFirstLow = 0xDC00;
constexpr char32_t kPastLow = 0xE000;

}  // namespace

std::string_view ImportText::Decode(std::string_view bytes, std::string& utf8) {
  if (form_ == Form::kUnknown) {
    // Without a mark the text is taken as UTF-8; leaving kUnknown here means later pieces are not
    // searched for marks.
    form_ = Form::kUtf8;
    if (bytes.starts_with(kUtf8Mark)) {
      bytes.remove_prefix(kUtf8Mark.size());
    } else if (bytes.starts_with(kUtf16LittleEndMark)) {
      form_ = Form::kUtf16LittleEnd;
      bytes.remove_prefix(kUtf16LittleEndMark.size());
    } else if (bytes.starts_with(kUtf16BigEndMark)) {
      form_ = Form::kUtf16BigEnd;
      bytes.remove_prefix(kUtf16BigEndMark.size());
    }
  }
  if (!Decodes()) return bytes;
  DecodeUtf16(bytes, utf8);
  return {};
}

void ImportText::DecodeUtf16(std::string_view bytes, std::string& utf8) {
  const bool little_end = form_ == Form::kUtf16LittleEnd;
  for (const char byte : bytes) {
    cut_ += byte;
    if (cut_.size() < 2) continue;
    const auto first = static_cast<unsigned char>(cut_[little_end ? 1 : 0]);
    const auto second = static_cast<unsigned char>(cut_[little_end ? 0 : 1]);
    cut_.clear();
    const char32_t unit = static_cast<char32_t>(first << 8 | second);
    if (high_half_ != 0 && unit >= kFirstLow && unit < kPastLow) {
      // The halves D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
      AppendUtf8(0x10000 + ((high_half_ - kFirstHigh) << 10) + (unit - kFirstLow), utf8);
      high_half_ = 0;
      continue;
    }
    // A high half without its low half becomes a replacement character, and the present unit is
    // still handled below.
    if (high_half_ != 0) AppendUtf8(kReplacement, utf8);
    high_half_ = 0;
    if (unit >= kFirstHigh && unit < kFirstLow) {
      high_half_ = unit;
    } else {
      AppendUtf8(unit >= kFirstLow && unit < kPastLow ? kReplacement : unit, utf8);
    }
  }
}

}  // namespace nimbrel
