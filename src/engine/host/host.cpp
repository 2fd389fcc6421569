#include "engine/host/host.h"

#include <SDL.h>
#include <pthread.h>
#include <pwd.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/audio/mixer.h"
#include "engine/core/frame.h"
#include "engine/core/input.h"
#include "engine/core/scenes.h"
#include "engine/device/device.h"
#include "engine/gl/display.h"
#include "engine/render/renderer.h"
#include "engine/store/store.h"

namespace Pellmar::Engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// A little under a sixtieth of a second, so that a display's own pacing is never missed.
constexpr std::chrono::milliseconds BackgroundFrame(50);

std::chrono::microseconds shortest_frame(16'000);
volatile std::sig_atomic_t hung_up = 0;
constexpr PixelSize PreferredSize{540, 960};
constexpr int MouseTouch = 0;

std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Back;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    default:
      return std::nullopt;
  }
}

/// Turns the window's events into the engine's input.
class WindowEvents {
 public:
  explicit WindowEvents(const Display& display) : display_(display) {}

  void Poll() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
  }

 private:
  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        return App::RequestQuit();
      case SDL_WINDOWEVENT:
        return HandleWindow(event.window);
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        return HandleButton(event.button);
      case SDL_MOUSEMOTION:
        return Input::Move(MouseTouch, display_.WindowToLogical(Vec2(event.motion.x, event.motion.y)));
      case SDL_MOUSEWHEEL:
        return Input::Scroll({event.wheel.preciseX, event.wheel.preciseY});
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        return HandleFinger(event.tfinger);
      case SDL_KEYDOWN:
        return HandleKey(event.key);
      case SDL_TEXTINPUT:
        return Input::Type(event.text.text);
      default:
        return;
    }
  }

  static void HandleWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) App::SetInBackground(false);
    if (event.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
    Input::CancelTouches();
    App::SetInBackground(true);
  }

  static void HandleKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = KeyOf(event.keysym.sym);
    if (key && (event.repeat == 0 || key != Key::Back)) Input::PressKey(*key);
  }

  void HandleButton(const SDL_MouseButtonEvent& event) const {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vec2 position = display_.WindowToLogical(Vec2(event.x, event.y));
    (event.state == SDL_PRESSED ? Input::Press : Input::Release)(MouseTouch, position);
  }

  /// Each finger takes the lowest free touch id.
  void HandleFinger(const SDL_TouchFingerEvent& event) {
    const Vec2 position = display_.FingerToLogical({event.x, event.y});
    const bool is_new = event.type == SDL_FINGERDOWN;
    const auto slot = std::ranges::find(fingers_, is_new ? std::nullopt : std::optional(event.fingerId));
    if (slot == fingers_.end()) return;
    const auto id = static_cast<int>(slot - fingers_.begin());
    *slot = event.type == SDL_FINGERUP ? std::nullopt : std::optional(event.fingerId);
    (is_new ? Input::Press : (*slot ? Input::Move : Input::Release))(id, position);
  }

  const Display& display_;
  std::array<std::optional<SDL_FingerID>, 10> fingers_;
};

/// A closed terminal quits as the window's close button does, with the save flushed. The window system already turns
/// SIGTERM and SIGINT into that event.
void QuitOnHangUp() {
  struct sigaction action{};
  action.sa_handler = [](int /*signal*/) { hung_up = 1; };
  sigemptyset(&action.sa_mask);
  sigaction(SIGHUP, &action, nullptr);
}

/// The environment's, or else the one that the system's user database gives: never the folder that the game was
/// started from.
std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return home;
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16'384);
  passwd entry{};
  passwd* found = nullptr;
  while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE) buffer.resize(buffer.size() * 2);
  if (found != nullptr && found->pw_dir != nullptr && found->pw_dir[0] == '/') return found->pw_dir;
  throw std::runtime_error("Your home folder is unknown; name a folder for the save with --data-dir.");
}

/// The message box keeps each line whole however long it is, so a long sentence is broken at its spaces.
std::string BrokenIntoLines(std::string_view text) {
  constexpr std::size_t Widest = 64;
  std::string lines;
  std::size_t line_length = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    const std::size_t word = end - at;
    if (line_length > 0) {
      const bool full = line_length + 1 + word > Widest;
      lines += full ? '\n' : ' ';
      line_length = full ? 0 : line_length + 1;
    }
    lines += text.substr(at, word);
    line_length += word;
    at = end + 1;
  }
  return lines;
}

/// Where the player sees it when the game was not started from a terminal. Not on a display of no screen, as the
/// driver's: nobody could close the box.
///
/// The toolkit shows the box in a process that it forks, and waits for it through any signal. So the fork is told to
/// end with the game, even a killed one, and SIGTERM or SIGINT ends the box, after which the game ends as when the box
/// was confirmed.
class MessageBox {
 public:
  static void Show(const std::string& title, const std::string& message) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy") return;
    static pid_t* const shower = Shared();
    shower_ = shower;
    if (shower_ != nullptr) __atomic_store_n(shower_, 0, __ATOMIC_SEQ_CST);
    owner_ = getpid();
    struct sigaction ending{};
    ending.sa_handler = End;
    sigemptyset(&ending.sa_mask);
    struct sigaction terminate_before{};
    struct sigaction interrupt_before{};
    sigaction(SIGTERM, &ending, &terminate_before);
    sigaction(SIGINT, &ending, &interrupt_before);
    is_up_ = 1;
    // The toolkit turns a SIGTERM or SIGINT into a quit event; one that came before the handlers above would have
    // ended the box at once, so none is shown.
    SDL_PumpEvents();
    if (SDL_HasEvent(SDL_QUIT) == SDL_FALSE) {
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), BrokenIntoLines(message).c_str(), nullptr);
    }
    is_up_ = 0;
    sigaction(SIGTERM, &terminate_before, nullptr);
    sigaction(SIGINT, &interrupt_before, nullptr);
  }

 private:
  /// Where the fork writes its process id; null when there is no such memory, and the game then ends at a signal.
  static pid_t* Shared() {
    void* shared = mmap(nullptr, sizeof(pid_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    pthread_atfork(nullptr, nullptr, OnForked);
    return shared == MAP_FAILED ? nullptr : static_cast<pid_t*>(shared);
  }

  static void OnForked() {
    if (is_up_ == 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The game may have ended before the line above.
    if (getppid() != owner_) _exit(EXIT_FAILURE);
    signal(SIGTERM, SIG_DFL);
    signal(SIGINT, SIG_DFL);
    if (shower_ != nullptr) __atomic_store_n(shower_, getpid(), __ATOMIC_SEQ_CST);
  }

  static void End(int /*signal*/) {
    const pid_t shower = shower_ != nullptr ? __atomic_load_n(shower_, __ATOMIC_SEQ_CST) : 0;
    // A box shown in this process itself, or one whose fork has not started yet.
    if (shower <= 0) _exit(EXIT_FAILURE);
    kill(shower, SIGKILL);
  }

  static inline pid_t* shower_ = nullptr;
  static inline pid_t owner_ = 0;
  static inline volatile std::sig_atomic_t is_up_ = 0;
};

void Present(Display& display) {
  Guarded([] { Renderer::Draw(); });
  display.Present();
}

}  // namespace

Run::Run(App::LaunchSettings settings) {
  // Whether anyone reads the start's lines is known only once the game has read its configs.
  Log::Hold();
  Store::Open(settings.DataFolder);
  App::Launch() = std::move(settings);
}

Run::~Run() {
  App::Quit();
  Store::Close();
}

std::string DefaultDataFolder(const std::string& program) {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  if (data_home != nullptr && data_home[0] == '/') return fmt::format("{}/{}", data_home, program);
  return fmt::format("{}/.local/share/{}", HomeFolder(), program);
}

void PlayInWindow(App::LaunchSettings settings, const std::string& title, std::optional<PixelSize> size,
                  const std::string& first_scene) {
  Scenes::CheckFirst(first_scene);
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  const PixelSize window = size.value_or(PreferredSize);
  Display display({.Title = title, .Width = window.Width, .Height = window.Height, .ShrinkToDesktop = !size});
  std::optional<Run> run;
  try {
    run.emplace(std::move(settings));
  } catch (const StoreError& error) {
    MessageBox::Show(title, error.what());
    throw;
  }
  Mixer::OpenDevice();
  Device::WatchControllers();

  WindowEvents events(display);
  QuitOnHangUp();
  Screen::FitWindow(display.Surface().Width, display.Surface().Height);
  Scenes::LoadNow(first_scene);
  for (auto last_frame = SteadyClock::now(); !App::IsQuitRequested();) {
    const auto now = SteadyClock::now();
    events.Poll();
    if (hung_up != 0) App::RequestQuit();
    Screen::FitWindow(display.Surface().Width, display.Surface().Height);
    // As on a phone, a game in the background stands still.
    if (!App::IsInBackground()) RunFrame(std::chrono::duration<double>(now - std::exchange(last_frame, now)).count());
    Present(display);
    std::this_thread::sleep_until(now + (App::IsInBackground() ? BackgroundFrame : shortest_frame));
  }
  if (const std::string reason = App::StopReason(); !reason.empty()) {
    MessageBox::Show(title, reason);
    throw std::runtime_error(App::StopLine());
  }
}

void SetTargetFrameRate(int frames_per_second) {
  if (frames_per_second > 0) shortest_frame = std::chrono::microseconds(std::chrono::seconds(1)) / frames_per_second;
}

}  // namespace Pellmar::Engine
