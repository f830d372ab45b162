#include "storedtables/tests/BaseBrvEssai.h"
#include "storedtables/tests/FichierBrvEssai.h"

#include <gtest/gtest.h>
#include <tuple>
#include <utility>
#include <vector>

#include "data/persistence/tests/OctetsEssai.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/BinaryFormatterWithSize.h"
#include "storage/GestionSqueletteNetBase.h"
#include "storage/UtilitairesSqueletteNetFichier.h"

namespace {

// A copy held by a client: its bytes, its skeleton cut into blocks of 64 bytes, its digest list.
struct TCopieClientEssai {
    explicit TCopieClientEssai(const TBytes& AOctets) : Octets(AOctets) {
        Flux = new TMemoryStream;
        Flux->WriteBuffer(Octets.data(), int32_t(Octets.size()));
        Formateur = std::make_unique<TNetFormatterBrv22>(TEncoding::UTF8(), true, Flux, true);
        ComPtr<IDecoupeurDonneesBrutes> decoupeur(new TDecoupeurDonneesBrutesStandard(64));
        Squelette = ConstruireSquelette(Formateur.get(), decoupeur.get());
        TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(*Squelette, Empreintes);
    }
    TBytes Octets;
    TMemoryStream* Flux;
    std::unique_ptr<TNetFormatterBrv22> Formateur;
    std::unique_ptr<TSqueletteNetFichier> Squelette;
    TBytes Empreintes;
};

class GestionSquelette : public ::testing::Test {
protected:
    void SetUp() override {
        Base.Creer(Nom);
        Base.BaseXi->Contact->SetIndicatifTelephonique(u"+31");
        TypeFichierExterne f{0, 1, u"a.jpg", 10, u"AA"};
        Base.BaseXi->FichiersExternes->CreerArticle(f);
        Base.Enregistrer();
        Gestion = ComPtr<TGestionSqueletteNetBase>(
            new TGestionSqueletteNetBase(Base.Net.get(), ComPtr<IDecoupeurDonneesBrutes>(new TDecoupeurDonneesBrutesStandard(64)).get()));
    }

    TDossierBrvEssai Dossier;
    String Nom = Dossier.Nom("flux.tlx");
    TCoupleBrvEssai Base;
    ComPtr<TGestionSqueletteNetBase> Gestion;
};

} // namespace

TEST_F(GestionSquelette, AClientWithoutDigestsGetsTheFullStream) {
    Gestion->ActualiserSquelette();
    ASSERT_NE(Gestion->Squelette(), nullptr);
    TBytes flux;
    bool complet = false;
    Gestion->FabriquerFluxBase({}, {}, flux, complet);
    EXPECT_TRUE(complet);
    const TBytes fichier = LireFichierCatalogueEssai(Nom);
    // The base's name, then the whole file as one sized block.
    TBinaryFormatterWithSize lecture(TEncoding::UTF8(), true, new TPointerStream(flux.data(), int64_t(flux.size())), true);
    String nom;
    lecture.ReadString(nom);
    EXPECT_EQ(nom, Base.Net->NomFichier());
    TMemoryStream contenu;
    lecture.ReadStream(&contenu);
    EXPECT_EQ(net_essai::Contenu(contenu), fichier);
}

TEST_F(GestionSquelette, AnOlderCopyReceivesOnlyWhatChangedAndRebuildsTheFile) {
    const TCopieClientEssai ancienne(LireFichierCatalogueEssai(Nom));
    // The base changes: a journalled command, then a full save with a new row.
    Base.BaseXi->Contact->SetIndicatifTelephonique(u"+32");
    TypeFichierExterne f{0, 6, u"b.pdf", 0, u""};
    Base.BaseXi->FichiersExternes->CreerArticle(f);
    Base.Enregistrer();
    Base.BaseXi->Statistiques->SetCompterTrousAutourDPClasse(true);
    Gestion->ActualiserSquelette();

    TBytes flux;
    bool complet = true;
    Gestion->FabriquerFluxBase(ancienne.Empreintes, {}, flux, complet);
    ASSERT_FALSE(complet);
    TBytes reconstitue;
    TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(flux, ancienne.Flux, reconstitue, *ancienne.Squelette);
    EXPECT_EQ(reconstitue, LireFichierCatalogueEssai(Nom));
    EXPECT_LT(flux.size(), reconstitue.size());

    // A stream rebuilt on another old copy fails its size check.
    TBytes autre = ancienne.Octets;
    autre.resize(autre.size() - 10);
    TMemoryStream faux;
    faux.WriteBuffer(autre.data(), int32_t(autre.size()));
    EXPECT_THROW(TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(flux, &faux, reconstitue, *ancienne.Squelette),
                 Exception);
}

TEST_F(GestionSquelette, DigestsThatDoNotDescribeTheFileGiveTheFullStream) {
    Gestion->ActualiserSquelette();
    const TCopieClientEssai copie(LireFichierCatalogueEssai(Nom));
    TBytes flux;
    bool complet = false;
    // A list naming another table, a list that cannot be read: the full stream.
    TBytes empreintes = copie.Empreintes;
    const TBytes nom = net_essai::Octets().Chaine("FICHIEREXTERNE");
    auto position = std::search(empreintes.begin(), empreintes.end(), nom.begin(), nom.end());
    ASSERT_NE(position, empreintes.end());
    *(position + 4) = 'X';
    Gestion->FabriquerFluxBase(empreintes, {}, flux, complet);
    EXPECT_TRUE(complet);
    Gestion->FabriquerFluxBase(TBytes{1, 2, 3}, {}, flux, complet);
    EXPECT_TRUE(complet);
    Gestion->FabriquerFluxBase(copie.Empreintes, {}, flux, complet);
    EXPECT_FALSE(complet);
}

TEST_F(GestionSquelette, ALeftOutTableIsFilteredAndNotCounted) {
    Gestion->ActualiserSquelette();
    const TCopieClientEssai copie(LireFichierCatalogueEssai(Nom));
    TBytes flux;
    bool complet = true;
    Gestion->FabriquerFluxBase(copie.Empreintes, {u"FICHIEREXTERNE"}, flux, complet);
    ASSERT_FALSE(complet);
    TBytes reconstitue;
    TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(flux, copie.Flux, reconstitue, *copie.Squelette);
    const TCopieClientEssai partielle(reconstitue);
    std::vector<String> noms;
    for (const auto& e : partielle.Squelette->FElementsSquelette) noms.push_back(e->FNom);
    EXPECT_EQ(noms, SectionsBaseEssai({u"FICHIEREXTERNE"}));
}

TEST(GestionExploitationArchive, CopiesAreNamedAfterTheBaseAndTheirDate) {
    const TDateTime date = EncodeDate(2026, 12, 13) + EncodeTime(9, 5, 0, 0);
    EXPECT_EQ(TGestionExploitationArchiveFichier::NomCopie(GBD_BaseSauvegarde, u"Lycee", date, u".zip"),
              u"Lycee_SauvDu13122026A0905.zip");
    EXPECT_EQ(TGestionExploitationArchiveFichier::NomCopie(GBD_BaseArchive, u"Lycee", date, u".tlx"),
              u"Lycee_ArchDu13122026A0905.tlx");
    EXPECT_EQ(TGestionExploitationArchiveFichier::NomCopie(GBD_BasePubliee, u"Lycee", date, u".zip"), u"");
    EXPECT_EQ(TGestionExploitationArchiveFichier::NomCopie(GBD_BaseSauvegarde, u"", date, u".zip"), u"");
}

// The skeleton is walked beside its caller: whatever reads it gets the file as it stands then,
// a change made after the refresh included; a refresh of a file that did not change walks
// nothing again.
TEST_F(GestionSquelette, TheSkeletonReadIsTheFileAsItStands) {
    // Each element's place and size, then the digests.
    auto description = [](const TSqueletteNetFichier& ASquelette) {
        std::vector<std::tuple<String, int64_t, int64_t>> elements;
        for (const auto& e : ASquelette.FElementsSquelette) elements.emplace_back(e->FNom, e->FDebut, e->FTaille);
        TBytes empreintes;
        TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(ASquelette, empreintes);
        return std::pair{elements, empreintes};
    };
    auto fichier = [&] { return description(*TCopieClientEssai(LireFichierCatalogueEssai(Nom)).Squelette); };
    Gestion->ActualiserSquelette();
    const auto lu = fichier();
    Base.BaseXi->Contact->SetIndicatifTelephonique(u"+33"); // a command appended to the file
    ASSERT_NE(fichier(), lu);
    EXPECT_EQ(description(*Gestion->Squelette()), fichier());

    const TSqueletteNetFichier* avant = Gestion->Squelette();
    Gestion->ActualiserSquelette();
    EXPECT_EQ(Gestion->Squelette(), avant);
    Base.BaseXi->Contact->SetIndicatifTelephonique(u"+34");
    Gestion->ActualiserSquelette();
    EXPECT_EQ(description(*Gestion->Squelette()), fichier());

    // A refresh followed at once by the manager's end stops the walk.
    Base.BaseXi->Contact->SetIndicatifTelephonique(u"+35");
    Gestion->ActualiserSquelette();
    Gestion = nullptr;
}
