/*
 * Runs a Python FTP server as a child process for tests. The constructor returns right after the
 * fork, so a test calls pret() before connecting; it retries a plain TCP connection until one
 * succeeds or the wait ends. Stopping signals the child's process group and then reaps the child.
 */
#include "support/serveur_ftp.h"

#include <arpa/inet.h>   // htons, inet_pton
#include <fcntl.h>       // open
#include <netinet/in.h>  // sockaddr_in
#include <signal.h>      // kill, SIGTERM
#include <sys/socket.h>
#include <sys/wait.h>    // waitpid
#include <unistd.h>      // fork, execl, close

#include <cstdint>

#include "support/child_process.h"  // run_program, wait_until

namespace test_support {

namespace {

bool accepte_les_connexions(int port) {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(std::uint16_t(port));
  inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
  const bool ok = connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  close(s);
  return ok;
}

}  // namespace

bool pyftpdlib_installe() { return run_program({"/usr/bin/python3", "-c", "import pyftpdlib"}) == 0; }

// The port in `a` is left at 0, so bind lets the system choose one and getsockname reads it back.
// Returns 0 if either call fails.
int port_libre() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t n = sizeof a;
  int port = 0;
  if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && getsockname(s, reinterpret_cast<sockaddr*>(&a), &n) == 0)
    port = ntohs(a.sin_port);
  close(s);
  return port;
}

ServeurFtpLocal::ServeurFtpLocal(const std::string& dossier, int port) : port_(port) {
  const std::string p = std::to_string(port);
  pid_ = fork();
  if (pid_ == 0) {
    // Makes the child leader of a new process group numbered by its own pid, which the negative
    // pid in arreter() relies on.
    setsid();
    // Its log of every command stays out of the test's output.
    const int nul = open("/dev/null", O_WRONLY);
    if (nul >= 0) {
      dup2(nul, 1);
      dup2(nul, 2);
    }
    execl("/usr/bin/python3", "python3", "-m", "pyftpdlib", "-i", "127.0.0.1", "-p", p.c_str(), "-w", "-d",
          dossier.c_str(), "-u", "essai", "-P", "secret", static_cast<char*>(nullptr));
    // Reached only if execl fails; _exit ends the child without running the exit handlers copied
    // from the test program.
    _exit(127);
  }
}

ServeurFtpLocal::~ServeurFtpLocal() { arreter(); }

bool ServeurFtpLocal::pret() const {
  return pid_ > 0 && wait_until([&] { return accepte_les_connexions(port_); });
}

void ServeurFtpLocal::arreter() {
  if (pid_ <= 0) return;
  kill(-pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  // Makes a second call harmless, such as the destructor's after an explicit stop.
  pid_ = 0;
}

}  // namespace test_support
