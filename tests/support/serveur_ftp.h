#pragma once
// A local FTP server for the tests of the drawings exchange: pyftpdlib
// (python3-pyftpdlib) serving a folder on the loopback with one writable
// account "essai" / "secret", started by the object and stopped with it.

#include <sys/types.h>  // pid_t

#include <string>

namespace test_support {

// Whether the system's python3 has pyftpdlib.
bool pyftpdlib_installe();

// A free loopback port (bound once to port 0, then let go for the server).
int port_libre();

class ServeurFtpLocal {
 public:
  ServeurFtpLocal(const std::string& dossier, int port);
  ~ServeurFtpLocal();
  ServeurFtpLocal(const ServeurFtpLocal&) = delete;
  ServeurFtpLocal& operator=(const ServeurFtpLocal&) = delete;
  // Waits (bounded) until the server takes connections.
  bool pret() const;
  void arreter();

 private:
  int port_;
  pid_t pid_ = 0;
};

}  // namespace test_support
