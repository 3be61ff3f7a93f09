#pragma once
// The start of a network session: both games say who they are, choose the
// seed together (each commits to a random number by its hash, then reveals
// it; the seed comes from both, so neither picks it), and the host hands over
// its slot files, which the guest plays with in a directory of its own.
#include <cstdint>
#include <string>
#include <vector>

#include "net/connection.hpp"
#include "record/record.hpp"

namespace kestra::net {

// A handshake that has not ended by then is refused.
inline constexpr int kHandshakeMs = 10000;
// As many slot files as there are slots.
inline constexpr int kLargestFileCount = 35;

struct SessionStart {
  std::uint32_t seed = 0;
  std::vector<record::SlotFile> files;  // the host's, as both games play with them
};

// Both: the seed from the two revealed numbers.
std::uint32_t seedFrom(const Digest& hostNonce, const Digest& guestNonce);
// What the slot files are, as both games compare them.
Digest filesDigest(const std::vector<record::SlotFile>& files);

// Throws SessionLost naming what went wrong; a peer that broke the protocol
// has been told why.
// Both games must play one language (language: its code): the turn start
// checks compare the screens' texts.
SessionStart hostHandshake(Connection& peer, const std::string& gameVersion, const std::string& language,
                           const std::vector<record::SlotFile>& files);
// The host's files go into directory, which nothing else writes to; a file
// of that name already there is kept as it is, and the games then find that
// their slot files differ.
SessionStart guestHandshake(Connection& peer, const std::string& gameVersion, const std::string& language,
                            const std::string& directory, const WhileWaiting& whileWaiting = {});

}  // namespace kestra::net
