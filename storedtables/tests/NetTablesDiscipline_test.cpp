// The stored punishments, their sessions and postponements, sanctions and school-life
// convocations: a round trip through a file with its references by ident, the layouts older
// bases choose, the conversions of the older layouts and broken sections.

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "data/persistence/ExceptionNet.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "storedtables/tables/NetTableBrv_Punition.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "storedtables/tests/BasesVieScolaireEssai.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_RegimeSortie.h"
#include "tables/schoollife/TableBrv_NaturePunition.h"
#include "tables/schoollife/TableBrv_NatureSanction.h"
#include "tables/schoollife/TableBrv_ObjetDossier.h"

#include <bit>
#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;
using vie_scolaire_essai::TypeFondsDiscipline;

Octets& F32(Octets& O, float AValeur) {
    return O.U32(std::bit_cast<uint32_t>(AValeur));
}

template <class X>
auto Lu(X& ATable, uint32_t AIdent) {
    const uint32_t numero = ATable.NumeroDeIdent(AIdent);
    EXPECT_NE(numero, 0u) << AIdent;
    return ATable.GetArticleExistant(numero)->Contenu();
}

TEST(NetTablesDiscipline, DisciplineRoundTripsWithItsReferencesByIdent) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("discipline.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    const vie_scolaire_essai::TypeDisciplineEssai d = vie_scolaire_essai::RemplirDisciplineEssai(A);
    const TypeFondsDiscipline& f = d.Fonds;
    const uint32_t p = d.Punition, r = d.Report, s = d.Seance, sa = d.Sanction, c = d.Convocation,
                   e = d.Evenement;
    a.Enregistrer();

    const TBytes premier = LireFichierCatalogueEssai(nom);
    const TSqueletteEssai squelette(premier);
    // Exact bytes of the punishments: idents of the pupil, its nature and the teacher.
    Octets contenu;
    contenu.U32(1).I32(1).U32(0x69547241);
    contenu.U32(A.XiPunition()->IdentDeNumero(p))
        .U32(A.XiEleve()->IdentDeNumero(f.Eleve))
        .U32(A.XiNaturePunition()->IdentDeNumero(f.NaturePunition))
        .F64(46000.5)
        .U32(12)
        .U8(1)
        .U32(0)
        .U32(A.XiProfesseur()->IdentDeNumero(f.Professeur))
        .U32(0)
        .Chaine("Bavardage")
        .Chaine("")
        .U32(0)
        .U32(0)
        .U8(0)
        .U8(0)
        .U8(1)
        .U32(0)
        .U32(60)
        .U8(1);
    EXPECT_EQ(squelette.Element(u"PUNITION"), TBytes(Octets()
                                                         .Chaine("DATA")
                                                         .Chaine("PUNITION")
                                                         .Chaine("TNetPunition")
                                                         .I32(int32_t(contenu.B.size()))
                                                         .Bloc(contenu)));

    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, premier);
    TCoupleBrvEssai b;
    b.Lire(copie);
    TBaseXiBrvEssai& B = *b.BaseXi;
    auto memeLigne = [](auto& ATableA, auto& ATableB, uint32_t ANumeroA) {
        return ATableB.NumeroDeIdent(ATableA.IdentDeNumero(ANumeroA));
    };
    const uint32_t eleveB = memeLigne(*A.XiEleve(), *B.XiEleve(), f.Eleve);
    const uint32_t profB = memeLigne(*A.XiProfesseur(), *B.XiProfesseur(), f.Professeur);
    ASSERT_NE(eleveB, 0u);
    ASSERT_NE(profB, 0u);

    const TypePunition pl = Lu(*B.XiPunition(), A.XiPunition()->IdentDeNumero(p));
    EXPECT_EQ(pl.NumeroEleve, eleveB);
    EXPECT_EQ(pl.NumeroProfesseurDemandeur, profB);
    EXPECT_EQ(double(pl.DateDemande), 46000.5);
    EXPECT_EQ(pl.PlaceDemandee, 12u);
    EXPECT_TRUE(pl.HorsCours);
    EXPECT_TRUE(pl.PublicationWeb);
    EXPECT_TRUE(pl.RetenueMultiple);
    EXPECT_EQ(pl.DureePunition, 60u);
    EXPECT_EQ(pl.Circonstance, u"Bavardage");

    const TypeProgrammationPunition sl =
        Lu(*B.XiProgrammationPunition(), A.XiProgrammationPunition()->IdentDeNumero(s));
    EXPECT_EQ(sl.NumeroPunition, memeLigne(*A.XiPunition(), *B.XiPunition(), p));
    EXPECT_EQ(sl.NumeroReportPunition, memeLigne(*A.XiReportPunition(), *B.XiReportPunition(), r));
    EXPECT_NE(sl.NumeroReportPunition, 0u);
    EXPECT_EQ(double(sl.DureeExecution), 1.5);
    EXPECT_EQ(sl.Etat, TE_Non);
    EXPECT_EQ(sl.NumeroProfesseurSurveillant, profB);

    const TypeReportPunition rl = Lu(*B.XiReportPunition(), A.XiReportPunition()->IdentDeNumero(r));
    EXPECT_EQ(rl.PlaceReport, 30u);
    EXPECT_EQ(rl.Etat, TE_Oui);
    EXPECT_EQ(rl.NumeroProfesseurSurveillant, profB);

    const TypeSanction sal = Lu(*B.XiSanction(), A.XiSanction()->IdentDeNumero(sa));
    EXPECT_EQ(sal.GenreIndividu, tGI_Professeur);
    EXPECT_EQ(sal.NumeroIndividu, profB);
    EXPECT_EQ(sal.NumeroEleve, eleveB);
    EXPECT_EQ(sal.NombreDeJours, 2.5f);
    EXPECT_EQ(sal.Sursis, GSU_SursisPartiel);
    EXPECT_EQ(double(sal.DateEffective), 46002.0);
    EXPECT_EQ(sal.Circonstances, u"Cour");

    const TypeConvocationVieScolaire cl =
        Lu(*B.XiConvocationVieScolaire(), A.XiConvocationVieScolaire()->IdentDeNumero(c));
    EXPECT_EQ(cl.NumeroEleve, eleveB);
    EXPECT_EQ(cl.NumeroIndividu, profB);
    EXPECT_TRUE(cl.EstReglee);
    const TypeConvocationVieScolaireEvenement el =
        Lu(*B.XiConvocationVieScolaireEvenement(), A.XiConvocationVieScolaireEvenement()->IdentDeNumero(e));
    EXPECT_EQ(el.NumeroConvocationVS,
              memeLigne(*A.XiConvocationVieScolaire(), *B.XiConvocationVieScolaire(), c));
    EXPECT_EQ(el.NumeroGenreVS, memeLigne(*A.XiPunition(), *B.XiPunition(), p));

    // Written again: the tables whose every reference is stored come out byte-identical.
    b.Enregistrer();
    const TSqueletteEssai second(LireFichierCatalogueEssai(copie));
    for (const char16_t* table : {u"REPORTPUNITION", u"PROGRAMMATIONPUNITION", u"CONVOCATIONVIESCOLAIRE",
                                  u"CONVOCATIONVIESCOLAIREEVENEMENT"}) {
        EXPECT_EQ(second.Element(table), squelette.Element(table)) << ToUtf8(table);
    }
}

TEST(NetTablesDiscipline, OlderBasesPickTheirLayoutOrNone) {
    struct Cas {
        const char* Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char16_t* Table;
        const TClassInfo* Classe; // nil: not stored
    };
    const Cas cas[] = {
        {"punishments of this product 21", PVQ_TLX, {21, 0, 0, 0}, u"PUNITION", nullptr},
        {"sanctions of the common format 21",
         PVQ_BRIVEL,
         {21, 0, 0, 0},
         u"SANCTION",
         &TNetSanctionBrivelAvant22_0_0::ClassInfo},
        {"convocations of 21", PVQ_VARENTA, {21, 0, 0, 0}, u"CONVOCATIONVIESCOLAIRE", nullptr},
        {"events of 21", PVQ_BRIVEL, {21, 0, 0, 0}, u"CONVOCATIONVIESCOLAIREEVENEMENT", nullptr},
        {"convocations of 22",
         PVQ_TLX,
         {22, 0, 0, 0},
         u"CONVOCATIONVIESCOLAIRE",
         &TNetConvocationVieScolaire::ClassInfo},
        {"marks punishments 11",
         PVQ_VARENTA,
         {11, 0, 0, 0},
         u"PUNITION",
         &TNetPunitionVRTAvant12_0_0::ClassInfo},
        {"marks punishments 21",
         PVQ_VARENTA,
         {21, 0, 0, 0},
         u"PUNITION",
         &TNetPunitionAvant22_0_0::ClassInfo},
        {"marks sessions 11",
         PVQ_VARENTA,
         {11, 0, 0, 0},
         u"PROGRAMMATIONPUNITION",
         &TNetProgrammationPunitionVRTAvant12_0_0::ClassInfo},
        {"marks sanctions 11",
         PVQ_VARENTA,
         {11, 0, 0, 0},
         u"SANCTION",
         &TNetSanctionVRTAvant12_0_0::ClassInfo},
        {"marks sanctions 19",
         PVQ_VARENTA,
         {19, 0, 0, 0},
         u"SANCTION",
         &TNetSanctionVRTAvantBrivel::ClassInfo},
        {"marks sanctions 21",
         PVQ_VARENTA,
         {21, 0, 0, 0},
         u"SANCTION",
         &TNetSanctionBrivelAvant22_0_0::ClassInfo},
        {"marks sessions 9", PVQ_VARENTA, {9, 0, 0, 0}, u"PROGRAMMATIONPUNITION", nullptr},
        {"marks postponements 9", PVQ_VARENTA, {9, 0, 0, 0}, u"REPORTPUNITION", nullptr},
        {"marks postponements 12",
         PVQ_VARENTA,
         {12, 0, 0, 0},
         u"REPORTPUNITION",
         &TNetReportPunition::ClassInfo},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        TNetXi* net = c.Net->GetNetTableParNom(k.Table);
        EXPECT_EQ(net ? net->ClassType() : nullptr, k.Classe);
    }
}

// The older sanction: the fields up to the comment, then the rest after it.
Octets SanctionAncienne(bool ABidon, uint32_t AEleve, uint32_t AObjet, uint32_t ANature, int ACourte,
                        float ADuree, uint8_t AUnite) {
    Octets o;
    if (ABidon) o.I32(-1);
    o.U32(7).F64(46001.0).U32(AObjet).U32(ANature).U32(AEleve).U32(0).F64(46003.0).F64(46004.0);
    if (ACourte) {
        ChaineCourte(o, 255, "Insolent");
    } else {
        o.Chaine("Insolent");
    }
    F32(o, ADuree).U8(AUnite).U8(1).U32(0).U32(0).U8(1).U8(0);
    return o;
}

TEST(NetTablesDiscipline, OlderSanctionsCountTheirDurationInDays) {
    struct Cas {
        const char* Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        bool Bidon;
        bool Courte;
        float Duree;
        uint8_t Unite;
        float Jours;
    };
    const Cas cas[] = {
        {"two weeks, common format 21", PVQ_BRIVEL, {21, 0, 0, 0}, false, false, 2.0f, DS_Semaine, 14.0f},
        {"a month and a half, marks 21", PVQ_VARENTA, {21, 0, 0, 0}, false, false, 1.5f, DS_Mois, 45.0f},
        {"three days, marks 19", PVQ_VARENTA, {19, 0, 0, 0}, false, true, 3.0f, DS_Jour, 3.0f},
        {"two weeks, marks 11", PVQ_VARENTA, {11, 0, 0, 0}, true, true, 2.0f, DS_Semaine, 14.0f},
        {"an unknown unit", PVQ_TLX, {21, 0, 0, 0}, false, false, 4.0f, 9, 0.0f},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        TBaseXiBrvEssai& B = *c.BaseXi;
        const TypeFondsDiscipline f(B);
        const Octets article = SanctionAncienne(
            k.Bidon, B.XiEleve()->IdentDeNumero(f.Eleve), B.XiObjetDossier()->IdentDeNumero(f.ObjetDossier),
            B.XiNatureSanction()->IdentDeNumero(f.NatureSanction), k.Courte, k.Duree, k.Unite);
        const ComPtr<IResultat> resultat = LireSection(c, u"SANCTION", Section({article}, true));
        EXPECT_EQ(Arbre(resultat.get()), u"nil");
        const TypeSanction lu = Lu(*B.XiSanction(), 7);
        EXPECT_EQ(lu.NombreDeJours, k.Jours);
        EXPECT_EQ(double(lu.DateEffective), 46001.0);
        EXPECT_EQ(lu.GenreIndividu, tGI_Administratif);
        EXPECT_EQ(lu.NumeroIndividu, 0u);
        EXPECT_EQ(lu.NumeroEleve, f.Eleve);
        EXPECT_EQ(lu.NumeroObjetDossier, f.ObjetDossier);
        EXPECT_EQ(lu.Commentaire, u"Insolent");
        EXPECT_EQ(lu.DemiJourneeDebut, ApresMidi);
        EXPECT_TRUE(lu.LettreEnvoyee);
    }
}

Octets PunitionAvant22(uint32_t AIdent, uint32_t AEleve, uint32_t ANature, uint32_t AObjet) {
    Octets o;
    o.U32(AIdent).U32(AEleve).U32(ANature).F64(46000.0).U32(0).U32(0).U32(AObjet).Chaine("Retard").Chaine("");
    o.U32(0).U32(0).U8(0).U8(0).U32(15).U32(0).U32(30).U8(0);
    return o;
}

// Older punishments are published on the web exactly when they have a file object.
TEST(NetTablesDiscipline, OlderPunishmentsArePublishedWhenTheyHaveAFileObject) {
    for (const TypeVersion& version : {TypeVersion{11, 0, 0, 0}, TypeVersion{21, 0, 0, 0}}) {
        SCOPED_TRACE(ToUtf8(version.EnChaine(u".")));
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_VARENTA, version);
        TBaseXiBrvEssai& B = *c.BaseXi;
        const TypeFondsDiscipline f(B);
        const uint32_t eleve = B.XiEleve()->IdentDeNumero(f.Eleve);
        const uint32_t nature = B.XiNaturePunition()->IdentDeNumero(f.NaturePunition);
        const ComPtr<IResultat> resultat = LireSection(
            c, u"PUNITION",
            Section({PunitionAvant22(3, eleve, nature, B.XiObjetDossier()->IdentDeNumero(f.ObjetDossier)),
                     PunitionAvant22(4, eleve, nature, 0)},
                    true));
        EXPECT_EQ(Arbre(resultat.get()), u"nil");
        const TypePunition avec = Lu(*B.XiPunition(), 3);
        const TypePunition sans = Lu(*B.XiPunition(), 4);
        EXPECT_TRUE(avec.PublicationWeb);
        EXPECT_EQ(avec.NumeroObjetDossier, f.ObjetDossier);
        EXPECT_FALSE(sans.PublicationWeb);
        EXPECT_FALSE(sans.HorsCours);
        EXPECT_EQ(sans.PlaceDemandee, 15u);
        EXPECT_EQ(sans.DureePunition, 30u);
        EXPECT_EQ(sans.NumeroNaturePunition, f.NaturePunition);
    }
}

// Once the base is read, an older punishment with a date and no place gets the place of its date,
// one with a place and no date the date of its place; outside the year the place becomes 0 and
// the punishment out of lessons, the date kept; one with both is left as it is.
TEST(NetTablesDiscipline, OlderPunishmentsGetThePlaceOrDateTheyLack) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_VARENTA, {21, 0, 0, 0});
    TBaseXiBrvEssai& B = *c.BaseXi;
    B.ParametresAnnee()->SetPremiereEtDerniereDate(true, EncodeDate(2026, 7, 3), EncodeDate(2025, 9, 1));
    const TypeFondsDiscipline f(B);
    const uint32_t eleve = B.XiEleve()->IdentDeNumero(f.Eleve);
    const uint32_t nature = B.XiNaturePunition()->IdentDeNumero(f.NaturePunition);
    const TRequetesPlaces& places = *B.RequetesPlaces();
    const int32_t derniere = places.PlaceDeLaDateHeure(EncodeDate(2026, 7, 3));
    const TDateTime dansLAnnee = EncodeDate(2025, 10, 6), apres = EncodeDate(2026, 8, 3), avant = EncodeDate(2025, 6, 2);
    struct Cas {
        const char* Nom;
        TDateTime Date;
        uint32_t Place;
        TDateTime DateAttendue;
        uint32_t PlaceAttendue;
        bool HorsCours;
    };
    const Cas cas[] = {
        {"date in the year", dansLAnnee, 0, dansLAnnee, uint32_t(places.PlaceDeLaDateHeure(dansLAnnee)), false},
        {"date after the year", apres, 0, apres, 0, true},
        {"date before the year", avant, 0, avant, 0, true},
        {"place in the year", TDateTime(0), 15, places.DateHeurePlace(15, false), 15, false},
        {"place after the year", TDateTime(0), uint32_t(derniere + 5), places.DateHeurePlace(0, false), 0, true},
        {"both", dansLAnnee, 15, dansLAnnee, 15, false},
    };
    std::vector<TBytes> articles;
    for (uint32_t i = 0; i < std::size(cas); ++i) {
        Octets o;
        o.U32(10 + i).U32(eleve).U32(nature).F64(double(cas[i].Date)).U32(0).U32(0).U32(0).Chaine("").Chaine("");
        o.U32(0).U32(0).U8(0).U8(0).U32(cas[i].Place).U32(0).U32(30).U8(0);
        articles.push_back(o);
    }
    EXPECT_EQ(Arbre(LireSection(c, u"PUNITION", Section(articles, true)).get()), u"nil");
    auto* convertisseur = dynamic_cast<TConvertisseurPunitionVrtAvant22_0_0*>(
        c.Net->DictionnaireConvertisseurs()->Get(TConvertisseurPunitionVrtAvant22_0_0::Nom));
    ASSERT_NE(convertisseur, nullptr);
    ComPtr<IResultat> resultat;
    convertisseur->TraiterPostLecture(resultat);
    EXPECT_EQ(Arbre(resultat.get()), u"nil");
    for (uint32_t i = 0; i < std::size(cas); ++i) {
        SCOPED_TRACE(cas[i].Nom);
        const TypePunition p = Lu(*B.XiPunition(), 10 + i);
        EXPECT_EQ(double(p.DateDemande), double(cas[i].DateAttendue));
        EXPECT_EQ(p.PlaceDemandee, cas[i].PlaceAttendue);
        EXPECT_EQ(p.HorsCours, cas[i].HorsCours);
    }
}

Octets SeanceAvant12(uint32_t AIdent, uint32_t APunition, double ADateReport) {
    Octets o;
    o.U32(AIdent).U32(APunition).F64(46005.0).U32(20).F64(2.0).U32(0).U32(0).U32(0).F64(0).U32(1).Chaine("");
    o.F64(ADateReport);
    return o;
}

TEST(NetTablesDiscipline, OlderSessionsMakeTheirPostponementFromItsDate) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_VARENTA, {11, 0, 0, 0});
    TBaseXiBrvEssai& B = *c.BaseXi;
    const TypeFondsDiscipline f(B);
    TypePunition punition;
    B.XiPunition()->RemplirArticleDefaut(punition);
    punition.NumeroEleve = f.Eleve;
    punition.NumeroNaturePunition = f.NaturePunition;
    const uint32_t identPunition = B.XiPunition()->IdentDeNumero(B.XiPunition()->CreerArticle(punition));
    const ComPtr<IResultat> resultat = LireSection(
        c, u"PROGRAMMATIONPUNITION",
        Section({SeanceAvant12(5, identPunition, 0.0), SeanceAvant12(6, identPunition, 46012.0)}, true));
    EXPECT_EQ(Arbre(resultat.get()), u"nil");
    const TypeProgrammationPunition sans = Lu(*B.XiProgrammationPunition(), 5);
    const TypeProgrammationPunition avec = Lu(*B.XiProgrammationPunition(), 6);
    EXPECT_EQ(sans.NumeroReportPunition, 0u);
    EXPECT_EQ(sans.Etat, TE_Oui);
    ASSERT_NE(avec.NumeroReportPunition, 0u);
    EXPECT_EQ(
        double(B.XiReportPunition()->GetArticleExistant(avec.NumeroReportPunition)->Contenu().DateReport),
        46012.0);
    EXPECT_EQ(B.XiReportPunition()->NombreArticles(), 1u);
}

// Genres without a table: behaviour events keep no element silently, unknown genres are errors
// of an article that is still read.
TEST(NetTablesDiscipline, GenresOfIndividualsAndEventsBeyondTheirTables) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_BRIVEL, {22, 0, 0, 0});
    TBaseXiBrvEssai& B = *c.BaseXi;
    const TypeFondsDiscipline f(B);
    const uint32_t eleve = B.XiEleve()->IdentDeNumero(f.Eleve);
    Octets convocation;
    convocation.U32(8).U32(eleve).U32(0).U8(9).U32(1).F64(46020.0).Chaine("").U8(0);
    ComPtr<IResultat> resultat = LireSection(c, u"CONVOCATIONVIESCOLAIRE", Section({convocation}, true));
    EXPECT_NE(Arbre(resultat.get()).find(u"Ressource inexistante"), String::npos);
    EXPECT_EQ(Lu(*B.XiConvocationVieScolaire(), 8).NumeroIndividu, 0u);

    struct Cas {
        const char* Nom;
        uint8_t Genre;
        bool Erreur;
    };
    const Cas cas[] = {{"behaviour", CVS_Comportement, false}, {"a genre beyond", 5, true}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        Octets evenement;
        evenement.U32(10 + k.Genre).U32(8).U8(k.Genre).U32(3);
        resultat = LireSection(c, u"CONVOCATIONVIESCOLAIREEVENEMENT", Section({evenement}, true));
        EXPECT_EQ(resultat != nullptr, k.Erreur);
        if (k.Erreur) {
            EXPECT_NE(
                Arbre(resultat.get()).find(u"La convocation à la Vie Scolaire est d'un genre inexistant"),
                String::npos);
        }
        const TypeConvocationVieScolaireEvenement lu =
            Lu(*B.XiConvocationVieScolaireEvenement(), 10u + k.Genre);
        EXPECT_EQ(lu.NumeroGenreVS, 0u);
        EXPECT_NE(lu.NumeroConvocationVS, 0u);
    }
}

// Each older reader fails on a record cut short or a count beyond the bytes left.
TEST(NetTablesDiscipline, BrokenOlderSectionsFailTheRead) {
    const Octets sanction22 = SanctionAncienne(false, 1, 1, 1, false, 1, 0);
    const Octets sanction19 = SanctionAncienne(false, 1, 1, 1, true, 1, 0);
    const Octets sanction11 = SanctionAncienne(true, 1, 1, 1, true, 1, 0);
    const Octets punition = PunitionAvant22(3, 1, 1, 0);
    const Octets seance = SeanceAvant12(5, 1, 0);
    Octets texteDemesure;
    texteDemesure.U32(3).U32(1).U32(1).F64(46000.0).U32(0).U32(0).U32(0).I32(0x7FFFFFF0).Texte("Retard");
    struct Cas {
        const char* Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char16_t* Table;
        const Octets* Article;
    };
    const Cas cas[] = {
        {"sanction 21", PVQ_BRIVEL, {21, 0, 0, 0}, u"SANCTION", &sanction22},
        {"sanction 19", PVQ_VARENTA, {19, 0, 0, 0}, u"SANCTION", &sanction19},
        {"sanction 11", PVQ_VARENTA, {11, 0, 0, 0}, u"SANCTION", &sanction11},
        {"punishment 21", PVQ_VARENTA, {21, 0, 0, 0}, u"PUNITION", &punition},
        {"punishment 11", PVQ_VARENTA, {11, 0, 0, 0}, u"PUNITION", &punition},
        {"session 11", PVQ_VARENTA, {11, 0, 0, 0}, u"PROGRAMMATIONPUNITION", &seance},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        const TBytes& o = k.Article->B;
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        EXPECT_THROW(LireSection(c, k.Table, Section({TBytes(o.begin(), o.end() - 1)}, true)), EExceptionNet);
        TCoupleBrvEssai d;
        VersionEssai(d, k.Produit, k.Version);
        EXPECT_THROW(LireSection(d, k.Table, Section({o}, true, 0x7FFFFFFF)), EExceptionNet);
    }
    TCoupleBrvEssai e;
    VersionEssai(e, PVQ_VARENTA, {21, 0, 0, 0});
    EXPECT_THROW(LireSection(e, u"PUNITION", Section({texteDemesure}, true)), EExceptionNet);
}

} // namespace
