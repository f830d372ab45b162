#include "data/persistence/NetBase.h"
#include "foundation/rtl/Format.h"
#include "foundation/xml/FonctionsDOM.h"
#include "server/application/GestionDernieresBasesOuvertes.h"
#include "server/application/PersistanceParametresApplicatif.h"
#include "server/application/RecuperateurConfiguration.h"
#include "server/application/tests/EssaiApplication.h"

using namespace essaiapplication;

namespace {

class DernieresBases : public DossierEssai {
protected:
    void SetUp() override {
        DossierEssai::SetUp();
        information = EnregistrerInformation(TypeVersion({25, 1, 4}, u"TLX"));
        fichier = Configuration() / "serveur.xcfg";
    }
    ComPtr<IPersistanceParametresApplicatif> Persistance() {
        return ComPtr<IPersistanceParametresApplicatif>(
            new TPersistanceParametresApplicatif(Chemin(fichier), new TRecuperateurConfiguration));
    }
    // A list over the settings file as it is on disk, noting its events.
    ComPtr<IGestionDernieresBasesOuvertes> Liste(int32_t ACapacite = 20) {
        ComPtr<IGestionDernieresBasesOuvertes> liste(new TGestionDernieresBasesOuvertes(Persistance().get(), ACapacite));
        TInvocateurEvenementBasesOuvertes* evenement = nullptr;
        liste->GetEvenement(evenement);
        evenement->Ajouter(Methode<&DernieresBases::Noter>(this));
        return liste;
    }
    void Noter(TypeEvenementBasesOuvertes AEvenement) { Evenements.push_back(AEvenement); }
    static std::vector<String> Noms(IGestionDernieresBasesOuvertes* AListe) {
        std::vector<String> noms;
        for (int32_t i = 0; i < AListe->GetNombreBases(); ++i) noms.push_back(AListe->GetBase(i));
        return noms;
    }

    ComPtr<IInformationApplication> information;
    fs::path fichier;
    std::vector<TypeEvenementBasesOuvertes> Evenements;
};

TEST_F(DernieresBases, TheListKeepsTheMostRecentFirstAndSurvivesAReload) {
    {
        auto liste = Liste();
        liste->AjouterOuRetirer(u"/srv/a.tlx", true);
        liste->AjouterOuRetirer(u"/srv/b.tlx", true);
        liste->AjouterOuRetirer(u"/srv/a.tlx", true); // already there: moves to the front
        EXPECT_EQ(Noms(liste.get()), (std::vector<String>{u"/srv/a.tlx", u"/srv/b.tlx"}));
        liste->AjouterOuRetirer(u"/srv/c.tlx", true);
        liste->AjouterOuRetirer(u"/srv/b.tlx", false);
        liste->AjouterOuRetirer(u"/srv/absente.tlx", false); // nothing to take out, still saved and told
        liste->SetNbMaxBasesVisibles(4);
        EXPECT_EQ(Evenements, (std::vector<TypeEvenementBasesOuvertes>{
                                  evt_ChangementOrdre, evt_ChangementOrdre, evt_ChangementOrdre, evt_ChangementOrdre,
                                  evt_ChangementOrdre, evt_ChangementOrdre, evt_ChangementNbBases}));
        EXPECT_EQ(liste->GetBase(2), u"");
        EXPECT_EQ(liste->GetBase(-1), u"");
    }
    // The section as written.
    TDocumentXML document = TDocumentXML::Creer();
    ASSERT_TRUE(document.Load(Chemin(fichier)));
    const TNoeudXML section = document.DocumentElement().SelectSingleNode(u"DernieresBasesLues");
    ASSERT_TRUE(section);
    EXPECT_EQ(section.Xml(), u"<DernieresBasesLues VERSION=\"1\"><NbMaxBasesVisibles>4</NbMaxBasesVisibles>"
                             u"<NbBasesMemorisees>2</NbBasesMemorisees><BasesMemorisees0>/srv/c.tlx</BasesMemorisees0>"
                             u"<BasesMemorisees1>/srv/a.tlx</BasesMemorisees1></DernieresBasesLues>");

    // Read back from the file.
    auto relue = Liste();
    EXPECT_EQ(Noms(relue.get()), (std::vector<String>{u"/srv/c.tlx", u"/srv/a.tlx"}));
    EXPECT_EQ(relue->GetNbMaxBasesVisibles(), 4);
    EXPECT_EQ(relue->GetNbMaxBasesMemorisees(), 20);
}

TEST_F(DernieresBases, AFullListDropsTheOldestAndTheBoundsHold) {
    auto liste = Liste(3);
    for (const char16_t* nom : {u"/a", u"/b", u"/c", u"/d"}) liste->AjouterOuRetirer(nom, true);
    EXPECT_EQ(Noms(liste.get()), (std::vector<String>{u"/d", u"/c", u"/b"}));
    liste->AjouterOuRetirer(u"/b", true); // the last one comes first, none drops out
    EXPECT_EQ(Noms(liste.get()), (std::vector<String>{u"/b", u"/d", u"/c"}));
    liste->SetNbMaxBasesVisibles(50);
    EXPECT_EQ(liste->GetNbMaxBasesVisibles(), 3);
    EXPECT_EQ(ComPtr<IGestionDernieresBasesOuvertes>(new TGestionDernieresBasesOuvertes(nullptr, 500))
                  ->GetNbMaxBasesMemorisees(),
              99);

    // A file that lists more names than the list holds gives the first ones only.
    Ecrire(fichier, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROOT><DernieresBasesLues>"
                    "<NbBasesMemorisees>1000000</NbBasesMemorisees><BasesMemorisees0>/x</BasesMemorisees0>"
                    "<BasesMemorisees2>/z</BasesMemorisees2><BasesMemorisees3>/w</BasesMemorisees3>"
                    "</DernieresBasesLues></ROOT>");
    auto relue = Liste(3);
    EXPECT_EQ(Noms(relue.get()), (std::vector<String>{u"/x", u"/z"}));
    EXPECT_EQ(relue->GetNbMaxBasesVisibles(), 3);
}

// Names that once entered the list with a control character, U+FFFE or a line break: the
// settings file stays readable at the next start, with every section, and the names come back
// as they were (a CR included).
TEST_F(DernieresBases, NamesWithControlCharactersLeaveTheSettingsFileReadable) {
    Ecrire(fichier, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROOT><Serveur VERSION=\"1\"><PortTCP>49500</PortTCP>"
                    "</Serveur></ROOT>");
    const std::vector<String> noms = {u"/srv/a\x01" u"b.tlx", u"/srv/\uFFFE.tlx", u"/srv/lb\nBaseLB.tlx",
                                      u"/srv/cr\rx.tlx", u"/srv/ .tlx"};
    {
        auto liste = Liste();
        for (auto n = noms.rbegin(); n != noms.rend(); ++n) liste->AjouterOuRetirer(*n, true);
    }
    auto relue = Liste();
    EXPECT_EQ(Noms(relue.get()), noms);
    EXPECT_FALSE(fs::exists(fichier.string() + ".corrompu"));
    TDocumentXML document = TDocumentXML::Creer();
    ASSERT_TRUE(document.Load(Chemin(fichier)));
    EXPECT_EQ(document.DocumentElement().SelectSingleNode(u"Serveur/PortTCP").Text(), u"49500");
}

TEST_F(DernieresBases, ASectionOfAnOlderVersionOnlyIsNotRead) {
    Ecrire(Configuration() / "25- 0.mxcfg",
           "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROOT><DernieresBasesLues VERSION=\"1\">"
           "<NbBasesMemorisees>1</NbBasesMemorisees><BasesMemorisees0>/ancienne.tlx</BasesMemorisees0>"
           "</DernieresBasesLues></ROOT>");
    auto liste = Liste();
    EXPECT_EQ(liste->GetNombreBases(), 0);
    EXPECT_EQ(liste->GetNbMaxBasesVisibles(), 10);
}

TEST_F(DernieresBases, AnOpenBasePutsItsFileFirstOnceReadOrSavedAs) {
    auto liste = Liste();
    liste->AjouterOuRetirer(u"/srv/autre.tlx", true);
    {
        auto base = TNetBase::Creer<TNetBase>(0, nullptr, nullptr, TypeModesNetBase{}, nullptr);
        TNotifiantNetBasePourGestionDernieresBasesOuvertes::Attacher(base.get(), liste.get());
        EXPECT_TRUE(base->ObjetAttache(&TNotifiantNetBasePourGestionDernieresBasesOuvertes::ClassInfo));

        base->Declencher(evt_FinLectureBase); // no file name yet: nothing
        EXPECT_EQ(liste->GetNombreBases(), 1);
        base->SetNomFichier(Chemin(dossier / "ecole.tlx"), true);
        base->Declencher(evt_AvantEcritureBase); // not an event of the list
        EXPECT_EQ(liste->GetNombreBases(), 1);
        base->Declencher(evt_FinLectureBase);
        EXPECT_EQ(Noms(liste.get()), (std::vector<String>{Chemin(dossier / "ecole.tlx"), u"/srv/autre.tlx"}));
        // A backup read for its restoration is its temporary file: no base to reopen.
        base->SetNomFichier(Chemin(dossier / "ecole_SAUV3.tmp"), true);
        base->Declencher(evt_FinLectureBase);
        EXPECT_EQ(liste->GetBase(0), Chemin(dossier / "ecole.tlx"));
        base->SetNomFichier(Chemin(dossier / "copie.tlx"), true);
        base->Declencher(evt_FinEnregistrerSous);
        EXPECT_EQ(liste->GetBase(0), Chemin(dossier / "copie.tlx"));
    }
    // The base went with its notifier: the list lives on, and the file holds what it did.
    EXPECT_EQ(liste->GetNombreBases(), 3);
    EXPECT_EQ(Noms(Liste().get()), Noms(liste.get()));
}

} // namespace

namespace {

// A file chooser's proposal comes from the registered list's most recent base.
TEST_F(DernieresBases, TheDefaultFileNameIsTheMostRecentBase) {
    const String base = Chemin(Configuration() / "college.tlx");
    EXPECT_EQ(NomFichierParDefaut(u".tlx", u"AucunSousDossier/", false), u"*.tlx");
    EXPECT_EQ(NomFichierParDefaut(u".tlx", u"AucunSousDossier/", true), u"");
    ComPtr<IGestionDernieresBasesOuvertes> liste = Liste();
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionDernieresBasesOuvertes::IID, liste.get());
    EXPECT_EQ(NomFichierParDefaut(u".tlx", {}, false), u"*.tlx") << "an empty list";
    liste->AjouterOuRetirer(base, true);
    EXPECT_EQ(NomFichierParDefaut(u".tlx", {}, true), base);
    EXPECT_EQ(NomFichierParDefaut(u".xml", {}, false), Chemin(Configuration()) + u"/*.xml");
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionDernieresBasesOuvertes::IID);
}

} // namespace
