#pragma once
// A private X server for one test: Xvfb picks a free display number and reports it on a pipe.
// DISPLAY points at it while the object lives; the server is ended (by its own pid) afterwards.
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace vantor::testing_support {

class XvfbDisplay {
public:
    // screenArguments: e.g. {"-screen", "0", "1280x1024x24"}.
    explicit XvfbDisplay(std::vector<std::string> screenArguments) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            int writeEnd = fcntl(fds[1], F_DUPFD, 10);  // out of the way of fd 3, which the pipe may hold
            close(fds[0]);
            close(fds[1]);
            dup2(writeEnd, 3);
            close(writeEnd);
            int devnull = open("/dev/null", O_WRONLY);
            dup2(devnull, 2);
            std::vector<std::string> args = {"Xvfb", "-displayfd", "3", "-nolisten", "tcp", "-noreset"};
            args.insert(args.end(), screenArguments.begin(), screenArguments.end());
            std::vector<char*> argv;
            for (std::string& a : args) argv.push_back(&a[0]);
            argv.push_back(nullptr);
            execvp("Xvfb", argv.data());
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        pollfd wait = {fds[0], POLLIN, 0};
        char c;
        while (poll(&wait, 1, 20000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty()) return;
        const char* old = getenv("DISPLAY");
        hadDisplay_ = old != nullptr;
        if (hadDisplay_) oldDisplay_ = old;
        setenv("DISPLAY", (":" + number).c_str(), 1);
        ready_ = true;
    }
    ~XvfbDisplay() {
        if (ready_) {
            if (hadDisplay_) setenv("DISPLAY", oldDisplay_.c_str(), 1);
            else unsetenv("DISPLAY");
        }
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    bool ready() const { return ready_; }

private:
    pid_t pid_ = -1;
    bool ready_ = false;
    bool hadDisplay_ = false;
    std::string oldDisplay_;
};

}  // namespace vantor::testing_support
