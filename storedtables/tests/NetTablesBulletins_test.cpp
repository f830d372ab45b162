// The stored report-card layouts, mark-sheet templates and marking periods: the layouts chosen
// for older bases, what the older records become (origins from names, the footer blocks, the
// competence pillar), the standard rows and the official periods, broken older records.

#include "data/persistence/SerialiseurParametre.h"
#include "data/settings/Images.h"
#include "storedtables/tables/NetTableBrv_Bulletin.h"
#include "storedtables/tables/NetTableBrv_Entete.h"
#include "storedtables/tables/NetTableBrv_PeriodeNotation.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "storedtables/tests/LecteursAnciensCassesEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "tables/marks/TableBrv_RelationNiveauPeriodeNotation.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;
using OCMRe = TypeOrigineCreationMaquetteReleve;

template <class X>
auto LuBulletins(X& ATable, uint32_t AIdent) {
    const uint32_t numero = ATable.NumeroDeIdent(AIdent);
    if (numero == 0) throw Exception(u"Ident absent");
    return ATable.GetArticleExistant(numero)->Contenu();
}

template <class T>
T VideBulletins() {
    T t{};
    return t;
}

} // namespace

TEST(NetTablesBulletins, FactoriesPickTheLayoutOfTheBaseRead) {
    struct Cas {
        const char16_t* Table;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const TClassInfo* Classe; // nil: not stored
    };
    const Cas cas[] = {
        {u"BULLETIN", PVQ_BRIVEL, {19, 9, 0, 0}, nullptr},
        {u"BULLETIN", PVQ_TLX, {19, 9, 0, 0}, nullptr},
        {u"BULLETIN", PVQ_VARENTA, {19, 9, 0, 0}, &TNetBulletinVRTAvantBrivel::ClassInfo},
        {u"BULLETIN", PVQ_VARENTA, {12, 0, 0, 0}, &TNetBulletinVRTAvantBrivel::ClassInfo},
        {u"BULLETIN", PVQ_VARENTA, {11, 5, 0, 0}, &TNetBulletinVRTAvant12_0_0::ClassInfo},
        {u"BULLETIN", PVQ_VARENTA, {20, 0, 0, 0}, &TNetBulletinAvant21_0_0::ClassInfo},
        {u"BULLETIN", PVQ_BRIVEL, {20, 0, 0, 0}, &TNetBulletinAvant21_0_0::ClassInfo},
        {u"BULLETIN", PVQ_TLX, {21, 3, 0, 0}, &TNetBulletinAvant22_0_0::ClassInfo},
        {u"BULLETIN", PVQ_BRIVEL, {22, 0, 0, 0}, &TNetBulletin::ClassInfo},
        {u"MAQUETTERELEVE", PVQ_BRIVEL, {19, 0, 0, 0}, nullptr},
        {u"MAQUETTERELEVE", PVQ_VARENTA, {19, 0, 0, 0}, &TNetMaquetteReleveVRTAvantBrivel::ClassInfo},
        {u"MAQUETTERELEVE", PVQ_VARENTA, {11, 0, 0, 0}, &TNetMaquetteReleveAvant12_0_0::ClassInfo},
        {u"MAQUETTERELEVE", PVQ_TLX, {20, 0, 0, 0}, &TNetMaquetteReleveVrtAvant21_0_0_::ClassInfo},
        {u"MAQUETTERELEVE", PVQ_VARENTA, {21, 0, 0, 0}, &TNetMaquetteReleveVrtAvant22_0_0_::ClassInfo},
        {u"MAQUETTERELEVE", PVQ_BRIVEL, {22, 0, 0, 0}, &TNetMaquetteReleve::ClassInfo},
        {u"ENTETE", PVQ_VARENTA, {19, 0, 0, 0}, nullptr},
        {u"PERIODENOTATION", PVQ_BRIVEL, {19, 0, 0, 0}, nullptr},
        {u"PERIODENOTATION", PVQ_VARENTA, {19, 0, 0, 0}, &TNetPeriodeNotationVRTAvantBrivel::ClassInfo},
        {u"PERIODENOTATION", PVQ_TLX, {19, 0, 0, 0}, &TNetPeriodeNotationTlxAvantBrivel::ClassInfo},
        {u"PERIODENOTATION", PVQ_TLX, {20, 0, 0, 0}, &TNetPeriodeNotation::ClassInfo},
        {u"PERIODENOTATION", PVQ_BRIVEL, {20, 0, 0, 0}, &TNetPeriodeNotation::ClassInfo},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(String(k.Table)) + " " + ToUtf8(k.Version.EnChaine(u".")) + " " +
                     std::to_string(k.Produit));
        EXPECT_EQ(ClasseLueEssai(k.Produit, k.Version, k.Table), k.Classe ? ToUtf8(k.Classe->Name) : "-");
    }
}

// The older report-card layouts: the origin from the name before 21 (any case, nothing
// trimmed), the main teacher's comment added, eight footer blocks in the first places, the
// principal header from 20 on, the eighth pillar cleared before 12.
TEST(NetTablesBulletins, OlderReportCardLayoutsAreRead) {
    {
        SCOPED_TRACE("marks product 11");
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_VARENTA, {11, 0, 0, 0});
        auto s = VideBulletins<TypeNetBulletinVRTAvant12_0_0>();
        s.Ident = 4;
        s.Nom = TypeChaineCourte20(u"STANDARD");
        s.Titre = TypeChaineCourte40(u"Bulletin");
        s.AfficherAdresseEnvoi = true;
        s.Appreciations[1] = {TypeChaineCourte127(u"Appréciation"), true};
        s.AFPS = {TypeChaineCourte127(u"AFPS"), true};
        for (bool& pilier : s.AffichageCompetence.AfficherPilier) pilier = true;
        s.EsthetiqueBulletin[5] = {true, 0xAA, 0xBB, 0xCC, 0x123456};
        s.EsthetiqueBulletin[7] = {false, 1, 2, 3, 0x654321};
        s.AfficherRetards_Pied = true;
        EXPECT_EQ(Arbre(LireSection(c, u"BULLETIN", Section({stockes_essai::OctetsEnregistrement(s)}, true)).get()), u"nil");
        const TypeBulletin lu = LuBulletins(*c.BaseXi->XiBulletin(), 4);
        EXPECT_EQ(lu.OrigineCreation, OCB_Pre_Standard);
        EXPECT_EQ(lu.Nom, u"STANDARD");
        EXPECT_EQ(lu.Titre, u"Bulletin");
        EXPECT_EQ(lu.Appreciations[1].IntituleBulletin, u"Appréciation");
        EXPECT_TRUE(lu.AFPS.Affiche);
        EXPECT_TRUE(lu.AfficherRetards_Pied);
        EXPECT_TRUE(lu.AffichageCompetence.AfficherPilier[PC_Autonomieetinitiative]);
        EXPECT_FALSE(lu.AffichageCompetence.AfficherPilier[PC_CompetencesPersonnalisees]);
        EXPECT_TRUE(lu.EsthetiqueBulletin[BPB_Commentaire].AvecCadre);
        EXPECT_EQ(lu.EsthetiqueBulletin[BPB_Commentaire].CouleurFond, 0x123456);
        EXPECT_EQ(lu.EsthetiqueBulletin[BPB_Signataire].CouleurFond, 0x654321);
        EXPECT_EQ(lu.AppreciationProfPrincipal.IntituleBulletin, u"Appréciation générale du professeur principal");
        EXPECT_TRUE(lu.AppreciationProfPrincipal.Affiche);
        EXPECT_EQ(lu.NumeroEntete, 0u);
    }
    {
        SCOPED_TRACE("marks product 19: a name with blanks is no standard layout");
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_VARENTA, {19, 0, 0, 0});
        auto s = VideBulletins<TypeNetBulletinVrtAvantBrivel>();
        s.Ident = 5;
        s.Nom = TypeChaineCourte20(u" standard ");
        s.PreciserAbsencesInjustifiees_EnTete = true;
        s.AffichageCompetence.AfficherPilier[PC_CompetencesPersonnalisees] = true;
        EXPECT_EQ(Arbre(LireSection(c, u"BULLETIN", Section({stockes_essai::OctetsEnregistrement(s)}, true)).get()), u"nil");
        const TypeBulletin lu = LuBulletins(*c.BaseXi->XiBulletin(), 5);
        EXPECT_EQ(lu.OrigineCreation, OCB_Utilisateur);
        EXPECT_TRUE(lu.AffichageCompetence.AfficherPilier[PC_CompetencesPersonnalisees]);
    }
    {
        SCOPED_TRACE("20.0.0.0: the principal header");
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_BRIVEL, {20, 0, 0, 0});
        TXiEntete& entetes = *c.BaseXi->Entetes;
        const uint32_t principal = entetes.TrouverOuCreerEntetePrincipal(false);
        ASSERT_NE(principal, 0u);
        auto s = VideBulletins<TypeNetBulletinAvant21_0_0>();
        s.Ident = 6;
        s.OrigineCreation = OCB_Utilisateur;
        s.Nom = u"Standard";
        s.NombreAppreciationsGenerales = 3;
        EXPECT_EQ(Arbre(LireSection(c, u"BULLETIN", Section({stockes_essai::OctetsEnregistrement(s)}, true)).get()), u"nil");
        const TypeBulletin lu = LuBulletins(*c.BaseXi->XiBulletin(), 6);
        EXPECT_EQ(lu.OrigineCreation, OCB_Pre_Standard);
        EXPECT_EQ(lu.NumeroEntete, principal);
        EXPECT_EQ(lu.NombreAppreciationsGenerales, 3u);
    }
    {
        SCOPED_TRACE("21: the stored origin, an optional header");
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_TLX, {21, 0, 0, 0});
        auto s = VideBulletins<TypeNetBulletinAvant22_0_0>();
        s.Ident = 7;
        s.OrigineCreation = OCB_Utilisateur;
        s.Nom = u"Standard";
        s.AfficherECTS = true;
        s.NomCoSignataire = u"M. Dupont";
        s.IdentEntete = 0;
        auto inconnu = s;
        inconnu.Ident = 8;
        inconnu.Nom = u"Autre";
        inconnu.IdentEntete = 99;
        EXPECT_NE(Arbre(LireSection(c, u"BULLETIN", Section({stockes_essai::OctetsEnregistrement(s), stockes_essai::OctetsEnregistrement(inconnu)}, true))
                            .get()),
                  u"nil");
        const TypeBulletin lu = LuBulletins(*c.BaseXi->XiBulletin(), 7);
        EXPECT_EQ(lu.OrigineCreation, OCB_Utilisateur);
        EXPECT_TRUE(lu.AfficherECTS);
        EXPECT_EQ(lu.NomCoSignataire, u"M. Dupont");
        EXPECT_EQ(LuBulletins(*c.BaseXi->XiBulletin(), 8).NumeroEntete, 0u);
    }
}

// The footer blocks of a layout read from a base before 22: the internship block came in at
// place 6. The converter is registered for such bases only.
TEST(NetTablesBulletins, FooterBlocksOfOlderLayoutsMakeRoomForTheInternships) {
    TypeParamEsthetiqueBulletin blocs{};
    for (size_t i = 0; i < 8; ++i) blocs.Elements[i] = {i % 2 == 0, TColor(0x100 + i)};
    const TypeParamEsthetiqueBulletin avant = blocs;
    TConvertisseurTypeBlocsPiedDeBulletinBRVAvant22::DeplacerBlocs(blocs);
    auto egaux = [](const TypeEsthetiqueBulletin& A, const TypeEsthetiqueBulletin& B) {
        return A.AvecCadre == B.AvecCadre && A.CouleurFond == B.CouleurFond;
    };
    for (size_t i = 0; i < 6; ++i) EXPECT_TRUE(egaux(blocs.Elements[i], avant.Elements[i])) << i;
    EXPECT_TRUE(egaux(blocs[BPB_Stages], avant[BPB_Commentaire]));
    EXPECT_TRUE(egaux(blocs[BPB_Signataire], avant.Elements[6]));
    EXPECT_TRUE(egaux(blocs[BPB_BulletinDeClasse], avant.Elements[7]));

    // Through the table: every layout moved once.
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_BRIVEL, {21, 0, 0, 0});
    auto s = VideBulletins<TypeNetBulletinAvant22_0_0>();
    s.Ident = 3;
    s.Nom = u"Trimestre";
    for (size_t i = 0; i < 8; ++i) s.EsthetiqueBulletin[i] = {true, TColor(0x200 + i)};
    LireSection(c, u"BULLETIN", Section({stockes_essai::OctetsEnregistrement(s)}, true));
    ComPtr<IResultat> resultat;
    TConvertisseurTypeBlocsPiedDeBulletinBRVAvant22(c.BaseXi.get()).TraiterPostLecture(resultat);
    const TypeBulletin lu = LuBulletins(*c.BaseXi->XiBulletin(), 3);
    EXPECT_EQ(lu.EsthetiqueBulletin[BPB_Commentaire].CouleurFond, 0x205);
    EXPECT_EQ(lu.EsthetiqueBulletin[BPB_Stages].CouleurFond, 0x205);
    EXPECT_EQ(lu.EsthetiqueBulletin[BPB_Signataire].CouleurFond, 0x206);
    EXPECT_EQ(lu.EsthetiqueBulletin[BPB_BulletinDeClasse].CouleurFond, 0x207);

    for (const auto& [version, attendu] : {std::pair{TypeVersion({21, 9, 0, 0}), true},
                                           std::pair{TypeVersion({22, 0, 0, 0}), false}}) {
        TCoupleBrvEssai v;
        VersionEssai(v, PVQ_BRIVEL, version);
        TDictionnaireConvertisseurs* dictionnaire = v.Net->DictionnaireConvertisseurs();
        ASSERT_NE(dictionnaire, nullptr);
        EXPECT_EQ(dictionnaire->ContainsKey(TConvertisseurTypeBlocsPiedDeBulletinBRVAvant22::Nom), attendu);
    }
}

// The older templates: the origin from the name with blanks around it ignored, the address
// frame, averages, rank and signatory never carried over before 22, the fillers of 11.
TEST(NetTablesBulletins, OlderTemplateLayoutsAreRead) {
    {
        SCOPED_TRACE("marks product 11");
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_VARENTA, {11, 0, 0, 0});
        auto s = VideBulletins<TypeNetMaquetteReleveAvant12_0_0>();
        s.Ident = 2;
        s.Libelle = TypeChaineCourte16(u" standard ");
        s.TitreReleve = TypeChaineCourte40(u"Relevé de notes");
        s.AfficherRetard = true;
        s.EsthetiqueReleve[1] = {true, 9, 9, 9, 0x00FF00};
        EXPECT_EQ(Arbre(LireSection(c, u"MAQUETTERELEVE", Section({stockes_essai::OctetsEnregistrement(s)}, true)).get()), u"nil");
        const TypeMaquetteReleve lu = LuBulletins(*c.BaseXi->XiMaquetteReleve(), 2);
        EXPECT_EQ(lu.OrigineCreation, OCMRe::OCMR_Pre_Standard);
        EXPECT_EQ(lu.TitreReleve, u"Relevé de notes");
        EXPECT_TRUE(lu.AfficherRetard);
        EXPECT_TRUE(lu.EsthetiqueReleve[BPR_Appreciation].AvecCadre);
        EXPECT_EQ(lu.EsthetiqueReleve[BPR_Appreciation].CouleurFond, 0x00FF00);
    }
    {
        SCOPED_TRACE("20: signatory dropped");
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_BRIVEL, {20, 0, 0, 0});
        auto s = VideBulletins<TypeNetMaquetteReleveVrtAvant21_0_0>();
        s.Ident = 3;
        s.OrigineCreation = OCMRe::OCMR_Pre_Standard;
        s.Libelle = u"Mon relevé";
        s.AfficherClassement = true;
        s.AfficherNomSignataire = true;
        s.NomSignataire = u"Le proviseur";
        s.AfficherSanction = true;
        EXPECT_EQ(Arbre(LireSection(c, u"MAQUETTERELEVE", Section({stockes_essai::OctetsEnregistrement(s)}, true)).get()), u"nil");
        const TypeMaquetteReleve lu = LuBulletins(*c.BaseXi->XiMaquetteReleve(), 3);
        EXPECT_EQ(lu.OrigineCreation, OCMRe::OCMR_Utilisateur); // from the name, not the stored origin
        // Not carried over: a new template's values.
        TypeMaquetteReleve defaut{};
        c.BaseXi->XiMaquetteReleve()->RemplirArticleDefaut(defaut);
        EXPECT_EQ(lu.AfficherClassement, defaut.AfficherClassement);
        EXPECT_EQ(lu.AfficherNomSignataire, defaut.AfficherNomSignataire);
        EXPECT_EQ(lu.NomSignataire, defaut.NomSignataire);
        EXPECT_NE(lu.NomSignataire, u"Le proviseur");
        EXPECT_TRUE(lu.AfficherSanction);
    }
    {
        SCOPED_TRACE("21: signatory and header kept, the header required");
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_VARENTA, {21, 0, 0, 0});
        const uint32_t principal = c.BaseXi->Entetes->TrouverOuCreerEntetePrincipal(false);
        auto s = VideBulletins<TypeNetMaquetteReleveVrtAvant22_0_0>();
        s.Ident = 4;
        s.Libelle = u"STANDARD";
        s.NomSignataire = u"Le proviseur";
        s.AfficherCompetences = true;
        s.IdentEntete = c.BaseXi->Entetes->IdentDeNumero(principal);
        auto sansEntete = s;
        sansEntete.Ident = 5;
        sansEntete.Libelle = u"Autre";
        sansEntete.IdentEntete = 0;
        EXPECT_NE(Arbre(LireSection(c, u"MAQUETTERELEVE",
                                    Section({stockes_essai::OctetsEnregistrement(s), stockes_essai::OctetsEnregistrement(sansEntete)}, true))
                            .get()),
                  u"nil");
        const TypeMaquetteReleve lu = LuBulletins(*c.BaseXi->XiMaquetteReleve(), 4);
        EXPECT_EQ(lu.OrigineCreation, OCMRe::OCMR_Pre_Standard);
        EXPECT_EQ(lu.NomSignataire, u"Le proviseur");
        EXPECT_TRUE(lu.AfficherCompetences);
        EXPECT_EQ(lu.NumeroEntete, principal);
        EXPECT_EQ(LuBulletins(*c.BaseXi->XiMaquetteReleve(), 5).NumeroEntete, 0u);
    }
}

// The older marking periods: the origin from the label, in the marks product by its French
// names, in the timetabling product by the distribution country's edition.
TEST(NetTablesBulletins, OlderPeriodsTakeTheirOriginsFromTheirLabels) {
    struct Cas {
        const char16_t* Libelle;
        TypePaysDistribution Pays;
        TypeOrigineCreationPeriodeNotation Origine;
    };
    const Cas tlx[] = {
        {u"CC contrôle continu", FRANCE, OCPN_Pre_Annuelle},
        {u"cc CONTRÔLE continu", PAYSBAS, OCPN_Pre_Annuelle},
        {u"CC contrôle continu", ITALIE, OCPN_Utilisateur},
        {u"CC contrôle continu", ANGLETERRE, OCPN_Utilisateur},
        {u"Tutto l'anno", ITALIE, OCPN_Pre_Annuelle},
        {u"CA Continuous assessment", ANGLETERRE, OCPN_Pre_Annuelle},
        {u"QD2 quadrimestre 2", ITALIE, OCPN_Pre_Semestre2},
        {u"S1 semester 1", ANGLETERRE, OCPN_Pre_Semestre1},
        {u"T3 trimestre 3", FRANCE, OCPN_Pre_Trimestre3},
        {u"Trimestre 3", FRANCE, OCPN_Utilisateur},
    };
    for (const Cas& k : tlx)
        EXPECT_EQ(TNetPeriodeNotationTlxAvantBrivel::OrigineDuLibelle(k.Libelle, k.Pays), k.Origine)
            << ToUtf8(k.Libelle) << " " << int(k.Pays);

    TCoupleBrvEssai t;
    VersionEssai(t, PVQ_TLX, {19, 0, 0, 0});
    Octets periode;
    periode.U32(9);
    ChaineCourte(periode, 20, "T1 TRIMESTRE 1");
    EXPECT_EQ(Arbre(LireSection(t, u"PERIODENOTATION", Section({periode}, true)).get()), u"nil");
    const TypePeriodeNotation luTlx = LuBulletins(*t.BaseXi->XiPeriodeNotation(), 9);
    EXPECT_EQ(luTlx.OrigineCreation, OCPN_Pre_Trimestre1);
    EXPECT_EQ(luTlx.Libelle, u"T1 TRIMESTRE 1");

    TCoupleBrvEssai v;
    VersionEssai(v, PVQ_VARENTA, {19, 0, 0, 0});
    auto vrt = [](uint32_t AIdent, std::string_view ALibelle) {
        Octets o;
        o.U32(AIdent);
        ChaineCourte(o, 20, ALibelle);
        o.U8(uint8_t(TypeGenreNotation::Semestrielle)).U8(Trimestre1).U8(Semestre2).U8(1).F64(45000).F64(45100);
        return TBytes(o);
    };
    EXPECT_EQ(Arbre(LireSection(v, u"PERIODENOTATION",
                                Section({vrt(1, "semestre 2"), vrt(2, "Annuelle"), vrt(3, "Stage")}, true))
                        .get()),
              u"nil");
    const TypePeriodeNotation s2 = LuBulletins(*v.BaseXi->XiPeriodeNotation(), 1);
    EXPECT_EQ(s2.OrigineCreation, OCPN_Pre_Semestre2);
    EXPECT_EQ(s2.InfosPeriodeNotation.NotationSemestrielle, Semestre2);
    EXPECT_TRUE(s2.Modifiable);
    EXPECT_EQ(s2.DateFin, TDateTime(45100));
    EXPECT_EQ(s2.Abreviation, u"");
    EXPECT_EQ(LuBulletins(*v.BaseXi->XiPeriodeNotation(), 2).OrigineCreation, OCPN_Pre_Annuelle);
    EXPECT_EQ(LuBulletins(*v.BaseXi->XiPeriodeNotation(), 3).OrigineCreation, OCPN_Utilisateur);
}

// A new base: the standard layout and template, the six official periods in their slots and
// the three exam periods. A base only looking makes none.
TEST(NetTablesBulletins, ANewBaseHoldsTheStandardRowsAndThePeriods) {
    TDossierBrvEssai dossier;
    TCoupleBrvEssai a;
    a.Creer(dossier.Nom("bulletins.tlx"));
    TBaseXiBrvEssai& A = *a.BaseXi;
    EXPECT_NE(A.XiBulletin()->NumeroBulletinStandard(), 0u);
    EXPECT_NE(A.XiMaquetteReleve()->NumeroMaquetteStandard(), 0u);
    TXiPeriodeNotation& periodes = *A.XiPeriodeNotation();
    EXPECT_EQ(periodes.NombreArticles(), 9u);
    const char16_t* officielles[] = {u"Trimestre 1", u"Trimestre 2", u"Trimestre 3",
                                     u"Semestre 1",  u"Semestre 2",  u"Année continue"};
    for (uint32_t slot = 0; slot < 6; ++slot) {
        const uint32_t numero = periodes.GetPeriodeOfficielle(slot);
        ASSERT_NE(numero, 0u) << slot;
        const TypePeriodeNotation p = periodes.GetArticleExistant(numero)->Contenu();
        EXPECT_EQ(p.Libelle, officielles[slot]);
        EXPECT_EQ(p.OrigineCreation, TypeOrigineCreationPeriodeNotation(slot + 1));
        EXPECT_FALSE(p.Modifiable);
        EXPECT_FALSE(periodes.EstModifiable(numero));
    }
    const uint32_t bac = periodes.PeriodeDOrigine(OCPN_Expl_BacBlanc);
    ASSERT_NE(bac, 0u);
    EXPECT_TRUE(periodes.GetArticleExistant(bac)->Contenu().Modifiable);
    EXPECT_FALSE(periodes.EstPeriodeOfficielle(bac));

    // The exam periods only in an empty table (the example level link of the mock exam goes first).
    for (uint32_t lien : A.XiRelationNiveauPeriodeNotation()->RelationsDeLaPeriode(bac))
        A.XiRelationNiveauPeriodeNotation()->Supprimer(lien);
    periodes.Supprimer(bac);
    A.CreerArticlesInitiaux(ClassOf<TXiPeriodeNotation>(), false);
    EXPECT_EQ(periodes.PeriodeDOrigine(OCPN_Expl_BacBlanc), 0u);

    A.XiBulletin()->Vider();
    A.XiMaquetteReleve()->Vider();
    periodes.Vider();
    A.CreerArticlesInitiaux(nullptr, true);
    EXPECT_EQ(A.XiBulletin()->NombreArticles(), 0u);
    EXPECT_EQ(A.XiMaquetteReleve()->NombreArticles(), 0u);
    EXPECT_EQ(periodes.NombreArticles(), 0u);
    EXPECT_EQ(periodes.GetPeriodeOfficielle(0), 0u);
}

// A base before 20: the official first trimester renamed by the user gets its label back, and
// the user's own "Trimestre 1" becomes "Trimestre 1 old<n>".
TEST(NetTablesBulletins, AnOlderBaseGivesTheOfficialPeriodsTheirLabelsBack) {
    TDossierBrvEssai dossier;
    TCoupleBrvEssai a;
    a.Creer(dossier.Nom("periodes.tlx"));
    TXiPeriodeNotation& periodes = *a.BaseXi->XiPeriodeNotation();
    const uint32_t t1 = periodes.PeriodeDOrigine(OCPN_Pre_Trimestre1);
    TypePeriodeNotation officielle = periodes.GetArticleExistant(t1)->Contenu();
    officielle.Libelle = u"Premier trimestre";
    officielle.Abreviation = u"P";
    periodes.ModifierArticleSansControle(t1, officielle);
    TypePeriodeNotation utilisateur;
    periodes.RemplirArticleDefaut(utilisateur);
    utilisateur.Libelle = u"Trimestre 1";
    utilisateur.Modifiable = true;
    const uint32_t sienne = periodes.CreerArticle(utilisateur);

    TGestionnaireArticlesInitiauxPeriodeNotation recent(a.BaseXi.get(), false);
    recent.Creer(false);
    EXPECT_EQ(periodes.GetArticleExistant(t1)->Contenu().Libelle, u"Premier trimestre");

    TGestionnaireArticlesInitiauxPeriodeNotation ancien(a.BaseXi.get(), true);
    ancien.Creer(true);
    EXPECT_EQ(periodes.GetArticleExistant(t1)->Contenu().Libelle, u"Premier trimestre");
    ancien.Creer(false);
    const TypePeriodeNotation rendue = periodes.GetArticleExistant(t1)->Contenu();
    EXPECT_EQ(rendue.Libelle, u"Trimestre 1");
    EXPECT_EQ(rendue.Abreviation, u"T1");
    const String renomme = periodes.GetArticleExistant(sienne)->Contenu().Libelle;
    ASSERT_TRUE(renomme.starts_with(u"Trimestre 1 old")) << ToUtf8(renomme);
    const String nombre = renomme.substr(15);
    ASSERT_FALSE(nombre.empty());
    ASSERT_LE(nombre.size(), 2u);
    for (char16_t ch : nombre) EXPECT_TRUE(ch >= u'0' && ch <= u'9');
}

// Each older reader with a record cut short, a count beyond the section and a length beyond
// the bytes: the read fails or reports, nothing read or allocated past the section.
TEST(NetTablesBulletins, BrokenOlderRecordsFailTheRead) {
    struct Lecteur {
        const char* Nom;
        const char16_t* Table;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        TBytes Article;
        size_t PlaceLongueur; // the offset of a length word to damage
    };
    auto b12 = VideBulletins<TypeNetBulletinVRTAvant12_0_0>();
    b12.Nom = TypeChaineCourte20(u"B");
    auto bVrt = VideBulletins<TypeNetBulletinVrtAvantBrivel>();
    auto b21 = VideBulletins<TypeNetBulletinAvant21_0_0>();
    b21.Nom = u"B";
    auto b22 = VideBulletins<TypeNetBulletinAvant22_0_0>();
    b22.Nom = u"B";
    auto m12 = VideBulletins<TypeNetMaquetteReleveAvant12_0_0>();
    auto mVrt = VideBulletins<TypeNetMaquetteReleveVRTAvantBrivel>();
    auto m21 = VideBulletins<TypeNetMaquetteReleveVrtAvant21_0_0>();
    m21.Libelle = u"M";
    auto m22 = VideBulletins<TypeNetMaquetteReleveVrtAvant22_0_0>();
    m22.Libelle = u"M";
    Octets pTlx;
    pTlx.U32(1);
    ChaineCourte(pTlx, 20, "P");
    Octets pVrt;
    pVrt.U32(1);
    ChaineCourte(pVrt, 20, "P");
    pVrt.Zeros(3 + 1 + 16);
    const Lecteur lecteurs[] = {
        {"layouts 11", u"BULLETIN", PVQ_VARENTA, {11, 0, 0, 0}, stockes_essai::OctetsEnregistrement(b12), 4},
        {"layouts 19", u"BULLETIN", PVQ_VARENTA, {19, 0, 0, 0}, stockes_essai::OctetsEnregistrement(bVrt), 4},
        {"layouts 20", u"BULLETIN", PVQ_BRIVEL, {20, 0, 0, 0}, stockes_essai::OctetsEnregistrement(b21), 5},
        {"layouts 21", u"BULLETIN", PVQ_BRIVEL, {21, 0, 0, 0}, stockes_essai::OctetsEnregistrement(b22), 5},
        {"templates 11", u"MAQUETTERELEVE", PVQ_VARENTA, {11, 0, 0, 0}, stockes_essai::OctetsEnregistrement(m12), 4},
        {"templates 19", u"MAQUETTERELEVE", PVQ_VARENTA, {19, 0, 0, 0}, stockes_essai::OctetsEnregistrement(mVrt), 4},
        {"templates 20", u"MAQUETTERELEVE", PVQ_VARENTA, {20, 0, 0, 0}, stockes_essai::OctetsEnregistrement(m21), 5},
        {"templates 21", u"MAQUETTERELEVE", PVQ_VARENTA, {21, 0, 0, 0}, stockes_essai::OctetsEnregistrement(m22), 5},
        {"periods TLX", u"PERIODENOTATION", PVQ_TLX, {19, 0, 0, 0}, pTlx, 4},
        {"periods VRT", u"PERIODENOTATION", PVQ_VARENTA, {19, 0, 0, 0}, pVrt, 4},
    };
    for (const Lecteur& l : lecteurs) {
        SCOPED_TRACE(l.Nom);
        stockes_essai::VerifierLecteurCasseEssai(l.Produit, l.Version, l.Table, l.Article, l.PlaceLongueur);
    }
}

// Bases before 22 held their logos as bitmaps: each becomes a JPEG picture once the base is read;
// a logo that is no bitmap stays as it was and is reported, the others still converted.
TEST(NetTablesBulletins, OlderLogosBecomeJpegPictures) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_BRIVEL, {21, 0, 0, 0});
    TXiEntete& entetes = *c.BaseXi->Entetes;
    TBitmap bitmap;
    bitmap.Remplir(8, 4, 0x3366CC);
    auto entete = [&](const char16_t* ALibelle, const TBytes& ALogo) {
        TypeEnteteCP e;
        entetes.RemplirArticleDefaut(e);
        e.Libelle = ALibelle;
        e.Logo.assign(ALogo.begin(), ALogo.end());
        return entetes.CreerArticle(e);
    };
    const TBytes abime{0x42, 0x4D, 0x01, 0x02, 0x03};
    const uint32_t abimee = entete(u"Abîmé", abime);
    const uint32_t lycee = entete(u"Lycée", bitmap.Octets());
    const uint32_t sansLogo = entete(u"Sans logo", {});
    ComPtr<IResultat> resultat;
    TConvertisseurEnteteAvant22(c.BaseXi.get()).TraiterPostLecture(resultat);
    const String rapport = Arbre(resultat.get());
    EXPECT_NE(rapport.find(u"Abîmé"), String::npos) << ToUtf8(rapport);
    EXPECT_EQ(rapport.find(u"Lycée"), String::npos) << ToUtf8(rapport);
    const std::vector<uint8_t> converti = entetes.GetArticleExistant(lycee)->Contenu().Logo;
    ASSERT_GE(converti.size(), 2u);
    EXPECT_EQ(converti[0], 0xFF); // a JPEG picture
    EXPECT_EQ(converti[1], 0xD8);
    TJPEGImage jpeg;
    TMemoryStream flux;
    flux.WriteBuffer(converti.data(), int32_t(converti.size()));
    flux.SetPosition(0);
    jpeg.LoadFromStream(flux);
    EXPECT_EQ(jpeg.Width(), 8);
    // Quality 90: the first luminance quantisation value (16 in the base table) is scaled to 3,
    // where the library's default quality (75) gives 8.
    const uint8_t dqt[] = {0xFF, 0xDB};
    const auto table = std::search(converti.begin(), converti.end(), std::begin(dqt), std::end(dqt));
    ASSERT_LT(table + 5, converti.end());
    EXPECT_EQ(table[5], 3);
    EXPECT_EQ(entetes.GetArticleExistant(abimee)->Contenu().Logo, std::vector<uint8_t>(abime.begin(), abime.end()));
    EXPECT_TRUE(entetes.GetArticleExistant(sansLogo)->Contenu().Logo.empty());

    for (const auto& [produit, version, attendu] :
         {std::tuple{PVQ_VARENTA, TypeVersion({19, 0, 0, 0}), true}, std::tuple{PVQ_BRIVEL, TypeVersion({21, 9, 9, 9}), true},
          std::tuple{PVQ_BRIVEL, TypeVersion({22, 0, 0, 0}), false}}) {
        TCoupleBrvEssai v;
        VersionEssai(v, produit, version);
        TDictionnaireConvertisseurs* dictionnaire = v.Net->DictionnaireConvertisseurs();
        ASSERT_NE(dictionnaire, nullptr);
        EXPECT_EQ(dictionnaire->ContainsKey(TConvertisseurEnteteAvant22::Nom), attendu)
            << ToUtf8(version.EnChaine(u"."));
    }
}
