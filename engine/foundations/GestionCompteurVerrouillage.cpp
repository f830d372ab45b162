#include "engine/foundations/GestionCompteurVerrouillage.h"

#include "foundation/product/TypesProduit.h"
#include "host/InvocateurMultiple.h"
#include "host/ModeCommit.h"
#include "transport/ClientsIP.h"
#include "transport/EvenementsPointAcces.h"
#include "transport/Serveur.h"

#include <algorithm>
#include <limits>

TLX_CLASS_IMPL(TInfosRollbackCompteurVerrouillageSimple)
TLX_CLASS_IMPL(TInfosRollbackCompteurVerrouillageServeur)

namespace {

// A sum of holds, never below 0; a sum past the integer's range stays at its top.
int32_t AjouterBorne(int32_t AValeur, int32_t ADelta) {
    const int64_t somme = int64_t(AValeur) + ADelta;
    return int32_t(std::clamp<int64_t>(somme, 0, std::numeric_limits<int32_t>::max()));
}

} // namespace

// Plain counter ------------------------------------------------------------------------------

bool TGestionCompteurVerrouillage::IncCompteur(int32_t ADelta, int32_t AIdConnexion) {
    FCompteur = AjouterBorne(FCompteur, ADelta);
    if (AIdConnexion != 0) AjusterOrigine(ADelta, AIdConnexion);
    return FCompteur > 0;
}

void TGestionCompteurVerrouillage::AjusterOrigine(int32_t, int32_t) {}

void TGestionCompteurVerrouillage::Reinitialiser() {
    FCompteur = 0;
}

std::unique_ptr<TInfosTransactionSupplementaire> TGestionCompteurVerrouillage::CreateInfosRollback() {
    return std::make_unique<TInfosRollbackCompteurVerrouillageSimple>(this);
}

// Server counter -----------------------------------------------------------------------------

TGestionCompteurVerrouillageServeur::TGestionCompteurVerrouillageServeur(
    IServeur* AServeur, TGestionnaireInvocateursMultiples* AGestionnaireEvenements)
    : TGestionCompteurVerrouillageServeur(AServeur ? AServeur->GetGestionnaireInvocateursMultiples() : nullptr,
                                          AGestionnaireEvenements, AServeur) {}

TGestionCompteurVerrouillageServeur::TGestionCompteurVerrouillageServeur(
    TGestionnaireInvocateursMultiples* AGestionnaireEvenementsCS,
    TGestionnaireInvocateursMultiples* AGestionnaireEvenements, IServeur* AServeur)
    : FGestionnaireEvenementsCS(AGestionnaireEvenementsCS), FGestionnaireEvenements(AGestionnaireEvenements),
      FServeur(AServeur) {
    if (FGestionnaireEvenementsCS)
        FGestionnaireEvenementsCS->Creer<TEvenementChangementClientsConnectes>().Ajouter(
            Methode<&TGestionCompteurVerrouillageServeur::SurChangementClientsConnectes>(this));
    if (FGestionnaireEvenements)
        FGestionnaireEvenements->Creer<TEvenementChangementModeExclusif>().Ajouter(
            Methode<&TGestionCompteurVerrouillageServeur::SurChangementModeExclusif>(this));
}

TGestionCompteurVerrouillageServeur::~TGestionCompteurVerrouillageServeur() {
    OublierServeur();
    if (FGestionnaireEvenements)
        FGestionnaireEvenements->Creer<TEvenementChangementModeExclusif>().Enlever(
            Methode<&TGestionCompteurVerrouillageServeur::SurChangementModeExclusif>(this));
}

void TGestionCompteurVerrouillageServeur::OublierServeur() {
    FServeur = nullptr;
    if (!FGestionnaireEvenementsCS) return;
    FGestionnaireEvenementsCS->Creer<TEvenementChangementClientsConnectes>().Enlever(
        Methode<&TGestionCompteurVerrouillageServeur::SurChangementClientsConnectes>(this));
    FGestionnaireEvenementsCS = nullptr;
}

void TGestionCompteurVerrouillageServeur::Noter(uint32_t AConnexion) {
    if (FJournal->Vivants == 0) return;
    const auto it = FOriginesVerrous.find(AConnexion);
    if (it == FOriginesVerrous.end())
        FJournal->Notes.push_back({AConnexion, 0, false});
    else
        Noter(it);
}

void TGestionCompteurVerrouillageServeur::Noter(std::map<uint32_t, int32_t>::const_iterator APart) {
    if (FJournal->Vivants != 0) FJournal->Notes.push_back({APart->first, APart->second, true});
}

void TGestionCompteurVerrouillageServeur::AjusterOrigine(int32_t ADelta, int32_t AIdConnexion) {
    auto it = FOriginesVerrous.find(uint32_t(AIdConnexion));
    if (it == FOriginesVerrous.end()) return;
    const int32_t valeur = AjouterBorne(it->second, ADelta);
    if (valeur == it->second) return;
    Noter(it);
    it->second = valeur;
}

void TGestionCompteurVerrouillageServeur::Reinitialiser() {
    TGestionCompteurVerrouillage::Reinitialiser();
    for (auto it = FOriginesVerrous.cbegin(); it != FOriginesVerrous.cend(); ++it) Noter(it);
    FOriginesVerrous.clear();
}

std::unique_ptr<TInfosTransactionSupplementaire> TGestionCompteurVerrouillageServeur::CreateInfosRollback() {
    return std::make_unique<TInfosRollbackCompteurVerrouillageServeur>(this);
}

void TGestionCompteurVerrouillageServeur::SurChangementClientsConnectes(TypeGenreChangementClientsConnectes AChangement,
                                                                        int32_t AIdentConnexion) {
    if (!FGestionnaireEvenementsCS) return;
    const uint32_t connexion = uint32_t(AIdentConnexion);
    switch (AChangement) {
    case GCCC_Creation:
        Noter(connexion);
        FOriginesVerrous[connexion] = 0;
        break;
    case GCCC_Suppression:
        if (auto it = FOriginesVerrous.find(connexion); it != FOriginesVerrous.end()) {
            const int32_t part = it->second;
            Noter(it);
            FOriginesVerrous.erase(it);
            // Connection 0: the share is settled here, not through AjusterOrigine.
            IncCompteur(-part, 0);
        }
        break;
    case GCCC_Modification: {
        // Lowered to consultation or no longer logged in (its account, its group or its person
        // gone), the connection could not release what it holds: its orders that modify are
        // refused from now on. A log-in under way (a status asked for) keeps it.
        const auto it = FOriginesVerrous.find(connexion);
        const bool detient = it != FOriginesVerrous.end() && it->second != 0;
        const TypeClientIP* client = detient && FServeur ? FServeur->ClientConnecte(AIdentConnexion) : nullptr;
        if (!client || (client->Statut != AutoriseConsult && client->Statut != NonAutorise)) break;
        IncCompteur(-it->second, 0);
        Noter(it);
        it->second = 0;
        break;
    }
    default:
        break;
    }
}

void TGestionCompteurVerrouillageServeur::SurChangementModeExclusif(bool AModeExclusif, uint8_t AGenreProcess, int32_t,
                                                                    uint8_t, bool, int32_t) {
    ComPtr<IConsultationEtatModeExclusif> etat;
    if (!TrouverConsultationEtatModeExclusif(etat) || !AModeExclusif || AGenreProcess != GP_Serveur) return;
    // The connections stay known with nothing held: the server works alone now.
    for (auto it = FOriginesVerrous.begin(); it != FOriginesVerrous.end(); ++it) {
        if (it->second == 0) continue;
        IncCompteur(-it->second, 0);
        Noter(it);
        it->second = 0;
    }
}

// Rollback records ---------------------------------------------------------------------------

TInfosRollbackCompteurVerrouillageSimple::TInfosRollbackCompteurVerrouillageSimple(
    TGestionCompteurVerrouillage* ACompteurPere)
    : FCompteurPere(ACompteurPere), FValeur(ACompteurPere->FCompteur) {}

void TInfosRollbackCompteurVerrouillageSimple::Rollback(bool) {
    FCompteurPere->FCompteur = FValeur;
}

TInfosRollbackCompteurVerrouillageServeur::TInfosRollbackCompteurVerrouillageServeur(
    TGestionCompteurVerrouillageServeur* ACompteurPere)
    : TInfosRollbackCompteurVerrouillageSimple(ACompteurPere), FJournal(ACompteurPere->FJournal),
      FDebut(FJournal->Notes.size()) {
    ++FJournal->Vivants;
}

TInfosRollbackCompteurVerrouillageServeur::~TInfosRollbackCompteurVerrouillageServeur() {
    // The last live record gone, no note is needed any more.
    if (--FJournal->Vivants == 0) FJournal->Notes.clear();
}

void TInfosRollbackCompteurVerrouillageServeur::Rollback(bool AEtaitSimulation) {
    TInfosRollbackCompteurVerrouillageSimple::Rollback(AEtaitSimulation);
    auto& origines = static_cast<TGestionCompteurVerrouillageServeur*>(FCompteurPere)->FOriginesVerrous;
    auto& notes = FJournal->Notes;
    while (notes.size() > FDebut) {
        const auto& note = notes.back();
        if (note.Existait)
            origines[note.Connexion] = note.Ancienne;
        else
            origines.erase(note.Connexion);
        notes.pop_back();
    }
}
