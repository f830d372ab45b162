// The pupils' enrolment links verified over a base with its services: a part without its
// class, a link of another kind, inverted dates, duplicate subject groups.

#include "verification/tables/VerificateurRelationMetaMatiereEleve.h"
#include "verification/tables/VerificateurRelationRessourceEleve.h"
#include "verification/tests/BaseServicesEssai.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "declarations/classes/ServicesClasses.h"
#include "declarations/pupils/ServiceEleve.h"
#include "queries/eleves/RequetesEleve.h"
#include "foundation/rtl/Format.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

#include <gtest/gtest.h>

namespace {

class VerificateurRelationRessourceEleve : public ::testing::Test {
protected:
    VerificateurRelationRessourceEleve() {
        B.Service<IServiceEleve>()->Creer(u"Martin", u"Anne", TDateTime(40000), Eleve);
        B.Service<IServiceClasse>()->Creer(u"6A", false, Classe);
        TXiPartieDeClasse* parties = B.Base()->XiPartieDeClasse();
        TypePartieDeClasse p{};
        parties->RemplirArticleDefaut(p);
        p.Nom = u"6A groupe 1";
        p.NumeroClasse = Classe;
        Partie = parties->CreerArticle(p);
    }
    TXiRelationRessourceEleve* Liens() const { return B.Base()->XiRelationRessourceEleve(); }
    uint32_t Lien(TypeGenreRessource AGenre, uint32_t ARessource, double ADebut, double AFin) {
        TypeRelationRessourceEleve r{};
        Liens()->RemplirArticleDefaut(r);
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.NumeroEleve = Eleve;
        r.DateDebut = TDateTime(ADebut);
        r.DateFin = TDateTime(AFin);
        return Liens()->CreerArticle(r);
    }
    String Verifier(bool ACorriger) { return B.Verifier<TVerificateurRelationRessourceEleve>(Liens(), ACorriger); }
    double Debut() const { return double(B.Base()->ParametresAnnee()->PremiereDate()); }
    double Fin() const { return double(B.Base()->ParametresAnnee()->DerniereDate()); }

    TBaseServicesEssai B;
    uint32_t Eleve = 0, Classe = 0, Partie = 0;
};

} // namespace

// In the part all year but in its class only until a date: the pupil leaves the part after it.
TEST_F(VerificateurRelationRessourceEleve, APupilLeavesAPartWhereHeIsNotInItsClass) {
    const double mars = Debut() + 200;
    Lien(TypeGenreRessource::Classe, Classe, Debut(), mars);
    const uint32_t lien = Lien(TypeGenreRessource::PartieDivision, Partie, Debut(), Fin());
    EXPECT_EQ(Verifier(false),
              Format(u"Eleve dans une partie sans être dans la classe de la partie (Table TXiRelationRessourceEleve "
                     u"ArticleNumero %d)",
                     lien));
    Verifier(true);
    const TIntervalDatetimeDynArray periodes = B.Base()->RequetesEleve()->PeriodesDeLEleveDansLaPartie(
        Eleve, Partie, TDateTime(Debut()), TDateTime(Fin()), true);
    ASSERT_EQ(periodes.size(), 1u);
    EXPECT_EQ(double(periodes[0].DateDebut), Debut());
    EXPECT_LE(double(periodes[0].DateFin), mars);
    EXPECT_EQ(Verifier(false), u"");
}

// A link to a group is no enrolment: reported and deleted, the other rules never see it.
TEST_F(VerificateurRelationRessourceEleve, ALinkOfAnotherKindIsDeleted) {
    TXiGroupe* groupes = B.Base()->XiGroupe();
    TypeGroupe g{};
    groupes->RemplirArticleDefaut(g);
    g.NomTlx = g.NomVarenta = u"Latin";
    const uint32_t lien = Lien(TypeGenreRessource::Groupe, groupes->CreerArticle(g), Debut(), Fin());
    const String correction = Verifier(true);
    EXPECT_EQ(correction, Format(u"GenreRessource incorrect (Table TXiRelationRessourceEleve ArticleNumero %d)\r\n"
                                 u"Suppression article effectuée",
                                 lien));
    EXPECT_FALSE(Liens()->Existe(lien));
}

// Inverted dates are reported with both dates and the names, and left.
TEST_F(VerificateurRelationRessourceEleve, InvertedDatesAreReported) {
    const uint32_t lien = Lien(TypeGenreRessource::Classe, Classe, Debut() + 10, Debut());
    const String attendu =
        Format(u"Date de relation incoherente : %s > %s -> 6A Martin Anne  (Table TXiRelationRessourceEleve ArticleNumero %d)",
               DateToStr(TDateTime(Debut() + 10)), DateToStr(TDateTime(Debut())), lien);
    EXPECT_EQ(Verifier(false), attendu);
    EXPECT_EQ(Verifier(true), attendu);
    EXPECT_TRUE(Liens()->Existe(lien));
}
