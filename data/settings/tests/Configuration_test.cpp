#include "data/settings/FluxSerialisable.h"
#include "data/settings/ParametreObject.h"
#include "data/settings/Type_GestionFichiersExternes.h"
#include "data/settings/tests/ParametresEssai.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/serialisation/DictionnaireParametres.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/tests/Octets.h"

#include <gtest/gtest.h>

using namespace essai_parametres;

namespace {

class Configuration : public ::testing::Test {
protected:
    void SetUp() override {
        FCopie.Reinitialiser();
        FCopie.Lier(FJournal);
    }
    THorlogeFixe FHorloge;
    TCopieParametres FCopie;
    std::vector<TEnregistrement> FJournal;
};

TEST_F(Configuration, Defaults) {
    const auto& v = FCopie.Configuration.Valeurs();
    EXPECT_EQ(v.CommentaireBase, u"Ici, vous pouvez saisir un commentaire lié  à votre fichier.");
    EXPECT_EQ(v.TailleMaxDocJointEtablissement, 10240);
    EXPECT_EQ(double(v.CreneauxSuspensionImport[1].HeureFin), 0.75);
    EXPECT_TRUE(v.ActivationParGenreRepas[RepasMidi]);
    EXPECT_FALSE(v.ActivationParGenreRepas[RepasSoir]);
    EXPECT_EQ(v.DelaiDeconnexionAutomatique, 3600u);
    EXPECT_EQ(v.TailleMinMotDePasse, 8);
    EXPECT_FALSE(v.ParametresServiceParDefaut.AppreciationParSousService);
    EXPECT_TRUE(v.ParametresServiceParDefaut.MatiereSousService);
    EXPECT_EQ(FCopie.Contact.IndicatifTelephonique(), u"+31");
}

TEST_F(Configuration, CompoundSettersPublishTheChangedKeysAlone) {
    FCopie.Configuration.SetActivationGestionRepas(RepasSoir, true);
    ASSERT_EQ(FJournal.size(), 1u);
    ASSERT_EQ(FJournal[0].Parametres.size(), 1u);
    EXPECT_EQ(FJournal[0].Parametres[0]->GetNom(), u"ADPS");
    FCopie.Configuration.SetActivationGestionRepas(RepasSoir, true);
    EXPECT_EQ(FJournal.size(), 1u);

    TypeCreneauxSuspensionImport creneaux = FCopie.Configuration.Valeurs().CreneauxSuspensionImport;
    creneaux[1].HeureDebut = 0.625;
    FCopie.Configuration.SetSuspensionImport(0, creneaux);
    ASSERT_EQ(FJournal.size(), 2u);
    ASSERT_EQ(FJournal[1].Parametres.size(), 1u);
    EXPECT_EQ(FJournal[1].Parametres[0]->GetNom(), u"SD2");

    // The receiving side keeps its values for the keys that are absent.
    TParametresConfiguration autre(nullptr);
    autre.InitialiserValeurs();
    autre.SetGestionENTActive(true);
    TDictionnaireParametres p;
    p.Add(u"SD2", FJournal[1].Parametres[0]);
    autre.AppliquerModification(TParametresConfiguration::opSuspensionImport, p);
    EXPECT_EQ(double(autre.Valeurs().CreneauxSuspensionImport[1].HeureDebut), 0.625);
    EXPECT_EQ(double(autre.Valeurs().CreneauxSuspensionImport[0].HeureDebut), 1.0 / 3);
}

TEST_F(Configuration, WeeksCloseAsTimePasses) {
    // The year started on Monday 10 February 2025: today (1 March) is in its third week.
    FCopie.Annee.SetPremiereEtDerniereDate(false, EncodeDate(2025, 12, 19), EncodeDate(2025, 2, 10));
    TypeParametresVerrouSemaines verrou;
    verrou.FClotureAutomatique = true;
    verrou.FDomaineVerrouillage.AjouterSemaine(9);
    FCopie.Configuration.SetVerrouSemaines(verrou);
    FCopie.Configuration.MettreAJourSemainesClotureesSiClotureAutomatique();
    TypeDomaine attendu;
    attendu.AjouterIntervalle(1, 2);
    attendu.AjouterSemaine(9);
    EXPECT_EQ(FCopie.Configuration.Valeurs().VerrouSemaines.FDomaineVerrouillage, attendu);
    EXPECT_TRUE(TypeParametresVerrouSemaines::DomaineACloturer(EncodeDate(2025, 2, 10), EncodeDate(2025, 3, 2),
                                                               EncodeDate(2025, 7, 1))
                    .EstVide()); // before the year
    TypeDomaine fin;
    fin.AjouterIntervalle(1, 3);
    EXPECT_EQ(TypeParametresVerrouSemaines::DomaineACloturer(EncodeDate(2025, 1, 6), EncodeDate(2025, 1, 6),
                                                             EncodeDate(2025, 1, 27)),
              fin); // after the last date: the week of the last date
}

TEST_F(Configuration, NotifiesItsSubscribersOfFiveChanges) {
    struct TPublisherEssai : TPublisherParametresBase {
        bool NotificationsSuspendues() override { return false; }
    } publisher;
    FCopie.Configuration.SetPublisher(&publisher);
    std::vector<void*> recus;
    TypeCallbackNotification handler{[](void* AObjet, TPublisher*, std::span<const String>, void* AArg) {
                                         static_cast<std::vector<void*>*>(AObjet)->push_back(AArg);
                                     },
                                     &recus};
    for (const char16_t* nom : {u"DECONNEXION", u"MDP", u"FILIERE"})
        publisher.GestionAbonnementParametreBase(true, &FCopie.Configuration, opApresModification, nom, handler);
    FCopie.Configuration.SetDeconnexionAutomatique(false, 3600); // the current values
    EXPECT_TRUE(recus.empty());
    EXPECT_TRUE(FJournal.empty());
    // While the base does not record changes the notification still goes.
    for (auto& lien : FCopie.FLiens) lien->Chargement = true;
    FCopie.Configuration.SetTailleMinMotDePasse(10);
    FCopie.Configuration.SetGestionFilieres(true);
    ASSERT_EQ(recus.size(), 2u);
    EXPECT_EQ(*static_cast<int32_t*>(recus[0]), 10); // the address of the new value
    EXPECT_TRUE(FJournal.empty());
    FCopie.Configuration.SetTailleMinMotDePasse(10);
    EXPECT_EQ(recus.size(), 2u);
    FCopie.Configuration.SetPublisher(nullptr);
}

TEST_F(Configuration, PicturesArePublishedEveryTimeAndReplayed) {
    TBitmap signature;
    signature.Remplir(3, 2, 0x112233);
    FCopie.Identite.SetBitmapSignature(signature);
    FCopie.Identite.SetBitmapSignature(signature);
    ASSERT_EQ(FJournal.size(), 2u);
    auto* objet = dynamic_cast<TParametreObject*>(FJournal[0].Parametres[0]->GetParametre());
    ASSERT_NE(objet, nullptr);
    auto* flux = dynamic_cast<TFluxSerialisable*>(objet->GetValeur());
    ASSERT_NE(flux, nullptr);
    EXPECT_EQ(Contenu(*flux), signature.Octets());
    EXPECT_EQ(Contenu(*flux)[0], 'B'); // a BMP file
    EXPECT_EQ(FCopie.Identite.BitmapSignature().Width(), 3);
    // A stamp given as a bitmap is held as JPEG.
    FCopie.Identite.SetBitmapCachet(signature);
    EXPECT_EQ(FCopie.Identite.BitmapCachet().Octets()[0], 0xFF);
    EXPECT_EQ(FCopie.Identite.BitmapCachet().Octets()[1], 0xD8);
    // A stream that is no picture is refused and the picture kept.
    TParametresIdentite autre;
    autre.SetBitmapSignature(signature);
    auto* mauvais = new TFluxSerialisable;
    mauvais->WriteBuffer("pas une image", 13);
    TDictionnaireParametres p;
    p.Add(u"", ComPtr<ICustomParametre>(new TParametreObject(u"", mauvais)));
    EXPECT_THROW(autre.AppliquerModification(TParametresIdentite::opBitmapSignature, p), EInvalidGraphic);
    EXPECT_TRUE(autre.BitmapSignature().MemeImage(signature));
    autre.InitialiserValeurs();
    EXPECT_TRUE(autre.BitmapSignature().Empty());
    // Registered with a base, the block declares the classes its changes carry.
    autre.DeclarerClasses();
    EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom(u"TPARAMETREOBJECT"));
}

TEST(FluxSerialisable, ExactBytesBothWays) {
    struct TCas {
        TBytes Contenu;
        int64_t Position;
        TBytes Attendu;
    };
    const TCas cas[] = {
        {{}, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {{0x0A, 0x0B, 0x0C}, 1, {3, 0, 0, 0, 0x0A, 0x0B, 0x0C, 1, 0, 0, 0, 0, 0, 0, 0}},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 4, {10, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 4, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const TCas& c : cas) {
        TFluxSerialisable source;
        if (!c.Contenu.empty()) source.WriteBuffer(c.Contenu.data(), int32_t(c.Contenu.size()));
        source.SetPosition(c.Position);
        TMemoryStream octets;
        {
            TBinaryFormatter f(TEncoding::UTF8(), true, &octets, false);
            source.Serialiser(&f, &TFSComplet::ClassInfo);
        }
        EXPECT_EQ(source.Position(), c.Position);
        EXPECT_EQ(Contenu(octets), c.Attendu);
        octets.SetPosition(0);
        TBinaryFormatter f(TEncoding::UTF8(), true, &octets, false);
        TFluxSerialisable relu;
        relu.Deserialiser(&f, &TFSComplet::ClassInfo);
        EXPECT_EQ(relu.Position(), c.Position);
        EXPECT_EQ(relu.Size(), int64_t(c.Contenu.size()));
    }
    // A count beyond the bytes that remain is refused before anything is copied.
    const TBytes tronque{0xFF, 0, 0, 0, 1, 2};
    TPointerStream flux(tronque.data(), int64_t(tronque.size()));
    TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false);
    TFluxSerialisable relu;
    EXPECT_THROW(relu.Deserialiser(&f, &TFSComplet::ClassInfo), EReadError);
    EXPECT_EQ(relu.Size(), 0);
}

TEST(ParametreObject, OwnsItsObjectAndTravelsWithItsClass) {
    auto* flux = new TFluxSerialisable;
    flux->WriteBuffer("abc", 3);
    ComPtr<ICustomParametre> p(new TParametreObject(u"F", flux));
    auto* parametre = static_cast<TParametreObject*>(p->GetParametre());
    TMemoryStream octets;
    {
        TBinaryFormatter f(TEncoding::UTF8(), true, &octets, false);
        f.WriteInterface(p.get(), &TFSElements::ClassInfo);
    }
    octets.SetPosition(0);
    TBinaryFormatter f(TEncoding::UTF8(), true, &octets, false);
    ComPtr<ICustomParametre> relu = Supports<ICustomParametre>(f.ReadInterface(&TFSElements::ClassInfo));
    ASSERT_TRUE(relu);
    auto* copie = dynamic_cast<TFluxSerialisable*>(static_cast<TParametreObject*>(relu->GetParametre())->GetValeur());
    ASSERT_NE(copie, nullptr);
    EXPECT_EQ(copie->Size(), 3);
    EXPECT_TRUE(relu->GetParametre()->LibererValeur);
    // A copy shares the object and does not own it: both can go.
    TParametreObject partage(TCreationParametre{}, u"", false);
    partage.Assign(parametre);
    EXPECT_EQ(partage.GetValeur(), flux);
    EXPECT_FALSE(partage.LibererValeur);
    partage.SetValeur(nullptr);
    parametre->SetValeur(new TFluxSerialisable); // frees the first stream
}

TEST(ResultatFichierExterne, MessagesAndForm) {
    String message;
    TResultatFichierExterne(3, u"a.pdf").GetLibelle(message);
    EXPECT_EQ(message, u"Le fichier externe est utilisé par un autre processus (a.pdf)");
    TResultatFichierExterne(1, u"").GetLibelle(message);
    EXPECT_EQ(message, u"Erreur indéterminée");
    EXPECT_FALSE(TResultatFichierExterne(0, u"").EstErreur());
    EXPECT_TRUE(TResultatFichierExterne(6, u"").EstErreur());
    try {
        TResultatFichierExterne::Lever(5, u"x");
        FAIL();
    } catch (const EResultat& e) {
        EXPECT_EQ(e.Message(), u"Erreur de copie de flux (x)");
    }
    TInfosGenreFichierExterne infos;
    infos.RepertoireRacinePrincipal = u"/var/base";
    infos.SousRepertoireGenre = u"Photos";
    EXPECT_EQ(infos.RepertoireRacine(), u"/var/base/Photos");
    // Code and detail after the result's own part; the low byte of the code is kept.
    TMemoryStream octets;
    {
        TBinaryFormatter f(TEncoding::UTF8(), true, &octets, false);
        TResultatFichierExterne(4, u"é").Serialiser(&f, &TFSComplet::ClassInfo);
    }
    EXPECT_EQ(Contenu(octets), (TBytes{0, 0, 0, 0, 4, 0, 0, 0, 2, 0, 0, 0, 0xC3, 0xA9}));
    octets.SetPosition(0);
    TBinaryFormatter f(TEncoding::UTF8(), true, &octets, false);
    TResultatFichierExterne relu(true);
    relu.Deserialiser(&f, &TFSComplet::ClassInfo);
    EXPECT_EQ(relu.Code(), 4);
    EXPECT_EQ(relu.Detail(), u"é");
}

} // namespace
