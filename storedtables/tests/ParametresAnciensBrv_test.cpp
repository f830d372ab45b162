// The school base's file object and the parameter sections of older bases.

#include "storedtables/tests/BaseBrvEssai.h"

#include <gtest/gtest.h>

#include "data/persistence/tests/OctetsEssai.h"
#include "storage/tests/ParametresAnciensEssai.h"
#include "data/persistence/ExceptionNet.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/ExceptionLectureFichier.h"

namespace {

// The parameter section of the couple's base read from the bytes, as the base's file object
// reads it; the message of the failure, empty when none.
String LireSectionParametresAnciens(TCoupleBrvEssai& ACouple, const TBytes& AOctets) {
    auto* fichier = ObjetDe<TNetFichierParametresBrivel>(ACouple.Net->Fichier());
    EXPECT_NE(fichier, nullptr);
    TBinaryFormatter f(TEncoding::UTF8(), true, new TMemoryStream, true);
    if (!AOctets.empty()) f.WriteBuffer(AOctets.data(), int32_t(AOctets.size()));
    f.GetStream()->SetPosition(0);
    ComPtr<IResultat> resultat;
    try {
        fichier->LireParametres(&f, resultat);
    } catch (const EExceptionLectureFichier& e) {
        return net_essai::ArbreException(e);
    }
    return String();
}

struct TAbonneFinParametres {
    void Sur(TBaseXi* ABase) { Bases.push_back(ABase); }
    std::vector<TBaseXi*> Bases;
};

TEST(ParametresAnciensBrv, OlderBasesOfThisProductAreReadByTheOlderReader) {
    TCoupleBrvEssai c;
    TAbonneFinParametres abonne;
    c.Invocateurs.Creer<TNotifFinLireParametres>().Ajouter(Methode<&TAbonneFinParametres::Sur>(&abonne));
    // A raw record cut short is refused with the older reader's error.
    c.Net->SetProduitEcriture(PVQ_TLX);
    c.Net->SetVersion({15, 0, 0, 0}, true);
    EXPECT_EQ(LireSectionParametresAnciens(c, TBytes(10)), u"Erreur de lecture des paramètres");
    // A block of a base of 19 that ends early: the failure of the block, wrapped.
    c.Net->SetVersion({19, 0, 0, 0}, true);
    EXPECT_EQ(LireSectionParametresAnciens(c, TBytes(net_essai::Octets().Chaine("GRL"))).rfind(
                  u"Erreur lors de la lecture des paramètres de la base: ", 0),
              0u);
    EXPECT_TRUE(abonne.Bases.empty());
    // The same bytes in a base of another product of that version go to the current order,
    // which begins with the grid too.
    c.Net->SetProduitEcriture(PVQ_VARENTA);
    EXPECT_NE(LireSectionParametresAnciens(c, TBytes(10)), u"Erreur de lecture des paramètres");
}

// A base written by a later version than the program's is refused with the later-version
// exception, which names where the latest version is downloaded.
TEST(ParametresAnciensBrv, ALaterBaseIsRefusedWithTheMakersWebSite) {
    TCoupleBrvEssai c;
    TypeVersion programme;
    c.Net->GetVersionProgramme(programme);
    c.Net->SetProduitEcriture(PVQ_TLX);
    c.Net->SetVersion({uint8_t(programme.VersionMajeure() + 1), 0, 0, 0}, true);
    auto* fichier = ObjetDe<TNetFichierParametresBrivel>(c.Net->Fichier());
    ASSERT_NE(fichier, nullptr);
    TBinaryFormatter f(TEncoding::UTF8(), true, new TMemoryStream, true);
    ComPtr<IResultat> resultat;
    try {
        fichier->LireParametres(&f, resultat);
        ADD_FAILURE() << "a later base was read";
    } catch (const EExceptionAbandonLectureVersionUlterieure& e) {
        EXPECT_EQ(e.URLSiteWeb(), u"www.veltrane.fr");
        EXPECT_NE(e.Message().find(u"(www.veltrane.fr)"), String::npos) << ToUtf8(e.Message());
    }
}

TEST(ParametresAnciensBrv, TheRawRecordOfVersion15IsReadThroughTheFileObject) {
    TCoupleBrvEssai c;
    c.Net->InitialiserBaseVide({}, false);
    TMemoryStream ressources;
    {
        TBinaryFormatter f(TEncoding::UTF8(), true, &ressources, false);
        c.Net->NetParametresBase()->Dictionnaire().GetParametre(u"RESS")->Ecrire(&f);
    }
    c.Net->SetProduitEcriture(PVQ_TLX);
    c.Net->SetVersion({15, 0, 0, 0}, true);
    EXPECT_EQ(LireSectionParametresAnciens(c, essai_anciens::EnregistrementAvant16Essai(net_essai::Contenu(ressources))),
              u"");
    EXPECT_EQ(c.BaseXi->Grille->SequencesParJour(), 7u);
    EXPECT_EQ(c.BaseXi->Libelle->LibelleSemaineA(), u"Semaine A");
}

TEST(ParametresAnciensBrv, TheEndOfTheParametersIsToldWithTheBase) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("fin.tlx");
    {
        TCoupleBrvEssai a;
        a.Creer(nom);
    }
    TCoupleBrvEssai b;
    TAbonneFinParametres abonne;
    b.Invocateurs.Creer<TNotifFinLireParametres>().Ajouter(Methode<&TAbonneFinParametres::Sur>(&abonne));
    b.Lire(nom);
    ASSERT_FALSE(abonne.Bases.empty());
    EXPECT_EQ(abonne.Bases.back(), b.BaseXi.get());
}

} // namespace
