// Base files the server cannot lock: the reason each failure gives, through the handler alone
// and through the opening of a server base, and the recovery copy that is only journalled.

#include "server/donnees/GestionnaireResultatVerrouillageFichierServeur.h"

#include "data/persistence/ExceptionNet.h"
#include "data/persistence/ListeNetBases.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/JournauxEvenements.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "server/taches/tests/TachesEssai.h"
#include "storedtables/tests/BaseBrvEssai.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {

class TVersionApplicationVerrou : public TObjetInterfacable, public virtual IVersionApplication {
    using inherited = TObjetInterfacable;
    TLX_INTERFACES(IVersionApplication)
public:
    TVersionApplicationVerrou() : TObjetInterfacable(false) {}
    void GetVersion(TypeVersion& AVersion) override { AVersion = TypeVersion({22, 0, 1, 11}, u"TLX"); }
};

class TJournauxVerrou : public TObjetInterfacable, public virtual IJournauxEvenements {
    using inherited = TObjetInterfacable;
    TLX_INTERFACES(IJournauxEvenements)
public:
    TJournauxVerrou() : TObjetInterfacable(false) {}
    void Initialiser() override {}
    void Ecrire(const String& ACategorie, const String&, const String& AInfos, const String& ADetail, uint32_t) override {
        Lignes.push_back(ACategorie + u"/" + AInfos + u"/" + ADetail);
    }
    void AjouterCategorie(const String&, const String&, const String&, int32_t, bool, uint32_t, uint32_t) override {}
    void SetNiveauActivation(const String&, uint32_t) override {}
    void SetJournalActif(uint8_t, bool) override {}
    void GetJournal(uint8_t, ComPtr<IJournalEvenements>& AJournal) override { AJournal = nullptr; }
    void GetNomFichier(uint8_t, String& ANom) override { ANom.clear(); }
    TStream* GetFlux(uint8_t) override { return nullptr; }
    void Afficher(uint8_t) override {}
    std::vector<String> Lignes;
};

// The message of the lock failure in what the opening raised.
String MessageVerrouillage(const std::function<void()>& AOuverture) {
    try {
        AOuverture();
    } catch (const EExceptionVerrouillageFichier& e) {
        return e.Message();
    } catch (const EResultat& e) {
        return TexteResultats(e.Resultat().get(), false, u"|");
    }
    return u"<ouverte>";
}

void Ecrire(const std::string& AChemin, const char* ATexte = "x") {
    std::ofstream(AChemin) << ATexte;
}

TEST(GestionnaireResultatVerrouillageFichierServeur, TheFileSaysWhy) {
    TDossierBrvEssai dossier;
    const std::string lectureSeule = dossier.Chemin + "/lecture.tlx", utilisee = dossier.Chemin + "/utilisee.tlx";
    Ecrire(lectureSeule);
    ::chmod(lectureSeule.c_str(), 0444);
    Ecrire(utilisee);
    const std::string fermee = dossier.Chemin + "/fermee";
    std::filesystem::create_directory(fermee);
    ::chmod(fermee.c_str(), 0555);
    struct Cas {
        const char* Nom;
        std::string Fichier;
        const char16_t* Texte;
    } cas[] = {
        {"read-only file", lectureSeule, SBaseLectureSeule},
        {"file held elsewhere", utilisee, SBaseEnCoursUtilisation},
        {"no file: the folder refused it", fermee + "/nouvelle.tlx", SDroitsEcritureBase},
    };
    ComPtr<TGestionnaireResultatVerrouillageFichierServeur> gestionnaire(new TGestionnaireResultatVerrouillageFichierServeur);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const String fichier = FromUtf8(c.Fichier);
        EXPECT_EQ(MessageVerrouillage([&] { gestionnaire->GererEchecVerrouillage(nullptr, 3, fichier, false); }),
                  Format(c.Texte, fichier));
    }
    ::chmod(fermee.c_str(), 0755);
}

class VerrouillageBaseServeur : public essaitaches::TachesEssai {
protected:
    void SetUp() override {
        TachesEssai::SetUp();
        TSingletonDictionnaireExtensions::AjouterExtension(IVersionApplication::IID, &Version);
        TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, &Journaux);
        Instanciateur = std::make_unique<TInstanciateurBaseServeur>(&Evenements, nullptr, nullptr);
        Liste = new TListeNetBases(Instanciateur.get());
        TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, Liste.get());
        // The services of a loaded base play no part here.
        Services = TRegistreServicesBase::Services();
        for (const auto& s : Services) TRegistreServicesBase::Retirer(s.Nom);
        Fichier = Dossier.Nom("base.tlx");
    }
    void TearDown() override {
        for (int32_t n : {0, 1})
            if (TNetBase* net = Liste->GetNetBase(n)) net->Fermer(false);
        Liste->Vider();
        for (const auto& s : Services) TRegistreServicesBase::Declarer(s.Rang, s.Nom, s.Creer, s.BasePublieeSeulement);
        TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(IVersionApplication::IID);
        Liste = nullptr;
        TachesEssai::TearDown();
    }
    TNetBase* Base(int32_t ANumero) {
        TNetBase* net = Liste->GetNetBase(ANumero);
        return net ? net : Liste->CreerBase(ANumero, nullptr);
    }
    void Creer(const String& AFichier) {
        TNetBase* net = Base(0);
        net->InitialiserBaseVide({}, false);
        net->CreerFichier(AFichier, {}, nullptr);
    }
    void Lire(int32_t ANumero, const String& AFichier) {
        ComPtr<IResultat> resultat;
        Base(ANumero)->LireBase(AFichier, {}, nullptr, resultat);
    }

    TVersionApplicationVerrou Version;
    TJournauxVerrou Journaux;
    TGestionnaireInvocateursMultiples Evenements;
    std::unique_ptr<TInstanciateurBaseServeur> Instanciateur;
    ComPtr<TListeNetBases> Liste;
    std::vector<TRegistreServicesBase::TypeServiceDeclare> Services;
    TDossierBrvEssai Dossier;
    String Fichier;

    int Recuperations() const {
        return int(std::count_if(Journaux.Lignes.begin(), Journaux.Lignes.end(), [](const String& ALigne) {
            return ALigne.starts_with(u"Base/Il existe un fichier de récupération plus récent/");
        }));
    }
};

TEST_F(VerrouillageBaseServeur, EveryBaseGetsTheServersHandler) {
    EXPECT_TRUE(dynamic_cast<TGestionnaireResultatVerrouillageFichierServeur*>(Base(0)->GestionnaireVerrouillage()));
    EXPECT_TRUE(dynamic_cast<TGestionnaireResultatVerrouillageFichierServeur*>(Base(1)->GestionnaireVerrouillage()));
}

TEST_F(VerrouillageBaseServeur, TheServersRulesSayWhenAFailureCarriesItsReason) {
    TNetBase* base = Base(1);
    ComPtr<TGestionnaireResultatVerrouillageFichierServeur> gestionnaire(new TGestionnaireResultatVerrouillageFichierServeur);
    Ecrire(ToUtf8(Fichier));
    struct Cas {
        const char* Nom;
        int32_t Etat; // -1: none
        uint8_t Mode;
        bool AutreEssai;
        bool AvecRaison;
    } cas[] = {
        {"published base", -1, 3, false, true},
        {"another base", -1, 1, false, true},
        {"another mode follows", -1, 3, true, false},
        {"mode 2", -1, 2, false, false},
        {"creation, whatever the mode", etats_netbase::CreationFichier, 2, true, true},
        {"working copy", etats_netbase::CopieTravail, 2, true, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        if (c.Etat >= 0) base->InclureEtat(c.Etat);
        try {
            gestionnaire->GererEchecVerrouillage(base, c.Mode, Fichier, c.AutreEssai);
            ADD_FAILURE() << "nothing raised";
        } catch (const EExceptionVerrouillageFichier& e) {
            EXPECT_EQ(bool(e.Resultat()), c.AvecRaison);
        }
        if (c.Etat >= 0) base->ExclureEtat(c.Etat);
    }
}

TEST_F(VerrouillageBaseServeur, OpeningABaseFileHeldElsewhere) {
    Creer(Fichier);
    Base(0)->Fermer(false);
    {
        // Another server holds it for writing.
        TFileStream autre(Fichier, fmOpenReadWrite | fmShareDenyWrite);
        EXPECT_NE(MessageVerrouillage([&] { Lire(0, Fichier); }).find(Format(SBaseEnCoursUtilisation, Fichier)),
                  String::npos);
        EXPECT_FALSE(Base(0)->EstChargee());
    }
    Lire(0, Fichier);
    EXPECT_TRUE(Base(0)->EstChargee());
}

TEST_F(VerrouillageBaseServeur, CreatingWhereNoFileCanBeMade) {
    const std::string bloquant = Dossier.Chemin + "/pas-un-dossier";
    Ecrire(bloquant);
    const String fichier = FromUtf8(bloquant + "/base.tlx");
    EXPECT_NE(MessageVerrouillage([&] { Creer(fichier); }).find(Format(SDroitsEcritureBase, fichier)), String::npos);
}

TEST_F(VerrouillageBaseServeur, ANewerRecoveryCopyIsOnlyJournalled) {
    namespace fs = std::filesystem;
    Creer(Fichier);
    Base(0)->Fermer(false);
    const std::string copie = Dossier.Chemin + "/base.~tlx";
    Ecrire(copie, "copie");
    const fs::file_time_type base = fs::last_write_time(ToUtf8(Fichier));
    fs::last_write_time(copie, base + std::chrono::minutes(5));
    String recuperation;
    ASSERT_TRUE(TGestionnaireResultatVerrouillageFichier::ExisteRecuperationPlusRecente(Fichier, recuperation));
    EXPECT_EQ(recuperation, FromUtf8(copie));

    Lire(0, Fichier);
    EXPECT_TRUE(Base(0)->EstChargee());
    EXPECT_EQ(Base(0)->NomFichier(), Fichier);
    EXPECT_EQ(Recuperations(), 1);
    EXPECT_TRUE(fs::exists(copie));

    // An older copy, or a file that is no ".tlx", is never offered.
    fs::last_write_time(copie, base - std::chrono::minutes(5));
    EXPECT_FALSE(TGestionnaireResultatVerrouillageFichier::ExisteRecuperationPlusRecente(Fichier, recuperation));
    const std::string autre = Dossier.Chemin + "/base.xml", autreCopie = Dossier.Chemin + "/base.~tlx";
    Ecrire(autre);
    fs::last_write_time(autreCopie, fs::last_write_time(autre) + std::chrono::minutes(5));
    EXPECT_FALSE(TGestionnaireResultatVerrouillageFichier::ExisteRecuperationPlusRecente(FromUtf8(autre), recuperation));
    // Read-only opens (other bases) never look.
    Base(0)->Fermer(false);
    Journaux.Lignes.clear();
    fs::last_write_time(copie, base + std::chrono::minutes(5));
    Lire(1, Fichier);
    EXPECT_TRUE(Base(1)->EstChargee());
    EXPECT_EQ(Recuperations(), 0);
}

} // namespace
