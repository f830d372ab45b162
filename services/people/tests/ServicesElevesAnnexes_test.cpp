// The imported pupils and the historical pupils: the establishment that follows the division,
// the in-memory address kept or replaced, the unmatching of base pupils on deletion, and the
// identity kept unique among historical pupils.

#include "declarations/pupils/ServiceEleve.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "services/people/ServicesElevesAnnexes.h"
#include "services/people/tests/PersonnesEssai.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/references/TableBrv_CoordonneesMemoire.h"

#include <gtest/gtest.h>

namespace {

class ServicesElevesAnnexes : public ::testing::Test {
protected:
    // The imported-pupil service as the server's own code reaches it.
    ComPtr<IServiceEleveGEP> Importes() { return B.Service<IServiceEleveGEP>(); }
    uint32_t Importe(const String& ANom) {
        TypeEleveGEP e{};
        B.Base()->XiEleveGEP()->RemplirArticleDefaut(e);
        e.Nom = ANom;
        e.Prenom = u"Anne";
        TypeCoordonnees c{};
        B.Base()->XiCoordonneesMemoire()->RemplirArticleDefaut(c);
        c.CodePostal = u"12000";
        uint32_t n = 0;
        Importes()->CreerSurModele(e, c, n);
        return n;
    }
    TypeEleveGEP Lire(uint32_t ANumero) const {
        TypeEleveGEP e;
        B.Base()->XiEleveGEP()->LireArticle(ANumero, e);
        return e;
    }

    TBasePersonnesEssai B;
};

} // namespace

TEST_F(ServicesElevesAnnexes, AnImportedPupilHasItsInMemoryAddressKeptOrReplaced) {
    const uint32_t n = Importe(u"Martin");
    const uint32_t adresse = Lire(n).NumeroCoordonneesMemoire;
    ASSERT_NE(adresse, 0u);
    TXiCoordonneesMemoire* memoire = B.Base()->XiCoordonneesMemoire();
    EXPECT_EQ(memoire->GetArticle(adresse, 1)->Contenu().CodePostal, u"12000");

    TypeEleveGEP modele = Lire(n);
    modele.Prenom2 = u"Marie";
    Importes()->ModifierSurModele(n, modele);
    EXPECT_TRUE(memoire->Existe(adresse)) << "its own address stays";

    // Another pupil's address is refused; a fresh one replaces the old, which goes.
    const uint32_t autre = Importe(u"Durand");
    modele.NumeroCoordonneesMemoire = Lire(autre).NumeroCoordonneesMemoire;
    try {
        Importes()->ModifierSurModele(n, modele);
        ADD_FAILURE();
    } catch (const EArgumentInvalide& e) {
        EXPECT_EQ(e.Message(), u"Modification impossible : adresse déjà référencée");
    }
    EXPECT_EQ(Lire(n).NumeroCoordonneesMemoire, adresse);
    TypeCoordonnees c{};
    memoire->RemplirArticleDefaut(c);
    uint32_t nouvelle = 0;
    B.Service<IServiceCoordonneesMemoire>()->CreerMemoireSurModele(c, nouvelle);
    modele.NumeroCoordonneesMemoire = nouvelle;
    Importes()->ModifierSurModele(n, modele);
    EXPECT_FALSE(memoire->Existe(adresse));
    EXPECT_EQ(Lire(n).NumeroCoordonneesMemoire, nouvelle);
}

TEST_F(ServicesElevesAnnexes, AnImportedPupilFollowsItsDivisionsEstablishment) {
    const uint32_t n = Importe(u"Martin");
    TypeDivisionGEP d{};
    B.Base()->XiDivisionGEP()->RemplirArticleDefaut(d);
    d.Nom = u"3A";
    d.NumeroEtablissementBase = Lire(n).NumeroEtablissementBase;
    const uint32_t division = B.Base()->XiDivisionGEP()->CreerArticle(d);
    Importes()->ModifierDivisionGEP(n, division);
    EXPECT_EQ(Lire(n).NumeroDivision, division);
    EXPECT_EQ(Lire(n).NumeroEtablissementBase, d.NumeroEtablissementBase);
    EXPECT_THROW(Importes()->ModifierDivisionGEP(n, division + 100), EExceptionArticleInexistant);
    EXPECT_THROW(Importes()->ModifierMEFGEPAnneeEnCours(n, 999999), EExceptionArticleInexistant);
}

TEST_F(ServicesElevesAnnexes, DeletingAnImportedPupilUnmatchesTheBasePupil) {
    const uint32_t n = Importe(u"Martin");
    uint32_t eleve = 0;
    B.Service<IServiceEleve>()->Creer(u"Martin", u"Anne", TDateTime(40000), eleve);
    B.Service<IServiceEleve>()->ModifierEleveGEP(eleve, n);
    const uint32_t adresse = Lire(n).NumeroCoordonneesMemoire;
    Importes()->Supprimer(n);
    EXPECT_FALSE(B.Base()->XiEleveGEP()->Existe(n));
    EXPECT_FALSE(B.Base()->XiCoordonneesMemoire()->Existe(adresse));
    EXPECT_EQ(B.Eleve(eleve).NumeroEleveGEP, 0u);
    EXPECT_TRUE(B.Eleves()->Existe(eleve));
}

TEST_F(ServicesElevesAnnexes, AHistoricalPupilsIdentityIsUnique) {
    auto anciens = B.Service<IServiceEleveHistorique>();
    uint32_t a = 0, b = 0;
    anciens->Creer(u"Martin", u"Anne", TDateTime(40000), u"1", a);
    EXPECT_THROW(anciens->Creer(u"Martin", u"Anne", TDateTime(40000), u"2", b), EResultat);
    anciens->Creer(u"Martin", u"Anne", TDateTime(40001), u"", b);
    EXPECT_EQ(B.Base()->XiEleveHistorique()->NombreArticles(), 2u);

    // Taken back as a pupil; one whose identity a pupil already holds stays.
    uint32_t eleve = 0;
    B.Service<IServiceEleve>()->Creer(u"Martin", u"Anne", TDateTime(40001), eleve);
    EXPECT_FALSE(B.Base()->XiEleveHistorique()->Existe(b)) << "the new pupil took it back";
    B.Service<IServiceEleve>()->ReintegrerLesAnciensEleves(std::vector<uint32_t>{a}, OOT_ContinuerSiErreur);
    EXPECT_FALSE(B.Base()->XiEleveHistorique()->Existe(a));
    EXPECT_EQ(B.Eleves()->ChercherParIdentite(u"Martin", u"Anne", TDateTime(40000)) != 0, true);
}
