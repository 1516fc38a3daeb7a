#include "platform/screen_module.h"

#include <dlfcn.h>

#include <utility>

#include "platform/process.h"

namespace plat {
namespace {

bool g_failed = false;

const ScreenModuleHead* Fail(const std::string& file, const std::string& reason) {
  g_failed = true;
  ConsoleMessageService console;
  console.Show("表示モジュール " + file + " を読み込めません。\n" + reason, Buttons::OK,
               Icon::Critical, 0, "error");
  return nullptr;
}

}  // namespace

const ScreenModuleHead* LoadScreenModule(const std::string& file, int version, int size) {
  static std::string loaded;
  static const ScreenModuleHead* table = nullptr;
  const std::string path = (ProgramFolder() / file).string();
  if (!table || loaded != file) {
    // Every symbol resolved now: a module that does not fit its libraries fails here, said,
    // and not at its first call. The module stays loaded for the process's life.
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      const char* why = ::dlerror();
      return Fail(file, why ? why : path);
    }
    using Entry = const ScreenModuleHead* (*)();
    auto entry = reinterpret_cast<Entry>(::dlsym(handle, kScreenModuleEntry));
    if (!entry) return Fail(file, path + ": " + kScreenModuleEntry + " がありません。");
    loaded = file;
    table = entry();
  }
  if (!table || table->version != version || table->size != size || !table->start ||
      !table->show_box)
    return Fail(file, path + ": 版が合いません。");
  return table;
}

bool ScreenModuleFailed() { return g_failed; }

ScreenMessageService::ScreenMessageService(std::string file, int version, int size, int argc,
                                           char** argv)
    : file_(std::move(file)), version_(version), size_(size), argc_(argc), argv_(argv) {}

const ScreenModuleHead* ScreenMessageService::Open() {
  if (!opened_) {
    opened_ = true;
    const ScreenModuleHead* head = LoadScreenModule(file_, version_, size_);
    if (head && head->start(&argc_, argv_) == 1) screen_ = head;
  }
  return screen_;
}

Answer ScreenMessageService::Show(const std::string& text, Buttons buttons, Icon icon,
                                  int default_button, const std::string& title) {
  if (const ScreenModuleHead* screen = Open())
    return static_cast<Answer>(screen->show_box(text.c_str(), static_cast<int>(buttons),
                                                static_cast<int>(icon), default_button,
                                                title.c_str()));
  return console_.Show(text, buttons, icon, default_button, title);
}

}  // namespace plat
