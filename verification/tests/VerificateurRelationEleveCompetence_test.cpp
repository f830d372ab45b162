// The pupils' competence results over a base with its services: the acquisition level given must
// be active for the kind of result, a correcting run making it so through the levels' service; a
// level or assessor that is gone is cleared by the reference phase.

#include "verification/tables/VerificateurRelationEleveCompetence.h"
#include "verification/tables/VerificateurRelationElevePilierDeCompetence.h"
#include "verification/tests/BaseServicesEssai.h"

#include "declarations/assessment/ServicesCompetences.h"
#include "declarations/pupils/ServiceEleve.h"
#include "foundation/rtl/Format.h"
#include "tables/competences/TableBrv_Competence.h"
#include "tables/competences/TableBrv_NiveauDAcquisition.h"
#include "tables/competences/TableBrv_Palier.h"
#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"
#include "tables/competences/TableBrv_RelationEleveCompetence.h"
#include "tables/competences/TableBrv_RelationElevePilierDeCompetence.h"

#include <gtest/gtest.h>

namespace {

class VerificateurRelationEleveCompetence : public ::testing::Test {
protected:
    void SetUp() override {
        B.Service<IServiceEleve>()->Creer(u"Martin", u"Anne", TDateTime(40000), Eleve);
        Competence = Ligne<TypeCompetence>(B.Base()->XiCompetence());
        Palier = Ligne<TypePalier>(B.Base()->XiPalier());
        Validation = Pilier_(0);
        EvaluationSeule = Niveau(u"Évaluations seules", {tGVC_Evaluation});
    }
    // A row of the table with its default values, only there to be referenced.
    template <class T, class X>
    uint32_t Ligne(X* ATable) {
        T r{};
        ATable->RemplirArticleDefaut(r);
        r.Ident = ATable->ProchainIdent();
        return ATable->CreerArticleSansControle(r);
    }
    uint32_t Niveau(const String& ALibelle, TypeChoixValidationCompetence AActifPour) {
        static int32_t ordre = 100;
        uint32_t n = 0;
        ComPtr<IServiceNiveauDAcquisition> s = B.Service<IServiceNiveauDAcquisition>();
        s->Creer(ALibelle, ordre++, n);
        s->ModifierActifPour(n, AActifPour);
        return n;
    }
    uint32_t NouveauPilier() {
        TXiPilierDeCompetence* t = B.Base()->XiPilierDeCompetence();
        TypePilierDeCompetence p{};
        t->RemplirArticleDefaut(p);
        p.Ident = t->ProchainIdent();
        p.Ordre = int32_t(p.Ident);
        p.Code = u"P" + IntToStr(p.Ordre);
        return t->CreerArticleSansControle(p);
    }
    // A validation of the pupil, on a pillar of its own (the pupil, pillar and stage are its key).
    uint32_t Pilier_(uint32_t ANiveau) {
        TXiRelationElevePilierDeCompetence* t = Piliers();
        TypeRelationElevePilierDeCompetence r{};
        t->RemplirArticleDefaut(r);
        r.Ident = t->ProchainIdent();
        r.NumeroEleve = Eleve;
        r.NumeroPilierDeCompetence = NouveauPilier();
        r.NumeroPalier = Palier;
        r.NumeroNiveauDAcquisition = ANiveau;
        return t->CreerArticleSansControle(r);
    }
    uint32_t Resultat(uint32_t ANiveau, TypeGenreIndividu AGenre = tGI_Administratif, uint32_t AIndividu = 0) {
        TXiRelationEleveCompetence* t = Resultats();
        TypeRelationEleveCompetence r{};
        t->RemplirArticleDefaut(r);
        r.Ident = t->ProchainIdent();
        r.NumeroEleve = Eleve;
        r.NumeroCompetence = Competence;
        r.NumeroRelationElevePilier = Validation;
        r.NumeroNiveauDAcquisition = ANiveau;
        r.GenreIndividu = AGenre;
        r.NumeroIndividu = AIndividu;
        // The unique key holds the validation: each result its own.
        Validation = Pilier_(0);
        return t->CreerArticleSansControle(r);
    }
    TXiRelationEleveCompetence* Resultats() const { return B.Base()->XiRelationEleveCompetence(); }
    TXiRelationElevePilierDeCompetence* Piliers() const { return B.Base()->XiRelationElevePilierDeCompetence(); }
    TypeChoixValidationCompetence ActifPour(uint32_t ANiveau) const {
        return B.Base()->XiNiveauDAcquisition()->ActifPourDuNiveau(ANiveau);
    }
    static String NonActif(uint32_t ANiveau, uint32_t ANumero) {
        return Format(u"NiveauDAcquisition (%d) non actif pour un item (RelationEleveCompetence = %d)", ANiveau, ANumero);
    }

    TBaseServicesEssai B;
    uint32_t Eleve = 0, Competence = 0, Palier = 0, Validation = 0, EvaluationSeule = 0;
};

} // namespace

// Two results with a level active only for evaluations and one without a level: the check names
// both (nothing written); the correction makes the level active for items as well (evaluations
// kept), after which the second result passes too; the change is journaled.
TEST_F(VerificateurRelationEleveCompetence, ALevelActiveOnlyForEvaluationsIsMadeActiveForItems) {
    const uint32_t premier = Resultat(EvaluationSeule);
    const uint32_t second = Resultat(EvaluationSeule);
    Resultat(0);
    const uint32_t item = Niveau(u"Items", {tGVC_Item});
    Resultat(item);
    B.Couple.Enregistrer();

    const std::string avant = B.OctetsFichier();
    EXPECT_EQ(B.Verifier<TVerificateurRelationEleveCompetence>(Resultats(), false),
              NonActif(EvaluationSeule, premier) + u"\r\n" + NonActif(EvaluationSeule, second));
    EXPECT_EQ(B.OctetsFichier(), avant);
    EXPECT_EQ(ActifPour(EvaluationSeule), TypeChoixValidationCompetence{tGVC_Evaluation});

    EXPECT_EQ(B.Verifier<TVerificateurRelationEleveCompetence>(Resultats(), true), NonActif(EvaluationSeule, premier));
    EXPECT_EQ(ActifPour(EvaluationSeule), (TypeChoixValidationCompetence{tGVC_Evaluation, tGVC_Item}));
    EXPECT_EQ(ActifPour(item), TypeChoixValidationCompetence{tGVC_Item});
    EXPECT_EQ(B.Verifier<TVerificateurRelationEleveCompetence>(Resultats(), false), u"");

    auto relue = B.Relire();
    EXPECT_EQ(relue->BaseXi->XiNiveauDAcquisition()->ActifPourDuNiveau(EvaluationSeule),
              (TypeChoixValidationCompetence{tGVC_Evaluation, tGVC_Item}))
        << "replayed from the journal";
}

// A level or assessor that is gone is a broken reference: a check reports it (the rules leave
// the article to the reference phase) and changes nothing; a correcting run clears the level, and
// the assessor with its kind.
TEST_F(VerificateurRelationEleveCompetence, AGoneLevelOrAssessorIsCleared) {
    const uint32_t sansNiveau = Resultat(9999);
    const uint32_t sansIndividu = Resultat(0, tGI_Professeur, 9999);
    B.Couple.Enregistrer();
    const std::string avant = B.OctetsFichier();
    const String controle = B.Verifier<TVerificateurRelationEleveCompetence>(Resultats(), false);
    for (uint32_t n : {sansNiveau, sansIndividu})
        EXPECT_NE(controle.find(Format(u"Article numéro %d : Erreur de référencement", n)), String::npos) << ToUtf8(controle);
    EXPECT_EQ(B.OctetsFichier(), avant);

    const String correction = B.Verifier<TVerificateurRelationEleveCompetence>(Resultats(), true);
    EXPECT_NE(correction.find(Format(u"Modification article effectuée (Table TXiRelationEleveCompetence ArticleNumero %d)",
                                     sansIndividu)),
              String::npos)
        << ToUtf8(correction);
    EXPECT_EQ(correction.find(NonActif(9999, sansNiveau)), String::npos) << "reset before the rule runs";
    EXPECT_EQ(B.Lire<TypeRelationEleveCompetence>(Resultats(), sansNiveau).NumeroNiveauDAcquisition, 0u);
    const TypeRelationEleveCompetence r = B.Lire<TypeRelationEleveCompetence>(Resultats(), sansIndividu);
    EXPECT_EQ(r.NumeroIndividu, 0u);
    EXPECT_EQ(r.GenreIndividu, tGI_Administratif);
    EXPECT_EQ(B.Verifier<TVerificateurRelationEleveCompetence>(Resultats(), false), u"");
}

// A pupil's pillar needs a level active for competences: one active for items only is reported
// with the pillar table's message and made active.
TEST_F(VerificateurRelationEleveCompetence, APillarNeedsALevelActiveForCompetences) {
    const uint32_t items = Niveau(u"Items", {tGVC_Item});
    const uint32_t n = Pilier_(items);
    const String message =
        Format(u"NiveauDAcquisition (%d) non actif pour une compétence (RelationElevePilierDeCompetence = %d)", items, n);
    EXPECT_EQ(B.Verifier<TVerificateurRelationElevePilierDeCompetence>(Piliers(), false), message);
    EXPECT_EQ(B.Verifier<TVerificateurRelationElevePilierDeCompetence>(Piliers(), true), message);
    EXPECT_EQ(ActifPour(items), (TypeChoixValidationCompetence{tGVC_Item, tGVC_Competence}));
}
