#include "data/persistence/ListeNetBases.h"
#include "host/InvocateurMultiple.h"
#include "server/application/GestionBaseDemarrageServeur.h"
#include "server/application/PersistanceParametresApplicatif.h"
#include "server/application/RecuperateurConfiguration.h"
#include "server/application/tests/EssaiApplication.h"

using namespace essaiapplication;

namespace {

class TBaseVideDemarrage : public TBaseXi {
public:
    explicit TBaseVideDemarrage(int32_t ANumero) : TBaseXi(ANumero) {}
    void CreerTables() override {}
};

// Bases without persistence whose events the list's subscribers can follow.
class TInstanciateurDemarrage : public TObjetInterfacable, public virtual IInstanciateurBase {
public:
    TInstanciateurDemarrage() : TObjetInterfacable(false) {}
    void CreerCouple(int32_t ANumeroBase, TBaseXi*& ABaseXi, TypeCoupleBaseXiNetBase& ACouple) override {
        ABaseXi = TBaseXi::Creer<TBaseVideDemarrage>(ANumeroBase).release();
        TypeModesNetBase modes;
        modes.Include(etats_netbase::SansPersistance);
        ACouple.NetBase = TNetBase::Creer<TNetBase>(ANumeroBase, &Invocateurs, nullptr, modes, nullptr).release();
    }
    int32_t GetValeur() override { return 0; }
    TGestionnaireInvocateursMultiples Invocateurs;
};

class BaseDemarrage : public DossierEssai {
protected:
    void SetUp() override {
        DossierEssai::SetUp();
        information = EnregistrerInformation(TypeVersion({25, 1, 4}, u"TLX"));
        fichier = Configuration() / "serveur.xcfg";
    }
    ComPtr<IGestionBaseDemarrageServeur> Demarrage(IListeNetBases* AListe = nullptr) {
        ComPtr<IPersistanceParametresApplicatif> persistance(
            new TPersistanceParametresApplicatif(Chemin(fichier), new TRecuperateurConfiguration));
        ComPtr<IGestionBaseDemarrageServeur> d(new TImplGestionBaseDemarrageServeur(persistance.get(), AListe));
        d->Charger();
        return d;
    }
    static size_t Compter(const std::string& ATexte, const std::string& AMotif) {
        size_t n = 0;
        for (size_t p = ATexte.find(AMotif); p != std::string::npos; p = ATexte.find(AMotif, p + 1)) ++n;
        return n;
    }

    ComPtr<IInformationApplication> information;
    fs::path fichier;
};

TEST_F(BaseDemarrage, BothSettingsPersistAcrossRestartsInOneSection) {
    {
        auto d = Demarrage();
        EXPECT_FALSE(d->GetChargementBase());
        EXPECT_EQ(d->GetNomBase(), u"");
        d->SetChargementBase(true);
        d->SetNomBase(u"/srv/tlx/Lycée.tlx");
    }
    std::string contenu; // the file without its indentation
    for (std::string ligne, texte = Contenu(fichier); !texte.empty();) {
        const size_t fin = std::min(texte.find('\n'), texte.size());
        ligne = texte.substr(0, fin);
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        texte.erase(0, fin + 1);
        contenu += ligne.substr(std::min(ligne.find_first_not_of(' '), ligne.size()));
    }
    EXPECT_EQ(Compter(contenu, "<ParametresBaseDemarrage"), 1u);
    EXPECT_NE(contenu.find("<ParametresBaseDemarrage VERSION=\"1\"><ChargementBase>true</ChargementBase>"
                           "<NomBase>/srv/tlx/Lycée.tlx</NomBase></ParametresBaseDemarrage>"),
              std::string::npos)
        << contenu;
    auto d = Demarrage();
    EXPECT_TRUE(d->GetChargementBase());
    EXPECT_EQ(d->GetNomBase(), u"/srv/tlx/Lycée.tlx");
}

TEST_F(BaseDemarrage, AnUnchangedValueWritesNothing) {
    auto d = Demarrage();
    d->SetNomBase(u"/a.tlx");
    ASSERT_TRUE(fs::exists(fichier));
    fs::remove(fichier);
    d->SetNomBase(u"/a.tlx");
    d->SetChargementBase(false);
    EXPECT_FALSE(fs::exists(fichier));
    d->SetNomBase(u"/A.tlx"); // exact comparison: another name
    EXPECT_TRUE(fs::exists(fichier));
}

TEST_F(BaseDemarrage, OnlyExactlyTrueLoadsAndMissingChildrenKeepTheirValue) {
    auto lire = [&](const std::string& ASection) {
        Ecrire(fichier, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROOT VERSION=\"25.1.4\">" + ASection + "</ROOT>");
        return Demarrage();
    };
    EXPECT_FALSE(lire("<ParametresBaseDemarrage><ChargementBase>True</ChargementBase></ParametresBaseDemarrage>")
                     ->GetChargementBase());
    auto d = lire("<ParametresBaseDemarrage><ChargementBase>true</ChargementBase></ParametresBaseDemarrage>");
    EXPECT_TRUE(d->GetChargementBase());
    EXPECT_EQ(d->GetNomBase(), u"");
    d->SetNomBase(u"/b.tlx");
    Ecrire(fichier, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROOT/>");
    d->Charger(); // no section: nothing changes
    EXPECT_TRUE(d->GetChargementBase());
    EXPECT_EQ(d->GetNomBase(), u"/b.tlx");
}

TEST_F(BaseDemarrage, TheBaseLoadedOrSavedUnderANewNameBecomesTheStartBase) {
    TInstanciateurDemarrage instanciateur;
    ComPtr<TListeNetBases> liste(new TListeNetBases(&instanciateur));
    {
        auto d = Demarrage(liste.get());
        TNetBase* base = liste->CreerBase(0, nullptr);
        base->SetNomFichier(u"/srv/ecole.tlx", true);
        base->Declencher(evt_ChargementBaseChange); // not loaded: ignored
        base->Declencher(evt_NomBaseChange);        // no save-as running: ignored
        EXPECT_EQ(d->GetNomBase(), u"");
        base->InclureEtat(etats_netbase::Chargee);
        base->Declencher(evt_ChargementBaseChange);
        EXPECT_EQ(d->GetNomBase(), u"/srv/ecole.tlx");
        base->SetNomFichier(u"/srv/copie.tlx", true);
        base->Declencher(evt_FinLectureBase); // another event: ignored
        EXPECT_EQ(d->GetNomBase(), u"/srv/ecole.tlx");
        base->InclureEtat(etats_netbase::EnregistrementSous);
        base->Declencher(evt_NomBaseChange);
        EXPECT_EQ(d->GetNomBase(), u"/srv/copie.tlx");
    }
    EXPECT_EQ(Demarrage()->GetNomBase(), u"/srv/copie.tlx");
    liste->Vider();
}

} // namespace
