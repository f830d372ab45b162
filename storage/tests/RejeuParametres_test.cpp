// A consultation password committed since the last full save of a base outlives its closing:
// the replay of the file's journal takes it back, while a copy that receives the same change
// broadcast does not take it.

#include "storage/tests/BaseEssai.h"

#include "data/persistence/CommandeModificationParametreBase.h"
#include "data/persistence/LectureEcritureCommandesModifications.h"
#include "data/settings/ParametresBrv_Monoposte.h"
#include "data/xi/ParametresBase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Stands in for the stored settings layer: the datum "PARAMBASE" hands each parameter command,
// of the journal or of a broadcast, to its one block.
class TNetDonneeRejeuParametres : public TCustomNetDonnee {
    TLX_CLASS(TNetDonneeRejeuParametres, TCustomNetDonnee)
public:
    TNetDonneeRejeuParametres(TNetBase* ANetBase, TParametresBrv* ABloc)
        : TCustomNetDonnee(ANetBase, u"PARAMBASE"), FBloc(ABloc) {}

    void TraiterCommande(TCommandeModification* ACommande, ComPtr<IResultat>& AResultat) override {
        AResultat = nullptr;
        auto* commande = dynamic_cast<TCommandeModificationParametreBase*>(ACommande);
        if (commande && commande->Texte() == FBloc->Etiquette())
            FBloc->AppliquerModification(uint32_t(commande->Valeur()), commande->Parametres());
    }

private:
    TParametresBrv* FBloc;
};

// The block's link: each published change becomes a parameter command on "PARAMBASE",
// journalled and broadcast as the changes of rows are.
class TLienRejeuParametres : public TObjetInterfacable, public virtual IPersistanceParametresBase {
    TLX_CLASS(TLienRejeuParametres, TObjetInterfacable)
    TLX_INTERFACES(IPersistanceParametresBase)
public:
    TLienRejeuParametres(TNetBaseTrans* ANetBase, String AEtiquette)
        : TObjetInterfacable(true), FNetBase(ANetBase), FEtiquette(std::move(AEtiquette)) {}

    void AvantModification() override {}
    void EnregistrerModification(uint32_t AIndex, std::span<const ComPtr<ICustomParametre>> AParametres) override {
        if (!FNetBase->ProduireCommandes()) return;
        TCommandeModificationParametreBase commande(FNetBase->GetNetDonneeParNom(u"PARAMBASE"), AParametres,
                                                    FEtiquette, int32_t(AIndex));
        FNetBase->AjouterCommande(&commande, false);
    }
    bool SansEnregistrement() override { return !FNetBase->GetJournalActif(); }

private:
    TNetBaseTrans* FNetBase;
    String FEtiquette;
};

// The consultation block of a net base, bound to it through the stand-in layer.
struct TMonoposteRejeuParametres {
    explicit TMonoposteRejeuParametres(TNetBaseTrans* ANetBase) {
        Monoposte.Initialiser();
        Monoposte.SetPersistance(new TLienRejeuParametres(ANetBase, Monoposte.Etiquette()));
    }
    TParametresMonoposte Monoposte;
};

class TNetBaseRejeuParametres : public TNetBaseEssai {
    TLX_CLASS(TNetBaseRejeuParametres, TNetBaseEssai)
public:
    using TNetBaseEssai::TNetBaseEssai;
    void InstancierNetDonnees() override {
        TNetBaseEssai::InstancierNetDonnees();
        AjouterNetDonnee(new TNetDonneeRejeuParametres(this, &Bloc.Monoposte));
    }
    TParametresMonoposte& Monoposte() { return Bloc.Monoposte; }

private:
    TMonoposteRejeuParametres Bloc{this};
};

using TCoupleRejeuParametres = TCoupleEssaiSur<TNetBaseRejeuParametres>;

TBytes OctetsRejeuParametres(const String& ANom) {
    std::ifstream f(ToUtf8(ANom), std::ios::binary);
    return TBytes(std::istreambuf_iterator<char>(f), {});
}

TypeMotDePasseChiffre MotDePasseRejeuParametres(StringView ATexte) {
    TypeMotDePasseChiffre m;
    m.DeChaine(ATexte);
    return m;
}

class RejeuParametres : public ::testing::Test {
protected:
    TDossierEssai Dossier;
    TPersonnalisationEssai Perso;
    String Nom = Dossier.Nom("base.tlx");
};

} // namespace

TLX_CLASS_IMPL(TNetDonneeRejeuParametres)
TLX_CLASS_IMPL(TLienRejeuParametres)
TLX_CLASS_IMPL(TNetBaseRejeuParametres)

TEST_F(RejeuParametres, UnMotDePasseDeConsultationJournaliseSeRetrouveALaReouverture) {
    TBytes diffusion; // the journal's section: the bytes the clients receive
    {
        TCoupleRejeuParametres couple(&Perso);
        couple.Creer(Nom);
        const size_t avant = OctetsRejeuParametres(Nom).size();
        couple.Net->Monoposte().SetMotDePasse(MotDePasseRejeuParametres(u"consultation"), 2);
        const TBytes octets = OctetsRejeuParametres(Nom);
        ASSERT_GT(octets.size(), avant);
        diffusion.assign(octets.begin() + std::ptrdiff_t(avant), octets.end());
    }

    auto relue = std::make_unique<TCoupleRejeuParametres>(&Perso);
    const size_t taille = OctetsRejeuParametres(Nom).size();
    EXPECT_EQ(relue->Lire(Nom), nullptr);
    EXPECT_EQ(relue->Net->Monoposte().MotDePasse(2).EnChaine(), u"consultation");
    EXPECT_TRUE(relue->Net->Monoposte().MotDePasse(1).FValeurChiffree.empty());
    EXPECT_FALSE(TPorteeRejeuJournal::EnCours());
    // Taken back, not committed again.
    EXPECT_EQ(OctetsRejeuParametres(Nom).size(), taille);

    // A later change follows it in the journal and both come back.
    relue->Net->Monoposte().SetMotDePasse(MotDePasseRejeuParametres(u"lecture"), 1);
    relue.reset();
    TCoupleRejeuParametres encore(&Perso);
    encore.Lire(Nom);
    EXPECT_EQ(encore.Net->Monoposte().MotDePasse(1).EnChaine(), u"lecture");
    EXPECT_EQ(encore.Net->Monoposte().MotDePasse(2).EnChaine(), u"consultation");

    // Another copy that receives the broadcast keeps its own.
    TCoupleRejeuParametres autre(&Perso);
    autre.Creer(Dossier.Nom("autre.tlx"));
    autre.Net->LectureEcritureCommandes()->LireCommandes(diffusion);
    EXPECT_TRUE(autre.Net->Monoposte().MotDePasse(2).FValeurChiffree.empty());
}
