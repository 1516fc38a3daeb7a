// One call for every message box of the system. Implementations: Qt (real boxes, in
// platform/qt), console (prints and answers with the box's default button) and
// scripted (tests queue the answers and read back the texts).
#pragma once

#include <deque>
#include <string>
#include <vector>

namespace plat {

enum class Buttons { OK, OKCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Answer { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

class MessageService {
 public:
  virtual ~MessageService() = default;
  // default_button is 0-based: 0 the first button of the set, 1 the second, 2 the third.
  virtual Answer Show(const std::string& text, Buttons buttons, Icon icon, int default_button,
                      const std::string& title) = 0;
};

// The answer a box gives when its default button is pressed.
Answer DefaultAnswer(Buttons buttons, int default_button);

// The service every routine uses. Starts as the console service.
MessageService& Messages();
// Installs a service (not owned); nullptr restores the console service.
void SetMessageService(MessageService* service);

// Shorthand: Messages().Show(...).
Answer MsgBox(const std::string& text, Buttons buttons = Buttons::OK, Icon icon = Icon::None,
              const std::string& title = "", int default_button = 0);

// Prints "[title] text" to standard error and answers with the default button, so
// nothing ever waits for an answer nobody can give.
class ConsoleMessageService : public MessageService {
 public:
  Answer Show(const std::string& text, Buttons buttons, Icon icon, int default_button,
              const std::string& title) override;
};

// For tests: Expect() queues the answers in order; each Show() records the box and
// returns the next answer. A box with no queued answer is recorded as unexpected and
// answered with its default button; tests assert Unexpected() is 0.
class ScriptedMessageService : public MessageService {
 public:
  struct Box {
    std::string text;
    std::string title;
    Buttons buttons;
    Icon icon;
    int default_button;
  };

  void Expect(Answer answer) { answers_.push_back(answer); }
  Answer Show(const std::string& text, Buttons buttons, Icon icon, int default_button,
              const std::string& title) override;

  const std::vector<Box>& Shown() const { return shown_; }
  int Unexpected() const { return unexpected_; }
  std::size_t Pending() const { return answers_.size(); }
  void Reset();

 private:
  std::deque<Answer> answers_;
  std::vector<Box> shown_;
  int unexpected_ = 0;
};

// Installs a service for the lifetime of the guard (tests).
class ScopedMessageService {
 public:
  explicit ScopedMessageService(MessageService& s);
  ~ScopedMessageService();

 private:
  MessageService* previous_;
};

}  // namespace plat
