#include "ui/branchement/ServeurFenetrePrincipale.h"

#include "data/persistence/ListeNetBases.h"
#include "data/persistence/NetBase.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "queries/schema/BaseXiBrv.h"
#include "transport/invocation/ListeProxiesServices.h"
#include "server/miseenservice/LancementServeur.h"
#include "server/miseenservice/ServicesInfosFichiersServeur.h"
#include "server/taches/TacheSauvegarde.h"
#include "server/taches/TachesAuto.h"
#include "transport/Serveur.h"
#include "data/settings/ParametresBrv_GEP.h"
#include "data/xi/TransactionBase.h"
#include "declarations/courses/ServicesPlacementCours.h"
#include "foundation/files/MasqueFichier.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Format.h"
#include "host/CarteIdentiteBrv.h"
#include "queries/schema/CarteIdentiteBaseBrv.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/establishment/TableBrv_GenreEtablissement.h"
#include "tables/remaining/TableBrv_InformationBase.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "ui/administration/RestaurationBase.h"

#include <filesystem>
#include <map>

namespace serveur_fenetre {

namespace {

namespace fs = std::filesystem;

// The files of a mask ("folder/name_SAUV*.tmp") with the time each was last written.
std::map<fs::path, fs::file_time_type> CopiesDuMasque(const String& AMasque) {
    std::map<fs::path, fs::file_time_type> copies;
    if (AMasque.empty()) return copies;
    const fs::path masque(ToUtf8(AMasque));
    const String motif = FromUtf8(masque.filename().string());
    std::error_code erreur;
    for (const fs::directory_entry& e : fs::directory_iterator(masque.parent_path(), erreur))
        if (e.is_regular_file(erreur) && CorrespondMasqueFichier(FromUtf8(e.path().filename().string()), motif))
            copies[e.path()] = e.last_write_time(erreur);
    return copies;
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
    // The task says whether it made the copy, and journals why not; the copy is also looked for
    // where it writes it, named as the periodic copies (it is no putting in service): an archive
    // of a base that is no timetable file is none, and is not said to be made.
    const String nom = NomFichierBaseOuverte();
    String masque;
    if (AGenre == TypeCopieMaintenant::Sauvegarde)
        taches->MasqueFichiersSauvegarde(nom, false, masque);
    else
        taches->MasqueFichiersArchive(nom, false, masque);
    // The copy made is a file of the mask that was not there, or was written again (the backups'
    // rotation writes over the oldest): whatever the times of the others, one of them dated ahead
    // of the clock (written while it was set ahead) among them.
    const std::map<fs::path, fs::file_time_type> avant = CopiesDuMasque(masque);
    const bool faite = taches->SauvegarderMaintenant(uint8_t(AGenre));
    bool trouvee = false;
    for (const auto& [chemin, ecriture] : CopiesDuMasque(masque)) {
        const auto precedente = avant.find(chemin);
        trouvee = trouvee || precedente == avant.end() || precedente->second != ecriture;
    }
    if (!faite || !trouvee) {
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
    const String nom = NomFichierBaseOuverte();
    TBaseXiBrv* base = BaseOuverte();
    if (nom.empty() || !base) return {};
    // The file's card names the base of origin; the counts are those of the base in memory.
    String fichier;
    TUtilitaireParametresBase::LireCarteIdentiteBase(nom, fichier, String());
    TCarteIdentiteBrv lue;
    if (!fichier.empty()) lue.LireXml(fichier);
    ComPtr<TCarteIdentiteBaseBrv> carte(new TCarteIdentiteBaseBrv);
    String texte;
    carte->GenererXml(base, TEncoding::UTF8(), texte, false,
                      lue.NomBaseOriginal.empty() ? ExtractFileName(nom) : lue.NomBaseOriginal);
    return texte;
}

namespace {

// A task held while the base is archived (or another command that must not run beside it).
bool TacheSuspendue(ITachePlanifieeSauvegarde* ATache) {
    auto* tache = dynamic_cast<TTacheSauvegarde*>(ATache);
    return tache && tache->EstBloquee();
}

} // namespace

String DossierSauvegardesBaseOuverte() {
    TTachesAutoTlx* taches = TachesBaseOuverte();
    const String nom = NomFichierBaseOuverte();
    if (!taches || nom.empty()) return {};
    TypeParametresSauvegarde parametres;
    taches->GetParametresSauvegarde(parametres);
    if (!parametres.SauvegardeActive) return {};
    if (TacheSuspendue(taches->GetTacheSauvegarde())) return u"suspendue";
    String masque;
    taches->MasqueFichiersSauvegarde(nom, false, masque);
    return masque.empty() ? ExtractFilePath(nom) : ExtractFilePath(masque);
}

String DossierArchivesBaseOuverte() {
    TTachesAutoTlx* taches = TachesBaseOuverte();
    const String nom = NomFichierBaseOuverte();
    if (!taches || nom.empty()) return {};
    TypeArchivageAutomatiqueTlx parametres;
    taches->GetParametresArchivage(parametres);
    if (!parametres.Activation) return {};
    if (TacheSuspendue(taches->GetTacheArchivage())) return u"suspendu";
    String masque;
    taches->MasqueFichiersArchive(nom, false, masque);
    return masque.empty() ? parametres.Repertoire : ExtractFilePath(masque);
}

std::vector<TypeEtablissementServeur> EtablissementsBaseOuverte() {
    std::vector<TypeEtablissementServeur> liste;
    TBaseXiBrv* base = BaseOuverte();
    if (!base || !base->XiEtablissementBase() || !base->XiEtablissement()) return liste;
    for (uint32_t n : *base->XiEtablissementBase()) {
        TypeEtablissementBase eb;
        TypeEtablissement e;
        if (!base->XiEtablissementBase()->TryLireArticle(n, eb) ||
            !base->XiEtablissement()->TryLireArticle(eb.NumeroEtablissement, e))
            continue;
        TypeGenreEtablissement genre;
        String libelle;
        if (base->XiGenreEtablissement() && e.NumeroGenreEtablissement != 0 &&
            base->XiGenreEtablissement()->TryLireArticle(e.NumeroGenreEtablissement, genre))
            libelle = genre.Libelle;
        liste.push_back({n, Format(u"%s %s - %s", libelle, e.Nom, e.NumeroRNE)});
    }
    return liste;
}

uint32_t EtablissementPrincipalBaseOuverte() {
    TBaseXiBrv* base = BaseOuverte();
    if (!base || !base->XiEtablissementBase()) return 0;
    for (uint32_t n : *base->XiEtablissementBase()) {
        TypeEtablissementBase eb;
        if (base->XiEtablissementBase()->TryLireArticle(n, eb) && eb.Rang == Et_Principal) return n;
    }
    return 0;
}

bool BaseOuverteDepuisSTS() {
    TBaseXiBrv* base = BaseOuverte();
    TypeEtablissementBase eb;
    const uint32_t principal = EtablissementPrincipalBaseOuverte();
    return principal != 0 && base->XiEtablissementBase()->TryLireArticle(principal, eb) &&
           eb.OrigineConstruction == OC_STSWEB;
}

bool ImportsSTSRenseignesBaseOuverte() {
    TBaseXiBrv* base = BaseOuverte();
    if (!base || !base->XiEtablissementBase() || !base->XiInformationBase()) return false;
    const uint32_t etablissements = base->XiEtablissementBase()->NombreArticles();
    uint32_t imports = 0;
    for (uint32_t n : *base->XiInformationBase()) {
        TypeInformationBase info;
        if (!base->XiInformationBase()->TryLireArticle(n, info) || info.ResultatOperation != IBR_Ok) continue;
        if (info.Operation == IBO_CreationSTS || info.Operation == IBO_CreationSTS2emeEtablissement) ++imports;
    }
    return etablissements > 0 && imports >= etablissements;
}

String NomApplicationGestionBaseOuverte() {
    TBaseXiBrv* base = BaseOuverte();
    if (base && base->ParametresGEP() && base->ParametresGEP()->BaseCreeeAPartirDePROECO()) return u"PROECO";
    return u"STSWEB";
}

int32_t MarquerCoursExtraits(TBaseXiBrv* ABase) {
    TXiCours* cours = ABase ? ABase->XiCours() : nullptr;
    ComPtr<IInterface> service;
    if (ABase && ABase->ListeServices()) ABase->ListeServices()->GetService(IServiceCoursBasNiveau::IID, service);
    ComPtr<IServiceCoursBasNiveau> ecriture = Supports<IServiceCoursBasNiveau>(service);
    if (!cours || !ecriture) return 0;
    std::vector<std::pair<uint32_t, TypeCours>> aMarquer;
    for (uint32_t numero : *cours) {
        TypeCours c;
        if (!cours->TryLireArticle(numero, c) || c.EstExtrait || c.Parente == CoursFils ||
            c.StatutCours != EnseignementNormal)
            continue;
        c.EstExtrait = true;
        aMarquer.emplace_back(numero, c);
    }
    if (aMarquer.empty()) return 0;
    // One transaction: the marks reach the journal and the clients as one commit.
    ComPtr<ITransactionBase> transaction;
    ABase->DebuterTransaction(false, transaction);
    try {
        for (auto& [numero, c] : aMarquer) ecriture->DoModifierCours(numero, c);
    } catch (...) {
        if (transaction) transaction->Annuler();
        throw;
    }
    if (transaction) transaction->Valider();
    return int32_t(aMarquer.size());
}

} // namespace serveur_fenetre
