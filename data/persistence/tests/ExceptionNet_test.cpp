#include "data/persistence/ExceptionNet.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/Erreur.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

const TypeClasseFormatSerialisation kCompletExceptionNet = &TFSComplet::ClassInfo;

// Writes the exception, reads it back as a new object and raises that one.
template <class F>
void RelireEtDeclencher(const Exception& AException, F AVerifier) {
    TMemoryStream flux;
    TBinaryFormatter(nullptr, true, &flux, false).WriteObject(const_cast<Exception*>(&AException), kCompletExceptionNet);
    flux.SetPosition(0);
    std::unique_ptr<TObject> lu(TBinaryFormatter(nullptr, true, &flux, false).ReadObject(kCompletExceptionNet));
    ASSERT_TRUE(Is<Exception>(lu.get()));
    EXPECT_EQ(flux.Position(), flux.Size());
    try {
        static_cast<Exception*>(lu.get())->Raise();
    } catch (const EExceptionNet& e) {
        AVerifier(e);
    } catch (...) {
        ADD_FAILURE() << "EExceptionNet expected";
    }
}

TEST(ExceptionNet, EveryClassTravelsWithItsReportAndIsRaisedAgainUnderItsClass) {
    const TDescripteurEResultat* classes[] = {
        &EExceptionNet::ClassInfo,
        &EExceptionAbandonUtilisateur::ClassInfo,
        &EExceptionDeserializationNetDonnee::ClassInfo,
        &EExceptionSerializationNetDonnee::ClassInfo,
        &EExceptionLectureStream::ClassInfo,
        &EExceptionLectureFichier::ClassInfo,
        &EExceptionFormatFichierInconnu::ClassInfo,
        &EExceptionFichierManquant::ClassInfo,
        &EExceptionLectureCommandesSurConversion::ClassInfo,
        &EExceptionAbandonLecture::ClassInfo,
        &EExceptionAbandonLectureVersionUlterieure::ClassInfo,
        &EExceptionEcritureFichier::ClassInfo,
        &EExceptionEcritureFichierPhysique::ClassInfo,
        &EExceptionEcritureDisqueNonPret::ClassInfo,
        &EExceptionEcritureCommande::ClassInfo,
        &EExceptionSerialisationArticle::ClassInfo,
        &EExceptionDeserialisationArticle::ClassInfo,
        &EExceptionVerrouillageFichier::ClassInfo,
        &EExceptionControlePostLecture::ClassInfo,
        &EExceptionControlePreEcriture::ClassInfo,
        &EExceptionAbandonPourRecuperationBackup::ClassInfo,
        &EExceptionArretServeurNecessaire::ClassInfo,
    };
    for (const TDescripteurEResultat* classe : classes) {
        SCOPED_TRACE(ToUtf8(classe->Name));
        // Readable without having been written first: declared when the unit starts.
        EXPECT_TRUE(Supports<IInstanciateur>(TSingletonMetaInfo::GetMetaInfoParNom(classe->Name)));

        ComPtr<IResultat> rapport(new TErreur(u"Erreur écriture fichier : Flush"));
        rapport->AjouterResultat(ComPtr<IResultat>(new TErreur(u"détail")).get());
        std::unique_ptr<EResultat> original(classe->Construire(rapport.get()));
        RelireEtDeclencher(*original, [&](const EExceptionNet& e) {
            EXPECT_EQ(e.ClassType(), classe);
            EXPECT_EQ(e.Message(), u"Erreur écriture fichier : Flush");
            EXPECT_EQ(TexteResultats(e.Resultat().get(), false, u"|"),
                      u"Erreur écriture fichier : Flush|détail");
        });
    }
}

TEST(ExceptionNet, OnlyTheStopOfTheServerAsksForIt) {
    EExceptionArretServeurNecessaire arret(u"arrêt");
    EXPECT_TRUE(Supports<IArretServeurNecessaire>(InterfaceDe(&arret)));
    EExceptionEcritureFichierPhysique ecriture(u"écriture");
    EXPECT_FALSE(Supports<IArretServeurNecessaire>(InterfaceDe(&ecriture)));
}

TEST(ExceptionNet, TheCauseOfAnAbandonGivesItsMessageAndTitle) {
    struct TCas {
        const char* Nom;
        TypeCauseAbandonLecture Cause;
        const char16_t* Rapport; // null: no report
        const char16_t* Message;
        const char16_t* Titre;
    };
    const char16_t* generique = u"Lecture de ce fichier de données impossible !";
    const char16_t* titre = u"Lecture de la base impossible";
    const TCas cas[] = {
        {"silent, no report", ResterSilencieux, nullptr, u"", u""},
        {"silent, empty report", ResterSilencieux, u"", u"", u""},
        {"given beforehand", CausePreRenseignee, u"Fichier verrouillé", u"Fichier verrouillé", u""},
        {"given beforehand, but nothing given", CausePreRenseignee, nullptr, generique, titre},
        {"unknown error", ErreurInconnue, u"Section illisible", generique, titre},
        {"no error", PasDErreur, nullptr, generique, titre},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ComPtr<IResultat> rapport;
        if (c.Rapport) rapport = ComPtr<IResultat>(new TErreur(c.Rapport));
        EExceptionAbandonLecture e(c.Cause, rapport.get());
        EXPECT_EQ(e.Cause(), c.Cause);
        EXPECT_EQ(e.Message(), c.Message);
        EXPECT_EQ(e.Titre(), c.Titre);
        EXPECT_EQ(e.Resultat(), rapport);
    }

    // Texts given beforehand stay.
    EExceptionAbandonLecture e(CausePreRenseignee, nullptr);
    e.AffecterMessageEtTitre(u"Base en cours de conversion", u"Conversion");
    e.DeterminerMessageEtTitreSelonCause();
    EXPECT_EQ(e.Message(), u"Base en cours de conversion");
    EXPECT_EQ(e.Titre(), u"Conversion");
}

TEST(ExceptionNet, ABaseOfALaterVersionAsksForAnUpdate) {
    const TypeVersion lue({23, 0, 1}, u"TLX");
    ComPtr<IResultat> rapport(new TErreur(u"Version 23"));

    EExceptionAbandonLectureVersionUlterieure sansCommande(lue, rapport.get(), false,
                                                           u"https://exemple.invalid/tlx");
    EXPECT_EQ(sansCommande.Cause(), VersionUlterieure);
    EXPECT_EQ(sansCommande.Titre(), u"Mettez à jour TLX !");
    EXPECT_EQ(sansCommande.Message(),
              u"Pour pouvoir ouvrir cette base, vous devez installer la dernière version de "
              u"23.0.1 (https://exemple.invalid/tlx)");

    EExceptionAbandonLectureVersionUlterieure avecCommande(lue, rapport.get(), true,
                                                           u"https://exemple.invalid/tlx");
    EXPECT_EQ(avecCommande.Message(),
              u"Pour pouvoir ouvrir cette base, vous devez installer la dernière version de "
              u"23.0.1 (Assistance > Mettre à jour TLX)");
    EXPECT_EQ(avecCommande.Resultat(), rapport);

    // Raised again, it keeps what it holds.
    try {
        avecCommande.Raise();
    } catch (const EExceptionAbandonLectureVersionUlterieure& e) {
        EXPECT_EQ(e.VersionLue(), lue);
        EXPECT_TRUE(e.CommandeMAJ());
        EXPECT_EQ(e.URLSiteWeb(), u"https://exemple.invalid/tlx");
        EXPECT_EQ(e.Titre(), u"Mettez à jour TLX !");
    }
}

TEST(ExceptionNet, AnAbandonForTheBackupNamesTheBackupFile) {
    ComPtr<IResultat> rapport(new TErreur(u"Base endommagée"));
    EExceptionAbandonPourRecuperationBackup e(u"Base.bak", rapport.get());
    EXPECT_EQ(e.NomFichierBackup(), u"Base.bak");
    EXPECT_EQ(e.Message(), u"Base endommagée");
}

} // namespace
