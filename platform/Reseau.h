#pragma once
// The machine's network identity and its ports: host name, IPv4 addresses, the services
// database, and which program holds a TCP or UDP port (from /proc, as far as this process
// may read it).

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The machine's host name (asked of the system at most every few seconds); empty when the
// system cannot tell.
std::string NomHoteLocal();
// Every IPv4 address of the host name, as dotted text; empty on failure.
std::vector<std::string> AdressesLocales();
// The port of a named service for "tcp" or "udp" from the services database; false when unknown.
bool PortDeService(const std::string& ANom, const std::string& AProtocole, uint16_t& APort);
// The name of the program that holds the local IPv4 TCP (or UDP) port: the first socket of
// the system's table on that port whose owning process is found. False when none is found
// (also when the process belongs to another user that this process may not inspect).
bool ProprietairePortTcp(uint16_t APort, std::string& AModule);
bool ProprietairePortUdp(uint16_t APort, std::string& AModule);

} // namespace platform
