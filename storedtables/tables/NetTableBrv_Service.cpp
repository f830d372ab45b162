#include "storedtables/tables/NetTableBrv_Service.h"

#include "data/persistence/NetBase.h"
#include "data/persistence/Rapport.h"
#include "foundation/rtl/Format.h"
#include "foundation/serialisation/Erreur.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_DisciplineGEP.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_ModaliteGEP.h"
#include "tables/mirrors/TableBrv_ProfesseurGEP.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/timetable/TableBrv_AlignementMatierePrevisionnel.h"
#include "tables/timetable/TableBrv_ClassePrev.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_SousMatiere.h"
#include "tables/timetable/TableBrv_SurMatiere.h"

TLX_CLASS_IMPL(TNetService)
TLX_CLASS_IMPL(TNetServiceVRTAvantBrivel)
TLX_CLASS_IMPL(TNetServiceGEP)
TLX_CLASS_IMPL(TNetServiceGEPTlxAvantBrivel)
TLX_CLASS_IMPL(TNetServiceGEPTlxAvant1600)
TLX_CLASS_IMPL(TNetServicePrevisionnel)
TLX_CLASS_IMPL(TNetServicePrevisionnelTlxAvant1600)

// Teaching services ------------------------------------------------------------------------------

namespace {

TXiClientServeur_* TableMatiereDuService(TNetXi* ANetTable, bool AEstService) {
    return AEstService ? static_cast<TXiClientServeur_*>(TableDeBase<TXiMatiere>(ANetTable))
                       : static_cast<TXiClientServeur_*>(TableDeBase<TXiSousMatiere>(ANetTable));
}

// What both layouts read alike: everything but whether the service comes from co-teaching.
template <class TypeNet>
void ServiceVersArticle(TNetXi* ANetTable, const TypeNet& S, TypeService& A, ComPtr<IResultat>& E) {
    A.Ident = S.Ident;
    A.GenreService = S.EstService ? GS_Matiere : GS_SousMatiere;
    A.AfficherSurMatiere = S.AfficherSurMatiere;
    A.AfficherSousMatiere = S.AfficherSousMatiere;
    A.AfficherMoyenneSousMatiere = S.AfficherMoyenneSousMatiere;
    A.AfficherProfResponsable = S.AfficherProfResponsable;
    A.AfficherProfSousMatiere = S.AfficherProfSousMatiere;
    A.AfficherToutProfSurLigneResponsable = S.AfficherToutProfSurLigneResponsable;
    A.AfficherMatiereProfSurMemeLigne = S.AfficherMatiereProfSurMemeLigne;
    A.AfficherMatiereSousService = S.AfficherMatiereSousService;
    A.AvecMoyenneMatiere = S.AvecMoyenneMatiere;
    A.AfficherMoyenneRegroupement = S.AfficherMoyenneRegroupement;
    A.AppreciationParSousService = S.AppreciationParSousService;
    A.Facultatif = S.Facultatif;
    A.EstPersonnalise = S.EstPersonnalise;
    A.Visible = true;
    A.IdentServicePere = S.IdentServicePere;
    A.IdentServiceRattachement = S.IdentServiceRattachement;
    A.NumeroSurMatiere = LireReference(ANetTable, TableDeBase<TXiSurMatiere>(ANetTable), S.IdentSurMatiere, false, E);
    A.NumeroProfesseur = LireReference(ANetTable, TableDeBase<TXiProfesseur>(ANetTable), S.IdentProfesseur, true, E);
    // A service has a class or a group.
    A.NumeroClasse = LireReference(ANetTable, TableDeBase<TXiClasse>(ANetTable), S.IdentClasse, S.IdentGroupe == 0, E);
    A.NumeroGroupe = LireReference(ANetTable, TableDeBase<TXiGroupe>(ANetTable), S.IdentGroupe, S.IdentClasse == 0, E);
    A.NumeroMatiere = LireReference(ANetTable, TableMatiereDuService(ANetTable, S.EstService), S.IdentMatiere, true, E);
    A.OrdreRegroupement = S.OrdreRegroupement;
    A.OrdreDansRegroupement = S.OrdreDansRegroupement;
    A.OrdreDansReleve = S.OrdreDansReleve;
    A.VolumeHoraire = S.VolumeHoraire;
    A.EstEnCoEnseignement = S.EstEnCoEnseignement;
    A.VisibleDansReleve = S.VisibleDansReleve;
}

constexpr const char16_t* SLibelleCoEnseignementIntrouvable =
    u"Libellé introuvable pour le co-enseignement du service (IDENT = %d)";

} // namespace

void TNetService::StockeVersArticle(const TypeNetService& AStocke, TypeService& AArticle, uint8_t,
                                    ComPtr<IResultat>& AErreur) {
    ServiceVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.EstIssuDeCoEnseignement = AStocke.EstIssuDeCoEnseignement;
}

void TNetService::ArticleVersStocke(const TypeService& A, TypeNetService& S, uint8_t, uint32_t,
                                    ComPtr<IResultat>& E) {
    S = TypeNetService{};
    S.Ident = A.Ident;
    S.EstService = A.GenreService == GS_Matiere;
    S.AfficherSurMatiere = A.AfficherSurMatiere;
    S.AfficherSousMatiere = A.AfficherSousMatiere;
    S.AfficherMoyenneSousMatiere = A.AfficherMoyenneSousMatiere;
    S.AfficherProfResponsable = A.AfficherProfResponsable;
    S.AfficherProfSousMatiere = A.AfficherProfSousMatiere;
    S.AfficherToutProfSurLigneResponsable = A.AfficherToutProfSurLigneResponsable;
    S.AfficherMatiereProfSurMemeLigne = A.AfficherMatiereProfSurMemeLigne;
    S.AfficherMatiereSousService = A.AfficherMatiereSousService;
    S.AvecMoyenneMatiere = A.AvecMoyenneMatiere;
    S.AfficherMoyenneRegroupement = A.AfficherMoyenneRegroupement;
    S.AppreciationParSousService = A.AppreciationParSousService;
    S.Facultatif = A.Facultatif;
    S.EstPersonnalise = A.EstPersonnalise;
    S.IdentServicePere = A.IdentServicePere;
    S.IdentServiceRattachement = A.IdentServiceRattachement;
    S.IdentSurMatiere = EcrireReference(Net(), TableDeBase<TXiSurMatiere>(Net()), A.NumeroSurMatiere, false, E);
    S.IdentMatiere = EcrireReference(Net(), TableMatiereDuService(Net(), S.EstService), A.NumeroMatiere, true, E);
    S.IdentProfesseur = EcrireReference(Net(), TableDeBase<TXiProfesseur>(Net()), A.NumeroProfesseur, true, E);
    S.IdentClasse = EcrireReference(Net(), TableDeBase<TXiClasse>(Net()), A.NumeroClasse, A.NumeroGroupe == 0, E);
    S.IdentGroupe = EcrireReference(Net(), TableDeBase<TXiGroupe>(Net()), A.NumeroGroupe, A.NumeroClasse == 0, E);
    S.IdentRelationMatiereMEFGEP = 0;
    S.OrdreRegroupement = A.OrdreRegroupement;
    S.OrdreDansRegroupement = A.OrdreDansRegroupement;
    S.OrdreDansReleve = A.OrdreDansReleve;
    S.VolumeHoraire = A.VolumeHoraire;
    S.EstEnCoEnseignement = A.EstEnCoEnseignement;
    S.EstIssuDeCoEnseignement = A.EstIssuDeCoEnseignement;
    S.VisibleDansReleve = A.VisibleDansReleve;
}

void TNetServiceVRTAvantBrivel::StockeVersArticle(const TypeNetServiceVRTAvantBrivel& AStocke,
                                                  TypeService& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    ServiceVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.EstIssuDeCoEnseignement = false;
    if (AStocke.EstService) return;
    // A father may be stored after its sons: while a section is read, wait for its end.
    if (FLectureSection)
        FIdentsSousServicesLus.push_back(AStocke.Ident);
    else
        AArticle.EstIssuDeCoEnseignement = IssuDeCoEnseignement(AArticle, AErreur);
}

bool TNetServiceVRTAvantBrivel::IssuDeCoEnseignement(const TypeService& AService, ComPtr<IResultat>& AErreur) {
    auto* services = dynamic_cast<TXiService*>(Table());
    if (!services) return false;
    const uint32_t pere = LireReference(Net(), services, AService.IdentServicePere, true, AErreur);
    if (pere == 0) return false;
    const TypeService& lePere = services->GetArticleExistant(pere)->Contenu();
    if (!lePere.EstEnCoEnseignement) return false;
    auto* sousMatieres = TableDeBase<TXiSousMatiere>(Net());
    auto* matieres = TableDeBase<TXiMatiere>(Net());
    TArticle<TypeSousMatiere>* sousMatiere = nullptr;
    TArticle<TypeMatiere>* matiere = nullptr;
    if (sousMatieres && matieres && sousMatieres->TryGetArticle(AService.NumeroMatiere, sousMatiere) &&
        matieres->TryGetArticle(lePere.NumeroMatiere, matiere))
        return sousMatiere->Contenu().Libelle == matiere->Contenu().Libelle;
    ErreurDeserialisationNet(Net(), AErreur, Format(SLibelleCoEnseignementIntrouvable, int32_t(AService.Ident)));
    return false;
}

void TNetServiceVRTAvantBrivel::LireDonnees(IFormatter* AFormateur, ComPtr<IResultat>& AResultat) {
    FIdentsSousServicesLus.clear();
    FLectureSection = true;
    try {
        TNetServiceVRTAvantBrivel_Base::LireDonnees(AFormateur, AResultat);
    } catch (...) {
        FLectureSection = false;
        throw;
    }
    FLectureSection = false;
    std::vector<uint32_t> idents;
    idents.swap(FIdentsSousServicesLus);
    auto* services = dynamic_cast<TXiService*>(Table());
    if (!services) return;
    const String titre = Format(netxi_messages::SLireDonneeErreurChargement, NomDonnee());
    const String titreArticle = Format(netxi_messages::SErreurConvertion, NomDonnee());
    for (uint32_t ident : idents) {
        const uint32_t numero = services->NumeroDeIdent(ident);
        TypeService service;
        if (numero == 0 || !services->TryLireArticle(numero, service)) continue; // dropped while read
        ComPtr<IResultat> erreur;
        const bool issu = IssuDeCoEnseignement(service, erreur);
        if (issu != service.EstIssuDeCoEnseignement) {
            service.EstIssuDeCoEnseignement = issu;
            services->ModifierArticleSansControle(numero, service);
        }
        if (erreur) {
            ComPtr<IResultat> article;
            AjouterResultatSous(article, erreur.get(), titreArticle);
            AjouterResultatSous(AResultat, article.get(), titre);
        }
    }
}

TNetXi* TInstanciateurService::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {20}) ? &TNetServiceVRTAvantBrivel::ClassInfo
                                                                      : &TNetService::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiService>(), u"SERVICE", {});
}

// Administration services ----------------------------------------------------------------------

namespace {

TXiClientServeur_* TableGroupeServiceGEP(TNetXi* ANetTable, bool AEstGroupe) {
    return AEstGroupe ? static_cast<TXiClientServeur_*>(TableDeBase<TXiGroupeGEP>(ANetTable))
                      : static_cast<TXiClientServeur_*>(TableDeBase<TXiDivisionGEP>(ANetTable));
}

template <class TypeNet>
void ServiceGEPVersArticle(TNetXi* ANetTable, const TypeNet& S, uint32_t AIdentEtablissement, TypeServiceGEP& A,
                           ComPtr<IResultat>& E) {
    A.Ident = S.Ident;
    DefinirServiceGEPEstGroupe(A, S.TypeGroupe);
    A.Matricule = TexteStocke(S.Matricule);
    A.NumeroAgent = TexteStocke(S.NumeroAgent);
    A.NumeroModalite = LireReference(ANetTable, TableDeBase<TXiModaliteGEP>(ANetTable), S.IdentModalite, true, E);
    A.NumeroMatiere = LireReference(ANetTable, TableDeBase<TXiMatiereGEP>(ANetTable), S.IdentMatiere, true, E);
    A.NumeroProfesseur =
        LireReference(ANetTable, TableDeBase<TXiProfesseurGEP>(ANetTable), S.IdentProfesseur, false, E);
    A.NumeroGroupe = LireReference(ANetTable, TableGroupeServiceGEP(ANetTable, S.TypeGroupe), S.IdentGroupe, true, E);
    A.NumeroDiscipline =
        LireReference(ANetTable, TableDeBase<TXiDisciplineGEP>(ANetTable), S.IdentDiscipline, false, E);
    A.DureeEnseignee = S.DureeEnseignee;
    A.DureeEnseignementGroupe = S.DureeEnseignementGroupe;
    A.DureeCoursPlaces = S.DureeCoursPlaces;
    A.DureePonderee = S.DureePonderee;
    A.ModaliteDElection = S.ModaliteDElection;
    A.Traite = S.Traite;
    A.NumeroEtablissement =
        LireReference(ANetTable, TableDeBase<TXiEtablissementBase>(ANetTable), AIdentEtablissement, true, E);
}

} // namespace

void TNetServiceGEP::StockeVersArticle(const TypeNetServiceGEP& AStocke, TypeServiceGEP& AArticle, uint8_t,
                                       ComPtr<IResultat>& AErreur) {
    ServiceGEPVersArticle(Net(), AStocke, AStocke.IdentEtablissement, AArticle, AErreur);
}

void TNetServiceGEP::ArticleVersStocke(const TypeServiceGEP& A, TypeNetServiceGEP& S, uint8_t, uint32_t,
                                       ComPtr<IResultat>& E) {
    S = TypeNetServiceGEP{};
    S.Ident = A.Ident;
    S.TypeGroupe = ServiceGEPEstGroupe(A);
    S.Matricule = A.Matricule;
    S.NumeroAgent = A.NumeroAgent;
    S.IdentModalite = EcrireReference(Net(), TableDeBase<TXiModaliteGEP>(Net()), A.NumeroModalite, true, E);
    S.IdentMatiere = EcrireReference(Net(), TableDeBase<TXiMatiereGEP>(Net()), A.NumeroMatiere, true, E);
    S.IdentProfesseur = EcrireReference(Net(), TableDeBase<TXiProfesseurGEP>(Net()), A.NumeroProfesseur, false, E);
    S.IdentGroupe = EcrireReference(Net(), TableGroupeServiceGEP(Net(), S.TypeGroupe), A.NumeroGroupe, true, E);
    S.IdentDiscipline = EcrireReference(Net(), TableDeBase<TXiDisciplineGEP>(Net()), A.NumeroDiscipline, false, E);
    S.DureeEnseignee = A.DureeEnseignee;
    S.DureeEnseignementGroupe = A.DureeEnseignementGroupe;
    S.DureeCoursPlaces = A.DureeCoursPlaces;
    S.DureePonderee = A.DureePonderee;
    S.ModaliteDElection = A.ModaliteDElection;
    S.Traite = A.Traite;
    S.IdentEtablissement =
        EcrireReference(Net(), TableDeBase<TXiEtablissementBase>(Net()), A.NumeroEtablissement, true, E);
}

void TNetServiceGEPTlxAvantBrivel::StockeVersArticle(const TypeNetServiceGEPTlxAvantBrivel& AStocke,
                                                     TypeServiceGEP& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    ServiceGEPVersArticle(Net(), AStocke, AStocke.IdentEtablissement, AArticle, AErreur);
}

void TNetServiceGEPTlxAvant1600::StockeVersArticle(const TypeNetServiceGEPTlxAvantBrivel& AStocke,
                                                   TypeServiceGEP& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    ServiceGEPVersArticle(Net(), AStocke,
                          TranslaterLecture(Net(), u"SuppressionEtablissementTLXAvantBrivel", AStocke.IdentEtablissement),
                          AArticle, AErreur);
    // Those bases kept a discipline without code where they had none.
    auto* disciplines = TableDeBase<TXiDisciplineGEP>(Net());
    TArticle<TypeDisciplineGEP>* discipline = nullptr;
    if (disciplines && disciplines->TryGetArticle(AArticle.NumeroDiscipline, discipline) &&
        discipline->Contenu().Nom.empty())
        AArticle.NumeroDiscipline = 0;
}

TNetXi* TInstanciateurServiceGEP::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetServiceGEP::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {16}))
        classe = &TNetServiceGEPTlxAvant1600::ClassInfo;
    else if (base.ProduitAvant(PVQ_TLX, {20}))
        classe = &TNetServiceGEPTlxAvantBrivel::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiServiceGEP>(), u"SERVICEGEP",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}

// Forecast services --------------------------------------------------------------------------

void ServicePrevisionnelApresCreationArticle(TNetXi* ANetTable, uint32_t ANumero, ComPtr<IResultat>&) {
    auto* services = dynamic_cast<TXiServicePrevisionnel*>(ANetTable->Table());
    TypeServicePrevisionnel ligne;
    // A father without a father of its own is a root: its own father. One that has a father
    // (a father under a grouping, changed by a command replayed from the journal) keeps it.
    if (!services || !services->TryLireArticle(ANumero, ligne) || !ligne.EstPere) return;
    if (ligne.NumeroServicePere != 0) return;
    ligne.NumeroServicePere = ANumero;
    services->ModifierArticleSansControle(ANumero, ligne);
}

namespace {

template <class TypeNet>
void ServicePrevisionnelVersArticle(TNetXi* ANetTable, const TypeNet& S, bool APereDuFichier, bool ADisciplineObligatoire,
                                    TypeServicePrevisionnel& A, ComPtr<IResultat>& E) {
    A.Ident = S.Ident;
    A.EstPere = S.EstPere;
    A.EstRegroupement = S.EstRegroupement;
    A.Desactive = S.Desactive;
    A.NombreDeFils = S.NombreDeFils;
    if (APereDuFichier) {
        A.NumeroServicePere = LireReference(ANetTable, ANetTable->Table(), S.IdentServicePere, false, E);
    } else {
        A.EstPere = true;
        A.NumeroServicePere = 0;
    }
    A.Effectif = S.Effectif;
    A.DureeClasse = S.DureeClasse;
    A.DureeDedoublee = S.DureeDedoublee;
    A.DureeReduite = S.DureeReduite;
    A.ModaliteDElection = S.ModaliteDElection;
    A.CreationManuelle = S.CreationManuelle;
    A.NumeroAlignementMatiere = LireReference(ANetTable, TableDeBase<TXiAlignementMatierePrevisionnel>(ANetTable),
                                              S.IdentAlignementMatiere, false, E);
    A.NumeroDiscipline =
        LireReference(ANetTable, TableDeBase<TXiDiscipline>(ANetTable), S.IdentDiscipline, ADisciplineObligatoire, E);
    A.NumeroClassePrev = LireReference(ANetTable, TableDeBase<TXiClassePrev>(ANetTable), S.IdentClassePrev, true, E);
    A.NumeroMatiere = LireReference(ANetTable, TableDeBase<TXiMatiere>(ANetTable), S.IdentMatiere, true, E);
    A.NumeroPonderation =
        LireReference(ANetTable, TableDeBase<TXiPonderation>(ANetTable), S.IdentPonderation, false, E);
}

} // namespace

void TNetServicePrevisionnel::StockeVersArticle(const TypeNetServicePrevisionnel& AStocke,
                                                TypeServicePrevisionnel& AArticle, uint8_t AAction,
                                                ComPtr<IResultat>& AErreur) {
    const bool chargement = EtatInclus(etats_netbase::LectureDonnees) && AAction == 0;
    ServicePrevisionnelVersArticle(Net(), AStocke, !chargement, false, AArticle, AErreur);
    if (chargement) PereCharge(AStocke, AArticle);
}

void TNetServicePrevisionnel::PereCharge(const TypeNetServicePrevisionnel& AStocke, TypeServicePrevisionnel& AArticle) {
    // Left a father with father 0: a root, its own father once created.
    if (AStocke.IdentServicePere == 0 || AStocke.IdentServicePere == AStocke.Ident) return;
    if (const uint32_t pere = Table()->NumeroDeIdent(AStocke.IdentServicePere)) {
        AArticle.EstPere = AStocke.EstPere;
        AArticle.NumeroServicePere = pere;
    } else if (FLectureSection) {
        AArticle.EstPere = AStocke.EstPere;
        FPeresAVenir.emplace_back(AStocke.Ident, AStocke.IdentServicePere);
    }
}

void TNetServicePrevisionnel::LireDonnees(IFormatter* AFormateur, ComPtr<IResultat>& AResultat) {
    FPeresAVenir.clear();
    FLectureSection = true;
    try {
        TNetServicePrevisionnel_BaseCourant::LireDonnees(AFormateur, AResultat);
    } catch (...) {
        FLectureSection = false;
        FPeresAVenir.clear();
        throw;
    }
    FLectureSection = false;
    std::vector<std::pair<uint32_t, uint32_t>> peres;
    peres.swap(FPeresAVenir);
    auto* services = dynamic_cast<TXiServicePrevisionnel*>(Table());
    if (!services) return;
    for (const auto& [ident, identPere] : peres) {
        const uint32_t numero = services->NumeroDeIdent(ident);
        TypeServicePrevisionnel service;
        if (numero == 0 || !services->TryLireArticle(numero, service)) continue; // dropped while read
        // A father that is nowhere in the file: the service is a root.
        if (const uint32_t pere = services->NumeroDeIdent(identPere)) {
            service.NumeroServicePere = pere;
        } else {
            service.EstPere = true;
            service.NumeroServicePere = numero;
        }
        services->ModifierArticleSansControle(numero, service);
    }
}

void TNetServicePrevisionnel::ArticleVersStocke(const TypeServicePrevisionnel& A, TypeNetServicePrevisionnel& S,
                                                uint8_t, uint32_t, ComPtr<IResultat>& E) {
    S = TypeNetServicePrevisionnel{};
    S.Ident = A.Ident;
    S.EstPere = A.EstPere;
    S.EstRegroupement = A.EstRegroupement;
    S.Desactive = A.Desactive;
    S.NombreDeFils = A.NombreDeFils;
    S.IdentAlignementMatiere = EcrireReference(Net(), TableDeBase<TXiAlignementMatierePrevisionnel>(Net()),
                                               A.NumeroAlignementMatiere, false, E);
    S.IdentDiscipline = EcrireReference(Net(), TableDeBase<TXiDiscipline>(Net()), A.NumeroDiscipline, false, E);
    S.IdentClassePrev = EcrireReference(Net(), TableDeBase<TXiClassePrev>(Net()), A.NumeroClassePrev, true, E);
    S.IdentMatiere = EcrireReference(Net(), TableDeBase<TXiMatiere>(Net()), A.NumeroMatiere, true, E);
    S.IdentServicePere = EcrireReference(Net(), Table(), A.NumeroServicePere, false, E);
    S.Effectif = A.Effectif;
    S.DureeClasse = A.DureeClasse;
    S.DureeDedoublee = A.DureeDedoublee;
    S.DureeReduite = A.DureeReduite;
    S.IdentPonderation = EcrireReference(Net(), TableDeBase<TXiPonderation>(Net()), A.NumeroPonderation, false, E);
    S.ModaliteDElection = A.ModaliteDElection;
    S.CreationManuelle = A.CreationManuelle;
}

void TNetServicePrevisionnelTlxAvant1600::StockeVersArticle(const TypeNetServicePrevisionnelTlxAvant1600& AStocke,
                                                            TypeServicePrevisionnel& AArticle, uint8_t AAction,
                                                            ComPtr<IResultat>& AErreur) {
    ServicePrevisionnelVersArticle(Net(), AStocke, AAction != 0, true, AArticle, AErreur);
    auto* disciplines = TableDeBase<TXiDiscipline>(Net());
    if (disciplines && AArticle.NumeroDiscipline != 0 &&
        AArticle.NumeroDiscipline == disciplines->ChercherDisciplineSansNom())
        AArticle.NumeroDiscipline = 0;
}

TNetXi* TInstanciateurServicePrevisionnel::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_TLX, {16}) ? &TNetServicePrevisionnelTlxAvant1600::ClassInfo
                                                                  : &TNetServicePrevisionnel::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiServicePrevisionnel>(), u"SERVICEPREVISIONNEL",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
