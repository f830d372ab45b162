// The stored marks and comments: every table filled and read back by ident through a real file
// and written again byte for byte, the exact bytes of the mentions and of a comment's trend,
// references that must or may be missing, the layouts of older bases and what they make of
// their records, broken older records.

#include "data/persistence/SerialiseurParametre.h"
#include "storedtables/tables/NetTableBrv_Appreciations.h"
#include "storedtables/tables/NetTableBrv_Bulletin.h"
#include "storedtables/tables/NetTableBrv_Notes.h"
#include "storedtables/tables/NetTableBrv_PeriodeNotation.h"
#include "storedtables/tables/NetTableBrv_PrecisionDroit.h"
#include "storedtables/tests/BasesNotationEssai.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/LecteursAnciensCassesEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_AutorisationProfesseur.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/references/TableBrv_RegimeSortie.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"
#include "tables/timetable/TableBrv_Service.h"
#include "tables/timetable/TableBrv_Simulation.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

template <class X>
auto LuNotes(X& ATable, uint32_t AIdent) {
    const uint32_t numero = ATable.NumeroDeIdent(AIdent);
    if (numero == 0) throw Exception(u"Ident absent");
    return ATable.GetArticleExistant(numero)->Contenu();
}

using notation_essai::ClasseNotes;
using liens_essai::EleveLiens;
using liens_essai::MatiereLiens;

} // namespace

// Every table filled, rows deleted first so that idents and numbers part; read back by ident
// (references included) and written again byte for byte.
TEST(NetTablesNotes, MarksAndCommentsRoundTripThroughAFileByIdent) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("notes.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;

    const notation_essai::TypeNotesEssai n = notation_essai::RemplirNotesEssai(A);
    TXiPeriodeNotation& periodes = *A.XiPeriodeNotation();
    const uint32_t lycee = n.Lycee, trimestriel = n.Trimestriel, detaille = n.Detaille, stage = n.Stage;
    const uint32_t t2 = n.T2, honneur = n.Honneur, eva = n.Eva, classe = n.Classe;
    const uint32_t service = n.Service, essai = n.Essai, scientifique = n.Scientifique, coefClasse = n.CoefClasse;
    const uint32_t coefSimulation = n.CoefSimulation, controle = n.Controle, noteEva = n.NoteEva, masqueEva = n.MasqueEva;
    const uint32_t groupe = n.Groupe, noteExamen = n.NoteExamen, deEva = n.DeEva, deLaClasse = n.DeLaClasse;
    const uint32_t niveau = n.Niveau, passage = n.Passage, bavardages = n.Bavardages, prof = n.Prof;
    const uint32_t observee = n.Observee, parLAdministration = n.ParLAdministration;
    a.Enregistrer();
    const TBytes premier = LireFichierCatalogueEssai(nom);
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, premier);

    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TBaseXiBrvEssai& B = *b.BaseXi;
    auto numero = [&](TXiClientServeur_* AAvant, TXiClientServeur_* AApres, uint32_t ANumero) {
        return AApres->NumeroDeIdent(AAvant->IdentDeNumero(ANumero));
    };
    const uint32_t classeB = numero(A.XiClasse(), B.XiClasse(), classe);
    const uint32_t serviceB = numero(A.XiService(), B.XiService(), service);
    const uint32_t t2B = numero(A.XiPeriodeNotation(), B.XiPeriodeNotation(), t2);
    const uint32_t evaB = numero(A.XiEleve(), B.XiEleve(), eva);
    const uint32_t lyceeB = numero(A.Entetes, B.Entetes, lycee);

    const TypeBulletin bu = LuNotes(*B.XiBulletin(), A.XiBulletin()->IdentDeNumero(trimestriel));
    EXPECT_EQ(bu.Titre, u"Bulletin du <<Période>>");
    EXPECT_EQ(bu.NumeroEntete, lyceeB);
    EXPECT_TRUE(bu.AfficherVilleEtabPrecedent);
    EXPECT_EQ(bu.Appreciations[2].IntituleBulletin, u"Conseil");
    EXPECT_EQ(bu.AppreciationsGenerales[AG_CPE].IntituleBulletin, u"Vie scolaire");
    EXPECT_EQ(bu.EsthetiqueBulletin[BPB_Stages].CouleurFond, 0x00C0C0);
    EXPECT_TRUE(bu.AfficherAppreciationsMDS);
    EXPECT_NE(B.XiBulletin()->NumeroBulletinStandard(), 0u);
    const TypeMaquetteReleve ma = LuNotes(*B.XiMaquetteReleve(), A.XiMaquetteReleve()->IdentDeNumero(detaille));
    EXPECT_EQ(ma.TitreDevoirBareme, u"sur <<BarèmeGénéral>>");
    EXPECT_EQ(ma.NumeroEntete, lyceeB);
    EXPECT_EQ(ma.EsthetiqueReleve[BPR_VieScolaire].CouleurFond, 0x112233);
    // The class keeps its own template.
    EXPECT_EQ(B.XiClasse()->GetArticleExistant(classeB)->Contenu().NumeroMaquetteReleve,
              numero(A.XiMaquetteReleve(), B.XiMaquetteReleve(), detaille));
    const TypePeriodeNotation pe = LuNotes(*B.XiPeriodeNotation(), periodes.IdentDeNumero(stage));
    EXPECT_EQ(pe.Abreviation, u"ST");
    EXPECT_EQ(pe.DateFin, TDateTime(45230));
    EXPECT_EQ(B.XiPeriodeNotation()->GetPeriodeOfficielle(1), t2B);
    EXPECT_EQ(B.XiPeriodeNotation()->PeriodeDOrigine(OCPN_Expl_HorsPeriode), 0u); // no example again
    EXPECT_EQ(LuNotes(*B.XiMention(), A.XiMention()->IdentDeNumero(honneur)).Libelle, u"Tableau d'honneur");
    EXPECT_EQ(B.XiMention()->NombreArticles(), 5u);

    const TypeJeuCoefficient je = LuNotes(*B.XiJeuCoefficient(), A.XiJeuCoefficient()->IdentDeNumero(scientifique));
    EXPECT_EQ(je.NumeroClasse, classeB);
    EXPECT_EQ(je.NumeroPeriodeNotation, t2B);
    const TypeCoefficientGeneral cc =
        LuNotes(*B.XiCoefficientGeneral(), A.XiCoefficientGeneral()->IdentDeNumero(coefClasse));
    EXPECT_EQ(cc.NumeroClasse, classeB);
    EXPECT_EQ(cc.NumeroJeuCoefficient, numero(A.XiJeuCoefficient(), B.XiJeuCoefficient(), scientifique));
    EXPECT_EQ(cc.Coefficient, 3 * 256);
    const TypeCoefficientGeneral cs =
        LuNotes(*B.XiCoefficientGeneral(), A.XiCoefficientGeneral()->IdentDeNumero(coefSimulation));
    EXPECT_EQ(cs.NumeroClasse, 0u);
    EXPECT_EQ(cs.NumeroSimulation, numero(A.XiSimulation(), B.XiSimulation(), essai));

    const TypeDevoir de = LuNotes(*B.XiDevoir(), A.XiDevoir()->IdentDeNumero(controle));
    EXPECT_EQ(de.IdentifiantGUID, A.XiDevoir()->GetArticleExistant(controle)->Contenu().IdentifiantGUID);
    EXPECT_EQ(de.NumeroService, serviceB);
    EXPECT_EQ(de.NatureDevoir, u"Contrôle");
    EXPECT_EQ(de.DateCreation, TDateTime(45209.5));
    EXPECT_TRUE(de.EstExtraitListe); // not stored: as a read makes it
    EXPECT_FALSE(de.EstExtraitPeriode);
    const TypeNoteDEleve no = LuNotes(*B.XiNoteDEleve(), A.XiNoteDEleve()->IdentDeNumero(noteEva));
    EXPECT_EQ(no.NumeroEleve, evaB);
    EXPECT_EQ(no.Note, 15 * 256);
    const TypeMasqueNote mq = LuNotes(*B.XiMasqueNote(), A.XiMasqueNote()->IdentDeNumero(masqueEva));
    EXPECT_EQ(mq.NumeroNoteDEleve, numero(A.XiNoteDEleve(), B.XiNoteDEleve(), noteEva));
    EXPECT_EQ(mq.Masque, 0x0102);
    const TypeNoteExamen ex = LuNotes(*B.XiNoteExamen(), A.XiNoteExamen()->IdentDeNumero(noteExamen));
    EXPECT_EQ(ex.NumeroEleve, evaB);
    EXPECT_EQ(ex.NumeroMetaMatiere, numero(A.XiMetaMatiere(), B.XiMetaMatiere(), groupe));
    EXPECT_EQ(ex.NumeroPeriodeNotation, 0u);
    EXPECT_EQ(ex.Note, 12 * 256);

    const TypeAppreciation ap = LuNotes(*B.XiAppreciation(), A.XiAppreciation()->IdentDeNumero(deEva));
    EXPECT_EQ(ap.NumeroEleve, evaB);
    EXPECT_EQ(ap.NumeroPeriodeNotation, t2B);
    EXPECT_EQ(ap.Evolution, Type_Evolution::Hausse);
    EXPECT_EQ(LuNotes(*B.XiAppreciation(), A.XiAppreciation()->IdentDeNumero(deLaClasse)).NumeroEleve, 0u);
    const TypeAppreciationAnnuelle an =
        LuNotes(*B.XiAppreciationAnnuelle(), A.XiAppreciationAnnuelle()->IdentDeNumero(passage));
    EXPECT_EQ(an.NumeroNiveau, numero(A.XiNiveau(), B.XiNiveau(), niveau));
    EXPECT_TRUE(an.Prioritaire);
    const TypeObservationProfesseurEleve ob =
        LuNotes(*B.XiObservationProfesseurEleve(), A.XiObservationProfesseurEleve()->IdentDeNumero(observee));
    EXPECT_EQ(ob.NumeroIndividu, numero(A.XiProfesseur(), B.XiProfesseur(), prof));
    EXPECT_EQ(ob.NumeroObservation, numero(A.XiObservation(), B.XiObservation(), bavardages));
    EXPECT_EQ(ob.DTVisuWeb, TDateTime(45216));
    EXPECT_EQ(LuNotes(*B.XiObservationProfesseurEleve(),
                      A.XiObservationProfesseurEleve()->IdentDeNumero(parLAdministration))
                  .NumeroIndividu,
              0u);

    b.Enregistrer();
    const TSqueletteEssai s1(premier), s2(LireFichierCatalogueEssai(copie));
    ASSERT_EQ(s2.Noms(), SectionsBaseEssai());
    for (const char16_t* table : cSectionsTablesEssai) EXPECT_EQ(s1.Element(table), s2.Element(table)) << ToUtf8(table);
}

// A new base: the four mentions of an empty table, in their exact bytes; the two predefined
// kinds of observation and the example. A base only looking makes none.
TEST(NetTablesNotes, ANewBaseHoldsTheMentionsAndObservationKinds) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("mentions.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    auto mention = [](Octets& O, uint32_t AIdent, std::string_view ALibelle, uint8_t AOrigine) {
        O.U32(0x69547241).U32(AIdent).Chaine(ALibelle).U8(AOrigine);
    };
    Octets contenu;
    contenu.U32(4).I32(4);
    mention(contenu, 1, "F\xC3\xA9licitations", 1);
    mention(contenu, 2, "Encouragements", 2);
    mention(contenu, 3, "Avertissement de travail", 3);
    mention(contenu, 4, "Avertissement de conduite", 4);
    const TBytes attendu =
        Octets().Chaine("DATA").Chaine("MENTION").Chaine("TNetMention").I32(int32_t(contenu.B.size())).Bloc(contenu);
    EXPECT_EQ(TSqueletteEssai(LireFichierCatalogueEssai(nom)).Element(u"MENTION"), attendu);

    TBaseXiBrvEssai& A = *a.BaseXi;
    TXiObservation& observations = *A.XiObservation();
    EXPECT_EQ(observations.NombreArticles(), 3u);
    const uint32_t carnet = observations.ObservationDOrigine(OCO_Pre_DefautDeCarnet);
    ASSERT_NE(carnet, 0u);
    EXPECT_FALSE(observations.EstModifiable(carnet));
    EXPECT_EQ(observations.GetArticleExistant(observations.ObservationDOrigine(OCO_Pre_ObservationParents))
                  ->Contenu()
                  .GenreObservation,
              OVS_ObservationParent);

    // The predefined kind under another name gets its name back.
    TypeObservation renomme = observations.GetArticleExistant(carnet)->Contenu();
    renomme.Libelle = u"Carnet";
    observations.ModifierArticleSansControle(carnet, renomme);
    A.CreerArticlesInitiaux(ClassOf<TXiObservation>(), false);
    EXPECT_EQ(observations.GetArticleExistant(carnet)->Contenu().Libelle, u"Défauts de carnet");
    EXPECT_EQ(observations.NombreArticles(), 3u);

    A.XiMention()->Vider();
    observations.Vider();
    A.CreerArticlesInitiaux(nullptr, true);
    EXPECT_EQ(A.XiMention()->NombreArticles(), 0u);
    EXPECT_EQ(observations.NombreArticles(), 0u);
}

TEST(NetTablesNotes, FactoriesPickTheLayoutOfTheBaseRead) {
    struct Cas {
        const char16_t* Table;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const TClassInfo* Classe; // nil: not stored
    };
    const Cas cas[] = {
        {u"MENTION", PVQ_VARENTA, {9, 0, 0, 0}, nullptr},
        {u"MENTION", PVQ_VARENTA, {10, 0, 0, 0}, &TNetMentionVRTAvantBrivel::ClassInfo},
        {u"MENTION", PVQ_VARENTA, {20, 0, 0, 0}, &TNetMention::ClassInfo},
        {u"MENTION", PVQ_TLX, {19, 0, 0, 0}, nullptr},
        {u"JEUCOEFFICIENT", PVQ_VARENTA, {19, 0, 0, 0}, &TNetJeuCoefficientVRTAvantBrivel::ClassInfo},
        {u"JEUCOEFFICIENT", PVQ_BRIVEL, {20, 0, 0, 0}, &TNetJeuCoefficient::ClassInfo},
        {u"COEFFICIENTGENERAL", PVQ_BRIVEL, {19, 0, 0, 0}, nullptr},
        {u"COEFFICIENTGENERAL", PVQ_VARENTA, {8, 0, 0, 0}, &TNetCoefficientGeneral::ClassInfo},
        {u"DEVOIR", PVQ_VARENTA, {19, 0, 0, 0}, &TNetDevoirVRTAvantBrivel::ClassInfo},
        {u"DEVOIR", PVQ_VARENTA, {20, 5, 0, 0}, &TNetDevoirVRTAvant21_0_0::ClassInfo},
        {u"DEVOIR", PVQ_BRIVEL, {20, 0, 0, 0}, &TNetDevoirVRTAvant21_0_0::ClassInfo},
        {u"DEVOIR", PVQ_BRIVEL, {21, 0, 0, 0}, &TNetDevoir::ClassInfo},
        {u"NOTEDELEVE", PVQ_TLX, {19, 0, 0, 0}, nullptr},
        {u"NOTEDELEVE", PVQ_VARENTA, {11, 0, 0, 0}, &TNetNoteDEleve::ClassInfo},
        {u"MASQUENOTE", PVQ_VARENTA, {21, 0, 0, 0}, nullptr},
        {u"MASQUENOTE", PVQ_VARENTA, {22, 0, 0, 0}, &TNetMasqueNote::ClassInfo},
        {u"NOTEEXAMEN", PVQ_VARENTA, {20, 9, 0, 0}, nullptr},
        {u"NOTEEXAMEN", PVQ_TLX, {21, 0, 0, 0}, &TNetNoteExamen::ClassInfo},
        {u"PRECISIONDROIT", PVQ_VARENTA, {19, 0, 0, 0}, nullptr},
        {u"PRECISIONDROIT", PVQ_VARENTA, {20, 0, 0, 0}, &TNetPrecisionDroit::ClassInfo},
        {u"APPRECIATION", PVQ_VARENTA, {19, 0, 0, 0}, &TNetAppreciationVRTAvantBrivel::ClassInfo},
        {u"APPRECIATION", PVQ_VARENTA, {20, 0, 0, 0}, &TNetAppreciation::ClassInfo},
        {u"APPRECIATION", PVQ_BRIVEL, {19, 0, 0, 0}, nullptr},
        {u"APPRECIATIONANNUELLE", PVQ_VARENTA, {19, 0, 0, 0}, &TNetAppreciationAnnuelleVRTAvantBrivel::ClassInfo},
        {u"APPRECIATIONANNUELLE", PVQ_TLX, {20, 0, 0, 0}, &TNetAppreciationAnnuelle::ClassInfo},
        {u"OBSERVATION", PVQ_VARENTA, {21, 0, 0, 0}, nullptr},
        {u"OBSERVATION", PVQ_BRIVEL, {22, 0, 0, 0}, &TNetObservation::ClassInfo},
        {u"OBSERVATIONPROFESSEURELEVE", PVQ_BRIVEL, {22, 0, 0, 0}, &TNetObservationProfesseurEleve::ClassInfo},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(String(k.Table)) + " " + ToUtf8(k.Version.EnChaine(u".")) + " " +
                     std::to_string(k.Produit));
        EXPECT_EQ(ClasseLueEssai(k.Produit, k.Version, k.Table), k.Classe ? ToUtf8(k.Classe->Name) : "-");
    }
}

// References that may and may not be missing: a coefficient of a simulation stands for every
// class, a class comment has no pupil, an observation by the administration no author; the
// trend of a comment in its two bytes.
TEST(NetTablesNotes, MissingReferencesAreReportedOnlyWhereRequired) {
    TDossierBrvEssai dossier;
    TCoupleBrvEssai c;
    c.Creer(dossier.Nom("references.tlx"));
    TBaseXiBrvEssai& B = *c.BaseXi;
    const uint32_t maths = B.XiMatiere()->IdentDeNumero(MatiereLiens(B, u"MATHS"));
    TypeSimulation simulation{0, u"Essai", 0};
    const uint32_t essai = B.XiSimulation()->IdentDeNumero(B.XiSimulation()->CreerArticle(simulation));
    const uint32_t t1 = B.XiPeriodeNotation()->IdentDeNumero(B.XiPeriodeNotation()->GetPeriodeOfficielle(0));
    const uint32_t classe = B.XiClasse()->IdentDeNumero(ClasseNotes(B, u"3C", 0));
    {
        SCOPED_TRACE("general coefficients");
        TypeNetCoefficientGeneral avecSimulation{1, maths, essai, 0, 0, t1, 256};
        EXPECT_EQ(Arbre(LireSection(c, u"COEFFICIENTGENERAL", Section({stockes_essai::OctetsEnregistrement(avecSimulation)}, true)).get()),
                  u"nil");
        TypeNetCoefficientGeneral sansSimulation{2, maths, 0, 0, 0, t1, 256};
        EXPECT_NE(Arbre(LireSection(c, u"COEFFICIENTGENERAL", Section({stockes_essai::OctetsEnregistrement(sansSimulation)}, true)).get()),
                  u"nil");
    }
    {
        SCOPED_TRACE("comments");
        TypeNetAppreciation deClasse{3, 0, classe, 0, 0, 0, u"Bien", 3};
        EXPECT_EQ(Arbre(LireSection(c, u"APPRECIATION", Section({stockes_essai::OctetsEnregistrement(deClasse)}, true)).get()), u"nil");
        EXPECT_EQ(LuNotes(*B.XiAppreciation(), 3).Evolution, Type_Evolution::Baisse);
        TypeNetAppreciation sansClasse{4, 0, 0, 0, 0, 0, u"Bien", 0};
        EXPECT_NE(Arbre(LireSection(c, u"APPRECIATION", Section({stockes_essai::OctetsEnregistrement(sansClasse)}, true)).get()), u"nil");
        // Hausse is written as the two bytes 01 00.
        TNetAppreciation* net = CoucheDe<TNetAppreciation>(c.Net->GetNetTableParNom(u"APPRECIATION"));
        ASSERT_NE(net, nullptr);
        TypeAppreciation memoire = LuNotes(*B.XiAppreciation(), 3);
        memoire.Evolution = Type_Evolution::Hausse;
        TypeNetAppreciation stocke{};
        ComPtr<IResultat> erreur;
        net->ArticleVersStocke(memoire, stocke, 1, B.XiAppreciation()->NumeroDeIdent(3), erreur);
        const TBytes octets = stockes_essai::OctetsEnregistrement(stocke);
        ASSERT_GE(octets.size(), 2u);
        EXPECT_EQ(TBytes(octets.end() - 2, octets.end()), (TBytes{0x01, 0x00}));
    }
    {
        SCOPED_TRACE("observations on pupils");
        const uint32_t eleve = B.XiEleve()->IdentDeNumero(EleveLiens(B, u"ZOE"));
        const uint32_t genre = B.XiObservation()->IdentDeNumero(B.XiObservation()->ObservationDefautDeCarnet());
        auto observation = [&](uint32_t AIdent, TypeGenreIndividu AGenre, uint32_t AIndividu) {
            TypeNetObservationProfesseurEleve o{AIdent, genre, AGenre, AIndividu, eleve, TDateTime(45000), u"",
                                                false, TDateTime(0), 0};
            return Arbre(LireSection(c, u"OBSERVATIONPROFESSEURELEVE", Section({stockes_essai::OctetsEnregistrement(o)}, true)).get());
        };
        const String inspecteur = observation(5, tGI_Inspecteur, 1);
        EXPECT_NE(inspecteur.find(u"Individu inexistant"), String::npos) << ToUtf8(inspecteur);
        EXPECT_EQ(LuNotes(*B.XiObservationProfesseurEleve(), 5).NumeroIndividu, 0u);
        EXPECT_EQ(observation(6, tGI_Administratif, 0), u"nil");
        EXPECT_NE(observation(7, tGI_Professeur, 0), u"nil");
        // A teacher's observation without a teacher in memory writes ident 0 without error.
        auto* net = CoucheDe<TNetObservationProfesseurEleve>(c.Net->GetNetTableParNom(u"OBSERVATIONPROFESSEURELEVE"));
        ASSERT_NE(net, nullptr);
        TypeObservationProfesseurEleve memoire = LuNotes(*B.XiObservationProfesseurEleve(), 6);
        memoire.GenreIndividu = tGI_Professeur;
        TypeNetObservationProfesseurEleve stocke{};
        ComPtr<IResultat> erreur;
        net->ArticleVersStocke(memoire, stocke, 1, B.XiObservationProfesseurEleve()->NumeroDeIdent(6), erreur);
        EXPECT_EQ(Arbre(erreur.get()), u"nil");
        EXPECT_EQ(stocke.IdentIndividu, 0u);
    }
}

// The older layouts: mentions and coefficient sets with short strings, assignments of a
// service sharing a creation date made distinct, a creation reads like a read and a
// modification keeps what the article had.
TEST(NetTablesNotes, OlderLayoutsOfMarksAreRead) {
    {
        SCOPED_TRACE("mentions of 15");
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_VARENTA, {15, 0, 0, 0});
        auto mention = [](uint32_t AIdent, std::string_view ALibelle) {
            Octets o;
            o.U32(AIdent);
            ChaineCourte(o, 150, ALibelle);
            return TBytes(o);
        };
        EXPECT_EQ(Arbre(LireSection(c, u"MENTION",
                                    Section({mention(1, "avertissement de conduite"), mention(2, "Bravo")}, true))
                            .get()),
                  u"nil");
        const TypeMention conduite = LuNotes(*c.BaseXi->XiMention(), 1);
        EXPECT_EQ(conduite.OrigineCreation, OCMent_Expl_AvertissementDeConduite);
        EXPECT_EQ(conduite.Libelle, u"avertissement de conduite");
        EXPECT_EQ(LuNotes(*c.BaseXi->XiMention(), 2).OrigineCreation, OCMent_Utilisateur);
    }
    {
        SCOPED_TRACE("assignments of 19 sharing a creation date");
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_VARENTA, {19, 0, 0, 0});
        std::vector<TBytes> articles;
        for (uint32_t ident = 1; ident <= 3; ++ident) {
            TypeNetDevoirVRTAvantBrivel d{};
            d.Ident = ident;
            d.NatureDevoir = TypeChaineCourte10(u"DS");
            d.Commentaire = TypeChaineCourte20(u"Ch. 1");
            d.DateCreation = TDateTime(40000.25);
            articles.push_back(stockes_essai::OctetsEnregistrement(d));
        }
        const String erreurs = Arbre(LireSection(c, u"DEVOIR", Section(articles, true)).get());
        ASSERT_EQ(c.BaseXi->XiDevoir()->NombreArticles(), 3u) << ToUtf8(erreurs);
        TXiDevoir& devoirs = *c.BaseXi->XiDevoir();
        EXPECT_EQ(LuNotes(devoirs, 1).DateCreation, TDateTime(40000.25));
        std::set<double> dates;
        for (uint32_t ident = 1; ident <= 3; ++ident) dates.insert(LuNotes(devoirs, ident).DateCreation);
        EXPECT_EQ(dates.size(), 3u);
        EXPECT_EQ(LuNotes(devoirs, 2).NatureDevoir, u"DS");
        EXPECT_EQ(LuNotes(devoirs, 3).Commentaire, u"Ch. 1");
    }
    {
        SCOPED_TRACE("a creation and a modification command");
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_BRIVEL, {22, 0, 0, 0});
        auto* net = CoucheDe<TNetDevoir>(c.Net->GetNetTableParNom(u"DEVOIR"));
        ASSERT_NE(net, nullptr);
        TypeNetDevoir stocke{};
        TypeDevoir article{};
        article.EstExtraitListe = false;
        article.EstExtraitPeriode = true;
        ComPtr<IResultat> erreur;
        net->StockeVersArticle(stocke, article, 1, erreur);
        EXPECT_FALSE(article.EstExtraitListe);
        EXPECT_TRUE(article.EstExtraitPeriode);
        net->StockeVersArticle(stocke, article, 0, erreur);
        EXPECT_TRUE(article.EstExtraitListe);
        EXPECT_FALSE(article.EstExtraitPeriode);
    }
    {
        SCOPED_TRACE("coefficient sets of 19");
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_VARENTA, {19, 0, 0, 0});
        Octets jeu;
        jeu.U32(4).U32(0).U32(0);
        ChaineCourte(jeu, 12, "Litteraire");
        EXPECT_NE(Arbre(LireSection(c, u"JEUCOEFFICIENT", Section({jeu}, true)).get()), u"nil"); // no class
        EXPECT_EQ(LuNotes(*c.BaseXi->XiJeuCoefficient(), 4).Libelle, u"Litteraire");
    }
}

// Each older reader with a record cut short, a count beyond the section, a negative count and
// a length beyond the bytes: the read fails or reports, nothing read or allocated past the
// section.
TEST(NetTablesNotes, BrokenOlderRecordsFailTheRead) {
    struct Lecteur {
        const char* Nom;
        const char16_t* Table;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        TBytes Article;
        size_t PlaceLongueur;
    };
    Octets mention;
    mention.U32(1);
    ChaineCourte(mention, 150, "M");
    Octets jeu;
    jeu.U32(1).U32(0).U32(0);
    ChaineCourte(jeu, 12, "J");
    TypeNetDevoirVRTAvantBrivel devoir{};
    TypeNetAppreciationVRTAvantBrivel appreciation{};
    appreciation.Intitule = u"A";
    TypeNetAppreciationAnnuelleVRTAvantBrivel annuelle{};
    annuelle.Libelle = u"A";
    const Lecteur lecteurs[] = {
        {"mentions", u"MENTION", PVQ_VARENTA, {15, 0, 0, 0}, mention, 4},
        {"coefficient sets", u"JEUCOEFFICIENT", PVQ_VARENTA, {15, 0, 0, 0}, jeu, 12},
        {"assignments 19", u"DEVOIR", PVQ_VARENTA, {19, 0, 0, 0}, stockes_essai::OctetsEnregistrement(devoir), 18},
        {"assignments 20", u"DEVOIR", PVQ_BRIVEL, {20, 0, 0, 0}, stockes_essai::OctetsEnregistrement(devoir), 18},
        {"comments 19", u"APPRECIATION", PVQ_VARENTA, {19, 0, 0, 0}, stockes_essai::OctetsEnregistrement(appreciation), 24},
        {"yearly comments 19", u"APPRECIATIONANNUELLE", PVQ_VARENTA, {19, 0, 0, 0}, stockes_essai::OctetsEnregistrement(annuelle), 21},
    };
    for (const Lecteur& l : lecteurs) {
        SCOPED_TRACE(l.Nom);
        stockes_essai::VerifierLecteurCasseEssai(l.Produit, l.Version, l.Table, l.Article, l.PlaceLongueur);
    }
}

// Precisions of rights: for a teacher profile on a room through a file; for a kind beyond the
// four an error and no one; for someone gone no one and no error; on a course that is missing
// an error.
TEST(NetTablesNotes, RightPrecisionsNameTheirPeopleAndTheirRooms) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("precisions.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    const auto [profil, salle, reservation] = notation_essai::RemplirPrecisionDroitEssai(A);
    ASSERT_NE(salle, 0u);
    a.Enregistrer();
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, LireFichierCatalogueEssai(nom));
    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    const TypePrecisionDroit lue = LuNotes(*b.BaseXi->XiPrecisionDroit(), A.XiPrecisionDroit()->IdentDeNumero(reservation));
    EXPECT_EQ(lue.Genre, GPD_ReservationSalleHebdo);
    EXPECT_EQ(lue.Pour.Genre, GPDP_ProfilProfesseur);
    EXPECT_EQ(lue.Pour.NumeroPour,
              b.BaseXi->XiAutorisationProfesseur()->NumeroDeIdent(A.XiAutorisationProfesseur()->IdentDeNumero(profil)));
    EXPECT_EQ(lue.Sur.NumeroSur, b.BaseXi->XiSalle()->NumeroDeIdent(A.XiSalle()->IdentDeNumero(salle)));

    TCoupleBrvEssai c;
    c.Creer(dossier.Nom("lues.tlx"));
    const uint32_t salleC = c.BaseXi->XiSalle()->IdentDeNumero(c.BaseXi->XiSalle()->NumeroSalleVide());
    auto lire = [&](uint32_t AIdent, uint8_t AGenrePour, uint32_t AIdentPour, uint8_t AGenreSur, uint32_t AIdentSur) {
        Octets o;
        o.U32(AIdent).U8(GPD_SuppressionCours).U8(AGenrePour).U32(AIdentPour).U8(AGenreSur).U32(AIdentSur);
        return Arbre(LireSection(c, u"PRECISIONDROIT", Section({o}, true)).get());
    };
    const String horsBornes = lire(1, 7, 1, GPDS_Salle, salleC);
    EXPECT_NE(horsBornes.find(u"Valeur hors bornes TypeGenrePrecisionDroitPour (7)"), String::npos)
        << ToUtf8(horsBornes);
    EXPECT_EQ(LuNotes(*c.BaseXi->XiPrecisionDroit(), 1).Pour.NumeroPour, 0u);
    EXPECT_EQ(lire(2, GPDP_Utilisateur, 999, GPDS_Salle, salleC), u"nil");
    EXPECT_EQ(LuNotes(*c.BaseXi->XiPrecisionDroit(), 2).Pour.NumeroPour, 0u);
    EXPECT_NE(lire(3, GPDP_Professeur, 0, GPDS_Cours, 999), u"nil");
}
