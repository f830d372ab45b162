#include "storedtables/tables/NetTableBrv_Violation.h"

#include "data/persistence/NetBase.h"
#include "data/settings/ParametresBrv_Calculateur.h"
#include "queries/schema/BaseXiBrv.h"
#include "storage/NetParametresBase.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/timetable/TableBrv_ContrainteMatiereClasse.h"
#include "tables/timetable/TableBrv_Cours.h"

#include <cstring>

TLX_CLASS_IMPL(TNetViolation1600)
TLX_CLASS_IMPL(TNetViolationAvant1600)
TLX_CLASS_IMPL(TNetRelationViolationCours)

namespace {

constexpr const char16_t* cViolationRessourceInvalide = u"Ressource invalide dans identité violation";

// The diagnostics of the subject constraints, whose violations on a class or class part name
// the broken constraint.
bool DiagnosticDeContrainteMatiere(TypeDiagnostic ADiagnostic) {
    const uint8_t d = uint8_t(ADiagnostic);
    return (d >= 14 && d <= 19) || (d >= 21 && d <= 28) || d == 48 || d == 63 || d == 64;
}

bool ViolationAContrainteMatiere(const TypeIdentiteViolation& AIdentite) {
    return DiagnosticDeContrainteMatiere(AIdentite.FDiagnostic) &&
           (AIdentite.FGenreRessource == Classe || AIdentite.FGenreRessource == PartieDivision);
}

// The table of a resource kind that names one (teachers, classes, class parts, rooms).
TXiClientServeur_* TableRessourceViolation(TNetXi* ANetTable, TypeGenreRessource AGenre) {
    auto* base = BaseXiBrvDe(ANetTable->BaseXi());
    return base ? base->GetTableRessource(AGenre) : nullptr;
}

// The course's father, the course itself when it has none; 0 for no course.
uint32_t CoursPereOuCoursViolation(TNetXi* ANetTable, uint32_t ACours) {
    if (ACours == 0) return 0;
    auto* cours = TableDeBase<TXiCours>(ANetTable);
    TypeCours ligne;
    if (!cours || !cours->TryLireArticle(ACours, ligne) || ligne.NumeroCoursPere == 0) return ACours;
    return ligne.NumeroCoursPere;
}

} // namespace

// VIOLATION --------------------------------------------------------------------------------------

void TNetViolation1600::StockeVersArticle(const TypeNetViolation& AStocke, TypeViolation& AArticle, uint8_t,
                                          ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.FDomaineViole = AStocke.FDomaineViole;
    std::memcpy(AArticle.FQuantiteHebdo, AStocke.FQuantiteHebdo, sizeof AArticle.FQuantiteHebdo);
    std::memcpy(AArticle.FNbComplicesHebdo, AStocke.FNbComplicesHebdo, sizeof AArticle.FNbComplicesHebdo);
    AArticle.FDebutDP = AStocke.FDebutDP;
    AArticle.FDureeDP = AStocke.FDureeDP;
    const TypeNetIdentiteViolation& stocke = AStocke.FNetIdentite;
    TypeIdentiteViolation& identite = AArticle.FIdentite;
    identite.FGenreRessource = stocke.FGenreRessource;
    identite.FPremierJour = stocke.FPremierJour;
    identite.FDernierJour = stocke.FDernierJour;
    identite.FPlage = stocke.FPlage;
    identite.FDiagnostic = stocke.FDiagnostic;
    switch (stocke.FGenreRessource) {
    case Professeur:
    case Classe:
    case PartieDivision:
    case Salle:
        identite.FNumeroRessource = LireReference(Net(), TableRessourceViolation(Net(), stocke.FGenreRessource),
                                                  stocke.FIdentRessource, true, AErreur);
        break;
    case Groupe:
        // A group names no table here: its value is kept as it is.
        identite.FNumeroRessource = stocke.FIdentRessource;
        if (stocke.FIdentRessource != 0) ErreurDeserialisationNet(Net(), AErreur, cViolationRessourceInvalide);
        break;
    default: return;
    }
    identite.FNumeroContrainteMatiere =
        ViolationAContrainteMatiere(identite)
            ? LireReference(Net(), TableDeBase<TXiContrainteMatiereClasse>(Net()), stocke.FIdentContrainteMatiere, true,
                            AErreur)
            : 0;
}

void TNetViolation1600::ArticleVersStocke(const TypeViolation& AArticle, TypeNetViolation& AStocke, uint8_t,
                                          uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = {};
    AStocke.Ident = AArticle.Ident;
    AStocke.FDomaineViole = AArticle.FDomaineViole;
    std::memcpy(AStocke.FQuantiteHebdo, AArticle.FQuantiteHebdo, sizeof AStocke.FQuantiteHebdo);
    std::memcpy(AStocke.FNbComplicesHebdo, AArticle.FNbComplicesHebdo, sizeof AStocke.FNbComplicesHebdo);
    AStocke.FDebutDP = AArticle.FDebutDP;
    AStocke.FDureeDP = AArticle.FDureeDP;
    const TypeIdentiteViolation& identite = AArticle.FIdentite;
    TypeNetIdentiteViolation& stocke = AStocke.FNetIdentite;
    stocke.FGenreRessource = identite.FGenreRessource;
    switch (identite.FGenreRessource) {
    case Professeur:
    case Classe:
    case PartieDivision:
    case Salle:
        stocke.FIdentRessource = EcrireReference(Net(), TableRessourceViolation(Net(), identite.FGenreRessource),
                                                 identite.FNumeroRessource, true, AErreur);
        break;
    case Groupe:
        stocke.FIdentRessource = identite.FNumeroRessource;
        if (identite.FNumeroRessource != 0) ErreurSerialisationNet(Net(), AErreur, cViolationRessourceInvalide);
        break;
    default: return;
    }
    stocke.FPremierJour = identite.FPremierJour;
    stocke.FDernierJour = identite.FDernierJour;
    stocke.FPlage = identite.FPlage;
    stocke.FDiagnostic = identite.FDiagnostic;
    stocke.FIdentContrainteMatiere =
        ViolationAContrainteMatiere(identite)
            ? EcrireReference(Net(), TableDeBase<TXiContrainteMatiereClasse>(Net()), identite.FNumeroContrainteMatiere,
                              true, AErreur)
            : 0;
}

void TNetViolationAvant1600::TraiterPostLecture(ComPtr<IResultat>& AResultat) {
    TNetViolation1600::TraiterPostLecture(AResultat);
    if (AResultat) return;
    auto* violations = dynamic_cast<TXiViolation*>(Table());
    if (!violations) return;
    if (auto* calculateur = BaseXi() ? ParametresDeClasse<TParametresCalculateur>(BaseXi()) : nullptr)
        calculateur->SetViolationsActives(violations->NombreArticles() > 0);
    // Those bases kept a violation of the whole week on no group and no diagnostic.
    TypeViolation cle{};
    cle.FIdentite = TypeIdentiteViolation{Groupe, 0, 0, 6, pvInvalide, DiagAucun, 0};
    if (const uint32_t numero = violations->IndexIdentite->Chercher(cle); numero != 0) {
        try {
            violations->Supprimer(numero);
        } catch (const Exception&) {
        }
    }
}

TNetXi* TInstanciateurViolation::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe =
        base.ProduitAvant(PVQ_TLX, {16}) ? &TNetViolationAvant1600::ClassInfo : &TNetViolation1600::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiViolation>(), u"VIOLATION",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}

// RELATIONVIOLATIONCOURS -------------------------------------------------------------------------

void TNetRelationViolationCours::StockeVersArticle(const TypeNetRelationViolationCours& AStocke,
                                                   TypeRelationViolationCours& AArticle, uint8_t,
                                                   ComPtr<IResultat>& AErreur) {
    auto* cours = TableDeBase<TXiCours>(Net());
    AArticle.Ident = AStocke.Ident;
    AArticle.FNumeroCours = LireReference(Net(), cours, AStocke.FIdentCours, true, AErreur);
    AArticle.FNumeroViolation = LireReference(Net(), TableDeBase<TXiViolation>(Net()), AStocke.FIdentViolation, true,
                                              AErreur);
    AArticle.FDomaineVioleSiCoursAbsent = AStocke.FDomaineVioleSiCoursAbsent;
    const TypeNetContributionViolation& contribution = AStocke.FNetContribution;
    AArticle.FContribution.FNumeroCompliceEsclave =
        LireReference(Net(), cours, contribution.FIdentCompliceEsclave, false, AErreur);
    AArticle.FContribution.FDomaineContribue = contribution.FDomaineContribue;
    AArticle.FContribution.FQuantiteContribuee = contribution.FQuantiteContribuee;
    // The fathers, from the courses already read.
    AArticle.FNumeroCoursPere = CoursPereOuCoursViolation(Net(), AArticle.FNumeroCours);
    AArticle.FContribution.FNumeroPereDeCompliceEsclave =
        CoursPereOuCoursViolation(Net(), AArticle.FContribution.FNumeroCompliceEsclave);
}

void TNetRelationViolationCours::ArticleVersStocke(const TypeRelationViolationCours& AArticle,
                                                   TypeNetRelationViolationCours& AStocke, uint8_t, uint32_t,
                                                   ComPtr<IResultat>& AErreur) {
    auto* cours = TableDeBase<TXiCours>(Net());
    AStocke = {};
    AStocke.Ident = AArticle.Ident;
    AStocke.FIdentCours = EcrireReference(Net(), cours, AArticle.FNumeroCours, true, AErreur);
    AStocke.FIdentViolation =
        EcrireReference(Net(), TableDeBase<TXiViolation>(Net()), AArticle.FNumeroViolation, true, AErreur);
    AStocke.FDomaineVioleSiCoursAbsent = AArticle.FDomaineVioleSiCoursAbsent;
    AStocke.FNetContribution.FIdentCompliceEsclave =
        EcrireReference(Net(), cours, AArticle.FContribution.FNumeroCompliceEsclave, false, AErreur);
    AStocke.FNetContribution.FDomaineContribue = AArticle.FContribution.FDomaineContribue;
    AStocke.FNetContribution.FQuantiteContribuee = AArticle.FContribution.FQuantiteContribuee;
}

TNetXi* TInstanciateurRelationViolationCours::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetRelationViolationCours::ClassInfo, ClassOf<TXiRelationViolationCours>(),
                           u"RELATIONVIOLATIONCOURS", base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
