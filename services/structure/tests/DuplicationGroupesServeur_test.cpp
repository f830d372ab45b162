// Copies of groups and families of groups, a group merged into another, and courses given
// copies of their variable-membership family, through the data server: each call one commit the
// other logged-in client receives; the copies' numbered names; a copy refused, naming the group,
// once every numbered name is taken; a refused change of courses taking its copies back.

#include "declarations/courses/ServicesCours.h"
#include "declarations/courses/ServicesPlacementCours.h"
#include "services/courses/APICoursNormal.h"
#include "services/courses/ServiceCoursDirect.h"
#include "services/courses/tests/SubstitutRemplacementEssai.h"
#include "services/structure/DuplicationGroupes.h"
#include "services/structure/ServiceGestionParties.h"
#include "services/structure/tests/GroupesEssai.h"
#include "services/structure/tests/StructureEssai.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"

#include "tables/references/TableBrv_Niveau.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

namespace {

using namespace essai_serveur;

struct TBaseDuplicationEssai : TBaseGroupesEssai {
    TBaseDuplicationEssai() {
        TServiceInvocable::Creer<TServicePartition>(Liste.get(), Base());
        TServiceInvocable::Creer<TServicePartieDeClasse>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceGestionParties>(Liste.get(), Base());
        TBaseStructureEssai::RecenserStandIns(*this);
        Substituts = new TSubstitutRemplacementEssai(Liste.get());
        RecenserEssai<IServiceSubstitut>(Liste.get(), Substituts);
    }
    // The course API over the direct course service, for the merge's replacement of its courses'
    // group.
    void ServirCours() {
        Remplacer<IServiceRelationCoursEtiquette>();
        TServiceInvocable::Creer<TServiceCoursDirect>(Liste.get(), Base());
        TServiceInvocable::Creer<TAPICoursNormal>(Liste.get(), Base());
    }
    TSubstitutRemplacementEssai* Substituts = nullptr;

    // A calendar of two periods, weeks 1-26 and 27-52, the first closed when asked.
    uint32_t CalendrierSemestres(bool APremierClos = false) {
        TBaseXiBrv* b = Base();
        TypeCalendrier calendrier{};
        b->XiCalendrier()->RemplirArticleDefaut(calendrier);
        calendrier.Libelle = u"Semestres";
        calendrier.Rang = 1;
        const uint32_t n = b->XiCalendrier()->CreerArticle(calendrier);
        for (auto [debut, fin] : {std::pair{1u, 26u}, std::pair{27u, 52u}}) {
            TypePeriodeCalendrier periode{};
            b->XiPeriodeCalendrier()->RemplirArticleDefaut(periode);
            periode.Libelle = u"S" + UIntToStr(debut);
            periode.Abreviation = periode.Libelle;
            periode.DomainePeriode = TBaseCoursEssai::Semaines(debut, fin);
            periode.EstCloturee = APremierClos && debut == 1;
            const uint32_t numero = b->XiPeriodeCalendrier()->CreerArticle(periode);
            TypeRelationAlternancePeriodeCalendrierCalendrier r{};
            b->XiRelationAlternancePeriodeCalendrierCalendrier()->RemplirArticleDefaut(r);
            r.NumeroAlternance = b->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
            r.NumeroPeriodeCalendrier = numero;
            r.NumeroCalendrier = n;
            b->XiRelationAlternancePeriodeCalendrierCalendrier()->CreerArticle(r);
        }
        return n;
    }

    std::vector<String> NomsPartitions(uint32_t AClasse) const {
        std::vector<String> noms;
        for (uint32_t p : Base()->XiPartition()->NumerosPartitionsDeLaClasse(AClasse)) {
            TypePartition t;
            Base()->XiPartition()->LireArticle(p, t);
            noms.push_back(t.Nom);
        }
        std::sort(noms.begin(), noms.end());
        return noms;
    }
    // The names of the group's parts and of their partitions.
    std::vector<std::pair<String, String>> PartiesDuGroupe(uint32_t AGroupe) const {
        std::vector<std::pair<String, String>> r;
        for (uint32_t n : Base()->XiRelationGroupeComposante()->NumerosPartiesDeClasseDuGroupe(AGroupe)) {
            TypePartieDeClasse p;
            Base()->XiPartieDeClasse()->LireArticle(n, p);
            TypePartition t;
            Base()->XiPartition()->LireArticle(p.NumeroPartition, t);
            r.push_back({p.Nom, t.Nom});
        }
        return r;
    }
};

class DuplicationGroupesServeur : public essai_services::TServeurBaseEssai<TBaseDuplicationEssai> {
protected:
    void SetUp() override {
        TServeurBaseEssai::SetUp();
        Classe = B.NouvelleClasse(u"4A");
        Langues = B.NouvellePartition(Classe, u"Langues");
        Anglais = B.NouveauGroupe(u"4A Anglais");
        B.Composer(Anglais, B.NouvellePartie(Langues, u"Anglais"), PartieDivision);
        Allemand = B.NouveauGroupe(u"4A Allemand");
        PartieAllemand = B.NouvellePartie(Langues, u"Allemand");
        B.Composer(Allemand, PartieAllemand, PartieDivision);
    }
    uint32_t Classe = 0, Langues = 0, Anglais = 0, Allemand = 0, PartieAllemand = 0;
};

} // namespace

TEST(NomNumeroteGroupe, CutsTheBaseReplacesItsNumberAndEndsAtTheDigits) {
    struct Cas {
        const char16_t* Base;
        size_t Longueur;
        uint32_t Numero;
        std::optional<String> Attendu;
    };
    const Cas cas[] = {
        {u"Anglais", 20, 1, u"Anglais_01"},
        {u"4A_03", 20, 1, u"4A_01"},
        {u"Langues vivantes", 12, 2, u"Langues v_02"},
        {u"Groupe_", 20, 7, u"Groupe__07"},
        {u"Anglais", 20, 99, u"Anglais_99"},
        {u"Anglais", 20, 100, std::nullopt},
        {u"Anglais", 2, 1, std::nullopt},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Base));
        EXPECT_EQ(NomNumeroteGroupe(c.Base, c.Longueur, c.Numero), c.Attendu);
    }
}

TEST_F(DuplicationGroupesServeur, AFamilyIsCopiedIntoOneNewPartitionAndAGroupMergedOverWeeks) {
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceGroupe> service = Distant<IServiceGroupe>(auteur);
    // A level and a grading kind of the group's own, other than its class's: the copy keeps them.
    TypeGroupe anglais = B.Groupe(Anglais);
    anglais.NumeroNiveau = B.Base()->XiNiveau()->Niveau3EME();
    anglais.GenreNotation = TypeGenreNotation::Annuelle;
    B.Base()->XiGroupe()->ModifierArticle(Anglais, anglais);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);

    TCardinalDynArray modeles, crees;
    service->DupliquerFraterie(Anglais, u"", true, modeles, crees);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    EXPECT_EQ(modeles, (TCardinalDynArray{Anglais, Allemand}));
    ASSERT_EQ(crees.size(), 2u);
    EXPECT_EQ(B.NomsPartitions(Classe), (std::vector<String>{u"Langues", u"Langues_01"}));
    EXPECT_EQ(B.Groupe(crees[0]).NomTlx, u"4A Anglais_01");
    EXPECT_EQ(B.Groupe(crees[0]).NomVarenta, u"4A Anglais_01");
    EXPECT_TRUE(B.Groupe(crees[0]).EstExtrait);
    EXPECT_EQ(B.Groupe(crees[0]).NumeroNiveau, anglais.NumeroNiveau);
    EXPECT_EQ(B.Groupe(crees[0]).GenreNotation, TypeGenreNotation::Annuelle);
    EXPECT_EQ(B.Groupe(crees[1]).NomTlx, u"4A Allemand_01");
    EXPECT_EQ(B.PartiesDuGroupe(crees[0]), (std::vector<std::pair<String, String>>{{u"Anglais_01", u"Langues_01"}}));
    EXPECT_EQ(B.PartiesDuGroupe(crees[1]), (std::vector<std::pair<String, String>>{{u"Allemand_01", u"Langues_01"}}));

    // One member copied alone: its own new partition, its part numbered after it, the map given back.
    TCardinalDynArray anciennes, nouvelles;
    uint32_t copie = 0;
    service->Dupliquer(Anglais, u"", true, anciennes, nouvelles, copie);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 2; }));
    EXPECT_EQ(B.Groupe(copie).NomTlx, u"4A Anglais_02");
    EXPECT_EQ(B.PartiesDuGroupe(copie), (std::vector<std::pair<String, String>>{{u"Anglais_02", u"Langues_02"}}));
    EXPECT_EQ(anciennes, (TCardinalDynArray{Langues}));
    ASSERT_EQ(nouvelles.size(), 1u);
    // Passing the map again puts the next member's copy in that same partition.
    uint32_t suivante = 0;
    service->Dupliquer(Allemand, u"LV2 bis", true, anciennes, nouvelles, suivante);
    EXPECT_EQ(B.Groupe(suivante).NomTlx, u"LV2 bis_01") << "a given name is numbered when no partition was made";
    EXPECT_EQ(B.PartiesDuGroupe(suivante), (std::vector<std::pair<String, String>>{{u"Allemand_02", u"Langues_02"}}));

    // Two siblings given: their family copied once; a group of a whole class copied bare.
    const uint32_t classeEntiere = B.NouveauGroupe(u"4A entiere");
    B.Composer(classeEntiere, Classe, ::Classe);
    const size_t groupes = B.Base()->XiGroupe()->NombreArticles();
    const uint32_t tableau[] = {Allemand, Anglais, classeEntiere};
    service->DupliquerFraterieTableau(tableau, true, OOT_AnnulerSiErreur);
    EXPECT_EQ(B.Base()->XiGroupe()->NombreArticles(), groupes + 3);
    const uint32_t nue = B.Base()->XiGroupe()->ChercherParNomTlx(u"4A entiere_01");
    ASSERT_NE(nue, 0u);
    EXPECT_EQ(B.Base()->XiRelationGroupeComposante()->NombreComposantesDuGroupe(nue), 0u);

    // Group 2's course over weeks 1-26 passes to group 1; group 2 goes, a domain without its
    // courses notwithstanding.
    B.ServirCours();
    const uint32_t cours = B.NouveauCoursPlace(CDomainePlein);
    TypeCours c = B.Cours(cours);
    c.NumeroCalendrier = B.CalendrierSemestres();
    B.Base()->XiCours()->ModifierArticle(cours, c);
    B.Lier(cours, Allemand, Groupe, CDomainePlein);
    B.Lier(cours, PartieAllemand, PartieDivision, CDomainePlein);
    essaitcp::Traiter(50);
    const size_t avant = Notifications(autre);
    service->Identifier(Anglais, Allemand, TBaseCoursEssai::Semaines(1, 26), false);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == avant + 1; })) << "one commit";
    EXPECT_FALSE(B.Base()->XiGroupe()->Existe(Allemand));
    TXiRelationCoursRessource* liens = B.Base()->XiRelationCoursRessource();
    const uint32_t lien = liens->ChercherRelation(cours, Groupe, Anglais);
    ASSERT_NE(lien, 0u);
    EXPECT_EQ(B.Lien(lien).DomaineRelation, TBaseCoursEssai::Semaines(1, 26));
    EXPECT_TRUE(liens->NumerosRelationsDeLaRessource(Allemand, Groupe).empty());
    service->Identifier(Anglais, crees[1], TBaseCoursEssai::Semaines(1, 26), false);
    EXPECT_FALSE(B.Base()->XiGroupe()->Existe(crees[1])) << "deleted without a course to carry";
    // A group merged into itself stays, with its courses.
    service->Identifier(Anglais, Anglais, CDomainePlein, false);
    EXPECT_TRUE(B.Base()->XiGroupe()->Existe(Anglais));
    EXPECT_EQ(liens->ChercherRelation(cours, Groupe, Anglais), lien);
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// A client holding its own copy of the tables names groups and partitions by their idents: the
// groups a family's copy hands back and the partition map a copy fills and is given again travel
// as idents, as every other article number does.
TEST_F(DuplicationGroupesServeur, TheCopiesGroupsAndPartitionMapTravelAsIdents) {
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceGroupe> brut = Distant<IServiceGroupe>(auteur, true);
    TXiGroupe* groupes = B.Base()->XiGroupe();
    TXiPartition* partitions = B.Base()->XiPartition();
    // The family made again after older articles went, so that idents and numbers differ.
    for (uint32_t g : {Anglais, Allemand}) {
        for (uint32_t r : B.Base()->XiRelationGroupeComposante()->NumerosRelationsDuGroupe(g))
            B.Base()->XiRelationGroupeComposante()->Supprimer(r);
        groupes->Supprimer(g);
    }
    for (uint32_t p : partitions->NumerosPartitionsDeLaClasse(Classe)) {
        for (uint32_t partie : B.Base()->XiPartieDeClasse()->NumerosPartiesDeLaPartition(p))
            B.Base()->XiPartieDeClasse()->Supprimer(partie);
        partitions->Supprimer(p);
    }
    Langues = B.NouvellePartition(Classe, u"Langues");
    Anglais = B.NouveauGroupe(u"4A Anglais");
    B.Composer(Anglais, B.NouvellePartie(Langues, u"Anglais"), PartieDivision);
    Allemand = B.NouveauGroupe(u"4A Allemand");
    B.Composer(Allemand, B.NouvellePartie(Langues, u"Allemand"), PartieDivision);
    const uint32_t anglais = groupes->IdentDeNumero(Anglais), allemand = groupes->IdentDeNumero(Allemand);
    ASSERT_NE(anglais, Anglais) << "idents told apart from numbers";
    ASSERT_NE(partitions->IdentDeNumero(Langues), Langues);
    essaitcp::Traiter(50);

    TCardinalDynArray modeles, crees;
    brut->DupliquerFraterie(anglais, u"", true, modeles, crees);
    EXPECT_EQ(modeles, (TCardinalDynArray{anglais, allemand}));
    ASSERT_EQ(crees.size(), 2u);
    EXPECT_EQ(B.Groupe(groupes->NumeroDeIdent(crees[0])).NomTlx, u"4A Anglais_01");
    EXPECT_EQ(B.Groupe(groupes->NumeroDeIdent(crees[1])).NomTlx, u"4A Allemand_01");

    // One member copied, then the next with the map handed back: one new partition for both.
    TCardinalDynArray anciennes, nouvelles;
    uint32_t copie = 0, suivante = 0;
    brut->Dupliquer(anglais, u"", true, anciennes, nouvelles, copie);
    EXPECT_EQ(anciennes, (TCardinalDynArray{partitions->IdentDeNumero(Langues)}));
    ASSERT_EQ(nouvelles.size(), 1u);
    const uint32_t nouvelle = partitions->NumeroDeIdent(nouvelles[0]);
    ASSERT_NE(nouvelle, 0u);
    EXPECT_EQ(partitions->GetArticle(nouvelle, 1)->Contenu().Nom, u"Langues_02");
    EXPECT_EQ(B.Groupe(groupes->NumeroDeIdent(copie)).NomTlx, u"4A Anglais_02");
    brut->Dupliquer(allemand, u"", true, anciennes, nouvelles, suivante);
    EXPECT_EQ(B.PartiesDuGroupe(groupes->NumeroDeIdent(suivante)),
              (std::vector<std::pair<String, String>>{{u"Allemand_02", u"Langues_02"}}));
    EXPECT_EQ(B.NomsPartitions(Classe), (std::vector<String>{u"Langues", u"Langues_01", u"Langues_02"}));
}

TEST_F(DuplicationGroupesServeur, RefusalsComeBackDecodedAndChangeNothing) {
    // Every numbered partition name of the class taken.
    for (uint32_t n = 1; n <= 99; ++n) B.NouvellePartition(Classe, *NomNumeroteGroupe(u"Langues", 12, n));
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const size_t groupes = B.Base()->XiGroupe()->NombreArticles();
    ComPtr<IServiceGroupe> service = Distant<IServiceGroupe>(auteur);
    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
        const char16_t* Attendu = nullptr;
    };
    const Cas cas[] = {
        {"no free partition name", [&] {
             TCardinalDynArray modeles, crees;
             service->DupliquerFraterie(Anglais, u"", true, modeles, crees);
         },
         u"4A Anglais"},
        // A table of families reports its failures as a table of creations.
        {"a family among several with no free partition name",
         [&] {
             const uint32_t familles[] = {Anglais};
             service->DupliquerFraterieTableau(familles, true, OOT_AnnulerSiErreur);
         },
         u"Erreur(s) lors de la création d'un tableau d'articles"},
        {"arrays of different lengths", [&] {
             TCardinalDynArray anciennes{Langues}, nouvelles;
             uint32_t cree = 0;
             service->Dupliquer(Anglais, u"", true, anciennes, nouvelles, cree);
         }},
        {"an unknown group to merge", [&] {
             Distant<IServiceGroupe>(auteur, true)->Identifier(B.Base()->XiGroupe()->IdentDeNumero(Anglais), 999999,
                                                               CDomainePlein, false);
         }},
        {"a consulting user", [&] {
             TCardinalDynArray modeles, crees;
             Distant<IServiceGroupe>(lecteur)->DupliquerFraterie(Allemand, u"", true, modeles, crees);
         }},
        {"a consulting user's merge",
         [&] { Distant<IServiceGroupe>(lecteur)->Identifier(Anglais, Allemand, CDomainePlein, false); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const String message = MessageDuRefus(c.Appel);
        EXPECT_FALSE(message.empty());
        if (c.Attendu) {
            EXPECT_NE(message.find(c.Attendu), String::npos) << ToUtf8(message);
        }
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(B.Base()->XiGroupe()->NombreArticles(), groupes);
    EXPECT_TRUE(B.Base()->XiGroupe()->Existe(Allemand));
    EXPECT_EQ(B.NomsPartitions(Classe).size(), 100u);
    EXPECT_FALSE(B.Base()->EnTransaction());
}

namespace {

// A variable-membership family (Espagnol, Italien) of the class, and courses holding its groups.
class DifferenciationGaevServeur : public DuplicationGroupesServeur {
protected:
    void SetUp() override {
        DuplicationGroupesServeur::SetUp();
        const uint32_t lv2 = B.NouvellePartition(Classe, u"LV2", true);
        Espagnol = B.NouveauGroupe(u"4A Espagnol");
        PartieEspagnol = B.NouvellePartie(lv2, u"Espagnol");
        B.Composer(Espagnol, PartieEspagnol, PartieDivision);
        Italien = B.NouveauGroupe(u"4A Italien");
        PartieItalien = B.NouvellePartie(lv2, u"Italien");
        B.Composer(Italien, PartieItalien, PartieDivision);
    }
    // A placed course of every week at the place, holding the group and its part.
    uint32_t CoursDuGroupe(uint32_t AGroupe, uint32_t APartie, uint32_t APlace, uint32_t ACalendrier = 0) {
        const uint32_t n = B.NouveauCoursPlace(CDomainePlein);
        TypeCours c = B.Cours(n);
        c.Place = APlace;
        c.NumeroCalendrier = ACalendrier;
        B.Base()->XiCours()->ModifierArticle(n, c);
        B.Lier(n, AGroupe, Groupe, CDomainePlein);
        B.Lier(n, APartie, PartieDivision, CDomainePlein);
        return n;
    }
    std::vector<uint32_t> GroupesDu(uint32_t ACours) const {
        return B.Base()->XiRelationCoursRessource()->EnsembleRessourcesDuCoursParGenre(ACours, Groupe).GetItems();
    }
    uint32_t Espagnol = 0, PartieEspagnol = 0, Italien = 0, PartieItalien = 0;
};

} // namespace

TEST_F(DifferenciationGaevServeur, ACourseAndTheCoursesMeetingItTakeCopiesOfTheFamilyInOneCommit) {
    const uint32_t cours = CoursDuGroupe(Espagnol, PartieEspagnol, 0);
    const uint32_t enMemeTemps = CoursDuGroupe(Italien, PartieItalien, 0);
    const uint32_t ailleurs = CoursDuGroupe(Espagnol, PartieEspagnol, 5);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);

    uint32_t remplacant = 0;
    const TypeRefus refus = Distant<IServiceRessourceCoursDirect>(auteur)->DifferencierGaev(
        cours, Espagnol, remplacant, u"", CDomainePlein, true);
    EXPECT_TRUE(refus.Empty());
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    ASSERT_NE(remplacant, 0u);
    EXPECT_EQ(B.Groupe(remplacant).NomTlx, u"4A Espagnol_01");
    const uint32_t copieItalien = B.Base()->XiGroupe()->ChercherParNomTlx(u"4A Italien_01");
    ASSERT_NE(copieItalien, 0u);
    EXPECT_EQ(GroupesDu(cours), (std::vector<uint32_t>{remplacant}));
    EXPECT_EQ(B.Base()->XiRelationCoursRessource()->EnsembleRessourcesDuCoursParGenre(cours, PartieDivision).GetItems(),
              B.Base()->XiRelationGroupeComposante()->NumerosPartiesDeClasseDuGroupe(remplacant))
        << "the copy's part with it";
    EXPECT_EQ(GroupesDu(enMemeTemps), (std::vector<uint32_t>{copieItalien})) << "the sibling's course meets it";
    EXPECT_EQ(GroupesDu(ailleurs), (std::vector<uint32_t>{Espagnol})) << "a course at another time keeps it";
    EXPECT_FALSE(B.Base()->EnTransaction());

    // Given a replacing family, its members take the places of the matching ones.
    const TypeRefus retour = Distant<IServiceRessourceCoursDirect>(auteur)->DifferencierGaev(
        ailleurs, Espagnol, remplacant, u"", CDomainePlein, true);
    EXPECT_TRUE(retour.Empty());
    EXPECT_EQ(GroupesDu(ailleurs), (std::vector<uint32_t>{remplacant}));

    // A child brings its siblings, whenever they are.
    TypeCours pere = B.ModeleCours();
    pere.Parente = CoursPere;
    pere.DomainePotentiel = CDomainePlein;
    const uint32_t p = B.Service<IServiceCoursBasNiveau>()->DoCreerCours(pere);
    std::vector<uint32_t> fils;
    for (auto [groupe, partie, place] :
         {std::tuple{Espagnol, PartieEspagnol, 10u}, std::tuple{Italien, PartieItalien, 20u}}) {
        TypeCours f = B.ModeleCours();
        f.Parente = CoursFils;
        f.NumeroCoursPere = p;
        f.Place = place;
        f.Duree = 1;
        f.DomainePotentiel = CDomainePlein;
        fils.push_back(B.Service<IServiceCoursBasNiveau>()->DoCreerCours(f));
        B.Lier(fils.back(), groupe, Groupe, CDomainePlein);
        B.Lier(fils.back(), partie, PartieDivision, CDomainePlein);
    }
    uint32_t copie = 0;
    EXPECT_TRUE(Distant<IServiceRessourceCoursDirect>(auteur)
                    ->DifferencierGaev(fils[0], Espagnol, copie, u"", CDomainePlein, true)
                    .Empty());
    EXPECT_EQ(GroupesDu(fils[0]), (std::vector<uint32_t>{copie}));
    EXPECT_EQ(GroupesDu(fils[1]), (std::vector<uint32_t>{B.Base()->XiGroupe()->ChercherParNomTlx(u"4A Italien_02")}));
}

TEST_F(DifferenciationGaevServeur, ARefusalAnswersItsCodesAndTakesEverythingBack) {
    const uint32_t clos = CoursDuGroupe(Espagnol, PartieEspagnol, 0, B.CalendrierSemestres(true));
    const uint32_t normal = CoursDuGroupe(Espagnol, PartieEspagnol, 3);
    const uint32_t anglais = B.NouveauCoursPlace(CDomainePlein);
    B.Lier(anglais, Anglais, Groupe, CDomainePlein);
    const uint32_t seul = B.NouveauGroupe(u"4A Seul");
    const uint32_t coEnseigne = CoursDuGroupe(Espagnol, PartieEspagnol, 7);
    TypeCours c = B.Cours(coEnseigne);
    c.CoEnseignement = true;
    B.Base()->XiCours()->ModifierArticle(coEnseigne, c);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceRessourceCoursDirect> s = Distant<IServiceRessourceCoursDirect>(auteur);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const size_t groupes = B.Base()->XiGroupe()->NombreArticles();

    struct Cas {
        const char* Libelle;
        uint32_t Cours, Remplace, Remplacant;
        TypeRefus Attendu;
    };
    const Cas cas[] = {
        {"a closed week", clos, Espagnol, 0, TypeRefus{CODE_REFUS_COURS_CLOTURE}},
        // A family of one against a family of two: matched by position, a group would be lost.
        {"a replacing family of another size", normal, Espagnol, seul, TypeRefus{CODE_REFUS_EXCEPTION}},
        {"not a variable-membership group", anglais, Anglais, 0, TypeRefus{}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        uint32_t remplacant = c.Remplacant;
        EXPECT_EQ(s->DifferencierGaev(c.Cours, c.Remplace, remplacant, u"", CDomainePlein, true), c.Attendu);
        EXPECT_EQ(remplacant, c.Remplacant) << "no copy to name";
    }
    // Half the weeks of a co-taught course: the split it needs is asked of the course service,
    // which this base does not serve, and is told as such.
    EXPECT_NE(MessageDuRefus([&] {
                  uint32_t remplacant = 0;
                  s->DifferencierGaev(coEnseigne, Espagnol, remplacant, u"", TBaseCoursEssai::Semaines(1, 26), true);
              }).find(u"Service non recens"),
              String::npos);
    EXPECT_EQ(GroupesDu(coEnseigne), (std::vector<uint32_t>{Espagnol}));
    EXPECT_FALSE(MessageDuRefus([&] {
                     uint32_t remplacant = 0;
                     Distant<IServiceRessourceCoursDirect>(lecteur)->DifferencierGaev(normal, Espagnol, remplacant,
                                                                                       u"", CDomainePlein, true);
                 }).empty());
    EXPECT_FALSE(MessageDuRefus([&] {
                     uint32_t remplacant = 0;
                     Distant<IServiceRessourceCoursDirect>(auteur, true)->DifferencierGaev(999999, Espagnol, remplacant,
                                                                                          u"", CDomainePlein, true);
                 }).empty());
    essaitcp::Traiter(50);
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(B.Base()->XiGroupe()->NombreArticles(), groupes) << "the copies went back";
    EXPECT_EQ(GroupesDu(clos), (std::vector<uint32_t>{Espagnol}));
    EXPECT_EQ(GroupesDu(normal), (std::vector<uint32_t>{Espagnol}));
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_FALSE(B.Base()->EnTransaction());
}
