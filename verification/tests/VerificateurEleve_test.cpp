// The pupils' verifier and the other people and address verifiers over a base with its
// services: each damage reported by a check (nothing changed), repaired by a correcting run.

#include "verification/tables/VerificateurCoordonnees.h"
#include "verification/tables/VerificateurEleve.h"
#include "verification/tables/VerificateurMaitreDeStage.h"
#include "verification/tests/BaseServicesEssai.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "declarations/classes/ServicesClasses.h"
#include "declarations/internships/ServicesEntreprises.h"
#include "declarations/internships/ServicesStages.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/pupils/ServicesResponsables.h"
#include "foundation/rtl/Format.h"
#include "queries/visu/RequetesVisuEleve.h"
#include "tables/internships/TableBrv_MaitreDeStage.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

#include <gtest/gtest.h>

namespace {

class VerificateurEleve : public ::testing::Test {
protected:
    TXiEleve* Eleves() const { return B.Base()->XiEleve(); }
    uint32_t Eleve(const String& ANom, const String& APrenom = u"Anne") {
        uint32_t n = 0;
        B.Service<IServiceEleve>()->Creer(ANom, APrenom, TDateTime(40000), n);
        return n;
    }
    TypeEleve LireEleve(uint32_t ANumero) const { return B.Lire<TypeEleve>(Eleves(), ANumero); }
    void Renommer(uint32_t AEleve, const String& ANom, const String& APrenom) {
        B.Abimer<TypeEleve>(Eleves(), AEleve, [&](TypeEleve& E) {
            E.Nom = ANom;
            E.Prenom = APrenom;
        });
    }
    String Verifier(bool ACorriger) { return B.Verifier<TVerificateurEleve>(Eleves(), ACorriger); }
    static String Numero(uint32_t ANumero) { return IntToStr(int32_t(ANumero)); }
    // A class membership of the pupil over the days, written straight into the table.
    uint32_t DansLaClasse(uint32_t AEleve, uint32_t AClasse, double ADebut, double AFin) {
        TXiRelationRessourceEleve* liens = B.Base()->XiRelationRessourceEleve();
        TypeRelationRessourceEleve r{};
        liens->RemplirArticleDefaut(r);
        r.GenreRessource = TypeGenreRessource::Classe;
        r.NumeroRessource = AClasse;
        r.NumeroEleve = AEleve;
        r.DateDebut = TDateTime(ADebut);
        r.DateFin = TDateTime(AFin);
        return liens->CreerArticle(r);
    }
    uint32_t Classe(const String& ANom) {
        uint32_t n = 0;
        B.Service<IServiceClasse>()->Creer(ANom, false, n);
        return n;
    }
    double Debut() const { return double(B.Base()->ParametresAnnee()->PremiereDate()); }
    double Fin() const { return double(B.Base()->ParametresAnnee()->DerniereDate()); }

    TBaseServicesEssai B;
};

} // namespace

// A name with blanks is trimmed when the trimmed identity is free, suffixed "_1" when another
// pupil born the same day holds it; the check alone changes nothing.
TEST_F(VerificateurEleve, NamesWithBlanksAreTrimmedIntoAFreeIdentity) {
    const uint32_t libre = Eleve(u"Durand");
    const uint32_t martin = Eleve(u"Martin");
    const uint32_t double_ = Eleve(u"Martin2");
    Renommer(libre, u" Durand", u"Anne ");
    Renommer(double_, u"Martin ", u" Anne");
    EXPECT_EQ(Verifier(false), u"Le nom ou prénom de l'élève numéro " + Numero(libre) + u" contient des espaces\r\n" +
                                   u"L'élève numéro " + Numero(double_) + u" existe déjà sans espace");
    EXPECT_EQ(LireEleve(libre).Nom, u" Durand");
    const String correction = Verifier(true);
    EXPECT_NE(correction.find(u"Correction nom et prénom de l'élève numéro " + Numero(libre)), String::npos);
    EXPECT_EQ(LireEleve(libre).Nom, u"Durand");
    EXPECT_EQ(LireEleve(libre).Prenom, u"Anne");
    EXPECT_EQ(LireEleve(double_).Nom, u"Martin_1");
    EXPECT_EQ(LireEleve(double_).Prenom, u"Anne_1");
    EXPECT_EQ(LireEleve(martin).Nom, u"Martin");
    EXPECT_EQ(Verifier(false), u"");
}

// A membership starting on the day the previous one ends overlaps it: reported with both,
// never corrected.
TEST_F(VerificateurEleve, ClassMembershipsStartingOnThePreviousEndOverlap) {
    const uint32_t e = Eleve(u"Martin");
    const uint32_t a = Classe(u"6A"), b = Classe(u"6B");
    const double d = Debut();
    const uint32_t premier = DansLaClasse(e, a, d, d + 30), second = DansLaClasse(e, b, d + 30, d + 60);
    const String nom = B.Base()->RequetesVisuEleve()->LibelleEleve(e, MNP_Nom_Prenoms);
    String attendu = u"L'élève " + nom + u" est dans plusieurs classes à la même date : ";
    attendu = Format(u"%s %s Relation %d : %s - %s -> %s", attendu, u"\r\n", premier, DateToStr(TDateTime(d)),
                     DateToStr(TDateTime(d + 30)), u"6A");
    attendu = Format(u"%s %s Relation %d : %s - %s -> %s", attendu, u"\r\n", second, DateToStr(TDateTime(d + 30)),
                     DateToStr(TDateTime(d + 60)), u"6B");
    attendu += Format(u" (Table TXiEleve ArticleNumero %d)", e);
    EXPECT_EQ(Verifier(false), attendu);
    EXPECT_EQ(Verifier(true), attendu) << "reported, not corrected";
}

// An exit date before the end of the last class of the year is reported and passed on to the
// pupil's resources; an exit date of 0 is never reported.
TEST_F(VerificateurEleve, AnExitDateBeforeTheLastClassEndsIsPassedOnToTheClasses) {
    const uint32_t sorti = Eleve(u"Martin"), present = Eleve(u"Durand");
    const uint32_t a = Classe(u"6A");
    DansLaClasse(sorti, a, Debut(), Fin());
    DansLaClasse(present, a, Debut(), Fin());
    const double sortie = Debut() + 40;
    B.Abimer<TypeEleve>(Eleves(), sorti, [&](TypeEleve& E) { E.DateSortieEtablissement = TDateTime(sortie); });
    const String nom = B.Base()->RequetesVisuEleve()->LibelleEleve(sorti, MNP_Nom_Prenom);
    EXPECT_EQ(Verifier(false),
              Format(u"La date de sortie de l'établissement de l'élève %s (%s) est différente de celle de sortie de la "
                     u"dernière classe de l'élève (%s). (Table TXiEleve ArticleNumero %d)",
                     nom, DateToStr(TDateTime(sortie)), DateToStr(TDateTime(Fin())), sorti));
    const String correction = Verifier(true);
    EXPECT_NE(correction.find(u"date de sortie de classe corriée pour l'élève " + nom), String::npos) << ToUtf8(correction);
    EXPECT_EQ(Verifier(false), u"") << "the class now ends by the exit date";
}

// A login field naming no login: a fresh login of that kind through the pupil service.
TEST_F(VerificateurEleve, AMissingLoginIsMadeAfreshByThePupilService) {
    const uint32_t e = Eleve(u"Martin");
    B.Abimer<TypeEleve>(Eleves(), e, [](TypeEleve& E) { E.NumeroAuthentifiantENT = 9999; });
    EXPECT_NE(Verifier(false), u"");
    const String correction = Verifier(true);
    EXPECT_NE(correction.find(u"Modification article effectuée (Table TXiEleve ArticleNumero " + Numero(e) + u")"),
              String::npos)
        << ToUtf8(correction);
    const uint32_t login = LireEleve(e).NumeroAuthentifiantENT;
    ASSERT_TRUE(B.Base()->XiAuthentifiant()->Existe(login));
    EXPECT_EQ(B.Lire<TypeAuthentifiant>(B.Base()->XiAuthentifiant(), login).GenreAuthentifiant, GAut_ENT);
    EXPECT_EQ(Verifier(false), u"");
}

// An address of two people is reported and left; an address of nobody is deleted.
TEST_F(VerificateurEleve, AnAddressBelongsToOneArticle) {
    uint32_t resp = 0;
    B.Service<IServiceResponsable>()->Creer(u"Martin", u"Jean", u"1 rue Haute", 0, resp);
    const uint32_t adresse = B.Lire<TypeResponsable>(B.Base()->XiResponsable(), resp).NumeroCoordonnees;
    const uint32_t e = Eleve(u"Martin");
    B.Abimer<TypeEleve>(Eleves(), e, [&](TypeEleve& E) { E.NumeroCoordonnees = adresse; });
    TXiCoordonnees* adresses = B.Base()->XiCoordonnees();
    TypeCoordonnees c{};
    adresses->RemplirArticleDefaut(c);
    const uint32_t seule = adresses->CreerArticle(c);
    const String partage = Format(u"Article est trop référencé !!! Il faut penser à mettre dans le ModifierCoordonnees "
                                  u"des tables référencantes pour empêcher le multiréférencement "
                                  u"(Table TXiCoordonnees ArticleNumero %d)",
                                  adresse);
    const String orpheline = Format(u"Article n'est pas référencé !!! (Table TXiCoordonnees ArticleNumero %d)", seule);
    EXPECT_EQ(B.Verifier<TVerificateurCoordonnees>(adresses, false), partage + u"\r\n" + orpheline);
    B.Verifier<TVerificateurCoordonnees>(adresses, true);
    EXPECT_FALSE(adresses->Existe(seule));
    EXPECT_EQ(B.Verifier<TVerificateurCoordonnees>(adresses, false), partage);
}

// A tutor of a company that is gone is deleted by the reference check.
TEST_F(VerificateurEleve, ATutorOfACompanyThatIsGoneIsDeleted) {
    uint32_t entreprise = 0, maitre = 0;
    B.Service<IServiceEntreprise>()->Creer(u"Garage", entreprise);
    B.Service<IServiceMaitreDeStage>()->Creer(entreprise, u"Dupont", u"Paul", maitre);
    TXiMaitreDeStage* maitres = B.Base()->XiMaitreDeStage();
    B.Abimer<TypeMaitreDeStage>(maitres, maitre, [](TypeMaitreDeStage& M) { M.NumeroEntreprise = 777; });
    EXPECT_NE(B.Verifier<TVerificateurMaitreDeStage>(maitres, false), u"");
    EXPECT_TRUE(maitres->Existe(maitre));
    B.Verifier<TVerificateurMaitreDeStage>(maitres, true);
    EXPECT_FALSE(maitres->Existe(maitre));
}
