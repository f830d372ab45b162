#include "platform/DisplayServers.h"

#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstring>

namespace platform {

bool XDisplayAnswers(const std::string& AName) {
    // Left loaded: the X platform that starts next maps the same library.
    void* bibliotheque = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!bibliotheque) return false;
    auto connecter = reinterpret_cast<decltype(&xcb_connect)>(dlsym(bibliotheque, "xcb_connect"));
    auto erreur = reinterpret_cast<decltype(&xcb_connection_has_error)>(dlsym(bibliotheque, "xcb_connection_has_error"));
    auto deconnecter = reinterpret_cast<decltype(&xcb_disconnect)>(dlsym(bibliotheque, "xcb_disconnect"));
    if (!connecter || !erreur || !deconnecter) return false;
    // Never null: a failed connection is an object in error, which is freed the same way.
    xcb_connection_t* connexion = connecter(AName.c_str(), nullptr);
    const bool repond = connexion && erreur(connexion) == 0;
    if (connexion) deconnecter(connexion);
    return repond;
}

bool WaylandDisplayAnswers(const std::string& AName, const std::string& ARuntimeFolder) {
    if (AName.empty() || (AName[0] != '/' && ARuntimeFolder.empty())) return false;
    const std::string chemin = AName[0] == '/' ? AName : ARuntimeFolder + "/" + AName;
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    if (chemin.size() >= sizeof adresse.sun_path) return false;
    std::memcpy(adresse.sun_path, chemin.c_str(), chemin.size() + 1);
    const int s = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0) return false;
    const bool repond = connect(s, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0;
    close(s);
    return repond;
}

} // namespace platform
