#pragma once
// Python 3 of the system (/usr/bin/python3, not one that PATH may put first) started by the
// tests: a script run to its end with its standard output collected, or a server left running
// whose first line of output the test reads. Tests that need it skip, saying why, when it is
// missing.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace essai_python {

inline constexpr const char* cPython = "/usr/bin/python3";

#define TLX_PYTHON_REQUIS(...)                                                                               \
    if (const std::string pourquoi = essai_python::PythonIndisponible({__VA_ARGS__}); !pourquoi.empty())      \
    GTEST_SKIP() << pourquoi

// A Python process, its standard output read through a pipe.
class TProcessusPython {
public:
    explicit TProcessusPython(const std::vector<std::string>& AArguments) {
        int tube[2];
        if (pipe2(tube, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
        std::vector<std::string> arguments = {cPython};
        arguments.insert(arguments.end(), AArguments.begin(), AArguments.end());
        std::vector<char*> argv;
        for (auto& a : arguments) argv.push_back(a.data());
        argv.push_back(nullptr);
        char* envp[] = {const_cast<char*>("PATH=/usr/bin:/bin"), const_cast<char*>("PYTHONIOENCODING=utf-8"),
                        const_cast<char*>("PYTHONDONTWRITEBYTECODE=1"), nullptr};
        if (posix_spawn(&FPid, cPython, &actions, nullptr, argv.data(), envp) != 0) FPid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(tube[1]);
        FSortie = tube[0];
    }
    ~TProcessusPython() {
        if (FPid > 0) {
            kill(FPid, SIGTERM);
            waitpid(FPid, nullptr, 0);
        }
        if (FSortie >= 0) close(FSortie);
    }
    // The next line of its output (without its end); empty after the delay or at its end.
    std::string Ligne(int ADelaiMs = 20000) {
        for (;;) {
            const size_t fin = FTampon.find('\n');
            if (fin != std::string::npos) {
                std::string ligne = FTampon.substr(0, fin);
                FTampon.erase(0, fin + 1);
                return ligne;
            }
            if (!Lire(ADelaiMs)) {
                std::string reste = std::move(FTampon);
                FTampon.clear();
                return reste;
            }
        }
    }
    // Everything up to its end, and its exit status.
    std::string Tout(int& AStatut) {
        while (Lire(60000)) {
        }
        int etat = 0;
        waitpid(FPid, &etat, 0);
        FPid = -1;
        AStatut = WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
        return std::move(FTampon);
    }

private:
    bool Lire(int ADelaiMs) {
        pollfd p{FSortie, POLLIN, 0};
        if (FSortie < 0 || poll(&p, 1, ADelaiMs) <= 0) return false;
        char b[4096];
        const ssize_t n = read(FSortie, b, sizeof b);
        if (n <= 0) return false;
        FTampon.append(b, size_t(n));
        return true;
    }

    pid_t FPid = -1;
    int FSortie = -1;
    std::string FTampon;
};

// Empty when the interpreter (and the modules named) can be used; else why not.
inline std::string PythonIndisponible(const std::vector<std::string>& AModules = {}) {
    if (access(cPython, X_OK) != 0) return std::string(cPython) + " is missing: install python3";
    for (const std::string& module : AModules) {
        std::string script = "import importlib.util, sys; sys.exit(0 if importlib.util.find_spec('";
        script.append(module).append("') else 1)");
        TProcessusPython python({"-c", script});
        int statut = -1;
        python.Tout(statut);
        if (statut != 0) {
            std::string pourquoi = "the Python module ";
            pourquoi.append(module).append(" is missing: install python3-").append(module).append(" (scripts/setup)");
            return pourquoi;
        }
    }
    return {};
}

} // namespace essai_python
