// The stored reasons of absences and lateness and the kinds of punishments and sanctions: the
// predefined rows of a new base, a round trip through a file, the layouts of older bases and
// what their labels make of them, broken records.

#include "data/persistence/ExceptionNet.h"
#include "data/persistence/SerialiseurParametre.h"
#include "storedtables/tables/NetTableBrv_MotifsVieScolaire.h"
#include "storedtables/tables/NetTableBrv_Nature.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/LecteursAnciensCassesEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;
using OCNSm = TypeOrigineCreationNatureSanction;

template <class T, class X>
T LuMotif(X& ATable, uint32_t AIdent) {
    const uint32_t numero = ATable.NumeroDeIdent(AIdent);
    if (numero == 0) throw Exception(u"Ident absent");
    return ATable.GetArticleExistant(numero)->Contenu();
}

template <class T, class X>
uint32_t CompterCode(X& ATable, const String& ACode) {
    uint32_t n = 0;
    for (uint32_t numero : ATable)
        if (ATable.GetArticleExistant(numero)->Contenu().Code == ACode) ++n;
    return n;
}

// A new base holds every predefined row; a user's rows and the changed examples come back by
// ident and are written again byte for byte; a base only looking makes none.
TEST(NetTablesMotifsVieScolaire, NewBaseHoldsThePredefinedRowsAndTheyRoundTrip) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("motifs.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    TXiMotifAbsenceEleve& eleves = *A.XiMotifAbsenceEleve();
    TXiMotifRetard& retards = *A.XiMotifRetard();
    TXiMotifAbsenceRessource& ressources = *A.XiMotifAbsenceRessource();
    TXiNaturePunition& punitions = *A.XiNaturePunition();
    TXiNatureSanction& sanctions = *A.XiNatureSanction();
    EXPECT_EQ(eleves.NombreArticles(), 18u);
    EXPECT_EQ(retards.NombreArticles(), 13u);
    EXPECT_EQ(ressources.NombreArticles(), 15u);
    EXPECT_EQ(punitions.NombreArticles(), 4u);
    EXPECT_EQ(sanctions.NombreArticles(), 8u);
    EXPECT_EQ((CompterCode<TypeMotifAbsenceEleve>(eleves, u"RF")), 2u);
    EXPECT_EQ((CompterCode<TypeMotifRetard>(retards, u"RF")), 2u);
    for (uint32_t origine = 1; origine < NombreOriginesMotifAbsenceRessource; ++origine)
        EXPECT_NE(ressources.GetMotifStandard(TypeOrigineCreationMotifAbsenceRessource(origine)), 0u) << origine;
    EXPECT_NE(punitions.NatureExclusionCours(), 0u);

    // Examples as the manager made them: origin, colour cycle, flags.
    TypeMotifAbsenceEleve sansExcuses{}, infirmerie{};
    for (uint32_t n : eleves) {
        const TypeMotifAbsenceEleve m = eleves.GetArticleExistant(n)->Contenu();
        if (m.Libelle == u"SANS EXCUSES") sansExcuses = m;
        if (m.Libelle == u"INFIRMERIE") infirmerie = m;
    }
    EXPECT_EQ(sansExcuses.OrigineCreation, OCMAE_Expl_SansExcuses);
    EXPECT_FALSE(sansExcuses.Recevable);
    EXPECT_TRUE(sansExcuses.HorsEtablissement);
    EXPECT_EQ(sansExcuses.Couleur, 0x00FFFF); // row 15: the cycle's fourth colour
    EXPECT_TRUE(infirmerie.Sante);
    EXPECT_FALSE(infirmerie.HorsEtablissement);
    EXPECT_EQ(infirmerie.Couleur, 0xFFFF00);

    // A user's rows of every table, one example deleted first so that idents and numbers part.
    TypeMotifRetard retard;
    for (uint32_t n : retards) {
        retard = retards.GetArticleExistant(n)->Contenu();
        if (retard.Libelle == u"DIVERS") {
            retards.Supprimer(n);
            break;
        }
    }
    retards.RemplirArticleDefaut(retard);
    retard.Code = u"NE";
    retard.Libelle = u"NEIGE";
    retard.Couleur = 0x123456;
    retard.Dispense = true;
    const uint32_t neige = retards.CreerArticle(retard);
    TypeMotifAbsenceEleve absence;
    eleves.RemplirArticleDefaut(absence);
    absence.Code = u"GR";
    absence.Libelle = u"GREVE";
    absence.Dispense = true;
    absence.Sante = true;
    const uint32_t greve = eleves.CreerArticle(absence);
    TypeMotifAbsenceRessource ressource;
    ressources.RemplirArticleDefaut(ressource);
    ressource.Libelle = u"Jury";
    ressource.CouleurMotif = 0x00AA00;
    ressource.StatutMotif[Salle] = Administratif;
    ressource.StatutDEP = depSystemeEducatif;
    const uint32_t jury = ressources.CreerArticle(ressource);
    TypeNaturePunition punition;
    punitions.RemplirArticleDefaut(punition);
    punition.Libelle = u"Lignes";
    punition.GenrePunition = GP_Autre;
    const uint32_t lignes = punitions.CreerArticle(punition);
    TypeNatureSanction sanction;
    sanctions.RemplirArticleDefaut(sanction);
    sanction.Libelle = u"Travail d'intérêt";
    sanction.GenreSanction = GS_Autre_Sanction;
    const uint32_t travail = sanctions.CreerArticle(sanction);
    a.Enregistrer();
    const TBytes premier = LireFichierCatalogueEssai(nom);
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, premier);

    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TBaseXiBrvEssai& B = *b.BaseXi;
    EXPECT_EQ(B.XiMotifRetard()->NombreArticles(), 13u);
    const TypeMotifRetard r = LuMotif<TypeMotifRetard>(*B.XiMotifRetard(), retards.IdentDeNumero(neige));
    EXPECT_EQ(r.Libelle, u"NEIGE");
    EXPECT_EQ(r.Couleur, 0x123456);
    EXPECT_TRUE(r.Dispense);
    const TypeMotifAbsenceEleve e = LuMotif<TypeMotifAbsenceEleve>(*B.XiMotifAbsenceEleve(), eleves.IdentDeNumero(greve));
    EXPECT_EQ(e.Code, u"GR");
    EXPECT_TRUE(e.Dispense);
    EXPECT_TRUE(e.Sante);
    EXPECT_EQ(e.OrigineCreation, OCMAE_Utilisateur);
    const TypeMotifAbsenceRessource m =
        LuMotif<TypeMotifAbsenceRessource>(*B.XiMotifAbsenceRessource(), ressources.IdentDeNumero(jury));
    EXPECT_EQ(m.StatutMotif[Salle], Administratif);
    EXPECT_EQ(m.StatutDEP, depSystemeEducatif);
    EXPECT_EQ(m.CouleurMotif, 0x00AA00);
    EXPECT_EQ(B.XiMotifAbsenceRessource()->GetMotifStandard(OCMAR_Pre_Maladie),
              B.XiMotifAbsenceRessource()->NumeroDeIdent(
                  ressources.IdentDeNumero(ressources.GetMotifStandard(OCMAR_Pre_Maladie))));
    EXPECT_EQ(LuMotif<TypeNaturePunition>(*B.XiNaturePunition(), punitions.IdentDeNumero(lignes)).GenrePunition,
              GP_Autre);
    const TypeNatureSanction s = LuMotif<TypeNatureSanction>(*B.XiNatureSanction(), sanctions.IdentDeNumero(travail));
    EXPECT_EQ(s.Libelle, u"Travail d'intérêt");
    EXPECT_EQ(s.OrigineCreation, OCNSm::OCNS_Utilisateur);
    EXPECT_EQ(B.XiNatureSanction()->NombreArticles(), 9u);

    b.Enregistrer();
    const TSqueletteEssai s1(premier), s2(LireFichierCatalogueEssai(copie));
    ASSERT_EQ(s2.Noms(), SectionsBaseEssai());
    for (const char16_t* table : cSectionsTablesEssai) EXPECT_EQ(s1.Element(table), s2.Element(table)) << ToUtf8(table);

    B.XiMotifAbsenceEleve()->Vider();
    B.XiMotifRetard()->Vider();
    B.XiMotifAbsenceRessource()->Vider();
    B.XiNaturePunition()->Vider();
    B.XiNatureSanction()->Vider();
    B.CreerArticlesInitiaux(nullptr, true);
    EXPECT_EQ(B.XiMotifAbsenceEleve()->NombreArticles(), 0u);
    EXPECT_EQ(B.XiMotifRetard()->NombreArticles(), 0u);
    EXPECT_EQ(B.XiMotifAbsenceRessource()->NombreArticles(), 0u);
    EXPECT_EQ(B.XiMotifAbsenceRessource()->GetMotifStandard(OCMAR_Pre_Maladie), 0u);
    EXPECT_EQ(B.XiNaturePunition()->NombreArticles(), 0u);
    EXPECT_EQ(B.XiNatureSanction()->NombreArticles(), 0u);
}

// The examples of reasons are made only in an empty table; a user's kind of punishment of a
// predefined label becomes the predefined kind.
TEST(NetTablesMotifsVieScolaire, ExamplesOnlyInAnEmptyTableAndLabelsFindPredefinedRows) {
    TDossierBrvEssai dossier;
    TCoupleBrvEssai a;
    a.Creer(dossier.Nom("exemples.tlx"));
    TBaseXiBrvEssai& A = *a.BaseXi;
    TXiMotifAbsenceEleve& eleves = *A.XiMotifAbsenceEleve();
    eleves.Vider();
    TypeMotifAbsenceEleve seul;
    eleves.RemplirArticleDefaut(seul);
    seul.Libelle = u"DIVERS";
    eleves.CreerArticle(seul);
    A.CreerArticlesInitiaux(ClassOf<TXiMotifAbsenceEleve>(), false);
    EXPECT_EQ(eleves.NombreArticles(), 1u);
    eleves.Vider();
    A.CreerArticlesInitiaux(ClassOf<TXiMotifAbsenceEleve>(), false);
    EXPECT_EQ(eleves.NombreArticles(), 18u);

    TXiNaturePunition& punitions = *A.XiNaturePunition();
    punitions.Vider();
    TypeNaturePunition tig;
    punitions.RemplirArticleDefaut(tig);
    tig.Libelle = u"TIG";
    tig.GenrePunition = GP_Autre;
    const uint32_t numero = punitions.CreerArticle(tig);
    A.CreerArticlesInitiaux(ClassOf<TXiNaturePunition>(), false);
    EXPECT_EQ(punitions.NombreArticles(), 4u);
    const TypeNaturePunition lue = punitions.GetArticleExistant(numero)->Contenu();
    EXPECT_EQ(lue.OrigineCreation, OCNP_Pre_TIG);
    EXPECT_EQ(lue.GenrePunition, GP_Autre); // its other values stay
}

TEST(NetTablesMotifsVieScolaire, FactoriesPickTheLayoutOfTheBaseRead) {
    struct Cas {
        const char16_t* Table;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const TClassInfo* Classe; // nil: not stored
    };
    const Cas cas[] = {
        {u"MOTIFABSENCEELEVE", PVQ_VARENTA, {19, 9, 0, 0}, &TNetMotifAbsenceEleveVRTAvantBrivel::ClassInfo},
        {u"MOTIFABSENCEELEVE", PVQ_VARENTA, {20, 0, 0, 0}, &TNetMotifAbsenceEleve::ClassInfo},
        {u"MOTIFABSENCEELEVE", PVQ_TLX, {19, 0, 0, 0}, nullptr},
        {u"MOTIFABSENCEELEVE", PVQ_BRIVEL, {20, 0, 0, 0}, &TNetMotifAbsenceEleve::ClassInfo},
        {u"MOTIFABSENCERESSOURCE", PVQ_VARENTA, {11, 0, 0, 0}, &TNetMotifAbsenceProfesseurVRTAvant12_0_0::ClassInfo},
        {u"MOTIFABSENCERESSOURCE", PVQ_VARENTA, {12, 0, 0, 0}, &TNetMotifAbsenceRessourceVRTAvantBRIVEL::ClassInfo},
        {u"MOTIFABSENCERESSOURCE", PVQ_VARENTA, {19, 5, 0, 0}, &TNetMotifAbsenceRessourceVRTAvantBRIVEL::ClassInfo},
        {u"MOTIFABSENCERESSOURCE", PVQ_TLX, {19, 0, 0, 0}, &TNetMotifAbsenceRessourceTlxAvantBrivel::ClassInfo},
        {u"MOTIFABSENCERESSOURCE", PVQ_TLX, {20, 0, 0, 0}, &TNetMotifAbsenceRessource::ClassInfo},
        {u"MOTIFABSENCERESSOURCE", PVQ_BRIVEL, {19, 0, 0, 0}, nullptr},
        {u"MOTIFRETARD", PVQ_VARENTA, {11, 0, 0, 0}, &TNetMotifRetardVRTAvant12_0_0::ClassInfo},
        {u"MOTIFRETARD", PVQ_VARENTA, {15, 0, 0, 0}, &TNetMotifRetardVRTAvantBrivel::ClassInfo},
        {u"MOTIFRETARD", PVQ_VARENTA, {20, 4, 0, 0}, &TNetMotifRetard::ClassInfo},
        {u"MOTIFRETARD", PVQ_TLX, {19, 0, 0, 0}, nullptr},
        {u"NATUREPUNITION", PVQ_VARENTA, {19, 0, 0, 0}, &TNetNaturePunitionVRTAvantBrivel::ClassInfo},
        {u"NATUREPUNITION", PVQ_BRIVEL, {21, 0, 0, 0}, &TNetNaturePunition::ClassInfo},
        {u"NATURESANCTION", PVQ_VARENTA, {19, 0, 0, 0}, &TNetNatureSanctionVRTAvantBrivel::ClassInfo},
        {u"NATURESANCTION", PVQ_VARENTA, {20, 0, 0, 0}, &TNetNatureSanctionBrvAvant22_0_0::ClassInfo},
        {u"NATURESANCTION", PVQ_VARENTA, {21, 5, 0, 0}, &TNetNatureSanctionBrvAvant22_0_0::ClassInfo},
        {u"NATURESANCTION", PVQ_BRIVEL, {21, 0, 0, 0}, &TNetNatureSanctionBrvAvant22_0_0::ClassInfo},
        {u"NATURESANCTION", PVQ_TLX, {21, 9, 0, 0}, &TNetNatureSanctionBrvAvant22_0_0::ClassInfo},
        {u"NATURESANCTION", PVQ_TLX, {22, 0, 0, 0}, &TNetNatureSanction::ClassInfo},
        {u"NATURESANCTION", PVQ_TLX, {19, 0, 0, 0}, nullptr},
        {u"NATURE", PVQ_BRIVEL, {22, 0, 0, 0}, &TNetNature::ClassInfo},
        {u"NATURE", PVQ_VARENTA, {19, 0, 0, 0}, &TNetNatureVRTAvantBrivel::ClassInfo},
        {u"NATURE", PVQ_TLX, {19, 0, 0, 0}, nullptr},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(String(k.Table)) + " " + ToUtf8(k.Version.EnChaine(u".")) + " " +
                     std::to_string(k.Produit));
        EXPECT_EQ(ClasseLueEssai(k.Produit, k.Version, k.Table), k.Classe ? ToUtf8(k.Classe->Name) : "-");
    }
}

Octets MotifRetardVRT(uint32_t AIdent, std::string_view ACode, std::string_view ALibelle, bool ADispense,
                      bool AvecDispense) {
    Octets o;
    o.U32(AIdent);
    ChaineCourte(o, 2, ACode);
    ChaineCourte(o, 28, ALibelle);
    o.I32(0x102030).U32(0).U32(0);
    if (AvecDispense) o.U8(ADispense);
    return o;
}

Octets MotifRessourceVRT(uint32_t AIdent, uint8_t AStatut, std::string_view ALibelle) {
    Octets o;
    o.U32(AIdent).I32(0x445566).U8(AStatut);
    ChaineCourte(o, 25, ALibelle);
    return o;
}

// The older layouts of the marks product and of the products before 22: origins from labels,
// statuses brought to today's, the predefined text replacing a loosely equal label.
TEST(NetTablesMotifsVieScolaire, OlderLayoutsTakeTheirOriginsFromTheirLabels) {
    {
        SCOPED_TRACE("resource reasons of 15");
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_VARENTA, {15, 0, 0, 0});
        EXPECT_EQ(Arbre(LireSection(c, u"MOTIFABSENCERESSOURCE",
                                    Section({MotifRessourceVRT(7, 2, " maladie "), MotifRessourceVRT(8, 9, "Greve")},
                                            true))
                            .get()),
                  u"nil");
        const auto maladie = LuMotif<TypeMotifAbsenceRessource>(*c.BaseXi->XiMotifAbsenceRessource(), 7);
        EXPECT_EQ(maladie.OrigineCreation, OCMAR_Pre_Maladie);
        EXPECT_EQ(maladie.Libelle, u"Maladie");
        EXPECT_EQ(maladie.CouleurMotif, 0x445566);
        EXPECT_EQ(maladie.StatutMotif[Professeur], Personnel);
        EXPECT_EQ(maladie.StatutMotif[Classe], SMAucun);
        EXPECT_EQ(maladie.StatutDEP, depAucun);
        const auto greve = LuMotif<TypeMotifAbsenceRessource>(*c.BaseXi->XiMotifAbsenceRessource(), 8);
        EXPECT_EQ(greve.OrigineCreation, OCMAR_Utilisateur);
        EXPECT_EQ(greve.StatutMotif[Professeur], SMAucun);
    }
    {
        SCOPED_TRACE("resource reasons of 11: the older statuses");
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_VARENTA, {11, 0, 0, 0});
        EXPECT_EQ(Arbre(LireSection(c, u"MOTIFABSENCERESSOURCE",
                                    Section({MotifRessourceVRT(1, 0, "A"), MotifRessourceVRT(2, 2, "B"),
                                             MotifRessourceVRT(3, 3, "Sortie pedagogique")},
                                            true))
                            .get()),
                  u"nil");
        TXiMotifAbsenceRessource& t = *c.BaseXi->XiMotifAbsenceRessource();
        EXPECT_EQ(LuMotif<TypeMotifAbsenceRessource>(t, 1).StatutMotif[Professeur], Administratif);
        EXPECT_EQ(LuMotif<TypeMotifAbsenceRessource>(t, 2).StatutMotif[Professeur], Accompagnateur);
        const auto sortie = LuMotif<TypeMotifAbsenceRessource>(t, 3);
        EXPECT_EQ(sortie.StatutMotif[Professeur], SMAucun);
        EXPECT_EQ(sortie.OrigineCreation, OCMAR_Pre_SortiePedagogique); // accents ignored
        EXPECT_EQ(sortie.Libelle, u"Sortie pédagogique");
    }
    {
        SCOPED_TRACE("lateness reasons of 15 and 11");
        struct Cas {
            TypeVersion Version;
            const char* Libelle;
            bool Dispense;
            TypeOrigineCreationMotifRetard Origine;
            bool DispenseLue;
        };
        const Cas cas[] = {
            {{15, 0, 0, 0}, "RAISON FAMILIALE", true, OCMR_Utilisateur, true},
            {{15, 0, 0, 0}, "raisons familiales", false, OCMR_Expl_RaisonFamilliale, false},
            {{11, 0, 0, 0}, "Sans excuses", true, OCMR_Expl_SansExcuses, false},
        };
        for (const Cas& k : cas) {
            SCOPED_TRACE(k.Libelle);
            TCoupleBrvEssai c;
            VersionEssai(c, PVQ_VARENTA, k.Version);
            const bool avecDispense = !(k.Version < TypeVersion({12}));
            EXPECT_EQ(Arbre(LireSection(c, u"MOTIFRETARD",
                                        Section({MotifRetardVRT(5, "RF", k.Libelle, k.Dispense, avecDispense)}, true))
                                .get()),
                      u"nil");
            const auto lu = LuMotif<TypeMotifRetard>(*c.BaseXi->XiMotifRetard(), 5);
            EXPECT_EQ(lu.OrigineCreation, k.Origine);
            EXPECT_EQ(lu.Libelle, FromUtf8(k.Libelle));
            EXPECT_EQ(lu.Code, u"RF");
            EXPECT_EQ(lu.Couleur, 0x102030);
            EXPECT_EQ(lu.Dispense, k.DispenseLue);
        }
    }
    {
        SCOPED_TRACE("pupil reasons of 19.9");
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_VARENTA, {19, 9, 0, 0});
        Octets o;
        o.U32(4);
        ChaineCourte(o, 2, "99");
        ChaineCourte(o, 28, "infirmerie");
        o.I32(0xFF).U8(1).U8(1).U8(0).U32(0).U8(1).U32(0);
        EXPECT_EQ(Arbre(LireSection(c, u"MOTIFABSENCEELEVE", Section({o}, true)).get()), u"nil");
        const auto lu = LuMotif<TypeMotifAbsenceEleve>(*c.BaseXi->XiMotifAbsenceEleve(), 4);
        EXPECT_EQ(lu.OrigineCreation, OCMAE_Expl_Infirmerie);
        EXPECT_TRUE(lu.Sante);
        EXPECT_FALSE(lu.HorsEtablissement);
        EXPECT_TRUE(lu.Dispense);
    }
}

// The kinds of sanctions before 22: the older origins and kinds, an exclusion from the class
// recognised in a user's label, an origin beyond the older ones a user's kind.
TEST(NetTablesMotifsVieScolaire, OlderSanctionKindsAreTranslated) {
    struct Cas {
        uint8_t Origine;
        const char* Libelle;
        uint8_t Genre;
        OCNSm OrigineLue;
        TypeGenreSanction GenreLu;
        const char16_t* LibelleLu; // nil: as stored
    };
    const Cas cas[] = {
        {1, "Avert.", 0, OCNSm::OCNS_Pre_Avertissement, GS_Avertissement, nullptr},
        {3, "Exclusion temporaire", 2, OCNSm::OCNS_Pre_ExclusionTemporaireEtablissement,
         GS_ExclusionTemporaireEtablissement, u"Exclusion temporaire de l'établissement"},
        {6, "Excl. DP", 6, OCNSm::OCNS_Pre_ExclusionDP, GS_ExclusionDP, nullptr},
        {0, "exclusion de la CLASSE", 4, OCNSm::OCNS_Pre_ExclusionTemporaireClasse, GS_ExclusionTemporaireClasse,
         nullptr},
        {0, "Exclusion du CDI", 4, OCNSm::OCNS_Utilisateur, GS_Autre_Exclusion, nullptr},
        {0, "Rappel", 7, OCNSm::OCNS_Utilisateur, GS_Autre_Sanction, nullptr},
        {0, "Classe verte", 2, OCNSm::OCNS_Utilisateur, GS_ExclusionTemporaireEtablissement, nullptr},
        {9, "Inconnue", 1, OCNSm::OCNS_Utilisateur, GS_Blame, nullptr},
    };
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_BRIVEL, {21, 0, 0, 0});
    std::vector<TBytes> articles;
    for (size_t i = 0; i < std::size(cas); ++i) {
        Octets o;
        o.U32(uint32_t(i + 1)).U8(cas[i].Origine).Chaine(cas[i].Libelle).U8(cas[i].Genre).U32(0).U32(0);
        articles.push_back(o);
    }
    EXPECT_EQ(Arbre(LireSection(c, u"NATURESANCTION", Section(articles, true)).get()), u"nil");
    for (size_t i = 0; i < std::size(cas); ++i) {
        SCOPED_TRACE(cas[i].Libelle);
        const auto lu = LuMotif<TypeNatureSanction>(*c.BaseXi->XiNatureSanction(), uint32_t(i + 1));
        EXPECT_EQ(lu.OrigineCreation, cas[i].OrigineLue);
        EXPECT_EQ(lu.GenreSanction, cas[i].GenreLu);
        EXPECT_EQ(lu.Libelle, cas[i].LibelleLu ? String(cas[i].LibelleLu) : FromUtf8(cas[i].Libelle));
    }

    // The marks product before 20: the origin from the label, the kind from the origin.
    TCoupleBrvEssai v;
    VersionEssai(v, PVQ_VARENTA, {18, 0, 0, 0});
    auto vrt = [](uint32_t AIdent, std::string_view ALibelle, uint8_t AGenre) {
        Octets o;
        o.U32(AIdent);
        ChaineCourte(o, 50, ALibelle);
        o.U8(AGenre).U32(0).U32(0);
        return TBytes(o);
    };
    EXPECT_EQ(Arbre(LireSection(v, u"NATURESANCTION",
                                Section({vrt(1, "avertissement", 0), vrt(2, "Exclusion cantine", 4), vrt(3, "Rappel", 1)}, true))
                        .get()),
              u"nil");
    TXiNatureSanction& s = *v.BaseXi->XiNatureSanction();
    EXPECT_EQ(LuMotif<TypeNatureSanction>(s, 1).GenreSanction, GS_Avertissement);
    EXPECT_EQ(LuMotif<TypeNatureSanction>(s, 2).GenreSanction, GS_Autre_Exclusion);
    EXPECT_EQ(LuMotif<TypeNatureSanction>(s, 3).GenreSanction, GS_Autre_Sanction);
}

// An unknown letter template is an error of the row, which keeps no template; ident 0 none.
TEST(NetTablesMotifsVieScolaire, UnknownTemplatesAreReportedAndDropped) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_BRIVEL, {22, 0, 0, 0});
    Octets o;
    o.U32(3).U8(0).Chaine("Lignes").U8(GP_Autre).U32(77).U32(0);
    EXPECT_NE(Arbre(LireSection(c, u"NATUREPUNITION", Section({o}, true)).get()), u"nil");
    const auto lu = LuMotif<TypeNaturePunition>(*c.BaseXi->XiNaturePunition(), 3);
    EXPECT_EQ(lu.NumeroLettreType, 0u);
    EXPECT_EQ(lu.Libelle, u"Lignes");
}

// Each older reader with a record cut short, a count beyond the section and a length beyond
// the bytes: the read fails or reports, nothing read or allocated past the section.
TEST(NetTablesMotifsVieScolaire, BrokenOlderRecordsFailTheRead) {
    struct Lecteur {
        const char* Nom;
        const char16_t* Table;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        TBytes Article;
        size_t PlaceLongueur; // the offset of a length word to damage; SIZE_MAX: none
    };
    Octets eleve;
    eleve.U32(4);
    ChaineCourte(eleve, 2, "99");
    ChaineCourte(eleve, 28, "INFIRMERIE");
    eleve.I32(0).U8(1).U8(1).U8(0).U32(0).U8(1).U32(0);
    Octets tlx;
    tlx.U32(1).I32(0).Zeros(5);
    ChaineCourte(tlx, 25, "Stage");
    tlx.U8(0).U8(0);
    Octets punition;
    punition.U32(1);
    ChaineCourte(punition, 50, "TIG");
    punition.U8(2).U32(0).U32(0);
    Octets sanction;
    sanction.U32(1).U8(0).Chaine("Rappel").U8(7).U32(0).U32(0);
    const Lecteur lecteurs[] = {
        {"pupil reasons VRT", u"MOTIFABSENCEELEVE", PVQ_VARENTA, {19, 0, 0, 0}, eleve, 10},
        {"resource reasons TLX", u"MOTIFABSENCERESSOURCE", PVQ_TLX, {19, 0, 0, 0}, tlx, 13},
        {"resource reasons VRT", u"MOTIFABSENCERESSOURCE", PVQ_VARENTA, {15, 0, 0, 0}, MotifRessourceVRT(1, 1, "X"), 9},
        {"resource reasons VRT 11", u"MOTIFABSENCERESSOURCE", PVQ_VARENTA, {11, 0, 0, 0}, MotifRessourceVRT(1, 1, "X"),
         9},
        {"lateness VRT", u"MOTIFRETARD", PVQ_VARENTA, {15, 0, 0, 0}, MotifRetardVRT(1, "A", "B", true, true), 10},
        {"lateness VRT 11", u"MOTIFRETARD", PVQ_VARENTA, {11, 0, 0, 0}, MotifRetardVRT(1, "A", "B", true, false), 10},
        {"punishments VRT", u"NATUREPUNITION", PVQ_VARENTA, {19, 0, 0, 0}, punition, 4},
        {"sanctions before 22", u"NATURESANCTION", PVQ_BRIVEL, {21, 0, 0, 0}, sanction, 5},
        {"sanctions VRT", u"NATURESANCTION", PVQ_VARENTA, {19, 0, 0, 0}, punition, 4},
    };
    for (const Lecteur& l : lecteurs) {
        SCOPED_TRACE(l.Nom);
        stockes_essai::VerifierLecteurCasseEssai(l.Produit, l.Version, l.Table, l.Article, l.PlaceLongueur);
    }
}

} // namespace
