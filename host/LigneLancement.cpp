#include "host/LigneLancement.h"

#include "host/ServiceNTVeltrane.h"

#include <cstdio>

String LigneHorsService(const String& AMotif, const String& ADonnees) {
    return u"tlxserveur : aucune base en service : " + (AMotif.empty() ? String(u"raison inconnue") : AMotif) +
           u", données dans " + ADonnees;
}

void EcrireLigneLancement(const String& ALigne) {
    ServiceNTVeltrane().FTexteEnService = ALigne;
    const std::string octets = ToUtf8(ALigne) + "\n";
    std::fwrite(octets.data(), 1, octets.size(), stdout);
    std::fflush(stdout);
}
