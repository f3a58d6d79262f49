/*
 * Runs a child program with its output sent to two temporary files, waits for it with a deadline,
 * then reads both files back into a CliRun. runProgram spawns through PATH, waitFor polls the
 * child and kills it on time-out, and slurp reads each file whole. runCli puts the built CLI path
 * in front of the arguments, and programAvailable checks the PATH folders for an executable of a
 * given name.
 */
#include "support/cli_runner.h"
#include "support/test_paths.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace velmora::testing {
namespace {

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Waits for the child, killing it once the time is up.
int waitFor(pid_t pid, int timeoutSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  int status = 0;
  for (;;) {
    // WNOHANG returns 0 while the child still runs, so the loop can check the deadline between
    // polls.
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    // A child ended by a signal counts as -1, like one that failed to start.
    if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (done < 0) return -1;
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      return -1;
    }
    // Polls every 20 ms; a timeout of 0 still allows one poll before the kill.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace

CliRun runProgram(const std::vector<std::string>& args, int timeoutSeconds) {
  char outName[] = "/tmp/velmora-run-out-XXXXXX";
  char errName[] = "/tmp/velmora-run-err-XXXXXX";
  // mkstemp replaces the XXXXXX in place, so outName and errName then hold the real file names
  // read and removed below.
  const int outFd = ::mkstemp(outName);
  const int errFd = ::mkstemp(errName);
  CliRun run;
  if (outFd < 0 || errFd < 0 || args.empty()) return run;

  // Copied because argv needs non-const char pointers, and storage must outlive the spawn.
  std::vector<std::string> storage = args;
  std::vector<char*> argv;
  for (std::string& arg : storage) argv.push_back(arg.data());
  // The argument array must end with a null pointer.
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's stdout and stderr go to the two files; the parent keeps its own.
  posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, errFd, STDERR_FILENO);
  pid_t pid = 0;
  // If the spawn fails, exitCode stays -1, but the empty files are still read and removed.
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    run.exitCode = waitFor(pid, timeoutSeconds);
  }
  posix_spawn_file_actions_destroy(&actions);
  ::close(outFd);
  ::close(errFd);
  // Read only after the child has ended and the descriptors are closed.
  run.out = slurp(outName);
  run.err = slurp(errName);
  ::unlink(outName);
  ::unlink(errName);
  return run;
}

CliRun runCli(const std::vector<std::string>& args) {
  // The built CLI path becomes argv[0], ahead of the caller's arguments.
  std::vector<std::string> argv = {cliProgramPath()};
  argv.insert(argv.end(), args.begin(), args.end());
  return runProgram(argv);
}

bool programAvailable(const std::string& name) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return false;
  std::istringstream folders(path);
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    // Empty PATH entries are skipped; X_OK asks whether the file may be executed.
    if (!folder.empty() && ::access((folder + "/" + name).c_str(), X_OK) == 0) return true;
  }
  return false;
}

}  // namespace velmora::testing
