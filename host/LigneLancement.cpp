#include "host/LigneLancement.h"

#include "host/ServiceNTVeltrane.h"

#include <algorithm>
#include <cstdio>
#include <vector>

String LigneHorsService(const String& AMotif, const String& ADonnees) {
    String motif = AMotif.empty() ? String(u"raison inconnue") : AMotif;
    // A cause written as a sentence (a refusal's message) loses its full stop before the folder.
    if (motif.ends_with(u'.') && !motif.ends_with(u"..")) motif.pop_back();
    return u"tlxserveur : aucune base en service : " + motif + u", données dans " + ADonnees;
}

namespace {

std::vector<String>& Remarques() {
    static std::vector<String> remarques;
    return remarques;
}

} // namespace

void AjouterRemarqueLigneLancement(const String& ARemarque) {
    std::vector<String>& remarques = Remarques();
    if (std::find(remarques.begin(), remarques.end(), ARemarque) == remarques.end())
        remarques.push_back(ARemarque);
}

void OublierRemarquesLigneLancement() {
    Remarques().clear();
}

void EcrireLigneLancement(const String& ALigne) {
    String ligne = ALigne;
    for (const String& remarque : Remarques()) ligne += u", " + remarque;
    ServiceNTVeltrane().FTexteEnService = ligne;
    const std::string octets = ToUtf8(ligne) + "\n";
    std::fwrite(octets.data(), 1, octets.size(), stdout);
    std::fflush(stdout);
}
