#include "host/LigneLancement.h"

#include "host/ServiceNTVeltrane.h"

#include <cstdio>

String LigneHorsService(const String& AMotif, const String& ADonnees) {
    String motif = AMotif.empty() ? String(u"raison inconnue") : AMotif;
    // A cause written as a sentence (a refusal's message) loses its full stop before the folder.
    if (motif.ends_with(u'.') && !motif.ends_with(u"..")) motif.pop_back();
    return u"tlxserveur : aucune base en service : " + motif + u", données dans " + ADonnees;
}

void EcrireLigneLancement(const String& ALigne) {
    ServiceNTVeltrane().FTexteEnService = ALigne;
    const std::string octets = ToUtf8(ALigne) + "\n";
    std::fwrite(octets.data(), 1, octets.size(), stdout);
    std::fflush(stdout);
}
