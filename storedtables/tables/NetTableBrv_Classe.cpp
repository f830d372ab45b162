#include "storedtables/tables/NetTableBrv_Classe.h"

#include "data/persistence/NetBase.h"
#include "foundation/rtl/Exceptions.h"
#include "storage/ReferencesStockees.h"
#include "storedtables/conversion/ConvertisseursHistorique.h"
#include "storedtables/conversion/OperationsConversionsAnciennes.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/marks/TableBrv_MaquetteReleve.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationClasse.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_ExamenScolaire.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Filiere.h"

TLX_CLASS_IMPL(TNetClasse)
TLX_CLASS_IMPL(TNetClasseVRTAvantBrivel)
TLX_CLASS_IMPL(TNetClasseVRTAvant12_0_0)
TLX_CLASS_IMPL(TNetClasseTlxAvantBrivel)
TLX_CLASS_IMPL(TNetClasseTlxAvant1600)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxClasse)
TLX_CLASS_IMPL(TConvertisseurClasseVRTDateConseils)
TLX_CLASS_IMPL(TNetContraintesClasse)

namespace {

// The tables the classes reference; every member null without a class table.
TypeTablesClasse TablesDeClasses(TNetXi* ANetTable) {
    auto* classes = dynamic_cast<TXiClasse*>(ANetTable->Table());
    return classes ? classes->Tables() : TypeTablesClasse{};
}

uint32_t ClasseDepuisIdent(TNetXi* ANetTable, TXiClientServeur_* ATable, uint32_t AIdent, bool AObligatoire,
                           ComPtr<IResultat>& AErreur) {
    return ArticleDepuisIdentStocke(ATable, AIdent, AObligatoire, ANetTable->Table(), AErreur);
}

uint32_t IdentDepuisClasse(TNetXi* ANetTable, TXiClientServeur_* ATable, uint32_t ANumero, bool AObligatoire,
                           ComPtr<IResultat>& AErreur) {
    return IdentStockeDepuisArticle(ATable, ANumero, AObligatoire, ANetTable->Table(), AErreur);
}

// A class's mark-sheet template. A class without one (ident 0, as files written before the
// templates were stored name it) takes the standard template from the classes' initial articles.
uint32_t MaquetteDepuisIdent(TNetXi* ANetTable, TXiMaquetteReleve* AMaquettes, uint32_t AIdent, bool AObligatoire,
                             ComPtr<IResultat>& AErreur) {
    return ArticleDepuisIdentStocke(AMaquettes, AIdent, AObligatoire, ANetTable->Table(), AErreur);
}

// A constraint set of the table's defaults, changed by AModifier, for a class read from a layout
// that holds none; 0 when it cannot be made.
template <class F>
uint32_t CreerContraintesClasse(TXiContraintesClasse* AContraintes, F AModifier) {
    if (!AContraintes) return 0;
    try {
        TypeContraintesClasse contraintes;
        AContraintes->RemplirArticleDefaut(contraintes);
        AModifier(contraintes);
        return AContraintes->CreerArticle(contraintes);
    } catch (const Exception&) {
        return 0;
    }
}

// A main teacher that is the empty reserved teacher is no main teacher.
uint32_t SansProfesseurVide(const TypeTablesClasse& ATables, uint32_t AProfesseur) {
    return ATables.Professeurs && AProfesseur != 0 && AProfesseur == ATables.Professeurs->NumeroProfesseurReserve()
               ? 0
               : AProfesseur;
}

// The fields the marks product's two older layouts share.
template <class S>
void ClasseVRTVersArticle(TNetXi* ANetTable, const S& AStocke, TypeClasse& AArticle, uint8_t AAction,
                          ComPtr<IResultat>& AErreur) {
    const TypeTablesClasse tables = TablesDeClasses(ANetTable);
    const bool modification = AAction == 1;
    AArticle.Ident = AStocke.Ident;
    AArticle.Nom = String(AStocke.Nom.Vue());
    AArticle.GenreNotation = AStocke.GenreNotation;
    AArticle.BulletinPersonnalise = AStocke.BulletinPersonnalise;
    AArticle.RelevePersonnalise = AStocke.RelevePersonnalise;
    AArticle.DatesSaisieOrientations = AStocke.DatesSaisieOrientations;
    AArticle.PublierSaisieOrientations = AStocke.PublierSaisieOrientations;
    AArticle.NumeroNiveau = ClasseDepuisIdent(ANetTable, tables.Niveaux, AStocke.IdentNiveau, modification, AErreur);
    AArticle.NumeroMaquetteReleve =
        MaquetteDepuisIdent(ANetTable, tables.MaquettesReleve, AStocke.IdentMaquetteReleve, modification, AErreur);
    AArticle.NumeroProfPrincipal =
        ClasseDepuisIdent(ANetTable, tables.Professeurs, AStocke.IdentProfPrincipal, false, AErreur);
    AArticle.NumeroProfPrincipal2 =
        ClasseDepuisIdent(ANetTable, tables.Professeurs, AStocke.IdentProfPrincipal2, false, AErreur);
    AArticle.NumeroExamenScolaire =
        ClasseDepuisIdent(ANetTable, tables.Examens, AStocke.IdentExamenScolaire, false, AErreur);
    AArticle.NumeroFiliere = ClasseDepuisIdent(ANetTable, tables.Filieres, AStocke.IdentFiliere, false, AErreur);
    AArticle.Visible = true;
    if (!modification) {
        AArticle.EstExtrait = true;
        AArticle.EstExtraitPostBac = false;
    }
}

// The council dates of a class of the marks product's older layouts, for after the read.
template <class S>
void DatesConseilClasseVRT(TNetXi* ANetTable, const S& AStocke) {
    if (TDictionnaireConvertisseurs* dictionnaire = ANetTable->DictionnaireConvertisseurs())
        if (auto* dates = dynamic_cast<TConvertisseurClasseVRTDateConseils*>(
                dictionnaire->Get(TConvertisseurClasseVRTDateConseils::Nom)))
            dates->AjouterClasse(AStocke.Ident, AStocke.GenreNotation, AStocke.DatesConseil);
}

// The mark-sheet templates' initial articles, before the classes of this product's older layouts.
void MaquettesAvantClassesTlx(TBaseXi* ABaseXi) {
    if (ABaseXi) ABaseXi->CreerArticlesInitiaux(ClassOf<TXiMaquetteReleve>(), false);
}

// A class of the marks product's older layouts takes a constraint set of the defaults, unless a
// modification finds it with one already.
void ContraintesClasseVRT(TNetXi* ANetTable, TypeClasse& AArticle, uint8_t AAction) {
    if (AAction == 1 && AArticle.NumeroContraintes != 0) return;
    const uint32_t contraintes =
        CreerContraintesClasse(TablesDeClasses(ANetTable).Contraintes, [](TypeContraintesClasse&) {});
    if (contraintes != 0) AArticle.NumeroContraintes = contraintes;
}

// The fields this product's two older layouts share; the establishment's stored ident given.
template <class S>
void ClasseTlxVersArticle(TNetXi* ANetTable, const S& AStocke, uint32_t AIdentEtablissement, TypeClasse& AArticle,
                          ComPtr<IResultat>& AErreur) {
    const TypeTablesClasse tables = TablesDeClasses(ANetTable);
    AArticle.Ident = AStocke.Ident;
    AArticle.Nom = String(AStocke.Nom.Vue());
    AArticle.Infos = String(AStocke.Infos.Vue());
    AArticle.Effectif = AStocke.Effectif;
    AArticle.NomDivisionGEP = String(AStocke.NomDivisionGEP.Vue());
    AArticle.NumeroCalendrierPreferentiel =
        ClasseDepuisIdent(ANetTable, tables.Calendriers, AStocke.IdentCalendrier, false, AErreur);
    AArticle.NumeroNiveau = ClasseDepuisIdent(ANetTable, tables.Niveaux, AStocke.IdentNiveau, false, AErreur);
    AArticle.NumeroDivisionGEP =
        ClasseDepuisIdent(ANetTable, tables.DivisionsGEP, AStocke.IdentDivisionGEP, false, AErreur);
    AArticle.NumeroProfPrincipal = SansProfesseurVide(
        tables, ClasseDepuisIdent(ANetTable, tables.Professeurs, AStocke.IdentProfPrincipal, true, AErreur));
    AArticle.NumeroProfPrincipal2 = SansProfesseurVide(
        tables, ClasseDepuisIdent(ANetTable, tables.Professeurs, AStocke.IdentProfPrincipal2, true, AErreur));
    AArticle.NumeroEtablissementBase =
        ClasseDepuisIdent(ANetTable, tables.EtablissementsBase, AIdentEtablissement, true, AErreur);
}

} // namespace

// Current layout -----------------------------------------------------------------------------------

void TNetClasse::StockeVersArticle(const TypeNetClasse& AStocke, TypeClasse& AArticle, uint8_t,
                                   ComPtr<IResultat>& AErreur) {
    const TypeTablesClasse tables = TablesDeClasses(Net());
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = AStocke.OrigineCreation;
    AArticle.Nom = AStocke.Nom;
    AArticle.NumeroCalendrierPreferentiel =
        ClasseDepuisIdent(Net(), tables.Calendriers, AStocke.IdentCalendrierPreferentiel, false, AErreur);
    AArticle.GenreNotation = AStocke.GenreNotation;
    AArticle.NumeroNiveau = ClasseDepuisIdent(Net(), tables.Niveaux, AStocke.IdentNiveau, false, AErreur);
    AArticle.NumeroProfPrincipal =
        ClasseDepuisIdent(Net(), tables.Professeurs, AStocke.IdentProfPrincipal, false, AErreur);
    AArticle.NumeroProfPrincipal2 =
        ClasseDepuisIdent(Net(), tables.Professeurs, AStocke.IdentProfPrincipal2, false, AErreur);
    AArticle.BulletinPersonnalise = AStocke.BulletinPersonnalise;
    AArticle.RelevePersonnalise = AStocke.RelevePersonnalise;
    AArticle.NumeroExamenScolaire =
        ClasseDepuisIdent(Net(), tables.Examens, AStocke.IdentExamenScolaire, false, AErreur);
    AArticle.NumeroFiliere = ClasseDepuisIdent(Net(), tables.Filieres, AStocke.IdentFiliere, false, AErreur);
    AArticle.Infos = AStocke.Infos;
    AArticle.Effectif = AStocke.Effectif;
    AArticle.NumeroDivisionGEP =
        ClasseDepuisIdent(Net(), tables.DivisionsGEP, AStocke.IdentDivisionGEP, false, AErreur);
    AArticle.NomDivisionGEP = AStocke.NomDivisionGEP;
    AArticle.NumeroEtablissementBase =
        ClasseDepuisIdent(Net(), tables.EtablissementsBase, AStocke.IdentEtablissementBase, true, AErreur);
    AArticle.NumeroContraintes = ClasseDepuisIdent(Net(), tables.Contraintes, AStocke.IdentContraintes, true, AErreur);
    AArticle.Couleur = AStocke.Couleur;
    AArticle.DatesSaisieOrientations = AStocke.DatesSaisieOrientations;
    AArticle.PublierSaisieOrientations = AStocke.PublierSaisieOrientations;
    AArticle.PublierBrevet = AStocke.PublierBrevet;
    AArticle.DatePublierBrevet = AStocke.DatePublierBrevet;
    AArticle.PublierCompetence = AStocke.PublierCompetence;
    AArticle.DatePublierCompetence = AStocke.DatePublierCompetence;
    AArticle.NumeroMaquetteReleve =
        MaquetteDepuisIdent(Net(), tables.MaquettesReleve, AStocke.IdentMaquetteReleve, false, AErreur);
    AArticle.SuffixePourGroupe = AStocke.SuffixePourGroupe;
    AArticle.Visible = true;
}

void TNetClasse::ArticleVersStocke(const TypeClasse& AArticle, TypeNetClasse& AStocke, uint8_t, uint32_t,
                                   ComPtr<IResultat>& AErreur) {
    const TypeTablesClasse tables = TablesDeClasses(Net());
    AStocke = TypeNetClasse{};
    AStocke.Ident = AArticle.Ident;
    AStocke.OrigineCreation = AArticle.OrigineCreation;
    AStocke.Nom = AArticle.Nom;
    AStocke.IdentCalendrierPreferentiel =
        IdentDepuisClasse(Net(), tables.Calendriers, AArticle.NumeroCalendrierPreferentiel, false, AErreur);
    AStocke.GenreNotation = AArticle.GenreNotation;
    AStocke.IdentNiveau = IdentDepuisClasse(Net(), tables.Niveaux, AArticle.NumeroNiveau, false, AErreur);
    AStocke.IdentProfPrincipal =
        IdentDepuisClasse(Net(), tables.Professeurs, AArticle.NumeroProfPrincipal, false, AErreur);
    AStocke.IdentProfPrincipal2 =
        IdentDepuisClasse(Net(), tables.Professeurs, AArticle.NumeroProfPrincipal2, false, AErreur);
    AStocke.BulletinPersonnalise = AArticle.BulletinPersonnalise;
    AStocke.RelevePersonnalise = AArticle.RelevePersonnalise;
    AStocke.IdentExamenScolaire =
        IdentDepuisClasse(Net(), tables.Examens, AArticle.NumeroExamenScolaire, false, AErreur);
    AStocke.IdentFiliere = IdentDepuisClasse(Net(), tables.Filieres, AArticle.NumeroFiliere, false, AErreur);
    AStocke.Infos = AArticle.Infos;
    AStocke.Effectif = AArticle.Effectif;
    AStocke.IdentDivisionGEP =
        IdentDepuisClasse(Net(), tables.DivisionsGEP, AArticle.NumeroDivisionGEP, false, AErreur);
    AStocke.NomDivisionGEP = AArticle.NomDivisionGEP;
    AStocke.IdentEtablissementBase =
        IdentDepuisClasse(Net(), tables.EtablissementsBase, AArticle.NumeroEtablissementBase, true, AErreur);
    AStocke.Couleur = AArticle.Couleur;
    AStocke.IdentContraintes = IdentDepuisClasse(Net(), tables.Contraintes, AArticle.NumeroContraintes, true, AErreur);
    AStocke.DatesSaisieOrientations = AArticle.DatesSaisieOrientations;
    AStocke.PublierSaisieOrientations = AArticle.PublierSaisieOrientations;
    AStocke.PublierBrevet = AArticle.PublierBrevet;
    AStocke.DatePublierBrevet = AArticle.DatePublierBrevet;
    AStocke.PublierCompetence = AArticle.PublierCompetence;
    AStocke.DatePublierCompetence = AArticle.DatePublierCompetence;
    AStocke.IdentMaquetteReleve =
        IdentDepuisClasse(Net(), tables.MaquettesReleve, AArticle.NumeroMaquetteReleve, false, AErreur);
    AStocke.SuffixePourGroupe = AArticle.SuffixePourGroupe;
}

// Older layouts -------------------------------------------------------------------------------------

void TNetClasseVRTAvantBrivel::StockeVersArticle(const TypeNetClasseVRTAvantBrivel& AStocke, TypeClasse& AArticle,
                                                 uint8_t AAction, ComPtr<IResultat>& AErreur) {
    ClasseVRTVersArticle(Net(), AStocke, AArticle, AAction, AErreur);
    AArticle.PublierBrevet = AStocke.PublierBrevet;
    AArticle.DatePublierBrevet = AStocke.DatePublierBrevet;
    AArticle.PublierCompetence = AStocke.PublierCompetence;
    AArticle.DatePublierCompetence = AStocke.DatePublierCompetence;
    ContraintesClasseVRT(Net(), AArticle, AAction);
    DatesConseilClasseVRT(Net(), AStocke);
}

void TNetClasseVRTAvant12_0_0::TraitementComplementaire(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    if (TBaseXi* base = BaseXiBrv()) base->CreerArticlesInitiaux(ClassOf<TXiEtablissementBase>(), false);
}

void TNetClasseVRTAvant12_0_0::StockeVersArticle(const TypeNetClasseVRTAvant12_0_0& AStocke, TypeClasse& AArticle,
                                                 uint8_t AAction, ComPtr<IResultat>& AErreur) {
    ClasseVRTVersArticle(Net(), AStocke, AArticle, AAction, AErreur);
    const TypeTablesClasse tables = TablesDeClasses(Net());
    if (tables.Niveaux && AArticle.NumeroNiveau != 0 && AArticle.NumeroNiveau == tables.Niveaux->NiveauSansLibelle())
        AArticle.NumeroNiveau = 0;
    AArticle.PublierBrevet = true;
    AArticle.PublierCompetence = true;
    AArticle.DatePublierCompetence = 0;
    if (!AStocke.Historique) {
        ContraintesClasseVRT(Net(), AArticle, AAction);
        DatesConseilClasseVRT(Net(), AStocke);
    }

    // The classes of past years leave the classes for the past classes, with their name and level;
    // the separator records the past class's ident (0 when it could not be made, reported).
    const uint32_t niveau = AArticle.NumeroNiveau;
    uint32_t nouveau = AStocke.Ident;
    if (AStocke.Historique) {
        nouveau = 0;
        if (auto* historiques = TableDeBase<TXiClasseHistorique>(Net())) try {
                uint32_t numero = 0;
                IOperationsConversionsAnciennes* services = OperationsConversionsAnciennes();
                if (!services ||
                    !services->CreerClasseHistorique(BaseXiBrv(), AArticle.Nom, niveau, numero)) {
                    TypeClasseHistorique passee;
                    historiques->RemplirArticleDefaut(passee);
                    passee.Nom = AArticle.Nom;
                    passee.NumeroNiveau = niveau;
                    numero = historiques->CreerArticle(passee);
                }
                nouveau = historiques->IdentDeNumero(numero);
            } catch (const Exception& e) {
                ErreurDeserialisationNet(Net(), AErreur, e.Message());
            }
    }
    if (TDictionnaireConvertisseurs* dictionnaire = DictionnaireConvertisseurs()) {
        if (auto* separateur = dynamic_cast<TConvertisseurClasseHistorique*>(
                dictionnaire->Get(convertisseurs_historique::SSeparationClasse))) {
            try {
                separateur->AjouterTranslationAvecIndicateur(AStocke.Ident, nouveau, AStocke.Historique);
            } catch (const EListError&) {
                // A command replayed on a class read before: the first record holds.
            }
            separateur->AjouterNiveau(AStocke.Ident, niveau);
        }
    }
    if (AStocke.Historique) AbandonnerLectureArticle(AErreur);
}

void TNetClasseTlxAvantBrivel::TraitementComplementaire(ComPtr<IResultat>& AResultat) {
    TNetClasseTlxAvantBrivel_Base::TraitementComplementaire(AResultat);
    MaquettesAvantClassesTlx(BaseXiBrv());
}

void TNetClasseTlxAvant1600::TraitementComplementaire(ComPtr<IResultat>& AResultat) {
    TNetClasseTlxAvant1600_Base::TraitementComplementaire(AResultat);
    MaquettesAvantClassesTlx(BaseXiBrv());
}

void TNetClasseTlxAvantBrivel::StockeVersArticle(const TypeNetClasseTlxAvantBrivel& AStocke, TypeClasse& AArticle,
                                                 uint8_t, ComPtr<IResultat>& AErreur) {
    ClasseTlxVersArticle(Net(), AStocke, AStocke.IdentEtablissement, AArticle, AErreur);
    AArticle.Couleur = AStocke.Couleur;
    AArticle.NumeroContraintes =
        ClasseDepuisIdent(Net(), TablesDeClasses(Net()).Contraintes, AStocke.IdentContraintes, true, AErreur);
}

void TNetClasseTlxAvant1600::StockeVersArticle(const TypeNetClasseTlxAvant1600& AStocke, TypeClasse& AArticle,
                                               uint8_t AAction, ComPtr<IResultat>& AErreur) {
    // The establishments of those bases were another table: their idents come through the
    // translation its reader registers (none yet: no establishment).
    const uint32_t etablissement =
        TranslaterLecture(Net(), u"SuppressionEtablissementTLXAvantBrivel", AStocke.IdentEtablissement);
    ClasseTlxVersArticle(Net(), AStocke, etablissement, AArticle, AErreur);
    if (AAction == 1 && AArticle.NumeroContraintes != 0) return;
    const uint32_t contraintes =
        CreerContraintesClasse(TablesDeClasses(Net()).Contraintes, [&](TypeContraintesClasse& C) {
            C.TravailEnDemiJournee = AStocke.TravailEnDemiJournee;
            C.MaxHeuresParJour = AStocke.MaxHeuresParJour;
            C.MaxHeuresMatin = AStocke.MaxHeuresMatin;
            C.MaxHeuresApresMidi = AStocke.MaxHeuresApresMidi;
            C.MaxMatinsTravailles = AStocke.MaxMatinsTravailles;
            C.MaxApresMidisTravailles = AStocke.MaxApresMidisTravailles;
            C.JoursEcourtesAuPlusTotGarantis = AStocke.JoursEcourtesAuPlusTotGarantis;
            C.NombreHeuresEcourteesAuPlusTot = AStocke.NombreHeuresEcourteesAuPlusTot;
            C.JoursEcourtesAuPlusTardGarantis = AStocke.JoursEcourtesAuPlusTardGarantis;
            C.NombreHeuresEcourteesAuPlusTard = AStocke.NombreHeuresEcourteesAuPlusTard;
            C.JoursConcernesDemiPension = AStocke.JoursConcernesDemiPension;
        });
    if (contraintes != 0) AArticle.NumeroContraintes = contraintes;
}

// Council dates of older classes --------------------------------------------------------------------

void TConvertisseurClasseVRTDateConseils::AjouterClasse(uint32_t AIdentClasse, TypeGenreNotation AGenre,
                                                        const TypeDatesConseilClasse& ADates) {
    auto ajouter = [&](TypePeriodeNotationOfficielle APeriode, size_t ADate) {
        FDates.push_back({AIdentClasse, APeriode, ADates[ADate - 1]});
    };
    switch (AGenre) {
    case TypeGenreNotation::Trimestrielle:
        ajouter(PremierTrimestre, 2);
        ajouter(SecondTrimestre, 3);
        ajouter(TroisiemeTrimestre, 1);
        break;
    case TypeGenreNotation::Semestrielle:
        ajouter(PremierSemestre, 2);
        ajouter(SecondSemestre, 3);
        break;
    case TypeGenreNotation::Annuelle:
        ajouter(PeriodeContinue, 1);
        break;
    default:
        break;
    }
}

void TConvertisseurClasseVRTDateConseils::TraiterPostLecture(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    auto* classes = FBaseXi ? FBaseXi->GetTableDeClasse<TXiClasse>() : nullptr;
    auto* periodes = FBaseXi ? FBaseXi->GetTableDeClasse<TXiPeriodeNotation>() : nullptr;
    auto* liens = FBaseXi ? FBaseXi->GetTableDeClasse<TXiRelationPeriodeNotationClasse>() : nullptr;
    if (!classes || !periodes || !liens) return;
    for (const TypeDateConseil& d : FDates) {
        const uint32_t classe = classes->NumeroDeIdent(d.IdentClasse);
        const uint32_t periode = periodes->GetPeriodeOfficielle(d.Periode);
        if (classe == 0 || periode == 0) continue;
        const uint32_t numero = liens->NumeroDeRelation(classe, periode);
        TypeRelationPeriodeNotationClasse lien;
        if (numero == 0 || !liens->TryLireArticle(numero, lien)) continue;
        lien.DateConseilSaisie = d.Date;
        ExecuterDansTransactionPropre(FBaseXi, [&] { liens->ModifierArticle(numero, lien); });
    }
}

// Initial articles, factory ------------------------------------------------------------------------

namespace {

// A class needs a mark-sheet template: the classes read without one take the standard template,
// made when the base holds none.
void PreparerMaquetteStandard(TXiClasse& AClasses, bool ARechercheSeule) {
    TXiMaquetteReleve* maquettes = AClasses.Tables().MaquettesReleve;
    if (!maquettes) return;
    try {
        const uint32_t standard = maquettes->TrouverOuCreerMaquetteStandard(ARechercheSeule);
        if (standard == 0) return;
        for (uint32_t numero : AClasses.NumerosClassesDeLaMaquetteReleve(0)) {
            TypeClasse classe;
            AClasses.LireArticle(numero, classe);
            classe.NumeroMaquetteReleve = standard;
            AClasses.ModifierArticleSansControle(numero, classe);
        }
    } catch (const Exception&) {
        // Without a standard template the classes keep what they have.
    }
}

} // namespace

void TGestionnaireArticlesInitiauxClasse::Preparer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiClasse>() : nullptr;
    if (!table) return;
    PreparerMaquetteStandard(*table, ARechercheSeule);
    uint32_t numero = 0;
    try {
        numero = table->TrouverOuCreerClasseVide(ARechercheSeule);
    } catch (const Exception&) {
        numero = 0;
    }
    table->SetNumeroClasseVide(numero);
    ArticleInitialTraite(ARechercheSeule, numero);
}

TNetXi* TInstanciateurClasse::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetClasse::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetClasseVRTAvant12_0_0::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {20}))
        classe = &TNetClasseVRTAvantBrivel::ClassInfo;
    else if (base.ProduitAvant(PVQ_TLX, {16}))
        classe = &TNetClasseTlxAvant1600::ClassInfo;
    else if (base.ProduitAvant(PVQ_TLX, {20}))
        classe = &TNetClasseTlxAvantBrivel::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiClasse>(), u"CLASSE",
                                  base.VersionMinimale({20, 0, 0, 0}, {}, {}));
    if (TDictionnaireConvertisseurs* dictionnaire = ANetBase->DictionnaireConvertisseurs()) {
        if (base.ProduitAvant(PVQ_VARENTA, {12}))
            dictionnaire->AjouterConvertisseur(convertisseurs_historique::SSeparationClasse,
                                               new TConvertisseurClasseHistorique);
        if (base.ProduitAvant(PVQ_VARENTA, {20}))
            dictionnaire->AjouterConvertisseur(TConvertisseurClasseVRTDateConseils::Nom,
                                               new TConvertisseurClasseVRTDateConseils(ANetBase->BaseXi()));
    }
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiClasse>(),
                                         new TGestionnaireArticlesInitiauxClasse(ANetBase->BaseXi()));
    return net;
}

// Constraint sets ----------------------------------------------------------------------------------

void TNetContraintesClasse::StockeVersArticle(const TypeNetContraintesClasse& AStocke,
                                              TypeContraintesClasse& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle = AStocke;
}

void TNetContraintesClasse::ArticleVersStocke(const TypeContraintesClasse& AArticle,
                                              TypeNetContraintesClasse& AStocke, uint8_t, uint32_t,
                                              ComPtr<IResultat>&) {
    AStocke = AArticle;
}

TNetXi* TInstanciateurContraintesClasse::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetContraintesClasse::ClassInfo, ClassOf<TXiContraintesClasse>(),
                           u"CONTRAINTESCLASSE", base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {12, 0, 0, 0}));
}
