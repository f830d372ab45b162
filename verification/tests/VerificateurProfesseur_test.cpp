// The verifiers of teachers, staff, guardians and their national-file links over a base with
// its services: each damage reported by a check, repaired by a correcting run.

#include "verification/tables/VerificateurPersonnel.h"
#include "verification/tables/VerificateurProfesseur.h"
#include "verification/tables/VerificateurProfesseurGEP.h"
#include "verification/tables/VerificateurRelationProfesseurProfesseurGEP.h"
#include "verification/tables/VerificateurResponsable.h"
#include "verification/tables/VerificateurResponsableGEP.h"
#include "verification/tests/BaseServicesEssai.h"

#include "declarations/pupils/ServicesResponsables.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "foundation/rtl/Format.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/mirrors/TableBrv_ProfesseurGEP.h"
#include "tables/mirrors/TableBrv_ResponsableGEP.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationProfesseurProfesseurGEP.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/references/TableBrv_Coordonnees.h"

#include <gtest/gtest.h>

#include <cstring>


namespace {

class VerificateurPersonnes : public ::testing::Test {
protected:
    uint32_t Professeur(const String& ANom, const String& APrenom = u"Paul") {
        uint32_t n = 0;
        B.Service<IServiceProfesseur>()->Creer(ANom, APrenom, n);
        return n;
    }
    TypeProfesseur LireProfesseur(uint32_t ANumero) const { return B.Lire<TypeProfesseur>(B.Base()->XiProfesseur(), ANumero); }
    uint32_t ProfesseurGEP(const String& AIndividu) {
        TXiProfesseurGEP* table = B.Base()->XiProfesseurGEP();
        TypeProfesseurGEP g{};
        table->RemplirArticleDefaut(g);
        g.NumeroIndividu = AIndividu;
        g.Nom = u"Gep" + AIndividu;
        g.Prenom = u"Luc";
        g.NumeroEtablissementBase = B.Base()->XiEtablissementBase()->NumeroEtablissementPrincipal();
        return table->CreerArticle(g);
    }
    uint32_t Relation(uint32_t AProfesseur, uint32_t AProfesseurGEP, const String& AIndividu) {
        TXiRelationProfesseurProfesseurGEP* table = B.Base()->XiRelationProfesseurProfesseurGEP();
        TypeRelationProfesseurProfesseurGEP r{};
        table->RemplirArticleDefaut(r);
        r.NumeroProfesseur = AProfesseur;
        r.NumeroProfesseurGEP = AProfesseurGEP;
        r.NumeroIndividuGEP = AIndividu;
        return table->CreerArticle(r);
    }
    static String Numero(uint32_t ANumero) { return IntToStr(int32_t(ANumero)); }

    TBaseServicesEssai B;
};

} // namespace

// A teacher whose trimmed name another teacher bears gets "_1"; the re-test passes.
TEST_F(VerificateurPersonnes, ATeachersTrimmedNameTakenGetsASuffix) {
    Professeur(u"Durand");
    const uint32_t p = Professeur(u"Durand2");
    B.Abimer<TypeProfesseur>(B.Base()->XiProfesseur(), p, [](TypeProfesseur& P) { P.Nom = u" Durand"; });
    TXiProfesseur* t = B.Base()->XiProfesseur();
    EXPECT_EQ(B.Verifier<TVerificateurProfesseur>(t, false), u"Le professeur numéro " + Numero(p) + u" existe déjà sans espace");
    const String correction = B.Verifier<TVerificateurProfesseur>(t, true);
    EXPECT_NE(correction.find(u"Correction nom et prénom du professeur numéro " + Numero(p)), String::npos);
    EXPECT_EQ(LireProfesseur(p).Nom, u"Durand_1");
    EXPECT_EQ(LireProfesseur(p).Prenom, u"Paul_1");
    EXPECT_EQ(B.Verifier<TVerificateurProfesseur>(t, false), u"");
}

// An individual number that no national-file teacher carries is emptied once.
TEST_F(VerificateurPersonnes, AnUnknownIndividualNumberIsEmptied) {
    const uint32_t connu = Professeur(u"Connu"), inconnu = Professeur(u"Inconnu");
    ProfesseurGEP(u"111");
    B.Abimer<TypeProfesseur>(B.Base()->XiProfesseur(), connu, [](TypeProfesseur& P) { P.NumeroIndividu = u"111"; });
    B.Abimer<TypeProfesseur>(B.Base()->XiProfesseur(), inconnu, [](TypeProfesseur& P) { P.NumeroIndividu = u"999"; });
    TXiProfesseur* t = B.Base()->XiProfesseur();
    EXPECT_EQ(B.Verifier<TVerificateurProfesseur>(t, false),
              u"NumeroIndividu non vide et non connu dans la table des professeurs STS numéro " + Numero(inconnu));
    B.Verifier<TVerificateurProfesseur>(t, true);
    EXPECT_EQ(LireProfesseur(inconnu).NumeroIndividu, u"");
    EXPECT_EQ(LireProfesseur(connu).NumeroIndividu, u"111");
}

// Three links to one national-file teacher, two carrying another individual number: both go
// in one correction, and the text names the second.
TEST_F(VerificateurPersonnes, LinksToOneNationalFileTeacherWithAnotherNumberArePruned) {
    const uint32_t gep = ProfesseurGEP(u"123");
    const uint32_t a = Relation(Professeur(u"A"), gep, u"123");
    const uint32_t b = Relation(Professeur(u"B"), gep, u"456");
    const uint32_t c = Relation(Professeur(u"C"), gep, u"789");
    TXiRelationProfesseurProfesseurGEP* t = B.Base()->XiRelationProfesseurProfesseurGEP();
    const String controle = B.Verifier<TVerificateurRelationProfesseurProfesseurGEP>(t, false);
    EXPECT_NE(controle.find(Format(u"NumeroProfesseurGEP référencé plusieurs fois pour la "
                                   u"relationProfesseurProfesseurGEP %d (professeurGEP=%d professeur=",
                                   a, gep)),
              String::npos)
        << ToUtf8(controle);
    const String correction = B.Verifier<TVerificateurRelationProfesseurProfesseurGEP>(t, true);
    EXPECT_NE(correction.find(u"Suppression du RelationProfesseurProfesseurGEP numéro " + Numero(c)), String::npos)
        << ToUtf8(correction);
    EXPECT_TRUE(t->Existe(a));
    EXPECT_FALSE(t->Existe(b));
    EXPECT_FALSE(t->Existe(c));
    EXPECT_EQ(B.Verifier<TVerificateurRelationProfesseurProfesseurGEP>(t, false), u"");
}

// The national-file teacher and guardian with blanks around their keys are trimmed through
// their service and pass the re-test.
TEST_F(VerificateurPersonnes, NationalFilePeopleWithBlanksAreTrimmed) {
    TXiProfesseurGEP* professeurs = B.Base()->XiProfesseurGEP();
    const uint32_t p = ProfesseurGEP(u"321");
    B.Abimer<TypeProfesseurGEP>(professeurs, p, [](TypeProfesseurGEP& G) {
        G.Nom = u" Gep321";
        G.Prenom = u"Luc ";
    });
    const String blancs = u"Le nom ou prénom du prof gep numéro " + Numero(p) + u" contient des espaces";
    EXPECT_EQ(B.Verifier<TVerificateurProfesseurGEP>(professeurs, false), blancs);
    EXPECT_EQ(B.Verifier<TVerificateurProfesseurGEP>(professeurs, true),
              blancs + u"\r\nCorrection nom et prénom du professeur gep numéro " + Numero(p));
    EXPECT_EQ(B.Lire<TypeProfesseurGEP>(professeurs, p).Nom, u"Gep321");
    EXPECT_EQ(B.Lire<TypeProfesseurGEP>(professeurs, p).Prenom, u"Luc");
    EXPECT_EQ(B.Verifier<TVerificateurProfesseurGEP>(professeurs, false), u"");

    // The guardian's own record is no twin of its trimmed identity: it is trimmed without a
    // suffix; a guardian bearing that identity (accents aside) sends the next one to "_1".
    TXiResponsableGEP* responsables = B.Base()->XiResponsableGEP();
    const auto responsable = [&](const String& ANom, const String& AAdresse) {
        TypeResponsableGEP r{};
        responsables->RemplirArticleDefaut(r);
        r.Nom = ANom;
        r.Prenoms = u"Marie";
        r.Adresse1 = AAdresse;
        return responsables->CreerArticle(r);
    };
    const uint32_t g = responsable(u"Roux ", u" 2 rue Basse");
    ASSERT_NE(g, 0u);
    const String cles = u"Une des clés uniques du responsable gep numéro " + Numero(g) + u" contient des espaces";
    EXPECT_EQ(B.Verifier<TVerificateurResponsableGEP>(responsables, false), cles);
    EXPECT_EQ(B.Verifier<TVerificateurResponsableGEP>(responsables, true),
              cles + u"\r\nTrim sur clés uniques du responsable gep numéro " + Numero(g));
    EXPECT_EQ(B.Lire<TypeResponsableGEP>(responsables, g).Nom, u"Roux");
    EXPECT_EQ(B.Lire<TypeResponsableGEP>(responsables, g).Adresse1, u"2 rue Basse");
    EXPECT_EQ(B.Verifier<TVerificateurResponsableGEP>(responsables, false), u"");

    const uint32_t jumeau = responsable(u" Roüx", u"2 rue Basse");
    ASSERT_NE(jumeau, 0u);
    EXPECT_EQ(B.Verifier<TVerificateurResponsableGEP>(responsables, false),
              u"Le responsable gep numéro " + Numero(jumeau) + u" existe déjà sans espace");
    B.Verifier<TVerificateurResponsableGEP>(responsables, true);
    EXPECT_EQ(B.Lire<TypeResponsableGEP>(responsables, jumeau).Nom, u"Roüx_1");
    EXPECT_EQ(B.Lire<TypeResponsableGEP>(responsables, g).Nom, u"Roux");
    EXPECT_EQ(B.Verifier<TVerificateurResponsableGEP>(responsables, false), u"");
}

// A teacher named as a teacher of past years (case and accents aside) is reported, and a
// correcting run leaves both as they are.
TEST_F(VerificateurPersonnes, ATeacherNamedAsOneOfPastYearsIsReportedOnly) {
    const uint32_t p = Professeur(u"Lefevre", u"Eloise");
    TXiProfesseurHistorique* anciens = B.Base()->XiProfesseurHistorique();
    TypeProfesseurHistorique h{};
    anciens->RemplirArticleDefaut(h);
    h.Nom = u"LEFÈVRE";
    h.Prenom = u"Éloïse";
    ASSERT_NE(anciens->CreerArticle(h), 0u);
    const String attendu =
        u"Erreur doublon sur le nom Professeur historique/Professeur (Table TXiProfesseur ArticleNumero " + Numero(p) + u")";
    TXiProfesseur* t = B.Base()->XiProfesseur();
    EXPECT_EQ(B.Verifier<TVerificateurProfesseur>(t, false), attendu);
    B.Verifier<TVerificateurProfesseur>(t, true);
    EXPECT_EQ(LireProfesseur(p).Nom, u"Lefevre");
    EXPECT_EQ(B.Verifier<TVerificateurProfesseur>(t, false), attendu);
}

// A guardian's SMS consent byte holding neither 0 nor 1 is set from the mobile number: refused
// without one, granted with one; the re-test passes.
TEST_F(VerificateurPersonnes, AnUnsetSmsConsentFollowsTheMobileNumber) {
    TXiResponsable* t = B.Base()->XiResponsable();
    TXiCoordonnees* adresses = B.Base()->XiCoordonnees();
    const auto responsable = [&](const String& ANom, const String& AMobile) {
        uint32_t n = 0;
        B.Service<IServiceResponsable>()->Creer(ANom, u"Jean", u"1 rue Haute", 0, n);
        B.Abimer<TypeCoordonnees>(adresses, B.Lire<TypeResponsable>(t, n).NumeroCoordonnees, [&](TypeCoordonnees& C) {
            const uint8_t nonInitialise = 2;
            std::memcpy(&C.SMSAutorise, &nonInitialise, 1);
            C.TelephonePortable.Numero = AMobile;
        });
        return n;
    };
    const uint32_t sansMobile = responsable(u"Martin", u""), avecMobile = responsable(u"Bernard", u"0612345678");
    const String controle = B.Verifier<TVerificateurResponsable>(t, false);
    for (uint32_t n : {sansMobile, avecMobile})
        EXPECT_NE(controle.find(u"Valeur Coordonnee.SMSAutorise non initialisée pour le responsable numéro " + Numero(n)),
                  String::npos)
            << ToUtf8(controle);
    const String correction = B.Verifier<TVerificateurResponsable>(t, true);
    EXPECT_NE(correction.find(u"Valeur Coordonnee.SMSAutorise corrigée pour le responsable numéro " + Numero(sansMobile)),
              String::npos)
        << ToUtf8(correction);
    TypeCoordonnees c{};
    t->GetCoordonnees(sansMobile, c);
    EXPECT_FALSE(c.SMSAutorise);
    t->GetCoordonnees(avecMobile, c);
    EXPECT_TRUE(c.SMSAutorise);
    EXPECT_EQ(B.Verifier<TVerificateurResponsable>(t, false), u"");
}

// A staff member's workspace login naming nothing is made afresh by the staff service; a
// broken CAS login is only reset.
TEST_F(VerificateurPersonnes, AStaffMembersBrokenLoginsAreMadeAfreshOrReset) {
    uint32_t p = 0;
    B.Service<IServicePersonnel>()->Creer(u"Petit", u"Luc", p);
    TXiPersonnel* t = B.Base()->XiPersonnel();
    B.Abimer<TypePersonnel>(t, p, [](TypePersonnel& P) {
        P.NumeroAuthentifiantENT = 9998;
        P.NumeroAuthentifiantCAS = 9999;
    });
    const String correction = B.Verifier<TVerificateurPersonnel>(t, true);
    EXPECT_NE(correction.find(u"Modification article effectuée (Table TXiPersonnel ArticleNumero " + Numero(p) + u")"),
              String::npos)
        << ToUtf8(correction);
    const auto personnel = B.Lire<TypePersonnel>(t, p);
    EXPECT_EQ(personnel.NumeroAuthentifiantCAS, 0u);
    ASSERT_TRUE(B.Base()->XiAuthentifiant()->Existe(personnel.NumeroAuthentifiantENT));
    EXPECT_EQ(B.Lire<TypeAuthentifiant>(B.Base()->XiAuthentifiant(), personnel.NumeroAuthentifiantENT).GenreAuthentifiant,
              GAut_ENT);
    EXPECT_EQ(B.Verifier<TVerificateurPersonnel>(t, false), u"");
}
