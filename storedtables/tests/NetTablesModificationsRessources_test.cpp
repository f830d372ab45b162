// The stored modifications of resources: the resource read in the table of its kind, the 52
// dates bit for bit, the invalid kind, the kinds of older bases and broken sections.

#include "data/persistence/ExceptionNet.h"
#include "storedtables/tables/NetTableBrv_ModificationRessource.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Site.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

TEST(NetTablesModificationsRessources, ModificationsRoundTripWithTheirDatesBitForBit) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("modifs.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    TypeModificationRessource modification{};
    modification.GenreRessourceEx = ProfesseurEx;
    modification.NumeroRessource = *A.XiProfesseur()->begin();
    modification.GenreModification = gmrTlxActualise;
    for (uint32_t s = 1; s <= 52; ++s) modification.SetDateModification(s, TDateTime(46000.0 + s / 7.0));
    const uint32_t ident =
        A.XiModificationRessource()->IdentDeNumero(A.XiModificationRessource()->CreerArticle(modification));
    a.Enregistrer();
    const TBytes premier = LireFichierCatalogueEssai(nom);
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, premier);

    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TXiModificationRessource& modifications = *b.BaseXi->XiModificationRessource();
    const TypeModificationRessource lue = modifications.GetArticleExistant(modifications.NumeroDeIdent(ident))->Contenu();
    EXPECT_EQ(lue.GenreRessourceEx, ProfesseurEx);
    EXPECT_EQ(lue.GenreModification, gmrTlxActualise);
    EXPECT_EQ(lue.NumeroRessource,
              b.BaseXi->XiProfesseur()->NumeroDeIdent(A.XiProfesseur()->IdentDeNumero(modification.NumeroRessource)));
    for (uint32_t s = 1; s <= 52; ++s) EXPECT_EQ(double(lue.DateModification(s)), 46000.0 + s / 7.0) << s;
    b.Enregistrer();
    EXPECT_EQ(TSqueletteEssai(LireFichierCatalogueEssai(copie)).Element(u"MODIFICATIONRESSOURCE"),
              TSqueletteEssai(premier).Element(u"MODIFICATIONRESSOURCE"));
}

Octets ModificationEssai(uint32_t AIdent, uint8_t AGenre, uint32_t AIdentRessource) {
    Octets o;
    o.U32(AIdent).U8(AGenre).U32(AIdentRessource).U8(0);
    for (int i = 0; i < 52; ++i) o.F64(i);
    return o;
}

// The kinds of before 20 are today's first seven; any other, like today's invalid kind, is a
// row without resource and an error of that row, which is still read.
TEST(NetTablesModificationsRessources, KindsOfOlderBasesAndTheInvalidKind) {
    struct Cas {
        const char* Nom;
        TypeVersion Version;
        uint8_t Genre;
        TypeGenreRessourceEx Attendu;
        bool Erreur;
    };
    const Cas cas[] = {
        {"a room before 20", {19, 0, 0, 0}, 4, SalleEx, false},
        {"an unknown kind before 20", {19, 0, 0, 0}, 7, InvalideEx, true},
        {"the invalid kind", {22, 0, 0, 0}, 8, InvalideEx, true},
        {"a room", {22, 0, 0, 0}, 4, SalleEx, false},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_TLX, k.Version);
        TypeSite site;
        c.BaseXi->XiSite()->RemplirArticleDefaut(site);
        site.Nom = u"Nord";
        TypeSalle salle;
        c.BaseXi->XiSalle()->RemplirArticleDefaut(salle);
        salle.Nom = u"B12";
        salle.NumeroSite = c.BaseXi->XiSite()->CreerArticle(site);
        const uint32_t numero = c.BaseXi->XiSalle()->CreerArticle(salle);
        const uint32_t identSalle = c.BaseXi->XiSalle()->IdentDeNumero(numero);
        const ComPtr<IResultat> resultat =
            LireSection(c, u"MODIFICATIONRESSOURCE", Section({ModificationEssai(3, k.Genre, identSalle)}, true));
        EXPECT_EQ(resultat != nullptr, k.Erreur);
        if (k.Erreur) {
            EXPECT_NE(Arbre(resultat.get()).find(u"Ressource inexistante"), String::npos);
        }
        TXiModificationRessource& modifications = *c.BaseXi->XiModificationRessource();
        const TypeModificationRessource lue = modifications.GetArticleExistant(modifications.NumeroDeIdent(3))->Contenu();
        EXPECT_EQ(lue.GenreRessourceEx, k.Attendu);
        EXPECT_EQ(lue.NumeroRessource, k.Erreur ? 0u : numero);
        EXPECT_EQ(double(lue.DateModification(52)), 51.0);
    }
}

TEST(NetTablesModificationsRessources, BrokenSectionsFailTheRead) {
    const Octets o = ModificationEssai(3, 4, 1);
    for (const TypeVersion& version : {TypeVersion{19, 0, 0, 0}, TypeVersion{22, 0, 0, 0}}) {
        SCOPED_TRACE(ToUtf8(version.EnChaine(u".")));
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_TLX, version);
        EXPECT_THROW(LireSection(c, u"MODIFICATIONRESSOURCE", Section({TBytes(o.B.begin(), o.B.end() - 8)}, true)),
                     EExceptionNet);
        TCoupleBrvEssai d;
        VersionEssai(d, PVQ_TLX, version);
        EXPECT_THROW(LireSection(d, u"MODIFICATIONRESSOURCE", Section({o}, true, 0x7FFFFFFF)), EExceptionNet);
    }
}

} // namespace
