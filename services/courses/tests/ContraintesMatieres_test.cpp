// The subject constraints of a class: incoherent kinds removed, symmetric kinds kept both ways,
// oriented kinds one way, the value checks, and the pair edited and deleted together.

#include "queries/schema/BaseXiBrv.h"
#include "services/courses/ServiceContrainteMatiereClasse.h"
#include "services/courses/tests/CoursEssai.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContrainteMatiereClasse.h"
#include "tables/timetable/TableBrv_Matiere.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using TContrainteEssai = std::tuple<uint32_t, uint32_t, TypeIncompatibiliteMatiereClasse, uint32_t>;

class ContraintesMatieres : public ::testing::Test {
protected:
    void SetUp() override {
        TServiceInvocable::Creer<TServiceContrainteMatiereClasse>(B.Liste.get(), B.Base());
        GetServiceDeListe(B.Liste.get(), Service);
        A = Matiere(u"FR", u"Français");
        M = Matiere(u"HG", u"Histoire");
        Classe3 = Classe(u"3A");
        Autre = Classe(u"3B");
    }
    uint32_t Matiere(const String& ACode, const String& ALibelle) {
        TypeMatiere m{};
        B.Base()->XiMatiere()->RemplirArticleDefaut(m);
        m.Code = ACode;
        m.Libelle = ALibelle;
        return B.Base()->XiMatiere()->CreerArticle(m);
    }
    uint32_t Classe(const String& ANom) {
        TypeClasse c{};
        B.Base()->XiClasse()->RemplirArticleDefaut(c);
        c.Nom = ANom;
        c.Ident = B.Base()->XiClasse()->ProchainIdent();
        return B.Base()->XiClasse()->CreerArticleSansControle(c);
    }
    uint32_t Creer(uint32_t AClasse, uint32_t A1, uint32_t A2, TypeIncompatibiliteMatiereClasse K, uint32_t H = 0,
                   bool AUniquement = false) {
        uint32_t n = 0;
        Service->Creer(AClasse, A1, A2, K, H, gsiAucune, true, AUniquement, n);
        return n;
    }
    // The class's constraints (subject 1, subject 2, kind, hours), sorted.
    std::vector<TContrainteEssai> Etat(uint32_t AClasse) const {
        TXiContrainteMatiereClasse* t = B.Base()->XiContrainteMatiereClasse();
        std::vector<TContrainteEssai> r;
        for (uint32_t n : t->ContraintesDeLaClasse(AClasse)) {
            TypeContrainteMatiereClasse c;
            t->LireArticle(n, c);
            r.emplace_back(c.NumeroMatiere1, c.NumeroMatiere2, c.Incompatibilite, c.MaxHeures);
        }
        std::sort(r.begin(), r.end());
        return r;
    }

    TBaseCoursEssai B;
    ComPtr<IServiceContrainteMatiereClasse> Service;
    uint32_t A = 0, M = 0, Classe3 = 0, Autre = 0;
};

} // namespace

TEST_F(ContraintesMatieres, ANewConstraintReplacesTheIncoherentOnesAndKeepsItsMirror) {
    using V = std::vector<TContrainteEssai>;
    Creer(Classe3, A, M, MemeJournee);
    EXPECT_EQ(Etat(Classe3), (V{{A, M, MemeJournee, 0}, {M, A, MemeJournee, 0}}));
    const uint32_t n = Creer(Classe3, A, M, MemeDemiJournee);
    EXPECT_NE(n, 0u);
    EXPECT_EQ(B.Base()->XiContrainteMatiereClasse()->GetArticleExistant(n)->Contenu().NumeroMatiere1, A);
    EXPECT_EQ(Etat(Classe3), (V{{A, M, MemeDemiJournee, 0}, {M, A, MemeDemiJournee, 0}}));
    Creer(Classe3, A, M, MaxHJournee, 2); // compatible: kept side by side
    EXPECT_EQ(Etat(Classe3).size(), 4u);

    // Oriented: the opposite order goes, no mirror.
    Creer(Autre, M, A, OrdreHebdo);
    Creer(Autre, A, M, OrdreHebdo);
    EXPECT_EQ(Etat(Autre), (V{{A, M, OrdreHebdo, 0}}));

    // Only when possible: a forbidden succession stops it in that class only.
    Creer(Autre, A, M, SuccessionInterdite);
    EXPECT_EQ(Creer(Autre, A, M, MaxHDemiJournee, 1, true), 0u);
    EXPECT_EQ(Etat(Autre).size(), 2u);
    EXPECT_NE(Creer(Classe3, A, M, MaxHDemiJournee, 1, true), 0u);

    // An existing one keeps its hours; its missing mirror is made.
    uint32_t miroir = 0;
    B.Base()->XiContrainteMatiereClasse()->ChercherContrainte(Classe3, M, A, MaxHJournee, miroir);
    B.Base()->XiContrainteMatiereClasse()->Supprimer(miroir);
    EXPECT_EQ(Creer(Classe3, A, M, MaxHJournee, 5), 0u);
    EXPECT_TRUE(B.Base()->XiContrainteMatiereClasse()->ExisteContrainte(Classe3, M, A, MaxHJournee));
    uint32_t x = 0;
    B.Base()->XiContrainteMatiereClasse()->ChercherContrainte(Classe3, A, M, MaxHJournee, x);
    EXPECT_EQ(B.Base()->XiContrainteMatiereClasse()->GetArticleExistant(x)->Contenu().MaxHeures, 2u);

    // The pair is edited and deleted together; the mirror can stay.
    Service->ModifierMaxHeures(x, 4);
    B.Base()->XiContrainteMatiereClasse()->ChercherContrainte(Classe3, M, A, MaxHJournee, miroir);
    EXPECT_EQ(B.Base()->XiContrainteMatiereClasse()->GetArticleExistant(miroir)->Contenu().MaxHeures, 4u);
    Service->Supprimer(x, false);
    EXPECT_TRUE(B.Base()->XiContrainteMatiereClasse()->Existe(miroir));
    // The half-day limit made above replaced the same half-day pair; deleting it takes its mirror.
    EXPECT_FALSE(B.Base()->XiContrainteMatiereClasse()->ExisteContrainte(Classe3, M, A, MemeDemiJournee));
    uint32_t demi = 0;
    ASSERT_TRUE(B.Base()->XiContrainteMatiereClasse()->ChercherContrainte(Classe3, A, M, MaxHDemiJournee, demi));
    Service->Supprimer(demi, true);
    EXPECT_FALSE(B.Base()->XiContrainteMatiereClasse()->ExisteContrainte(Classe3, M, A, MaxHDemiJournee));
    EXPECT_FALSE(B.Base()->EnTransaction());
}

TEST_F(ContraintesMatieres, ValuesThatDoNotFitTheKindAreRefusedWithNothingWritten) {
    struct {
        uint32_t M1, M2;
        TypeIncompatibiliteMatiereClasse K;
        uint32_t H;
    } cas[] = {{A, M, SuccessionImposee, 0}, {A, A, OrdreHebdo, 0}, {A, M, MemeJournee, 3}};
    Creer(Classe3, A, M, MemeJournee);
    const size_t lignes = B.Base()->XiContrainteMatiereClasse()->NombreArticles();
    for (const auto& k : cas) {
        uint32_t n = 0;
        EXPECT_THROW(Service->Creer(Classe3, k.M1, k.M2, k.K, k.H, gsiAucune, true, false, n), EArgumentInvalide);
        EXPECT_EQ(B.Base()->XiContrainteMatiereClasse()->NombreArticles(), lignes);
    }
    // The record form checks the values only.
    TypeContrainteMatiereClasse r{};
    B.Base()->XiContrainteMatiereClasse()->RemplirArticleDefaut(r);
    r.NumeroClasse = Classe3;
    r.NumeroMatiere1 = r.NumeroMatiere2 = A;
    r.Incompatibilite = OrdreHebdo;
    uint32_t n = 0;
    Service->CreerSurModele(r, n);
    EXPECT_NE(n, 0u);
}
