// The login records' verifier over a base with its people services: each damage found with its
// message by a check, and repaired by a correcting run.

#include "verification/tables/VerificateurAuthentifiant.h"
#include "verification/tests/BaseServicesEssai.h"

#include "declarations/pupils/ServiceEleve.h"
#include "declarations/pupils/ServicesResponsables.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "foundation/rtl/Format.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Responsable.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class VerificateurAuthentifiant : public ::testing::Test {
public:
    TXiAuthentifiant* Logins() const { return B.Base()->XiAuthentifiant(); }
    TypeAuthentifiant Login(uint32_t ANumero) const {
        TypeAuthentifiant a{};
        Logins()->TryLireArticle(ANumero, a);
        return a;
    }
    template <class T, class X>
    T Lire(X* ATable, uint32_t ANumero) const {
        T r{};
        ATable->LireArticle(ANumero, r);
        return r;
    }
    uint32_t Eleve(const String& ANom) {
        uint32_t n = 0;
        B.Service<IServiceEleve>()->Creer(ANom, u"Anne", TDateTime(40000), n);
        return n;
    }
    uint32_t Professeur() {
        uint32_t n = 0;
        B.Service<IServiceProfesseur>()->Creer(u"Durand", u"Paul", n);
        return n;
    }
    uint32_t Personnel() {
        uint32_t n = 0;
        B.Service<IServicePersonnel>()->Creer(u"Petit", u"Luc", n);
        return n;
    }
    uint32_t Responsable() {
        uint32_t n = 0;
        B.Service<IServiceResponsable>()->Creer(u"Martin", u"Jean", u"1 rue Haute", 0, n);
        return n;
    }
    void ModifierLogin(uint32_t ANumero, const std::function<void(TypeAuthentifiant&)>& AChangement) {
        TypeAuthentifiant a = Login(ANumero);
        AChangement(a);
        Logins()->ModifierArticle(ANumero, a);
    }
    String Verifier(bool ACorriger) { return B.Verifier<TVerificateurAuthentifiant>(Logins(), ACorriger); }
    static String Erreur(const String& ATexte, uint32_t ANumero) {
        return Format(u"%s (Table TXiAuthentifiant ArticleNumero %d)", ATexte, ANumero);
    }

    TBaseServicesEssai B;
};

// One damage: made on a fresh base, answering the login concerned; the message of the rule that
// finds it; what a correcting run leaves.
struct CasAuthentifiant {
    const char* Nom;
    std::function<uint32_t(VerificateurAuthentifiant&)> Abimer;
    String Message;
    std::function<void(VerificateurAuthentifiant&, uint32_t)> Attendu;
    // False: the correction cannot repair it and says so.
    bool Repare = true;
};

class VerificateurAuthentifiantCas : public VerificateurAuthentifiant,
                                     public ::testing::WithParamInterface<CasAuthentifiant> {};

const CasAuthentifiant Cas[] = {
    {"SharedByAPupilAndAGuardian",
     [](VerificateurAuthentifiant& T) {
         const uint32_t e = T.Eleve(u"Alpha"), r = T.Responsable();
         const uint32_t partage = T.Lire<TypeEleve>(T.B.Base()->XiEleve(), e).NumeroAuthentifiant;
         auto resp = T.Lire<TypeResponsable>(T.B.Base()->XiResponsable(), r);
         const uint32_t propre = resp.NumeroAuthentifiant;
         resp.NumeroAuthentifiant = partage;
         T.B.Base()->XiResponsable()->ModifierArticle(r, resp);
         T.Logins()->Supprimer(propre);
         return partage;
     },
     u"Article est trop référencé !!! Il faut penser à mettre dans le modiferAuthentifiant des tables "
     u"référencantes pour empêcher le multireferencement",
     [](VerificateurAuthentifiant& T, uint32_t APartage) {
         EXPECT_FALSE(T.Logins()->Existe(APartage));
         const auto e = T.Lire<TypeEleve>(T.B.Base()->XiEleve(), T.B.Base()->XiEleve()->TousLesNumeros().front());
         const auto r =
             T.Lire<TypeResponsable>(T.B.Base()->XiResponsable(), T.B.Base()->XiResponsable()->TousLesNumeros().front());
         EXPECT_NE(e.NumeroAuthentifiant, r.NumeroAuthentifiant);
         EXPECT_EQ(T.Login(e.NumeroAuthentifiant).GenreConnexion, GConnex_Eleves);
         EXPECT_EQ(T.Login(r.NumeroAuthentifiant).GenreConnexion, GConnex_Resp);
     }},
    {"UsedByNobody",
     [](VerificateurAuthentifiant& T) {
         TypeAuthentifiant a = T.Logins()->InitialiserAuthentifiant(GConnex_Eleves, GAut_Brivel);
         return T.Logins()->CreerArticle(a);
     },
     u"Article n'est pas référencé !!!",
     [](VerificateurAuthentifiant& T, uint32_t ALogin) { EXPECT_FALSE(T.Logins()->Existe(ALogin)); }},
    {"ATeachersLoginMarkedForPupils",
     [](VerificateurAuthentifiant& T) {
         const uint32_t login = T.Lire<TypeProfesseur>(T.B.Base()->XiProfesseur(), T.Professeur()).NumeroAuthentifiant;
         T.ModifierLogin(login, [](TypeAuthentifiant& A) { A.GenreConnexion = GConnex_Eleves; });
         return login;
     },
     u"Auhtentifiant incorrecte (GenreConnexion)",
     [](VerificateurAuthentifiant& T, uint32_t ALogin) {
         EXPECT_EQ(T.Login(ALogin).GenreConnexion, GConnex_PersonnelProfs);
     }},
    {"AStaffLoginDecidedByTheStaffTable",
     [](VerificateurAuthentifiant& T) {
         const uint32_t login = T.Lire<TypePersonnel>(T.B.Base()->XiPersonnel(), T.Personnel()).NumeroAuthentifiant;
         T.ModifierLogin(login, [](TypeAuthentifiant& A) { A.GenreConnexion = GConnex_Resp; });
         return login;
     },
     u"Auhtentifiant incorrecte (GenreConnexion)",
     [](VerificateurAuthentifiant& T, uint32_t ALogin) {
         EXPECT_EQ(T.Login(ALogin).GenreConnexion, GConnex_PersonnelProfs);
     }},
    {"APasswordChangeAThousandYearsAhead",
     [](VerificateurAuthentifiant& T) {
         const uint32_t login = T.Lire<TypeEleve>(T.B.Base()->XiEleve(), T.Eleve(u"Beta")).NumeroAuthentifiant;
         T.ModifierLogin(login, [](TypeAuthentifiant& A) { A.DateModifMDP = TDateTime(double(Now()) + 365250); });
         return login;
     },
     u"Auhtentifiant avec valeurs incohérentes",
     [](VerificateurAuthentifiant& T, uint32_t ALogin) {
         EXPECT_LE(double(T.Login(ALogin).DateModifMDP), double(Now()));
         EXPECT_GT(double(T.Login(ALogin).DateModifMDP), double(Now()) - 1);
     }},
    {"AnAuthenticationKindOutOfRange",
     [](VerificateurAuthentifiant& T) {
         const uint32_t login = T.Lire<TypeEleve>(T.B.Base()->XiEleve(), T.Eleve(u"Gamma")).NumeroAuthentifiant;
         T.ModifierLogin(login, [](TypeAuthentifiant& A) { A.GenreAuthentifiant = TypeGenreAuthentifiant(7); });
         return login;
     },
     u"Auhtentifiant avec valeurs incohérentes",
     // Left in range, then refused deletion on the second pass: its pupil still uses it.
     [](VerificateurAuthentifiant& T, uint32_t ALogin) {
         EXPECT_TRUE(T.Logins()->Existe(ALogin));
         EXPECT_EQ(uint32_t(T.Login(ALogin).GenreAuthentifiant), 7u);
     },
     false},
};

} // namespace

// A check reports the damage by its rule's message and changes nothing; a correcting run
// repairs it, after which a check finds nothing.
TEST_P(VerificateurAuthentifiantCas, IsReportedThenRepaired) {
    const CasAuthentifiant& c = GetParam();
    // The people's own records are made first: the damage is the only fault.
    const uint32_t login = c.Abimer(*this);
    const size_t logins = Logins()->NombreArticles();
    const String controle = Verifier(false);
    EXPECT_EQ(controle, Erreur(c.Message, login)) << ToUtf8(controle);
    EXPECT_EQ(Logins()->NombreArticles(), logins) << "a check changes nothing";
    const String correction = Verifier(true);
    EXPECT_NE(correction.find(Erreur(c.Message, login)), String::npos) << ToUtf8(correction);
    c.Attendu(*this, login);
    if (c.Repare) {
        EXPECT_EQ(Verifier(false), u"") << ToUtf8(correction);
    } else {
        EXPECT_NE(correction.find(u"Suppression article impossible"), String::npos) << ToUtf8(correction);
        EXPECT_EQ(Verifier(false), controle);
    }
}

INSTANTIATE_TEST_SUITE_P(Damages, VerificateurAuthentifiantCas, ::testing::ValuesIn(Cas),
                         [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST_F(VerificateurAuthentifiant, ACleanBaseGivesNothing) {
    Eleve(u"Alpha");
    Professeur();
    Responsable();
    EXPECT_EQ(Verifier(false), u"");
    EXPECT_EQ(Verifier(true), u"");
}

