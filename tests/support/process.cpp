/*
 * Starts a child process and exchanges lines with it over one socket pair, which serves as both
 * its input and its output. Wait collects the exit code once and stores it; Signal and the
 * destructor rely on that stored code.
 */
#include "support/process.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>

namespace Pellmar::Testing {
namespace {

// The pointers lead into the given strings, so these must stay alive and unchanged while the
// result is used.
std::vector<char*> NullTerminated(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  pointers.reserve(words.size() + 1);
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

std::string ProgramPath(const std::string& name) {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

Process::Process(std::vector<std::string> command, const std::vector<std::string>& environment, bool merge_errors) {
  // Gives "env NAME=value program arguments", so env adds the entries to the inherited environment
  // and then runs the program.
  command.insert(command.begin(), environment.begin(), environment.end());
  command.insert(command.begin(), "env");
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
    throw std::runtime_error("Cannot open a socket pair");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  if (merge_errors) posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
  const int error = posix_spawnp(&id_, "env", &actions, nullptr, NullTerminated(command).data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With this copy left open, ReadLine would never see the end of the output after the child has
  // ended.
  close(ends[1]);
  if (error != 0) throw std::runtime_error("Cannot start a process");
  socket_ = ends[0];
  output_ = fdopen(socket_, "r");
}

Process::~Process() {
  Signal(SIGKILL);
  Wait();
  std::fclose(output_);
}

void Process::WriteLine(const std::string& line) const {
  const std::string text = line + '\n';
  // MSG_NOSIGNAL keeps a write to an ended child from killing the test with SIGPIPE.
  send(socket_, text.data(), text.size(), MSG_NOSIGNAL);
}

std::optional<std::string> Process::ReadLine() const {
  std::string line;
  for (int next = std::fgetc(output_); next != '\n'; next = std::fgetc(output_)) {
    if (next == EOF) return std::nullopt;
    line += static_cast<char>(next);
  }
  return line;
}

int Process::Wait() {
  if (exit_code_) return *exit_code_;
  // Closes one direction: the child reads the end of its input, while its remaining output can
  // still be read.
  shutdown(socket_, SHUT_WR);
  int status = 0;
  waitpid(id_, &status, 0);
  exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return *exit_code_;
}

void Process::Signal(int signal) const {
  // After the wait the system may give the id to another process, which must not get the signal.
  if (!exit_code_) kill(id_, signal);
}

}  // namespace Pellmar::Testing
