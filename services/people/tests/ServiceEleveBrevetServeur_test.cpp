// A pupil's national-diploma data and provisional identifier set by a client through the data
// server: the diploma record made when the regional-language option or an exam first needs it and
// deleted with the exam, the head's opinion written only where a record is; an identifier reserved
// from the pupil's ident, kept once reserved, drawn elsewhere when another pupil holds it.

#include "declarations/pupils/ServiceEleve.h"
#include "services/marks/tests/ExamensEssai.h"
#include "services/tests/ServeurServicesEssai.h"

#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

class ServiceEleveBrevetServeur : public essai_services::TServeurBaseEssai<TBaseExamensEssai> {
protected:
    TypeEleve Eleve(uint32_t ANumero) const { return TBaseExamensEssai::Ligne<TypeEleve>(B.Base()->XiEleve(), ANumero); }
    uint32_t Fiche(uint32_t AEleve) const { return B.Base()->XiInfosBrevetEleve()->InfosP3DeLEleve(AEleve); }
    TypeInfosBrevetEleve LigneFiche(uint32_t AEleve) const {
        return TBaseExamensEssai::Ligne<TypeInfosBrevetEleve>(B.Base()->XiInfosBrevetEleve(), Fiche(AEleve));
    }
};

} // namespace

TEST_F(ServiceEleveBrevetServeur, TheDiplomaRecordFollowsTheOptionAndTheExam) {
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceEleve> eleves = Distant<IServiceEleve>(auteur);
    const uint32_t a = B.Eleves[0], b = B.Eleves[1];
    ASSERT_EQ(Fiche(a), 0u);

    eleves->ModifierEvaluationA2LangueRegionale(a, 2);
    eleves->ModifierAvisChefDEtablissement(a, B.Avis[0]);
    EXPECT_EQ(Fiche(a), 0u) << "without the option nor a record, nothing is made";

    eleves->ModifierOptionLangueRegionaleA2(a, true);
    EXPECT_TRUE(Eleve(a).OptionLangueRegionaleA2);
    ASSERT_NE(Fiche(a), 0u);
    EXPECT_EQ(LigneFiche(a).NumeroPalier, B.P3);
    EXPECT_EQ(LigneFiche(a).EvaluationA2LangueRegionale, 1u);
    eleves->ModifierEvaluationA2LangueRegionale(a, 3);
    eleves->ModifierAvisChefDEtablissement(a, B.Avis[0]);
    EXPECT_EQ(LigneFiche(a).EvaluationA2LangueRegionale, 3u);
    EXPECT_EQ(LigneFiche(a).NumeroAvisChefDEtablissement, B.Avis[0]);
    eleves->ModifierOptionLangueRegionaleA2(a, false);
    EXPECT_FALSE(Eleve(a).OptionLangueRegionaleA2);
    EXPECT_EQ(LigneFiche(a).EvaluationA2LangueRegionale, 3u) << "the option cleared leaves the record";

    eleves->ModifierExamenScolaire(a, 0);
    EXPECT_EQ(Eleve(a).NumeroExamenScolaire, 0u);
    EXPECT_EQ(Fiche(a), 0u) << "no exam, no record";
    eleves->ModifierExamenScolaire(a, B.Examen);
    EXPECT_NE(Fiche(a), 0u) << "an exam again, a new record";
    EXPECT_EQ(Fiche(b), 0u);
}

TEST_F(ServiceEleveBrevetServeur, AProvisionalIdentifierIsReservedOnce) {
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceEleve> eleves = Distant<IServiceEleve>(auteur);
    const uint32_t a = B.Eleves[0], b = B.Eleves[1], c = B.Eleves[2];
    const uint32_t identA = Eleve(a).Ident;
    ASSERT_EQ(Eleve(a).IdPrv, 0xFFFFFFFFu);
    ASSERT_LE(identA, 99999u);

    uint32_t trouve = 0;
    eleves->ReserverIdPrvSiNonAttribue(a, trouve);
    EXPECT_EQ(trouve, identA);
    EXPECT_EQ(Eleve(a).IdPrv, identA + 100000) << "kept in its reserved form";
    eleves->ReserverIdPrvSiNonAttribue(a, trouve);
    EXPECT_EQ(trouve, identA);
    EXPECT_EQ(Eleve(a).IdPrv, identA + 100000);

    // Another pupil reserved on the same value draws a free one.
    eleves->ModifierIdPrv(b, identA + 100000);
    eleves->ReserverIdPrvSiNonAttribue(b, trouve);
    EXPECT_NE(trouve, identA);
    EXPECT_LE(trouve, 99999u);
    EXPECT_EQ(Eleve(b).IdPrv, trouve + 100000);

    // An attributed identifier is answered as it is.
    eleves->ModifierIdPrv(c, 42);
    eleves->ReserverIdPrvSiNonAttribue(c, trouve);
    EXPECT_EQ(trouve, 42u);
    EXPECT_EQ(Eleve(c).IdPrv, 42u);
}
