// Infirmary visits that a grid click merges or meets, behind the data server, called by a logged-in
// client over a real loopback connection: what the nurse wrote on the visit that goes stays on the
// one that is kept; a boarder's visit begun the night before is the visit at the morning's places.

#include "services/schoollife/tests/SanteEssai.h"
#include "queries/viescolaire/RequetesPassageInfirmerie.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/schoollife/TableBrv_RelationActeMedicalPassageInfirmerie.h"
#include "tables/schoollife/TableBrv_RelationSymptomeMedicalPassageInfirmerie.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

class PassagesFusionnesServeur : public essai_services::TServeurBaseEssai<TBaseSanteEssai> {
protected:
    static uint32_t Pl(uint32_t ASlot) { return TBaseVieScolaireEssai::Place(3, TBaseSanteEssai::JourCours, ASlot); }
    // The symptoms and acts linked to the visit, each by its own number, sorted.
    std::vector<uint32_t> Symptomes(uint32_t AVisite) const {
        TXiRelationSymptomeMedicalPassageInfirmerie* t = B.Base()->XiRelationSymptomeMedicalPassageInfirmerie();
        std::vector<uint32_t> r;
        for (uint32_t l : t->SymptomesDuPassage(AVisite)) {
            TypeRelationSymptomeMedicalPassageInfirmerie lien{};
            t->LireArticle(l, lien);
            r.push_back(lien.NumeroSymptomeMedical);
        }
        std::sort(r.begin(), r.end());
        return r;
    }
    std::vector<uint32_t> Actes(uint32_t AVisite) const {
        TXiRelationActeMedicalPassageInfirmerie* t = B.Base()->XiRelationActeMedicalPassageInfirmerie();
        std::vector<uint32_t> r;
        for (uint32_t l : t->ActesDuPassage(AVisite)) {
            TypeRelationActeMedicalPassageInfirmerie lien{};
            t->LireArticle(l, lien);
            r.push_back(lien.NumeroActeMedical);
        }
        std::sort(r.begin(), r.end());
        return r;
    }
};

// Two visits joined by a click between them, or overlapping visits merged by a click before them:
// the symptoms and acts of the visit that goes are given to the one kept, none twice.
TEST_F(PassagesFusionnesServeur, TheSymptomsAndActsOfAMergedVisitStayOnTheVisitKept) {
    TBaseXiBrv* b = B.Base();
    const uint32_t eleve = B.EleveAvecCours(u"Fiévreux");
    const uint32_t fievre = B.Symptome(u"Fièvre (essai)"), nausee = B.Symptome(u"Nausée (essai)");
    const uint32_t repos = B.Acte(u"Repos (essai)"), tisane = B.Acte(u"Tisane (essai)");
    TClientServeurEssai& infirmiere = NouveauClient();
    ASSERT_EQ(infirmiere.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    struct Cas {
        const char* Libelle;
        uint32_t PremiereDebut, PremiereFin, SecondeDebut, SecondeFin; // slots
        double DecalageSeconde;                                         // days after its slot's start
        uint32_t Clic;
    };
    const Cas cas[] = {
        {"joined by a click between them", 2, 2, 4, 5, 0.0, 3},
        {"overlapping, merged by a click before them", 5, 5, 5, 5, 0.01, 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        for (uint32_t n : b->XiPassageInfirmerie()->PassagesDEleve(eleve))
            B.Service<IServicePassageInfirmerie>()->Supprimer(n);
        const uint32_t premiere = B.Passage(eleve, B.Debut(Pl(c.PremiereDebut)), B.Fin(Pl(c.PremiereFin)));
        const uint32_t seconde = B.Passage(
            eleve, TDateTime(double(B.Debut(Pl(c.SecondeDebut))) + c.DecalageSeconde), B.Fin(Pl(c.SecondeFin)));
        const uint32_t symptomesPremiere[] = {fievre}, symptomesSeconde[] = {fievre, nausee};
        const uint32_t actesPremiere[] = {repos}, actesSeconde[] = {tisane};
        B.Service<IServicePassageInfirmerie>()->AjouterSymptomesMedicaux(premiere, symptomesPremiere);
        B.Service<IServicePassageInfirmerie>()->AjouterSymptomesMedicaux(seconde, symptomesSeconde);
        B.Service<IServicePassageInfirmerie>()->AjouterActesMedicaux(premiere, actesPremiere);
        B.Service<IServicePassageInfirmerie>()->AjouterActesMedicaux(seconde, actesSeconde);

        const uint32_t eleves[] = {eleve};
        Distant<IServicePassageInfirmerie>(infirmiere)->GererSaisiePourLesEleves(eleves, Pl(c.Clic), 0);
        ASSERT_EQ(b->XiPassageInfirmerie()->PassagesDEleve(eleve), std::vector<uint32_t>{premiere});
        EXPECT_FALSE(b->XiPassageInfirmerie()->Existe(seconde));
        EXPECT_EQ(Symptomes(premiere), (std::vector<uint32_t>{std::min(fievre, nausee), std::max(fievre, nausee)}));
        EXPECT_EQ(Actes(premiere), (std::vector<uint32_t>{std::min(repos, tisane), std::max(repos, tisane)}));
        EXPECT_TRUE(Symptomes(seconde).empty());
        EXPECT_FALSE(b->EnTransaction());
    }
}

// A boarder taken to the infirmary at 22:00 who is still there when lessons start: a click on the
// morning's first place meets that visit (it ends where the place starts) and keeps its night
// departure; the visit was not seen there, and the click moved its departure to the morning.
TEST_F(PassagesFusionnesServeur, AVisitBegunTheNightBeforeIsTheVisitAtTheMorningsPlaces) {
    TBaseXiBrv* b = B.Base();
    const uint32_t eleve = B.EleveAvecCours(u"Interne");
    const double matin = double(B.Debut(Pl(0)));
    const TDateTime depart(std::trunc(matin) - 2.0 / 24), retour(matin + 1.5 / 24);
    const uint32_t nuit = B.Passage(eleve, depart, retour);
    EXPECT_EQ(b->RequetesPassageInfirmerie()->PassageInfirmerieALaPlace(eleve, int32_t(Pl(0))), nuit);
    EXPECT_EQ(b->RequetesPassageInfirmerie()->PassageInfirmerieALaPlace(eleve, int32_t(Pl(1))), nuit);
    EXPECT_EQ(b->RequetesPassageInfirmerie()->PassageInfirmerieALaPlace(eleve, int32_t(Pl(2))), 0u)
        << "back before the third place";
    TClientServeurEssai& infirmiere = NouveauClient();
    ASSERT_EQ(infirmiere.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);

    const uint32_t eleves[] = {eleve};
    Distant<IServicePassageInfirmerie>(infirmiere)->GererSaisiePourLesEleves(eleves, Pl(1), 0);
    EXPECT_EQ(B.Passages(eleve), (TBaseSanteEssai::TPassagesEssai{{TBaseSanteEssai::Ms(depart),
                                                                   TBaseSanteEssai::Ms(B.Debut(Pl(1)))}}));
    EXPECT_FALSE(b->EnTransaction());
}

} // namespace
