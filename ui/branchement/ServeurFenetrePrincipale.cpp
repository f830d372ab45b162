#include "ui/branchement/ServeurFenetrePrincipale.h"

#include "data/persistence/ListeNetBases.h"
#include "data/persistence/NetBase.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "queries/schema/BaseXiBrv.h"
#include "transport/invocation/ListeProxiesServices.h"
#include "server/miseenservice/LancementServeur.h"
#include "server/miseenservice/ServicesInfosFichiersServeur.h"
#include "server/taches/TachesAuto.h"
#include "transport/Serveur.h"
#include "ui/administration/RestaurationBase.h"

#include <filesystem>

#include <fnmatch.h>

namespace serveur_fenetre {

namespace {

namespace fs = std::filesystem;

// The latest write among the files of a mask ("folder/name_SAUV*.tmp"); the oldest time when none.
fs::file_time_type DerniereCopie(const String& AMasque) {
    fs::file_time_type derniere = fs::file_time_type::min();
    if (AMasque.empty()) return derniere;
    const fs::path masque(ToUtf8(AMasque));
    const std::string motif = masque.filename().string();
    std::error_code erreur;
    for (const fs::directory_entry& e : fs::directory_iterator(masque.parent_path(), erreur))
        if (e.is_regular_file(erreur) && ::fnmatch(motif.c_str(), e.path().filename().c_str(), 0) == 0)
            derniere = std::max(derniere, e.last_write_time(erreur));
    return derniere;
}

} // namespace

TNetBase* NetBaseOuverte() {
    ComPtr<IListeNetBases> liste = ExtensionDe<IListeNetBases>();
    return liste && liste->NetBaseChargee(0) ? liste->GetNetBase(0) : nullptr;
}

IServeur* Serveur() { return ExtensionDe<IServeur>().get(); }

TBaseXiBrv* BaseOuverte() {
    TNetBase* base = NetBaseOuverte();
    return base ? dynamic_cast<TBaseXiBrv*>(base->BaseXi()) : nullptr;
}

String NomFichierBaseOuverte() {
    TNetBase* base = NetBaseOuverte();
    return base ? base->NomFichier() : String();
}

IListeServicesInvocables* ServicesBaseOuverte() {
    TNetBase* base = NetBaseOuverte();
    return base ? base->ListeServices() : nullptr;
}

IListeServicesInvocables* ServicesServeur() { return ListeServicesApplicatifsServeur(); }

TTachesAutoTlx* TachesBaseOuverte() {
    TNetBase* base = NetBaseOuverte();
    return base && base->BaseXi() ? GetTachesAutoTlx(base->BaseXi()) : nullptr;
}

bool CopierMaintenant(TypeCopieMaintenant AGenre, String& AMessage) {
    AMessage.clear();
    TTachesAutoTlx* taches = TachesBaseOuverte();
    if (!taches) {
        AMessage = u"Aucune base n'est ouverte.";
        return false;
    }
    // The tasks journal a failure without answering it: the copy is looked for where they
    // write it, as made on putting in service.
    const String nom = NomFichierBaseOuverte();
    String masque;
    if (AGenre == TypeCopieMaintenant::Sauvegarde)
        taches->MasqueFichiersSauvegarde(nom, true, masque);
    else
        taches->MasqueFichiersArchive(nom, true, masque);
    const fs::file_time_type avant = DerniereCopie(masque);
    taches->SauvegarderALaMiseEnService(uint8_t(AGenre));
    if (masque.empty() || DerniereCopie(masque) <= avant) {
        AMessage = AGenre == TypeCopieMaintenant::Sauvegarde ? u"La sauvegarde de la base n'a pas pu être faite (voir le journal)."
                                                             : u"L'archive de la base n'a pas pu être faite (voir le journal).";
        return false;
    }
    return true;
}

std::vector<TypeMasqueRestauration> MasquesRestauration() {
    std::vector<TypeMasqueRestauration> masques;
    TTachesAutoTlx* taches = TachesBaseOuverte();
    const String nom = NomFichierBaseOuverte();
    if (!taches || nom.empty()) return masques;
    for (const bool miseEnService : {false, true}) {
        String masque;
        taches->MasqueFichiersSauvegarde(nom, miseEnService, masque);
        if (!masque.empty()) masques.push_back({masque, Sauvegarde, miseEnService});
        masque.clear();
        taches->MasqueFichiersArchive(nom, miseEnService, masque);
        if (!masque.empty()) masques.push_back({masque, Archive, miseEnService});
    }
    return masques;
}

String CarteBaseOuverte() {
    String carte;
    const String nom = NomFichierBaseOuverte();
    if (!nom.empty()) TUtilitaireParametresBase::LireCarteIdentiteBase(nom, carte, String());
    return carte;
}

} // namespace serveur_fenetre
