// Sites, rooms and room groups in a base of their three tables, with the principal site and
// the empty room made as a new base makes them.

#include "data/xi/BaseXi.h"
#include "tables/timetable/TableBrv_RelationSalles.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Site.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class TBaseEssaiSalles : public TBaseXi {
    TLX_CLASS(TBaseEssaiSalles, TBaseXi)
public:
    TBaseEssaiSalles() : TBaseXi(0) {}
    void CreerTables() override {
        AjouterTable(Sites = new TXiSite);
        AjouterTable(Salles = new TXiSalle(Sites));
        AjouterTable(Relations = new TXiRelationSalles(Salles));
    }

    TXiSite* Sites = nullptr;
    TXiSalle* Salles = nullptr;
    TXiRelationSalles* Relations = nullptr;
};

} // namespace

TLX_CLASS_IMPL(TBaseEssaiSalles)

namespace {

using TNumerosSalles = std::vector<uint32_t>;

class SallesEtSites : public ::testing::Test {
protected:
    void SetUp() override {
        FBase = TBaseXi::Creer<TBaseEssaiSalles>();
        Sites = FBase->Sites;
        Salles = FBase->Salles;
        Relations = FBase->Relations;
        Principal = Sites->TrouverOuCreerSitePrincipal(false);
        Vide = Salles->TrouverOuCreerSalleVide(false);
        FBase->DeclarerValeursInterditesTables();
    }

    uint32_t Site(const String& ANom) {
        TypeSite site;
        Sites->InitialiserArticle(&site);
        site.Nom = ANom;
        return Sites->CreerArticle(site);
    }
    uint32_t Salle(const String& ANom, int32_t AOccurrences = 1) {
        TypeSalle salle;
        Salles->InitialiserArticle(&salle);
        salle.Nom = ANom;
        salle.NombreDOccurences = AOccurrences;
        return Salles->CreerArticle(salle);
    }
    uint32_t Relation(uint32_t AGroupe, uint32_t ASalle, uint32_t APriorite = 0) {
        TypeRelationSalles relation{};
        relation.NumeroGroupe = AGroupe;
        relation.NumeroSalle = ASalle;
        relation.PrioriteSalle = APriorite;
        return Relations->CreerArticle(relation);
    }

    std::unique_ptr<TBaseEssaiSalles> FBase;
    TXiSite* Sites = nullptr;
    TXiSalle* Salles = nullptr;
    TXiRelationSalles* Relations = nullptr;
    uint32_t Principal = 0;
    uint32_t Vide = 0;
};

TEST_F(SallesEtSites, ThePrincipalSiteIsMadeOnceAndCannotBeDeleted) {
    ASSERT_NE(Principal, 0u);
    const TypeSite& site = Sites->GetArticleExistant(Principal)->Contenu();
    EXPECT_EQ(site.Nom, u"Principal");
    EXPECT_EQ(site.Couleur, 12632256);
    EXPECT_EQ(site.OrigineCreation, OCS_Pre_Principal);
    // Found again by its origin, also after a rename, and also only looking.
    TypeSite renomme = site;
    renomme.Nom = u"Bâtiment A";
    EXPECT_TRUE(Sites->ModifierArticle(Principal, renomme));
    EXPECT_EQ(Sites->TrouverOuCreerSitePrincipal(true), Principal);
    EXPECT_EQ(Sites->TrouverOuCreerSitePrincipal(false), Principal);
    EXPECT_EQ(Sites->NombreArticles(), 1u);

    EXPECT_FALSE(Sites->EstSupprimable(Principal));
    const uint32_t annexe = Site(u"Annexe");
    EXPECT_TRUE(Sites->EstSupprimable(annexe));
    EXPECT_TRUE(Sites->EstModifiable(Principal));
    // A second principal site, or a second name ignoring case, is refused.
    TypeSite second;
    Sites->InitialiserArticle(&second);
    EXPECT_EQ(second.OrigineCreation, OCS_Utilisateur);
    second.Nom = u"Second";
    second.OrigineCreation = OCS_Pre_Principal;
    EXPECT_THROW(Sites->CreerArticle(second), EExceptionCreationImpossible);
    second.OrigineCreation = OCS_Utilisateur;
    second.Nom = u"ANNEXE";
    EXPECT_THROW(Sites->CreerArticle(second), EExceptionCreationImpossible);

    TXiSite copie;
    copie.ReprendreEtat(*Sites);
    EXPECT_EQ(copie.NumeroSitePrincipal(), Principal);
    Sites->Vider();
    EXPECT_EQ(Sites->NumeroSitePrincipal(), 0u);
    EXPECT_EQ(Sites->TrouverOuCreerSitePrincipal(true), 0u);
}

TEST_F(SallesEtSites, ARoomLiesOnTheGivenSiteElseOnThePrincipalOne) {
    TypeSalle defaut;
    Salles->InitialiserArticle(&defaut);
    EXPECT_EQ(defaut.NombreDOccurences, 1);
    EXPECT_EQ(defaut.NumeroSite, Principal);
    EXPECT_EQ(defaut.Capacite, 0u);
    EXPECT_FALSE(defaut.EstExtraite);

    const uint32_t annexe = Site(u"Annexe");
    const uint32_t s1 = Salle(u"S1");
    TypeSalle salle = defaut;
    salle.Nom = u"Labo";
    salle.NumeroSite = annexe;
    const uint32_t labo = Salles->CreerArticle(salle);
    EXPECT_EQ(Salles->GetNumeroSite(s1), Principal);
    EXPECT_EQ(Salles->GetNumeroSite(labo), annexe);
    EXPECT_EQ(Salles->NumerosSallesDuSite(annexe), TNumerosSalles{labo});
    EXPECT_EQ(Salles->NumerosSallesDuSite(Principal), (TNumerosSalles{Vide, s1}));

    // No site, or a missing one, is refused; a site that holds rooms cannot be deleted.
    salle.Nom = u"Nulle part";
    salle.NumeroSite = 0;
    EXPECT_THROW(Salles->CreerArticle(salle), EExceptionReferencementInvalide);
    salle.NumeroSite = annexe + 1;
    EXPECT_THROW(Salles->CreerArticle(salle), EExceptionReferencementInvalide);
    EXPECT_THROW(Sites->Supprimer(annexe), EExceptionReferencementArticleSurSuppression);
}

TEST_F(SallesEtSites, TheEmptyRoomIsReservedAndLeftOutOfTheRoomsOfTheBase) {
    ASSERT_NE(Vide, 0u);
    EXPECT_EQ(Salles->GetArticleExistant(Vide)->Contenu().Nom, u"");
    EXPECT_EQ(Salles->TrouverOuCreerSalleVide(true), Vide);
    EXPECT_EQ(Salles->NumeroSalleVide(), Vide);
    EXPECT_FALSE(Salles->EstModifiable(Vide));
    EXPECT_FALSE(Salles->EstSupprimable(Vide));

    const uint32_t b = Salle(u"b12");
    const uint32_t a = Salle(u"A01");
    EXPECT_TRUE(Salles->EstModifiable(a));
    EXPECT_TRUE(Salles->EstSupprimable(a));
    EXPECT_EQ(Salles->NumerosSallesNonReservees(), (TNumerosSalles{a, b}));
    EXPECT_EQ(Salles->ChercherParNom(u"a01"), a);
    EXPECT_EQ(Salles->ChercherParNom(u""), Vide);
    EXPECT_EQ(Salles->ChercherParNom(u"C"), 0u);
    EXPECT_THROW(Salle(u"B12"), EExceptionCreationImpossible);

    // The extraction flag: extracted rooms come first in their index.
    EXPECT_TRUE(Salles->ModifierEstExtraite(b, true));
    EXPECT_FALSE(Salles->ModifierEstExtraite(b, true)); // unchanged
    EXPECT_FALSE(Salles->ModifierEstExtraite(Vide, true));
    EXPECT_FALSE(Salles->ModifierEstExtraite(b + 10, true));
    EXPECT_TRUE(Salles->GetArticleExistant(b)->Contenu().EstExtraite);
    TNumerosSalles ordre;
    auto parcours = Salles->IndexExtraiteNom->GetEnumerator();
    while (parcours.Suivant()) ordre.push_back(parcours.Numero());
    EXPECT_EQ(ordre, (TNumerosSalles{b, Vide, a}));

    // Lookups of a missing room.
    EXPECT_EQ(Salles->GetNombreDOccurences(b + 10), 0);
    EXPECT_EQ(Salles->GetNumeroSite(b + 10), 0u);
    EXPECT_FALSE(Salles->EstMultiOccurrence(b + 10));

    TXiSalle copie(Sites);
    copie.ReprendreEtat(*Salles);
    EXPECT_EQ(copie.NumeroSalleVide(), Vide);
    Salles->Vider();
    EXPECT_EQ(Salles->NumeroSalleVide(), 0u);
}

TEST(SallesSansSitePrincipal, TheEmptyRoomNeedsThePrincipalSite) {
    std::unique_ptr<TBaseEssaiSalles> base = TBaseXi::Creer<TBaseEssaiSalles>();
    EXPECT_EQ(base->Sites->TrouverOuCreerSitePrincipal(true), 0u);
    EXPECT_EQ(base->Salles->TrouverOuCreerSalleVide(true), 0u);
    EXPECT_THROW(base->Salles->TrouverOuCreerSalleVide(false), EExceptionReferencementInvalide);
    EXPECT_EQ(base->Salles->NombreArticles(), 0u);
    // Nothing is reserved while the empty room is unknown.
    TypeSalle salle;
    base->Salles->InitialiserArticle(&salle);
    EXPECT_EQ(salle.NumeroSite, 0u);
}

// A group G (three occurrences) of the ordinary rooms R3 and R7 and of the sub-group R5 (three
// occurrences), which holds the ordinary rooms R8 and R9.
class GroupesDeSalles : public SallesEtSites {
protected:
    void SetUp() override {
        SallesEtSites::SetUp();
        for (const char16_t* nom : {u"R3", u"R5", u"R7", u"R8", u"R9", u"G"})
            N[String(nom)] = Salle(nom, nom == String(u"R5") || nom == String(u"G") ? 3 : 1);
        G = N[u"G"];
        Relation(G, N[u"R3"], 2);
        Relation(G, N[u"R5"], 9);
        Relation(G, N[u"R7"], 4);
        Relation(N[u"R5"], N[u"R8"], 20);
        Relation(N[u"R5"], N[u"R9"]);
    }
    TNumerosSalles Salles_(std::initializer_list<const char16_t*> ANoms) {
        TNumerosSalles numeros;
        for (const char16_t* nom : ANoms) numeros.push_back(N[String(nom)]);
        return numeros;
    }

    std::map<String, uint32_t> N;
    uint32_t G = 0;
};

TEST_F(GroupesDeSalles, MembersChosenByTheOptionsInTheOrderOfTheWalk) {
    struct TCas {
        uint32_t Options;
        std::initializer_list<const char16_t*> Salles;
    };
    const TCas cas[] = {
        {1, {u"R3", u"R7"}},
        {2, {u"R5"}},
        {4, {u"R8", u"R9"}},
        {3, {u"R3", u"R5", u"R7"}},
        {7, {u"R3", u"R5", u"R8", u"R9", u"R7"}},
        {0, {}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Options);
        EXPECT_EQ(Relations->NumerosSallesDuGroupe(G, c.Options), Salles_(c.Salles));
    }
    EXPECT_EQ(Relations->NumerosSallesDirectesDuGroupe(G), Salles_({u"R3", u"R5", u"R7"}));
    EXPECT_EQ(Relations->NombreDOccurencesDuGroupe(G, 1), 2);
    EXPECT_EQ(Relations->NombreDOccurencesDuGroupe(G, 7), 1 + 3 + 1 + 1 + 1);
    // The sub-group's priorities count, not those of its rooms.
    EXPECT_EQ(Relations->PrioriteMaximaleDuGroupe(G), 9u);
    EXPECT_EQ(Relations->PrioriteMaximaleDuGroupe(N[u"R3"]), 0u);
    EXPECT_EQ(Relations->ChercherRelation(G, N[u"R7"]), 3u);
    EXPECT_EQ(Relations->ChercherRelation(N[u"R7"], G), 0u);
}

TEST_F(GroupesDeSalles, UpwardWalks) {
    EXPECT_EQ(Relations->GroupeDeLaSalle(N[u"R8"]), N[u"R5"]);
    EXPECT_EQ(Relations->GroupeRacineDeLaSalle(N[u"R8"]), G);
    EXPECT_EQ(Relations->GroupeRacineDeLaSalle(G), 0u);
    EXPECT_EQ(Relations->SalleRacine(N[u"R8"]), G);
    EXPECT_EQ(Relations->SalleRacine(G), G);
    EXPECT_TRUE(Relations->EstDansLeGroupe(N[u"R8"], G));
    EXPECT_TRUE(Relations->EstDansLeGroupe(N[u"R8"], N[u"R8"]));
    EXPECT_FALSE(Relations->EstDansLeGroupe(N[u"R3"], N[u"R5"]));

    // Of several groups, the lowest-numbered one is the room's.
    const uint32_t h = Salle(u"H", 2);
    Relation(h, N[u"R3"]);
    EXPECT_EQ(Relations->NumerosRelationsDeLaSalle(N[u"R3"]).size(), 2u);
    EXPECT_EQ(Relations->GroupeDeLaSalle(N[u"R3"]), std::min(G, h));

    struct TCas {
        const char16_t* Salle;
        uint32_t Genre;
    };
    const TCas cas[] = {{u"R8", 13}, {u"R7", 5}, {u"R5", 6}, {u"G", 2}};
    for (const TCas& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Salle));
        EXPECT_EQ(Relations->GenreSalleDansGroupes(N[String(c.Salle)]), c.Genre);
    }
    EXPECT_EQ(Relations->GenreSalleDansGroupes(Salle(u"Seule")), 1u);
    EXPECT_EQ(Relations->GenreSalleDansGroupes(h + 10), 0u);
}

// Nothing refuses a cycle of groups: the walks up stop at the first group they meet again.
TEST_F(GroupesDeSalles, ACycleOfGroupsEndsTheUpwardWalks) {
    Relation(N[u"R5"], G);
    EXPECT_EQ(Relations->GroupeRacineDeLaSalle(N[u"R8"]), G);
    EXPECT_EQ(Relations->GroupeRacineDeLaSalle(G), N[u"R5"]);
    EXPECT_TRUE(Relations->EstDansLeGroupe(G, N[u"R5"]));
    EXPECT_FALSE(Relations->EstDansLeGroupe(G, N[u"R3"]));
    const uint32_t seul = Salle(u"Boucle", 2);
    Relation(seul, seul);
    EXPECT_EQ(Relations->GroupeRacineDeLaSalle(seul), seul);
    EXPECT_EQ(Relations->SalleRacine(seul), seul);
}

TEST_F(GroupesDeSalles, AMemberOnceAGroupNeverTheEmptyRoomAndNoDeletionOfAListedRoom) {
    EXPECT_THROW(Relation(G, N[u"R3"]), EExceptionCreationImpossible);
    EXPECT_THROW(Relation(G, Vide), EExceptionReferencementInvalide);
    EXPECT_THROW(Relation(Vide, N[u"R3"]), EExceptionReferencementInvalide);
    EXPECT_THROW(Relation(G, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(Salles->Supprimer(N[u"R9"]), EExceptionReferencementArticleSurSuppression);
}

} // namespace
