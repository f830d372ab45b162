// The verifiers of the national files' divisions, groups and subjects over a base with their
// services: class parts without a group link deleted, names, codes and labels trimmed through
// the services, suffixed when the trimmed key is taken in the same scope.

#include "verification/tables/VerificateurDivisionGEP.h"
#include "verification/tables/VerificateurGroupeGEP.h"
#include "verification/tables/VerificateurMatiereGEP.h"
#include "verification/tests/BaseServicesEssai.h"

#include "declarations/mirrors/ServicesGEP.h"
#include "foundation/rtl/Format.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_RelationGroupeDivisionGEP.h"

#include <gtest/gtest.h>

namespace {

struct TMiroirsEssai {
    TXiDivisionGEP* Divisions() const { return B.Base()->XiDivisionGEP(); }
    uint32_t Division(const String& ANom, bool APartie) {
        TypeDivisionGEP d{};
        Divisions()->RemplirArticleDefaut(d);
        d.Nom = ANom;
        d.Partie = APartie;
        uint32_t n = 0;
        B.Service<IServiceDivisionGEP>()->CreerSurModele(d, n);
        return n;
    }
    uint32_t Groupe(const String& ANom) {
        uint32_t n = 0;
        B.Service<IServiceGroupeGEP>()->Creer(B.Base()->XiEtablissementBase()->NumeroEtablissementPrincipal(), ANom, n);
        return n;
    }
    void LierPartie(uint32_t APartie, uint32_t ADivision) {
        TXiRelationGroupeDivisionGEP* liens = B.Base()->XiRelationGroupeDivisionGEP();
        TypeRelationGroupeDivisionGEP r{};
        liens->RemplirArticleDefaut(r);
        r.GenreRelationRessourceGEP = tgr_ClassePartie;
        r.NumeroGroupe = ADivision;
        r.NumeroDivision = APartie;
        liens->CreerArticle(r);
    }
    uint32_t Matiere(const String& ACode, const String& ALibelle) {
        TypeMatiereGEP m{};
        B.Base()->XiMatiereGEP()->RemplirArticleDefaut(m);
        m.Matricule = u"M" + ACode;
        m.Code = ACode;
        m.Libelle = ALibelle;
        uint32_t n = 0;
        B.Service<IServiceMatiereGEP>()->CreerSurModele(m, n);
        return n;
    }
    static String Numero(uint32_t ANumero) { return IntToStr(int32_t(ANumero)); }

    TBaseServicesEssai B;
};

class VerificateurDivisionGEP : public ::testing::Test, protected TMiroirsEssai {};

} // namespace

// A class part that no link names is deleted; one linked to its division stays, and a division
// that is no part is never reported by that rule.
TEST_F(VerificateurDivisionGEP, AClassPartWithoutLinkIsDeleted) {
    const uint32_t division = Division(u"3A", false);
    const uint32_t liee = Division(u"3A-G1", true), seule = Division(u"3A-G2", true);
    LierPartie(liee, division);
    const String constat = u"Partie de DivisionGEP sans divisionGEP numéro " + Numero(seule);
    EXPECT_EQ(B.Verifier<TVerificateurDivisionGEP>(Divisions(), false), constat);
    EXPECT_EQ(B.Verifier<TVerificateurDivisionGEP>(Divisions(), true), constat + u"\r\nSuppression article effectuée");
    EXPECT_FALSE(Divisions()->Existe(seule));
    EXPECT_TRUE(Divisions()->Existe(liee));
    EXPECT_TRUE(Divisions()->Existe(division));
}

// A division's trimmed name is looked up among the divisions of its own part flag only.
TEST(VerificateurDivisionGEPNoms, ANameIsTrimmedWithinItsEstablishmentAndPartFlag) {
    const struct {
        String Autre;
        bool AutrePartie;
        String Nom, Attendu;
        bool Existe;
    } cas[] = {
        {u"2B", false, u" 3A", u"3A", false},
        {u"3A", false, u"  3A", u"3A_1", true},
        {u"3A", true, u"3A ", u"3A", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Nom + u" -> " + c.Attendu));
        TMiroirsEssai e;
        const uint32_t autre = e.Division(c.Autre, c.AutrePartie);
        const uint32_t v = e.Division(u"provisoire", false);
        if (c.AutrePartie) e.LierPartie(autre, v);
        e.B.Abimer<TypeDivisionGEP>(e.Divisions(), v, [&](TypeDivisionGEP& D) { D.Nom = c.Nom; });
        const String constat = u"Le nom de la division gep numéro " + e.Numero(v) +
                               (c.Existe ? u" existe déjà sans espace" : u" contient des espaces");
        EXPECT_EQ(e.B.Verifier<TVerificateurDivisionGEP>(e.Divisions(), false), constat);
        EXPECT_EQ(e.B.Verifier<TVerificateurDivisionGEP>(e.Divisions(), true),
                  constat + u"\r\nCorrection Nom pour la division GEP numéro " + e.Numero(v));
        EXPECT_EQ(e.B.Lire<TypeDivisionGEP>(e.Divisions(), v).Nom, c.Attendu);
    }
}

// A group's name beside a taken one gets the next free suffix.
TEST_F(VerificateurDivisionGEP, AGroupNameBesideATakenOneGetsTheNextFreeSuffix) {
    Groupe(u"G1");
    Groupe(u"G1_1");
    const uint32_t g = Groupe(u"provisoire");
    TXiGroupeGEP* groupes = B.Base()->XiGroupeGEP();
    B.Abimer<TypeGroupeGEP>(groupes, g, [](TypeGroupeGEP& G) { G.Nom = u"G1 "; });
    const String constat = u"Le nom du groupe gep numéro " + Numero(g) + u" existe déjà sans espace";
    EXPECT_EQ(B.Verifier<TVerificateurGroupeGEP>(groupes, false), constat);
    EXPECT_EQ(B.Verifier<TVerificateurGroupeGEP>(groupes, true), constat + u"\r\nCorrection Nom pour le groupe GEP numéro " + Numero(g));
    EXPECT_EQ(B.Lire<TypeGroupeGEP>(groupes, g).Nom, u"G1_2");
}

// A code with blanks beside a taken one is suffixed and its label trimmed; a subject whose code
// alone is clean keeps it (its own code does not count as taken).
TEST_F(VerificateurDivisionGEP, ASubjectCodeIsSuffixedOnlyWhenAnotherSubjectHoldsIt) {
    TXiMatiereGEP* matieres = B.Base()->XiMatiereGEP();
    Matiere(u"MATH", u"Mathématiques");
    const uint32_t doublon = Matiere(u"X", u"Maths"), propre = Matiere(u"PHYS", u"Physique");
    B.Abimer<TypeMatiereGEP>(matieres, doublon, [](TypeMatiereGEP& M) {
        M.Code = u" MATH";
        M.Libelle = u"Maths ";
    });
    B.Abimer<TypeMatiereGEP>(matieres, propre, [](TypeMatiereGEP& M) { M.Libelle = u"Physique "; });
    const String constat = u"La matière GEP numéro " + Numero(doublon) + u" existe déjà avec code sans espace\r\n" +
                           u"La matière GEP numéro " + Numero(propre) + u" contient des espaces sur code et/ou libellé";
    EXPECT_EQ(B.Verifier<TVerificateurMatiereGEP>(matieres, false), constat);
    B.Verifier<TVerificateurMatiereGEP>(matieres, true);
    EXPECT_EQ(B.Lire<TypeMatiereGEP>(matieres, doublon).Code, u"MATH_1");
    EXPECT_EQ(B.Lire<TypeMatiereGEP>(matieres, doublon).Libelle, u"Maths");
    EXPECT_EQ(B.Lire<TypeMatiereGEP>(matieres, propre).Code, u"PHYS");
    EXPECT_EQ(B.Lire<TypeMatiereGEP>(matieres, propre).Libelle, u"Physique");
    EXPECT_EQ(B.Verifier<TVerificateurMatiereGEP>(matieres, false), u"");
}

// With the name and every suffix up to "_98" taken, "_98" is used untested: the group service
// refuses the duplicate, which ends the rule's loop for the group with the refusal reported.
TEST_F(VerificateurDivisionGEP, TheLastSuffixIsUsedUntestedAndARefusalIsReported) {
    Groupe(u"G");
    for (int32_t i = 1; i <= 98; ++i) Groupe(Format(u"G_%d", i));
    const uint32_t g = Groupe(u"provisoire");
    TXiGroupeGEP* groupes = B.Base()->XiGroupeGEP();
    B.Abimer<TypeGroupeGEP>(groupes, g, [](TypeGroupeGEP& G) { G.Nom = u"G "; });
    const String correction = B.Verifier<TVerificateurGroupeGEP>(groupes, true);
    EXPECT_NE(correction.find(u"EXCEPTION SUR CORRECTION VÉRIFICATEUR : "), String::npos) << ToUtf8(correction);
    EXPECT_EQ(correction.find(u"Suppression"), String::npos) << ToUtf8(correction);
    EXPECT_EQ(B.Lire<TypeGroupeGEP>(groupes, g).Nom, u"G ");
}
