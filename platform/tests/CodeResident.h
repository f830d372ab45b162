#pragma once
// The resident kibibytes of the mapping that holds the calling test executable's own code
// (from /proc/self/smaps); -1 when it cannot be told.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

inline long ResidentCodeProgrammeKib() {
    const auto adresse = reinterpret_cast<unsigned long>(&ResidentCodeProgrammeKib);
    std::ifstream smaps("/proc/self/smaps");
    std::string ligne;
    bool dedans = false;
    while (std::getline(smaps, ligne)) {
        unsigned long debut = 0, fin = 0;
        char tiret = 0;
        if (std::sscanf(ligne.c_str(), "%lx%c%lx", &debut, &tiret, &fin) == 3 && tiret == '-')
            dedans = debut <= adresse && adresse < fin;
        else if (dedans && ligne.rfind("Rss:", 0) == 0)
            return std::strtol(ligne.c_str() + 4, nullptr, 10);
    }
    return -1;
}
