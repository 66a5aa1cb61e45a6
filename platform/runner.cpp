/*
 * Starts a child process and waits for it, optionally collecting its standard output through a
 * pipe. The name is first resolved to a path, then the child is spawned, the pipe read until its
 * end or an error, and the child reaped, in that order.
 */
#include "platform/runner.h"

#include "platform/paths.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform {

std::string lastOutputLine(const std::string& output, std::size_t piece)
{
    std::string last;
    // Each round takes one piece and moves start past it, so piece must be above 0 for the loop to
    // advance. With piece 4, "abcdef\n" gives "abcd" and then "ef\n".
    for (std::size_t start = 0; start < output.size();) {
        std::size_t newline = output.find('\n', start);
        std::size_t end = newline == std::string::npos ? output.size() : newline + 1;
        end = std::min(end, start + piece);
        last = output.substr(start, end - start);
        start = end;
    }
    return last;
}

std::string findProgram(const std::string& program)
{
    if (program.empty())
        return {};
    if (program.find('/') != std::string::npos) {
        std::string path = rootedPath(program);
        return access(path.c_str(), X_OK) == 0 ? path : std::string();
    }
    if (instrumentRoot().empty())
        return program;  // left to the PATH search of posix_spawnp
    for (const char* dir : {"/bin/", "/sbin/", "/usr/bin/", "/usr/sbin/"}) {
        std::string path = rootedPath(std::string(dir) + program);
        if (access(path.c_str(), X_OK) == 0)
            return path;
    }
    return {};
}

int runProgram(const std::string& program, const std::vector<std::string>& args,
               std::string* output)
{
    std::string path = findProgram(program);
    if (path.empty())
        return -1;

    std::vector<std::string> words;
    words.push_back(program);
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of words, which must stay unchanged until the spawn is
    // done.
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    int pipeFd[2] = {-1, -1};
    // Close-on-exec keeps both pipe ends out of the child, except for the copy that dup2 makes as
    // its standard output.
    if (output && pipe2(pipeFd, O_CLOEXEC) != 0)
        return -1;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (output)
        posix_spawn_file_actions_adddup2(&actions, pipeFd[1], STDOUT_FILENO);

    pid_t pid = -1;
    bool searchPath = path.find('/') == std::string::npos;
    int rc = searchPath ? posix_spawnp(&pid, path.c_str(), &actions, nullptr, argv.data(), environ)
                        : posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    if (output) {
        // The parent's write end must go before the reading starts, or read would never report the
        // end of the output.
        close(pipeFd[1]);
        if (rc == 0) {
            char buffer[512];
            ssize_t n;
            while ((n = read(pipeFd[0], buffer, sizeof buffer)) != 0) {
                if (n < 0) {
                    if (errno == EINTR)
                        continue;
                    break;
                }
                output->append(buffer, static_cast<size_t>(n));
            }
        }
        close(pipeFd[0]);
    }
    if (rc != 0)
        return -1;

    // Waiting before the pipe is read could hang on a child blocked by a full pipe.
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    if (WIFEXITED(status)) {
        // posix_spawn reports a failed exec as exit status 127
        return WEXITSTATUS(status);
    }
    // A child killed by signal 9 gives 137.
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

}  // namespace platform
