// Message boxes: the global service, the console and the scripted services.
#include "platform/message.h"

#include <atomic>
#include <cstdio>
#include <iterator>

namespace plat {
namespace {

std::atomic<MessageService*> g_service{nullptr};  // nullptr: the console service

// Built at the first call, so a message shown while other globals are still being set up already
// finds it.
ConsoleMessageService& Console() {
  static ConsoleMessageService console;
  return console;
}

}  // namespace

Answer DefaultAnswer(Buttons buttons, int default_button) {
  // The value of Buttons is the row index, so the rows must keep the enum's order: kind 4 with
  // default_button 1 gives No.
  static const std::vector<Answer> kSets[] = {
      {Answer::OK},
      {Answer::OK, Answer::Cancel},
      {Answer::Abort, Answer::Retry, Answer::Ignore},
      {Answer::Yes, Answer::No, Answer::Cancel},
      {Answer::Yes, Answer::No},
      {Answer::Retry, Answer::Cancel},
  };
  int kind = static_cast<int>(buttons);
  if (kind < 0 || kind >= static_cast<int>(std::size(kSets))) return Answer::OK;
  const std::vector<Answer>& set = kSets[kind];
  // Button positions count from 0; one outside the row falls back to the first button.
  if (default_button < 0 || default_button >= static_cast<int>(set.size())) return set[0];
  return set[static_cast<std::size_t>(default_button)];
}

MessageService& Messages() {
  MessageService* s = g_service.load();
  if (s) return *s;
  return Console();
}

// Only the pointer is kept: the service must outlive its use here, and nullptr brings the console
// back.
void SetMessageService(MessageService* service) { g_service.store(service); }

Answer MsgBox(const std::string& text, Buttons buttons, Icon icon, const std::string& title,
              int default_button) {
  return Messages().Show(text, buttons, icon, default_button, title);
}

// Does not wait for a reply: the default button is the answer.
Answer ConsoleMessageService::Show(const std::string& text, Buttons buttons, Icon,
                                   int default_button, const std::string& title) {
  std::fprintf(stderr, "[%s] %s\n", title.c_str(), text.c_str());
  std::fflush(stderr);
  return DefaultAnswer(buttons, default_button);
}

Answer ScriptedMessageService::Show(const std::string& text, Buttons buttons, Icon icon,
                                    int default_button, const std::string& title) {
  // Recorded before an answer is sought, so a box with no scripted answer is listed too, and also
  // counted in unexpected_.
  shown_.push_back(Box{text, title, buttons, icon, default_button});
  if (answers_.empty()) {
    ++unexpected_;
    return DefaultAnswer(buttons, default_button);
  }
  Answer a = answers_.front();
  answers_.pop_front();
  return a;
}

void ScriptedMessageService::Reset() {
  answers_.clear();
  shown_.clear();
  unexpected_ = 0;
}

// Scopes may nest but must end in reverse order, since each destructor puts back the service its
// constructor found.
ScopedMessageService::ScopedMessageService(MessageService& s) : previous_(g_service.load()) {
  g_service.store(&s);
}

ScopedMessageService::~ScopedMessageService() { g_service.store(previous_); }

}  // namespace plat
