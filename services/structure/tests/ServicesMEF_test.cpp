// The study codes, imported study codes and statistics codes: in process, each deletion clears
// exactly what refers to the code and an all-or-nothing array keeps every element when one fails;
// headcount and level changes reach only the subject links they concern. Through the data server
// a deletion is one commit the other logged-in client receives and a copy of the file replays,
// refusals changing nothing.

#include "services/structure/tests/GroupesEssai.h"

#include "declarations/classes/ServiceRelationClasseMEF.h"
#include "declarations/mirrors/ServiceRelationMatiereMEFGEP.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "declarations/subjects/ServicesMatieresMEF.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/forecast/ServiceRelationMatiereMEF.h"
#include "services/forecast/ServiceRelationRelationsMatiereMEF.h"
#include "services/forecast/tests/PrevisionnelEssai.h"
#include "services/structure/ServiceMEF.h"
#include "services/structure/ServiceMEFGEP.h"
#include "services/structure/ServiceMEFStat4GEP.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/mirrors/TableBrv_MEFGEP.h"
#include "tables/mirrors/TableBrv_MEFStat4GEP.h"
#include "tables/mirrors/TableBrv_RelationDivisionMEFGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereMEFGEP.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationClasseMEF.h"
#include "tables/timetable/TableBrv_RelationClassePrevMEF.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationStructureMatiereMEF.h"
#include "tables/timetable/TableBrv_StructurePRV.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace essai_groupes;

std::vector<uint32_t> ElementsMEFEssai(TCadreAppel AAppel) {
    const auto& s = *static_cast<std::span<const uint32_t>*>(AAppel[1]);
    return {s.begin(), s.end()};
}

// The study-code services over the structure base with the subject links' own services and the
// forecast's; the other link owners stood in, their deletions done on the tables. With
// ALienRefusant the subject links' service is stood in by one refusing every headcount change and
// every deletion.
struct TBaseMEFEssai : TBaseGroupesEssai {
    explicit TBaseMEFEssai(bool ALienRefusant = false) {
        Base()->ParametresGrille()->ChargerDureeSequence(HeurePrevisionnel);
        TServiceInvocable::Creer<TServiceMEF>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceMEFGEP>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceMEFStat4GEP>(Liste.get(), Base());
        SupprimerParTable<IServiceRelationClasseMEF>(Base()->XiRelationClasseMEF());
        SupprimerParTable<IServiceRelationDivisionMEFGEP>(Base()->XiRelationDivisionMEFGEP());
        SupprimerParTable<IServiceRelationMatiereMEFGEP>(Base()->XiRelationMatiereMEFGEP());
        CreerServicesPrevisionnelsEssai(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationRelationsMatiereMEF>(Liste.get(), Base());
        if (ALienRefusant) {
            TRemplacantEssai& r = Remplacer<IServiceRelationMatiereMEF>();
            for (uint32_t operation : {IServiceRelationMatiereMEF::kNumero_ModifierEffectifTableau,
                                       IServiceRelationMatiereMEF::kNumero_SupprimerTableau})
                r.Actions[operation] = [](TCadreAppel) { throw Exception(u"refus d'essai"); };
        } else {
            TServiceInvocable::Creer<TServiceRelationMatiereMEF>(Liste.get(), Base());
        }
    }
    template <class I>
    void SupprimerParTable(TXiClientServeur_* ATable, TRemplacantEssai** ARemplacant = nullptr) {
        TRemplacantEssai& r = Remplacer<I>();
        r.Actions[I::kNumero_SupprimerTableau] = [ATable](TCadreAppel a) {
            for (uint32_t n : ElementsMEFEssai(a)) ATable->Supprimer(n);
        };
        if (ARemplacant) *ARemplacant = &r;
    }

    uint32_t NouveauMEF(const String& ACode, uint32_t AEffectif = 30) {
        TypeMEF m{};
        Base()->XiMEF()->RemplirArticleDefaut(m);
        m.Code = ACode;
        m.EffectifMEF = AEffectif;
        uint32_t n = 0;
        Service<IServiceMEF>()->CreerSurModele(m, n);
        return n;
    }
    uint32_t NouveauMEFGEP(const String& ACode, uint32_t AStat4 = 0) {
        TypeMEFGEP m{};
        Base()->XiMEFGEP()->RemplirArticleDefaut(m);
        m.Code = ACode;
        m.NumeroMEFStat4 = AStat4;
        return Base()->XiMEFGEP()->CreerArticle(m);
    }
    TypeMEF MEF(uint32_t ANumero) const {
        TypeMEF m;
        Base()->XiMEF()->LireArticle(ANumero, m);
        return m;
    }
    uint32_t Matiere() {
        if (FMatiere == 0) {
            TypeMatiere m{};
            Base()->XiMatiere()->RemplirArticleDefaut(m);
            m.Code = u"MATH";
            m.Libelle = u"Mathématiques";
            FMatiere = Base()->XiMatiere()->CreerArticle(m);
        }
        return FMatiere;
    }
    // A subject link of the study code taught an hour to the whole class, its own mother unless
    // AMere is given.
    uint32_t LienMatiereMEF(uint32_t AMEF, uint32_t AEffectif = 30, bool ADesactivee = false, uint32_t AMere = 0) {
        TXiRelationMatiereMEF* t = Base()->XiRelationMatiereMEF();
        TypeRelationMatiereMEF r{};
        t->RemplirArticleDefaut(r);
        r.Ident = t->ProchainIdent();
        r.NumeroMatiere = Matiere();
        r.NumeroMEF = AMEF;
        r.Effectif = AEffectif;
        r.Desactivee = ADesactivee;
        r.DureeClasseEtablissement = HeurePrevisionnel;
        const uint32_t n = t->CreerArticleSansControle(r);
        r.NumeroRelationMere = AMere ? AMere : n;
        t->ModifierArticle(n, r);
        return n;
    }
    TypeRelationMatiereMEF LienMatiere(uint32_t ANumero) const {
        TypeRelationMatiereMEF r;
        Base()->XiRelationMatiereMEF()->LireArticle(ANumero, r);
        return r;
    }
    uint32_t LienClasseMEF(uint32_t AMEF) {
        TypeRelationClasseMEF r{};
        Base()->XiRelationClasseMEF()->RemplirArticleDefaut(r);
        r.NumeroClasse = NouvelleClasse(u"C" + Base()->XiMEF()->GetArticleExistant(AMEF)->Contenu().Code);
        r.NumeroMEF = AMEF;
        return Base()->XiRelationClasseMEF()->CreerArticle(r);
    }
    // A forecast class following the study code.
    uint32_t LienClassePrevMEF(uint32_t AMEF) {
        TypeClassePrev c{};
        Base()->XiClassePrev()->RemplirArticleDefaut(c);
        c.Nom = u"P" + Base()->XiMEF()->GetArticleExistant(AMEF)->Contenu().Code;
        uint32_t n = 0;
        Service<IServiceRelationClassePrevMEF>()->Creer(Base()->XiClassePrev()->CreerArticle(c), AMEF, 25, n);
        return n;
    }
    uint32_t NouvelEleveMEF(uint32_t AActif, uint32_t APrecedent) {
        uint32_t n = 0;
        Service<IServiceEleve>()->Creer(u"Martin", u"Léa", TDateTime(40000 + Eleves()->NombreArticles()), n);
        TypeEleve e = Eleve(n);
        e.ScolariteActive.NumeroMEF = AActif;
        e.ScolaritePrecedente.NumeroMEF = APrecedent;
        Eleves()->ModifierArticle(n, e);
        return n;
    }

    // The level structures paired with a link.
    std::vector<uint32_t> StructuresDuLien(uint32_t ALien) const {
        std::vector<uint32_t> r;
        TXiRelationStructureMatiereMEF* t = Base()->XiRelationStructureMatiereMEF();
        for (uint32_t p : t->NumerosRelationsDeLaRelationMatiereMEF(ALien))
            r.push_back(t->GetArticleExistant(p)->Contenu().NumeroStructure);
        return r;
    }

private:
    uint32_t FMatiere = 0;
};

} // namespace

TEST(ServiceMEF, ADeletionClearsThePupilsSchoolingAndDropsItsOwnLinksOnly) {
    TBaseMEFEssai b;
    const uint32_t mef = b.NouveauMEF(u"2GT");
    const uint32_t autre = b.NouveauMEF(u"1GT");
    const uint32_t eleve1 = b.NouvelEleveMEF(mef, autre);
    const uint32_t eleve2 = b.NouvelEleveMEF(autre, mef);
    const uint32_t classe = b.LienClasseMEF(mef), classeAutre = b.LienClasseMEF(autre);
    const uint32_t matiere = b.LienMatiereMEF(mef), matiereAutre = b.LienMatiereMEF(autre);
    const uint32_t prev = b.LienClassePrevMEF(mef), prevAutre = b.LienClassePrevMEF(autre);

    b.Service<IServiceMEF>()->Supprimer(mef);
    EXPECT_FALSE(b.Base()->XiMEF()->Existe(mef));
    EXPECT_EQ(b.Eleve(eleve1).ScolariteActive.NumeroMEF, 0u);
    EXPECT_EQ(b.Eleve(eleve1).ScolaritePrecedente.NumeroMEF, autre);
    EXPECT_EQ(b.Eleve(eleve2).ScolariteActive.NumeroMEF, autre);
    EXPECT_EQ(b.Eleve(eleve2).ScolaritePrecedente.NumeroMEF, 0u);
    EXPECT_FALSE(b.Base()->XiRelationClasseMEF()->Existe(classe));
    EXPECT_TRUE(b.Base()->XiRelationClasseMEF()->Existe(classeAutre));
    EXPECT_FALSE(b.Base()->XiRelationMatiereMEF()->Existe(matiere));
    EXPECT_TRUE(b.Base()->XiRelationMatiereMEF()->Existe(matiereAutre));
    EXPECT_FALSE(b.Base()->XiRelationClassePrevMEF()->Existe(prev));
    EXPECT_TRUE(b.Base()->XiRelationClassePrevMEF()->Existe(prevAutre));
    EXPECT_TRUE(b.Base()->XiMEF()->Existe(autre));
    EXPECT_THROW(b.Service<IServiceMEF>()->Supprimer(0), Exception);
}

// The middle code has a subject link, whose owner refuses to let it go.
TEST(ServiceMEF, AnArrayDeletionKeepsEveryElementOnlyWhenAllOrNothing) {
    struct TCas {
        TypeOptionOperationTableau Option;
        bool Leve, PremierReste, DernierReste;
    };
    for (const TCas& cas : {TCas{OOT_AnnulerSiErreur, true, true, true}, TCas{OOT_ContinuerSiErreur, false, false, false}}) {
        SCOPED_TRACE(int(cas.Option));
        TBaseMEFEssai b(true);
        const uint32_t premier = b.NouveauMEF(u"A"), refuse = b.NouveauMEF(u"B"), dernier = b.NouveauMEF(u"C");
        const uint32_t eleve = b.NouvelEleveMEF(premier, 0);
        const uint32_t lien = b.LienClasseMEF(premier);
        b.LienMatiereMEF(refuse);

        const uint32_t tous[] = {premier, refuse, dernier};
        ComPtr<IResultat> r;
        String message;
        try {
            r = b.Service<IServiceMEF>()->SupprimerTableau(tous, cas.Option);
        } catch (const Exception& e) {
            message = e.Message();
        }
        EXPECT_EQ(!message.empty(), cas.Leve) << "the array's result raised";
        if (!cas.Leve) {
            EXPECT_NE(r, nullptr) << "the failure is reported";
        }
        EXPECT_EQ(b.Base()->XiMEF()->Existe(premier), cas.PremierReste);
        EXPECT_EQ(b.Base()->XiRelationClasseMEF()->Existe(lien), cas.PremierReste);
        EXPECT_EQ(b.Eleve(eleve).ScolariteActive.NumeroMEF, cas.PremierReste ? premier : 0u);
        EXPECT_TRUE(b.Base()->XiMEF()->Existe(refuse));
        EXPECT_EQ(b.Base()->XiMEF()->Existe(dernier), cas.DernierReste);
        EXPECT_FALSE(b.Base()->EnTransaction());
    }
}

TEST(ServiceMEF, TheHeadcountReachesTheLinksThatHadItAndRollsBackWithThem) {
    TBaseMEFEssai b;
    const uint32_t mef = b.NouveauMEF(u"2GT", 30);
    const uint32_t a = b.LienMatiereMEF(mef, 30), c = b.LienMatiereMEF(mef, 30), d = b.LienMatiereMEF(mef, 25);
    b.Service<IServiceMEF>()->ModifierEffectifMEF(mef, 28);
    EXPECT_EQ(b.MEF(mef).EffectifMEF, 28u);
    EXPECT_EQ(b.LienMatiere(a).Effectif, 28u);
    EXPECT_EQ(b.LienMatiere(c).Effectif, 28u);
    EXPECT_EQ(b.LienMatiere(d).Effectif, 25u);

    TBaseMEFEssai refusant(true);
    const uint32_t autre = refusant.NouveauMEF(u"2GT", 30);
    const uint32_t lien = refusant.LienMatiereMEF(autre, 30);
    EXPECT_THROW(refusant.Service<IServiceMEF>()->ModifierEffectifMEF(autre, 24), Exception);
    EXPECT_EQ(refusant.MEF(autre).EffectifMEF, 30u) << "the new value went with the failed follow-up";
    EXPECT_EQ(refusant.LienMatiere(lien).Effectif, 30u);
}

TEST(ServiceMEF, ALevelChangeRenewsTheStructuresOfActiveLinksWithoutDaughters) {
    TBaseMEFEssai b;
    const uint32_t mef = b.NouveauMEF(u"2GT");
    const uint32_t seul = b.LienMatiereMEF(mef);
    const uint32_t desactive = b.LienMatiereMEF(mef, 30, true);
    const uint32_t mere = b.LienMatiereMEF(mef);
    const uint32_t fille = b.LienMatiereMEF(mef, 30, false, mere);
    const uint32_t seconde = b.Base()->XiNiveau()->NiveauPredefiniDepuisLibelle(u"2nde");
    const uint32_t premiere = b.Base()->XiNiveau()->NiveauPredefiniDepuisLibelle(u"1ère");
    ASSERT_NE(seconde, 0u);
    ASSERT_NE(premiere, 0u);

    b.Service<IServiceMEF>()->ModifierNiveau(mef, seconde);
    EXPECT_EQ(b.MEF(mef).NumeroNiveau, seconde);
    ASSERT_EQ(b.StructuresDuLien(seul).size(), 1u);
    ASSERT_EQ(b.StructuresDuLien(fille).size(), 1u);
    EXPECT_TRUE(b.StructuresDuLien(desactive).empty());
    EXPECT_TRUE(b.StructuresDuLien(mere).empty()) << "its daughter holds the structure";
    const uint32_t ancienne = b.StructuresDuLien(seul)[0];

    // Another level: the old structures detached, new ones of the new level made.
    b.Service<IServiceMEF>()->ModifierNiveau(mef, premiere);
    ASSERT_EQ(b.StructuresDuLien(seul).size(), 1u);
    EXPECT_NE(b.StructuresDuLien(seul)[0], ancienne);
    EXPECT_FALSE(b.Base()->XiStructurePRV()->Existe(ancienne)) << "the last link took it";
    EXPECT_EQ(
        b.Base()->XiStructurePRV()->GetArticleExistant(b.StructuresDuLien(seul)[0])->Contenu().NumeroNiveau,
        premiere);
    EXPECT_THROW(b.Service<IServiceMEF>()->ModifierNiveau(mef, 999999), Exception);
    EXPECT_EQ(b.MEF(mef).NumeroNiveau, premiere);
}

TEST(ServiceMEFGEP, ADeletionClearsTheCodesAndImportedPupilsThatNameItAndDropsItsLinks) {
    TBaseMEFEssai b;
    const uint32_t code = b.NouveauMEFGEP(u"2GT"), autre = b.NouveauMEFGEP(u"1GT");
    const uint32_t mef = b.NouveauMEF(u"2GT");
    b.Service<IServiceMEF>()->ModifierMEFGEP(mef, code);
    TXiEleveGEP* eleves = b.Base()->XiEleveGEP();
    auto importe = [&](uint32_t AEnCours, uint32_t APrecedente) {
        TypeEleveGEP e{};
        eleves->RemplirArticleDefaut(e);
        e.Nom = eleves->NombreArticles() ? u"Importé" : u"Importée";
        e.InfoAnneeEnCours.NumeroMEFGEP = AEnCours;
        e.InfoAnneePrecedente.NumeroMEFGEP = APrecedente;
        e.InfoAnneePrecedente.NomClasse = u"3A";
        return eleves->CreerArticle(e);
    };
    const uint32_t enCours = importe(code, autre), precedent = importe(autre, code);
    TypeRelationDivisionMEFGEP division{b.Base()->XiRelationDivisionMEFGEP()->ProchainIdent(), 0, code};
    const uint32_t lienDivision = b.Base()->XiRelationDivisionMEFGEP()->CreerArticleSansControle(division);
    TypeRelationMatiereMEFGEP matiere{};
    b.Base()->XiRelationMatiereMEFGEP()->RemplirArticleDefaut(matiere);
    matiere.Ident = b.Base()->XiRelationMatiereMEFGEP()->ProchainIdent();
    matiere.NumeroMEFGEP = code;
    const uint32_t lienMatiere = b.Base()->XiRelationMatiereMEFGEP()->CreerArticleSansControle(matiere);

    b.Service<IServiceMEFGEP>()->Supprimer(code);
    EXPECT_FALSE(b.Base()->XiMEFGEP()->Existe(code));
    EXPECT_EQ(b.MEF(mef).NumeroMEFGEP, 0u);
    const TypeEleveGEP e1 = eleves->GetArticleExistant(enCours)->Contenu();
    const TypeEleveGEP e2 = eleves->GetArticleExistant(precedent)->Contenu();
    EXPECT_EQ(e1.InfoAnneeEnCours.NumeroMEFGEP, 0u);
    EXPECT_EQ(e1.InfoAnneePrecedente.NumeroMEFGEP, autre);
    EXPECT_EQ(e2.InfoAnneeEnCours.NumeroMEFGEP, autre);
    EXPECT_EQ(e2.InfoAnneePrecedente.NumeroMEFGEP, 0u);
    EXPECT_EQ(e2.Nom, u"Importé") << "the other fields stay";
    EXPECT_EQ(e2.InfoAnneePrecedente.NomClasse, u"3A");
    EXPECT_FALSE(b.Base()->XiRelationDivisionMEFGEP()->Existe(lienDivision));
    EXPECT_FALSE(b.Base()->XiRelationMatiereMEFGEP()->Existe(lienMatiere));
}

TEST(ServiceMEFStat4GEP, ADeletionClearsItFromTheImportedCodesThatCarriedIt) {
    TBaseMEFEssai b;
    uint32_t stat = 0, autre = 0;
    b.Service<IServiceMEFStat4GEP>()->Creer(u"21110", stat);
    b.Service<IServiceMEFStat4GEP>()->Creer(u"21120", autre);
    const uint32_t g1 = b.NouveauMEFGEP(u"A", stat), g2 = b.NouveauMEFGEP(u"B", stat), g3 = b.NouveauMEFGEP(u"C", autre);
    b.Service<IServiceMEFStat4GEP>()->Supprimer(stat);
    EXPECT_FALSE(b.Base()->XiMEFStat4GEP()->Existe(stat));
    TXiMEFGEP* t = b.Base()->XiMEFGEP();
    EXPECT_EQ(t->GetArticleExistant(g1)->Contenu().NumeroMEFStat4, 0u);
    EXPECT_EQ(t->GetArticleExistant(g2)->Contenu().NumeroMEFStat4, 0u);
    EXPECT_EQ(t->GetArticleExistant(g3)->Contenu().NumeroMEFStat4, autre);
}

namespace {

class ServicesMEFServeur : public GroupesServeur {
protected:
    ServicesMEFServeur() {
        TServiceInvocable::Creer<TServiceMEF>(B.Liste.get(), B.Base());
        TServiceInvocable::Creer<TServiceMEFGEP>(B.Liste.get(), B.Base());
        B.Base()->ParametresGrille()->ChargerDureeSequence(HeurePrevisionnel);
        CreerServicesPrevisionnelsEssai(B.Liste.get(), B.Base());
        TServiceInvocable::Creer<TServiceRelationMatiereMEF>(B.Liste.get(), B.Base());
        TServiceInvocable::Creer<TServiceRelationRelationsMatiereMEF>(B.Liste.get(), B.Base());
    }
};

} // namespace

TEST_F(ServicesMEFServeur, AnImportedCodeIsDeletedWithItsReferenceInOneCommitAndRefusalsWriteNothing) {
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceMEFGEP> service = Distant<IServiceMEFGEP>(auteur);
    ComPtr<IServiceMEFGEP> brut = Distant<IServiceMEFGEP>(auteur, true);
    TypeMEFGEP g{};
    B.Base()->XiMEFGEP()->RemplirArticleDefaut(g);
    g.Code = u"2GT";
    const uint32_t code = B.Base()->XiMEFGEP()->CreerArticle(g);
    g.Code = u"1GT";
    const uint32_t reste = B.Base()->XiMEFGEP()->CreerArticle(g);
    TypeMEF m{};
    B.Base()->XiMEF()->RemplirArticleDefaut(m);
    m.Code = u"2GT";
    m.NumeroMEFGEP = code;
    const uint32_t mef = B.Base()->XiMEF()->CreerArticle(m);
    const uint32_t ident = B.Base()->XiMEFGEP()->IdentDeNumero(code);
    const uint32_t identMEF = B.Base()->XiMEF()->IdentDeNumero(mef);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);

    service->Supprimer(code);
    EXPECT_FALSE(B.Base()->XiMEFGEP()->Existe(code));
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    auto relue = Relue("copie.tlx");
    EXPECT_EQ(relue->BaseXi->XiMEFGEP()->NumeroDeIdent(ident), 0u);
    const uint32_t mefRelu = relue->BaseXi->XiMEF()->NumeroDeIdent(identMEF);
    ASSERT_NE(mefRelu, 0u);
    EXPECT_EQ(relue->BaseXi->XiMEF()->GetArticleExistant(mefRelu)->Contenu().NumeroMEFGEP, 0u);

    const uintmax_t taille = TailleBase();
    const std::function<void()> refus[] = {
        [&] { brut->Supprimer(999999); },
        [&] { brut->Supprimer(ident); },
        [&] { Distant<IServiceMEFGEP>(lecteur)->Supprimer(reste); },
    };
    for (size_t k = 0; k < std::size(refus); ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(MessageDuRefus(refus[k]).empty());
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues + 1);
    EXPECT_EQ(TailleBase(), taille);
    EXPECT_TRUE(B.Base()->XiMEFGEP()->Existe(reste));
}

TEST_F(ServicesMEFServeur, ACodeFollowedByAForecastClassIsDeletedWithItsLinksAndForecastInOneCommit) {
    TBaseXiBrv* b = B.Base();
    TypeMEF m{};
    b->XiMEF()->RemplirArticleDefaut(m);
    m.Code = u"5GEN";
    m.NumeroNiveau = b->XiNiveau()->Niveau5EME();
    m.EffectifMEF = 25;
    const uint32_t mef = b->XiMEF()->CreerArticle(m);
    TypeClassePrev c{};
    b->XiClassePrev()->RemplirArticleDefaut(c);
    c.Nom = u"5A";
    const uint32_t classe = b->XiClassePrev()->CreerArticle(c);
    TypeMatiere matiere{};
    b->XiMatiere()->RemplirArticleDefaut(matiere);
    matiere.Code = matiere.Libelle = u"MATHS";
    const uint32_t maths = b->XiMatiere()->CreerArticle(matiere);
    uint32_t prev = 0;
    B.Service<IServiceRelationClassePrevMEF>()->Creer(classe, mef, 25, prev);
    B.Service<IServiceRelationMatiereMEF>()->CreerManuelle(maths, std::vector<uint32_t>{mef});
    ASSERT_GT(b->XiServicePrevisionnel()->NombreArticles(), 0u) << "the class's forecast made";
    ASSERT_GT(b->XiStructurePRV()->NombreArticles(), 0u);
    const uint32_t identMEF = b->XiMEF()->IdentDeNumero(mef);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);

    Distant<IServiceMEF>(auteur)->Supprimer(mef);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), vues + 1);
    EXPECT_FALSE(b->XiMEF()->Existe(mef));
    EXPECT_FALSE(b->XiRelationClassePrevMEF()->Existe(prev));
    EXPECT_EQ(b->XiRelationMatiereMEF()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiServicePrevisionnel()->NombreArticles(), 0u) << "the forecast went with the link";
    EXPECT_EQ(b->XiStructurePRV()->NombreArticles(), 0u);
    EXPECT_TRUE(b->XiClassePrev()->Existe(classe));
    EXPECT_FALSE(b->EnTransaction());
    auto relue = Relue("copie.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    EXPECT_EQ(r->XiMEF()->NumeroDeIdent(identMEF), 0u);
    EXPECT_EQ(r->XiRelationClassePrevMEF()->NombreArticles(), 0u);
    EXPECT_EQ(r->XiRelationMatiereMEF()->NombreArticles(), 0u);
    EXPECT_EQ(r->XiServicePrevisionnel()->NombreArticles(), 0u);
    EXPECT_EQ(r->XiStructurePRV()->NombreArticles(), 0u);
}
