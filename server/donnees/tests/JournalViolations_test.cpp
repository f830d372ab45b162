// Violation rows written through the violation service in committed transactions of a school
// base over a file with its journal on: a second copy that reads the file and replays the
// journal holds the same violations and relations, field by field, and nothing of a
// transaction that was rolled back.

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/xi/TransactionBase.h"
#include "engine/grid/ParametresEvaluation.h"
#include "engine/tests/EcoleEssai.h"
#include "engine/tests/GestionViolationsEssai.h"
#include "engine/violations/AssouplissementsViolations.h"
#include "engine/violations/ViolationPotentielle.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "tables/common/tests/BaseEnServiceEssai.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationViolationCours.h"
#include "tables/timetable/TableBrv_Violation.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <vector>

namespace {

// The rows of one base with every reference to another row written as that row's ident, so
// that two copies of a base compare whatever article numbers they gave their rows.
struct TLigneViolationJournal {
    TypeViolation Ligne;
    uint32_t IdentRessource;
};
struct TLigneRelationJournal {
    TypeRelationViolationCours Ligne;
    uint32_t IdentCours, IdentViolation, IdentPere, IdentEsclave, IdentPereEsclave;
};

template <class X>
uint32_t IdentDeNumeroJournal(X* ATable, uint32_t ANumero) {
    return ANumero == 0 ? 0 : ATable->GetArticleExistant(ANumero)->Contenu().Ident;
}

std::map<uint32_t, TLigneViolationJournal> ViolationsParIdent(TBaseXiBrv& ABase) {
    std::map<uint32_t, TLigneViolationJournal> lignes;
    for (uint32_t n : *ABase.XiViolation()) {
        const TypeViolation& v = ABase.XiViolation()->GetArticleExistant(n)->Contenu();
        EXPECT_EQ(v.FIdentite.FGenreRessource, Professeur);
        lignes[v.Ident] = {v, IdentDeNumeroJournal(ABase.XiProfesseur(), v.FIdentite.FNumeroRessource)};
    }
    return lignes;
}

std::map<uint32_t, TLigneRelationJournal> RelationsParIdent(TBaseXiBrv& ABase) {
    std::map<uint32_t, TLigneRelationJournal> lignes;
    TXiCours* cours = ABase.XiCours();
    for (uint32_t n : *ABase.XiRelationViolationCours()) {
        const TypeRelationViolationCours& r =
            ABase.XiRelationViolationCours()->GetArticleExistant(n)->Contenu();
        lignes[r.Ident] = {r,
                           IdentDeNumeroJournal(cours, r.FNumeroCours),
                           IdentDeNumeroJournal(ABase.XiViolation(), r.FNumeroViolation),
                           IdentDeNumeroJournal(cours, r.FNumeroCoursPere),
                           IdentDeNumeroJournal(cours, r.FContribution.FNumeroCompliceEsclave),
                           IdentDeNumeroJournal(cours, r.FContribution.FNumeroPereDeCompliceEsclave)};
    }
    return lignes;
}

bool MemesQuantitesJournal(const TypeQuantiteViolation& A, const TypeQuantiteViolation& AAutre) {
    return std::memcmp(A.Octets, AAutre.Octets, TypeQuantiteViolation::Taille) == 0;
}

void ComparerViolationsJournal(const TLigneViolationJournal& A, const TLigneViolationJournal& R) {
    const TypeViolation& a = A.Ligne;
    const TypeViolation& r = R.Ligne;
    EXPECT_EQ(A.IdentRessource, R.IdentRessource);
    EXPECT_EQ(a.FIdentite.FGenreRessource, r.FIdentite.FGenreRessource);
    EXPECT_EQ(a.FIdentite.FPremierJour, r.FIdentite.FPremierJour);
    EXPECT_EQ(a.FIdentite.FDernierJour, r.FIdentite.FDernierJour);
    EXPECT_EQ(a.FIdentite.FPlage, r.FIdentite.FPlage);
    EXPECT_EQ(a.FIdentite.FDiagnostic, r.FIdentite.FDiagnostic);
    EXPECT_EQ(a.FIdentite.FNumeroContrainteMatiere, r.FIdentite.FNumeroContrainteMatiere);
    EXPECT_EQ(a.FDomaineViole, r.FDomaineViole);
    for (uint32_t s = 0; s < NombreSemainesViolation; ++s) {
        SCOPED_TRACE(s + 1);
        EXPECT_TRUE(MemesQuantitesJournal(a.FQuantiteHebdo[s], r.FQuantiteHebdo[s]));
        EXPECT_EQ(a.FNbComplicesHebdo[s], r.FNbComplicesHebdo[s]);
    }
    EXPECT_EQ(a.FDebutDP, r.FDebutDP);
    EXPECT_EQ(a.FDureeDP, r.FDureeDP);
}

void ComparerRelationsJournal(const TLigneRelationJournal& A, const TLigneRelationJournal& R) {
    EXPECT_EQ(A.IdentCours, R.IdentCours);
    EXPECT_EQ(A.IdentViolation, R.IdentViolation);
    EXPECT_EQ(A.IdentPere, R.IdentPere);
    EXPECT_EQ(A.IdentEsclave, R.IdentEsclave);
    EXPECT_EQ(A.IdentPereEsclave, R.IdentPereEsclave);
    EXPECT_EQ(A.Ligne.FDomaineVioleSiCoursAbsent, R.Ligne.FDomaineVioleSiCoursAbsent);
    EXPECT_EQ(A.Ligne.FContribution.FDomaineContribue, R.Ligne.FContribution.FDomaineContribue);
    EXPECT_TRUE(MemesQuantitesJournal(A.Ligne.FContribution.FQuantiteContribuee,
                                      R.Ligne.FContribution.FQuantiteContribuee));
}

// The small school of the engine's tests in a base over a file; the school is written whole,
// then the journal records what the tests commit.
class JournalViolations : public EcoleEssai {
protected:
    static constexpr int32_t NumeroBaseJournal = 5;

    void SetUp() override {
        Couple.emplace();
        Couple->Creer(Nom);
        B = Couple->BaseXi.get();
        Grille({true, true, true, true, true, false, false});
        Annee(EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3));
        B->XiPeriodeCalendrier()->CreerPeriodeAnneeComplete();
        B->XiRelationAlternancePeriodeCalendrierCalendrier()->CreerRelationVide();
        P = Prof();
        Q = Prof();
        const TypeDomaine annee = B->ParametresAnnee()->DomainesFrequences()[H] * CMasqueDomaine;
        for (uint32_t w = 1; w <= 52 && S.size() < 3; ++w)
            if (annee.Contient(w)) S.push_back(w);
        ASSERT_EQ(S.size(), 3u);
        Cours = {CoursPose(P, {0, 1}), CoursPose(P, {1, 2}), CoursPose(Q, {0}), CoursPose(P, {2})};
        Couple->Enregistrer();
        ASSERT_EQ(B->XiViolation()->NombreArticles(), 0u);

        Representatives = G_DomaineSemainesRepresentatives;
        G_DomaineSemainesRepresentatives = CDomainePlein;
        EnService.emplace(B, NumeroBaseJournal);
        Gestion.emplace();
        // The base's own list, which its transactions use, as on the server.
        Couple->Net->SetListeServicesPropre(Gestion->Service());
    }
    void TearDown() override {
        if (Couple) Couple->Net->SetListeServicesPropre(nullptr);
        Gestion.reset();
        EnService.reset();
        G_DomaineSemainesRepresentatives = Representatives;
        LibererJeuDAssouplissementsEtGrille();
        B = nullptr;
        Couple.reset();
    }

    TypeDomaine SemainesJournal(std::initializer_list<size_t> AIndices) const {
        TypeDomaine d;
        for (size_t i : AIndices) d.AjouterSemaine(S[i]);
        return d;
    }
    // A course of the teacher placed at place 0 for two places over the weeks.
    uint32_t CoursPose(uint32_t AProf, std::initializer_list<size_t> ASemaines) {
        const uint32_t c = UnCours(CoursSimple, 0, 0, 2);
        ModifierCours(c, [&](TypeCours& x) {
            x.DomaineCours = x.DomainePotentiel = SemainesJournal(ASemaines);
            x.Etat = Pose;
        });
        Lien(c, Professeur, AProf);
        return c;
    }
    // The course's day-0 maximum hours of its teacher over its weeks.
    bool Enregistrer(uint32_t ACours, uint32_t AProf) {
        const TypeCours& cours = B->XiCours()->GetArticleExistant(ACours)->Contenu();
        TypePreViolation pre{};
        pre.FIdentite.FGenreRessource = Professeur;
        pre.FIdentite.FNumeroRessource = AProf;
        pre.FIdentite.FPlage = pvJournee;
        pre.FIdentite.FDiagnostic = DiagMaximumHoraireRessourceJourneeAB;
        pre.FDomaine = cours.DomaineCours;
        pre.FDebutDP = B->ParametresGrille()->PlacesParSemaine();
        pre.FDebutComplicite = 0;
        pre.FDureeComplicite = B->ParametresGrille()->PlacesParJour();
        TViolationPotentielle potentielle(pre);
        B->XiCours()->GestionCourant()->Acceder(ACours);
        return Gestion->PoserViolationPotentielle(CDomainePlein, potentielle, nullptr);
    }
    // AChange in a transaction of its own, committed or rolled back.
    void EnTransaction(bool AValider, const std::function<void()>& AChange) {
        ComPtr<ITransactionBase> t;
        B->DebuterTransaction(false, t);
        try {
            AChange();
        } catch (...) {
            t->Annuler();
            throw;
        }
        if (AValider)
            t->Valider();
        else
            t->Annuler();
    }

    TDossierBrvEssai Dossier;
    String Nom = Dossier.Nom("ecole.tlx");
    std::optional<TCoupleBrvEssai> Couple;
    std::optional<TBaseEnServiceEssai> EnService;
    std::optional<TGestionViolationsTablesEssai> Gestion;
    TypeDomaine Representatives;
    std::vector<uint32_t> S;
    std::vector<uint32_t> Cours;
    uint32_t P = 0, Q = 0;
};

TEST_F(JournalViolations, ASecondCopyReplayingTheJournalHoldsTheSameRows) {
    // Created with the teacher's other placed courses as accomplices, then modified by a second
    // recording; a second violation created and then deleted with its relation, and created
    // again in a transaction rolled back.
    EnTransaction(true, [&] { ASSERT_TRUE(Enregistrer(Cours[0], P)); });
    EnTransaction(true, [&] { ASSERT_TRUE(Enregistrer(Cours[1], P)); });
    EnTransaction(true, [&] { ASSERT_TRUE(Enregistrer(Cours[2], Q)); });
    EnTransaction(true, [&] {
        TypeIdentiteViolation identite{Professeur, Q, 0, 0, pvJournee, DiagMaximumHoraireRessourceJourneeAB,
                                       0};
        ASSERT_TRUE(Gestion->ChercherViolation(identite));
        Gestion->DetruireViolationCourante(nullptr, true);
    });
    const auto violations = ViolationsParIdent(*B);
    const auto relations = RelationsParIdent(*B);
    EnTransaction(false, [&] { ASSERT_TRUE(Enregistrer(Cours[2], Q)); });
    ASSERT_EQ(violations.size(), 1u);
    ASSERT_EQ(relations.size(), 3u);
    EXPECT_EQ(ViolationsParIdent(*B).size(), 1u);
    EXPECT_EQ(RelationsParIdent(*B).size(), 3u);

    // Every row went through the service, none written around it.
    using Op = TServiceViolationEssai::TOperation;
    const std::vector<Op>& ops = Gestion->Service()->Operations;
    for (Op o : {Op::Creer, Op::CreerRelation, Op::Modifier, Op::Supprimer})
        EXPECT_NE(std::find(ops.begin(), ops.end(), o), ops.end()) << int(o);

    // The first copy closed (it holds its file), the second reads the file and its journal.
    Couple->Net->SetListeServicesPropre(nullptr);
    Gestion.reset();
    EnService.reset();
    B = nullptr;
    Couple.reset();
    TCoupleBrvEssai copie;
    copie.Lire(Nom);
    const auto violationsRelues = ViolationsParIdent(*copie.BaseXi);
    const auto relationsRelues = RelationsParIdent(*copie.BaseXi);
    ASSERT_EQ(violationsRelues.size(), violations.size());
    ASSERT_EQ(relationsRelues.size(), relations.size());
    for (const auto& [ident, ligne] : violations) {
        SCOPED_TRACE(ident);
        ASSERT_TRUE(violationsRelues.count(ident));
        ComparerViolationsJournal(ligne, violationsRelues.at(ident));
    }
    for (const auto& [ident, ligne] : relations) {
        SCOPED_TRACE(ident);
        ASSERT_TRUE(relationsRelues.count(ident));
        ComparerRelationsJournal(ligne, relationsRelues.at(ident));
    }
}

} // namespace
