// Older bases: the stored tables of the timetable in their older layouts are read, converted,
// and written again in today's layouts.

#include "storedtables/tests/BasesAnciennesEssai.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Site.h"

#include <gtest/gtest.h>

namespace {

using namespace anciennes_essai;

template <class TypeX, class TXi>
TypeX LigneEssai(TXi* ATable, uint32_t AIdent) {
    const uint32_t numero = ATable->NumeroDeIdent(AIdent);
    EXPECT_NE(numero, 0u) << AIdent;
    return numero ? ATable->GetArticleExistant(numero)->Contenu() : TypeX{};
}

// The sections of the older base read by the net tables its product and version choose, in
// their order; the reports that are not nil.
std::vector<String> LireSectionsAnciennesEssai(TCoupleBrvEssai& ACouple, const TypeBaseAncienne& ABase) {
    stockees_essai::VersionEssai(ACouple, ABase.Produit,
                                 TypeVersion({uint8_t(ABase.Version[0]), uint8_t(ABase.Version[1]),
                                              uint8_t(ABase.Version[2]), uint8_t(ABase.Version[3])}));
    std::vector<String> rapports;
    for (const TypeSectionAncienne& s : ABase.Sections) {
        const String nom = FromUtf8(s.Nom);
        EXPECT_EQ(ToUtf8(ACouple.Net->GetNetTableParNom(nom)->ClassName()), s.Classe);
        const ComPtr<IResultat> rapport = stockees_essai::LireSection(ACouple, nom, s.Contenu);
        if (rapport) rapports.push_back(net_essai::Arbre(rapport.get()));
    }
    return rapports;
}

// A whole file of this product before 16: no canaries, the raw parameter record, the older
// layouts; the tables the file lacks get their initial rows, and saved it is a base of today.
TEST(BasesAnciennes, AFileOfThisProductBefore16IsReadAndWrittenAgain) {
    TDossierBrvEssai dossier;
    TBytes ressources, modele;
    {
        TCoupleBrvEssai a;
        a.Creer(dossier.Nom("modele.tlx"));
        ressources = RessourcesEssai(*a.Net);
        modele = LireFichierCatalogueEssai(dossier.Nom("modele.tlx"));
    }
    const String nom = dossier.Nom("tlx-15.tlx");
    EcrireFichierCatalogueEssai(nom, FichierAncien(modele, BaseTlx15(ressources)));
    {
        TCoupleBrvEssai c;
        c.Net->LireAutresProduits = true;
        // The disciplines have no stored form yet: the subjects' obligatory discipline is missing.
        const String manquante =
            u"LireArticle MATIERE : Erreur de convertion{Erreur conversion déserialisation "
            u"TXiMatiere{Article inexistant TXiDiscipline - IDENT = 0}}";
        EXPECT_EQ(net_essai::Arbre(c.Lire(nom).get()),
                  u"Erreur lecture base{TNetFichier.Lire : Erreur de lecture " + nom +
                      u"{Erreur de lecture donnees{Erreur de désérialisation NetDonnee MATIERE{LireDonnee "
                      u"MATIERE : "
                      u"Erreur chargement{" +
                      manquante + u", " + manquante + u"}}}}}");
        TBaseXiBrvEssai& b = *c.BaseXi;
        EXPECT_EQ(b.XiAlternance()->NumeroAlternancePredefinie(OCA_Vide), b.XiAlternance()->NumeroDeIdent(1));
        EXPECT_EQ(b.XiAlternance()->NumeroAlternancePredefinie(OCA_Pre_H),
                  b.XiAlternance()->NumeroDeIdent(2));
        EXPECT_EQ(b.XiAlternance()->NumeroAlternancePredefinie(OCA_Pre_Q1),
                  b.XiAlternance()->NumeroDeIdent(3));
        EXPECT_EQ(b.XiAlternance()->NombreArticles(), 5u); // Q and Q2 made after the read
        EXPECT_EQ(b.XiSite()->NumeroSitePrincipal(), b.XiSite()->NumeroDeIdent(1));
        const TypeSalle salle = LigneEssai<TypeSalle>(b.XiSalle(), 2);
        EXPECT_EQ(salle.EmailResponsable, u"b12@school.nl");
        EXPECT_EQ(b.XiSite()->IdentDeNumero(salle.NumeroSite), 2u);
        EXPECT_EQ(b.XiSalle()->NumeroSalleVide(), b.XiSalle()->NumeroDeIdent(1));
        EXPECT_EQ(b.XiMatiere()->NumeroMatiereVide(), b.XiMatiere()->NumeroDeIdent(1));
        EXPECT_EQ(LigneEssai<TypeMatiere>(b.XiMatiere(), 2).Libelle, u"Maths");
        EXPECT_EQ(LigneEssai<TypeCalendrier>(b.XiCalendrier(), 1).Libelle, u"Trimestres");
        EXPECT_EQ(b.XiMetaMatiere()->NombreArticles(), 29u); // not in those bases: made
        // The guardian's address and logins, made when read; the couple's civility renamed.
        const TypeResponsable anna = LigneEssai<TypeResponsable>(b.XiResponsable(), 1);
        ASSERT_NE(anna.NumeroCoordonnees, 0u);
        EXPECT_EQ(b.XiCoordonnees()->GetArticleExistant(anna.NumeroCoordonnees)->Contenu().Adresse1, u"Dorpsstraat 3");
        EXPECT_NE(anna.NumeroAuthentifiant, 0u);
        EXPECT_EQ(LigneEssai<TypeCivilite>(b.XiCivilite(), 2).Nom, u"M. et Mme");

        c.Enregistrer(); // the base holds its file until it is closed
    }
    TCoupleBrvEssai relue;
    EXPECT_EQ(net_essai::Arbre(relue.Lire(nom).get()), u"nil");
    EXPECT_EQ(LigneEssai<TypeSalle>(relue.BaseXi->XiSalle(), 2).EmailResponsable, u"b12@school.nl");
    EXPECT_EQ(relue.BaseXi->XiAlternance()->NombreArticles(), 5u);
}

TEST(BasesAnciennes, TheSectionsOfThisProductBefore20AreRead) {
    TCoupleBrvEssai c;
    EXPECT_TRUE(LireSectionsAnciennesEssai(c, BaseTlx19()).empty());
    TBaseXiBrvEssai& b = *c.BaseXi;
    EXPECT_TRUE(LigneEssai<TypeMatiere>(b.XiMatiere(), 1).EstLVE);
    EXPECT_FALSE(LigneEssai<TypeMatiere>(b.XiMatiere(), 2).EstLVE);
    EXPECT_EQ(LigneEssai<TypeMetaMatiere>(b.XiMetaMatiere(), 1).OrigineCreation, OCMM_Pre_LV2);
    EXPECT_EQ(LigneEssai<TypeSalle>(b.XiSalle(), 4).EmailResponsable, u"conciërge@school.nl");
    EXPECT_EQ(LigneEssai<TypeSite>(b.XiSite(), 1).OrigineCreation, OCS_Pre_Principal);
    EXPECT_EQ(
        LigneEssai<TypeContraintesProfesseur>(b.XiContraintesProfesseur(), 1).NombreHeuresEcourteesAuPlusTard,
        12u);
    EXPECT_EQ(LigneEssai<TypeAlternance>(b.XiAlternance(), 1).Numerateur, 38u);
    EXPECT_EQ(LigneEssai<TypeCalendrier>(b.XiCalendrier(), 1).Libelle, u"Semesters");
}

TEST(BasesAnciennes, TheRoomsOfThisProductAt21KeepTheirManagersEmail) {
    TCoupleBrvEssai c;
    EXPECT_TRUE(LireSectionsAnciennesEssai(c, BaseTlx21()).empty());
    const TypeSalle salle = LigneEssai<TypeSalle>(c.BaseXi->XiSalle(), 2);
    EXPECT_EQ(salle.EmailResponsable, u"lokaal2@school.nl");
    EXPECT_EQ(salle.NombreDOccurences, 2);
    EXPECT_EQ(salle.NumeroSite, c.BaseXi->XiSite()->NumeroDeIdent(1));
}

TEST(BasesAnciennes, TheSectionsOfTheMarksProductAreRead) {
    {
        TCoupleBrvEssai c;
        EXPECT_TRUE(LireSectionsAnciennesEssai(c, BaseVarenta11()).empty());
        TBaseXiBrvEssai& b = *c.BaseXi;
        EXPECT_EQ(LigneEssai<TypeMetaMatiere>(b.XiMetaMatiere(), 1).OrigineCreation, OCMM_Pre_LV1);
        EXPECT_EQ(LigneEssai<TypeMetaMatiere>(b.XiMetaMatiere(), 2).LibelleLong,
                  u"PREVENTION SANTE ENVIRONNEMENT");
        EXPECT_EQ(LigneEssai<TypeMetaMatiere>(b.XiMetaMatiere(), 3).OrigineCreation, OCMM_Utilisateur);
        EXPECT_TRUE(LigneEssai<TypeMatiere>(b.XiMatiere(), 1).EstLVE);
        EXPECT_EQ(LigneEssai<TypeMatiere>(b.XiMatiere(), 2).Code, u"ATE");
        const TypeResponsable jan = LigneEssai<TypeResponsable>(b.XiResponsable(), 1);
        EXPECT_EQ(jan.IdPrv, 7001u);
        EXPECT_EQ(jan.NumeroCivilite, b.XiCivilite()->NumeroDeIdent(1));
        EXPECT_EQ(LigneEssai<TypeCivilite>(b.XiCivilite(), 1).OrigineCreation, OCC_Pre_MonsieurMadame);
        ASSERT_NE(jan.NumeroCoordonnees, 0u);
        EXPECT_TRUE(b.XiCoordonnees()->GetArticleExistant(jan.NumeroCoordonnees)->Contenu().EmailAutorise);
        EXPECT_NE(jan.NumeroAuthentifiant, 0u);
    }
    TCoupleBrvEssai c;
    const std::vector<String> rapports = LireSectionsAnciennesEssai(c, BaseVarenta19());
    EXPECT_TRUE(rapports.empty()) << ToUtf8(rapports.empty() ? String() : rapports.front());
    EXPECT_EQ(LigneEssai<TypeMetaMatiere>(c.BaseXi->XiMetaMatiere(), 1).LibelleLong,
              u"PREMIERE LANGUE VIVANTE");
    EXPECT_EQ(LigneEssai<TypeSalle>(c.BaseXi->XiSalle(), 1).NumeroSite, c.BaseXi->XiSite()->NumeroDeIdent(1));
}

// The older bases of courses and services: each section is read by the layout its product and
// version choose, and every stored row comes in (references to tables these bases lack are
// reported).
TEST(BasesAnciennes, OlderCoursesAndServicesAreReadByTheirLayouts) {
    TBytes ressources;
    {
        TCoupleBrvEssai a;
        a.Net->InitialiserBaseVide({}, false);
        ressources = RessourcesEssai(*a.Net);
    }
    for (const TypeBaseAncienne& base : {BaseCoursTlx15(ressources), BaseCoursTlx19(), BaseCoursVarenta11()}) {
        SCOPED_TRACE(base.Nom);
        TCoupleBrvEssai c;
        LireSectionsAnciennesEssai(c, base);
        for (const TypeSectionAncienne& s : base.Sections) {
            TNetXi* net = c.Net->GetNetTableParNom(FromUtf8(s.Nom));
            ASSERT_NE(net, nullptr);
            EXPECT_EQ(net->Table()->NombreArticles(), s.Nom == "SERVICE" ? 2u : 1u) << s.Nom;
        }
    }
}

} // namespace
