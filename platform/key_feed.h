#pragma once
// The order in which a window (the desktop's or the web page's) hands things
// to the program: the key script first, then what the user did, one item per
// poll, in the order it happened. Besides keys the queue holds the window's
// own requests (a screenshot, closing the window), so that keys typed before
// them take effect first. Pure queue; it reads no events and writes no files.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "display/key_event.h"
#include "platform/key_script.h"

namespace tunex {

class KeyFeed {
 public:
  enum class Kind { Key, Shot, DatedShot, Close };
  struct Item {
    Kind kind = Kind::Key;
    KeyEvent key;
    std::string shotFile;  // for Shot
  };

  explicit KeyFeed(std::vector<KeyScriptItem> script) : script_(std::move(script)) {}

  void pushKey(KeyEvent key) { queue_.push_back({Kind::Key, key, {}}); }
  void pushDatedShot() { queue_.push_back({Kind::DatedShot, {}, {}}); }
  // Closing the window is told twice at once (the window closes, and with it
  // the last window): one request, or a failed save would be followed by a
  // second close nobody asked for.
  void pushClose() {
    if (queue_.empty() || queue_.back().kind != Kind::Close)
      queue_.push_back({Kind::Close, {}, {}});
  }

  bool scriptPlaying() const { return nextScript_ < script_.size(); }

  std::optional<Item> next() {
    if (scriptPlaying()) {
      const KeyScriptItem& item = script_[nextScript_++];
      if (!item.shotFile.empty()) return Item{Kind::Shot, {}, item.shotFile};
      return Item{Kind::Key, item.key, {}};
    }
    if (queue_.empty()) return std::nullopt;
    Item item = std::move(queue_.front());
    queue_.pop_front();
    return item;
  }

 private:
  std::vector<KeyScriptItem> script_;
  std::size_t nextScript_ = 0;
  std::deque<Item> queue_;
};

}  // namespace tunex
