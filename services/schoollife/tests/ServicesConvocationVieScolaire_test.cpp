// The school-life summons services in process: a summons goes with its events and is refused
// whole while an incident-file element names it; an absence or a lateness deleted takes only its
// own events; the array forms commit what succeeds and report the rest.

#include "declarations/assessment/ServicesCompetences.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "services/schoollife/tests/VieScolaireServicesEssai.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/schoollife/TableBrv_ConvocationVieScolaire.h"
#include "tables/schoollife/TableBrv_ConvocationVieScolaireEvenement.h"
#include "tables/schoollife/TableBrv_ElementDossier.h"

#include <gtest/gtest.h>

namespace {

class ServicesConvocationVieScolaire : public ::testing::Test {
protected:
    TBaseVieScolaireEssai B;
    ComPtr<IServiceConvocationVieScolaire> Convocations = B.Service<IServiceConvocationVieScolaire>();
    ComPtr<IServiceConvocationVieScolaireEvenement> Evenements =
        B.Service<IServiceConvocationVieScolaireEvenement>();
    uint32_t Eleve = B.NouvelEleve(u"Convoqué");

    uint32_t Convocation(const String& ACommentaire = u"Entretien") {
        TypeConvocationVieScolaire c{};
        B.Base()->XiConvocationVieScolaire()->RemplirArticleDefaut(c);
        c.NumeroEleve = Eleve;
        c.GenreIndividu = tGI_Personnel;
        c.DTConvocation = EncodeDate(2025, 10, 20) + EncodeTime(9, 0, 0, 0);
        c.Commentaire = ACommentaire;
        uint32_t n = 0;
        Convocations->CreerVSSurModele(c, n);
        return n;
    }
    uint32_t Evenement(uint32_t AConvocation, TypeGenreConvocationVieScolaire AGenre, uint32_t ANumero) {
        TypeConvocationVieScolaireEvenement e{};
        B.Base()->XiConvocationVieScolaireEvenement()->RemplirArticleDefaut(e);
        e.NumeroConvocationVS = AConvocation;
        e.GenreConvocationVS = AGenre;
        e.NumeroGenreVS = ANumero;
        uint32_t n = 0;
        Evenements->CreerEvenementVSSurModele(e, n);
        return n;
    }
    // An incident-file element naming the summons, written straight to the table.
    void ElementDossier(uint32_t AConvocation) {
        TXiElementDossier* t = B.Base()->XiElementDossier();
        TypeElementDossier e{};
        t->RemplirArticleDefaut(e);
        e.Ident = t->ProchainIdent();
        e.NumeroDossier = 1;
        e.GenreElement = GE_ConvocationVS;
        e.NumeroElement = AConvocation;
        t->CreerArticleSansControle(e);
    }
};

TEST_F(ServicesConvocationVieScolaire, ASummonsGoesWithItsEventsAnAbsenceWithItsOwnOnly) {
    const uint32_t absence =
        B.Absence(Eleve, TBaseVieScolaireEssai::Place(3, 1, 0), TBaseVieScolaireEssai::Place(3, 1, 3));
    const uint32_t autreAbsence =
        B.Absence(Eleve, TBaseVieScolaireEssai::Place(3, 2, 0), TBaseVieScolaireEssai::Place(3, 2, 3));
    const uint32_t retard = B.Retard(Eleve, TBaseVieScolaireEssai::Place(3, 3, 0), 0, 5);
    const uint32_t c = Convocation();
    const uint32_t surAbsence = Evenement(c, CVS_Absence, absence),
                   surAutre = Evenement(c, CVS_Absence, autreAbsence),
                   surRetard = Evenement(c, CVS_Retard, retard);
    TXiConvocationVieScolaireEvenement* evenements = B.Base()->XiConvocationVieScolaireEvenement();

    B.Service<IServiceAbsenceEleve>()->Supprimer(absence);
    EXPECT_FALSE(evenements->Existe(surAbsence));
    EXPECT_TRUE(evenements->Existe(surAutre));
    EXPECT_TRUE(evenements->Existe(surRetard));
    EXPECT_TRUE(B.Base()->XiConvocationVieScolaire()->Existe(c)) << "the summons stays";
    B.Service<IServiceRetard>()->Supprimer(retard);
    EXPECT_FALSE(evenements->Existe(surRetard));
    EXPECT_TRUE(evenements->Existe(surAutre));

    Convocations->SupprimerVS(c);
    EXPECT_FALSE(B.Base()->XiConvocationVieScolaire()->Existe(c));
    EXPECT_EQ(evenements->NombreArticles(), 0u);
    EXPECT_TRUE(B.Base()->XiAbsenceEleve()->Existe(autreAbsence)) << "what the events named stays";
    EXPECT_FALSE(B.Base()->EnTransaction());
}

TEST_F(ServicesConvocationVieScolaire, AnArrayCommitsWhatSucceedsAndReportsTheRest) {
    const uint32_t a = Convocation(u"A"), b = Convocation(u"B"), c = Convocation(u"C");
    Evenement(a, CVS_Comportement, 0);
    const uint32_t evenementDeB = Evenement(b, CVS_Comportement, 0);
    ElementDossier(b); // the file service is not served: b is refused with its event
    const uint32_t trois[] = {a, b, c};
    const uint32_t avant = B.Base()->XiConvocationVieScolaire()->NombreArticles();
    EXPECT_THROW(Convocations->SupprimerTableauVS(trois, OOT_AnnulerSiErreur), Exception);
    EXPECT_EQ(B.Base()->XiConvocationVieScolaire()->NombreArticles(), avant) << "all undone";

    ComPtr<IResultat> r = Convocations->SupprimerTableauVS(trois, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_EQ(r->NombreResultats(), 1);
    EXPECT_FALSE(B.Base()->XiConvocationVieScolaire()->Existe(a));
    EXPECT_TRUE(B.Base()->XiConvocationVieScolaire()->Existe(b));
    EXPECT_TRUE(B.Base()->XiConvocationVieScolaireEvenement()->Existe(evenementDeB))
        << "its event rolled back";
    EXPECT_FALSE(B.Base()->XiConvocationVieScolaire()->Existe(c));
    EXPECT_FALSE(B.Base()->EnTransaction());
}

TEST_F(ServicesConvocationVieScolaire, AReplacedRecordKeepsItsIdentAndGenresStayInRange) {
    const uint32_t c = Convocation();
    TypeConvocationVieScolaire r = B.Base()->XiConvocationVieScolaire()->GetArticleExistant(c)->Contenu();
    const uint32_t ident = r.Ident;
    r.Ident = 987654;
    r.Commentaire = u"Reporté";
    Convocations->ModifierVSSurModele(c, r);
    EXPECT_EQ(B.Base()->XiConvocationVieScolaire()->GetArticleExistant(c)->Contenu().Ident, ident);
    EXPECT_EQ(B.Base()->XiConvocationVieScolaire()->GetArticleExistant(c)->Contenu().Commentaire, u"Reporté");
    const uint32_t deux[] = {c, Convocation()};
    EXPECT_FALSE(Convocations->ModifierTableauReglerVS(deux, true, OOT_AnnulerSiErreur));
    for (uint32_t n : deux)
        EXPECT_TRUE(B.Base()->XiConvocationVieScolaire()->GetArticleExistant(n)->Contenu().EstReglee);

    r.GenreIndividu = TypeGenreIndividu(6);
    uint32_t n = 0;
    EXPECT_THROW(Convocations->CreerVSSurModele(r, n), Exception);
    TypeConvocationVieScolaireEvenement e{};
    e.NumeroConvocationVS = c;
    e.GenreConvocationVS = TypeGenreConvocationVieScolaire(5);
    EXPECT_THROW(Evenements->CreerEvenementVSSurModele(e, n), Exception);
    EXPECT_EQ(B.Base()->XiConvocationVieScolaireEvenement()->NombreArticles(), 0u);
}

TEST_F(ServicesConvocationVieScolaire, AStaffMembersDeletionTakesTheSummonsesToHimOnly) {
    // His resource links and the archived evaluations' individuals: not served here.
    B.Remplacer<IServiceRelationPersonnelRessource>();
    B.Remplacer<IServiceRelationEleveCompetence>();
    B.Remplacer<IServiceRelationEleveSousItem>();
    uint32_t personnel = 0;
    B.Service<IServicePersonnel>()->Creer(u"Durand", u"Marie", personnel);
    const uint32_t prof = B.NouveauProfesseur(u"Martin");
    const auto chez = [&](TypeGenreIndividu AGenre, uint32_t AIndividu) {
        TypeConvocationVieScolaire c{};
        B.Base()->XiConvocationVieScolaire()->RemplirArticleDefaut(c);
        c.NumeroEleve = Eleve;
        c.GenreIndividu = AGenre;
        c.NumeroIndividu = AIndividu;
        uint32_t n = 0;
        Convocations->CreerVSSurModele(c, n);
        return n;
    };
    const uint32_t aLui = chez(tGI_Personnel, personnel), auProf = chez(tGI_Professeur, prof);
    const uint32_t evenement = Evenement(aLui, CVS_Comportement, 0);
    B.Service<IServicePersonnel>()->Supprimer(personnel);
    EXPECT_FALSE(B.Base()->XiPersonnel()->Existe(personnel));
    EXPECT_FALSE(B.Base()->XiConvocationVieScolaire()->Existe(aLui));
    EXPECT_FALSE(B.Base()->XiConvocationVieScolaireEvenement()->Existe(evenement));
    EXPECT_TRUE(B.Base()->XiConvocationVieScolaire()->Existe(auProf));
    EXPECT_FALSE(B.Base()->EnTransaction());
}

} // namespace
