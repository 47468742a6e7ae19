#include "game/ui/ShareSettings.h"

#include "platform/HostMethods.h"

namespace Zem {

const char* const kShareLink = "https://spyglade.example/get";
const char* const kShareLink91 = "https://spyglade.example/get91";

void shareScore(std::string const& text, std::string const& picture) {
    const char* link = HostApi::is91Market() ? kShareLink91 : kShareLink;
    HostApi::share(text + " " + link, picture, 2);
}

}  // namespace Zem
