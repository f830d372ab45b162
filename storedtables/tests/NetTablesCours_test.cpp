// The stored courses, cancellations and course labels: layouts chosen by product and version,
// a round trip through a base file, the older layouts read back, the predefined labels.

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "data/persistence/ExceptionNet.h"
#include "data/persistence/SerialiseurParametre.h"
#include "data/settings/OptionsBrivel.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "storage/NetParametresBase.h"
#include "storedtables/tables/NetTableBrv_Cours.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Modalite.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_RelationCoursEtiquette.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_Site.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

TXiCours& CoursEssai(TCoupleBrvEssai& C) {
    return *C.BaseXi->XiCours();
}
TXiAnnulationCours& AnnulationsEssai(TCoupleBrvEssai& C) {
    return *C.BaseXi->XiAnnulationCours();
}
TXiEtiquetteCours& EtiquettesEssai(TCoupleBrvEssai& C) {
    return *C.BaseXi->XiEtiquetteCours();
}

TEST(NetTablesCours, FactoriesPickTheLayoutOfTheBaseRead) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const TClassInfo* Cours; // nil: not stored
        const TClassInfo* Annulation;
        const TClassInfo* Etiquette;
    };
    const Cas cas[] = {
        {PVQ_TLX, {13, 0, 0, 0}, &TNetCoursTlxAvant1600::ClassInfo, &TNetAnnulationCoursTlxAvant1600::ClassInfo,
         nullptr},
        {PVQ_TLX, {15, 9, 0, 0}, &TNetCoursTlxAvant1600::ClassInfo, &TNetAnnulationCoursTlxAvant1600::ClassInfo,
         &TNetEtiquetteCoursAvantBrivel::ClassInfo},
        {PVQ_TLX, {16, 0, 0, 0}, &TNetCoursTlxAvantBrivel::ClassInfo,
         &TNetAnnulationCoursTlxAvantBrivel::ClassInfo, &TNetEtiquetteCours::ClassInfo},
        {PVQ_TLX, {20, 0, 0, 0}, &TNetCours::ClassInfo, &TNetAnnulationCours::ClassInfo,
         &TNetEtiquetteCours::ClassInfo},
        {PVQ_VARENTA, {8, 0, 0, 0}, &TNetCoursVRTAvant20_0_0::ClassInfo, nullptr, nullptr},
        {PVQ_VARENTA, {11, 0, 0, 0}, &TNetCoursVRTAvant20_0_0::ClassInfo,
         &TNetAnnulationCoursVRTAvantBrivel::ClassInfo, &TNetEtiquetteCoursAvantBrivel::ClassInfo},
        {PVQ_VARENTA, {12, 0, 0, 0}, &TNetCoursVRTAvant20_0_0::ClassInfo,
         &TNetAnnulationCoursVRTAvantBrivel::ClassInfo, &TNetEtiquetteCours::ClassInfo},
        {PVQ_VARENTA, {21, 0, 0, 0}, &TNetCours::ClassInfo, &TNetAnnulationCours::ClassInfo,
         &TNetEtiquetteCours::ClassInfo},
        {PVQ_BRIVEL, {19, 9, 0, 0}, nullptr, nullptr, nullptr},
        {PVQ_BRIVEL, {20, 0, 0, 0}, &TNetCours::ClassInfo, &TNetAnnulationCours::ClassInfo,
         &TNetEtiquetteCours::ClassInfo},
    };
    TCoupleBrvEssai c;
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " " + std::to_string(k.Produit));
        VersionEssai(c, k.Produit, k.Version);
        TNetXi* cours = c.Net->GetNetTableParNom(u"COURS");
        TNetXi* annulation = c.Net->GetNetTableParNom(u"ANNULATIONCOURS");
        TNetXi* etiquette = c.Net->GetNetTableParNom(u"ETIQUETTECOURS");
        EXPECT_EQ(cours ? cours->ClassType() : nullptr, k.Cours);
        EXPECT_EQ(annulation ? annulation->ClassType() : nullptr, k.Annulation);
        EXPECT_EQ(etiquette ? etiquette->ClassType() : nullptr, k.Etiquette);
    }
}

// Two courses, the first deleted, a cancellation of the second and a user label: read back
// with their references following the idents, the father set and the identifier counter up.
TEST(NetTablesCours, CoursesCancellationsAndLabelsSurviveABaseFile) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("cours.tlx");
    TypeCours ecrit;
    TypeAnnulationCours annulationEcrite;
    TypeEtiquetteCours etiquetteEcrite;
    {
        TCoupleBrvEssai a;
        a.Creer(nom);
        TypeEtiquetteCours etiquette{};
        etiquette.Raison = u"Sortie";
        etiquette.Code = u"SO";
        etiquette.Libelles[Professeur] = u"Sortie scolaire";
        etiquette.Libelles[PartieDivision] = u"Partie en sortie";
        const uint32_t jetable = EtiquettesEssai(a).CreerArticle(etiquette);
        etiquette.Raison = u"Voyage";
        const uint32_t voyage = EtiquettesEssai(a).CreerArticle(etiquette);
        EtiquettesEssai(a).Supprimer(jetable);
        etiquetteEcrite = EtiquettesEssai(a).GetArticleExistant(voyage)->Contenu();

        TXiCours& cours = CoursEssai(a);
        TypeCours c;
        cours.RemplirArticleDefaut(c);
        c.IdentifiantCours = 40;
        const uint32_t premier = cours.CreerArticle(c);
        c.Ident = 0;
        c.NumeroCoursPere = 0;
        c.Place = 7;
        c.Duree = 2;
        c.Periode = SemaineQ;
        c.DomaineCours.AjouterIntervalle(1, 20);
        c.DomainePotentiel.AjouterIntervalle(1, 52);
        c.DomaineAppel.AjouterIntervalle(3, 4);
        c.Etat = Pose;
        c.RaisonEchec = PasEnEchec;
        c.IdentifiantCours = 41;
        c.InfosCours = {3, 15};
        c.DerniereModif = EncodeDate(2026, 1, 5);
        c.CoEnseignement = true;
        c.ImpressionMonoBloc = {TISC_Groupes};
        c.ImpressionSeancesProfs = TISP_Parties;
        c.VerrouJaune = true;
        c.IdentTlx = 99;
        c.NumeroSite = a.BaseXi->XiSite()->NumeroSitePrincipal();
        const uint32_t second = cours.CreerArticle(c);
        // A course is its own father: taken out of the table directly, as the file is written from it.
        ASSERT_TRUE(cours.Retirer(premier));
        ecrit = cours.GetArticleExistant(second)->Contenu();
        EXPECT_EQ(ecrit.NumeroCoursPere, second);

        TypeAnnulationCours annulation{0, second, cacManuelle, 0, {}};
        annulation.DomaineAnnulation.AjouterIntervalle(5, 6);
        const uint32_t n = AnnulationsEssai(a).CreerArticle(annulation);
        annulationEcrite = AnnulationsEssai(a).GetArticleExistant(n)->Contenu();
        a.Enregistrer();
    }
    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(nom).get()), u"nil");

    const uint32_t cours = CoursEssai(b).NumeroDeIdent(ecrit.Ident);
    ASSERT_NE(cours, 0u);
    const TypeCours lu = CoursEssai(b).GetArticleExistant(cours)->Contenu();
    EXPECT_EQ(lu.Place, 7u);
    EXPECT_EQ(lu.Periode, SemaineQ);
    EXPECT_TRUE(lu.DomaineCours == ecrit.DomaineCours);
    EXPECT_TRUE(lu.DomaineAppel == ecrit.DomaineAppel);
    EXPECT_TRUE(lu.InfosCours == ecrit.InfosCours);
    EXPECT_EQ(double(lu.DerniereModif), double(ecrit.DerniereModif));
    EXPECT_TRUE(lu.CoEnseignement);
    EXPECT_TRUE(lu.VerrouJaune);
    EXPECT_EQ(lu.ImpressionSeancesProfs, TISP_Parties);
    EXPECT_EQ(lu.IdentTlx, 99u);
    EXPECT_EQ(lu.NumeroCoursPere, cours);
    EXPECT_NE(cours, ecrit.NumeroCoursPere); // renumbered: the reference followed the ident
    EXPECT_EQ(lu.NumeroSite, b.BaseXi->XiSite()->NumeroSitePrincipal());
    EXPECT_EQ(lu.NumeroMatiere, b.BaseXi->XiMatiere()->NumeroMatiereVide());
    EXPECT_EQ(lu.NumeroModalite, b.BaseXi->XiModalite()->NumeroModaliteCG());
    EXPECT_EQ(lu.NumeroAlternance, b.BaseXi->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide));
    EXPECT_EQ(lu.NumeroPonderation, b.BaseXi->XiPonderation()->NumeroPonderationStandard());
    EXPECT_GE(CoursEssai(b).IdentifiantCoursMax(), 41u);

    const TypeAnnulationCours annulation = AnnulationsEssai(b).GetArticleExistant(
        AnnulationsEssai(b).NumeroDeIdent(annulationEcrite.Ident))->Contenu();
    EXPECT_EQ(annulation.NumeroCours, cours);
    EXPECT_EQ(annulation.GenreCauseAnnulation, cacManuelle);
    EXPECT_TRUE(annulation.DomaineAnnulation == annulationEcrite.DomaineAnnulation);

    const uint32_t etiquette = EtiquettesEssai(b).NumeroDeIdent(etiquetteEcrite.Ident);
    ASSERT_NE(etiquette, 0u);
    const TypeEtiquetteCours e = EtiquettesEssai(b).GetArticleExistant(etiquette)->Contenu();
    EXPECT_EQ(e.Raison, u"Voyage");
    EXPECT_EQ(e.Code, u"SO");
    EXPECT_EQ(e.Libelles[Professeur], u"Sortie scolaire");
    EXPECT_EQ(e.Libelles[PartieDivision], u"Partie en sortie");
    EXPECT_EQ(e.OrigineCreation, OCEC_Utilisateur);
    EXPECT_EQ(EtiquettesEssai(b).NombreArticles(), TXiEtiquetteCours::NombreEtiquettesPredefinies + 1);
}

// Reading a base file recomputes each course's derived flags: a normal course whose alternation
// is the one its weeks give is automatic, one of another alternation is not, a cancelled course
// is neither automatic nor in the domain, whatever the flags held when the file was written.
TEST(NetTablesCours, ReadingABaseRecomputesTheCoursesDerivedFlags) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("drapeaux.tlx");
    uint32_t juste = 0, autre = 0, annule = 0;
    {
        TCoupleBrvEssai a;
        a.Creer(nom);
        TXiCours& cours = CoursEssai(a);
        const auto creer = [&](TypeStatutCours AStatut, bool AAlternanceCalculee, bool AFlags) {
            TypeCours c;
            cours.RemplirArticleDefaut(c);
            c.StatutCours = AStatut;
            c.Etat = Pose;
            c.DomaineCours.AjouterIntervalle(1, 52);
            c.DomainePotentiel.AjouterIntervalle(1, 52);
            const uint32_t calculee = a.BaseXi->RequetesAlternance()->AlternanceDuCours(c);
            EXPECT_NE(calculee, 0u);
            c.NumeroAlternance = calculee;
            if (!AAlternanceCalculee)
                for (uint32_t n : *a.BaseXi->XiAlternance())
                    if (n != calculee) {
                        c.NumeroAlternance = n;
                        break;
                    }
            EXPECT_EQ(c.NumeroAlternance == calculee, AAlternanceCalculee);
            c.AlternanceAutomatique = AFlags;
            c.DansDomaine = AFlags;
            return cours.IdentDeNumero(cours.CreerArticle(c));
        };
        juste = creer(EnseignementNormal, true, false);
        autre = creer(EnseignementNormal, false, true);
        annule = creer(EnseignementAnnule, true, true);
        a.Enregistrer();
    }
    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(nom).get()), u"nil");
    const auto lu = [&](uint32_t AIdent) {
        return CoursEssai(b).GetArticleExistant(CoursEssai(b).NumeroDeIdent(AIdent))->Contenu();
    };
    EXPECT_TRUE(lu(juste).AlternanceAutomatique);
    EXPECT_TRUE(lu(juste).DansDomaine);
    EXPECT_FALSE(lu(autre).AlternanceAutomatique);
    EXPECT_TRUE(lu(autre).DansDomaine);
    EXPECT_FALSE(lu(annule).AlternanceAutomatique);
    EXPECT_FALSE(lu(annule).DansDomaine);
}

// Every new base holds the 17 predefined labels; a base read while only looking finds them and
// makes nothing.
TEST(NetTablesCours, ANewBaseHoldsThePredefinedLabels) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("etiquettes.tlx");
    {
        TCoupleBrvEssai a;
        a.Creer(nom);
        ASSERT_EQ(EtiquettesEssai(a).NombreArticles(), TXiEtiquetteCours::NombreEtiquettesPredefinies);
        const TypeEtiquetteCours remplacement =
            EtiquettesEssai(a).GetArticleExistant(EtiquettesEssai(a).GetNumeroStd(OCEC_Pre_Remplacement))->Contenu();
        EXPECT_EQ(remplacement.Raison, u"Remplacement");
        EXPECT_EQ(remplacement.Code, u"RP");
        EXPECT_EQ(remplacement.Libelles[Classe], u"Remplacement");
        EXPECT_FALSE(EtiquettesEssai(a).EstSupprimable(EtiquettesEssai(a).GetNumeroStd(OCEC_Pre_ChangementSalle)));
    }
    TCoupleBrvEssai b;
    b.Lire(nom);
    EXPECT_EQ(EtiquettesEssai(b).NombreArticles(), TXiEtiquetteCours::NombreEtiquettesPredefinies);
    EXPECT_NE(EtiquettesEssai(b).GetNumeroStd(OCEC_Pre_Annule), 0u);
    EtiquettesEssai(b).Vider();
    b.BaseXi->CreerArticlesInitiaux(nullptr, true);
    EXPECT_EQ(EtiquettesEssai(b).NombreArticles(), 0u);
}

// A predefined label renamed by its user keeps its name when the base is read again, whether
// the name is in the saved file or in its journal, and once the reloaded base has saved it.
TEST(NetTablesCours, RenamedPredefinedLabelsKeepTheirNamesWhenTheBaseIsReadAgain) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("etiquettes.tlx");
    struct Cas {
        TypeOrigineCreationEtiquetteCours Origine;
        const char16_t* Raison;
    };
    const Cas cas[] = {{OCEC_Pre_AbsProfMotifAdmn, u"Absence administrative"},
                       {OCEC_Pre_Remplacement, u"Suppléance"}};
    auto renommer = [](TCoupleBrvEssai& ABase, const Cas& ACas) {
        TXiEtiquetteCours& etiquettes = EtiquettesEssai(ABase);
        const uint32_t numero = etiquettes.GetNumeroStd(ACas.Origine);
        TypeEtiquetteCours e = etiquettes.GetArticleExistant(numero)->Contenu();
        e.Raison = ACas.Raison;
        EXPECT_TRUE(etiquettes.ModifierArticle(numero, e));
    };
    {
        TCoupleBrvEssai a;
        a.Creer(nom);
        renommer(a, cas[0]);
        a.Enregistrer();
        renommer(a, cas[1]); // in the journal only
    }
    auto verifier = [&](TCoupleBrvEssai& ABase) {
        TXiEtiquetteCours& etiquettes = EtiquettesEssai(ABase);
        EXPECT_EQ(etiquettes.NombreArticles(), TXiEtiquetteCours::NombreEtiquettesPredefinies);
        for (const Cas& k : cas) {
            const uint32_t numero = etiquettes.GetNumeroStd(k.Origine);
            EXPECT_EQ(etiquettes.GetRaison(numero), k.Raison);
            EXPECT_FALSE(etiquettes.EstSupprimable(numero));
        }
        EXPECT_EQ(etiquettes.GetRaisonStd(OCEC_Pre_Annule), u"Annulation de séance");
    };
    {
        SCOPED_TRACE("file and journal");
        TCoupleBrvEssai b;
        b.Lire(nom);
        verifier(b);
        b.Enregistrer();
    }
    SCOPED_TRACE("the file the reloaded base saved");
    TCoupleBrvEssai c;
    c.Lire(nom);
    verifier(c);
}

// A child course keeps the father it was read with while the families name none; any other
// course is its own father.
TEST(NetTablesCours, ReadCoursesTakeTheirFather) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_BRIVEL, {22, 0, 0, 0});
    c.BaseXi->CreerArticlesInitiaux(nullptr, false);
    TNetXi* net = c.Net->GetNetTableParNom(u"COURS");
    ASSERT_NE(net, nullptr);
    // A course of the table's defaults, as the current layout writes it.
    auto cours = [&](uint32_t AIdent, TypeParenteCours AParente, uint32_t AIdentifiant) {
        TypeCours ligne;
        CoursEssai(c).RemplirArticleDefaut(ligne);
        ligne.Ident = AIdent;
        ligne.Parente = AParente;
        ligne.IdentifiantCours = AIdentifiant;
        TMemoryStream flux;
        TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false);
        net->EcrireArticleDepuisRecord(&ligne, &f);
        return net_essai::Contenu(flux);
    };
    const TBytes simple = cours(5, CoursSimple, 12), fils = cours(6, CoursFils, 30);
    EXPECT_EQ(Arbre(LireSection(c, u"COURS", Section({simple, fils}, true)).get()), u"nil");
    const uint32_t n5 = CoursEssai(c).NumeroDeIdent(5), n6 = CoursEssai(c).NumeroDeIdent(6);
    EXPECT_EQ(CoursEssai(c).GetNumeroCoursPere(n5), n5);
    EXPECT_EQ(CoursEssai(c).GetNumeroCoursPere(n6), 0u);
    EXPECT_EQ(CoursEssai(c).IdentifiantCoursMax(), 30u);
}

// A record of an older layout as the record serialiser lays it.
// The ident of a course of the table's defaults, created in a base with its initial rows.
uint32_t CoursExistantEssai(TCoupleBrvEssai& C) {
    TypeCours ligne;
    CoursEssai(C).RemplirArticleDefaut(ligne);
    return CoursEssai(C).IdentDeNumero(CoursEssai(C).CreerArticle(ligne));
}

// Older courses: this product's before 16 (no canaries) and before 20 by field name, the marks
// product's before 20 with its old status.
TEST(NetTablesCours, OlderCoursesAreRead) {
    {
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_TLX, {15, 0, 0, 0});
        c.BaseXi->CreerArticlesInitiaux(nullptr, false);
        TypeCours modele;
        CoursEssai(c).RemplirArticleDefaut(modele);
        TypeNetCoursTlxAvant1600 ancien{};
        ancien.Ident = 8;
        ancien.StatutCours = ConseilDeClasse;
        ancien.Place = 4;
        ancien.Duree = 3;
        ancien.Parente = CoursPere;
        ancien.IdentifiantCours = 77;
        ancien.IdentMatiere = c.BaseXi->XiMatiere()->IdentDeNumero(modele.NumeroMatiere);
        ancien.IdentPonderation = c.BaseXi->XiPonderation()->IdentDeNumero(modele.NumeroPonderation);
        ancien.IdentAlternance = c.BaseXi->XiAlternance()->IdentDeNumero(modele.NumeroAlternance);
        ancien.IdentModalite = c.BaseXi->XiModalite()->IdentDeNumero(modele.NumeroModalite);
        ancien.IdentPresident = 3;
        ancien.CoEnseignement = true;
        EXPECT_EQ(Arbre(LireSection(c, u"COURS", Section({stockes_essai::OctetsEnregistrement(ancien)}, false)).get()), u"nil");
        const uint32_t n = CoursEssai(c).NumeroDeIdent(8);
        const TypeCours lu = CoursEssai(c).GetArticleExistant(n)->Contenu();
        EXPECT_EQ(lu.StatutCours, ConseilDeClasse);
        EXPECT_EQ(lu.Place, 4u);
        EXPECT_EQ(lu.Parente, CoursPere);
        EXPECT_EQ(lu.NumeroCoursPere, n);
        EXPECT_TRUE(lu.CoEnseignement);
        EXPECT_FALSE(lu.VerrouJaune);
        EXPECT_EQ(lu.IdentTlx, 0u);
        EXPECT_EQ(CoursEssai(c).IdentifiantCoursMax(), 77u);
    }
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_VARENTA, {11, 0, 0, 0});
    c.BaseXi->CreerArticlesInitiaux(ClassOf<TXiMatiere>(), false);
    const uint32_t matiere = c.BaseXi->XiMatiere()->IdentDeNumero(c.BaseXi->XiMatiere()->NumeroMatiereVide());
    auto cours = [&](uint32_t AIdent, TypeOldStatutCours AStatut, uint32_t AClasse) {
        Octets o;
        o.U32(AIdent).U32(500 + AIdent).U32(matiere).U32(AClasse).U32(0).U32(9).U32(2).U8(SemaineB);
        o.U64(TypeDomaine::BitsIntervalle(1, 10));
        ChaineCourte(o, 30, "S12");
        o.U64(TypeDomaine::BitsIntervalle(2, 3)).U8(AStatut).U64(0);
        return TBytes(o);
    };
    EXPECT_EQ(Arbre(LireSection(c, u"COURS",
                                Section({cours(1, CoursAnnule, 0), cours(2, CoursPermanence, 0),
                                         cours(3, CoursNormal, 0)},
                                        true))
                        .get()),
              u"nil");
    const TypeCours annule = CoursEssai(c).GetArticleExistant(CoursEssai(c).NumeroDeIdent(1))->Contenu();
    EXPECT_EQ(annule.StatutCours, EnseignementAnnule);
    EXPECT_EQ(annule.IdentTlx, 501u);
    EXPECT_EQ(annule.Etat, Pose);
    EXPECT_EQ(annule.Periode, SemaineB);
    EXPECT_EQ(annule.DomainePotentiel.Bits(), TypeDomaine::BitsIntervalle(1, 10));
    EXPECT_EQ(annule.DomaineAppel.Bits(), TypeDomaine::BitsIntervalle(2, 3));
    EXPECT_EQ(CoursEssai(c).GetStatutCours(CoursEssai(c).NumeroDeIdent(2)), EnseignementPermanence);
    EXPECT_EQ(CoursEssai(c).GetStatutCours(CoursEssai(c).NumeroDeIdent(3)), EnseignementNormal);
    // The alternations and modalities these courses need were made before them.
    EXPECT_NE(c.BaseXi->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide), 0u);

    // A class that is no class is reported; the course is still read.
    EXPECT_NE(Arbre(LireSection(c, u"COURS", Section({cours(4, CoursNormal, 999)}, true)).get()), u"nil");
    EXPECT_NE(CoursEssai(c).NumeroDeIdent(4), 0u);
}

// The older cancellations: the cause kinds of this product before 20, and the signed cause of
// both products' layouts before that.
TEST(NetTablesCours, OlderCancellationsUnfoldTheirCause) {
    struct Cas {
        const char* Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        int32_t Cause; // the signed cause, or the kind for this product before 20
        TypeCauseAnnulationCours Attendue;
        bool Erreur; // an absence that does not exist
    };
    const Cas cas[] = {
        {"manual", PVQ_TLX, {15, 0, 0, 0}, 0, cacManuelle, false},
        {"make room", PVQ_TLX, {15, 0, 0, 0}, -1, cacPourFairePlace, false},
        {"temporary", PVQ_TLX, {15, 0, 0, 0}, -2, cacTemporaire, false},
        {"unknown code", PVQ_TLX, {15, 0, 0, 0}, -7, cacAbsence, false},
        {"absence", PVQ_TLX, {15, 0, 0, 0}, 44, cacAbsence, true},
        {"council", PVQ_VARENTA, {11, 0, 0, 0}, -3, cacManuelle, false},
        {"make room", PVQ_VARENTA, {11, 0, 0, 0}, -1, cacPourFairePlace, false},
        {"kind temporary", PVQ_TLX, {17, 0, 0, 0}, gcaTemporaire, cacTemporaire, false},
        {"kind make room", PVQ_TLX, {17, 0, 0, 0}, gcaPourFairePlace, cacPourFairePlace, false},
        {"kind manual", PVQ_TLX, {17, 0, 0, 0}, gcaManuelle, cacManuelle, false},
        {"kind absence", PVQ_TLX, {17, 0, 0, 0}, gcaAbsence, cacAbsence, true},
        {"kind beyond", PVQ_TLX, {17, 0, 0, 0}, 9, cacTemporaire, false},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        c.BaseXi->CreerArticlesInitiaux(nullptr, false);
        const uint32_t cours = CoursExistantEssai(c);
        Octets o;
        o.U32(6).U32(cours);
        if (k.Version < TypeVersion({16}) || k.Produit == PVQ_VARENTA)
            o.I32(k.Cause);
        else
            o.U8(uint8_t(k.Cause)).U32(44);
        o.U64(TypeDomaine::BitsIntervalle(3, 5));
        const bool canaris = !(k.Produit == PVQ_TLX && k.Version < TypeVersion({16}));
        const String erreurs = Arbre(LireSection(c, u"ANNULATIONCOURS", Section({o}, canaris)).get());
        EXPECT_EQ(erreurs != u"nil", k.Erreur) << ToUtf8(erreurs);
        const TypeAnnulationCours lue =
            AnnulationsEssai(c).GetArticleExistant(AnnulationsEssai(c).NumeroDeIdent(6))->Contenu();
        EXPECT_EQ(lue.GenreCauseAnnulation, k.Attendue);
        EXPECT_EQ(lue.NumeroCauseAnnulation, 0u);
        EXPECT_EQ(lue.NumeroCours, CoursEssai(c).NumeroDeIdent(cours));
        EXPECT_EQ(lue.DomaineAnnulation.Bits(), TypeDomaine::BitsIntervalle(3, 5));
    }
}

// A council's cancellation of a marks-product base before 20: once the whole base is read, its
// course carries the council's label on each of the cancellation's weeks that had none; a week
// already labelled keeps its label, and a course the base does not hold gets nothing.
TEST(NetTablesCours, AnOldCouncilsCancellationLabelsItsCourseOnceTheBaseIsRead) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_VARENTA, {11, 0, 0, 0});
    c.BaseXi->CreerArticlesInitiaux(nullptr, false);
    const uint32_t identCours = CoursExistantEssai(c);
    const uint32_t cours = CoursEssai(c).NumeroDeIdent(identCours);
    TXiRelationCoursEtiquette& liens = *c.BaseXi->XiRelationCoursEtiquette();
    const uint32_t conseil = EtiquettesEssai(c).GetNumeroStd(OCEC_Pre_AnnuleParConseil);
    const uint32_t annule = EtiquettesEssai(c).GetNumeroStd(OCEC_Pre_Annule);
    ASSERT_NE(conseil, 0u);
    TypeRelationCoursEtiquette deja{0, cours, annule, 4};
    liens.CreerArticle(deja);
    auto annulation = [](uint32_t AIdent, uint32_t ACours, int32_t ACause) {
        Octets o;
        o.U32(AIdent).U32(ACours).I32(ACause).U64(TypeDomaine::BitsIntervalle(3, 5));
        return o;
    };
    // The course of the second is unknown: reported by the read, labelled by nobody.
    LireSection(
        c, u"ANNULATIONCOURS",
        Section({annulation(6, identCours, -3), annulation(7, 999, -3), annulation(8, identCours, 0)}, true));
    EXPECT_EQ(liens.NombreArticles(), 1u) << "nothing before the whole base is read";
    ComPtr<IResultat> apres;
    c.Net->DictionnaireConvertisseurs()->TraiterPostLecture(apres);
    EXPECT_EQ(Arbre(apres.get()), u"nil");
    EXPECT_EQ(liens.EtiquetteDuCoursEnSemaine(cours, 3), conseil);
    EXPECT_EQ(liens.EtiquetteDuCoursEnSemaine(cours, 4), annule);
    EXPECT_EQ(liens.EtiquetteDuCoursEnSemaine(cours, 5), conseil);
    EXPECT_EQ(liens.EtiquetteDuCoursEnSemaine(cours, 6), 0u);
    EXPECT_EQ(liens.NombreArticles(), 3u);
    // Later bases of that product keep no such converter.
    TCoupleBrvEssai vingt;
    VersionEssai(vingt, PVQ_VARENTA, {20, 0, 0, 0});
    EXPECT_FALSE(vingt.Net->DictionnaireConvertisseurs()->ContainsKey(
        TConvertisseurEtiquettesConseilsVRTAvantBrivel::Nom));
}

// The older labels: an old predefined text takes its origin, a reason in other capitals too,
// any other text is a user label.
TEST(NetTablesCours, OlderLabelsAreMatchedToThePredefinedOnes) {
    struct Cas {
        const char* Texte;
        TypeOrigineCreationEtiquetteCours Origine;
        const char16_t* Raison;
        const char16_t* Code;
        const char16_t* Professeur;
    };
    const Cas cas[] = {
        {"Absence", OCEC_Utilisateur, u"Absence", u"AX", u"Absence"},
        {"Maintenu", OCEC_Pre_Maintenu, u"Maintien de séance", u"MN", u"Cours maintenu"},
        {"remplacement", OCEC_Pre_Remplacement, u"Remplacement", u"RP", u"Remplacement"},
        {"Sortie", OCEC_Utilisateur, u"Sortie", u"AX", u"Sortie"},
    };
    uint32_t ident = 0;
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Texte);
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_TLX, {15, 0, 0, 0});
        Octets o;
        o.U32(++ident);
        ChaineCourte(o, 2, "AX");
        ChaineCourte(o, 40, k.Texte);
        EXPECT_EQ(Arbre(LireSection(c, u"ETIQUETTECOURS", Section({o}, false)).get()), u"nil");
        const TypeEtiquetteCours lue =
            EtiquettesEssai(c).GetArticleExistant(EtiquettesEssai(c).NumeroDeIdent(ident))->Contenu();
        EXPECT_EQ(lue.OrigineCreation, k.Origine);
        EXPECT_EQ(lue.Raison, k.Raison);
        EXPECT_EQ(lue.Code, k.Code);
        EXPECT_EQ(lue.Libelles[Professeur], k.Professeur);
        EXPECT_EQ(lue.Libelles[Groupe], FromUtf8(k.Texte)); // the groups' text stays the old one
    }

    // A length word above the capacity: cut to it, the article's error, the next article read.
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_TLX, {15, 0, 0, 0});
    Octets longue, suivante;
    longue.U32(1);
    ChaineCourte(longue, 2, "AX");
    ChaineCourte(longue, 40, std::string(40, 'y'), 900);
    suivante.U32(2);
    ChaineCourte(suivante, 2, "SO");
    ChaineCourte(suivante, 40, "Sortie");
    EXPECT_EQ(Arbre(LireSection(c, u"ETIQUETTECOURS", Section({longue, suivante}, false)).get()),
              u"LireDonnee ETIQUETTECOURS : Erreur chargement{LireArticle ETIQUETTECOURS : Erreur de convertion{Une "
              u"chaîne courte de taille 900 ne peut être traitée en tant que TypeChaineCourte40}}");
    EXPECT_EQ(EtiquettesEssai(c).GetArticleExistant(EtiquettesEssai(c).NumeroDeIdent(1))->Contenu().Raison,
              String(40, u'y'));
    EXPECT_NE(EtiquettesEssai(c).NumeroDeIdent(2), 0u);
}

// Records cut short, counts beyond the articles, string lengths beyond the bytes: the read
// fails, without reading or allocating past the section.
TEST(NetTablesCours, BrokenSectionsFailTheRead) {
    Octets etiquette;
    etiquette.U32(1).U32(0).Chaine("Sortie").Chaine("SO");
    for (int i = 0; i < 5; ++i) etiquette.Chaine("x");
    Octets etiquetteGeante;
    etiquetteGeante.U32(1).U32(0).I32(0x7FFFFFF0).Texte("Sortie");
    Octets ancienne;
    ancienne.U32(1);
    ChaineCourte(ancienne, 2, "AB");
    ChaineCourte(ancienne, 40, "Absence");
    Octets annulation;
    annulation.U32(1).U32(1).I32(0).U64(0);
    Octets coursVRT;
    coursVRT.U32(1).U32(0).U32(1).U32(0).U32(0).U32(0).U32(1).U8(0).U64(0);
    ChaineCourte(coursVRT, 30, "S1");
    coursVRT.U64(0).U8(0).U64(0);
    auto tronque = [](const Octets& O, size_t N) { return TBytes(O.B.begin(), O.B.end() - N); };
    Octets coursTlx15, coursTlx19, annulationTlx19;
    coursTlx15.Bloc(stockes_essai::OctetsEnregistrement(TypeNetCoursTlxAvant1600{}));
    coursTlx19.Bloc(stockes_essai::OctetsEnregistrement(TypeNetCoursAvantBrivel{}));
    annulationTlx19.U32(1).U32(1).U8(gcaManuelle).U32(0).U64(0);
    struct Cas {
        const char* Nom;
        const char16_t* Table;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        TBytes Contenu;
    };
    const Cas cas[] = {
        {"label cut short", u"ETIQUETTECOURS", PVQ_BRIVEL, {22, 0, 0, 0}, Section({tronque(etiquette, 1)}, true)},
        {"label count beyond", u"ETIQUETTECOURS", PVQ_BRIVEL, {22, 0, 0, 0}, Section({etiquette}, true, 1000000)},
        {"label string beyond", u"ETIQUETTECOURS", PVQ_BRIVEL, {22, 0, 0, 0}, Section({etiquetteGeante}, true)},
        {"old label cut short", u"ETIQUETTECOURS", PVQ_TLX, {15, 0, 0, 0}, Section({tronque(ancienne, 3)}, false)},
        {"old label count beyond", u"ETIQUETTECOURS", PVQ_TLX, {15, 0, 0, 0},
         Section({ancienne}, false, 0x7FFFFFFF)},
        {"old cancellation cut short", u"ANNULATIONCOURS", PVQ_TLX, {15, 0, 0, 0},
         Section({tronque(annulation, 2)}, false)},
        {"old cancellation count beyond", u"ANNULATIONCOURS", PVQ_VARENTA, {11, 0, 0, 0},
         Section({annulation}, true, 1000000)},
        {"marks course cut short", u"COURS", PVQ_VARENTA, {11, 0, 0, 0}, Section({tronque(coursVRT, 5)}, true)},
        {"marks course count beyond", u"COURS", PVQ_VARENTA, {11, 0, 0, 0}, Section({coursVRT}, true, 1000000)},
        {"course header cut short", u"COURS", PVQ_BRIVEL, {22, 0, 0, 0}, TBytes{1, 0, 0}},
        {"course before 16 cut short", u"COURS", PVQ_TLX, {15, 0, 0, 0}, Section({tronque(coursTlx15, 1)}, false)},
        {"course before 16 count beyond", u"COURS", PVQ_TLX, {15, 0, 0, 0},
         Section({coursTlx15}, false, 0x7FFFFFFF)},
        {"course before 20 cut short", u"COURS", PVQ_TLX, {19, 0, 0, 0}, Section({tronque(coursTlx19, 1)}, true)},
        {"cancellation before 20 cut short", u"ANNULATIONCOURS", PVQ_TLX, {19, 0, 0, 0},
         Section({tronque(annulationTlx19, 1)}, true)},
        {"cancellation before 20 count beyond", u"ANNULATIONCOURS", PVQ_TLX, {19, 0, 0, 0},
         Section({annulationTlx19}, true, 1000000)},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        EXPECT_THROW(LireSection(c, k.Table, k.Contenu), EExceptionNet);
    }
}

// Bases of the marks product before 22: after the read a course with two teachers is in
// co-teaching, and once the cancellations and the course resources are read a normal course
// runs over the year, its missing weeks cancelled, unless the family's option keeps the old
// domains.
TEST(NetTablesCours, MarksBasesBefore22TakeCoTeachingAndTheYearsWeeks) {
    for (bool garderAnciens : {false, true}) {
        SCOPED_TRACE(garderAnciens ? "old domains kept" : "converted");
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_VARENTA, {21, 0, 0, 0});
        c.BaseXi->CreerArticlesInitiaux(nullptr, false);
        TDictionnaireConvertisseurs& dictionnaire = *c.Net->DictionnaireConvertisseurs();
        TXiCours& cours = CoursEssai(c);
        TXiRelationCoursRessource& relations = *c.BaseXi->XiRelationCoursRessource();
        auto creer = [&](TypeStatutCours AStatut, uint32_t ADebut, uint32_t AFin) {
            TypeCours ligne;
            cours.RemplirArticleDefaut(ligne);
            ligne.StatutCours = AStatut;
            ligne.DomaineCours.AjouterIntervalle(ADebut, AFin);
            ligne.DomainePotentiel = ligne.DomaineCours;
            return cours.CreerArticle(ligne);
        };
        uint32_t identRelation = 500;
        auto professeur = [&](uint32_t ACours, uint32_t AProfesseur) {
            TypeRelationCoursRessource r{};
            r.NumeroCours = ACours;
            r.NumeroRessource = AProfesseur;
            r.GenreRessource = Professeur;
            r.DomaineRelation.AjouterIntervalle(1, 10);
            r.Ident = ++identRelation;
            return relations.CreerArticleSansControle(r);
        };
        const uint32_t normal = creer(EnseignementNormal, 1, 10);
        const uint32_t permanence = creer(EnseignementPermanence, 3, 4);
        const uint32_t seul = creer(EnseignementNormal, 1, 52);
        TXiProfesseur& profs = *c.BaseXi->XiProfesseur();
        const uint32_t relationNormal = professeur(normal, profs.NumeroProfesseurReserve());
        professeur(normal, profs.NumeroProfesseurNonDesigne());
        professeur(seul, profs.NumeroProfesseurReserve());

        ComPtr<IConvertisseurPostLecture> coEnseignement = SupportsObjet<IConvertisseurPostLecture>(
            dictionnaire.Get(TConvertisseurMAJCoEnseignementCoursAvantVRT22::Nom));
        ComPtr<IConvertisseurPostTable> domaine = SupportsObjet<IConvertisseurPostTable>(
            dictionnaire.Get(TConvertisseurDomaineCoursAvantVRT22::Nom));
        ASSERT_TRUE(coEnseignement);
        ASSERT_TRUE(domaine);
        ComPtr<IResultat> resultat;
        coEnseignement->TraiterPostLecture(resultat);
        EXPECT_TRUE(cours.GetArticleExistant(normal)->Contenu().CoEnseignement);
        EXPECT_FALSE(cours.GetArticleExistant(seul)->Contenu().CoEnseignement);

        OptionsBrivel().LireOldDomaineCoursVarenta = garderAnciens;
        domaine->TraiterPostTable(ClassOf<TXiAnnulationCours>());
        EXPECT_EQ(AnnulationsEssai(c).NombreArticles(), 0u); // waits for the second table
        domaine->TraiterPostTable(ClassOf<TXiRelationCoursRessource>());
        OptionsBrivel().LireOldDomaineCoursVarenta = false;

        const TypeDomaine annee = ParametresDeClasse<TParametresAnnee>(c.BaseXi.get())->DomaineAnnee();
        TypeDomaine dix;
        dix.AjouterIntervalle(1, 10);
        const TypeCours lu = cours.GetArticleExistant(normal)->Contenu();
        const TypeRelationCoursRessource relation = relations.GetArticleExistant(relationNormal)->Contenu();
        if (garderAnciens) {
            EXPECT_TRUE(lu.DomaineCours == dix);
            EXPECT_EQ(AnnulationsEssai(c).NombreArticles(), 0u);
            EXPECT_TRUE(relation.DomaineRelation == dix);
            continue;
        }
        EXPECT_TRUE(lu.DomaineCours == annee);
        EXPECT_TRUE(lu.DomainePotentiel == CDomainePlein);
        EXPECT_EQ(lu.Periode, SemaineAB);
        EXPECT_TRUE(relation.DomaineRelation == CDomainePlein);
        TypeDomaine quatre;
        quatre.AjouterIntervalle(3, 4);
        EXPECT_TRUE(cours.GetArticleExistant(permanence)->Contenu().DomainePotentiel == quatre);
        // The weeks of the year the course lacked: one cancellation of the marks product's cause.
        ASSERT_EQ(AnnulationsEssai(c).NombreArticles(), annee - dix == TypeDomaine{} ? 0u : 1u);
        for (uint32_t n : AnnulationsEssai(c)) {
            const TypeAnnulationCours a = AnnulationsEssai(c).GetArticleExistant(n)->Contenu();
            EXPECT_EQ(a.NumeroCours, normal);
            EXPECT_EQ(a.GenreCauseAnnulation, cacVarenta);
            EXPECT_TRUE(a.DomaineAnnulation == annee - dix);
        }
    }
    // Not for later bases.
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_VARENTA, {22, 0, 0, 0});
    EXPECT_FALSE(c.Net->DictionnaireConvertisseurs()->ContainsKey(TConvertisseurMAJCoEnseignementCoursAvantVRT22::Nom));
    EXPECT_FALSE(c.Net->DictionnaireConvertisseurs()->ContainsKey(TConvertisseurDomaineCoursAvantVRT22::Nom));
}

} // namespace
