#pragma once
// Sharing a score: the text, the game's short link and a picture go to the host's share
// service.
#include <string>

namespace Zem {

// The game's short link (the 91-market build has its own).
extern const char* const kShareLink;
extern const char* const kShareLink91;

// The host's share with "text link", the picture and kind 2 (a score).
void shareScore(std::string const& text, std::string const& picture);

}  // namespace Zem
