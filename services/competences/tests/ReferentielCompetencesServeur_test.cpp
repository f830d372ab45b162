// The competence framework behind the data server: pillars, stages and their links, elements,
// items and sub-items, acquisition levels and the items' level links, each call one commit the
// other client receives and a copy replays; refusals come back with the base unchanged.

#include "declarations/ErreursLienParties.h"
#include "declarations/assessment/ServicesRelationsItemNiveau.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "services/competences/tests/ReferentielEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "storedtables/conversion/ImportateurCompetences.h"
#include "storedtables/tests/ReferentielCompetencesEssai.h"
#include "tables/competences/TableBrv_Evaluation.h"
#include "tables/competences/TableBrv_EvaluationHistorique.h"
#include "tables/competences/TableBrv_RelationEvaluationEleve.h"
#include "tables/competences/TableBrv_RelationEvaluationSousItem.h"
#include "tables/competences/TableBrv_RelationItemNiveau.h"
#include "tables/competences/TableBrv_RelationItemNiveauPersonnel.h"
#include "tables/competences/TableBrv_RelationItemNiveauProfesseur.h"
#include "tables/competences/TableBrv_RelationSousItemNiveau.h"
#include "tables/competences/TableBrv_RelationSousItemNiveauPersonnel.h"
#include "tables/competences/TableBrv_RelationSousItemNiveauProfesseur.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace essai_serveur;

class ReferentielCompetencesServeur : public essai_services::TServeurBaseEssai<TBaseReferentielEssai> {
protected:
    // The author and another logged-in client that counts the commits.
    void Connecter() {
        Auteur = &NouveauClient();
        Autre = &NouveauClient();
        ASSERT_EQ(Auteur->SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
        ASSERT_EQ(Autre->SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
        essaitcp::Traiter(50);
        Attendues = Notifications(*Autre);
    }
    template <class I>
    ComPtr<I> S() {
        return Distant<I>(*Auteur);
    }
    // The other client received exactly one more commit.
    bool UnCommit() {
        ++Attendues;
        return essaitcp::Attendre([&] { return Notifications(*Autre) == Attendues; });
    }
    TBaseXiBrv* b() const { return B.Base(); }

    TClientServeurEssai* Auteur = nullptr;
    TClientServeurEssai* Autre = nullptr;
    size_t Attendues = 0;
};

} // namespace

TEST_F(ReferentielCompetencesServeur, PillarsAreRankedExchangedAndRenumberedAfterADeletion) {
    // A subject group tied to the pillar that goes.
    TypeMetaMatiere groupe{};
    b()->XiMetaMatiere()->LireArticle(B.Groupe, groupe);
    groupe.NumeroPilierDeCompetence = B.Maths;
    b()->XiMetaMatiere()->ModifierArticle(B.Groupe, groupe);
    Connecter();
    ComPtr<IServicePilierDeCompetence> piliers = S<IServicePilierDeCompetence>();

    const struct {
        int32_t Ordre;
        const char16_t* Code;
        bool Accepte;
    } creations[] = {
        {0, u"ZERO", false}, {-5, u"MOINS", false}, {-99, u"HORS", true}, {3, u"C3", true}, {4, u"C4", true}};
    std::vector<uint32_t> crees;
    for (const auto& c : creations) {
        SCOPED_TRACE(c.Ordre);
        uint32_t n = 0;
        if (!c.Accepte) {
            EXPECT_THROW(piliers->Creer(c.Code, c.Code, c.Code, c.Ordre, OCPIL_Utilisateur, false, n),
                         EOrdrePlusPetitQueUn);
            continue;
        }
        piliers->Creer(c.Code, c.Code, c.Code, c.Ordre, OCPIL_Utilisateur, false, n);
        ASSERT_TRUE(UnCommit());
        EXPECT_EQ(B.Ordre(n), c.Ordre);
        crees.push_back(n);
    }
    EXPECT_EQ(b()->XiPilierDeCompetence()->ChercherParCode(u"ZERO", false), 0u);
    TypePilierDeCompetence modele{};
    b()->XiPilierDeCompetence()->RemplirArticleDefaut(modele);
    modele.Code = u"MODELE";
    modele.Ordre = 0;
    uint32_t n = 0;
    EXPECT_THROW(piliers->CreerSurModele(modele, n), EOrdrePlusPetitQueUn);

    piliers->EchangerOrdre(B.Maths, B.Francais);
    ASSERT_TRUE(UnCommit());
    EXPECT_EQ(B.Ordre(B.Maths), 2);
    EXPECT_EQ(B.Ordre(B.Francais), 1);
    piliers->ModifierLibelleCourt(B.Maths, u"Maths");
    ASSERT_TRUE(UnCommit());

    // The pillar ranked 2 among 1, 2, 3, 4 and -99 goes with its element, items, sub-items and
    // stage link, and its subject group loses it.
    piliers->Supprimer(B.Maths);
    ASSERT_TRUE(UnCommit()) << "the whole cascade in one commit";
    EXPECT_EQ(B.Ordre(B.Francais), 1);
    EXPECT_EQ(B.Ordre(crees[1]), 2);
    EXPECT_EQ(B.Ordre(crees[2]), 3);
    EXPECT_EQ(B.Ordre(crees[0]), -99);
    EXPECT_FALSE(b()->XiElementPilierDeCompetence()->Existe(B.ElementMaths));
    EXPECT_EQ(b()->XiCompetence()->NombreArticles(), 0u);
    EXPECT_EQ(b()->XiSousItem()->NombreArticles(), 0u);
    EXPECT_FALSE(b()->XiRelationPalierPilierDeCompetence()->Existe(B.LienMaths));
    EXPECT_EQ(b()->XiMetaMatiere()->GetArticleExistant(B.Groupe)->Contenu().NumeroPilierDeCompetence, 0u);

    const std::vector<uint32_t> deux{crees[1], crees[2]};
    piliers->SupprimerTableau(deux, OOT_AnnulerSiErreur);
    ASSERT_TRUE(UnCommit());
    EXPECT_EQ(B.Ordre(B.Francais), 1);
    EXPECT_EQ(B.Ordre(crees[0]), -99);

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie.tlx");
    EXPECT_EQ(relue->BaseXi->XiPilierDeCompetence()->NombreArticles(), 2u);
    EXPECT_EQ(relue->BaseXi->XiCompetence()->NombreArticles(), 0u);
}

TEST_F(ReferentielCompetencesServeur, StagesTakeRanksByExchangeAndGoWithWhatHangsOnThem) {
    const uint32_t eleve = B.Eleves[0];
    const uint32_t validation = B.ValidationPilier(eleve, B.Maths, B.P3);
    B.ValidationItem(eleve, B.Items[0], validation);
    const uint32_t infos = B.InfosBrevet(eleve, B.P3);
    TypeRelationClassePilierDeCompetence lienClasse{};
    b()->XiRelationClassePilierDeCompetence()->RemplirArticleDefaut(lienClasse);
    lienClasse.NumeroClasse = B.Classe;
    lienClasse.NumeroPilierDeCompetence = B.Francais;
    lienClasse.NumeroPalier = B.P3;
    b()->XiRelationClassePilierDeCompetence()->CreerArticle(lienClasse);
    Connecter();
    ComPtr<IServicePalier> paliers = S<IServicePalier>();

    // P4 asks for P3's rank: P3 takes P4's former one.
    TypePalier p4{};
    b()->XiPalier()->LireArticle(B.P4, p4);
    p4.Ordre = 3;
    p4.Libelle = u"Cycle 4";
    paliers->Modifier(B.P4, p4);
    ASSERT_TRUE(UnCommit());
    EXPECT_EQ(b()->XiPalier()->GetArticleExistant(B.P4)->Contenu().Ordre, 3);
    EXPECT_EQ(b()->XiPalier()->GetArticleExistant(B.P3)->Contenu().Ordre, 4);
    EXPECT_EQ(b()->XiPalier()->GetArticleExistant(B.P4)->Contenu().Libelle, u"Cycle 4");
    paliers->EchangerOrdre(B.P3, B.P4);
    ASSERT_TRUE(UnCommit());
    EXPECT_EQ(b()->XiPalier()->GetArticleExistant(B.P3)->Contenu().Ordre, 3);
    paliers->EchangerOrdre(B.P3, B.P3);
    ASSERT_TRUE(UnCommit());
    EXPECT_EQ(b()->XiPalier()->GetArticleExistant(B.P3)->Contenu().Ordre, 3);
    paliers->ModifierEquivalenceCadreEuropeen(B.P3, u"A2");
    ASSERT_TRUE(UnCommit());
    uint32_t p5 = 0;
    paliers->Creer(u"Palier 5", u"P5", 5, u"B1", true, p5);
    ASSERT_TRUE(UnCommit());

    paliers->Supprimer(B.P3);
    ASSERT_TRUE(UnCommit()) << "the whole cascade in one commit";
    EXPECT_FALSE(b()->XiPalier()->Existe(B.P3));
    EXPECT_EQ(b()->XiRelationPalierPilierDeCompetence()->NombreArticles(), 0u);
    EXPECT_EQ(b()->XiElementPilierDeCompetence()->NombreArticles(), 0u);
    EXPECT_EQ(b()->XiCompetence()->NombreArticles(), 0u);
    EXPECT_EQ(b()->XiRelationClassePilierDeCompetence()->NombreArticles(), 0u);
    EXPECT_FALSE(b()->XiRelationElevePilierDeCompetence()->Existe(validation));
    EXPECT_EQ(b()->XiRelationEleveCompetence()->NombreArticles(), 0u);
    EXPECT_FALSE(b()->XiInfosBrevetEleve()->Existe(infos));
    EXPECT_EQ(b()->XiPalier()->GetArticleExistant(B.P4)->Contenu().Ordre, 4) << "never renumbered";

    const std::vector<uint32_t> un{p5};
    paliers->SupprimerTableauPiliersDeCompetence(un, OOT_AnnulerSiErreur);
    ASSERT_TRUE(UnCommit());
    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie.tlx");
    EXPECT_EQ(relue->BaseXi->XiPalier()->NombreArticles(), 1u);
    EXPECT_EQ(relue->BaseXi->XiRelationElevePilierDeCompetence()->NombreArticles(), 0u);
}

TEST_F(ReferentielCompetencesServeur, StageLinksKeepTheirFlagsAndSubItemsFollowTheSwitch) {
    Connecter();
    ComPtr<IServiceRelationPalierPilierDeCompetence> liens = S<IServiceRelationPalierPilierDeCompetence>();
    TXiRelationPalierPilierDeCompetence* t = b()->XiRelationPalierPilierDeCompetence();

    liens->EchangerOrdreDansPalier(B.LienMaths, B.LienFrancais);
    ASSERT_TRUE(UnCommit());
    EXPECT_EQ(t->GetArticleExistant(B.LienMaths)->Contenu().OrdreDansPalier, 2);
    EXPECT_EQ(t->GetArticleExistant(B.LienFrancais)->Contenu().OrdreDansPalier, 1);
    liens->ModifierLectureSeule(B.LienMaths, true);
    ASSERT_TRUE(UnCommit());
    liens->ModifierAvecValidationDomaine(B.LienMaths, true);
    ASSERT_TRUE(UnCommit());
    EXPECT_TRUE(t->GetArticleExistant(B.LienMaths)->Contenu().LectureSeule);
    EXPECT_TRUE(t->GetArticleExistant(B.LienMaths)->Contenu().AvecValidationDomaine);

    liens->ModifierAvecSousItems(B.LienMaths, true);
    ASSERT_TRUE(UnCommit());
    EXPECT_EQ(b()->XiSousItem()->NombreArticles(), 2u) << "switching on deletes nothing";
    liens->ModifierAvecSousItems(B.LienMaths, false);
    ASSERT_TRUE(UnCommit());
    EXPECT_EQ(b()->XiSousItem()->NombreArticles(), 0u);
    EXPECT_FALSE(t->GetArticleExistant(B.LienMaths)->Contenu().AvecSousItems);

    // Without the information-technology pillar there is nothing to reload.
    EXPECT_NE(MessageDuRefus([&] { liens->RechargerSousItemsDepuisXML(); }).find(u"inexistant"),
              String::npos);

    uint32_t lien = 0;
    liens->Creer(B.P4, B.Francais, false, false, false, u"BO", false, u"", u"N1", 1, lien);
    ASSERT_TRUE(UnCommit());
    TypeRelationPalierPilierDeCompetence r = t->GetArticleExistant(lien)->Contenu();
    r.ReferenceBO = u"BO 2";
    r.Ident = 0;
    liens->Modifier(lien, r);
    ASSERT_TRUE(UnCommit());
    EXPECT_EQ(t->GetArticleExistant(lien)->Contenu().ReferenceBO, u"BO 2");
    EXPECT_NE(t->GetArticleExistant(lien)->Contenu().Ident, 0u);

    // The link goes with the pillar's element at that stage.
    liens->Supprimer(B.LienFrancais);
    ASSERT_TRUE(UnCommit());
    EXPECT_FALSE(b()->XiElementPilierDeCompetence()->Existe(B.ElementFrancais));
    EXPECT_TRUE(b()->XiElementPilierDeCompetence()->Existe(B.ElementMaths));
}

TEST_F(ReferentielCompetencesServeur, TheInformationTechnologyPillarIsReloadedFromTheReferenceInOneCommit) {
    const uint32_t infcom = B.Pilier(u"INFCOM", 4);
    const String fichier = B.Dossier.Nom("competences.xml");
    {
        std::ofstream f(ToUtf8(fichier), std::ios::binary | std::ios::trunc);
        f << referentiel_essai::EcrireReferentielEssai(referentiel_essai::ReferentielEssai());
    }
    TImportateurCompetenceFactrory::SetFichier(fichier);
    Connecter();
    S<IServiceRelationPalierPilierDeCompetence>()->RechargerSousItemsDepuisXML();
    EXPECT_TRUE(UnCommit());
    TImportateurCompetenceFactrory::Liberer();
    TImportateurCompetenceFactrory::SetFichier(String());

    const uint32_t lien = b()->XiRelationPalierPilierDeCompetence()->ChercherRelation(B.P3, infcom);
    ASSERT_NE(lien, 0u);
    EXPECT_TRUE(b()->XiRelationPalierPilierDeCompetence()->GetArticleExistant(lien)->Contenu().DepuisXML);
    const std::vector<uint32_t> elements =
        b()->XiElementPilierDeCompetence()->NumerosElementsDePilierEtPalier(infcom, B.P3);
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(b()->XiCompetence()->NumerosCompetencesDeLElement(elements[0]).size(), 1u);
    EXPECT_EQ(b()->XiPilierDeCompetence()->GetArticleExistant(B.Maths)->Contenu().Libelle, u"MATH")
        << "only that pillar";
    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie.tlx");
    EXPECT_NE(relue->BaseXi->XiRelationPalierPilierDeCompetence()->ChercherRelation(B.P3, infcom), 0u);
}

TEST_F(ReferentielCompetencesServeur, AClassLinkGivesEachPupilOneValidationAndTakesThemBack) {
    // The first pupil already has his validation.
    const uint32_t deja = B.ValidationPilier(B.Eleves[0], B.Maths, B.P3);
    Connecter();
    ComPtr<IServiceRelationClassePilierDeCompetence> classes = S<IServiceRelationClassePilierDeCompetence>();
    TXiRelationElevePilierDeCompetence* v = b()->XiRelationElevePilierDeCompetence();

    uint32_t lien = 0;
    classes->Creer(B.Classe, B.Maths, B.P3, lien);
    ASSERT_TRUE(UnCommit());
    EXPECT_EQ(v->NombreArticles(), 3u);
    for (uint32_t eleve : B.Eleves) {
        SCOPED_TRACE(eleve);
        const std::vector<uint32_t> siennes =
            v->NumerosValidationsDEleveParPilierEtPalier(eleve, B.Maths, B.P3);
        ASSERT_EQ(siennes.size(), 1u);
        EXPECT_EQ(v->GetArticleExistant(siennes[0])->Contenu().NumeroService, 0u);
    }
    EXPECT_NE(v->ChercherValidation(B.Eleves[0], B.Maths, B.P3, 0), 0u);
    EXPECT_TRUE(v->Existe(deja));

    classes->Supprimer(lien);
    ASSERT_TRUE(UnCommit());
    EXPECT_EQ(v->NombreArticles(), 0u);
    EXPECT_EQ(b()->XiRelationClassePilierDeCompetence()->NombreArticles(), 0u);

    classes->Creer(B.Classe, B.Francais, B.P3, lien);
    ASSERT_TRUE(UnCommit());
    const std::vector<uint32_t> un{lien};
    classes->SupprimerTableau(un, OOT_AnnulerSiErreur);
    ASSERT_TRUE(UnCommit());
    EXPECT_EQ(v->NombreArticles(), 0u);
    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie.tlx");
    EXPECT_EQ(relue->BaseXi->XiRelationElevePilierDeCompetence()->NombreArticles(), 0u);
    EXPECT_EQ(relue->BaseXi->XiRelationClassePilierDeCompetence()->NombreArticles(), 0u);
}

TEST_F(ReferentielCompetencesServeur, ItemsKeepDenseRanksAndTheirValidationsFollowThem) {
    const uint32_t acquis = B.NiveauAcquisition(OCNDA_Acquis);
    const uint32_t eleve = B.Eleves[1];
    const uint32_t validation = B.ValidationPilier(eleve, B.Maths, B.P3, acquis);
    const uint32_t deuxieme = B.ValidationItem(eleve, B.Items[1], validation);
    const uint32_t deplacee = B.ValidationItem(eleve, B.Items[3], validation);
    const uint32_t sousItem = B.ValidationSousItem(eleve, B.SousItems[0], validation);
    Connecter();
    ComPtr<IServiceCompetence> items = S<IServiceCompetence>();
    TXiCompetence* t = b()->XiCompetence();

    // The second of four goes with its validations; the others are 1, 2, 3 in their order.
    items->Supprimer(B.Items[1]);
    ASSERT_TRUE(UnCommit());
    EXPECT_FALSE(b()->XiRelationEleveCompetence()->Existe(deuxieme));
    EXPECT_EQ(B.OrdreItem(B.Items[0]), 1);
    EXPECT_EQ(B.OrdreItem(B.Items[2]), 2);
    EXPECT_EQ(B.OrdreItem(B.Items[3]), 3);
    items->EchangerOrdre(B.Items[0], B.Items[2]);
    ASSERT_TRUE(UnCommit());
    EXPECT_EQ(B.OrdreItem(B.Items[0]), 2);
    EXPECT_EQ(B.OrdreItem(B.Items[2]), 1);

    // Moved to the other pillar's element: the pupil's validation of it hangs from a new
    // validation of that pillar, made with the former one's level.
    TypeCompetence r = t->GetArticleExistant(B.Items[3])->Contenu();
    r.NumeroElementPilierDeCompetence = B.ElementFrancais;
    r.Ordre = 1;
    items->ModifierSurModele(B.Items[3], r);
    ASSERT_TRUE(UnCommit());
    const uint32_t nouvelle =
        b()->XiRelationElevePilierDeCompetence()->ChercherValidation(eleve, B.Francais, B.P3, 0);
    ASSERT_NE(nouvelle, 0u);
    EXPECT_EQ(b()->XiRelationElevePilierDeCompetence()
                  ->GetArticleExistant(nouvelle)
                  ->Contenu()
                  .NumeroNiveauDAcquisition,
              acquis);
    EXPECT_EQ(
        b()->XiRelationEleveCompetence()->GetArticleExistant(deplacee)->Contenu().NumeroRelationElevePilier,
        nouvelle);
    EXPECT_TRUE(b()->XiRelationElevePilierDeCompetence()->Existe(validation)) << "the old validation stays";

    items->ModifierTexteLibelle(B.Items[0], u"Calculer");
    ASSERT_TRUE(UnCommit());
    items->ModifierCode(B.Items[0], u"C1");
    ASSERT_TRUE(UnCommit());
    EXPECT_EQ(t->GetArticleExistant(B.Items[0])->Contenu().CodeReference, u"C1");

    // An item goes with its sub-items and their validations.
    items->Supprimer(B.Items[0]);
    ASSERT_TRUE(UnCommit());
    EXPECT_EQ(b()->XiSousItem()->NombreArticles(), 0u);
    EXPECT_FALSE(b()->XiRelationEleveSousItem()->Existe(sousItem));
    EXPECT_EQ(B.OrdreItem(B.Items[2]), 1);

    uint32_t cree = 0;
    items->Creer(B.ElementMaths, 2, u"Raisonner", u"ID-R", false, cree);
    ASSERT_TRUE(UnCommit());
    const std::vector<uint32_t> un{cree};
    items->SupprimerTableau(un, OOT_AnnulerSiErreur);
    ASSERT_TRUE(UnCommit());
    EXPECT_FALSE(t->Existe(cree));
    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie.tlx");
    EXPECT_EQ(relue->BaseXi->XiCompetence()->NombreArticles(), t->NombreArticles());
    EXPECT_EQ(relue->BaseXi->XiRelationElevePilierDeCompetence()->NombreArticles(), 2u);
}

TEST_F(ReferentielCompetencesServeur, ElementsAndSubItemsMoveAndExchangeTheirRanks) {
    const uint32_t second = B.Element(B.Maths, B.P3, 2);
    const uint32_t francaisP4 = B.Element(B.Francais, B.P4, 1);
    Connecter();
    ComPtr<IServiceElementPilierDeCompetence> elements = S<IServiceElementPilierDeCompetence>();
    ComPtr<IServiceSousItem> sousItems = S<IServiceSousItem>();
    TXiElementPilierDeCompetence* e = b()->XiElementPilierDeCompetence();

    // Moved to P4, the element keeps its rank and its items.
    elements->ModifierPalier(second, B.P4);
    ASSERT_TRUE(UnCommit());
    EXPECT_EQ(e->GetArticleExistant(second)->Contenu().NumeroPalier, B.P4);
    EXPECT_EQ(e->GetArticleExistant(second)->Contenu().Ordre, 2);
    // Rank 1 of French at P4 is held: the table refuses and nothing changes.
    EXPECT_FALSE(MessageDuRefus([&] { elements->ModifierPalier(B.ElementFrancais, B.P4); }).empty());
    EXPECT_EQ(e->GetArticleExistant(B.ElementFrancais)->Contenu().NumeroPalier, B.P3);
    elements->ModifierLibelle(B.ElementMaths, u"Nombres");
    ASSERT_TRUE(UnCommit());
    elements->ModifierCode(B.ElementMaths, u"D1");
    ASSERT_TRUE(UnCommit());
    elements->ModifierPalier(second, B.P3);
    ASSERT_TRUE(UnCommit());
    elements->EchangerOrdre(B.ElementMaths, second);
    ASSERT_TRUE(UnCommit());
    EXPECT_EQ(e->GetArticleExistant(B.ElementMaths)->Contenu().Ordre, 2);
    EXPECT_EQ(e->GetArticleExistant(second)->Contenu().Ordre, 1);
    // Deleted with its four items, the element leaves its sibling at rank 1.
    elements->Supprimer(B.ElementMaths);
    ASSERT_TRUE(UnCommit());
    EXPECT_EQ(b()->XiCompetence()->NombreArticles(), 0u);
    EXPECT_EQ(e->GetArticleExistant(second)->Contenu().Ordre, 1);
    const std::vector<uint32_t> un{francaisP4};
    elements->SupprimerTableau(un, OOT_AnnulerSiErreur);
    ASSERT_TRUE(UnCommit());

    // Sub-items of a new item.
    uint32_t element = 0, item = 0;
    elements->Creer(B.Maths, B.P3, 2, u"Géométrie", u"D2", false, element);
    ASSERT_TRUE(UnCommit());
    S<IServiceCompetence>()->Creer(element, 1, u"Tracer", u"ID-T", false, item);
    ASSERT_TRUE(UnCommit());
    std::vector<uint32_t> crees;
    for (int32_t i = 1; i <= 3; ++i) {
        TypeSousItem s{};
        b()->XiSousItem()->RemplirArticleDefaut(s);
        s.NumeroCompetence = item;
        s.Ordre = i;
        s.Libelle = IntToStr(i);
        s.IdSousItem = String(u"T") + IntToStr(i);
        uint32_t n = 0;
        sousItems->CreerSurModele(s, n);
        ASSERT_TRUE(UnCommit());
        crees.push_back(n);
    }
    sousItems->EchangerOrdre(crees[0], crees[2]);
    ASSERT_TRUE(UnCommit());
    EXPECT_EQ(b()->XiSousItem()->GetArticleExistant(crees[0])->Contenu().Ordre, 3);
    EXPECT_EQ(b()->XiSousItem()->GetArticleExistant(crees[2])->Contenu().Ordre, 1);
    sousItems->ModifierLibelle(crees[1], u"Compas");
    ASSERT_TRUE(UnCommit());
    sousItems->ModifierCode(crees[1], u"SI2");
    ASSERT_TRUE(UnCommit());
    TypeSousItem s = b()->XiSousItem()->GetArticleExistant(crees[1])->Contenu();
    s.Optionnel = true;
    sousItems->Modifier(crees[1], s);
    ASSERT_TRUE(UnCommit());
    EXPECT_TRUE(b()->XiSousItem()->GetArticleExistant(crees[1])->Contenu().Optionnel);
    sousItems->Supprimer(crees[2]);
    ASSERT_TRUE(UnCommit());
    EXPECT_EQ(b()->XiSousItem()->GetArticleExistant(crees[1])->Contenu().Ordre, 1);
    EXPECT_EQ(b()->XiSousItem()->GetArticleExistant(crees[0])->Contenu().Ordre, 2);
}

TEST_F(ReferentielCompetencesServeur, ALevelDeletedLeavesThePillarValidationsAndBrevetWithoutLevel) {
    uint32_t niveau = 0;
    B.Service<IServiceNiveauDAcquisition>()->Creer(u"Maîtrise fragile", 50, niveau);
    const uint32_t eleve = B.Eleves[2];
    const uint32_t validation = B.ValidationPilier(eleve, B.Maths, B.P3, niveau);
    const uint32_t item = B.ValidationItem(eleve, B.Items[0], validation, niveau);
    const uint32_t autreItem =
        B.ValidationItem(eleve, B.Items[2], validation, B.NiveauAcquisition(OCNDA_Acquis));
    const uint32_t sousItem = B.ValidationSousItem(eleve, B.SousItems[0], validation, niveau);
    const uint32_t infos = B.InfosBrevet(eleve, B.P3, niveau);
    uint32_t fige = 0;
    for (uint32_t n : B.Niveaux)
        if (!b()->XiNiveauDAcquisition()->GetArticleExistant(n)->Contenu().Modifiable) fige = n;
    ASSERT_NE(fige, 0u);
    Connecter();
    ComPtr<IServiceNiveauDAcquisition> niveaux = S<IServiceNiveauDAcquisition>();
    TXiNiveauDAcquisition* t = b()->XiNiveauDAcquisition();

    niveaux->ModifierAbreviation(niveau, u"MF");
    ASSERT_TRUE(UnCommit());
    niveaux->ModifierOrdre(niveau, 51);
    ASSERT_TRUE(UnCommit());
    niveaux->ModifierCouleur(niveau, TColor(0x00FF00));
    ASSERT_TRUE(UnCommit());
    TypeChoixValidationCompetence pour;
    pour.Include(tGVC_Item);
    niveaux->ModifierActifPour(niveau, pour);
    ASSERT_TRUE(UnCommit());
    EXPECT_TRUE(t->EstActifPourItem(niveau));
    niveaux->ModifierLibelle(niveau, u"Fragile");
    ASSERT_TRUE(UnCommit());

    // A fixed level refuses its setters, ModifierModifiable too; the whole record still goes in.
    EXPECT_FALSE(MessageDuRefus([&] { niveaux->ModifierModifiable(fige, true); }).empty());
    EXPECT_FALSE(MessageDuRefus([&] { niveaux->ModifierLibelle(fige, u"Autre"); }).empty());
    EXPECT_FALSE(t->GetArticleExistant(fige)->Contenu().Modifiable);
    TypeNiveauDAcquisition r = t->GetArticleExistant(fige)->Contenu();
    r.Modifiable = true;
    niveaux->Modifier(fige, r);
    ASSERT_TRUE(UnCommit());
    EXPECT_TRUE(t->GetArticleExistant(fige)->Contenu().Modifiable);
    niveaux->ModifierModifiable(fige, false);
    ASSERT_TRUE(UnCommit());

    niveaux->Supprimer(niveau);
    ASSERT_TRUE(UnCommit()) << "the whole cascade in one commit";
    EXPECT_FALSE(t->Existe(niveau));
    EXPECT_FALSE(b()->XiRelationEleveCompetence()->Existe(item));
    EXPECT_TRUE(b()->XiRelationEleveCompetence()->Existe(autreItem));
    EXPECT_FALSE(b()->XiRelationEleveSousItem()->Existe(sousItem));
    ASSERT_TRUE(b()->XiRelationElevePilierDeCompetence()->Existe(validation));
    EXPECT_EQ(b()->XiRelationElevePilierDeCompetence()
                  ->GetArticleExistant(validation)
                  ->Contenu()
                  .NumeroNiveauDAcquisition,
              0u);
    ASSERT_TRUE(b()->XiInfosBrevetEleve()->Existe(infos));
    EXPECT_EQ(b()->XiInfosBrevetEleve()->GetArticleExistant(infos)->Contenu().NumeroNiveauDAcquisitionSocle,
              0u);

    uint32_t copie = 0;
    TypeNiveauDAcquisition modele{};
    t->RemplirArticleDefaut(modele);
    modele.Libelle = u"Copie";
    modele.Ordre = 60;
    niveaux->CreerSurModele(modele, copie);
    ASSERT_TRUE(UnCommit());
    const std::vector<uint32_t> un{copie};
    niveaux->SupprimerTableau(un, OOT_AnnulerSiErreur);
    ASSERT_TRUE(UnCommit());
    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie.tlx");
    EXPECT_EQ(relue->BaseXi->XiNiveauDAcquisition()->NombreArticles(), t->NombreArticles());
    EXPECT_EQ(relue->BaseXi->XiRelationEleveCompetence()->NombreArticles(), 1u);
}

TEST_F(ReferentielCompetencesServeur, LevelLinksAreMadeSeveralAtOnceAndEachFailureReported) {
    TypePersonnel p;
    b()->XiPersonnel()->InitialiserArticle(&p);
    p.Nom = u"DURAND";
    p.Ident = b()->XiPersonnel()->ProchainIdent();
    const uint32_t personnel = b()->XiPersonnel()->CreerArticleSansControle(p);
    Connecter();

    // Three items at one level: three links with the same level and language.
    const std::vector<uint32_t> trois{B.Items[0], B.Items[1], B.Items[2]};
    S<IServiceRelationItemNiveau>()->CreerTableau(B.Niveau, trois, 0, OOT_AnnulerSiErreur);
    ASSERT_TRUE(UnCommit());
    TXiRelationItemNiveau* items = b()->XiRelationItemNiveau();
    ASSERT_EQ(items->NombreArticles(), 3u);
    std::vector<uint32_t> liens;
    for (uint32_t n : *items) {
        EXPECT_EQ(items->GetArticleExistant(n)->Contenu().NumeroNiveau, B.Niveau);
        EXPECT_EQ(items->GetArticleExistant(n)->Contenu().NumeroMatiereLVE, 0u);
        liens.push_back(n);
    }
    uint32_t lienPersonnel = 0, lienProfesseur = 0;
    S<IServiceRelationItemNiveauPersonnel>()->Creer(personnel, liens[0], B.Classe, lienPersonnel);
    ASSERT_TRUE(UnCommit());
    const std::vector<uint32_t> professeurs{B.Professeur};
    S<IServiceRelationItemNiveauProfesseur>()->CreerTableau(liens[0], B.Classe, professeurs,
                                                            OOT_AnnulerSiErreur);
    ASSERT_TRUE(UnCommit());
    EXPECT_EQ(b()->XiRelationItemNiveauProfesseur()->NombreArticles(), 1u);
    S<IServiceRelationItemNiveau>()->Supprimer(liens[2]);
    ASSERT_TRUE(UnCommit());
    EXPECT_EQ(b()->XiRelationItemNiveauPersonnel()->NombreArticles(), 1u) << "nothing else deleted";

    // The second sub-item's link exists: it is reported and the first one's made all the same.
    ComPtr<IServiceRelationSousItemNiveau> sousItems = S<IServiceRelationSousItemNiveau>();
    uint32_t existant = 0;
    sousItems->Creer(B.Niveau, B.SousItems[1], existant);
    ASSERT_TRUE(UnCommit());
    const std::vector<uint32_t> deux{B.SousItems[0], B.SousItems[1]};
    ComPtr<IResultat> resultat = sousItems->CreerTableau(B.Niveau, deux, OOT_ContinuerSiErreur);
    ASSERT_TRUE(UnCommit());
    ASSERT_TRUE(resultat);
    ComPtr<IResultatOperationTableau> tableau = Supports<IResultatOperationTableau>(resultat);
    ASSERT_TRUE(tableau);
    EXPECT_EQ(tableau->NombreErreurs(), 1);
    EXPECT_EQ(b()->XiRelationSousItemNiveau()->NombreArticles(), 2u);
    uint32_t sousPersonnel = 0, sousProfesseur = 0;
    S<IServiceRelationSousItemNiveauPersonnel>()->Creer(personnel, existant, 0, sousPersonnel);
    ASSERT_TRUE(UnCommit());
    S<IServiceRelationSousItemNiveauProfesseur>()->Creer(B.Professeur, existant, B.Classe, sousProfesseur);
    ASSERT_TRUE(UnCommit());
    const std::vector<uint32_t> personnels{personnel};
    S<IServiceRelationSousItemNiveauPersonnel>()->CreerTableau(existant, B.Classe, personnels,
                                                               OOT_AnnulerSiErreur);
    ASSERT_TRUE(UnCommit());
    EXPECT_EQ(b()->XiRelationSousItemNiveauPersonnel()->NombreArticles(), 2u);

    // Deletions, one by one and several at once.
    const std::vector<uint32_t> unProf{sousProfesseur};
    S<IServiceRelationSousItemNiveauProfesseur>()->SupprimerTableau(unProf, OOT_AnnulerSiErreur);
    ASSERT_TRUE(UnCommit());
    S<IServiceRelationSousItemNiveauPersonnel>()->Supprimer(sousPersonnel);
    ASSERT_TRUE(UnCommit());
    S<IServiceRelationItemNiveauPersonnel>()->Supprimer(lienPersonnel);
    ASSERT_TRUE(UnCommit());
    lienProfesseur = *b()->XiRelationItemNiveauProfesseur()->begin();
    const std::vector<uint32_t> unLien{lienProfesseur};
    S<IServiceRelationItemNiveauProfesseur>()->SupprimerTableau(unLien, OOT_AnnulerSiErreur);
    ASSERT_TRUE(UnCommit());
    EXPECT_EQ(b()->XiRelationItemNiveauProfesseur()->NombreArticles(), 0u);
    const std::vector<uint32_t> deuxLiens{liens[0], liens[1]};
    S<IServiceRelationItemNiveau>()->SupprimerTableau(deuxLiens, OOT_AnnulerSiErreur);
    ASSERT_TRUE(UnCommit());
    const std::vector<uint32_t> restants{*b()->XiRelationSousItemNiveauPersonnel()->begin()};
    S<IServiceRelationSousItemNiveauPersonnel>()->SupprimerTableau(restants, OOT_AnnulerSiErreur);
    ASSERT_TRUE(UnCommit());
    sousItems->Supprimer(existant);
    ASSERT_TRUE(UnCommit());
    const std::vector<uint32_t> reste{*b()->XiRelationSousItemNiveau()->begin()};
    sousItems->SupprimerTableau(reste, OOT_AnnulerSiErreur);
    ASSERT_TRUE(UnCommit());
    EXPECT_EQ(items->NombreArticles(), 0u);
    EXPECT_EQ(b()->XiRelationSousItemNiveau()->NombreArticles(), 0u);
    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie.tlx");
    EXPECT_EQ(relue->BaseXi->XiRelationSousItemNiveauPersonnel()->NombreArticles(), 0u);
    EXPECT_EQ(relue->BaseXi->XiRelationItemNiveau()->NombreArticles(), 0u);
}

TEST_F(ReferentielCompetencesServeur, RefusalsComeBackAndChangeNothing) {
    TBaseXiBrv* base = b();
    // A pillar another client deletes.
    const uint32_t supprime = B.Pilier(u"PERDU", 9);
    const uint32_t identSupprime = base->XiPilierDeCompetence()->IdentDeNumero(supprime);
    // A level's ident that names no pillar.
    uint32_t identNiveau = 0;
    for (uint32_t e : B.Niveaux) {
        const uint32_t ident = base->XiNiveauDAcquisition()->IdentDeNumero(e);
        bool pilier = false;
        for (uint32_t p : *base->XiPilierDeCompetence())
            pilier |= base->XiPilierDeCompetence()->IdentDeNumero(p) == ident;
        if (!pilier) identNiveau = ident;
    }
    ASSERT_NE(identNiveau, 0u);
    TClientServeurEssai& lecteur = NouveauClient();
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    Connecter();
    Distant<IServicePilierDeCompetence>(*Autre)->Supprimer(supprime);
    ASSERT_TRUE(UnCommit());
    ComPtr<IServicePilierDeCompetence> piliers = S<IServicePilierDeCompetence>();
    ComPtr<IServicePilierDeCompetence> brut = Distant<IServicePilierDeCompetence>(*Auteur, true);
    const uintmax_t taille = TailleBase();
    const uint32_t nombrePiliers = base->XiPilierDeCompetence()->NombreArticles();
    const uint32_t nombreItems = base->XiCompetence()->NombreArticles();
    const String inexistant = u"Article inexistant";
    const std::vector<uint32_t> un{B.Maths};

    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
        String Attendu = {};
    };
    uint32_t n = 0;
    TypePalier palierVide{};
    const Cas cas[] = {
        {"a consulting user's pillar",
         [&] {
             Distant<IServicePilierDeCompetence>(lecteur)->Creer(u"X", u"X", u"X", 5, OCPIL_Utilisateur,
                                                                 false, n);
         },
         u"droits"},
        {"a consulting user's level",
         [&] { Distant<IServiceNiveauDAcquisition>(lecteur)->Supprimer(B.NiveauAcquisition(OCNDA_Acquis)); }},
        {"a consulting user's item", [&] { Distant<IServiceCompetence>(lecteur)->Supprimer(B.Items[0]); }},
        {"an unknown pillar", [&] { brut->ModifierLibelle(999999, u"X"); }, inexistant},
        {"a level's ident for a pillar", [&] { brut->ModifierCode(identNiveau, u"X"); }, inexistant},
        {"a pillar the other client just deleted", [&] { brut->Supprimer(identSupprime); }, inexistant},
        {"an origin beyond its enumeration",
         [&] { piliers->Creer(u"X", u"X", u"X", 5, TypeOrigineCreationPilier(9), false, n); },
         u"Valeur hors limites"},
        {"an option beyond its enumeration",
         [&] { piliers->SupprimerTableau(un, TypeOptionOperationTableau(7)); }, u"Valeur hors limites"},
        {"a duplicate pillar code", [&] { piliers->ModifierCode(B.Francais, u"MATH"); }},
        {"an unknown stage", [&] { Distant<IServicePalier>(*Auteur, true)->Modifier(999999, palierVide); },
         inexistant},
        {"an unknown sub-item",
         [&] {
             TypeSousItem s{};
             Distant<IServiceSousItem>(*Auteur, true)->Modifier(999999, s);
         },
         inexistant},
        {"an unknown class link",
         [&] { Distant<IServiceRelationClassePilierDeCompetence>(*Auteur, true)->Supprimer(999999); },
         inexistant},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const String message = MessageDuRefus(c.Appel);
        EXPECT_FALSE(message.empty());
        if (!c.Attendu.empty()) {
            EXPECT_NE(message.find(c.Attendu), String::npos) << ToUtf8(message);
        }
    }
    // Decoded as its own class on the client.
    EXPECT_THROW(piliers->Creer(u"X", u"X", u"X", -1, OCPIL_Utilisateur, false, n), EOrdrePlusPetitQueUn);
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(*Autre), Attendues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(base->XiPilierDeCompetence()->NombreArticles(), nombrePiliers);
    EXPECT_EQ(base->XiCompetence()->NombreArticles(), nombreItems);
    EXPECT_EQ(base->XiPilierDeCompetence()->GetArticleExistant(B.Francais)->Contenu().Code, u"LANGFRANC");
    EXPECT_FALSE(base->EnTransaction());
}

TEST_F(ReferentielCompetencesServeur, AnItemsDeletionTakesItsEvaluationLinksAndTheEvaluationsLeftEmpty) {
    TBaseXiBrv* base = b();
    auto evaluation = [&](const char16_t* ALibelle) {
        TypeEvaluation e{};
        base->XiEvaluation()->RemplirArticleDefaut(e);
        e.GenreIndividu = TypeGenreIndividu(0);
        e.Libelle = ALibelle;
        return base->XiEvaluation()->CreerArticle(e);
    };
    auto lien = [&](uint32_t AEvaluation, uint32_t AItem) {
        TypeRelationEvaluationSousItem l{};
        base->XiRelationEvaluationSousItem()->RemplirArticleDefaut(l);
        l.GenreEvaluation = tGE_Evaluation;
        l.NumeroEvaluation = AEvaluation;
        l.NumeroCompetence = AItem;
        return base->XiRelationEvaluationSousItem()->CreerArticle(l);
    };
    // One evaluation only on the item, one also on another item.
    const uint32_t seule = evaluation(u"Contrôle"), partagee = evaluation(u"Bilan");
    lien(seule, B.Items[3]);
    lien(partagee, B.Items[3]);
    const uint32_t reste = lien(partagee, B.Items[0]);
    Connecter();

    S<IServiceCompetence>()->Supprimer(B.Items[3]);
    EXPECT_FALSE(base->XiCompetence()->Existe(B.Items[3]));
    EXPECT_FALSE(base->XiEvaluation()->Existe(seule)) << "an evaluation left about nothing goes";
    EXPECT_TRUE(base->XiEvaluation()->Existe(partagee));
    EXPECT_EQ(base->XiRelationEvaluationSousItem()->NombreArticles(), 1u);
    EXPECT_TRUE(base->XiRelationEvaluationSousItem()->Existe(reste));
    EXPECT_FALSE(base->EnTransaction());
}

// An item or a sub-item worked at a school level, by a staff member or a teacher in a class, is
// deleted with those links: they kept it from going ("article référencé").
TEST_F(ReferentielCompetencesServeur, AnItemOrASubItemIsDeletedWithItsLevelLinks) {
    TypePersonnel p;
    b()->XiPersonnel()->InitialiserArticle(&p);
    p.Nom = u"DURAND";
    p.Ident = b()->XiPersonnel()->ProchainIdent();
    const uint32_t personnel = b()->XiPersonnel()->CreerArticleSansControle(p);
    Connecter();
    uint32_t lienItem = 0, lienAutre = 0, lienSousItem = 0, cree = 0;
    S<IServiceRelationItemNiveau>()->Creer(B.Niveau, B.Items[0], 0, lienItem);
    S<IServiceRelationItemNiveau>()->Creer(B.Niveau, B.Items[1], 0, lienAutre);
    S<IServiceRelationItemNiveauPersonnel>()->Creer(personnel, lienItem, B.Classe, cree);
    S<IServiceRelationItemNiveauProfesseur>()->Creer(B.Professeur, lienItem, B.Classe, cree);
    S<IServiceRelationItemNiveauProfesseur>()->Creer(B.Professeur, lienAutre, B.Classe, cree);
    for (uint32_t sousItem : B.SousItems) {
        S<IServiceRelationSousItemNiveau>()->Creer(B.Niveau, sousItem, lienSousItem);
        S<IServiceRelationSousItemNiveauPersonnel>()->Creer(personnel, lienSousItem, B.Classe, cree);
        S<IServiceRelationSousItemNiveauProfesseur>()->Creer(B.Professeur, lienSousItem, B.Classe, cree);
    }
    essaitcp::Traiter(50);
    Attendues = Notifications(*Autre);

    S<IServiceSousItem>()->Supprimer(B.SousItems[0]);
    ASSERT_TRUE(UnCommit()) << "a sub-item with its level links";
    EXPECT_FALSE(b()->XiSousItem()->Existe(B.SousItems[0]));
    EXPECT_EQ(b()->XiRelationSousItemNiveau()->NombreArticles(), 1u);
    EXPECT_EQ(b()->XiRelationSousItemNiveauPersonnel()->NombreArticles(), 1u);
    EXPECT_EQ(b()->XiRelationSousItemNiveauProfesseur()->NombreArticles(), 1u);

    S<IServiceCompetence>()->Supprimer(B.Items[0]);
    ASSERT_TRUE(UnCommit()) << "an item with its own and its sub-item's level links";
    EXPECT_FALSE(b()->XiCompetence()->Existe(B.Items[0]));
    EXPECT_EQ(b()->XiRelationSousItemNiveau()->NombreArticles(), 0u);
    EXPECT_EQ(b()->XiRelationSousItemNiveauPersonnel()->NombreArticles(), 0u);
    EXPECT_EQ(b()->XiRelationSousItemNiveauProfesseur()->NombreArticles(), 0u);
    EXPECT_EQ(b()->XiRelationItemNiveauPersonnel()->NombreArticles(), 0u);
    ASSERT_EQ(b()->XiRelationItemNiveau()->NombreArticles(), 1u) << "another item's link stays";
    EXPECT_TRUE(b()->XiRelationItemNiveau()->Existe(lienAutre));
    EXPECT_EQ(b()->XiRelationItemNiveauProfesseur()->NombreArticles(), 1u);

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie-niveaux.tlx");
    EXPECT_EQ(relue->BaseXi->XiRelationItemNiveau()->NombreArticles(), 1u);
    EXPECT_EQ(relue->BaseXi->XiRelationSousItemNiveauProfesseur()->NombreArticles(), 0u);
}

// A pupil who moved from the class into another one that also works on the pillar at the stage
// keeps his validation there, with its level and item results, when the first class's link
// goes; his former classmates' validations go.
TEST_F(ReferentielCompetencesServeur, AClassLinkDeletedKeepsTheValidationsOfAPupilWhoseOtherClassHasIt) {
    TBaseXiBrv* base = b();
    const uint32_t parti = B.Eleves[0];
    const TDateTime milieu = base->ParametresAnnee()->PremiereDate() + 60;
    TXiRelationRessourceEleve* liens = base->XiRelationRessourceEleve();
    for (uint32_t n :
         liens->NumerosRelationsDeLEleveSurPeriode(parti, Classe, TDateTime(0.0), TDateTime(DateFinOuverte))) {
        TypeRelationRessourceEleve l{};
        liens->LireArticle(n, l);
        l.DateFin = milieu;
        liens->ModifierArticle(n, l);
    }
    const uint32_t autreClasse = B.NouvelleClasse(u"3B arrivée");
    TypeRelationRessourceEleve arrivee{};
    liens->RemplirArticleDefaut(arrivee);
    arrivee.GenreRessource = Classe;
    arrivee.NumeroRessource = autreClasse;
    arrivee.NumeroEleve = parti;
    arrivee.DateDebut = milieu + 1;
    arrivee.DateFin = TDateTime(DateFinOuverte);
    liens->CreerArticle(arrivee);
    // A new class may be given the framework's pillars when it is made.
    auto lienClasse = [&](uint32_t AClasse) {
        if (const uint32_t n = base->XiRelationClassePilierDeCompetence()->ChercherRelation(AClasse, B.Maths, B.P3))
            return n;
        TypeRelationClassePilierDeCompetence l{};
        base->XiRelationClassePilierDeCompetence()->RemplirArticleDefaut(l);
        l.NumeroClasse = AClasse;
        l.NumeroPilierDeCompetence = B.Maths;
        l.NumeroPalier = B.P3;
        return base->XiRelationClassePilierDeCompetence()->CreerArticle(l);
    };
    const uint32_t lien = lienClasse(B.Classe);
    lienClasse(autreClasse);
    const uint32_t acquis = B.NiveauAcquisition(OCNDA_Acquis);
    const uint32_t sienne = B.ValidationPilier(parti, B.Maths, B.P3, acquis);
    const uint32_t item = B.ValidationItem(parti, B.Items[0], sienne, acquis);
    for (size_t k = 1; k < B.Eleves.size(); ++k) B.ValidationPilier(B.Eleves[k], B.Maths, B.P3, acquis);
    // Last year's evaluation of the item, with a result of his and of a former classmate's.
    TypeEvaluationHistorique passee{};
    base->XiEvaluationHistorique()->RemplirArticleDefaut(passee);
    passee.IdentifiantGUID = StringToGUID(u"{5A0C3E11-7B2D-4C9A-8E61-2F4D9B7C1A03}");
    passee.Libelle = u"Bilan de juin";
    passee.Ident = base->XiEvaluationHistorique()->ProchainIdent(); // its evaluator left with last year
    const uint32_t evaluation = base->XiEvaluationHistorique()->CreerArticleSansControle(passee);
    TypeRelationEvaluationSousItem lienPasse{};
    base->XiRelationEvaluationSousItem()->RemplirArticleDefaut(lienPasse);
    lienPasse.GenreEvaluation = tGE_EvaluationHistorique;
    lienPasse.NumeroEvaluation = evaluation;
    lienPasse.NumeroCompetence = B.Items[0];
    const uint32_t lienHistorique = base->XiRelationEvaluationSousItem()->CreerArticle(lienPasse);
    auto resultat = [&](uint32_t AEleve) {
        TypeRelationEvaluationEleve x{};
        base->XiRelationEvaluationEleve()->RemplirArticleDefaut(x);
        x.NumeroRelationEvaluationSousItem = lienHistorique;
        x.NumeroEleve = AEleve;
        x.NumeroNiveauDAcquisition = acquis;
        return base->XiRelationEvaluationEleve()->CreerArticle(x);
    };
    const uint32_t sonResultat = resultat(parti), autreResultat = resultat(B.Eleves[1]);
    Connecter();

    S<IServiceRelationClassePilierDeCompetence>()->Supprimer(lien);
    ASSERT_TRUE(UnCommit());
    TXiRelationElevePilierDeCompetence* v = base->XiRelationElevePilierDeCompetence();
    ASSERT_EQ(v->NombreArticles(), 1u) << "the classmates' validations go";
    EXPECT_TRUE(v->Existe(sienne));
    EXPECT_EQ(v->GetArticleExistant(sienne)->Contenu().NumeroNiveauDAcquisition, acquis);
    EXPECT_TRUE(base->XiRelationEleveCompetence()->Existe(item));
    EXPECT_TRUE(base->XiRelationEvaluationSousItem()->Existe(lienHistorique)) << "his new class still uses it";
    EXPECT_TRUE(base->XiRelationEvaluationEleve()->Existe(sonResultat));
    EXPECT_FALSE(base->XiRelationEvaluationEleve()->Existe(autreResultat));
}

// Ranks as a school's framework may hold them (a first item numbered 0, a gap): a deletion
// renumbers the siblings 1, 2, 3... in their order instead of running into a rank still held.
TEST_F(ReferentielCompetencesServeur, ADeletionRenumbersSiblingsWhateverRanksTheyHeld) {
    const uint32_t zero = B.Item(B.ElementMaths, 0);
    TypeCompetence r = b()->XiCompetence()->GetArticleExistant(B.Items[3])->Contenu();
    r.Ordre = 9;
    b()->XiCompetence()->ModifierArticle(B.Items[3], r);
    Connecter();
    S<IServiceCompetence>()->Supprimer(B.Items[2]);
    ASSERT_TRUE(UnCommit());
    EXPECT_FALSE(b()->XiCompetence()->Existe(B.Items[2]));
    EXPECT_EQ(B.OrdreItem(zero), 1);
    EXPECT_EQ(B.OrdreItem(B.Items[0]), 2);
    EXPECT_EQ(B.OrdreItem(B.Items[1]), 3);
    EXPECT_EQ(B.OrdreItem(B.Items[3]), 4);
}
