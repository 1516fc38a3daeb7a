// The events of the VB-compatible controls: a small list of handlers, raised
// synchronously on the window's thread. Assigning a handler replaces the list (one
// handler per event, as a form has); Add() appends a further listener.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace plat::qt {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  // Replaces every handler by h (an empty h removes them all).
  Event& operator=(Handler h) {
    handlers_.clear();
    if (h) handlers_.push_back(std::move(h));
    return *this;
  }
  void Add(Handler h) {
    if (h) handlers_.push_back(std::move(h));
  }
  void Clear() { handlers_.clear(); }
  bool Connected() const { return !handlers_.empty(); }

  // Calls every handler in order. A handler may replace the list while it runs; the
  // call still reaches the handlers that were connected when it began.
  void operator()(Args... args) const {
    const auto copy = handlers_;
    for (const auto& h : copy) h(args...);
  }

 private:
  std::vector<Handler> handlers_;
};

}  // namespace plat::qt
