// The base's groups matched with the national groups of an establishment by name and classes, and
// filled with the pupils the national data lists as members.

#include "data/settings/ParametresBrv_Annee.h"
#include "declarations/classes/ServicesClasses.h"
#include "declarations/classes/ServicesGroupes.h"
#include "declarations/pupils/ServiceEleve.h"
#include "exchange/nationalbuild/GroupesGEP.h"
#include "exchange/nationalbuild/tests/MiroirsGEPEssai.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "queries/eleves/RequetesEleve.h"
#include "tables/mirrors/TableBrv_RelationGroupeDivisionGEP.h"
#include "tables/mirrors/TableBrv_RelationGroupeEleveGEP.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/common/ServicesBase.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"

#include <gtest/gtest.h>

namespace {

std::vector<String> g_messagesGroupes;
void NoterMessageGroupes(const String& AMessage, const String&, TypeGenreMessageSimple) {
    g_messagesGroupes.push_back(AMessage);
}
int32_t RepondreMessageGroupes(const String& AMessage, const String& ATitre, TypeGenreMessageSimple AGenre) {
    NoterMessageGroupes(AMessage, ATitre, AGenre);
    return cReponseMessageSimpleOui;
}

class GroupesGEP : public ::testing::Test {
protected:
    void SetUp() override {
        g_messagesGroupes.clear();
        FPile = new TPileGestionMessageSimple(
            ComPtr<IGestionMessageSimple>(
                new TGestionMessageSimpleCallback(&RepondreMessageGroupes, false, &NoterMessageGroupes))
                .get());
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, FPile.get());
    }
    void TearDown() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
        CorrectionNomsGroupes() = false;
    }
    TBaseXiBrv* b() { return B.Base(); }
    // A class of the principal establishment linked to a division of that name.
    uint32_t Classe(const char16_t* ANom) {
        const uint32_t division = B.Division(ANom, B.Principal);
        uint32_t n = 0;
        B.Service<IServiceClasse>()->Creer(ANom, false, n);
        B.Service<IServiceClasse>()->ModifierDivisionGEP(n, division, true);
        return n;
    }
    // A group over a part of the class.
    uint32_t Groupe(const char16_t* ANom, uint32_t AClasse) {
        uint32_t partition = 0, partie = 0, groupe = 0;
        B.Service<IServicePartition>()->Creer(String(ANom) + u"-P", AClasse, GAPAucun, false, partition);
        B.Service<IServicePartieDeClasse>()->Creer(ANom, AClasse, partition, true, partie);
        B.Service<IServiceGroupe>()->Creer(ANom, true, false, groupe);
        B.Service<IServiceGestionGroupe>()->AjouterUneComposanteAuGroupe(groupe, partie, PartieDivision, false, true);
        return groupe;
    }
    // A national group over the divisions of the classes.
    uint32_t GroupeGEP(const char16_t* ANom, std::initializer_list<uint32_t> AClasses) {
        const uint32_t n = TBaseMiroirsEssai::Ligne<TypeGroupeGEP>(b()->XiGroupeGEP(), [&](auto& g) {
            g.Nom = ANom;
            g.NumeroEtablissementBase = B.Principal;
        });
        for (const uint32_t c : AClasses)
            TBaseMiroirsEssai::Ligne<TypeRelationGroupeDivisionGEP>(b()->XiRelationGroupeDivisionGEP(), [&](auto& l) {
                l.GenreRelationRessourceGEP = tgr_GroupeComposante;
                l.NumeroGroupe = n;
                l.NumeroDivision = b()->XiClasse()->GetArticleExistant(c)->Contenu().NumeroDivisionGEP;
            });
        return n;
    }
    const TypeGroupe& G(uint32_t AGroupe) { return b()->XiGroupe()->GetArticleExistant(AGroupe)->Contenu(); }

    TBaseMiroirsEssai B;
    ComPtr<IPileGestionMessageSimple> FPile;
};

TEST_F(GroupesGEP, GroupsOfTheSameNameAndClassesAreLinkedOthersCounted) {
    const uint32_t a = Classe(u"3A"), c = Classe(u"3B");
    const uint32_t latin = Groupe(u"LATIN", a), grec = Groupe(u"GREC", a), espagnol = Groupe(u"ESP", a);
    const uint32_t latinGEP = GroupeGEP(u"Latin", {a}), grecGEP = GroupeGEP(u"Grec", {a});
    GroupeGEP(u"ESP", {c}); // other classes
    GroupeGEP(u"ALLEMAND", {a}); // no group of that name

    // Switch off: the name stays, even in another case.
    EXPECT_EQ(MettreEnCorrespondanceGroupes(b(), B.Principal, false), (std::vector<uint32_t>{latin, grec}));
    EXPECT_EQ(G(latin).NumeroGroupeGEP, latinGEP);
    EXPECT_EQ(G(latin).NomTlx, u"LATIN");
    EXPECT_EQ(G(grec).NumeroGroupeGEP, grecGEP);
    EXPECT_EQ(G(espagnol).NumeroGroupeGEP, 0u);
    EXPECT_EQ(g_messagesGroupes,
              (std::vector<String>{u"1 groupes de même nom n'ont pas pu être mis en correspondance car ils ne "
                                   u"sont pas composés des mêmes classes"}));

    // Switch on: a group matched takes the national name.
    B.Service<IServiceGroupe>()->ModifierGroupeGEP(grec, 0);
    CorrectionNomsGroupes() = true;
    g_messagesGroupes.clear();
    EXPECT_EQ(MettreEnCorrespondanceGroupes(b(), B.Principal, false), (std::vector<uint32_t>{grec}));
    EXPECT_EQ(G(grec).NomTlx, u"Grec");
    EXPECT_EQ(G(latin).NomTlx, u"LATIN") << "linked already: left alone";
    EXPECT_FALSE(b()->EnTransaction());
}

TEST_F(GroupesGEP, MembersArePutIntoTheGroupOthersTakenOut) {
    const uint32_t a = Classe(u"3A");
    const uint32_t latin = Groupe(u"LATIN", a);
    const uint32_t latinGEP = GroupeGEP(u"LATIN", {a});
    const TDateTime debut = b()->ParametresAnnee()->PremiereDate(), fin = b()->ParametresAnnee()->DerniereDate();
    const auto eleve = [&](const char16_t* ANom, bool AMembre) {
        uint32_t n = 0;
        B.Service<IServiceEleve>()->Creer(ANom, u"Léo", TDateTime(40000), n);
        TIntervalDatetimeDynArray ajoutees;
        B.Service<IServiceGestionRessourcesDeleve>()->AffecterLEleveALaClasseEntreLesDates(n, a, debut, fin, false,
                                                                                           false, false, ajoutees);
        const uint32_t miroir = B.Eleve(ANom, B.Principal);
        TypeEleve e = b()->XiEleve()->GetArticleExistant(n)->Contenu();
        e.NumeroEleveGEP = miroir;
        b()->XiEleve()->ModifierArticle(n, e);
        if (AMembre)
            TBaseMiroirsEssai::Ligne<TypeRelationGroupeEleveGEP>(b()->XiRelationGroupeEleveGEP(), [&](auto& l) {
                l.NumeroEleveGEP = miroir;
                l.NumeroGroupeGEP = latinGEP;
            });
        return n;
    };
    const uint32_t membre = eleve(u"MARTIN", true), sorti = eleve(u"DURAND", false);
    B.Service<IServiceGestionRessourcesDeleve>()->AffecterLEleveAuGroupeEntreLesDates(sorti, latin, debut, fin, false,
                                                                                      false, false, false);
    ASSERT_EQ(MettreEnCorrespondanceGroupes(b(), B.Principal, true), (std::vector<uint32_t>{latin}));
    EXPECT_EQ(b()->RequetesEleve()->ElevesDuGroupe(latin, 0, debut, fin).GetItems(), (std::vector<uint32_t>{membre}));
    EXPECT_TRUE(g_messagesGroupes.empty());
    EXPECT_FALSE(b()->EnTransaction());
}

TEST_F(GroupesGEP, OnlyAccompanimentGroupsShowTheirMessageAndChangeNothing) {
    uint32_t gaev = 0;
    B.Service<IServiceGroupe>()->Creer(u"AP", true, true, gaev); // no class, kept up by the timetable
    const uint32_t miroir = GroupeGEP(u"AP", {});
    B.Service<IServiceGroupe>()->ModifierGroupeGEP(gaev, miroir);
    const size_t avant = b()->XiRelationGroupeComposante()->NombreArticles();
    AffecterElevesAuxGroupes(b(), {gaev});
    EXPECT_EQ(g_messagesGroupes,
              (std::vector<String>{u"Les élèves des groupes d'accompagnement personnalisé ne sont jamais affectés à "
                                   u"partir de ceux des groupes de " + NomLogicielAdministratif(0) + u"."}));
    EXPECT_EQ(b()->XiRelationGroupeComposante()->NombreArticles(), avant);
}

} // namespace
