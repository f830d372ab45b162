// The stored public holidays: a round trip through a file, the older layouts of both
// products, and the school-year weeks computed again once holidays are read.

#include "data/persistence/ExceptionNet.h"
#include "foundation/rtl/DateTime.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "storedtables/tables/NetTableBrv_JourFerie.h"
#include "storedtables/tests/BasesReferencesEssai.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

TEST(NetTablesJoursFeries, HolidaysRoundTripWithTheirExactDates) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("feries.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    references_essai::RemplirJoursFeriesEssai(*a.BaseXi);
    a.Enregistrer();
    const TBytes premier = LireFichierCatalogueEssai(nom);
    const TSqueletteEssai s(premier);
    Octets contenu;
    contenu.U32(2).I32(2);
    contenu.U32(0x69547241).U32(1).F64(46327.0).F64(46335.999988426).Chaine("Toussaint");
    contenu.U32(0x69547241).U32(2).F64(46337.25).F64(46337.75).Chaine("");
    EXPECT_EQ(s.Element(u"JOURFERIE"), TBytes(Octets()
                                                  .Chaine("DATA")
                                                  .Chaine("JOURFERIE")
                                                  .Chaine("TNetJourFerie")
                                                  .I32(int32_t(contenu.B.size()))
                                                  .Bloc(contenu)));
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, premier);
    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TXiJourFerie& jours = *b.BaseXi->XiJourFerie();
    const TypeJourFerie lu = jours.GetArticleExistant(jours.NumeroDeIdent(1))->Contenu();
    EXPECT_EQ(double(lu.DateFin), 46335.999988426);
    EXPECT_EQ(lu.Libelle, u"Toussaint");
    b.Enregistrer();
    EXPECT_EQ(TSqueletteEssai(LireFichierCatalogueEssai(copie)).Element(u"JOURFERIE"), s.Element(u"JOURFERIE"));
}

TEST(NetTablesJoursFeries, OlderHolidaysKeepTheirDatesAndWhatLabelTheyHad) {
    Octets tlx;
    tlx.U32(4).F64(46327.0).F64(46328.0);
    Octets vrt;
    vrt.U32(4).F64(46327.0).F64(46328.0);
    ChaineCourte(vrt, 80, "Noel");
    // A length word above the capacity: cut, reported, still read.
    Octets abime;
    abime.U32(4).F64(46327.0).F64(46328.0);
    ChaineCourte(abime, 80, "Noel", 200);
    struct Cas {
        const char* Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        TBytes Article;
        bool Canaris;
        const char16_t* Libelle;
        bool Erreur;
    };
    const Cas cas[] = {
        {"this product before 16", PVQ_TLX, {15, 0, 0, 0}, tlx, false, u"", false},
        {"this product before 20", PVQ_TLX, {19, 0, 0, 0}, tlx, true, u"", false},
        {"the marks product before 20", PVQ_VARENTA, {15, 0, 0, 0}, vrt, true, u"Noel", false},
        {"a damaged label length", PVQ_VARENTA, {15, 0, 0, 0}, abime, true, nullptr, true},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        const ComPtr<IResultat> resultat = LireSection(c, u"JOURFERIE", Section({k.Article}, k.Canaris));
        EXPECT_EQ(resultat != nullptr, k.Erreur);
        TXiJourFerie& jours = *c.BaseXi->XiJourFerie();
        const uint32_t numero = jours.NumeroDeIdent(4);
        ASSERT_NE(numero, 0u);
        const TypeJourFerie lu = jours.GetArticleExistant(numero)->Contenu();
        EXPECT_EQ(double(lu.DateDebut), 46327.0);
        EXPECT_EQ(double(lu.DateFin), 46328.0);
        if (k.Libelle) {
            EXPECT_EQ(lu.Libelle, k.Libelle);
        } else {
            EXPECT_EQ(lu.Libelle.size(), 80u);
        }
    }
}

TEST(NetTablesJoursFeries, BrokenHolidaySectionsFailTheRead) {
    Octets vrt;
    vrt.U32(4).F64(46327.0).F64(46328.0);
    ChaineCourte(vrt, 80, "Noel");
    Octets courant;
    courant.U32(1).F64(1).F64(2).I32(0x7FFFFFF0).Texte("Noel");
    struct Cas {
        const char* Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        TBytes Contenu;
    };
    const Cas cas[] = {
        {"dates cut short", PVQ_TLX, {19, 0, 0, 0}, Section({TBytes(12, 0)}, true)},
        {"label cut short", PVQ_VARENTA, {15, 0, 0, 0}, Section({TBytes(vrt.B.begin(), vrt.B.end() - 1)}, true)},
        {"holidays counted beyond", PVQ_TLX, {15, 0, 0, 0}, Section({}, false, 0x7FFFFFFF)},
        {"label beyond the bytes", PVQ_BRIVEL, {22, 0, 0, 0}, Section({courant}, true)},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        EXPECT_THROW(LireSection(c, u"JOURFERIE", k.Contenu), EExceptionNet);
    }
}

// A base whose weeks without school were computed before reading a file takes those of the
// file's holidays: the holidays' read drops the computed weeks.
TEST(NetTablesJoursFeries, ReadingHolidaysRecomputesTheSchoolYearWeeks) {
    TDossierBrvEssai dossier;
    const String sansFerie = dossier.Nom("sans-ferie.tlx");
    const String avecFerie = dossier.Nom("avec-ferie.tlx");
    for (const String& nom : {sansFerie, avecFerie}) {
        TCoupleBrvEssai a;
        a.Creer(nom);
        a.BaseXi->Grille->ChargerPremierJourSemaine(2); // Monday
        a.BaseXi->Grille->ChargerJoursOuvres({true, true, true, true, true, false, false});
        a.BaseXi->Annee->SetPremiereEtDerniereDate(true, EncodeDate(2026, 7, 3), EncodeDate(2025, 9, 1));
        if (nom == avecFerie) {
            // The whole week of Monday 20 October 2025.
            TypeJourFerie vacances{0, EncodeDate(2025, 10, 20), EncodeDate(2025, 10, 25) - TDateTime(1.0 / 86400),
                                   u"Vacances"};
            a.BaseXi->XiJourFerie()->CreerArticle(vacances);
        }
        a.Enregistrer();
    }
    auto fraiche = [](const String& ANom) {
        TCoupleBrvEssai c;
        EXPECT_EQ(Arbre(c.Lire(ANom).get()), u"nil");
        return c.BaseXi->RequetesDomaines()->DomaineAnneeScolaire();
    };
    const TypeDomaine sans = fraiche(sansFerie);
    const TypeDomaine avec = fraiche(avecFerie);
    ASSERT_NE(sans, avec);

    // Computed in the new base before the read: the read must not keep them.
    TCoupleBrvEssai b;
    b.BaseXi->Grille->ChargerPremierJourSemaine(2);
    b.BaseXi->Grille->ChargerJoursOuvres({true, true, true, true, true, false, false});
    b.BaseXi->Annee->SetPremiereEtDerniereDate(true, EncodeDate(2026, 7, 3), EncodeDate(2025, 9, 1));
    EXPECT_EQ(b.BaseXi->RequetesDomaines()->DomaineAnneeScolaire(), sans);
    EXPECT_EQ(Arbre(b.Lire(avecFerie).get()), u"nil");
    EXPECT_EQ(b.BaseXi->RequetesDomaines()->DomaineAnneeScolaire(), avec);
}

} // namespace
