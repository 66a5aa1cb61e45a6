#pragma once
#include <string>

// Message sockets (SOCK_SEQPACKET, Unix domain) of the simulated devices and
// of the simulator's control channel. path is a file path.
namespace sim {

// Listens at path, made anew (its folder too when missing). The descriptor,
// or -1.
int listenAt(const std::string& path);

// Connects to the socket at path; replies wait at most answerMs. The
// descriptor, or -1.
int connectTo(const std::string& path, int answerMs);

}  // namespace sim
