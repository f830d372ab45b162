#include "tables/timetable/TableBrv_Service.h"

#include "data/settings/ParametresBrv_Configuration.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_SousMatiere.h"
#include "tables/timetable/TableBrv_SurMatiere.h"

#include <algorithm>

TLX_CLASS_IMPL(TXiService_Base)
TLX_CLASS_IMPL(TXiService)

TXiService_Base::TXiService_Base(const TypeTablesService& ATables) : FTables(ATables) {
    IndexRattachement =
        DeclarerIndex(false, {u"IdentServiceRattachement", u"!GenreService", u"IdentServicePere", u"Ident"});
    IndexService = DeclarerIndex(
        true, {u"GenreService", u"NumeroMatiere", u"NumeroClasse", u"NumeroGroupe", u"NumeroProfesseur"});
    IndexProfesseur = DeclarerIndex(false, {u"NumeroProfesseur"});
    IndexGroupeClasse = DeclarerIndex(false, {u"NumeroGroupe", u"NumeroClasse"});
    IndexClasseGroupe = DeclarerIndex(false, {u"NumeroClasse", u"NumeroGroupe"});
    IndexPere = DeclarerIndex(false, {u"IdentServicePere", u"GenreService"});
    IndexSurMatiere = DeclarerIndex(false, {u"NumeroSurMatiere"});
}

void TXiService_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FTables.Classes) DeclarerReferencement(u"NumeroClasse", FTables.Classes, true);
    if (FTables.Groupes) DeclarerReferencement(u"NumeroGroupe", FTables.Groupes, true);
    if (FTables.Professeurs) DeclarerReferencement(u"NumeroProfesseur", FTables.Professeurs, false);
    DeclarerReferencementParIdent(u"IdentServicePere", this, true);
    DeclarerReferencementParIdent(u"IdentServiceRattachement", this, true);
    if (FTables.SurMatieres) DeclarerReferencement(u"NumeroSurMatiere", FTables.SurMatieres, true);
    DeclarerReferencementParGenre<TypeGenreService>(u"NumeroMatiere", u"GenreService", false);
}

void TXiService::RemplirArticleDefaut(TypeService& ARecord) {
    TXiService_Base::RemplirArticleDefaut(ARecord);
    ARecord.GenreService = GS_Matiere;
    ARecord.AfficherProfResponsable = true;
    ARecord.Visible = true;
    ARecord.VisibleDansReleve = true;
    ARecord.OrdreDansReleve = OrdreNonPlace;
    if (FTables.Configuration) {
        const TypeParametresServiceParDefaut& d = FTables.Configuration->Valeurs().ParametresServiceParDefaut;
        ARecord.AfficherSousMatiere = d.AvecSousServices;
        ARecord.AfficherMoyenneSousMatiere = d.AvecMoyennesSousServices;
        ARecord.AvecMoyenneMatiere = d.AvecMoyenneMatiere;
        ARecord.AppreciationParSousService = d.AppreciationParSousService;
        ARecord.AfficherToutProfSurLigneResponsable = d.ToutProfSurLigneResponsable;
        ARecord.AfficherProfSousMatiere = d.ProfSousMatiere;
        ARecord.AfficherMatiereSousService = d.MatiereSousService;
        ARecord.AfficherMatiereProfSurMemeLigne = d.MatiereProfSurMemeLigne;
    }
}

uint32_t TXiService::ChercherService(TypeGenreService AGenre, uint32_t AMatiere, uint32_t AClasse, uint32_t AGroupe,
                                     uint32_t AProfesseur) {
    TypeService cle{};
    cle.GenreService = AGenre;
    cle.NumeroMatiere = AMatiere;
    cle.NumeroClasse = AClasse;
    cle.NumeroGroupe = AGroupe;
    cle.NumeroProfesseur = AProfesseur;
    return IndexService->Chercher(cle);
}

bool TXiService::TrouverSousService(uint32_t, uint32_t ASousMatiere, uint32_t AClasse, uint32_t AGroupe,
                                    uint32_t AProfesseur, uint32_t& ASousService) {
    ASousService = ChercherService(GS_SousMatiere, ASousMatiere, AClasse, AGroupe, AProfesseur);
    return ASousService != 0;
}

template <class F>
std::vector<uint32_t> TXiService::Filtrer(TIndexComparaison<TypeService>* AIndex, const TypeService& ACle, int32_t N,
                                          F AGarder) {
    std::vector<uint32_t> services;
    for (uint32_t numero : AIndex->NumerosCorrespondants(ACle, N))
        if (AGarder(GetArticleExistant(numero)->Contenu())) services.push_back(numero);
    return services;
}

std::vector<uint32_t> TXiService::NumerosServicesDeMatiereEtGenre(uint32_t AMatiere, TypeGenreService AGenre) {
    TypeService cle{};
    cle.GenreService = AGenre;
    cle.NumeroMatiere = AMatiere;
    return IndexService->NumerosCorrespondants(cle, 2);
}

std::vector<uint32_t> TXiService::NumerosServicesDuProfesseurPourMatiere(uint32_t AProfesseur, uint32_t AMatiere) {
    TypeService cle{};
    cle.NumeroProfesseur = AProfesseur;
    return Filtrer(IndexProfesseur, cle, 1, [&](const TypeService& s) { return s.NumeroMatiere == AMatiere; });
}

std::vector<uint32_t> TXiService::NumerosServicesDuGroupe(uint32_t AGroupe, bool AAvecServicesDeParties) {
    TypeService cle{};
    cle.NumeroGroupe = AGroupe;
    return Filtrer(IndexGroupeClasse, cle, 1,
                   [&](const TypeService& s) { return AAvecServicesDeParties || s.NumeroClasse == 0; });
}

std::vector<uint32_t> TXiService::NumerosServicesDeLaClasse(uint32_t AClasse, bool AAvecServicesDeParties) {
    TypeService cle{};
    cle.NumeroClasse = AClasse;
    return Filtrer(IndexClasseGroupe, cle, 1,
                   [&](const TypeService& s) { return AAvecServicesDeParties || s.NumeroGroupe == 0; });
}

std::vector<uint32_t> TXiService::NumerosServicesDeMatiereDeLaClasse(uint32_t AClasse, bool AAvecServicesDeParties) {
    TypeService cle{};
    cle.NumeroClasse = AClasse;
    return Filtrer(IndexClasseGroupe, cle, 1, [&](const TypeService& s) {
        return (AAvecServicesDeParties || s.NumeroGroupe == 0) && s.GenreService == GS_Matiere;
    });
}

std::vector<uint32_t> TXiService::NumerosServicesDuGroupeDeLaClasse(uint32_t AGroupe, uint32_t AClasse,
                                                                   bool AAvecSousServices) {
    TypeService cle{};
    cle.NumeroGroupe = AGroupe;
    cle.NumeroClasse = AClasse;
    return Filtrer(IndexGroupeClasse, cle, 2,
                   [&](const TypeService& s) { return AAvecSousServices || s.GenreService == GS_Matiere; });
}

std::vector<uint32_t> TXiService::NumerosServicesRattaches(uint32_t AService) {
    TArticle<TypeService>* article;
    if (!TryGetArticle(AService, article)) return {};
    TypeService cle{};
    cle.IdentServiceRattachement = article->Contenu().Ident;
    cle.GenreService = GS_Matiere;
    return IndexRattachement->NumerosCorrespondants(cle, 2);
}

std::vector<uint32_t> TXiService::NumerosServicesFils(uint32_t AService) {
    TArticle<TypeService>* article;
    if (!TryGetArticle(AService, article)) return {};
    TypeService cle{};
    cle.IdentServicePere = article->Contenu().Ident;
    cle.GenreService = article->Contenu().GenreService;
    // A whole service is its own father, never its own son.
    return Filtrer(IndexPere, cle, 2, [](const TypeService& s) { return s.IdentServicePere != s.Ident; });
}

TypeEnsembleCardinal TXiService::EnsembleSousServices(uint32_t AService) {
    TypeEnsembleCardinal sousServices;
    TArticle<TypeService>* article;
    if (!TryGetArticle(AService, article)) return sousServices;
    const TypeService& service = article->Contenu();
    if (service.NumeroClasse != 0 && service.NumeroGroupe != 0) {
        // A part service's are the sons, in its class, of its whole-group service's.
        const uint32_t classe = service.NumeroClasse;
        const uint32_t entier = NumeroServiceDuGroupeEntier(AService);
        if (entier == 0 || entier == AService) return sousServices;
        for (uint32_t sousService : EnsembleSousServices(entier))
            for (uint32_t fils : NumerosServicesFils(sousService))
                if (NumeroClasseDuService(fils) == classe) sousServices.Add(fils);
        return sousServices;
    }
    TypeService cle{};
    cle.IdentServicePere = service.Ident;
    cle.GenreService = GS_SousMatiere;
    sousServices.AddNotSorted(IndexPere->NumerosCorrespondants(cle, 2));
    return sousServices;
}

TypeEnsembleCardinal TXiService::EnsembleSousServicesDuProfesseur(uint32_t AService, uint32_t AProfesseur) {
    TypeEnsembleCardinal sousServices;
    for (uint32_t sousService : EnsembleSousServices(AService))
        if (NumeroProfesseurDuService(sousService) == AProfesseur) sousServices.Add(sousService);
    return sousServices;
}

std::vector<uint32_t> TXiService::NumerosSousServicesEtServicesFils(uint32_t AService) {
    const TypeEnsembleCardinal sousServices = EnsembleSousServices(AService);
    std::vector<uint32_t> services = sousServices.Items();
    for (uint32_t fils : NumerosServicesFils(AService))
        if (!sousServices.Contains(fils) && std::find(services.begin(), services.end(), fils) == services.end())
            services.push_back(fils);
    return services;
}

TypeEnsembleCardinal TXiService::ProfesseursDuCoEnseignement(uint32_t AService, bool AAvecProfesseurDuService) {
    TypeEnsembleCardinal professeurs;
    TArticle<TypeService>* article;
    if (!TryGetArticle(AService, article)) return professeurs;
    const TypeService service = article->Contenu();
    if (service.GenreService == GS_SousMatiere) {
        professeurs.Add(service.NumeroProfesseur);
        return professeurs;
    }
    if (AAvecProfesseurDuService) professeurs.Add(service.NumeroProfesseur);
    if (service.EstEnCoEnseignement)
        for (uint32_t sousService : EnsembleSousServices(AService)) {
            const uint32_t professeur = NumeroProfesseurDuService(sousService);
            if (AAvecProfesseurDuService || professeur != service.NumeroProfesseur) professeurs.Add(professeur);
        }
    return professeurs;
}

TypeEnsembleCardinal TXiService::ProfesseursDuService(uint32_t AService) {
    TypeEnsembleCardinal professeurs;
    TArticle<TypeService>* article;
    if (!TryGetArticle(AService, article)) return professeurs;
    const TypeService service = article->Contenu();
    professeurs.Add(service.NumeroProfesseur);
    if (service.GenreService == GS_Matiere) {
        if (service.EstEnCoEnseignement) professeurs.Add(ProfesseursDuCoEnseignement(AService, true));
        return professeurs;
    }
    const uint32_t entier = NumeroServicePereDuPere(AService);
    TArticle<TypeService>* pere;
    if (!TryGetArticle(entier, pere)) return professeurs;
    professeurs.Add(pere->Contenu().NumeroProfesseur);
    if (pere->Contenu().EstEnCoEnseignement) professeurs.Add(ProfesseursDuCoEnseignement(entier, true));
    return professeurs;
}

uint32_t TXiService::NumeroServicePere(uint32_t AService) {
    TArticle<TypeService>* article;
    return TryGetArticle(AService, article) ? NumeroServicePereDuRecord(article->Contenu()) : 0;
}

uint32_t TXiService::NumeroServiceRattachement(uint32_t AService) {
    TArticle<TypeService>* article;
    if (!TryGetArticle(AService, article) || article->Contenu().IdentServiceRattachement == 0) return 0;
    return NumeroDeIdent(article->Contenu().IdentServiceRattachement);
}

uint32_t TXiService::NumeroServiceDuGroupeEntier(uint32_t AService) {
    TypeService cle;
    if (!TryLireArticle(AService, cle) || cle.NumeroClasse == 0 || cle.NumeroGroupe == 0) return 0;
    cle.NumeroClasse = 0;
    return IndexService->Chercher(cle);
}

uint32_t TXiService::NumeroRessourceDuService(uint32_t AService, TypeGenreRessource AGenre) const {
    const TypeService& service = GetArticle(AService, 2)->Contenu();
    return AGenre == Groupe ? service.NumeroGroupe : AGenre == Classe ? service.NumeroClasse : 0;
}

bool TXiService::RessourceDuService(uint32_t AService, TypeGenreRessource& AGenre, uint32_t& ARessource) const {
    AGenre = Classe;
    ARessource = 0;
    TArticle<TypeService>* article;
    if (TryGetArticle(AService, article)) {
        if (article->Contenu().NumeroGroupe != 0) {
            AGenre = Groupe;
            ARessource = article->Contenu().NumeroGroupe;
        } else {
            ARessource = article->Contenu().NumeroClasse;
        }
    }
    return ARessource != 0;
}

uint32_t TXiService::NumeroMatiereDuRecord(const TypeService& AService) const {
    if (AService.GenreService == GS_Matiere) return AService.NumeroMatiere;
    return FTables.SousMatieres ? FTables.SousMatieres->GetNumeroMatiereMere(AService.NumeroMatiere) : 0;
}

uint32_t TXiService::NumeroMatiereDuService(uint32_t AService) const {
    TArticle<TypeService>* article;
    return TryGetArticle(AService, article) ? NumeroMatiereDuRecord(article->Contenu()) : 0;
}

uint32_t TXiService::NumeroMetaMatiereDuService(uint32_t AService) const {
    const uint32_t matiere = NumeroMatiereDuService(AService);
    return matiere != 0 && FTables.Matieres ? FTables.Matieres->GetNumeroMetaMatiere(matiere) : 0;
}

bool TXiService::EstServiceDeGroupeDeClasse(uint32_t AService) const {
    TArticle<TypeService>* article;
    return TryGetArticle(AService, article) && article->Contenu().NumeroClasse != 0 &&
           article->Contenu().NumeroGroupe != 0;
}

bool TXiService::EstServiceSansClasse(uint32_t AService) const {
    TArticle<TypeService>* article;
    return TryGetArticle(AService, article) && article->Contenu().NumeroClasse == 0;
}

bool TXiService::EstServiceDeLVE(uint32_t AService) const {
    const uint32_t matiere = NumeroMatiereDuService(AService);
    return matiere != 0 && FTables.Matieres && FTables.Matieres->GetEstLVE(matiere);
}

bool TXiService::EstEnCoEnseignementEffectif(uint32_t AService) {
    TArticle<TypeService>* article;
    if (!TryGetArticle(AService, article)) return false;
    if (article->Contenu().GenreService == GS_Matiere) return article->Contenu().EstEnCoEnseignement;
    TArticle<TypeService>* pere;
    return TryGetArticle(NumeroServicePere(AService), pere) && pere->Contenu().EstEnCoEnseignement;
}
