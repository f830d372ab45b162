#include "foundation/objects/JournauxEvenements.h"

#include "foundation/objects/DictionnaireExtensions.h"

#include <mutex>
#include <vector>

ComPtr<IJournauxEvenements> GetJournauxEvenements() {
    return ExtensionDe<IJournauxEvenements>();
}

bool TrouverJournauxEvenements(ComPtr<IJournauxEvenements>& AJournaux) {
    AJournaux = GetJournauxEvenements();
    return bool(AJournaux);
}

namespace {

struct TEvenementEnAttente {
    String Categorie, Priorite, Infos, Detail;
    uint32_t Niveau;
};

std::mutex g_verrouEnAttente;
std::vector<TEvenementEnAttente> g_enAttente;

} // namespace

void JournaliserEvenement(const String& ACategorie, const String& APriorite, const String& AInfos,
                          const String& ADetail, uint32_t ANiveau) {
    if (ComPtr<IJournauxEvenements> journaux; TrouverJournauxEvenements(journaux)) {
        journaux->Ecrire(ACategorie, APriorite, AInfos, ADetail, ANiveau);
        return;
    }
    GarderEvenementEnAttente(ACategorie, APriorite, AInfos, ADetail, ANiveau);
}

void GarderEvenementEnAttente(const String& ACategorie, const String& APriorite, const String& AInfos,
                              const String& ADetail, uint32_t ANiveau) {
    std::lock_guard garde(g_verrouEnAttente);
    g_enAttente.push_back({ACategorie, APriorite, AInfos, ADetail, ANiveau});
}

void EcrireEvenementsEnAttente(IJournauxEvenements* AJournaux) {
    std::vector<TEvenementEnAttente> evenements;
    {
        std::lock_guard garde(g_verrouEnAttente);
        evenements.swap(g_enAttente);
    }
    if (!AJournaux) return;
    for (const auto& e : evenements) AJournaux->Ecrire(e.Categorie, e.Priorite, e.Infos, e.Detail, e.Niveau);
}
