// The forecast look-ups over the base in service: classes of a level without the reserved
// empty class, headcounts summed or the smallest one of the root service's relations, names in
// the order of the name index, durations as text, and a missing article answered with nothing.

#include "data/valuetypes/OutilDuree.h"
#include "merge/ClassePrev.h"
#include "merge/RelationServicePrevisionnelMatiereMEF.h"
#include "merge/ServicePrevisionnel.h"
#include "merge/tests/FusionBasesBrvEssai.h"
#include "tables/common/tests/BaseEnServiceEssai.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_ClassePrev.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationClassePrevMEF.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"

#include <gtest/gtest.h>

namespace essai_service_previsionnel {

class ServicePrevisionnel : public ::testing::Test {
protected:
    ServicePrevisionnel() { TOutilDuree::Installer(); }

    TBaseXiBrv* B() const { return Base.Base(); }
    // Rows made without the reference checks, each with an identifier of its own.
    template <class T, class X>
    uint32_t Creer(X* ATable, T ARecord) {
        ARecord.Ident = ++Ident;
        const uint32_t numero = ATable->CreerArticleSansControle(ARecord);
        EXPECT_NE(numero, 0u);
        return numero;
    }
    uint32_t Niveau(const String& ALibelle) {
        TypeNiveau niveau{};
        B()->XiNiveau()->RemplirArticleDefaut(niveau);
        niveau.Libelle = ALibelle;
        return Creer(B()->XiNiveau(), niveau);
    }
    uint32_t Classe(const String& ANom, uint32_t ANiveau) {
        TypeClassePrev classe{};
        classe.Nom = ANom;
        classe.NumeroNiveau = ANiveau;
        return Creer(B()->XiClassePrev(), classe);
    }
    uint32_t Mef(uint32_t AEffectifParClasse) {
        TypeMEF mef{};
        mef.Code = u"M" + IntToStr(B()->XiMEF()->NombreArticles() + 1);
        mef.EffectifParClasse = AEffectifParClasse;
        return Creer(B()->XiMEF(), mef);
    }
    void LierClasseMef(uint32_t AClasse, uint32_t AMef, uint32_t AEffectif) {
        Creer(B()->XiRelationClassePrevMEF(), TypeRelationClassePrevMEF{0, AClasse, AMef, AEffectif});
    }
    uint32_t Relation(uint32_t AMef, uint32_t AEffectifParGroupe) {
        TypeRelationMatiereMEF relation{};
        relation.NumeroMatiere = Matiere;
        relation.NumeroMEF = AMef;
        relation.EffectifParGroupe = AEffectifParGroupe;
        return Creer(B()->XiRelationMatiereMEF(), relation);
    }
    // A root when APere is 0.
    uint32_t Service(uint32_t AClasse, uint32_t APere, double AHeuresClasse = 0) {
        TypeServicePrevisionnel service{};
        B()->XiServicePrevisionnel()->RemplirArticleDefaut(service);
        service.EstPere = APere == 0;
        service.NumeroClassePrev = AClasse;
        service.NumeroMatiere = Matiere;
        service.NumeroServicePere = APere;
        service.DureeClasse = TypeDuree(AHeuresClasse / 24);
        const uint32_t numero = Creer(B()->XiServicePrevisionnel(), service);
        if (APere == 0) {
            service.NumeroServicePere = numero;
            B()->XiServicePrevisionnel()->ModifierArticleSansControle(numero, service);
        }
        return numero;
    }
    void LierServiceRelation(uint32_t AService, uint32_t ARelation) {
        Creer(B()->XiRelationServicePrevisionnelMatiereMEF(),
              TypeRelationServicePrevisionnelMatiereMEF{0, AService, ARelation});
    }
    void SetUp() override {
        TypeMatiere matiere{};
        B()->XiMatiere()->RemplirArticleDefaut(matiere);
        matiere.Libelle = u"Physique";
        matiere.Code = u"PHY";
        Matiere = Creer(B()->XiMatiere(), matiere);
    }

    TBaseBrvFusionEssai Base;
    TBaseEnServiceEssai EnService{Base.Base(), 2};
    uint32_t Matiere = 0;
    uint32_t Ident = 1000;
};

TEST_F(ServicePrevisionnel, ClassesDuNiveauSansLaClasseReserveeEtLeursTextes) {
    const uint32_t seconde = Niveau(u"Seconde");
    const uint32_t premiere = Niveau(u"Premiere");
    const uint32_t vide = B()->XiClassePrev()->TrouverOuCreerClassePrevVide(false);
    const uint32_t b = Classe(u"B", seconde);
    const uint32_t a = Classe(u"a", seconde);
    const uint32_t c = Classe(u"C", premiere);
    ASSERT_NE(vide, 0u);

    TypeEnsembleCardinal ensemble;
    TClassePrev::EnsembleClassesPrevDuNiveau(0, ensemble);
    EXPECT_EQ(ensemble.GetItems(), (std::vector<uint32_t>{b, a, c}));
    TClassePrev::EnsembleClassesPrevDuNiveau(seconde, ensemble);
    EXPECT_EQ(ensemble.GetItems(), (std::vector<uint32_t>{b, a}));
    EXPECT_EQ(TClassePrev::NombreClassesPrevNiveauNumero(0), 3);
    EXPECT_EQ(TClassePrev::NombreClassesPrevNiveauNumero(premiere), 1);

    String texte;
    const std::vector<uint32_t> numeros{c, b, a, b, 999};
    TClassePrev::StrNomsParRangNom(numeros, texte, u", ");
    EXPECT_EQ(ToUtf8(texte), "a, B, C");
    TClassePrev::StrNiveau(c, texte);
    EXPECT_EQ(ToUtf8(texte), "Premiere");
    TClassePrev::StrNom(b, texte);
    EXPECT_EQ(ToUtf8(texte), "B");
    EXPECT_EQ(TClassePrev::NumeroNiveau(a), seconde);

    // A missing class answers with nothing.
    TClassePrev::StrNom(999, texte);
    EXPECT_TRUE(texte.empty());
    TClassePrev::StrNiveau(vide, texte);
    EXPECT_TRUE(texte.empty());
    EXPECT_EQ(TClassePrev::NumeroNiveau(999), 0u);
    EXPECT_EQ(TClassePrev::Effectif(999), 0);
}

TEST_F(ServicePrevisionnel, EffectifsDeLaClasseEtDuServiceRacine) {
    const uint32_t classe = Classe(u"2A", Niveau(u"Seconde"));
    const uint32_t mef1 = Mef(30);
    const uint32_t mef2 = Mef(24);
    LierClasseMef(classe, mef1, 20);
    LierClasseMef(classe, mef2, 8);
    const uint32_t pere = Service(classe, 0, 3);
    const uint32_t fils = Service(classe, pere);
    const uint32_t seul = Service(classe, 0);
    LierServiceRelation(pere, Relation(mef1, 15));
    LierServiceRelation(pere, Relation(mef2, 12));

    EXPECT_EQ(TClassePrev::Effectif(classe), 28);
    EXPECT_EQ(TServicePrevisionnel::ValeurEffectifClasse(fils), 28);
    // The son has no link of its own: its root's links count.
    EXPECT_EQ(TServicePrevisionnel::ValeurEffectifReduit(fils), 12);
    EXPECT_EQ(TServicePrevisionnel::ValeurEffectifClasseMEF(fils), 24);
    TypeEnsembleCardinal mefs;
    TRelationServicePrevisionnelMatiereMEF::EnsembleMEFsDeServicePrevNumeroParAncetre(fils, mefs);
    EXPECT_EQ(mefs.GetItems(), (std::vector<uint32_t>{mef1, mef2}));
    EXPECT_EQ(TServicePrevisionnel::ValeurEffectifReduit(seul), 0);
    EXPECT_EQ(TServicePrevisionnel::ValeurEffectifClasseMEF(seul), 0);
    EXPECT_EQ(TServicePrevisionnel::ValeurEffectifReduit(999), 0);
    EXPECT_EQ(TServicePrevisionnel::Niveau(fils), TClassePrev::NumeroNiveau(classe));

    TypeEnsembleCardinal services;
    TServicePrevisionnel::EnsembleServicesDeClassePrevNumero(classe, services);
    EXPECT_EQ(services.GetItems(), (std::vector<uint32_t>{pere, fils, seul}));
    TServicePrevisionnel::EnsembleServicesDeClassePrevNumero(Classe(u"2B", 0), services);
    EXPECT_EQ(services.Count(), 0);
}

TEST_F(ServicePrevisionnel, TextesDuService) {
    const uint32_t classe = Classe(u"2A", 0);
    const uint32_t service = Service(classe, 0, 1.5);
    String texte;
    TServicePrevisionnel::StrClassePrev(service, texte);
    EXPECT_EQ(ToUtf8(texte), "2A");
    TServicePrevisionnel::StrMatiere(service, texte);
    EXPECT_EQ(ToUtf8(texte), "Physique");
    ComPtr<IOutilDuree> outil = ExtensionDe<IOutilDuree>();
    TServicePrevisionnel::StrDureeDuGenre(service, gdpClasse, texte);
    EXPECT_EQ(texte, outil->DureeEnChaine(TypeDuree(1.5 / 24)));
    TServicePrevisionnel::StrDureeEleve(service, texte);
    EXPECT_EQ(texte, outil->DureeEnChaine(TypeDuree(1.5 / 24)));
    TServicePrevisionnel::StrDureeDuGenre(service, TypeGenreDureePrev(3), texte);
    EXPECT_TRUE(texte.empty());
    // A missing service: no class, no subject, a zero duration.
    TServicePrevisionnel::StrClassePrev(999, texte);
    EXPECT_TRUE(texte.empty());
    TServicePrevisionnel::StrDureeEleve(999, texte);
    EXPECT_EQ(texte, outil->DureeEnChaine(TypeDuree()));
}

} // namespace essai_service_previsionnel
