#pragma once
// What the tests of the stream managers and of the data server share: the school base at
// number 0 of the process's list of open bases (the base in service), over a real ".tlx" file
// in a folder of its own, with its skeleton holder attached; and a stand-in of the server
// core's word on connections. The Brv class descriptors are defined in GestionnairesFlux_test.cpp.

#include "data/persistence/ListeNetBases.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "server/transfers/GestionnairesFlux.h"
#include "storage/tests/TailleJournalEssai.h"
#include "storedtables/tests/BaseBrvEssai.h"

#include <set>

namespace essaibasepubliee {

// The file's bytes, without the space an open base holds ahead of its journal.
inline TBytes OctetsFichier(const String& ANom) {
    const std::string octets = OctetsJournal(ToUtf8(ANom));
    return TBytes(octets.begin(), octets.end());
}

// The open bases of the process, published as the list's extension while the object lives.
class TBasesPublieesEssai : public TObjetInterfacable, public virtual IInstanciateurBase {
    using inherited = TObjetInterfacable;
    TLX_INTERFACES(IInstanciateurBase)
public:
    TBasesPublieesEssai() : TObjetInterfacable(false) {
        TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, Liste.get());
    }
    ~TBasesPublieesEssai() override {
        if (TNetBase* net = Liste->GetNetBase(0)) net->Fermer(false);
        Liste->Vider();
        TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
    }
    void CreerCouple(int32_t ANumeroBase, TBaseXi*& ABaseXi, TypeCoupleBaseXiNetBase& ACouple) override {
        auto* base = TBaseXi::Creer<TBaseXiBrvEssai>().release();
        ABaseXi = base;
        ACouple.BaseXi = base;
        ACouple.NetBase =
            TNetBase::Creer<TNetBaseBrvEssai>(ANumeroBase, &Invocateurs, &Perso, TypeModesNetBase{}, base).release();
    }
    int32_t GetValeur() override { return 0; }

    // Base 0 in a new file, with its skeleton holder (blocks of ABloc bytes).
    TNetBase* Creer(const String& ANom, int64_t ABloc = 64) {
        TNetBase* net = Liste->CreerBase(0, nullptr);
        net->InitialiserBaseVide({}, false);
        net->CreerFichier(ANom, {2}, nullptr);
        net->SetJournalActif(true);
        net->SetCommandesActives(true);
        ComPtr<IDecoupeurDonneesBrutes> decoupeur(new TDecoupeurDonneesBrutesStandard(ABloc));
        Squelette = ComPtr<TGestionSqueletteNetBase>(new TGestionSqueletteNetBase(net, decoupeur.get()));
        AttacherGestionSquelette(net, Squelette.get());
        Squelette->ActualiserSquelette();
        return net;
    }
    TNetBase* Net() const { return Liste->GetNetBase(0); }
    TBaseXiBrvEssai* Base() const { return static_cast<TBaseXiBrvEssai*>(Liste->GetBaseXi(0)); }
    void Enregistrer() {
        ComPtr<IResultat> resultat;
        Net()->Enregistrer(nullptr, resultat);
    }

    TGestionnaireInvocateursMultiples Invocateurs;
    TPersonnalisationBrvEssai Perso;
    ComPtr<TListeNetBases> Liste{new TListeNetBases(this)};
    ComPtr<TGestionSqueletteNetBase> Squelette;
};

// The server core's word: the connections listed may receive, replace, reach users' files.
class TDroitsFluxEssai : public TObjetInterfacable, public virtual IDroitsFluxServeur {
    using inherited = TObjetInterfacable;
    TLX_INTERFACES(IDroitsFluxServeur)
public:
    TDroitsFluxEssai() : TObjetInterfacable(false) {
        TSingletonDictionnaireExtensions::AjouterExtension(IDroitsFluxServeur::IID, this);
    }
    ~TDroitsFluxEssai() override { TSingletonDictionnaireExtensions::SupprimerExtension(IDroitsFluxServeur::IID); }
    bool PeutRecevoirBase(int32_t A) override { return Lecteurs.count(A) || Remplacants.count(A); }
    bool PeutRemplacerBase(int32_t A) override { return Remplacants.count(A); }
    bool PeutAccederParametresUtilisateur(int32_t A, bool, uint32_t, uint32_t) override { return Lecteurs.count(A); }
    void MaintenirVerrouModeExclusif() override { ++VerrousMaintenus; }
    void LibererVerrouConnexion(int32_t A) override { Liberes.push_back(A); }

    std::set<int32_t> Lecteurs;
    std::set<int32_t> Remplacants;
    int VerrousMaintenus = 0;
    std::vector<int32_t> Liberes;
};

} // namespace essaibasepubliee
