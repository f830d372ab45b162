#include "storedtables/tables/NetTableBrv_Cours.h"

#include "data/persistence/NetBase.h"
#include "data/persistence/Rapport.h"
#include "data/settings/OptionsBrivel.h"
#include "data/settings/ParametresBrv.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "foundation/rtl/Format.h"
#include "storage/NetParametresBase.h"
#include "storage/ReferencesStockees.h"
#include "storedtables/conversion/OperationsConversionsAnciennes.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "storedtables/tables/NetTableBrv_ConseilDeClasse.h"
#include "storedtables/tables/NetTableBrv_ParticipantsConseilAnciens.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_LibelleCours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Modalite.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_RelationCours.h"
#include "tables/timetable/TableBrv_RelationCoursEtiquette.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Site.h"

TLX_CLASS_IMPL(TNetCours)
TLX_CLASS_IMPL(TNetCoursTlxAvant1600)
TLX_CLASS_IMPL(TNetCoursTlxAvantBrivel)
TLX_CLASS_IMPL(TNetCoursVRTAvant20_0_0)
TLX_CLASS_IMPL(TNetAnnulationCours)
TLX_CLASS_IMPL(TNetAnnulationCoursTlxAvantBrivel)
TLX_CLASS_IMPL(TNetAnnulationCoursTlxAvant1600)
TLX_CLASS_IMPL(TNetAnnulationCoursVRTAvantBrivel)
TLX_CLASS_IMPL(TNetEtiquetteCours)
TLX_CLASS_IMPL(TNetEtiquetteCoursAvantBrivel)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxEtiquetteCours)
TLX_CLASS_IMPL(TConvertisseurEtiquetteCoursAvantBrivel)
TLX_CLASS_IMPL(TConvertisseurMAJCoEnseignementCoursAvantVRT22)
TLX_CLASS_IMPL(TConvertisseurDomaineCoursAvantVRT22)
TLX_CLASS_IMPL(TConvertisseurEtiquettesConseilsVRTAvantBrivel)

namespace {

template <class T>
T* TableDeLaBaseCours(TNetXi* ANetTable) {
    TBaseXi* base = ANetTable->BaseXi();
    return base ? base->GetTableDeClasse<T>() : nullptr;
}

// The father the course families give a child course; the course itself when they give none
// (the families are read after the courses: their links set the children's fathers then).
uint32_t PereDeFamilleCours(TNetXi* ANetTable, uint32_t ANumero) {
    auto* familles = TableDeLaBaseCours<TXiRelationCours>(ANetTable);
    return familles ? familles->PereDeCours(ANumero) : ANumero;
}

// The copies and references common to the layouts of this product since 16, by field name.
template <class TypeNetX>
void CopierCoursTlx(TNetXi* ANetTable, const TypeNetX& S, TypeCours& A, ComPtr<IResultat>& E) {
    TXiClientServeur_* appelante = ANetTable->Table();
    A.Ident = S.Ident;
    A.StatutCours = S.StatutCours;
    A.Place = S.Place;
    A.Duree = S.Duree;
    A.Periode = S.Periode;
    A.DomaineCours = S.DomaineCours;
    A.DomainePotentiel = S.DomainePotentiel;
    A.ChoixSemaine = S.ChoixSemaine;
    A.Etat = S.Etat;
    A.RaisonEchec = S.RaisonEchec;
    A.ModeRepartition = S.ModeRepartition;
    A.ModeRepartitionReel = S.ModeRepartitionReel;
    A.Parente = S.Parente;
    A.IdentifiantCours = S.IdentifiantCours;
    A.ModaliteDElection = S.ModaliteDElection;
    A.AvecInterClasse = S.AvecInterClasse;
    A.InfosCours = S.InfosCours;
    A.DerniereModif = S.DerniereModif;
    A.Fractionnable = S.Fractionnable;
    A.CoursFilsVolatiles = S.CoursFilsVolatiles;
    A.StatusExportationVarenta = S.StatusExportationVarenta;
    A.StatutExportationSTSWEB = S.StatutExportationSTSWEB;
    A.CoEnseignement = S.CoEnseignement;
    A.PersonnaliseForce = S.PersonnaliseForce;
    A.ImpressionMonoBloc = S.ImpressionMonoBloc;
    A.ImpressionSeancesProfs = S.ImpressionSeancesProfs;
    A.NumeroMatiere =
        ArticleDepuisIdentStocke(TableDeLaBaseCours<TXiMatiere>(ANetTable), S.IdentMatiere, true, appelante, E);
    A.NumeroSite = ArticleDepuisIdentStocke(TableDeLaBaseCours<TXiSite>(ANetTable), S.IdentSite, false, appelante, E);
    A.NumeroPonderation = ArticleDepuisIdentStocke(TableDeLaBaseCours<TXiPonderation>(ANetTable),
                                                   S.IdentPonderation, true, appelante, E);
    A.NumeroAlternance = ArticleDepuisIdentStocke(TableDeLaBaseCours<TXiAlternance>(ANetTable), S.IdentAlternance,
                                                  true, appelante, E);
    A.NumeroCalendrier = ArticleDepuisIdentStocke(TableDeLaBaseCours<TXiCalendrier>(ANetTable), S.IdentCalendrier,
                                                  false, appelante, E);
    A.NumeroLibelle = ArticleDepuisIdentStocke(TableDeLaBaseCours<TXiLibelleCours>(ANetTable), S.IdentLibelle,
                                               false, appelante, E);
    A.NumeroModalite = ArticleDepuisIdentStocke(TableDeLaBaseCours<TXiModalite>(ANetTable), S.IdentModalite, true,
                                                appelante, E);
    A.NumeroCoursPere = 0;
}

TXiAbsenceRessource* AbsencesDesAnnulations(TNetXi* ANetTable) {
    return TableDeLaBaseCours<TXiAbsenceRessource>(ANetTable);
}
TXiCours* CoursDesAnnulations(TNetXi* ANetTable) {
    return TableDeLaBaseCours<TXiCours>(ANetTable);
}

// The cause folded into a signed ident by the layouts before 20: an absence when positive,
// else a code; an unknown code leaves an absence without absence.
void CauseAnnulationAncienne(TNetXi* ANetTable, int32_t ACause, TypeAnnulationCours& A, ComPtr<IResultat>& E) {
    A.NumeroCauseAnnulation = 0;
    switch (ACause) {
    case 0:
        A.GenreCauseAnnulation = cacManuelle;
        return;
    case -1:
        A.GenreCauseAnnulation = cacPourFairePlace;
        return;
    case -2:
        A.GenreCauseAnnulation = cacTemporaire;
        return;
    default:
        A.GenreCauseAnnulation = cacAbsence;
        if (ACause > 0)
            A.NumeroCauseAnnulation = ArticleDepuisIdentStocke(AbsencesDesAnnulations(ANetTable), uint32_t(ACause),
                                                               true, ANetTable->Table(), E);
    }
}

} // namespace

// Courses ------------------------------------------------------------------------------------

void CoursApresCreationArticle(TNetXi* ANetTable, uint32_t ANumero, ComPtr<IResultat>& AResultat) {
    auto* cours = dynamic_cast<TXiCours*>(ANetTable->Table());
    if (!cours) return;
    TypeCours ligne;
    if (!cours->TryLireArticle(ANumero, ligne)) return;
    uint32_t pere = ANumero;
    if (ligne.Parente == CoursFils) {
        pere = PereDeFamilleCours(ANetTable, ANumero);
        if (pere == ANumero) pere = ligne.NumeroCoursPere;
    }
    if (pere != ligne.NumeroCoursPere) {
        ligne.NumeroCoursPere = pere;
        cours->ModifierArticleSansControle(ANumero, ligne);
    }
    cours->NoterIdentifiantCours(ligne.IdentifiantCours);
    AResultat = nullptr;
}

void TNetCours::StockeVersArticle(const TypeNetCours& AStocke, TypeCours& AArticle, uint8_t,
                                  ComPtr<IResultat>& AErreur) {
    CopierCoursTlx(Net(), AStocke, AArticle, AErreur);
    AArticle.IdentTlx = AStocke.IdentTlx;
    AArticle.DomaineAppel = AStocke.DomaineAppel;
    AArticle.DomaineAppelSaisieProf = AStocke.DomaineAppelSaisieProf;
    AArticle.VerrouJaune = AStocke.VerrouJaune;
}

const TNetCours::TTablesReferencees& TNetCours::TablesReferencees() {
    TBaseXi* base = Net()->BaseXi();
    const TTablesReferencees& t = FTablesReferencees;
    // A table the base lacks is looked for again at the next write.
    if (base && t.Base == base && t.Libelles && t.Matieres && t.Sites && t.Ponderations && t.Alternances &&
        t.Modalites && t.Calendriers)
        return t;
    FTablesReferencees = {base,
                          TableDeLaBaseCours<TXiLibelleCours>(Net()),
                          TableDeLaBaseCours<TXiMatiere>(Net()),
                          TableDeLaBaseCours<TXiSite>(Net()),
                          TableDeLaBaseCours<TXiPonderation>(Net()),
                          TableDeLaBaseCours<TXiAlternance>(Net()),
                          TableDeLaBaseCours<TXiModalite>(Net()),
                          TableDeLaBaseCours<TXiCalendrier>(Net())};
    return FTablesReferencees;
}

void TNetCours::ArticleVersStocke(const TypeCours& A, TypeNetCours& S, uint8_t, uint32_t, ComPtr<IResultat>& E) {
    S = TypeNetCours{};
    TXiClientServeur_* appelante = Table();
    const TTablesReferencees& tables = TablesReferencees();
    S.Ident = A.Ident;
    S.IdentTlx = A.IdentTlx;
    S.StatutCours = A.StatutCours;
    S.ChoixSemaine = A.ChoixSemaine;
    S.DomaineCours = A.DomaineCours;
    S.DomainePotentiel = A.DomainePotentiel;
    S.DomaineAppel = A.DomaineAppel;
    S.DomaineAppelSaisieProf = A.DomaineAppelSaisieProf;
    S.Place = A.Place;
    S.Duree = A.Duree;
    S.IdentLibelle = IdentStockeDepuisArticle(tables.Libelles, A.NumeroLibelle, false, appelante, E);
    S.Etat = A.Etat;
    S.Periode = A.Periode;
    S.RaisonEchec = A.RaisonEchec;
    S.ModeRepartition = A.ModeRepartition;
    S.ModeRepartitionReel = A.ModeRepartitionReel;
    S.Parente = A.Parente;
    S.IdentifiantCours = A.IdentifiantCours;
    S.ModaliteDElection = A.ModaliteDElection;
    S.AvecInterClasse = A.AvecInterClasse;
    S.InfosCours = A.InfosCours;
    S.DerniereModif = A.DerniereModif;
    S.Fractionnable = A.Fractionnable;
    S.IdentMatiere = IdentStockeDepuisArticle(tables.Matieres, A.NumeroMatiere, true, appelante, E);
    S.IdentSite = IdentStockeDepuisArticle(tables.Sites, A.NumeroSite, false, appelante, E);
    S.IdentPonderation =
        IdentStockeDepuisArticle(tables.Ponderations, A.NumeroPonderation, true, appelante, E);
    S.IdentAlternance = IdentStockeDepuisArticle(tables.Alternances, A.NumeroAlternance, true, appelante, E);
    S.IdentModalite = IdentStockeDepuisArticle(tables.Modalites, A.NumeroModalite, true, appelante, E);
    S.IdentCalendrier = IdentStockeDepuisArticle(tables.Calendriers, A.NumeroCalendrier, false, appelante, E);
    S.CoursFilsVolatiles = A.CoursFilsVolatiles;
    S.StatusExportationVarenta = A.StatusExportationVarenta;
    S.StatutExportationSTSWEB = A.StatutExportationSTSWEB;
    S.CoEnseignement = A.CoEnseignement;
    S.PersonnaliseForce = A.PersonnaliseForce;
    S.ImpressionMonoBloc = A.ImpressionMonoBloc;
    S.ImpressionSeancesProfs = A.ImpressionSeancesProfs;
    S.VerrouJaune = A.VerrouJaune;
}

void TNetCours::ApresOperation(int32_t AGenre, uint32_t ANumero) {
    auto* cours = dynamic_cast<TXiCours*>(Table());
    TypeCours ligne;
    if (AGenre != 2 && cours && cours->TryLireArticle(ANumero, ligne)) {
        cours->NoterIdentifiantCours(ligne.IdentifiantCours);
        if (ligne.NumeroCoursPere == 0) {
            ligne.NumeroCoursPere = PereDeFamilleCours(Net(), ANumero);
            cours->ModifierArticleSansControle(ANumero, ligne);
        }
    }
    TNetCours_Base::ApresOperation(AGenre, ANumero);
}

// The president of a council course, for its convocation once the whole base is read.
template <class S>
void NoterPresidentConseil(TNetXi* ANetTable, const S& AStocke) {
    if (AStocke.StatutCours != ConseilDeClasse) return;
    TDictionnaireConvertisseurs* dictionnaire = ANetTable->DictionnaireConvertisseurs();
    if (auto* presidents = dictionnaire ? dynamic_cast<TConvertisseurPresidentsConseilsTLXAvantBrivel*>(
                                              dictionnaire->Get(cTranslationPresidentConseil))
                                        : nullptr)
        presidents->AjouterConseil(AStocke.IdentPresident, AStocke.Ident);
}

void TNetCoursTlxAvant1600::StockeVersArticle(const TypeNetCoursTlxAvant1600& AStocke, TypeCours& AArticle, uint8_t,
                                              ComPtr<IResultat>& AErreur) {
    CopierCoursTlx(Net(), AStocke, AArticle, AErreur);
    NoterPresidentConseil(Net(), AStocke);
}

void TNetCoursTlxAvantBrivel::StockeVersArticle(const TypeNetCoursAvantBrivel& AStocke, TypeCours& AArticle,
                                                uint8_t, ComPtr<IResultat>& AErreur) {
    CopierCoursTlx(Net(), AStocke, AArticle, AErreur);
    AArticle.VerrouJaune = AStocke.VerrouJaune;
    NoterPresidentConseil(Net(), AStocke);
}

void TNetCoursVRTAvant20_0_0::StockeVersArticle(const TypeNetCoursVRTAvant20_0_0& S, TypeCours& A, uint8_t,
                                                ComPtr<IResultat>& E) {
    A.Ident = S.Ident;
    A.IdentTlx = S.IdentTlx;
    A.Place = S.Place;
    A.Duree = S.Duree;
    A.Periode = S.Periode;
    A.DomaineCours = S.DomaineCours;
    A.DomaineAppel = S.DomaineAppel;
    A.DomaineAppelSaisieProf = S.DomaineAppelSaisieProf;
    A.DomainePotentiel = S.DomaineCours;
    switch (S.StatutCours) {
    case CoursAnnule:
        A.StatutCours = EnseignementAnnule;
        break;
    case CoursRemplacement:
        A.StatutCours = EnseignementRemplacement;
        break;
    case CoursPermanence:
        A.StatutCours = EnseignementPermanence;
        break;
    default:
        A.StatutCours = EnseignementNormal;
    }
    A.NumeroMatiere = ArticleDepuisIdentStocke(TableDeLaBaseCours<TXiMatiere>(Net()), S.IdentMatiere, true, Table(), E);
    A.Etat = Pose;
    A.Parente = CoursSimple;
    A.NumeroCoursPere = 0;
    // Checked so that a damaged reference is reported; the links carry them.
    ArticleDepuisIdentStocke(TableDeLaBaseCours<TXiClasse>(Net()), S.IdentClasse, false, Table(), E);
    ArticleDepuisIdentStocke(TableDeLaBaseCours<TXiGroupe>(Net()), S.IdentGroupe, false, Table(), E);
}

void TNetCoursVRTAvant20_0_0::LireDonnees(IFormatter* AFormateur, ComPtr<IResultat>& AResultat) {
    if (TBaseXi* base = BaseXi())
        for (TClass classe : {ClassOf<TXiAlternance>(), ClassOf<TXiSite>(), ClassOf<TXiSalle>(),
                              ClassOf<TXiPonderation>(), ClassOf<TXiModalite>()})
            base->CreerArticlesInitiaux(classe, false);
    TNetCoursVRTAvant20_0_0_Base::LireDonnees(AFormateur, AResultat);
}

TNetXi* TInstanciateurCours::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetCours::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {16}))
        classe = &TNetCoursTlxAvant1600::ClassInfo;
    else if (base.ProduitAvant(PVQ_TLX, {20}))
        classe = &TNetCoursTlxAvantBrivel::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {20}))
        classe = &TNetCoursVRTAvant20_0_0::ClassInfo;
    TNetXi* net =
        InstancierNetXi(ANetBase, classe, ClassOf<TXiCours>(), u"COURS", base.VersionMinimale({20, 0, 0, 0}, {}, {}));
    if (net && base.ProduitAvant(PVQ_VARENTA, {22}))
        if (TDictionnaireConvertisseurs* dictionnaire = ANetBase->DictionnaireConvertisseurs()) {
            dictionnaire->AjouterConvertisseur(TConvertisseurMAJCoEnseignementCoursAvantVRT22::Nom,
                                               new TConvertisseurMAJCoEnseignementCoursAvantVRT22(ANetBase->BaseXi()));
            dictionnaire->AjouterConvertisseurPostTable(
                TConvertisseurDomaineCoursAvantVRT22::Nom, new TConvertisseurDomaineCoursAvantVRT22(ANetBase->BaseXi()),
                {ClassOf<TXiAnnulationCours>(), ClassOf<TXiRelationCoursRessource>()});
        }
    return net;
}

void TConvertisseurMAJCoEnseignementCoursAvantVRT22::TraiterPostLecture(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    auto* cours = FBaseXi ? FBaseXi->GetTableDeClasse<TXiCours>() : nullptr;
    auto* relations = FBaseXi ? FBaseXi->GetTableDeClasse<TXiRelationCoursRessource>() : nullptr;
    if (!cours || !relations) return;
    IOperationsConversionsAnciennes* services = OperationsConversionsAnciennes();
    std::vector<uint32_t> numeros = cours->TousLesNumeros();
    for (uint32_t numero : numeros) {
        TypeCours ligne;
        if (!cours->TryLireArticle(numero, ligne) || relations->NombreProfesseursDuCours(numero) < 2) continue;
        ligne.CoEnseignement = true;
        // A refusal leaves the course as it was.
        ExecuterDansTransactionPropre(FBaseXi, [&] {
            if (!services || !services->ModifierCoursCorrection(FBaseXi, numero, ligne))
                cours->ModifierArticle(numero, ligne);
        });
    }
}

void TConvertisseurDomaineCoursAvantVRT22::TraiterPostTable(TClass) {
    if (++FAppels == 2) Convertir();
}

void TConvertisseurDomaineCoursAvantVRT22::Convertir() {
    if (OptionsBrivel().LireOldDomaineCoursVarenta || !FBaseXi) return;
    auto* cours = FBaseXi->GetTableDeClasse<TXiCours>();
    auto* annulations = FBaseXi->GetTableDeClasse<TXiAnnulationCours>();
    auto* relations = FBaseXi->GetTableDeClasse<TXiRelationCoursRessource>();
    auto* annee = ParametresDeClasse<TParametresAnnee>(FBaseXi);
    if (!cours || !annulations || !relations || !annee) return;
    const TypeDomaine annuel = annee->DomaineAnnee();
    IOperationsConversionsAnciennes* services = OperationsConversionsAnciennes();
    // A refusal of the correction leaves the row as it was.
    auto corriger = [](auto AParService, auto AParTable) {
        try {
            if (!AParService()) AParTable();
        } catch (const Exception&) {
        }
    };
    std::vector<uint32_t> numeros = cours->TousLesNumeros();
    for (uint32_t numero : numeros) {
        TypeCours ligne;
        cours->LireArticle(numero, ligne);
        switch (ligne.StatutCours) {
        case EnseignementNormal: {
            const TypeDomaine manquant = annuel * CDomainePlein - ligne.DomaineCours;
            if (!manquant.EstVide()) {
                // A cancellation refused or not made stops the conversion.
                uint32_t cree = 0;
                if (!services ||
                    !services->CreerAnnulationCours(FBaseXi, numero, cacVarenta, 0, manquant, cree)) {
                    TypeAnnulationCours annulation{0, numero, cacVarenta, 0, manquant};
                    cree = annulations->CreerArticle(annulation);
                }
                if (cree == 0) throw EExceptionCreationImpossible(annulations);
            }
            ligne.DomaineCours = annuel;
            ligne.Periode = SemaineAB;
            ligne.ChoixSemaine = {S1, S2};
            ligne.DomainePotentiel = CDomainePlein;
            break;
        }
        case EnseignementRemplacement:
        case EnseignementAnnule:
        case EnseignementPermanence:
            ligne.DomainePotentiel = ligne.DomaineCours;
            break;
        default:
            continue;
        }
        corriger([&] { return services && services->ModifierCoursCorrection(FBaseXi, numero, ligne); },
                 [&] { cours->ModifierArticle(numero, ligne); });
    }
    relations->TousLesNumeros(numeros);
    for (uint32_t numero : numeros) {
        TypeRelationCoursRessource relation;
        TypeCours ligne;
        if (!relations->TryLireArticle(numero, relation) || !cours->TryLireArticle(relation.NumeroCours, ligne))
            continue;
        relation.DomaineRelation = ligne.DomainePotentiel;
        corriger(
            [&] {
                return services &&
                       services->ModifierRelationCoursRessourceCorrection(FBaseXi, numero, relation);
            },
            [&] { relations->ModifierArticle(numero, relation); });
    }
}

// Cancellations ------------------------------------------------------------------------------

void TNetAnnulationCours::StockeVersArticle(const TypeNetAnnulationCours& S, TypeAnnulationCours& A, uint8_t,
                                            ComPtr<IResultat>& E) {
    A.Ident = S.Ident;
    A.DomaineAnnulation = S.DomaineAnnulation;
    A.GenreCauseAnnulation = S.GenreCauseAnnulation;
    A.NumeroCours = ArticleDepuisIdentStocke(CoursDesAnnulations(Net()), S.IdentCours, true, Table(), E);
    A.NumeroCauseAnnulation =
        S.GenreCauseAnnulation == cacAbsence
            ? ArticleDepuisIdentStocke(AbsencesDesAnnulations(Net()), S.IdentCauseAnnulation, false, Table(), E)
            : 0;
}

void TNetAnnulationCours::ArticleVersStocke(const TypeAnnulationCours& A, TypeNetAnnulationCours& S, uint8_t,
                                            uint32_t, ComPtr<IResultat>& E) {
    S = TypeNetAnnulationCours{};
    S.Ident = A.Ident;
    S.IdentCours = IdentStockeDepuisArticle(CoursDesAnnulations(Net()), A.NumeroCours, true, Table(), E);
    S.GenreCauseAnnulation = A.GenreCauseAnnulation;
    S.IdentCauseAnnulation =
        A.GenreCauseAnnulation == cacAbsence
            ? IdentStockeDepuisArticle(AbsencesDesAnnulations(Net()), A.NumeroCauseAnnulation, true, Table(), E)
            : 0;
    S.DomaineAnnulation = A.DomaineAnnulation;
}

void TNetAnnulationCoursTlxAvantBrivel::StockeVersArticle(const TypeNetAnnulationCoursTlxAvantBrivel& S,
                                                          TypeAnnulationCours& A, uint8_t, ComPtr<IResultat>& E) {
    A.Ident = S.Ident;
    A.NumeroCours = ArticleDepuisIdentStocke(CoursDesAnnulations(Net()), S.IdentCours, true, Table(), E);
    A.DomaineAnnulation = S.DomaineAnnulation;
    A.NumeroCauseAnnulation = 0;
    switch (S.GenreCauseAnnulation) {
    case gcaPourFairePlace:
        A.GenreCauseAnnulation = cacPourFairePlace;
        break;
    case gcaManuelle:
        A.GenreCauseAnnulation = cacManuelle;
        break;
    case gcaAbsence:
        A.GenreCauseAnnulation = cacAbsence;
        A.NumeroCauseAnnulation =
            ArticleDepuisIdentStocke(AbsencesDesAnnulations(Net()), S.IdentCauseAnnulation, false, Table(), E);
        break;
    default:
        A.GenreCauseAnnulation = cacTemporaire;
    }
}

void TNetAnnulationCoursTlxAvant1600::StockeVersArticle(const TypeNetAnnulationCoursTlxAvant1600& S,
                                                        TypeAnnulationCours& A, uint8_t, ComPtr<IResultat>& E) {
    A.Ident = S.Ident;
    A.NumeroCours = ArticleDepuisIdentStocke(CoursDesAnnulations(Net()), S.IdentCours, true, Table(), E);
    A.DomaineAnnulation = S.DomaineAnnulation;
    CauseAnnulationAncienne(Net(), S.IdentCauseAnnulation, A, E);
}

void TNetAnnulationCoursVRTAvantBrivel::StockeVersArticle(const TypeNetAnnulationCoursVRTAvantBrivel& S,
                                                          TypeAnnulationCours& A, uint8_t, ComPtr<IResultat>& E) {
    A.Ident = S.Ident;
    A.NumeroCours = ArticleDepuisIdentStocke(CoursDesAnnulations(Net()), S.IdentCours, true, Table(), E);
    A.DomaineAnnulation = S.Domaine;
    CauseAnnulationAncienne(Net(), S.IdentCauseAnnulation == -3 ? 0 : S.IdentCauseAnnulation, A, E);
    // A council's cancellation: its course carries the council's label over those weeks once the
    // whole base is read.
    if (S.IdentCauseAnnulation == -3)
        if (TDictionnaireConvertisseurs* dictionnaire = DictionnaireConvertisseurs())
            if (auto* etiquettes = dynamic_cast<TConvertisseurEtiquettesConseilsVRTAvantBrivel*>(
                    dictionnaire->Get(TConvertisseurEtiquettesConseilsVRTAvantBrivel::Nom)))
                etiquettes->AjouterAnnulation(S.IdentCours, S.Domaine);
}

void TConvertisseurEtiquettesConseilsVRTAvantBrivel::TraiterPostLecture(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    auto* cours = FBaseXi ? FBaseXi->GetTableDeClasse<TXiCours>() : nullptr;
    auto* etiquettes = FBaseXi ? FBaseXi->GetTableDeClasse<TXiEtiquetteCours>() : nullptr;
    auto* liens = FBaseXi ? FBaseXi->GetTableDeClasse<TXiRelationCoursEtiquette>() : nullptr;
    if (!cours || !etiquettes || !liens) return;
    IOperationsConversionsAnciennes* services = OperationsConversionsAnciennes();
    for (const auto& [identCours, domaine] : FAnnulations) {
        const uint32_t numero = cours->NumeroDeIdent(identCours);
        if (numero == 0) continue;
        // A refusal leaves the course without that label.
        ExecuterDansTransactionPropre(FBaseXi, [&, &domaine = domaine] {
            if (services && services->EtiqueterCoursPourConseil(FBaseXi, numero, domaine)) return;
            const uint32_t conseil = etiquettes->GetNumeroStd(OCEC_Pre_AnnuleParConseil);
            if (conseil == 0) return;
            for (uint32_t semaine = 1; semaine <= TXiRelationCoursEtiquette::DerniereSemaine; ++semaine)
                if (domaine.Contient(semaine) && liens->EtiquetteDuCoursEnSemaine(numero, semaine) == 0) {
                    TypeRelationCoursEtiquette lien;
                    liens->RemplirArticleDefaut(lien);
                    lien.NumeroCours = numero;
                    lien.NumeroEtiquetteCours = conseil;
                    lien.Semaine = semaine;
                    liens->CreerArticle(lien);
                }
        });
    }
}

TNetXi* TInstanciateurAnnulationCours::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetAnnulationCours::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {16}))
        classe = &TNetAnnulationCoursTlxAvant1600::ClassInfo;
    else if (base.ProduitAvant(PVQ_TLX, {20}))
        classe = &TNetAnnulationCoursTlxAvantBrivel::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {20}))
        classe = &TNetAnnulationCoursVRTAvantBrivel::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiAnnulationCours>(), u"ANNULATIONCOURS",
                                  base.VersionMinimale({20, 0, 0, 0}, {}, {8, 0, 1, 0}));
    if (net && classe == &TNetAnnulationCoursVRTAvantBrivel::ClassInfo)
        if (TDictionnaireConvertisseurs* dictionnaire = ANetBase->DictionnaireConvertisseurs())
            dictionnaire->AjouterConvertisseur(
                TConvertisseurEtiquettesConseilsVRTAvantBrivel::Nom,
                new TConvertisseurEtiquettesConseilsVRTAvantBrivel(ANetBase->BaseXi()));
    return net;
}

// Course labels ------------------------------------------------------------------------------

namespace {
inline constexpr const char16_t* SOrigineEtiquetteInconnue = u"Origine d'étiquette inconnue : %d";
} // namespace

void TNetEtiquetteCours::StockeVersArticle(const TypeNetEtiquetteCours& S, TypeEtiquetteCours& A, uint8_t,
                                           ComPtr<IResultat>& E) {
    A.Ident = S.Ident;
    if (S.OrigineCreation <= TXiEtiquetteCours::NombreEtiquettesPredefinies) {
        A.OrigineCreation = TypeOrigineCreationEtiquetteCours(S.OrigineCreation);
    } else {
        A.OrigineCreation = OCEC_Utilisateur;
        const String texte = Format(SOrigineEtiquetteInconnue, int32_t(S.OrigineCreation));
        if (E)
            AjouterResultatSous(E, NouvelleErreur(texte).get(), texte);
        else
            E = NouvelleErreur(texte);
    }
    A.Raison = S.Raison;
    A.Code = S.Code;
    A.Libelles = S.Libelles;
}

void TNetEtiquetteCours::ArticleVersStocke(const TypeEtiquetteCours& A, TypeNetEtiquetteCours& S, uint8_t, uint32_t,
                                           ComPtr<IResultat>&) {
    S.Ident = A.Ident;
    S.OrigineCreation = A.OrigineCreation;
    S.Raison = A.Raison;
    S.Code = A.Code;
    S.Libelles = A.Libelles;
}

namespace {

// The old texts of the predefined labels and the origins they stand for.
constexpr TypeOrigineCreationEtiquetteCours cOriginesAnciennesEtiquettes[] = {
    OCEC_Utilisateur, OCEC_Pre_Annule,       OCEC_Pre_ATraiter,     OCEC_Pre_Maintenu,  OCEC_Pre_Deplace,
    OCEC_Pre_Remplacement, OCEC_Pre_Exceptionnel, OCEC_Pre_Modifie, OCEC_Pre_Permanence};
constexpr const char16_t* cTextesAnciensEtiquettesItalie[] = {
    u"Assenza", u"Attività annullata", u"?", u"Mantenuta", u"Spostata", u"Sostituzione", u"Straordinaria",
    u"Modificata", u"Permanence"};
constexpr const char16_t* cTextesAnciensEtiquettes[] = {
    u"Absence", u"Cours annulé", u"?", u"Maintenu", u"Déplacé", u"Remplacement", u"Exceptionnel", u"Modifié",
    u"Permanence"};

void EtiquetteUtilisateur(const String& ATexte, TypeEtiquetteCours& A) {
    A.OrigineCreation = OCEC_Utilisateur;
    A.Raison = ATexte;
    for (TypeGenreRessource genre : {Professeur, Groupe, Classe, PartieDivision, Salle}) A.Libelles[genre] = ATexte;
}

} // namespace

void TNetEtiquetteCoursAvantBrivel::StockeVersArticle(const TypeNetEtiquetteCoursAvantBrivel& S,
                                                      TypeEtiquetteCours& A, uint8_t, ComPtr<IResultat>&) {
    A.Ident = S.Ident;
    const String texte(S.Libelle.Vue());
    const auto& anciens = GetPaysDistribution() == ITALIE ? cTextesAnciensEtiquettesItalie : cTextesAnciensEtiquettes;
    for (size_t i = 0; i < std::size(anciens); ++i)
        if (texte == anciens[i]) {
            EtiquetteUtilisateur(texte, A);
            A.Code = String(S.Code.Vue());
            TXiEtiquetteCours::TextesPredefinis(cOriginesAnciennesEtiquettes[i], A);
            // An old absence label has no counterpart: it is deleted once the base is read.
            if (cOriginesAnciennesEtiquettes[i] == OCEC_Utilisateur)
                if (TDictionnaireConvertisseurs* dictionnaire = DictionnaireConvertisseurs())
                    if (auto* convertisseur = dynamic_cast<TConvertisseurEtiquetteCoursAvantBrivel*>(
                            dictionnaire->Get(TConvertisseurEtiquetteCoursAvantBrivel::Nom)))
                        convertisseur->AjouterEtiquette(S.Ident);
            return;
        }
    EtiquetteUtilisateur(texte, A);
    A.Code = String(S.Code.Vue());
    const String majuscules = AnsiUpperCase(texte);
    for (uint32_t origine = 1; origine <= TXiEtiquetteCours::NombreEtiquettesPredefinies; ++origine) {
        TypeEtiquetteCours modele{};
        TXiEtiquetteCours::TextesPredefinis(TypeOrigineCreationEtiquetteCours(origine), modele);
        if (AnsiUpperCase(modele.Raison) == majuscules) {
            TXiEtiquetteCours::TextesPredefinis(TypeOrigineCreationEtiquetteCours(origine), A);
            return;
        }
    }
}

void TConvertisseurEtiquetteCoursAvantBrivel::TraiterPostLecture(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    auto* table = FBaseXi ? FBaseXi->GetTableDeClasse<TXiEtiquetteCours>() : nullptr;
    if (!table) return;
    IOperationsConversionsAnciennes* services = OperationsConversionsAnciennes();
    for (uint32_t ident : FIdents) {
        const uint32_t numero = table->NumeroDeIdent(ident);
        if (numero == 0) continue;
        // A refusal keeps the label: the service's, or the table's for a predefined label.
        ExecuterDansTransactionPropre(FBaseXi, [&] {
            if (services && services->SupprimerEtiquetteCours(FBaseXi, numero)) return;
            if (table->EstSupprimable(numero)) table->Supprimer(numero);
        });
    }
}

void TGestionnaireArticlesInitiauxEtiquetteCours::Creer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiEtiquetteCours>() : nullptr;
    if (!table) return;
    table->TrouverOuCreerEtiquettesPredefinies(ARechercheSeule, LectureEnCours(table));
    for (uint32_t origine = 1; origine <= TXiEtiquetteCours::NombreEtiquettesPredefinies; ++origine)
        ArticleInitialTraite(ARechercheSeule, table->GetNumeroStd(TypeOrigineCreationEtiquetteCours(origine)));
}

TNetXi* TInstanciateurEtiquetteCours::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetEtiquetteCours::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {16}) || base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetEtiquetteCoursAvantBrivel::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiEtiquetteCours>(), u"ETIQUETTECOURS",
                                  base.VersionMinimale({20, 0, 0, 0}, {14, 0, 0, 0}, {10, 0, 0, 0}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiEtiquetteCours>(),
                                         new TGestionnaireArticlesInitiauxEtiquetteCours(ANetBase->BaseXi()));
    if (net && classe == &TNetEtiquetteCoursAvantBrivel::ClassInfo)
        if (TDictionnaireConvertisseurs* dictionnaire = ANetBase->DictionnaireConvertisseurs())
            dictionnaire->AjouterConvertisseur(TConvertisseurEtiquetteCoursAvantBrivel::Nom,
                                               new TConvertisseurEtiquetteCoursAvantBrivel(ANetBase->BaseXi()));
    return net;
}
