// The files of the former year at the change of school year, behind the data server on a base
// with every service of a loaded base: they lie outside the base file, where the former year's
// base, kept to be looked at, still names them, so the change takes their rows and leaves them.

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/calendar/ServiceChangementAnneeScolaire.h"
#include "declarations/pupils/ServiceEleve.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "services/letters/tests/LettresEnvoyeesEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/people/TableBrv_Eleve.h"

#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

// The year runs from Monday 1 September 2025, the base managed per pupil, the letters' and the
// photos' files in their store beside the base.
struct TBaseChangementAnneeFichiersEssai : TBasePersonnesEssai {
    TBaseChangementAnneeFichiersEssai() {
        Base()->XiFichierExterne()->SetInstanciateurConfiguration(Instanciateur.get());
        Base()->XiFichierExterne()->InitialiserConfiguration(Dossier.Nom("ecole"));
        Liste->Vider();
        TRegistreServicesBase::CreerServices(Liste.get(), Couple.Net.get(), Base(), false);
        // The external files' services over the store, as the server's base control gives them.
        CreerServicesDocuments(Liste.get(), Base(), Controle.get());
        Base()->Grille->SetPremierJourSemaine(2);
        Base()->Annee->SetPremiereEtDerniereDate(true, EncodeDate(2026, 7, 3), EncodeDate(2025, 9, 1));
        Base()->ParametresConfiguration()->SetGestionParEleves(true);
    }
    std::filesystem::path Racine(uint32_t AGenre = TServiceLettreEnvoyee::GenreFichierLettre) const {
        return std::filesystem::path(ToUtf8(Base()->XiFichierExterne()->GetRepertoireRacine(AGenre)));
    }
    const std::string Jpeg{"\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\xFF\xD9", 14};
    ComPtr<TInstanciateurDocumentsEssai> Instanciateur{
        new TInstanciateurDocumentsEssai({{TServiceLettreEnvoyee::GenreFichierLettre, u"Lettres"}, {10, u"Photos"}})};
    ComPtr<TControleBaseDocumentsEssai> Controle{new TControleBaseDocumentsEssai};
};

class ChangementAnneeFichiersServeur : public essai_services::TServeurBaseEssai<TBaseChangementAnneeFichiersEssai> {
protected:
    // A pupil of the base given a photo by the client; the photo's file.
    std::filesystem::path AvecPhoto(TClientServeurEssai& AClient, uint32_t AEleve) {
        TFluxSerialisable photo;
        photo.WriteBuffer(B.Jpeg.data(), int32_t(B.Jpeg.size()));
        photo.SetPosition(0);
        Distant<IServiceEleve>(AClient)->AffecterPhoto(AEleve, &photo);
        return B.Racine(10) / "ELEVES" / (std::to_string(AEleve) + ".jpg");
    }
};

} // namespace

// A letter about a pupil carried into the new year goes with his change, its document stays.
TEST_F(ChangementAnneeFichiersServeur, TheLettersAboutAPupilCarriedOverLeaveTheirDocuments) {
    TClientServeurEssai& admin = NouveauClient();
    ASSERT_EQ(admin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    uint32_t eleve = 0, lettre = 0;
    Distant<IServiceEleve>(admin)->Creer(u"Durand", u"Léa", TDateTime(40000), eleve);
    Distant<IServiceLettreEnvoyee>(admin)->Creer(u"Absence.pdf", FluxDocumentsEssai("%PDF").get(), GIM_Eleve,
                                                 u"Mme Durand", 0, GIM_Eleve, u"Léa Durand", u"4A",
                                                 B.Eleves()->NumeroDeIdent(eleve), CM_Absence, EncodeDate(2026, 3, 2),
                                                 u"Absence", 0, 0, {MLE_Lettre}, PVQ_TLX, lettre);
    ASSERT_NE(lettre, 0u);
    ASSERT_TRUE(std::filesystem::exists(B.Racine() / "Absence.pdf"));

    TypeChangementAnneeScolaire options;
    options.DateDebut = EncodeDate(2026, 8, 31);
    options.ForcerDateFin = true;
    options.ConserverLesEleves = options.TransfererInfosScolariteEleves = true;
    options.ConserverLettresEnvoyes = options.ConserverSMSEnvoyes = true;
    EXPECT_EQ(ToUtf8(MessageDuRefus([&] {
                  Distant<IServiceGestionChangementAnneeScolaire>(admin)->MettreAJourLaBaseSurChangementAnneeScolaire(options);
              })),
              "");
    EXPECT_NE(B.Eleves()->NumeroDeIdent(eleve), 0u) << "carried over";
    EXPECT_EQ(B.Base()->XiLettreEnvoyee()->NombreArticles(), 0u) << "the letter about him goes with his change";
    EXPECT_EQ(B.Base()->XiFichierExterne()->NombreArticles(), 0u);
    EXPECT_TRUE(std::filesystem::exists(B.Racine() / "Absence.pdf")) << "the former year's base still names it";
}

// In a base not managed per pupil its pupils are delegates only, and go at the change of year
// with their status: each photo's row with them, its file left.
TEST_F(ChangementAnneeFichiersServeur, TheDelegatesOfABaseNotManagedPerPupilLeaveTheirPhotosFiles) {
    B.Base()->ParametresConfiguration()->SetGestionParEleves(false);
    TClientServeurEssai& admin = NouveauClient();
    ASSERT_EQ(admin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    uint32_t eleve = 0;
    Distant<IServiceEleve>(admin)->Creer(u"Durand", u"Léa", TDateTime(40000), eleve);
    Distant<IServiceEleve>(admin)->ChangerStatutDelegue(eleve, true, false, TDateTime(1.0));
    const std::filesystem::path fichier = AvecPhoto(admin, eleve);
    const std::string& jpeg = B.Jpeg;
    ASSERT_EQ(LireFichierDocumentsEssai(fichier), jpeg);

    TypeChangementAnneeScolaire options;
    options.DateDebut = EncodeDate(2026, 8, 31);
    options.ForcerDateFin = true;
    options.ConserverLettresEnvoyes = options.ConserverSMSEnvoyes = true;
    EXPECT_EQ(ToUtf8(MessageDuRefus([&] {
                  Distant<IServiceGestionChangementAnneeScolaire>(admin)->MettreAJourLaBaseSurChangementAnneeScolaire(options);
              })),
              "");
    EXPECT_EQ(B.Eleves()->NumeroDeIdent(eleve), 0u) << "a delegate no more";
    EXPECT_EQ(B.Base()->XiFichierExterne()->NombreArticles(), 0u);
    EXPECT_EQ(LireFichierDocumentsEssai(fichier), jpeg) << "the former year's base still names it";
}

// When such a base also holds a pupil who is no delegate, no pupil goes: each keeps his photo,
// its row and its file.
TEST_F(ChangementAnneeFichiersServeur, ThePupilsABaseNotManagedPerPupilKeepsKeepTheirPhotos) {
    B.Base()->ParametresConfiguration()->SetGestionParEleves(false);
    TClientServeurEssai& admin = NouveauClient();
    ASSERT_EQ(admin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    uint32_t delegue = 0, eleve = 0;
    Distant<IServiceEleve>(admin)->Creer(u"Durand", u"Léa", TDateTime(40000), delegue);
    Distant<IServiceEleve>(admin)->ChangerStatutDelegue(delegue, true, false, TDateTime(1.0));
    Distant<IServiceEleve>(admin)->Creer(u"N'Diaye", u"Aïssatou", TDateTime(40100), eleve);
    const std::filesystem::path fichiers[] = {AvecPhoto(admin, delegue), AvecPhoto(admin, eleve)};
    const auto photo = [&](uint32_t AEleve) {
        TypeEleve e{};
        B.Eleves()->LireArticle(AEleve, e);
        return e.NumeroFichierExternePhoto;
    };
    const uint32_t photos[] = {photo(delegue), photo(eleve)};
    ASSERT_NE(photos[0], 0u);
    ASSERT_NE(photos[1], 0u);

    TypeChangementAnneeScolaire options;
    options.DateDebut = EncodeDate(2026, 8, 31);
    options.ForcerDateFin = true;
    options.ConserverLettresEnvoyes = options.ConserverSMSEnvoyes = true;
    EXPECT_EQ(ToUtf8(MessageDuRefus([&] {
                  Distant<IServiceGestionChangementAnneeScolaire>(admin)->MettreAJourLaBaseSurChangementAnneeScolaire(options);
              })),
              "");
    ASSERT_TRUE(B.Eleves()->Existe(delegue));
    ASSERT_TRUE(B.Eleves()->Existe(eleve));
    EXPECT_FALSE(B.Eleves()->GetArticleExistant(delegue)->Contenu().EstDelegue) << "a delegate no more";
    EXPECT_EQ(photo(delegue), photos[0]);
    EXPECT_EQ(photo(eleve), photos[1]);
    EXPECT_EQ(B.Base()->XiFichierExterne()->NombreArticles(), 2u);
    for (const std::filesystem::path& f : fichiers) EXPECT_EQ(LireFichierDocumentsEssai(f), B.Jpeg);
    auto relue = Relue("copie.tlx");
    TXiEleve* relus = relue->BaseXi->XiEleve();
    const uint32_t relu = relus->NumeroDeIdent(B.Eleves()->IdentDeNumero(eleve));
    ASSERT_NE(relu, 0u);
    EXPECT_NE(relus->GetArticleExistant(relu)->Contenu().NumeroFichierExternePhoto, 0u) << "replayed";
}
