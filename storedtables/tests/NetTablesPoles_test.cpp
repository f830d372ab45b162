// The stored discipline poles: the empty pole and the three examples of a new base, none added
// to a base that already holds poles, found only when looking; the coordinator by ident; the
// example labels of older bases per edition. The teacher statuses of older bases per edition.
// The predefined statuses, zones and poles each stand alone: a row that cannot be made or
// marked leaves the others made.

#include "data/persistence/ExceptionNet.h"
#include "storedtables/tables/NetTableBrv_Listes.h"
#include "storedtables/tables/NetTableBrv_PoleDisciplinaire.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "tables/establishment/TableBrv_Zone.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Statut.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

using stockes_essai::THookRefusLibelleEssai;

// Label to origin, for every row of the table.
template <class T, class X>
std::map<String, int> OriginesParLibelleEssai(X& ATable) {
    std::map<String, int> origines;
    for (uint32_t numero : ATable) {
        const T ligne = ATable.GetArticleExistant(numero)->Contenu();
        origines[ligne.Libelle] = int(ligne.OrigineCreation);
    }
    return origines;
}

TEST(NetTablesPoles, ANewBaseHoldsTheEmptyPoleAndThreeExamplesFoundOnlyWhenLooking) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("poles.tlx");
    const std::map<String, int> attendues{{u"", OCPD_Vide},
                                          {u"Pôle artistique", OCPD_Expl_Artistique},
                                          {u"Pôle littéraire", OCPD_Expl_Litteraire},
                                          {u"Pôle scientifique", OCPD_Expl_Scientifique}};
    {
        TCoupleBrvEssai a;
        a.Creer(nom);
        TXiPoleDisciplinaire& poles = *a.BaseXi->XiPoleDisciplinaire();
        EXPECT_EQ((OriginesParLibelleEssai<TypePoleDisciplinaire>(poles)), attendues);
        ASSERT_NE(poles.NumeroPoleVide(), 0u);
        EXPECT_EQ(poles.GetArticleExistant(poles.NumeroPoleVide())->Contenu().OrigineCreation, OCPD_Vide);
        EXPECT_FALSE(poles.EstModifiable(poles.NumeroPoleVide()));
    }
    {
        TCoupleBrvEssai b;
        EXPECT_EQ(Arbre(b.Lire(nom).get()), u"nil");
        TXiPoleDisciplinaire& poles = *b.BaseXi->XiPoleDisciplinaire();
        EXPECT_EQ((OriginesParLibelleEssai<TypePoleDisciplinaire>(poles)), attendues);
        EXPECT_NE(poles.NumeroPoleVide(), 0u);
    }
    TCoupleBrvEssai c;
    c.Lire(nom);
    c.BaseXi->XiPoleDisciplinaire()->Vider();
    c.BaseXi->CreerArticlesInitiaux(ClassOf<TXiPoleDisciplinaire>(), true);
    EXPECT_EQ(c.BaseXi->XiPoleDisciplinaire()->NombreArticles(), 0u);
    EXPECT_EQ(c.BaseXi->XiPoleDisciplinaire()->NumeroPoleVide(), 0u);
}

// The examples go to a table that was empty only: a base whose user dropped them and kept a
// pole of his own gets them no more; its empty pole is still found.
TEST(NetTablesPoles, ABaseThatHoldsAPoleGetsNoExamplePole) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("poles.tlx");
    {
        TCoupleBrvEssai a;
        a.Creer(nom);
        TXiPoleDisciplinaire& poles = *a.BaseXi->XiPoleDisciplinaire();
        std::vector<uint32_t> exemples;
        for (uint32_t numero : poles)
            if (numero != poles.NumeroPoleVide()) exemples.push_back(numero);
        for (uint32_t numero : exemples) poles.Supprimer(numero);
        TypePoleDisciplinaire pole;
        poles.RemplirArticleDefaut(pole);
        pole.Libelle = u"Sciences humaines";
        poles.CreerArticle(pole);
        a.Enregistrer();
    }
    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(nom).get()), u"nil");
    TXiPoleDisciplinaire& poles = *b.BaseXi->XiPoleDisciplinaire();
    EXPECT_EQ((OriginesParLibelleEssai<TypePoleDisciplinaire>(poles)),
              (std::map<String, int>{{u"", OCPD_Vide}, {u"Sciences humaines", OCPD_Utilisateur}}));
    EXPECT_NE(poles.NumeroPoleVide(), 0u);
}

// Poles with and without a coordinator, statuses and zones of the user, written, read back by
// ident and written again byte for byte.
TEST(NetTablesPoles, PolesStatusesAndZonesAreWrittenReadAndWrittenAgainByteForByte) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("references.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    const uint32_t professeur = *A.XiProfesseur()->begin();
    TypePoleDisciplinaire pole;
    A.XiPoleDisciplinaire()->RemplirArticleDefaut(pole);
    pole.Libelle = u"Langues vivantes";
    pole.NumeroCoordinateur = professeur;
    const uint32_t langues = A.XiPoleDisciplinaire()->IdentDeNumero(A.XiPoleDisciplinaire()->CreerArticle(pole));
    TypeStatut statut;
    A.XiStatut()->RemplirArticleDefaut(statut);
    statut.Libelle = u"Contractuel";
    statut.Statut = STP_Aucun;
    A.XiStatut()->CreerArticle(statut);
    TypeZone zone;
    A.XiZone()->RemplirArticleDefaut(zone);
    zone.Libelle = u"Hors département";
    A.XiZone()->CreerArticle(zone);
    a.Enregistrer();
    const TBytes premier = LireFichierCatalogueEssai(nom);
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, premier);

    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TXiPoleDisciplinaire& poles = *b.BaseXi->XiPoleDisciplinaire();
    const TypePoleDisciplinaire lu = poles.GetArticleExistant(poles.NumeroDeIdent(langues))->Contenu();
    EXPECT_EQ(lu.Libelle, u"Langues vivantes");
    EXPECT_EQ(lu.OrigineCreation, OCPD_Utilisateur);
    EXPECT_EQ(lu.NumeroCoordinateur,
              b.BaseXi->XiProfesseur()->NumeroDeIdent(A.XiProfesseur()->IdentDeNumero(professeur)));
    EXPECT_EQ(poles.NombreArticles(), 5u);
    EXPECT_EQ(b.BaseXi->XiStatut()->NombreArticles(), 3u);
    EXPECT_EQ(b.BaseXi->XiZone()->NombreArticles(), 7u);
    b.Enregistrer();
    const TSqueletteEssai s1(premier), s2(LireFichierCatalogueEssai(copie));
    for (const char16_t* section : {u"POLEDISCIPLINAIRE", u"STATUT", u"ZONE"}) {
        EXPECT_FALSE(s1.Element(section).empty()) << ToUtf8(section);
        EXPECT_EQ(s1.Element(section), s2.Element(section)) << ToUtf8(section);
    }
    // The empty pole as written: ident, origin 1, an empty label, no coordinator.
    auto& net = CoucheDe<TNetPoleDisciplinaire>(*b.Net->GetNetTableParNom(u"POLEDISCIPLINAIRE"));
    TypeNetPoleDisciplinaire stocke;
    ComPtr<IResultat> erreur;
    const TypePoleDisciplinaire vide = poles.GetArticleExistant(poles.NumeroPoleVide())->Contenu();
    net.ArticleVersStocke(vide, stocke, 1, poles.NumeroPoleVide(), erreur);
    EXPECT_EQ(erreur, nullptr);
    EXPECT_EQ(stockes_essai::OctetsEnregistrement(stocke), TBytes(Octets().U32(vide.Ident).U8(1).I32(0).U32(0)));
}

TEST(NetTablesPoles, OlderPolesAreRecognisedByTheirLabelPerEdition) {
    struct Cas {
        const char16_t* Libelle;
        TypePaysDistribution Pays;
        TypeOrigineCreationPoleDisciplinaire Origine;
    };
    const Cas cas[] = {
        {u"Pôle littéraire", FRANCE, OCPD_Expl_Litteraire},
        {u"PÔLE ARTISTIQUE", FRANCE, OCPD_Expl_Artistique},
        {u"Pole scientifique", FRANCE, OCPD_Utilisateur},
        {u"Pôle littéraire", ITALIE, OCPD_Utilisateur},
        {u"dipartimento scientifico", ITALIE, OCPD_Expl_Scientifique},
        {u"Dipartimento letterario", BELGIQUE, OCPD_Utilisateur},
        {u"", FRANCE, OCPD_Utilisateur},
    };
    for (const Cas& k : cas)
        EXPECT_EQ(TNetPoleDisciplinaireTlxAvantBrivel::OrigineDepuisLibelle(k.Libelle, k.Pays), k.Origine)
            << ToUtf8(k.Libelle) << " " << int(k.Pays);

    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_TLX, {19, 0, 0, 0});
    c.Net->InitialiserBaseVide({}, false);
    VersionEssai(c, PVQ_TLX, {19, 0, 0, 0});
    const uint32_t professeur = *c.BaseXi->XiProfesseur()->begin();
    const uint32_t identProfesseur = c.BaseXi->XiProfesseur()->IdentDeNumero(professeur);
    auto pole = [](uint32_t AIdent, std::string_view ALibelle, uint32_t ACoordinateur) {
        Octets o;
        o.U32(AIdent);
        ChaineCourte(o, 30, ALibelle).U32(ACoordinateur);
        return TBytes(o);
    };
    EXPECT_EQ(Arbre(LireSection(c, u"POLEDISCIPLINAIRE",
                                Section({pole(40, "Musique et arts", identProfesseur), pole(41, "Sciences", 0)}, true))
                        .get()),
              u"nil");
    TXiPoleDisciplinaire& poles = *c.BaseXi->XiPoleDisciplinaire();
    const TypePoleDisciplinaire lu = poles.GetArticleExistant(poles.NumeroDeIdent(40))->Contenu();
    EXPECT_EQ(lu.Libelle, u"Musique et arts");
    EXPECT_EQ(lu.OrigineCreation, OCPD_Utilisateur);
    EXPECT_EQ(lu.NumeroCoordinateur, professeur);
    EXPECT_EQ(poles.GetArticleExistant(poles.NumeroDeIdent(41))->Contenu().NumeroCoordinateur, 0u);
}

TEST(NetTablesPoles, FactoriesPickTheLayoutAndBrokenSectionsFail) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char* Classe;
    };
    const Cas cas[] = {
        {PVQ_TLX, {15, 0, 0, 0}, "TNetPoleDisciplinaireTlxAvantBrivel"},
        {PVQ_TLX, {20, 0, 0, 0}, "TNetPoleDisciplinaire"},
        {PVQ_BRIVEL, {19, 0, 0, 0}, "-"},
        {PVQ_VARENTA, {19, 0, 0, 0}, "-"},
        {PVQ_VARENTA, {20, 0, 0, 0}, "TNetPoleDisciplinaire"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " " + std::to_string(k.Produit));
        EXPECT_EQ(ClasseLueEssai(k.Produit, k.Version, u"POLEDISCIPLINAIRE"), k.Classe);
    }
    Octets ancien;
    ancien.U32(40);
    ChaineCourte(ancien, 30, "Arts").U32(0);
    Octets courant;
    courant.U32(40).U8(0).I32(0x40000000).Texte("Arts").U32(0);
    struct Rupture {
        const char* Nom;
        TypeVersion Version;
        TBytes Contenu;
    };
    const Rupture ruptures[] = {
        {"older pole cut short", {19, 0, 0, 0}, Section({TBytes(ancien.B.begin(), ancien.B.end() - 2)}, true)},
        {"older poles counted beyond", {19, 0, 0, 0}, Section({ancien}, true, 0x7FFFFFFF)},
        {"label beyond the bytes", {22, 0, 0, 0}, Section({courant}, true)},
        {"negative count", {22, 0, 0, 0}, stockes_essai::SectionCompteEssai(-7, {})},
    };
    for (const Rupture& k : ruptures) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_TLX, k.Version);
        EXPECT_THROW(LireSection(c, u"POLEDISCIPLINAIRE", k.Contenu), EExceptionNet);
    }
}

// Predefined rows that stand alone --------------------------------------------------------------

// A user's status under a predefined label becomes the predefined status, none made beside it;
// when the first status can be neither made nor given its origin, the second still is.
TEST(NetTablesPoles, PredefinedStatusesAreFoundByLabelAndEachStandsAlone) {
    struct Cas {
        const char* Nom;
        bool Existants; // user rows under both predefined labels
        const char16_t* Refuse;
        std::map<String, int> Attendues;
    };
    const Cas cas[] = {
        {"user rows under the labels", true, nullptr,
         {{u"Définitif", OCST_Pre_Definitif}, {u"Provisoire", OCST_Pre_Provisoire}}},
        {"the first one not made", false, u"Définitif", {{u"Provisoire", OCST_Pre_Provisoire}}},
        {"the first one not marked", true, u"Définitif",
         {{u"Définitif", OCST_Utilisateur}, {u"Provisoire", OCST_Pre_Provisoire}}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        c.Net->InitialiserBaseVide({}, false);
        TXiStatut& statuts = *c.BaseXi->XiStatut();
        statuts.Vider();
        if (k.Existants)
            for (const char16_t* libelle : {u"Définitif", u"Provisoire"}) {
                TypeStatut statut;
                statuts.RemplirArticleDefaut(statut);
                statut.Libelle = libelle;
                statuts.CreerArticle(statut);
            }
        if (k.Refuse) statuts.AjouterHook(new THookRefusLibelleEssai<TypeStatut>(&statuts, k.Refuse));
        c.BaseXi->CreerArticlesInitiaux(ClassOf<TXiStatut>(), false);
        EXPECT_EQ((OriginesParLibelleEssai<TypeStatut>(statuts)), k.Attendues);
    }
}

// This product's statuses before 16 had no origin: the edition's labels, ignoring case.
TEST(NetTablesPoles, OlderStatusesAreRecognisedByTheirLabelPerEdition) {
    struct Cas {
        const char16_t* Libelle;
        TypePaysDistribution Pays;
        TypeOrigineCreationStatutProfesseur Origine;
    };
    const Cas cas[] = {
        {u"DÉFINITIF", FRANCE, OCST_Pre_Definitif},     {u"DEFINITIF", FRANCE, OCST_Utilisateur},
        {u"Définitif", ITALIE, OCST_Utilisateur},        {u"titolare", ITALIE, OCST_Pre_Definitif},
        {u"PROVVISORIO", ITALIE, OCST_Pre_Provisoire},   {u"temporary", ANGLETERRE, OCST_Pre_Provisoire},
        {u"Provisoire", BELGIQUE, OCST_Pre_Provisoire},  {u"Stagiaire", FRANCE, OCST_Utilisateur},
    };
    for (const Cas& k : cas)
        EXPECT_EQ(TNetStatutTlxAvant1600::OrigineDepuisLibelle(k.Libelle, k.Pays), k.Origine)
            << ToUtf8(k.Libelle) << " " << int(k.Pays);
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_TLX, {15, 0, 0, 0});
    auto statut = [](uint32_t AIdent, std::string_view ALibelle, uint8_t AStatut) {
        Octets o;
        o.U32(AIdent);
        ChaineCourte(o, 50, ALibelle).U8(AStatut).U8(1);
        return TBytes(o);
    };
    EXPECT_EQ(Arbre(LireSection(c, u"STATUT", Section({statut(3, "PROVISOIRE", STP_Provisoire),
                                                       statut(4, "Vacataire", STP_Aucun)},
                                                      false))
                        .get()),
              u"nil");
    TXiStatut& statuts = *c.BaseXi->XiStatut();
    const TypeStatut provisoire = statuts.GetArticleExistant(statuts.NumeroDeIdent(3))->Contenu();
    EXPECT_EQ(provisoire.OrigineCreation, OCST_Pre_Provisoire);
    EXPECT_EQ(provisoire.Statut, STP_Provisoire);
    const TypeStatut vacataire = statuts.GetArticleExistant(statuts.NumeroDeIdent(4))->Contenu();
    EXPECT_EQ(vacataire.OrigineCreation, OCST_Utilisateur);
    EXPECT_EQ(vacataire.Statut, STP_Aucun);
}

TEST(NetTablesPoles, AFailingPredefinedZoneLeavesTheOthersMade) {
    for (const bool existants : {false, true}) {
        SCOPED_TRACE(existants ? "user rows under the predefined labels" : "an empty table");
        TCoupleBrvEssai c;
        c.Net->InitialiserBaseVide({}, false);
        TXiZone& zones = *c.BaseXi->XiZone();
        zones.Vider();
        if (existants)
            for (const char16_t* libelle : {u"PR Académie", u"PU Académie"}) {
                TypeZone zone;
                zones.RemplirArticleDefaut(zone);
                zone.Libelle = libelle;
                zones.CreerArticle(zone);
            }
        zones.AjouterHook(new THookRefusLibelleEssai<TypeZone>(&zones, u"PR Académie"));
        c.BaseXi->CreerArticlesInitiaux(ClassOf<TXiZone>(), false);
        std::map<String, int> attendues{{u"Étranger", OCZ_Pre_Etranger},
                                        {u"PU Secteur", OCZ_Pre_PUSecteur},
                                        {u"PU Hors Secteur", OCZ_Pre_PUHorsSecteur},
                                        {u"PU Académie", OCZ_Pre_PUAcademie},
                                        {u"PU Hors Académie", OCZ_Pre_PUHorsAcademie}};
        if (existants) attendues[u"PR Académie"] = OCZ_Utilisateur;
        EXPECT_EQ((OriginesParLibelleEssai<TypeZone>(zones)), attendues);
    }
}

TEST(NetTablesPoles, AFailingPredefinedPoleLeavesTheOthersMade) {
    struct Cas {
        const char* Nom;
        const char16_t* Refuse;
        bool Existant; // a user pole under the refused label
    };
    const Cas cas[] = {
        {"the empty pole not made", u"", false},
        {"an example not made", u"Pôle artistique", false},
        {"the empty pole not marked", u"", true},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        c.Net->InitialiserBaseVide({}, false);
        TXiPoleDisciplinaire& poles = *c.BaseXi->XiPoleDisciplinaire();
        poles.Vider();
        if (k.Existant) {
            TypePoleDisciplinaire pole;
            poles.RemplirArticleDefaut(pole);
            pole.Libelle = k.Refuse;
            poles.CreerArticle(pole);
        }
        poles.AjouterHook(new THookRefusLibelleEssai<TypePoleDisciplinaire>(&poles, k.Refuse));
        c.BaseXi->CreerArticlesInitiaux(ClassOf<TXiPoleDisciplinaire>(), false);
        std::map<String, int> attendues{{u"", OCPD_Vide},
                                        {u"Pôle artistique", OCPD_Expl_Artistique},
                                        {u"Pôle littéraire", OCPD_Expl_Litteraire},
                                        {u"Pôle scientifique", OCPD_Expl_Scientifique}};
        if (k.Existant)
            // The table was not empty: no example; the user's pole stays his.
            attendues = {{k.Refuse, OCPD_Utilisateur}};
        else
            attendues.erase(k.Refuse);
        EXPECT_EQ((OriginesParLibelleEssai<TypePoleDisciplinaire>(poles)), attendues);
    }
}

} // namespace
