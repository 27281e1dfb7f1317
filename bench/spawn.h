// Starting a program from outside, as a player's desktop does.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace bench {

// Starts the program in the directory (the game reads its pictures from
// its current directory), with its standard output discarded. The argument,
// when given, is passed on.
inline pid_t spawn(const std::string& program, const std::string& directory, const std::string& argument = {})
{
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(directory.c_str()) != 0)
            _exit(127);
        std::freopen("/dev/null", "w", stdout);
        if (argument.empty())
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        else
            execl(program.c_str(), program.c_str(), argument.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

}  // namespace bench
