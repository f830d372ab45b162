// The stored tables of end-of-year orientation: today's bytes, a filled base read back by ident
// through a real file (where an item was entered included) and written again byte for byte, the
// predefined opinions and templates, the layouts per product and version, what the older
// layouts make of their records, broken records.

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "storedtables/tests/BasesOrientationEssai.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "tables/orientation/TableBrv_Option.h"
#include "tables/orientation/TableBrv_Spe.h"
#include "tables/references/TableBrv_LV1.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;
using stockes_essai::OctetsEnregistrement;

template <class X>
auto LuOrientation(X& ATable, uint32_t AIdent) {
    const uint32_t numero = ATable.NumeroDeIdent(AIdent);
    if (numero == 0) throw Exception(u"Ident absent : " + ATable.ClassName());
    return ATable.GetArticleExistant(numero)->Contenu();
}

// The number in B of the row of A's number.
template <class X>
uint32_t NumeroDansB(X* A, X* B, uint32_t ANumero) {
    return ANumero == 0 ? 0 : B->NumeroDeIdent(A->IdentDeNumero(ANumero));
}

TEST(NetTablesOrientationEleve, CurrentRecordsHaveTheirExactBytes) {
    EXPECT_EQ(OctetsEnregistrement(TypeNetOrientation{3, u"CAP", CycleCourt}),
              TBytes(Octets().U32(3).Chaine("CAP").U8(1)));
    EXPECT_EQ(OctetsEnregistrement(TypeNetAvisOrientation{2, u"Favorable"}),
              TBytes(Octets().U32(2).Chaine("Favorable")));
    EXPECT_EQ(OctetsEnregistrement(TypeNetOrientationEleve{1, 2, CO_DecisionConseil, 3, 4, 5, 6, 7, u"C", 8,
                                                           AVO_Reserve, OSO_Kelvora, u"D"}),
              TBytes(Octets().U32(1).U32(2).U8(4).U32(3).U32(4).U32(5).U32(6).U32(7).Chaine("C").U32(8).U8(2).U8(3)
                         .Chaine("D")));
    // The template: its ranks, its visibility and its widths column by column, screen size fastest.
    TypeNetModeleOrientation modele{};
    modele.Ident = 9;
    modele.OrigineCreation = OCMO_Pre_Secteur;
    modele.Libelle = u"S";
    anciennes_essai::ColonnesModeleEssai(modele);
    Octets attendu;
    attendu.U32(9).U8(3).Chaine("S");
    for (uint32_t c = 0; c < 15; ++c) attendu.U32(15 - c);
    for (uint32_t c = 0; c < 15; ++c) attendu.U8(c % 2 == 0 ? 1 : 0);
    for (uint32_t c = 0; c < 15; ++c)
        for (uint32_t t = 0; t < 10; ++t) attendu.I32(int32_t(c * 10 + t));
    EXPECT_EQ(OctetsEnregistrement(modele), TBytes(attendu));
    EXPECT_EQ(OctetsEnregistrement(modele).size(), 4u + 1 + 4 + 1 + 60 + 15 + 600);
}

// Every table filled, read back by ident through a file (the idents of the references, where an
// item was entered, a speciality keeping its orientation), written again byte for byte.
TEST(NetTablesOrientationEleve, AFilledBaseRoundTripsThroughAFileByIdent) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("orientation.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    // Numbers and idents part: the file's first orientation is its second one here.
    TypeOrientation jetable{0, u"Jetable", CycleCourt};
    const uint32_t numeroJetable = A.XiOrientation()->CreerArticle(jetable);
    const orientation_essai::TLignesOrientationEssai L = orientation_essai::RemplirOrientationEssai(A);
    A.XiOrientation()->Supprimer(numeroJetable);
    a.Enregistrer();
    const TBytes premier = LireFichierCatalogueEssai(nom);
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, premier);

    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TBaseXiBrvEssai& B = *b.BaseXi;
    const TypeOrientationEleve demande =
        LuOrientation(*B.XiOrientationEleve(), A.XiOrientationEleve()->IdentDeNumero(L.Demande));
    EXPECT_EQ(demande.NumeroEleve, NumeroDansB(A.XiEleve(), B.XiEleve(), L.Eleve));
    EXPECT_NE(demande.NumeroEleve, 0u);
    EXPECT_EQ(demande.GenreOrientation, CO_DemandeFamilleT2);
    EXPECT_EQ(demande.Ordre, 1u);
    EXPECT_EQ(demande.NumeroOrientation, NumeroDansB(A.XiOrientation(), B.XiOrientation(), L.Orientation));
    EXPECT_NE(demande.NumeroOrientation, L.Orientation);
    EXPECT_EQ(demande.NumeroSpecialite, NumeroDansB(A.XiSpecialite(), B.XiSpecialite(), L.Specialite));
    EXPECT_EQ(demande.NumeroEtablissement, NumeroDansB(A.XiEtablissement(), B.XiEtablissement(), L.Etablissement));
    EXPECT_NE(demande.NumeroEtablissement, 0u);
    EXPECT_EQ(demande.NumeroOption, NumeroDansB(A.XiOption(), B.XiOption(), L.Option));
    EXPECT_EQ(demande.NumeroZone, NumeroDansB(A.XiZone(), B.XiZone(), L.Zone));
    EXPECT_NE(demande.NumeroZone, 0u);
    EXPECT_EQ(demande.Commentaire, u"Souhait de la famille");
    EXPECT_EQ(demande.AvisConseil, AVO_Favorable);
    EXPECT_EQ(demande.OrigineSaisie, OSO_Internet);
    EXPECT_EQ(demande.AvisDetaille, u"Très bon dossier");
    const TypeOrientationEleve decision =
        LuOrientation(*B.XiOrientationEleve(), A.XiOrientationEleve()->IdentDeNumero(L.Decision));
    EXPECT_EQ(decision.NumeroOrientation, 0u);
    EXPECT_EQ(decision.NumeroEtablissement, 0u);
    EXPECT_EQ(decision.OrigineSaisie, OSO_Kelvora);

    const TypeOrientation gt = LuOrientation(*B.XiOrientation(), A.XiOrientation()->IdentDeNumero(L.Orientation));
    EXPECT_EQ(gt.Libelle, u"2NDE GT");
    EXPECT_EQ(gt.Cycle, CycleLong);
    EXPECT_EQ(LuOrientation(*B.XiSpecialite(), A.XiSpecialite()->IdentDeNumero(L.Specialite)).NumeroOrientation,
              demande.NumeroOrientation);
    EXPECT_EQ(LuOrientation(*B.XiCommentaireOrientation(), A.XiCommentaireOrientation()->IdentDeNumero(L.Commentaire))
                  .Libelle,
              u"Projet solide");
    const TypeModeleOrientation modele =
        LuOrientation(*B.XiModeleOrientation(), A.XiModeleOrientation()->IdentDeNumero(L.Modele));
    EXPECT_EQ(stockes_essai::OctetsEnregistrement(modele),
              stockes_essai::OctetsEnregistrement([&] {
                  TypeModeleOrientation m = A.XiModeleOrientation()->GetArticleExistant(L.Modele)->Contenu();
                  return m;
              }()));
    EXPECT_EQ(B.XiAvisOrientation()->NombreArticles(), 6u);
    EXPECT_EQ(B.XiModeleOrientation()->NombreArticles(), 6u);

    // The links, by the idents of their rows.
    const auto lien = [&](auto* AA, auto* AB, uint32_t ANumero) { return LuOrientation(*AB, AA->IdentDeNumero(ANumero)); };
    const auto lv1 = lien(A.XiRelationEtablissementLV1(), B.XiRelationEtablissementLV1(), L.EtablissementLV1);
    EXPECT_EQ(lv1.NumeroEtablissement, demande.NumeroEtablissement);
    EXPECT_EQ(lv1.NumeroLV1, NumeroDansB(A.XiLV1(), B.XiLV1(), L.LV1));
    const auto so = lien(A.XiRelationSpecialiteOption(), B.XiRelationSpecialiteOption(), L.SpecialiteOption);
    EXPECT_EQ(so.NumeroSpecialite, demande.NumeroSpecialite);
    EXPECT_EQ(so.NumeroOption, demande.NumeroOption);
    const auto oe = lien(A.XiRelationOptionEtablissement(), B.XiRelationOptionEtablissement(), L.OptionEtablissement);
    EXPECT_EQ(oe.NumeroRelationSpecialiteOption,
              NumeroDansB(A.XiRelationSpecialiteOption(), B.XiRelationSpecialiteOption(), L.SpecialiteOption));
    EXPECT_EQ(oe.NumeroEtablissement, demande.NumeroEtablissement);
    EXPECT_EQ(lien(A.XiRelationSpecialiteEtablissement(), B.XiRelationSpecialiteEtablissement(), L.SpecialiteEtablissement)
                  .NumeroSpecialite,
              demande.NumeroSpecialite);
    EXPECT_EQ(lien(A.XiRelationOrientationEtablissement(), B.XiRelationOrientationEtablissement(),
                   L.OrientationEtablissement)
                  .NumeroOrientation,
              demande.NumeroOrientation);
    const auto on = lien(A.XiRelationOrientationNiveau(), B.XiRelationOrientationNiveau(), L.OrientationNiveau);
    EXPECT_EQ(on.NumeroOrientation, demande.NumeroOrientation);
    EXPECT_EQ(on.NumeroNiveau, NumeroDansB(A.XiNiveau(), B.XiNiveau(),
                                           A.XiRelationOrientationNiveau()->GetArticleExistant(L.OrientationNiveau)
                                               ->Contenu()
                                               .NumeroNiveau));
    EXPECT_NE(on.NumeroNature, 0u);
    EXPECT_EQ(lien(A.XiRelationOrientationNiveau(), B.XiRelationOrientationNiveau(), L.OrientationNiveauSansNature)
                  .NumeroNature,
              0u);

    b.Enregistrer();
    const TSqueletteEssai s1(premier), s2(LireFichierCatalogueEssai(copie));
    ASSERT_EQ(s2.Noms(), SectionsBaseEssai());
    for (const char16_t* table : cSectionsTablesEssai) EXPECT_EQ(s1.Element(table), s2.Element(table)) << ToUtf8(table);
}

// A new base holds the six opinions and five templates; a base only looking makes none; a
// deleted opinion comes back at the next run; a user's "Secteur" becomes the predefined one
// with its columns, a user's "Filles/Garçons" stays the user's and none is made.
TEST(NetTablesOrientationEleve, ANewBaseHoldsTheOpinionsAndTemplates) {
    TDossierBrvEssai dossier;
    TCoupleBrvEssai a;
    a.Creer(dossier.Nom("avis.tlx"));
    TBaseXiBrvEssai& A = *a.BaseXi;
    TXiAvisOrientation& avis = *A.XiAvisOrientation();
    ASSERT_EQ(avis.NombreArticles(), 6u);
    for (const char16_t* libelle : TGestionnaireArticlesInitiauxAvisOrientation::LibellesPredefinis) {
        TableBrv_AvisOrientation::TypeAvisOrientation cle{0, libelle};
        EXPECT_NE(avis.IndexLibelle->Chercher(cle), 0u) << ToUtf8(libelle);
    }
    TXiModeleOrientation& modeles = *A.XiModeleOrientation();
    EXPECT_EQ(modeles.NombreArticles(), 5u);
    for (uint8_t o = OCMO_Pre_Standard; o <= OCMO_Pre_FillesGarcons; ++o)
        EXPECT_NE(modeles.ModeleDOrigine(TypeOrigineCreationModeleOrientation(o)), 0u) << int(o);

    TableBrv_AvisOrientation::TypeAvisOrientation reserve{0, u"Réservé"};
    avis.Supprimer(avis.IndexLibelle->Chercher(reserve));
    A.CreerArticlesInitiaux(ClassOf<TXiAvisOrientation>(), true);
    EXPECT_EQ(avis.NombreArticles(), 5u);
    A.CreerArticlesInitiaux(ClassOf<TXiAvisOrientation>(), false);
    EXPECT_EQ(avis.NombreArticles(), 6u);
    EXPECT_NE(avis.IndexLibelle->Chercher(reserve), 0u);

    modeles.Vider();
    avis.Vider();
    A.CreerArticlesInitiaux(nullptr, true);
    EXPECT_EQ(modeles.NombreArticles(), 0u);
    EXPECT_EQ(avis.NombreArticles(), 0u);
    TypeModeleOrientation secteur;
    modeles.RemplirArticleDefaut(secteur);
    secteur.Libelle = u"Secteur";
    secteur.TabRangCol[ColStatOrientationClasseNiveau] = 15;
    secteur.TabRangCol[ColStatOrientationClasseOrigine] = 1;
    const uint32_t numeroSecteur = modeles.CreerArticle(secteur);
    TypeModeleOrientation fillesGarcons;
    modeles.RemplirArticleDefaut(fillesGarcons);
    fillesGarcons.Libelle = u"Filles/Garçons";
    const uint32_t numeroFG = modeles.CreerArticle(fillesGarcons);
    A.CreerArticlesInitiaux(ClassOf<TXiModeleOrientation>(), false);
    EXPECT_EQ(modeles.ModeleDOrigine(OCMO_Pre_Secteur), numeroSecteur);
    EXPECT_EQ(modeles.GetArticleExistant(numeroSecteur)->Contenu().TabRangCol, secteur.TabRangCol);
    EXPECT_EQ(modeles.ModeleDOrigine(OCMO_Pre_FillesGarcons), 0u);
    EXPECT_EQ(modeles.GetArticleExistant(numeroFG)->Contenu().OrigineCreation, OCMO_Utilisateur);
    EXPECT_EQ(modeles.NombreArticles(), 5u);
}

TEST(NetTablesOrientationEleve, FactoriesPickTheLayoutOfTheBaseRead) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char* Avis;
        const char* Commentaire;
        const char* Modele;
        const char* Orientation;
        const char* Eleve;
    };
    const Cas cas[] = {
        {PVQ_TLX, {15, 0, 0, 0}, "-", "-", "-", "-", "-"},
        {PVQ_TLX, {17, 0, 0, 0}, "TNetAvisOrientation", "-", "-", "TNetOrientationBrvAvant2000", "-"},
        {PVQ_BRIVEL, {19, 0, 0, 0}, "-", "-", "-", "-", "-"},
        {PVQ_BRIVEL, {20, 4, 0, 0}, "TNetAvisOrientation", "-", "TNetModeleOrientation", "TNetOrientation",
         "TNetOrientationEleveVrtAvant22_0_0"},
        {PVQ_TLX, {21, 0, 0, 0}, "TNetAvisOrientation", "TNetCommentaireOrientation", "TNetModeleOrientation",
         "TNetOrientation", "TNetOrientationEleveVrtAvant22_0_0"},
        {PVQ_BRIVEL, {22, 0, 0, 0}, "TNetAvisOrientation", "TNetCommentaireOrientation", "TNetModeleOrientation",
         "TNetOrientation", "TNetOrientationEleve"},
        {PVQ_VARENTA, {11, 0, 0, 0}, "-", "-", "TNetModeleOrientationVRTAvantBrivel", "TNetOrientationBrvAvant2000",
         "TNetOrientationEleveVRTAvant12_0_0"},
        {PVQ_VARENTA, {12, 0, 0, 0}, "TNetAvisOrientation", "-", "TNetModeleOrientationVRTAvantBrivel",
         "TNetOrientationBrvAvant2000", "TNetOrientationEleveVrtAvantBrivel"},
        {PVQ_VARENTA, {20, 0, 0, 0}, "TNetAvisOrientation", "-", "TNetModeleOrientation", "TNetOrientation",
         "TNetOrientationEleveVrtAvant22_0_0"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " " + std::to_string(k.Produit));
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        auto classe = [&](const char16_t* ATable) {
            TNetXi* net = c.Net->GetNetTableParNom(ATable);
            return net ? ToUtf8(net->ClassName()) : std::string("-");
        };
        EXPECT_EQ(classe(u"AVISORIENTATION"), k.Avis);
        EXPECT_EQ(classe(u"COMMENTAIREORIENTATION"), k.Commentaire);
        EXPECT_EQ(classe(u"MODELEORIENTATION"), k.Modele);
        EXPECT_EQ(classe(u"ORIENTATION"), k.Orientation);
        EXPECT_EQ(classe(u"ORIENTATIONELEVE"), k.Eleve);
    }
}

// Older templates take their origin from their label; older orientations their short label.
TEST(NetTablesOrientationEleve, OlderTemplatesAndOrientations) {
    struct Cas {
        const char* Libelle;
        TypeOrigineCreationModeleOrientation Origine;
    };
    const Cas cas[] = {{" csp ", OCMO_Pre_CSP},       {"CSP 1", OCMO_Utilisateur},   {"STANDARD", OCMO_Pre_Standard},
                       {"secteur", OCMO_Pre_Secteur}, {"Filles", OCMO_Utilisateur}, {"", OCMO_Utilisateur}};
    std::vector<TBytes> modeles;
    uint32_t ident = 1;
    for (const Cas& k : cas) {
        TypeNetModeleOrientationVRTAvantBrivel m{};
        m.Ident = ident++;
        m.Libelle = FromUtf8(k.Libelle);
        anciennes_essai::ColonnesModeleEssai(m);
        modeles.push_back(anciennes_essai::RecordAncien(m));
    }
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_VARENTA, {19, 0, 0, 0});
    EXPECT_EQ(Arbre(LireSection(c, u"MODELEORIENTATION", Section(modeles, true)).get()), u"nil");
    TypeNetModeleOrientation colonnes{};
    anciennes_essai::ColonnesModeleEssai(colonnes);
    for (uint32_t i = 0; i < std::size(cas); ++i) {
        SCOPED_TRACE(cas[i].Libelle);
        const TypeModeleOrientation m = LuOrientation(*c.BaseXi->XiModeleOrientation(), i + 1);
        EXPECT_EQ(m.OrigineCreation, cas[i].Origine);
        EXPECT_EQ(m.Libelle, FromUtf8(cas[i].Libelle));
        EXPECT_EQ(m.TabRangCol, colonnes.TabRangCol);
        EXPECT_EQ(m.TabVisibleCol, colonnes.TabVisibleCol);
        EXPECT_EQ(m.TabLargeurCol, colonnes.TabLargeurCol);
    }

    TCoupleBrvEssai t;
    VersionEssai(t, PVQ_TLX, {17, 0, 0, 0});
    Octets orientation;
    orientation.U32(4);
    ChaineCourte(orientation, 12, "BAC PRO 3ANS");
    orientation.U8(CycleLong);
    EXPECT_EQ(Arbre(LireSection(t, u"ORIENTATION", Section({orientation}, true)).get()), u"nil");
    const TypeOrientation o = LuOrientation(*t.BaseXi->XiOrientation(), 4);
    EXPECT_EQ(o.Libelle, u"BAC PRO 3ANS");
    EXPECT_EQ(o.Cycle, CycleLong);
}

// The older items: where they were entered is read in every layout; before 20 of the marks
// product the comment was an ident (none here; see NetTablesLecturesVrtAnciennes), before 12 the establishment an old host one,
// translated; before 22 there was no detailed opinion.
TEST(NetTablesOrientationEleve, OlderPupilItemsKeepWhereTheyWereEntered) {
    TDossierBrvEssai dossier;
    TCoupleBrvEssai c;
    c.Creer(dossier.Nom("anciens.tlx"));
    TBaseXiBrvEssai& C = *c.BaseXi;
    const orientation_essai::TLignesOrientationEssai L = orientation_essai::RemplirOrientationEssai(C);
    C.XiOrientationEleve()->Vider();
    const uint32_t eleve = C.XiEleve()->IdentDeNumero(L.Eleve);
    const uint32_t etablissement = C.XiEtablissement()->IdentDeNumero(L.Etablissement);
    const uint32_t orientation = C.XiOrientation()->IdentDeNumero(L.Orientation);
    c.Net->SetJournalActif(false);
    c.Net->SetCommandesActives(false);

    VersionEssai(c, PVQ_VARENTA, {11, 0, 0, 0});
    TDictionnaireConvertisseurs traductions;
    traductions.AjouterTranslateurCardinal(u"SuppressionEtablissementAccueilAvantBrivel");
    traductions.AjouterTranslation(u"SuppressionEtablissementAccueilAvantBrivel", 77, etablissement);
    TNetXi* net = c.Net->GetNetTableParNom(u"ORIENTATIONELEVE");
    net->SetDictionnaireConvertisseurs(&traductions);
    const TypeNetOrientationEleveVRTAvant12_0_0 accueil{1, eleve, CO_DemandeFamilleT2, 1, orientation, 0, 77, 0, 0,
                                                        0, AVO_Favorable, OSO_Varenta};
    const TypeNetOrientationEleveVRTAvant12_0_0 inconnu{2, eleve, CO_DemandeFamilleT2, 2, 0, 0, 78, 0, 0,
                                                        0, AVO_Aucun, OSO_Aucune};
    EXPECT_EQ(Arbre(LireSection(c, u"ORIENTATIONELEVE",
                                Section({anciennes_essai::RecordAncien(accueil), anciennes_essai::RecordAncien(inconnu)},
                                        true))
                        .get()),
              u"nil");
    net->SetDictionnaireConvertisseurs(nullptr);
    const TypeOrientationEleve a = LuOrientation(*C.XiOrientationEleve(), 1);
    EXPECT_EQ(a.NumeroEleve, L.Eleve);
    EXPECT_EQ(a.NumeroEtablissement, L.Etablissement);
    EXPECT_EQ(a.NumeroOrientation, L.Orientation);
    EXPECT_EQ(a.Commentaire, u"");
    EXPECT_EQ(a.OrigineSaisie, OSO_Varenta);
    EXPECT_EQ(LuOrientation(*C.XiOrientationEleve(), 2).NumeroEtablissement, 0u);

    struct Cas {
        const char* Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        TBytes Article;
        TypeOrigineSaisieOrientation Origine;
        const char16_t* Commentaire;
    };
    const Cas cas[] = {
        {"varenta 19", PVQ_VARENTA, {19, 0, 0, 0},
         anciennes_essai::RecordAncien(TypeNetOrientationEleveVrtAvantBrivel{
             3, eleve, CO_AvisConseil, 1, 0, 0, etablissement, 0, 0, 0, AVO_Reserve, OSO_Internet}),
         OSO_Internet, u""},
        {"brivel 21", PVQ_BRIVEL, {21, 0, 0, 0},
         anciennes_essai::RecordAncien(TypeNetOrientationEleveAvant22_0_0{
             3, eleve, CO_AvisConseil, 1, 0, 0, etablissement, 0, u"Passage", 0, AVO_Reserve, OSO_Kelvora}),
         OSO_Kelvora, u"Passage"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        C.XiOrientationEleve()->Vider();
        VersionEssai(c, k.Produit, k.Version);
        EXPECT_EQ(Arbre(LireSection(c, u"ORIENTATIONELEVE", Section({k.Article}, true)).get()), u"nil");
        const TypeOrientationEleve e = LuOrientation(*C.XiOrientationEleve(), 3);
        EXPECT_EQ(e.NumeroEleve, L.Eleve);
        EXPECT_EQ(e.NumeroEtablissement, L.Etablissement);
        EXPECT_EQ(e.AvisConseil, AVO_Reserve);
        EXPECT_EQ(e.OrigineSaisie, k.Origine);
        EXPECT_EQ(e.Commentaire, k.Commentaire);
        EXPECT_EQ(e.AvisDetaille, u"");
    }

    // A pupil of ident 0 is reported, the item still made.
    C.XiOrientationEleve()->Vider();
    VersionEssai(c, PVQ_BRIVEL, {22, 0, 0, 0});
    EXPECT_NE(Arbre(LireSection(c, u"ORIENTATIONELEVE",
                                Section({OctetsEnregistrement(TypeNetOrientationEleve{
                                    4, 0, CO_AvisConseil, 1, 0, 0, 0, 0, u"", 0, AVO_Aucun, OSO_Aucune, u""})},
                                        true))
                        .get()),
              u"nil");
    EXPECT_EQ(LuOrientation(*C.XiOrientationEleve(), 4).NumeroEleve, 0u);
}

// The links of an establishment: the marks product below 12 reads an old host establishment
// through the translator (reported when it has none); a Tlx base of 19 stores none of the links;
// a level's orientation without nature is no error, an unknown nature is.
TEST(NetTablesOrientationEleve, OrientationLinksOfOlderBases) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char* LV1;
        const char* Niveau;
    };
    const Cas cas[] = {
        {PVQ_TLX, {19, 0, 0, 0}, "-", "-"},
        {PVQ_VARENTA, {11, 0, 0, 0}, "TNetRelationEtablissementAccueilLV1VRTAvant12_0_0", "TNetRelationOrientationNiveau"},
        {PVQ_VARENTA, {12, 0, 0, 0}, "TNetRelationEtablissementLV1", "TNetRelationOrientationNiveau"},
        {PVQ_BRIVEL, {20, 0, 0, 0}, "TNetRelationEtablissementLV1", "TNetRelationOrientationNiveau"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " " + std::to_string(k.Produit));
        EXPECT_EQ(ClasseLueEssai(k.Produit, k.Version, u"RELATIONETABLISSEMENTLV1"), k.LV1);
        EXPECT_EQ(ClasseLueEssai(k.Produit, k.Version, u"RELATIONORIENTATIONNIVEAU"), k.Niveau);
    }
    EXPECT_EQ(ClasseLueEssai(PVQ_VARENTA, {11, 0, 0, 0}, u"RELATIONORIENTATIONETABLISSEMENT"),
              "TNetRelationOrientationEtablissementAccueilVRTAvant12_0_0");
    EXPECT_EQ(ClasseLueEssai(PVQ_VARENTA, {11, 0, 0, 0}, u"RELATIONSPECIALITEOPTION"), "TNetRelationSpecialiteOption");

    TDossierBrvEssai dossier;
    TCoupleBrvEssai c;
    c.Creer(dossier.Nom("liens.tlx"));
    TBaseXiBrvEssai& C = *c.BaseXi;
    const orientation_essai::TLignesOrientationEssai L = orientation_essai::RemplirOrientationEssai(C);
    const uint32_t orientation = C.XiOrientation()->IdentDeNumero(L.Orientation);
    const uint32_t etablissement = C.XiEtablissement()->IdentDeNumero(L.Etablissement);
    C.XiRelationOrientationEtablissement()->Vider();
    C.XiRelationOrientationNiveau()->Vider();
    c.Net->SetJournalActif(false);
    c.Net->SetCommandesActives(false);
    VersionEssai(c, PVQ_VARENTA, {11, 0, 0, 0});
    TDictionnaireConvertisseurs traductions;
    traductions.AjouterTranslateurCardinal(u"SuppressionEtablissementAccueilAvantBrivel");
    traductions.AjouterTranslation(u"SuppressionEtablissementAccueilAvantBrivel", 77, etablissement);
    TNetXi* net = c.Net->GetNetTableParNom(u"RELATIONORIENTATIONETABLISSEMENT");
    net->SetDictionnaireConvertisseurs(&traductions);
    EXPECT_EQ(Arbre(LireSection(c, u"RELATIONORIENTATIONETABLISSEMENT",
                                Section({TBytes(Octets().U32(1).U32(orientation).U32(77))}, true))
                        .get()),
              u"nil");
    EXPECT_NE(Arbre(LireSection(c, u"RELATIONORIENTATIONETABLISSEMENT",
                                Section({TBytes(Octets().U32(2).U32(orientation).U32(78))}, true))
                        .get()),
              u"nil");
    net->SetDictionnaireConvertisseurs(nullptr);
    EXPECT_EQ(LuOrientation(*C.XiRelationOrientationEtablissement(), 1).NumeroEtablissement, L.Etablissement);
    EXPECT_EQ(LuOrientation(*C.XiRelationOrientationEtablissement(), 2).NumeroEtablissement, 0u);

    const uint32_t niveau = C.XiNiveau()->IdentDeNumero(ChercherParOrigine(C.XiNiveau()->IndexOrigine, OCN_Pre_3EME));
    EXPECT_EQ(Arbre(LireSection(c, u"RELATIONORIENTATIONNIVEAU",
                                Section({OctetsEnregistrement(TypeNetRelationOrientationNiveau{1, niveau, orientation, 0})},
                                        true))
                        .get()),
              u"nil");
    C.XiRelationOrientationNiveau()->Vider();
    EXPECT_NE(Arbre(LireSection(c, u"RELATIONORIENTATIONNIVEAU",
                                Section({OctetsEnregistrement(TypeNetRelationOrientationNiveau{2, niveau, orientation, 9999})},
                                        true))
                        .get()),
              u"nil");
    EXPECT_EQ(LuOrientation(*C.XiRelationOrientationNiveau(), 2).NumeroNature, 0u);
}

// A record cut short, a count beyond the records, a negative count, a text length beyond the
// bytes: the read fails.
TEST(NetTablesOrientationEleve, BrokenRecordsFailTheRead) {
    struct Lecteur {
        const char* Nom;
        const char16_t* Table;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        TBytes Article;
        size_t PlaceLongueur; // 0: no text
    };
    TypeNetModeleOrientationVRTAvantBrivel modele{};
    modele.Libelle = u"CSP";
    const Lecteur lecteurs[] = {
        {"opinions", u"AVISORIENTATION", PVQ_BRIVEL, {22, 0, 0, 0}, OctetsEnregistrement(TypeNetAvisOrientation{1, u"A"}),
         4},
        {"comments", u"COMMENTAIREORIENTATION", PVQ_BRIVEL, {22, 0, 0, 0},
         OctetsEnregistrement(TypeNetCommentaireOrientation{1, u"A"}), 4},
        {"templates", u"MODELEORIENTATION", PVQ_BRIVEL, {22, 0, 0, 0},
         OctetsEnregistrement(TypeNetModeleOrientation{1, OCMO_Utilisateur, u"A", {}, {}, {}}), 5},
        {"templates 19", u"MODELEORIENTATION", PVQ_VARENTA, {19, 0, 0, 0}, anciennes_essai::RecordAncien(modele), 0},
        {"orientations", u"ORIENTATION", PVQ_BRIVEL, {22, 0, 0, 0},
         OctetsEnregistrement(TypeNetOrientation{1, u"A", CycleLong}), 4},
        {"orientations 17", u"ORIENTATION", PVQ_TLX, {17, 0, 0, 0},
         anciennes_essai::RecordAncien(TypeNetOrientationBrvAvant2000{1, u"A", CycleLong}), 0},
        {"items", u"ORIENTATIONELEVE", PVQ_BRIVEL, {22, 0, 0, 0},
         OctetsEnregistrement(TypeNetOrientationEleve{1, 0, CO_Aucune, 0, 0, 0, 0, 0, u"C", 0, AVO_Aucun, OSO_Aucune,
                                                      u"D"}),
         29},
        {"items 21", u"ORIENTATIONELEVE", PVQ_BRIVEL, {21, 0, 0, 0},
         OctetsEnregistrement(
             TypeNetOrientationEleveAvant22_0_0{1, 0, CO_Aucune, 0, 0, 0, 0, 0, u"C", 0, AVO_Aucun, OSO_Aucune}),
         29},
        {"items 11", u"ORIENTATIONELEVE", PVQ_VARENTA, {11, 0, 0, 0},
         anciennes_essai::RecordAncien(TypeNetOrientationEleveVRTAvant12_0_0{}), 0},
        {"level links", u"RELATIONORIENTATIONNIVEAU", PVQ_BRIVEL, {22, 0, 0, 0},
         OctetsEnregistrement(TypeNetRelationOrientationNiveau{}), 0},
        {"establishment links 11", u"RELATIONSPECIALITEETABLISSEMENT", PVQ_VARENTA, {11, 0, 0, 0},
         OctetsEnregistrement(TypeNetRelationSpecialiteEtablissementAccueilVRTAvant12_0_0{}), 0},
    };
    for (const Lecteur& l : lecteurs) {
        SCOPED_TRACE(l.Nom);
        stockes_essai::VerifierSectionsCasseesEssai(l.Article, 1, l.PlaceLongueur, [&](const TBytes& AContenu) {
            TCoupleBrvEssai c;
            VersionEssai(c, l.Produit, l.Version);
            return Arbre(LireSection(c, l.Table, AContenu).get());
        });
    }
}

// The older bases of the fuzz seeds: each section is read by the layout its product and version
// choose and makes its row.
TEST(NetTablesOrientationEleve, OlderBasesOfTheSeedsAreReadByTheirLayouts) {
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesOrientationAnciennes()) {
        SCOPED_TRACE(base.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, base.Produit,
                     TypeVersion({uint8_t(base.Version[0]), uint8_t(base.Version[1]), uint8_t(base.Version[2]),
                                  uint8_t(base.Version[3])}));
        for (const anciennes_essai::TypeSectionAncienne& s : base.Sections) {
            SCOPED_TRACE(s.Nom);
            const String nom = FromUtf8(s.Nom);
            TNetXi* net = c.Net->GetNetTableParNom(nom);
            ASSERT_NE(net, nullptr);
            EXPECT_EQ(ToUtf8(net->ClassName()), s.Classe);
            LireSection(c, nom, s.Contenu);
            EXPECT_EQ(net->Table()->NombreArticles(), 1u);
        }
    }
}

} // namespace
