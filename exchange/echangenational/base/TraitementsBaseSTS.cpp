// The processing steps of an import on the base: the courses made from the services, the main
// teachers, the national-data build and correspondences, the forecast structures, the counts, the
// history; each change through the base's services.

#include "declarations/ServicesEnProcessus.h"
#include "declarations/classes/ServicesClasses.h"
#include "declarations/courses/ServicesPlacementCours.h"
#include "declarations/mirrors/ServicesGEP.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "declarations/mirrors/ServicesServicesGEP.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "declarations/subjects/ServicesMatieresMEF.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/valuetypes/OutilDuree.h"
#include "engine/constraints/Utilitaire_MAJRessource.h"
#include "engine/display/WinColon.h"
#include "engine/grid/PoidsCours.h"
#include "exchange/echangenational/base/ConstructionBaseSTS.h"
#include "exchange/echangenational/base/OperationsBaseSTS.h"
#include "exchange/echangenational/base/OutilsBaseSTS.h"
#include "exchange/nationalbuild/ConstructionBaseGEP.h"
#include "exchange/nationalbuild/CorrespondancesGEP.h"
#include "exchange/nationalbuild/EtapeEnTransaction.h"
#include "exchange/nationalbuild/PreparationMiroirsGEP.h"
#include "exchange/nationalbuild/RecuperationGEP.h"
#include "exchange/nationalbuild/ServiceExigeGEP.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/parametres/ServicesParametresDeclares.h"
#include "server/taches/TachesAuto.h"
#include "tables/common/ServicesBase.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/mirrors/TableBrv_RelationGroupeDivisionGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereMatiereGEP.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationProfesseurProfesseurGEP.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_Modalite.h"
#include "tables/remaining/TableBrv_AHE.h"
#include "tables/remaining/Type_InformationBase.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"

#include <algorithm>
#include <exception>

namespace echange_national::base_sts {

namespace {

uint32_t ClasseDeDivisionGEP(TBaseXiBrv* ABase, uint32_t ADivisionGEP) {
    const std::vector<uint32_t> classes = ABase->XiClasse()->NumerosClassesDeLaDivisionGEP(ADivisionGEP);
    return classes.empty() ? 0 : classes.front();
}

uint32_t ModaliteDeModaliteGEP(TBaseXiBrv* ABase, uint32_t AModaliteGEP) {
    if (AModaliteGEP == 0) return 0;
    for (auto p = ABase->XiModalite()->GetEnumerator(); p.Suivant();)
        if (p.Article().NumeroModaliteGEP == AModaliteGEP) return p.Numero();
    return 0;
}

// The classes of a service: its division's, or the divisions of its group (a part standing for
// its division, each once), up to the first without class.
std::vector<uint32_t> ClassesDuService(TBaseXiBrv* ABase, const TDonneesService& AService) {
    std::vector<uint32_t> divisions;
    if (!AService.EstGroupe) {
        divisions.push_back(AService.StructureGEP);
    } else {
        TXiRelationGroupeDivisionGEP* relations = ABase->XiRelationGroupeDivisionGEP();
        for (const uint32_t partie : relations->PartiesDeGroupe(AService.StructureGEP)) {
            const uint32_t division = relations->DivisionDePartie(partie);
            const uint32_t d = division != 0 ? division : partie;
            if (std::find(divisions.begin(), divisions.end(), d) == divisions.end()) divisions.push_back(d);
        }
    }
    std::vector<uint32_t> classes;
    for (const uint32_t d : divisions) {
        const uint32_t classe = ClasseDeDivisionGEP(ABase, d);
        if (classe == 0) break;
        classes.push_back(classe);
    }
    return classes;
}

String NomGroupeDuService(TBaseXiBrv* ABase, const TDonneesService& AService) {
    if (!AService.EstGroupe || AService.StructureGEP == 0 || !ABase->XiGroupeGEP()->Existe(AService.StructureGEP))
        return String();
    return ABase->XiGroupeGEP()->GetArticleExistant(AService.StructureGEP)->Contenu().Nom;
}

void LierCoursAuService(TBaseXiBrv* ABase, const TCardinalDynArray& ACours, uint32_t AServiceGEP) {
    if (AServiceGEP == 0) return;
    ComPtr<IServiceRelationCoursServiceGEP> liens = ServiceExigeGEP<IServiceRelationCoursServiceGEP>(ABase);
    for (const uint32_t cours : ACours) {
        uint32_t lien = 0;
        Appel([&] { liens->Creer(cours, AServiceGEP, lien); });
    }
}

// A service's courses made by ACreer (a refusal makes none) and linked to it, in one commit; what
// leaves the linking (a base without the links' service) leaves after the courses are kept.
template <class F>
void CreerEtLierAuService(TBaseXiBrv* ABase, const TCardinalDynArray& ACrees, uint32_t AServiceGEP, F&& ACreer) {
    std::exception_ptr sortie;
    EtapeEnTransaction(ABase, [&] {
        Appel(ACreer);
        try {
            LierCoursAuService(ABase, ACrees, AServiceGEP);
        } catch (...) {
            sortie = std::current_exception();
        }
    });
    if (sortie) std::rethrow_exception(sortie);
}

} // namespace

bool CreerCoursDuService(TBaseXiBrv* ABase, const TDonneesService& AService, uint32_t AServiceGEP) {
    if (!AService.AvecTableEnseignants) return false;
    const uint32_t matiere = ABase->XiRelationMatiereMatiereGEP()->MatiereDeMatiereGEP(AService.MatiereGEP);
    const uint32_t modalite = ModaliteDeModaliteGEP(ABase, AService.ModaliteGEP);
    const std::vector<uint32_t> classes = ClassesDuService(ABase, AService);
    if (matiere == 0 || modalite == 0 || classes.empty()) return false;
    std::vector<uint32_t> professeurs, durees;
    for (const TEnseignantService& e : AService.Enseignants) {
        const uint32_t professeur = ProfesseurLie(ABase, e.ProfesseurGEP);
        if (professeur == 0) continue;
        professeurs.push_back(professeur);
        durees.push_back(DureeEnPlaces(ABase, e.HeuresAgent));
    }
    if (professeurs.empty()) durees = {DureeEnPlaces(ABase, AService.Heure)};
    ComPtr<IServiceCours> cours = ServiceDeListe<IServiceCours>(ABase->ListeServices());
    if (!cours) return false;
    TCardinalDynArray crees;
    CreerEtLierAuService(ABase, crees, AServiceGEP, [&] {
        crees = cours->CreerCoursImportNonCoenseignement(matiere, classes, professeurs, durees, modalite,
                                                         NomGroupeDuService(ABase, AService));
    });
    return !crees.empty();
}

bool CreerCoursCoEnseignement(TBaseXiBrv* ABase, const std::vector<TDonneesService>& AServices,
                              uint32_t AServiceGEP) {
    if (AServices.empty()) return false;
    std::vector<uint32_t> professeurs, matieres;
    for (const TDonneesService& s : AServices) {
        const uint32_t matiere = ABase->XiRelationMatiereMatiereGEP()->MatiereDeMatiereGEP(s.MatiereGEP);
        if (matiere == 0) continue;
        if (s.Enseignants.empty()) matieres.push_back(matiere);
        for (const TEnseignantService& e : s.Enseignants) {
            if (const uint32_t professeur = ProfesseurLie(ABase, e.ProfesseurGEP)) professeurs.push_back(professeur);
            matieres.push_back(matiere);
        }
    }
    uint32_t matiere = 0;
    if (!matieres.empty() &&
        std::all_of(matieres.begin(), matieres.end(), [&](uint32_t m) { return m == matieres.front(); })) {
        matiere = matieres.front();
        matieres.clear();
    } else {
        // The co-teaching subject, made when missing; the base's default subject at worst.
        TXiMatiere* table = ABase->XiMatiere();
        matiere = table->ChercherParLibelleEtCode(u"CoEnseignement", u"COENS");
        if (matiere == 0) {
            ComPtr<IServiceMatiere> service = ServiceExigeGEP<IServiceMatiere>(ABase);
            if (!Appel([&] { service->Creer(u"CoEnseignement", u"COENS", 0, TXiMatiere::CouleurParDefaut, false, true,
                                            matiere); }))
                matiere = 0;
        }
        if (matiere == 0) matiere = table->NumeroMatiereVide();
    }
    const TDonneesService& premier = AServices.front();
    const uint32_t modalite = ModaliteDeModaliteGEP(ABase, premier.ModaliteGEP);
    const std::vector<uint32_t> classes = ClassesDuService(ABase, premier);
    if (modalite == 0 || classes.empty()) return false;
    if (AServices.size() == 1) matieres.clear();
    ComPtr<IServiceCours> cours = ServiceDeListe<IServiceCours>(ABase->ListeServices());
    if (!cours) return false;
    TCardinalDynArray crees;
    CreerEtLierAuService(ABase, crees, AServiceGEP, [&] {
        crees = cours->CreerCoursImportCoenseignement(DureeEnPlaces(ABase, premier.Heure), matiere, classes,
                                                      professeurs, matieres, modalite, NomGroupeDuService(ABase, premier));
    });
    return !crees.empty();
}

struct TEtatGenerationCours {
    bool BufferDejaEnCours = false;
    ComPtr<IServiceCoursBasNiveau> Cours;
};

std::shared_ptr<TEtatGenerationCours> AvantGenerationCours(TBaseXiBrv* ABase) {
    auto etat = std::make_shared<TEtatGenerationCours>();
    etat->Cours = ServiceDeListe<IServiceCoursBasNiveau>(ABase->ListeServices());
    if (etat->Cours) etat->Cours->BufferiserMajCours(etat->BufferDejaEnCours);
    return etat;
}

void ApresGenerationCours(TBaseXiBrv* ABase, std::shared_ptr<TEtatGenerationCours> AEtat) {
    if (AEtat && AEtat->Cours) {
        MajSuperpositionToutesRessources();
        AEtat->Cours->LibererBufferMajCours(AEtat->BufferDejaEnCours);
    }
    MaJPointeurRelationClasseMatiere(ABase, false);
}

bool AffecterProfesseurPrincipal(TBaseXiBrv* ABase, uint32_t AProfesseurGEP, uint32_t ADivisionGEP) {
    const uint32_t professeur = ProfesseurLie(ABase, AProfesseurGEP);
    const uint32_t classe = ClasseDeDivisionGEP(ABase, ADivisionGEP);
    if (professeur == 0 || classe == 0) return false;
    const TypeClasse c = ABase->XiClasse()->GetArticleExistant(classe)->Contenu();
    if (c.NumeroProfPrincipal == professeur || c.NumeroProfPrincipal2 == professeur) return true;
    ComPtr<IServiceClasse> service = ServiceExigeGEP<IServiceClasse>(ABase);
    return c.NumeroProfPrincipal != 0 ? Appel([&] { service->ModifierProfPrincipal2(classe, professeur); })
                                      : Appel([&] { service->ModifierProfPrincipal(classe, professeur); });
}

void ConstruireDepuisGEP(TBaseXiBrv* ABase, bool AEtablissementSupplementaire) {
    TRecuperationGEP& recuperation = RecuperationGEP();
    recuperation.Mode = AEtablissementSupplementaire ? TypeModesRecuperationGEP{MRG_ImporterBaseGEPSupplementaire}
                                                     : TypeModesRecuperationGEP{MRG_ConstruireBase};
    recuperation.EtablissementsATraiter.reset();
    ConstruireBaseDepuisGEP(ABase);
}

void EtablirCorrespondancesGEP(TBaseXiBrv* ABase) {
    TRecuperationGEP& recuperation = RecuperationGEP();
    recuperation.Mode = {MRG_EtablirCorrespondances};
    recuperation.EtablissementsATraiter.reset();
    EtablirCorrespondances(ABase, true);
}

void ConstruireStructuresPrevisionnelles(TBaseXiBrv* ABase) {
    ComPtr<IServiceRelationMatiereMEF> service = ServiceDeListe<IServiceRelationMatiereMEF>(ABase->ListeServices());
    if (!service) return;
    for (auto p = ABase->XiMEF()->GetEnumerator(); p.Suivant();) {
        if (p.Article().NumeroNiveau == 0) continue;
        for (const uint32_t lien : ABase->XiRelationMatiereMEF()->NumerosRelationsMatiereDuMEF(p.Numero()))
            if (!ABase->XiRelationMatiereMEF()->GetArticleExistant(lien)->Contenu().Desactivee)
                Appel([&] {
                    service->CreerSiNecessaireStructurePRVPourDureesDuGenre(lien, {gdpClasse, gdpDedoublee, gdpReduite});
                });
    }
}

void ModifierConformiteMEF(TBaseXiBrv* ABase) {
    if (ComPtr<IServiceParametresGEP> s = ServiceDeListe<IServiceParametresGEP>(ABase->ListeServices()))
        Appel([&] { s->ModifierConformiteMEFSDepuisGEP(true); });
}

void AfficherColonneContratSiPrive(TBaseXiBrv* ABase) {
    if (EtablissementPrincipalPrive(ABase))
        ModifierAttributColonneDansListes({ListeAffichageClasse, ListeAffichageGroupe}, u"ColGroupeContrat", true,
                                          {ColVisible});
}

void ViderMiroirEtablissement(TBaseXiBrv* ABase, uint32_t AEtablissementBase) {
    PurgerDonneesGEPEtablissement(ABase, AEtablissementBase);
}

bool ChoisirEtablissementATraiter(uint32_t AEtablissementBase) {
    return SetEtablissementATraiter(AEtablissementBase);
}

void EffacerOrigineAHE(TBaseXiBrv* ABase) {
    std::vector<uint32_t> tous;
    for (auto p = ABase->XiAHE()->GetEnumerator(); p.Suivant();)
        if (p.Article().DepuisGEP) tous.push_back(p.Numero());
    if (tous.empty()) return;
    ComPtr<IServiceAHE> service = ServiceExigeGEP<IServiceAHE>(ABase);
    Appel([&] { service->ModifierDepuisGEPTableau(tous, false, OOT_ContinuerSiErreur); });
}

void EffacerOrigineSTSPonderations(TBaseXiBrv* ABase) {
    std::vector<uint32_t> tous;
    for (auto p = ABase->XiPonderation()->GetEnumerator(); p.Suivant();)
        if (p.Article().DepuisSTSWEB) tous.push_back(p.Numero());
    if (tous.empty()) return;
    ComPtr<IServicePonderation> service = ServiceExigeGEP<IServicePonderation>(ABase);
    Appel([&] { service->ModifierDepuisSTSWEBTableau(tous, false, OOT_ContinuerSiErreur); });
}

void RafraichirProfesseurs(TBaseXiBrv*, const std::vector<uint32_t>& AProfesseurs) {
    if (!AProfesseurs.empty()) MajSuperpositionToutesRessources();
}

uint32_t NombreArticlesBase(TBaseXiBrv* ABase, TypeArticle ATypeArticle) {
    switch (ATypeArticle) {
    case AR_UAJ:
        return ABase->XiEtablissementBase()->NombreArticles();
    case AR_MATIERE:
        return ABase->XiMatiere()->NombreArticles();
    case AR_MEF:
        return ABase->XiMEF()->NombreArticles();
    case AR_INDIVIDU:
        return ABase->XiProfesseur()->NombreArticles();
    case AR_DIVISION:
        return ABase->XiClasse()->NombreArticles();
    default:
        return 0;
    }
}

uint32_t NombreProfesseurs(TBaseXiBrv* ABase) {
    return ABase->XiProfesseur()->NombreArticles();
}

void EnregistrerOperation(TBaseXiBrv* ABase, TypeImportExport AMode, TypeTraitementGEP ATraitement,
                          uint8_t AModeRecuperation, bool AEnErreur) {
    const bool proeco = AMode == IE_PROECO;
    TypeInfoBaseOperation operation;
    switch (ATraitement) {
    case TG_ConstruireBase:
        operation = proeco ? IBO_CreationPROECO : IBO_CreationSTS;
        break;
    case TG_ImporterBaseGEPSupplementaire:
        operation = proeco ? IBO_CreationPROECO2emeEtablissement : IBO_CreationSTS2emeEtablissement;
        break;
    case TG_EtablirCorrespondances:
        operation = proeco ? IBO_ImportPROECOCorrespondance : IBO_ImportSTSCorrespondance;
        break;
    case TG_ImporterVSEnseignants: {
        const bool nouveaux = AModeRecuperation & 2, majs = AModeRecuperation & 1;
        operation = nouveaux && majs ? (proeco ? IBO_ImportPROECOMajEtNouveaux : IBO_ImportSTSMajEtNouveaux)
                    : nouveaux      ? (proeco ? IBO_ImportPROECONouveaux : IBO_ImportSTSNouveaux)
                                    : (proeco ? IBO_ImportPROECOMaj : IBO_ImportSTSMaj);
        break;
    }
    default:
        return;
    }
    ComPtr<IServiceInformationBase> service = ServiceDeListe<IServiceInformationBase>(ABase->ListeServices());
    if (!service) return;
    uint32_t numero = 0;
    Appel([&] {
        if (AEnErreur) service->CreerEnErreur(operation, numero);
        else service->Creer(operation, numero);
    });
}

void SuspendreTachesAutomatiques(TBaseXiBrv* ABase, bool ASuspendre) {
    if (TTachesAutoTlx* taches = GetTachesAutoTlx(ABase)) taches->Bloquer(ASuspendre);
}

void EnUneTransaction(TBaseXiBrv* ABase, const std::function<void()>& AEtape) {
    EtapeEnTransaction(ABase, AEtape);
}

String NomLogicielAdministratif(TypeImportExport AMode) {
    return AMode == IE_PROECO ? u"PROECO" : u"STSWEB";
}

} // namespace echange_national::base_sts
