#include "services/people/ServiceProfesseur.h"

#include "foundation/rtl/Format.h"
#include "declarations/assessment/ServicesCompetences.h"
#include "declarations/assessment/ServicesHistoriques.h"
#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/forecast/ServicesPrevisions.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "queries/personnes/RequetesAuthentifiant.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/documents/ServiceBrv_FichierExterne.h"
#include "tables/competences/TableBrv_EvaluationHistorique.h"
#include "tables/competences/TableBrv_RelationEleveCompetence.h"
#include "tables/competences/TableBrv_RelationEleveSousItem.h"
#include "tables/history/TableBrv_Historique.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationProfMatiere.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationProfesseurPrevisionnel.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_AutorisationProfesseur.h"
#include "tables/people/TableBrv_FonctionProf.h"
#include "tables/people/TableBrv_Grade.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_Statut.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_ModaliteAffectation.h"
#include "tables/references/TableBrv_ModaliteService.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Ville.h"
#include "tables/timetable/TableBrv_NatureSupport.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <cstring>

TLX_CLASS_IMPL(TServiceProfesseur)

TXiProfesseur* TServiceProfesseur::Table() const { return Base()->XiProfesseur(); }

void TServiceProfesseur::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiProfesseur* t = Table();
    EnregistrerService(IServiceProfesseur::Declaration(), TypesDeClientPersonnes,
                       ParametresArticlesParNom(IServiceProfesseur::Declaration(),
                                                {{u"ANumeroProfesseur", t},
                                                 {u"ATableauProfesseurs", t},
                                                 {u"ATableauProfesseur", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroCivilite", b->XiCivilite()},
                                                 {u"ANumeroDiscipline", b->XiDiscipline()},
                                                 {u"ANumeroDisciplineRecrut", b->XiDiscipline()},
                                                 {u"ANumeroStatut", b->XiStatut()},
                                                 {u"ANumeroVilleNaissance", b->XiVille()},
                                                 {u"ANumeroVille", b->XiVille()},
                                                 {u"ANumeroInspecteur", b->XiInspecteurPedagogique()},
                                                 {u"ANumeroMatierePref", b->XiMatiere()},
                                                 {u"ANumeroMatiere", b->XiMatiere()},
                                                 {u"ANumeroAutorisation", b->XiAutorisationProfesseur()},
                                                 {u"ANumeroAutorisationProfesseur", b->XiAutorisationProfesseur()},
                                                 {u"ANumeroCoordonnees", b->XiCoordonnees()},
                                                 {u"ANumeroGrade", b->XiGrade()},
                                                 {u"ANumeroModaliteAffectation", b->XiModaliteAffectation()},
                                                 {u"ANumeroModaliteService", b->XiModaliteService()},
                                                 {u"ANumeroFonctionProf", b->XiFonctionProf()},
                                                 {u"ANumeroNatureSupport", b->XiNatureSupport()},
                                                 {u"ANumeroPays", b->XiPays()},
                                                 {u"ANumeroSallePreferentielle", b->XiSalle()},
                                                 {u"ASallePreferentielle", b->XiSalle()}},
                                                {{u"AProfesseur", t},
                                                 {u"ACoordonnees", b->XiCoordonnees()},
                                                 {u"AAuthentifiant", b->XiAuthentifiant()},
                                                 {u"AAuthentifiantENT", b->XiAuthentifiant()},
                                                 {u"AAuthentifiantCAS", b->XiAuthentifiant()},
                                                 {u"AAuthentifiantKelvora", b->XiAuthentifiant()}}));
    EnregistrerService(IServicePhotoProfesseur::Declaration(), TypesDeClientPersonnes,
                       {{u"LirePhotoProfesseur", u"ANumeroProfesseur", t}},
                       {{u"LirePhotoProfesseur", AutorisationsLecturePhoto}});
}

TypeProfesseur TServiceProfesseur::Lire(uint32_t ANumero) const {
    TypeProfesseur p;
    Table()->LireArticle(ANumero, p);
    return p;
}

void TServiceProfesseur::ModifierChamp(uint32_t ANumero, bool AVerifier,
                                       const std::function<void(TypeProfesseur&)>& AChangement) {
    if (AVerifier) VerifierModificationAutorisee(Table(), ANumero);
    TypeProfesseur p = Lire(ANumero);
    AChangement(p);
    Table()->ModifierArticle(ANumero, p);
}

ComPtr<IResultat> TServiceProfesseur::Tableau(std::span<const uint32_t> AProfesseurs, TypeOptionOperationTableau AOption,
                                              const std::function<void(uint32_t)>& AOperation) {
    return ExecuterTableau(Table(), false, AProfesseurs, AOption, CT_ToutesExceptions, AOperation);
}

void TServiceProfesseur::ProvisionnerAuthentifiant(TypeProfesseur& AProfesseur, TypeGenreAuthentifiant AGenre) {
    if (AGenre == GAut_CAS) {
        AProfesseur.NumeroAuthentifiantCAS = 0;
        return;
    }
    const uint32_t n = CreerAuthentifiantInitial(*this, Base()->XiAuthentifiant(), Base()->RequetesAuthentifiantProfesseur(),
                                                 AProfesseur.Nom, AProfesseur.Prenom, AGenre);
    switch (AGenre) {
    case GAut_Brivel: AProfesseur.NumeroAuthentifiant = n; break;
    case GAut_ENT: AProfesseur.NumeroAuthentifiantENT = n; break;
    case GAut_Kelvora: AProfesseur.NumeroAuthentifiantKelvora = n; break;
    case GAut_CAS: break;
    }
}

void TServiceProfesseur::CompleterAuthentifiants(TypeProfesseur& AProfesseur) {
    TXiAuthentifiant* logins = Base()->XiAuthentifiant();
    if (!logins->Existe(AProfesseur.NumeroAuthentifiant)) ProvisionnerAuthentifiant(AProfesseur, GAut_Brivel);
    if (!logins->Existe(AProfesseur.NumeroAuthentifiantENT)) ProvisionnerAuthentifiant(AProfesseur, GAut_ENT);
    if (!logins->Existe(AProfesseur.NumeroAuthentifiantKelvora)) ProvisionnerAuthentifiant(AProfesseur, GAut_Kelvora);
}

uint32_t TServiceProfesseur::CreerContraintes() {
    TXiContraintesProfesseur* contraintes = Base()->XiContraintesProfesseur();
    TypeContraintesProfesseur c{};
    contraintes->RemplirArticleDefaut(c);
    return contraintes->CreerArticle(c);
}

void TServiceProfesseur::RestaurerDepuisHistorique(uint32_t AProfesseur, const String& ANom, const String& APrenom,
                                                   bool AReduite) {
    TBaseXiBrv* b = Base();
    const uint32_t ancien = b->XiProfesseurHistorique()->ChercherParNom(ANom, APrenom, true);
    if (ancien == 0) return;
    IListeServicesInvocables* liste = GetListeProxiesServices();
    TXiHistorique* historiques = b->XiHistorique();
    const auto entrees = historiques->NumerosHistoriquesDuProfesseur(ancien, PH_ProfesseurHistorique);
    if (!entrees.empty()) {
        ComPtr<IServiceHistorique> service;
        GetServiceHistorique(liste, service);
        for (uint32_t n : entrees) {
            TypeHistorique h;
            historiques->LireArticle(n, h);
            const uint32_t double_ =
                AReduite ? 0
                         : historiques->ChercherHistorique(h.Annee, h.NumeroNiveau, h.GenreEleveHistorique,
                                                           h.NumeroEleve, h.NumeroMetaMatiere,
                                                           h.NumeroMatiere, PH_Professeur, AProfesseur,
                                                           h.GenreClasseHistorique, h.NumeroClasse);
            if (double_ != 0) {
                // A parent line the teacher already has takes the former one's children first:
                // they would go with it, and those still to come here could not be read.
                if (h.EstPere) {
                    const uint32_t identPere =
                        historiques->GetArticleExistant(double_)->Contenu().IdentHistoriquePere;
                    const uint32_t pere = historiques->NumeroDeIdent(identPere);
                    if (pere != 0 && historiques->GetArticleExistant(pere)->Contenu().EstPere)
                        for (uint32_t enfant : historiques->NumerosHistoriquesFils(n))
                            service->ModifierIdentPere(enfant, identPere);
                }
                service->Supprimer(n);
            } else
                service->ModifierNumeroProfesseur(n, PH_Professeur, AProfesseur);
        }
    }
    TXiEvaluationHistorique* evaluations = b->XiEvaluationHistorique();
    const auto anciennes = evaluations->NumerosEvaluationsDeLIndividu(ancien, tGI_ProfesseurHistorique);
    if (!anciennes.empty()) {
        ComPtr<IServiceEvaluationHistorique> s;
        GetServiceEvaluationHistorique(liste, s);
        for (uint32_t e : anciennes) {
            TypeEvaluationHistorique v;
            evaluations->LireArticle(e, v);
            v.GenreIndividu = tGI_Professeur;
            v.NumeroIndividu = AProfesseur;
            s->ModifierSurModele(e, v);
        }
    }
    const auto competences = b->XiRelationEleveCompetence()->NumerosResultatsDeLIndividu(ancien, tGI_ProfesseurHistorique);
    if (!competences.empty()) {
        ComPtr<IServiceRelationEleveCompetence> s;
        GetServiceRelationEleveCompetence(liste, s);
        s->ModifierIndividuTableau(competences, tGI_Professeur, AProfesseur, OOT_ContinuerSiErreur);
    }
    const auto sousItems = b->XiRelationEleveSousItem()->NumerosResultatsDeLIndividu(ancien, tGI_ProfesseurHistorique);
    if (!sousItems.empty()) {
        ComPtr<IServiceRelationEleveSousItem> s;
        GetServiceRelationEleveSousItem(liste, s);
        s->ModifierIndividuTableau(sousItems, tGI_Professeur, AProfesseur, OOT_ContinuerSiErreur);
    }
    ComPtr<IServiceProfesseurHistorique> historiquesProf;
    GetServiceProfesseurHistorique(liste, historiquesProf);
    historiquesProf->Supprimer(ancien);
}

void TServiceProfesseur::Creer(const String& ANom, const String& APrenom, uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    IListeServicesInvocables* liste = GetListeProxiesServices();
    EnTransaction([&] {
        const bool ancien = b->XiProfesseurHistorique()->ChercherParNom(ANom, APrenom, true) != 0;
        TypeProfesseur p{};
        Table()->RemplirArticleDefaut(p);
        p.Nom = ANom;
        p.Prenom = APrenom;
        p.NumeroContraintes = CreerContraintes();
        CompleterAuthentifiants(p);
        Table()->VerifierReferences(&p);
        ANumeroCree = Table()->CreerArticle(p);
        ComPtr<IServiceDisponibilite> disponibilites;
        GetServiceDisponibilite(liste, disponibilites);
        disponibilites->CopierArticle(GA_Professeur, Table()->NumeroProfesseurReserve(), ANumeroCree,
                                      OOT_ContinuerSiErreur);
        ComPtr<IServiceRelationProfNiveau> niveaux;
        GetServiceRelationProfNiveau(liste, niveaux);
        niveaux->CreerDefautDuProfesseur(ANumeroCree);
        if (ancien) RestaurerDepuisHistorique(ANumeroCree, ANom, APrenom, true);
    });
}

void TServiceProfesseur::CreerAvecInfosCompletAvecAuthEtContraintesDef(
    const String& ANom,
    const String& APrenom,
    const String& AAbreviationNom,
    const String& AInfos,
    int32_t ANombreDoccurences,
    uint32_t ANumeroCivilite,
    uint32_t ANumeroDiscipline,
    const String& ANumeroIndividu,
    uint32_t ANumeroStatut,
    const TypeDuree& AQuotiteAnnuelle,
    const TypeDuree& AQuotiteService,
    const TypeDuree& AQuotiteServiceRendu,
    const TypeDuree& AMaxHeuresServices,
    bool ARemplacantPotentiel,
    uint32_t ANombreHeuresP1,
    uint32_t ADemiJourneesAbsence,
    const TDateTime& ADateNaissance,
    uint32_t ANumeroVilleNaissance,
    const String& ADiplome,
    const String& ACommentaire,
    const String& ANumeroInsee,
    const TDateTime& ADateEntreeEchelon,
    double ANoteInspection,
    uint32_t ANumeroInspecteur,
    uint32_t ANumeroMatierePref,
    uint32_t ANumeroAutorisation,
    uint32_t ANumeroCoordonnees,
    const String& ANomJeuneFille,
    uint32_t ANumeroGrade,
    uint32_t AEchelonGrade,
    uint32_t ANumeroModaliteAffectation,
    uint32_t ANumeroModaliteService,
    uint32_t ANumeroFonctionProf,
    uint32_t ANumeroNatureSupport,
    uint32_t ANumeroDisciplineRecrut,
    TypeSupport ASupport,
    const TDateTime& ADateGrade,
    const TDateTime& ADateAffectation,
    const TDateTime& ADateInspection,
    uint32_t ANumeroGeneration,
    const String& ANUMEN,
    const String& AParametresInternet,
    bool AConsultationCDTAutorisee,
    const String& ACodeProfesseur,
    const TDateTime& ADateDerniereTentativeAuthentification,
    const TypeTableauTentativeConnexionCompte& ATentativeConnexionCompteAvecEchec,
    bool ADestinataireInfosGenerales,
    bool ADestinataireInfosParent,
    uint32_t& ANumeroCree) {
    TypeProfesseur p{};
    Table()->RemplirArticleDefaut(p);
    p.Nom = ANom;
    p.Prenom = APrenom;
    p.AbreviationNom = AAbreviationNom;
    p.Infos = AInfos;
    p.NombreDOccurences = ANombreDoccurences;
    p.NumeroCivilite = ANumeroCivilite;
    p.NumeroDiscipline = ANumeroDiscipline;
    p.NumeroIndividu = ANumeroIndividu;
    p.NumeroStatut = ANumeroStatut;
    p.QuotiteAnnuelle = AQuotiteAnnuelle;
    p.QuotiteService = AQuotiteService;
    p.QuotiteServiceRendu = AQuotiteServiceRendu;
    p.MaxHeuresServices = AMaxHeuresServices;
    p.RemplacantPotentiel = ARemplacantPotentiel;
    p.NombreHeuresP1 = ANombreHeuresP1;
    p.DemiJourneesAbsence = ADemiJourneesAbsence;
    p.DateNaissance = ADateNaissance;
    p.NumeroVilleNaissance = ANumeroVilleNaissance;
    p.Diplome = ADiplome;
    p.Commentaire = ACommentaire;
    p.NumeroInsee = ANumeroInsee;
    p.DateEntreeEchelon = ADateEntreeEchelon;
    p.NoteInspection = ANoteInspection;
    p.NumeroInspecteur = ANumeroInspecteur;
    p.NumeroMatierePref = ANumeroMatierePref;
    p.NumeroAutorisation = ANumeroAutorisation;
    p.NumeroCoordonnees = ANumeroCoordonnees;
    p.NomJeuneFille = ANomJeuneFille;
    p.NumeroGrade = ANumeroGrade;
    p.EchelonGrade = AEchelonGrade;
    p.NumeroModaliteAffectation = ANumeroModaliteAffectation;
    p.NumeroModaliteService = ANumeroModaliteService;
    p.NumeroFonctionProf = ANumeroFonctionProf;
    p.NumeroNatureSupport = ANumeroNatureSupport;
    p.NumeroDisciplineRecrut = ANumeroDisciplineRecrut;
    p.Support = ASupport;
    p.DateGrade = ADateGrade;
    p.DateAffectation = ADateAffectation;
    p.DateInspection = ADateInspection;
    p.NumeroGeneration = ANumeroGeneration;
    p.NUMEN = ANUMEN;
    p.ParametresInternet = AParametresInternet;
    p.ConsultationCDTAutorisee = AConsultationCDTAutorisee;
    p.CodeProfesseur = ACodeProfesseur;
    p.DateDerniereTentativeAuthentification = ADateDerniereTentativeAuthentification;
    std::memcpy(p.TentativeConnexionCompteAvecEchec, ATentativeConnexionCompteAvecEchec.data(), sizeof p.TentativeConnexionCompteAvecEchec);
    p.DestinataireInfosGenerales = ADestinataireInfosGenerales;
    p.DestinataireInfosParent = ADestinataireInfosParent;
    EnTransaction([&] {
        VerifierModeleSansAdresseNiLoginDAutrui(*this, p.NumeroCoordonnees, {});
        p.NumeroContraintes = CreerContraintes();
        CompleterAuthentifiants(p);
        ANumeroCree = Table()->CreerArticle(p);
    });
}

// A model copied from a colleague's record names his constraints, address and login records:
// shared, a change of the one's constraints or address would be the other's, and the one's
// deletion would take them from the other. A record the teacher already owns, 0 and a record no
// row holds pass; another one is refused as a change onto it is, with "Modification impossible".
void TServiceProfesseur::VerifierModeleSansEnregistrementsDAutrui(const TypeProfesseur& AActuel,
                                                                  const TypeProfesseur& AModele) const {
    TBaseXiBrv* b = Base();
    auto pris = [](auto* ATable, uint32_t AActuelNumero, uint32_t ANouveau) {
        if (ANouveau != AActuelNumero && ATable->Existe(ANouveau) && ATable->NombreReferences(ANouveau) > 0)
            LeverModificationImpossible(ATable);
    };
    pris(b->XiContraintesProfesseur(), AActuel.NumeroContraintes, AModele.NumeroContraintes);
    pris(b->XiCoordonnees(), AActuel.NumeroCoordonnees, AModele.NumeroCoordonnees);
    pris(b->XiAuthentifiant(), AActuel.NumeroAuthentifiant, AModele.NumeroAuthentifiant);
    pris(b->XiAuthentifiant(), AActuel.NumeroAuthentifiantENT, AModele.NumeroAuthentifiantENT);
    pris(b->XiAuthentifiant(), AActuel.NumeroAuthentifiantKelvora, AModele.NumeroAuthentifiantKelvora);
    pris(b->XiAuthentifiant(), AActuel.NumeroAuthentifiantCAS, AModele.NumeroAuthentifiantCAS);
}

void TServiceProfesseur::ModifierSurModele(uint32_t ANumeroProfesseur, TypeProfesseur& AProfesseur,
                                           bool ATenterDeRestaurer) {
    EnTransaction([&] {
        VerifierModificationAutorisee(Table(), ANumeroProfesseur);
        Table()->VerifierReferences(&AProfesseur);
        VerifierModeleSansEnregistrementsDAutrui(Lire(ANumeroProfesseur), AProfesseur);
        if (ATenterDeRestaurer) RestaurerDepuisHistorique(ANumeroProfesseur, AProfesseur.Nom, AProfesseur.Prenom, false);
        AProfesseur.Ident = Lire(ANumeroProfesseur).Ident;
        Table()->ModifierArticle(ANumeroProfesseur, AProfesseur);
    });
}

void TServiceProfesseur::ModifierSurModeleAvecCoordonneesEtAuthentifiant(uint32_t ANumeroProfesseur,
                                                                         TypeProfesseur& AProfesseur,
                                                                         TypeCoordonnees& ACoordonnees,
                                                                         TypeAuthentifiant& AAuthentifiant,
                                                                         bool AActualiserDateAuthentifiant) {
    VerifierModificationAutorisee(Table(), ANumeroProfesseur);
    EnTransaction([&] {
        ModifierSurModele(ANumeroProfesseur, AProfesseur, false);
        ModifierCoordonnees(ANumeroProfesseur, ACoordonnees);
        ModifierAuthentifiant(ANumeroProfesseur, AAuthentifiant, AActualiserDateAuthentifiant);
    });
}

void TServiceProfesseur::ModifierSurModeleAvecAuthentifiant(uint32_t ANumeroProfesseur, TypeProfesseur& AProfesseur,
                                                            TypeAuthentifiant& AAuthentifiant,
                                                            bool AActualiserDateAuthentifiant) {
    VerifierModificationAutorisee(Table(), ANumeroProfesseur);
    EnTransaction([&] {
        ModifierSurModele(ANumeroProfesseur, AProfesseur, false);
        ModifierAuthentifiant(ANumeroProfesseur, AAuthentifiant, AActualiserDateAuthentifiant);
    });
}

void TServiceProfesseur::ModifierNom(uint32_t ANumeroProfesseur, const String& ANom) {
    VerifierModificationAutorisee(Table(), ANumeroProfesseur);
    EnTransaction([&] {
        TypeProfesseur p = Lire(ANumeroProfesseur);
        RestaurerDepuisHistorique(ANumeroProfesseur, ANom, p.Prenom, false);
        p.Nom = ANom;
        Table()->ModifierArticle(ANumeroProfesseur, p);
    });
}

void TServiceProfesseur::ModifierPrenom(uint32_t ANumeroProfesseur, const String& APrenom) {
    VerifierModificationAutorisee(Table(), ANumeroProfesseur);
    EnTransaction([&] {
        TypeProfesseur p = Lire(ANumeroProfesseur);
        RestaurerDepuisHistorique(ANumeroProfesseur, p.Nom, APrenom, false);
        p.Prenom = APrenom;
        Table()->ModifierArticle(ANumeroProfesseur, p);
    });
}

// The forecast assignments proposing the teacher as teacher of its discipline are reset.
void TServiceProfesseur::ModifierDiscipline(uint32_t ANumeroProfesseur, uint32_t ANumeroDiscipline) {
    VerifierModificationAutorisee(Table(), ANumeroProfesseur);
    TypeProfesseur p = Lire(ANumeroProfesseur);
    EnTransaction([&] {
        p.NumeroDiscipline = ANumeroDiscipline;
        Table()->ModifierArticle(ANumeroProfesseur, p);
        const std::vector<uint32_t> previsions =
            Base()->XiRelationProfesseurPrevisionnel()->NumerosProfesseursPrevProposesDeLaDiscipline(ANumeroProfesseur,
                                                                                                     true);
        if (previsions.empty()) return;
        ComPtr<IServiceProfesseurPrevisionnel> s;
        GetServiceProfesseurPrevisionnel(GetListeProxiesServices(), s);
        s->ModifierEtatServiceEtProfsTableau(previsions, NonAttribue, ceInconnu, 0, 0, OOT_AnnulerSiErreur);
    });
}

ComPtr<IResultat> TServiceProfesseur::ModifierDisciplineTableau(std::span<const uint32_t> ATableauProfesseurs,
                                                                uint32_t ANumeroDiscipline,
                                                                TypeOptionOperationTableau AOption) {
    return Tableau(ATableauProfesseurs, AOption, [&](uint32_t n) { ModifierDiscipline(n, ANumeroDiscipline); });
}

// A subject the teacher does not teach yet becomes its principal one.
void TServiceProfesseur::ModifierMatierePref(uint32_t ANumeroProfesseur, uint32_t ANumeroMatiere) {
    Base()->XiMatiere()->VerifierArticle(ANumeroMatiere, true);
    VerifierModificationAutorisee(Table(), ANumeroProfesseur);
    TypeProfesseur p = Lire(ANumeroProfesseur);
    EnTransaction([&] {
        p.NumeroMatierePref = ANumeroMatiere;
        Table()->ModifierArticle(ANumeroProfesseur, p);
        if (ANumeroMatiere == Base()->XiMatiere()->NumeroMatiereVide() ||
            Base()->XiRelationProfMatiere()->RelationPourMatiereEtProf(ANumeroProfesseur, ANumeroMatiere) != 0)
            return;
        ComPtr<IServiceRelationProfMatiere> s;
        GetServiceRelationProfMatiere(GetListeProxiesServices(), s);
        uint32_t lien = 0;
        s->Creer(ANumeroProfesseur, ANumeroMatiere, true, lien);
        s->ModifierMatierePrincipale(lien, true);
    });
}

ComPtr<IResultat> TServiceProfesseur::ModifierMatierePrefTableau(std::span<const uint32_t> ATableauProfesseurs,
                                                                 uint32_t ANumeroMatiere,
                                                                 TypeOptionOperationTableau AOption) {
    return Tableau(ATableauProfesseurs, AOption, [&](uint32_t n) { ModifierMatierePref(n, ANumeroMatiere); });
}

void TServiceProfesseur::AffecterAuthentifiantInitialDeGenre(uint32_t ANumeroProfesseur,
                                                             TypeGenreAuthentifiant AGenreAuthentifiant) {
    TypeProfesseur p = Lire(ANumeroProfesseur);
    VerifierAuthentifiantsDeSaPropreLigne(GenreUtilisateurProfesseur, p.Ident);
    EnTransaction([&] {
        ProvisionnerAuthentifiant(p, AGenreAuthentifiant);
        Table()->ModifierArticle(ANumeroProfesseur, p);
    });
}

// ---------------------------------------------------------------------------------------------
// Photo

void TServiceProfesseur::AffecterPhoto(uint32_t ANumeroProfesseur, TFluxSerialisable* AStream) {
    AffecterPhotoPersonne<IServiceProfesseur, TypeProfesseur>(*this, Table(), ANumeroProfesseur, u"ENSEIGNANTS", AStream);
}

void TServiceProfesseur::SupprimerPhoto(uint32_t ANumeroProfesseur) {
    SupprimerPhotoPersonne<TypeProfesseur>(*this, Table(), ANumeroProfesseur);
}

ComPtr<IResultat> TServiceProfesseur::SupprimerPhotoPourTableau(std::span<const uint32_t> ATableauProfesseurs,
                                                                TypeOptionOperationTableau AOption) {
    return Tableau(ATableauProfesseurs, AOption, [&](uint32_t n) { SupprimerPhoto(n); });
}

void TServiceProfesseur::LirePhotoProfesseur(uint32_t ANumeroProfesseur, TFluxSerialisable*& AStream) {
    LirePhotoPersonne<TypeProfesseur>(*this, Table(), ANumeroProfesseur, AStream);
}

// ---------------------------------------------------------------------------------------------
// The identity and career setters

void TServiceProfesseur::ModifierAbreviationNom(uint32_t ANumeroProfesseur, const String& AAbreviationNom) {
    ModifierChamp(ANumeroProfesseur, true, [&](TypeProfesseur& p) { p.AbreviationNom = AAbreviationNom; });
}
ComPtr<IResultat> TServiceProfesseur::ModifierAbreviationNomTableau(std::span<const uint32_t> ATableauProfesseurs, const String& AAbreviationNom, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauProfesseurs, AOption, [&](uint32_t n) { ModifierAbreviationNom(n, AAbreviationNom); });
}
void TServiceProfesseur::ModifierInfos(uint32_t ANumeroProfesseur, const String& AInfos) {
    ModifierChamp(ANumeroProfesseur, true, [&](TypeProfesseur& p) { p.Infos = AInfos; });
}
ComPtr<IResultat> TServiceProfesseur::ModifierInfosTableau(std::span<const uint32_t> ATableauProfesseurs, const String& AInfos, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauProfesseurs, AOption, [&](uint32_t n) { ModifierInfos(n, AInfos); });
}
void TServiceProfesseur::ModifierCivilite(uint32_t ANumeroProfesseur, uint32_t ANumeroCivilite) {
    Base()->XiCivilite()->VerifierArticle(ANumeroCivilite, true);
    ModifierChamp(ANumeroProfesseur, true, [&](TypeProfesseur& p) { p.NumeroCivilite = ANumeroCivilite; });
}
ComPtr<IResultat> TServiceProfesseur::ModifierCiviliteTableau(std::span<const uint32_t> ATableauProfesseurs, uint32_t ANumeroCivilite, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauProfesseurs, AOption, [&](uint32_t n) { ModifierCivilite(n, ANumeroCivilite); });
}
void TServiceProfesseur::ModifierStatut(uint32_t ANumeroProfesseur, uint32_t ANumeroStatut) {
    Base()->XiStatut()->VerifierArticle(ANumeroStatut, false);
    ModifierChamp(ANumeroProfesseur, true, [&](TypeProfesseur& p) { p.NumeroStatut = ANumeroStatut; });
}
ComPtr<IResultat> TServiceProfesseur::ModifierStatutTableau(std::span<const uint32_t> ATableauProfesseurs, uint32_t ANumeroStatut, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauProfesseurs, AOption, [&](uint32_t n) { ModifierStatut(n, ANumeroStatut); });
}
void TServiceProfesseur::ModifierSallePreferentielle(uint32_t ANumeroProfesseur, uint32_t ANumeroSallePreferentielle) {
    Base()->XiSalle()->VerifierArticle(ANumeroSallePreferentielle, true);
    ModifierChamp(ANumeroProfesseur, true, [&](TypeProfesseur& p) { p.NumeroSallePreferentielle = ANumeroSallePreferentielle; });
}
ComPtr<IResultat> TServiceProfesseur::ModifierSallePreferentielleTableau(std::span<const uint32_t> ATableauProfesseurs, uint32_t ASallePreferentielle, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauProfesseurs, AOption, [&](uint32_t n) { ModifierSallePreferentielle(n, ASallePreferentielle); });
}
void TServiceProfesseur::ModifierRemplacantPotentiel(uint32_t ANumeroProfesseur, bool ARemplacantPotentiel) {
    ModifierChamp(ANumeroProfesseur, true, [&](TypeProfesseur& p) { p.RemplacantPotentiel = ARemplacantPotentiel; });
}
ComPtr<IResultat> TServiceProfesseur::ModifierRemplacantPotentielTableau(std::span<const uint32_t> ATableauProfesseurs, bool ARemplacantPotentiel, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauProfesseurs, AOption, [&](uint32_t n) { ModifierRemplacantPotentiel(n, ARemplacantPotentiel); });
}
void TServiceProfesseur::ModifierNombreHeuresP1(uint32_t ANumeroProfesseur, uint32_t ANombreHeuresP1) {
    ModifierChamp(ANumeroProfesseur, true, [&](TypeProfesseur& p) { p.NombreHeuresP1 = ANombreHeuresP1; });
}
ComPtr<IResultat> TServiceProfesseur::ModifierNombreHeuresP1Tableau(std::span<const uint32_t> ATableauProfesseurs, uint32_t ANombreHeuresP1, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauProfesseurs, AOption, [&](uint32_t n) { ModifierNombreHeuresP1(n, ANombreHeuresP1); });
}
void TServiceProfesseur::ModifierDateNaissance(uint32_t ANumeroProfesseur, const TDateTime& ADateNaissance) {
    ModifierChamp(ANumeroProfesseur, true, [&](TypeProfesseur& p) { p.DateNaissance = ADateNaissance; });
}
void TServiceProfesseur::ModifierVilleNaissance(uint32_t ANumeroProfesseur, uint32_t ANumeroVilleNaissance) {
    ModifierChamp(ANumeroProfesseur, true, [&](TypeProfesseur& p) { p.NumeroVilleNaissance = ANumeroVilleNaissance; });
}
ComPtr<IResultat> TServiceProfesseur::ModifierVilleNaissanceTableau(std::span<const uint32_t> ATableauProfesseur, uint32_t ANumeroVilleNaissance, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauProfesseur, AOption, [&](uint32_t n) { ModifierVilleNaissance(n, ANumeroVilleNaissance); });
}
void TServiceProfesseur::ModifierDiplome(uint32_t ANumeroProfesseur, const String& ADiplome) {
    ModifierChamp(ANumeroProfesseur, true, [&](TypeProfesseur& p) { p.Diplome = ADiplome; });
}
ComPtr<IResultat> TServiceProfesseur::ModifierDiplomeTableau(std::span<const uint32_t> ATableauProfesseur, const String& ADiplome, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauProfesseur, AOption, [&](uint32_t n) { ModifierDiplome(n, ADiplome); });
}
void TServiceProfesseur::ModifierCommentaire(uint32_t ANumeroProfesseur, const String& ACommentaire) {
    ModifierChamp(ANumeroProfesseur, true, [&](TypeProfesseur& p) { p.Commentaire = ACommentaire; });
}
void TServiceProfesseur::ModifierDateEntreeEchelon(uint32_t ANumeroProfesseur, const TDateTime& ADateEntreeEchelon) {
    ModifierChamp(ANumeroProfesseur, true, [&](TypeProfesseur& p) { p.DateEntreeEchelon = ADateEntreeEchelon; });
}
ComPtr<IResultat> TServiceProfesseur::ModifierDateEntreeEchelonTableau(std::span<const uint32_t> ATableauProfesseur, const TDateTime& ADateEntreeEchelon, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauProfesseur, AOption, [&](uint32_t n) { ModifierDateEntreeEchelon(n, ADateEntreeEchelon); });
}
void TServiceProfesseur::ModifierNoteInspection(uint32_t ANumeroProfesseur, double ANoteInspection) {
    ModifierChamp(ANumeroProfesseur, true, [&](TypeProfesseur& p) { p.NoteInspection = ANoteInspection; });
}
void TServiceProfesseur::ModifierInspecteur(uint32_t ANumeroProfesseur, uint32_t ANumeroInspecteur) {
    Base()->XiInspecteurPedagogique()->VerifierArticle(ANumeroInspecteur, true);
    ModifierChamp(ANumeroProfesseur, true, [&](TypeProfesseur& p) { p.NumeroInspecteur = ANumeroInspecteur; });
}
void TServiceProfesseur::ModifierNumeroInsee(uint32_t ANumeroProfesseur, const String& AInsee) {
    ModifierChamp(ANumeroProfesseur, true, [&](TypeProfesseur& p) { p.NumeroInsee = AInsee; });
}
void TServiceProfesseur::ModifierAutorisation(uint32_t ANumeroProfesseur, uint32_t ANumeroAutorisation) {
    Base()->XiAutorisationProfesseur()->VerifierArticle(ANumeroAutorisation, true);
    ModifierChamp(ANumeroProfesseur, false, [&](TypeProfesseur& p) { p.NumeroAutorisation = ANumeroAutorisation; });
}
ComPtr<IResultat> TServiceProfesseur::ModifierAutorisationTableau(std::span<const uint32_t> ATableauProfesseurs, uint32_t ANumeroAutorisationProfesseur, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauProfesseurs, AOption, [&](uint32_t n) { ModifierAutorisation(n, ANumeroAutorisationProfesseur); });
}
void TServiceProfesseur::ModifierNomJeuneFille(uint32_t ANumeroProfesseur, const String& ANomJeuneFille) {
    ModifierChamp(ANumeroProfesseur, true, [&](TypeProfesseur& p) { p.NomJeuneFille = ANomJeuneFille; });
}
void TServiceProfesseur::ModifierGrade(uint32_t ANumeroProfesseur, uint32_t ANumeroGrade) {
    ModifierChamp(ANumeroProfesseur, true, [&](TypeProfesseur& p) { p.NumeroGrade = ANumeroGrade; });
}
ComPtr<IResultat> TServiceProfesseur::ModifierGradeTableau(std::span<const uint32_t> ATableauProfesseurs, uint32_t ANumeroGrade, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauProfesseurs, AOption, [&](uint32_t n) { ModifierGrade(n, ANumeroGrade); });
}
void TServiceProfesseur::ModifierEchelonGrade(uint32_t ANumeroProfesseur, uint32_t AEchelonGrade) {
    ModifierChamp(ANumeroProfesseur, true, [&](TypeProfesseur& p) { p.EchelonGrade = AEchelonGrade; });
}
ComPtr<IResultat> TServiceProfesseur::ModifierEchelonGradeTableau(std::span<const uint32_t> ATableauProfesseurs, uint32_t AEchelonGrade, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauProfesseurs, AOption, [&](uint32_t n) { ModifierEchelonGrade(n, AEchelonGrade); });
}
void TServiceProfesseur::ModifierModaliteAffectation(uint32_t ANumeroProfesseur, uint32_t ANumeroModaliteAffectation) {
    Base()->XiModaliteAffectation()->VerifierArticle(ANumeroModaliteAffectation, true);
    ModifierChamp(ANumeroProfesseur, true, [&](TypeProfesseur& p) { p.NumeroModaliteAffectation = ANumeroModaliteAffectation; });
}
ComPtr<IResultat> TServiceProfesseur::ModifierModaliteAffectationTableau(std::span<const uint32_t> ATableauProfesseurs, uint32_t ANumeroModaliteAffectation, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauProfesseurs, AOption, [&](uint32_t n) { ModifierModaliteAffectation(n, ANumeroModaliteAffectation); });
}
void TServiceProfesseur::ModifierModaliteService(uint32_t ANumeroProfesseur, uint32_t ANumeroModaliteService) {
    Base()->XiModaliteService()->VerifierArticle(ANumeroModaliteService, true);
    ModifierChamp(ANumeroProfesseur, true, [&](TypeProfesseur& p) { p.NumeroModaliteService = ANumeroModaliteService; });
}
ComPtr<IResultat> TServiceProfesseur::ModifierModaliteServiceTableau(std::span<const uint32_t> ATableauProfesseurs, uint32_t ANumeroModaliteService, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauProfesseurs, AOption, [&](uint32_t n) { ModifierModaliteService(n, ANumeroModaliteService); });
}
void TServiceProfesseur::ModifierFonctionProf(uint32_t ANumeroProfesseur, uint32_t ANumeroFonctionProf) {
    Base()->XiFonctionProf()->VerifierArticle(ANumeroFonctionProf, true);
    ModifierChamp(ANumeroProfesseur, true, [&](TypeProfesseur& p) { p.NumeroFonctionProf = ANumeroFonctionProf; });
}
ComPtr<IResultat> TServiceProfesseur::ModifierFonctionProfTableau(std::span<const uint32_t> ATableauProfesseurs, uint32_t ANumeroFonctionProf, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauProfesseurs, AOption, [&](uint32_t n) { ModifierFonctionProf(n, ANumeroFonctionProf); });
}
void TServiceProfesseur::ModifierNatureSupport(uint32_t ANumeroProfesseur, uint32_t ANumeroNatureSupport) {
    Base()->XiNatureSupport()->VerifierArticle(ANumeroNatureSupport, true);
    ModifierChamp(ANumeroProfesseur, true, [&](TypeProfesseur& p) { p.NumeroNatureSupport = ANumeroNatureSupport; });
}
ComPtr<IResultat> TServiceProfesseur::ModifierNatureSupportTableau(std::span<const uint32_t> ATableauProfesseurs, uint32_t ANumeroNatureSupport, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauProfesseurs, AOption, [&](uint32_t n) { ModifierNatureSupport(n, ANumeroNatureSupport); });
}
void TServiceProfesseur::ModifierDisciplineRecrut(uint32_t ANumeroProfesseur, uint32_t ANumeroDisciplineRecrut) {
    Base()->XiDiscipline()->VerifierArticle(ANumeroDisciplineRecrut, true);
    ModifierChamp(ANumeroProfesseur, true, [&](TypeProfesseur& p) { p.NumeroDisciplineRecrut = ANumeroDisciplineRecrut; });
}
ComPtr<IResultat> TServiceProfesseur::ModifierDisciplineRecrutTableau(std::span<const uint32_t> ATableauProfesseurs, uint32_t ANumeroDisciplineRecrut, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauProfesseurs, AOption, [&](uint32_t n) { ModifierDisciplineRecrut(n, ANumeroDisciplineRecrut); });
}
void TServiceProfesseur::ModifierSupport(uint32_t ANumeroProfesseur, TypeSupport ASupport) {
    ModifierChamp(ANumeroProfesseur, true, [&](TypeProfesseur& p) { p.Support = ASupport; });
}
ComPtr<IResultat> TServiceProfesseur::ModifierSupportTableau(std::span<const uint32_t> ATableauProfesseurs, TypeSupport ASupport, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauProfesseurs, AOption, [&](uint32_t n) { ModifierSupport(n, ASupport); });
}
void TServiceProfesseur::ModifierDateGrade(uint32_t ANumeroProfesseur, const TDateTime& ADateGrade) {
    ModifierChamp(ANumeroProfesseur, true, [&](TypeProfesseur& p) { p.DateGrade = ADateGrade; });
}
ComPtr<IResultat> TServiceProfesseur::ModifierDateGradeTableau(std::span<const uint32_t> ATableauProfesseurs, const TDateTime& ADateGrade, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauProfesseurs, AOption, [&](uint32_t n) { ModifierDateGrade(n, ADateGrade); });
}
void TServiceProfesseur::ModifierDateAffectation(uint32_t ANumeroProfesseur, const TDateTime& ADateAffectation) {
    ModifierChamp(ANumeroProfesseur, true, [&](TypeProfesseur& p) { p.DateAffectation = ADateAffectation; });
}
ComPtr<IResultat> TServiceProfesseur::ModifierDateAffectationTableau(std::span<const uint32_t> ATableauProfesseurs, const TDateTime& ADateAffectation, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauProfesseurs, AOption, [&](uint32_t n) { ModifierDateAffectation(n, ADateAffectation); });
}
void TServiceProfesseur::ModifierDateInspection(uint32_t ANumeroProfesseur, const TDateTime& ADateInspection) {
    ModifierChamp(ANumeroProfesseur, true, [&](TypeProfesseur& p) { p.DateInspection = ADateInspection; });
}
ComPtr<IResultat> TServiceProfesseur::ModifierDateInspectionTableau(std::span<const uint32_t> ATableauProfesseurs, const TDateTime& ADateInspection, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauProfesseurs, AOption, [&](uint32_t n) { ModifierDateInspection(n, ADateInspection); });
}
void TServiceProfesseur::ModifierNumeroGeneration(uint32_t ANumeroProfesseur, uint32_t ANumeroGeneration) {
    ModifierChamp(ANumeroProfesseur, false, [&](TypeProfesseur& p) { p.NumeroGeneration = ANumeroGeneration; });
}
ComPtr<IResultat> TServiceProfesseur::ModifierNumeroGenerationTableau(std::span<const uint32_t> ATableauProfesseurs, uint32_t ANumeroGeneration, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauProfesseurs, AOption, [&](uint32_t n) { ModifierNumeroGeneration(n, ANumeroGeneration); });
}
void TServiceProfesseur::ModifierNUMEN(uint32_t ANumeroProfesseur, const String& ANUMEN) {
    ModifierChamp(ANumeroProfesseur, true, [&](TypeProfesseur& p) { p.NUMEN = ANUMEN; });
}
void TServiceProfesseur::ModifierAutorisationConsultationCDT(uint32_t ANumeroProfesseur, bool AAutoriser) {
    ModifierChamp(ANumeroProfesseur, false, [&](TypeProfesseur& p) { p.ConsultationCDTAutorisee = AAutoriser; });
}
ComPtr<IResultat> TServiceProfesseur::ModifierAutorisationConsultationCDTTableau(std::span<const uint32_t> ATableauProfesseurs, bool AAutoriser, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauProfesseurs, AOption, [&](uint32_t n) { ModifierAutorisationConsultationCDT(n, AAutoriser); });
}
void TServiceProfesseur::ModifierDestinataireInfosGenerales(uint32_t ANumeroProfesseur, bool ADestinataireInfosGenerales) {
    ModifierChamp(ANumeroProfesseur, true, [&](TypeProfesseur& p) { p.DestinataireInfosGenerales = ADestinataireInfosGenerales; });
}
ComPtr<IResultat> TServiceProfesseur::ModifierDestinataireInfosGeneralesTableau(std::span<const uint32_t> ATableauProfesseurs, bool ADestinataireInfosGenerales, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauProfesseurs, AOption, [&](uint32_t n) { ModifierDestinataireInfosGenerales(n, ADestinataireInfosGenerales); });
}
void TServiceProfesseur::ModifierDestinataireInfosParent(uint32_t ANumeroProfesseur, bool ADestinataireInfosParent) {
    ModifierChamp(ANumeroProfesseur, true, [&](TypeProfesseur& p) { p.DestinataireInfosParent = ADestinataireInfosParent; });
}
ComPtr<IResultat> TServiceProfesseur::ModifierDestinataireInfosParentTableau(std::span<const uint32_t> ATableauProfesseurs, bool ADestinataireInfosParent, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauProfesseurs, AOption, [&](uint32_t n) { ModifierDestinataireInfosParent(n, ADestinataireInfosParent); });
}

