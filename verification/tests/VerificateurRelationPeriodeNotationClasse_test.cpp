// The marking-period links' reference correctors over a base with its services: a link whose
// class or period is gone is deleted, one whose report-card layout is gone takes the predefined
// "Standard" layout; an exam mark keeps its pupil but loses a gone period.

#include "verification/tables/VerificateurNoteExamen.h"
#include "verification/tables/VerificateurRelationPeriodeNotationClasse.h"
#include "verification/tests/BaseServicesEssai.h"

#include "declarations/classes/ServicesClasses.h"
#include "declarations/pupils/ServiceEleve.h"
#include "tables/marks/TableBrv_Bulletin.h"
#include "tables/marks/TableBrv_NoteExamen.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationClasse.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class VerificateurRelationPeriodeNotationClasse : public ::testing::Test {
protected:
    uint32_t Classe(const String& ANom) {
        uint32_t n = 0;
        B.Service<IServiceClasse>()->Creer(ANom, false, n);
        return n;
    }
    uint32_t Periode() const {
        const std::vector<uint32_t> periodes = B.Base()->XiPeriodeNotation()->TousLesNumeros();
        return periodes.empty() ? 0 : periodes.front();
    }
    // The link a new class gets to the period, damaged past the table's checks.
    uint32_t Lien(const String& AClasse, uint32_t APeriode, const std::function<void(TypeRelationPeriodeNotationClasse&)>& ADegat) {
        const uint32_t classe = Classe(AClasse);
        for (uint32_t n : Liens()->TousLesNumeros()) {
            const TypeRelationPeriodeNotationClasse r = B.Lire<TypeRelationPeriodeNotationClasse>(Liens(), n);
            if (r.NumeroClasse != classe || r.NumeroPeriodeNotation != APeriode) continue;
            B.Abimer<TypeRelationPeriodeNotationClasse>(Liens(), n, ADegat);
            return n;
        }
        return 0;
    }
    TXiRelationPeriodeNotationClasse* Liens() const { return B.Base()->XiRelationPeriodeNotationClasse(); }

    TBaseServicesEssai B;
};

} // namespace

TEST_F(VerificateurRelationPeriodeNotationClasse, GoneReferencesAreDeletedOrGivenTheStandardLayout) {
    const uint32_t standard = B.Base()->XiBulletin()->NumeroBulletinStandard();
    ASSERT_NE(standard, 0u) << "a new base has its predefined layout";
    const uint32_t periode = Periode();
    ASSERT_NE(periode, 0u);
    const uint32_t sansBulletin = Lien(u"3A", periode, [](auto& R) { R.NumeroBulletin = 9999; });
    const uint32_t sansClasse = Lien(u"3B", periode, [](auto& R) { R.NumeroClasse = 9999; });
    const uint32_t sansPeriode = Lien(u"3C", periode, [](auto& R) { R.NumeroPeriodeNotation = 9999; });
    const uint32_t sain = Lien(u"3D", periode, [](auto&) {});
    ASSERT_TRUE(sansBulletin && sansClasse && sansPeriode && sain) << "a new class is linked to the period";
    B.Couple.Enregistrer();

    const std::string avant = B.OctetsFichier();
    EXPECT_NE(B.Verifier<TVerificateurRelationPeriodeNotationClasse>(Liens(), false), u"");
    EXPECT_EQ(B.OctetsFichier(), avant);

    B.Verifier<TVerificateurRelationPeriodeNotationClasse>(Liens(), true);
    EXPECT_EQ(B.Lire<TypeRelationPeriodeNotationClasse>(Liens(), sansBulletin).NumeroBulletin, standard);
    EXPECT_FALSE(Liens()->Existe(sansClasse));
    EXPECT_FALSE(Liens()->Existe(sansPeriode));
    EXPECT_TRUE(Liens()->Existe(sain));
    EXPECT_EQ(B.Verifier<TVerificateurRelationPeriodeNotationClasse>(Liens(), false), u"");

    auto relue = B.Relire();
    TypeRelationPeriodeNotationClasse lu{};
    ASSERT_TRUE(relue->BaseXi->XiRelationPeriodeNotationClasse()->TryLireArticle(sansBulletin, lu));
    EXPECT_EQ(lu.NumeroBulletin, standard) << "replayed from the journal";
}

// An exam mark whose period is gone loses the period only; one whose pupil is gone is deleted.
TEST_F(VerificateurRelationPeriodeNotationClasse, AnExamMarkLosesAGonePeriod) {
    uint32_t eleve = 0;
    B.Service<IServiceEleve>()->Creer(u"Martin", u"Anne", TDateTime(40000), eleve);
    TXiMetaMatiere* metas = B.Base()->XiMetaMatiere();
    TypeMetaMatiere m{};
    metas->RemplirArticleDefaut(m);
    m.Ident = metas->ProchainIdent();
    const uint32_t meta = metas->CreerArticleSansControle(m);
    TXiNoteExamen* t = B.Base()->XiNoteExamen();
    const auto note = [&](uint32_t AEleve, uint32_t APeriode) {
        TypeNoteExamen n{};
        t->RemplirArticleDefaut(n);
        n.Ident = t->ProchainIdent();
        n.NumeroEleve = AEleve;
        n.NumeroMetaMatiere = meta;
        n.NumeroPeriodeNotation = APeriode;
        return t->CreerArticleSansControle(n);
    };
    const uint32_t sansPeriode = note(eleve, 9999);
    const uint32_t sansEleve = note(9999, 0);
    B.Verifier<TVerificateurNoteExamen>(t, true);
    ASSERT_TRUE(t->Existe(sansPeriode));
    EXPECT_EQ(B.Lire<TypeNoteExamen>(t, sansPeriode).NumeroPeriodeNotation, 0u);
    EXPECT_FALSE(t->Existe(sansEleve));
}
