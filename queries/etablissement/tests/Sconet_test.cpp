// The private identifiers of pupils and guardians proposed to the national administration.

#include "queries/calendrier/tests/CalendrierEssai.h"
#include "queries/etablissement/RequetesSconet.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Responsable.h"

namespace {

constexpr uint32_t Aucun = TRequetesSconet::IdPrvAucun;

class SconetEssai : public CalendrierEssai {
protected:
    uint32_t Eleve(uint32_t AIdPrv) {
        TypeEleve e;
        B->XiEleve()->InitialiserArticle(&e);
        e.Nom = u"E" + IntToStr(++FCompteur);
        e.IdPrv = AIdPrv;
        return Inserer(B->XiEleve(), e);
    }
    uint32_t Responsable(uint32_t AIdPrv) {
        TypeResponsable r;
        B->XiResponsable()->InitialiserArticle(&r);
        r.Nom = u"R" + IntToStr(++FCompteur);
        r.IdPrv = AIdPrv;
        return Inserer(B->XiResponsable(), r);
    }
    uint32_t IdentEleve(uint32_t AEleve) const { return B->XiEleve()->IdentDeNumero(AEleve); }

    uint32_t FCompteur = 0;
};

TEST_F(SconetEssai, IdPrvEleve) {
    const uint32_t propose = Eleve(100042);
    const uint32_t attribue = Eleve(7);
    const uint32_t sansIdPrv = Eleve(Aucun);
    const uint32_t prisParUnAutre = Eleve(100007);   // 7 belongs to another pupil
    const uint32_t decalePris = Eleve(100043);       // the shifted 100043 is another's
    Eleve(100043);
    TRequetesSconet* R = B->RequetesSconet();
    const struct {
        const char* Nom;
        uint32_t Eleve, Attendu;
        bool Existant;
    } cas[] = {
        {"a proposed identifier, free", propose, 42, false},
        {"an allotted identifier", attribue, 7, true},
        {"none yet: the pupil's own number", sansIdPrv, IdentEleve(sansIdPrv), false},
        {"missing pupil", 999, Aucun, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        bool existant = !c.Existant;
        EXPECT_EQ(R->IdPrvEleve(c.Eleve, existant), c.Attendu);
        EXPECT_EQ(existant, c.Existant);
    }
    // A taken candidate gives way to a random free one.
    for (uint32_t eleve : {prisParUnAutre, decalePris}) {
        bool existant = true;
        const uint32_t x = R->IdPrvEleve(eleve, existant);
        EXPECT_FALSE(existant);
        EXPECT_LT(x, 100000u);
        EXPECT_NE(x, 7u);
        EXPECT_NE(x, 43u);
        EXPECT_NE(x, 42u) << "42 shifted is 100042, another pupil's";
    }
}

TEST_F(SconetEssai, IdPrvResponsable) {
    const uint32_t propose = Responsable(100042);
    Responsable(42);
    Eleve(43); // the pupils' identifiers are another space
    TRequetesSconet* R = B->RequetesSconet();
    bool existant = true;
    const uint32_t x = R->IdPrvResponsable(propose, existant);
    EXPECT_FALSE(existant);
    EXPECT_NE(x, 42u) << "42 is another guardian's";
    EXPECT_LT(x, 100000u);
    EXPECT_EQ(R->IdPrvResponsable(Responsable(12), existant), 12u);
    EXPECT_TRUE(existant);
    EXPECT_EQ(R->IdPrvResponsable(Responsable(100043), existant), 43u);
    EXPECT_FALSE(existant);
}

TEST(Sconet, IdPrvValideEtDecale) {
    const struct {
        uint32_t IdPrv, Decale;
        bool Valide;
    } cas[] = {{0, 100000, true}, {99999, 199999, true}, {100000, 100000, false}, {Aucun, Aucun, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.IdPrv);
        EXPECT_EQ(TRequetesSconet::IdPrvDecale(c.IdPrv), c.Decale);
        EXPECT_EQ(TRequetesSconet::IdPrvEstValide(c.IdPrv), c.Valide);
    }
}

} // namespace
