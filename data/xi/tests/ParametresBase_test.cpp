#include "data/xi/ParametresBase.h"
#include "data/xi/tests/BaseEssai.h"
#include "foundation/serialisation/DictionnaireParametres.h"
#include "foundation/serialisation/Parametres.h"

#include <gtest/gtest.h>

namespace {

// A block with a simple setting and a compound one, following the setter protocol.
class TParametresAnneeEssai : public TParametresBase {
    TLX_CLASS(TParametresAnneeEssai, TParametresBase)
public:
    enum : uint32_t { cSetNombreSemaines, cSetPeriode };

    void InitialiserValeurs() override {
        FNombreSemaines = 0;
        FDebut = FFin = 0;
    }
    void AppliquerModification(uint32_t AIndex, TDictionnaireParametres& AParametres) override {
        switch (AIndex) {
        case cSetNombreSemaines:
            SetNombreSemaines(AParametres.GetInteger(u""));
            break;
        case cSetPeriode:
            SetPeriode(AParametres.GetDateTime(u"Debut"), AParametres.GetDateTime(u"Fin"));
            break;
        }
    }

    void SetNombreSemaines(int32_t AValeur) {
        if (AValeur == FNombreSemaines) return;
        AvantModification();
        FNombreSemaines = AValeur;
        if (!SansEnregistrement()) EnregistrerModification(cSetNombreSemaines, {ParametreInteger(AValeur)});
    }
    void SetPeriode(TDateTime ADebut, TDateTime AFin) {
        if (ADebut == FDebut && AFin == FFin) return;
        AvantModification();
        FDebut = ADebut;
        FFin = AFin;
        if (!SansEnregistrement())
            EnregistrerModification(cSetPeriode,
                                    {ParametreDateTime(ADebut, u"Debut"), ParametreDateTime(AFin, u"Fin")});
    }

    int32_t NombreSemaines() const { return FNombreSemaines; }
    TDateTime Debut() const { return FDebut; }
    TDateTime Fin() const { return FFin; }

    static void DeclarerClassesParametres(TClasseParametresBase Self) {
        TParametresBase::DeclarerClassesParametres(Self);
        ++Declarations;
    }
    static inline int32_t Declarations = 0;

private:
    int32_t FNombreSemaines = 0;
    TDateTime FDebut, FFin;
};
TLX_CLASS_IMPL(TParametresAnneeEssai)

// Records what a block asks of its link; its journal is what the file layer would write.
class TPersistanceEssai : public TObjetInterfacable, public virtual IPersistanceParametresBase {
    TLX_CLASS(TPersistanceEssai, TObjetInterfacable)
    TLX_INTERFACES(IPersistanceParametresBase)
public:
    TPersistanceEssai() : TObjetInterfacable(false) {}

    void AvantModification() override { ++Sauvegardes; }
    void EnregistrerModification(uint32_t AIndex,
                                 std::span<const ComPtr<ICustomParametre>> AParametres) override {
        Journal.push_back(
            {AIndex, std::vector<ComPtr<ICustomParametre>>(AParametres.begin(), AParametres.end())});
    }
    bool SansEnregistrement() override { return Chargement; }

    struct TModification {
        uint32_t Index;
        std::vector<ComPtr<ICustomParametre>> Parametres;
    };
    int32_t Sauvegardes = 0;
    std::vector<TModification> Journal;
    bool Chargement = false;
};
TLX_CLASS_IMPL(TPersistanceEssai)

TEST(ParametresBase, SettersFollowTheProtocol) {
    struct TCas {
        const char* Nom;
        bool AvecLien;
        bool Chargement;
        int32_t NouvelleValeur;
        int32_t Sauvegardes;
        size_t Journalisees;
    };
    const TCas cas[] = {
        {"a change is backed up and journalled", true, false, 36, 1, 1},
        {"the current value: nothing at all", true, false, 35, 0, 0},
        {"while loading: backed up, not journalled", true, true, 36, 1, 0},
        {"without a link: the value changes only", false, false, 36, 0, 0},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TParametresAnneeEssai bloc;
        bloc.SetNombreSemaines(35);
        TPersistanceEssai lien;
        lien.Chargement = c.Chargement;
        if (c.AvecLien) bloc.SetPersistance(&lien);
        EXPECT_EQ(bloc.SansEnregistrement(), !c.AvecLien || c.Chargement);
        bloc.SetNombreSemaines(c.NouvelleValeur);
        EXPECT_EQ(bloc.NombreSemaines(), c.NouvelleValeur);
        EXPECT_EQ(lien.Sauvegardes, c.Sauvegardes);
        ASSERT_EQ(lien.Journal.size(), c.Journalisees);
        if (c.Journalisees) {
            EXPECT_EQ(lien.Journal[0].Index, TParametresAnneeEssai::cSetNombreSemaines);
            ASSERT_EQ(lien.Journal[0].Parametres.size(), 1u);
            auto* p = dynamic_cast<TParametreInteger*>(lien.Journal[0].Parametres[0]->GetParametre());
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->Nom, u"");
            EXPECT_EQ(p->GetValeur(), c.NouvelleValeur);
        }
        bloc.SetPersistance(nullptr);
    }
}

TEST(ParametresBase, ChangeReplayedOnAnotherCopyRunsTheSameSetter) {
    TParametresAnneeEssai serveur, client;
    TPersistanceEssai lienServeur, lienClient;
    serveur.SetPersistance(&lienServeur);
    client.SetPersistance(&lienClient);
    serveur.SetPeriode(45170, 45473);
    ASSERT_EQ(lienServeur.Journal.size(), 1u);
    const auto& modification = lienServeur.Journal[0];
    TDictionnaireParametres parametres;
    for (const auto& p : modification.Parametres) parametres.Add(p->GetNom(), p);
    client.AppliquerModification(modification.Index, parametres);
    EXPECT_EQ(double(client.Debut()), 45170.0);
    EXPECT_EQ(double(client.Fin()), 45473.0);
    EXPECT_EQ(lienClient.Sauvegardes, 1);
    ASSERT_EQ(lienClient.Journal.size(), 1u);
    EXPECT_EQ(lienClient.Journal[0].Parametres[1]->GetNom(), u"Fin");
    // The same change again is no change.
    client.AppliquerModification(modification.Index, parametres);
    EXPECT_EQ(lienClient.Sauvegardes, 1);
}

TEST(ParametresBase, FactoriesGiveTypedNamedParameters) {
    auto b = TParametresBase::ParametreBooleen(true, u"Actif");
    auto s = TParametresBase::ParametreString(u"Lycée", u"Nom");
    auto c = TParametresBase::ParametreCardinal(7);
    auto r = TParametresBase::ParametreReal(1.5);
    auto i = TParametresBase::ParametreInt64(int64_t(1) << 40);
    auto d = TParametresBase::ParametreDomaine(TypeDomaine{});
    EXPECT_EQ(b->GetNom(), u"Actif");
    EXPECT_TRUE(dynamic_cast<TParametreBooleen*>(b->GetParametre())->GetValeur());
    EXPECT_EQ(dynamic_cast<TParametreString*>(s->GetParametre())->GetValeur(), u"Lycée");
    EXPECT_EQ(dynamic_cast<TParametreCardinal*>(c->GetParametre())->GetValeur(), 7u);
    EXPECT_EQ(dynamic_cast<TParametreReal*>(r->GetParametre())->GetValeur(), 1.5);
    EXPECT_EQ(dynamic_cast<TParametreInt64*>(i->GetParametre())->GetValeur(), int64_t(1) << 40);
    EXPECT_NE(dynamic_cast<TParametreDomaine*>(d->GetParametre()), nullptr);
}

TEST(ParametresBase, ParameterArrayGrowsByTen) {
    std::vector<ComPtr<ICustomParametre>> parametres;
    int32_t nombre = 0;
    for (int32_t i = 0; i < 11; ++i) {
        TParametresBase::AjouterParametre(parametres, TParametresBase::ParametreInteger(i), nombre);
        EXPECT_EQ(parametres.size(), i < 10 ? 10u : 20u);
    }
    EXPECT_EQ(nombre, 11);
    EXPECT_EQ(dynamic_cast<TParametreInteger*>(parametres[10]->GetParametre())->GetValeur(), 10);
    EXPECT_FALSE(parametres[11]);
}

class TBaseAnnee : public TBaseXi {
public:
    TBaseAnnee() : TBaseXi(0) {}
    void CreerParametres() override { AjouterParametres(Annee = new TParametresAnneeEssai); }
    void CreerTables() override {}
    TParametresAnneeEssai* Annee = nullptr;
};

TEST(ParametresBase, RegisteredBlockDeclaresItsClassesAndPublishesThroughItsBase) {
    const int32_t avant = TParametresAnneeEssai::Declarations;
    auto base = TBaseXi::Creer<TBaseAnnee>();
    EXPECT_EQ(TParametresAnneeEssai::Declarations, avant + 1);
    EXPECT_EQ(base->Annee->Publisher(), base->Publisher());
    EXPECT_EQ(base->GetParametresBaseFromIndex(0), base->Annee);
}

} // namespace
