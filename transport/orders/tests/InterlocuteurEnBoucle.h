#pragma once
// An interlocutor whose peer is in the same process: what it sends goes through the binary
// formatter to bytes, is read back by "the peer" as a new order, executed there and, when a
// reply is expected, answered (with an exception order when the peer fails); the sender then
// reads the reply as the endpoint does. It keeps the last request and reply bytes.

#include "foundation/rtl/String.h"
#include "transport/orders/ComportementsCS.h"
#include "transport/orders/OrdreDeclencherException.h"
#include "transport/orders/tests/OctetsOrdres.h"

#include <memory>

class TInterlocuteurEnBoucle : public TObjetInterfacable,
                               public virtual IInterlocuteur,
                               public virtual IComportementSynchrone,
                               public virtual IComportementAsynchrone {
public:
    TInterlocuteurEnBoucle() : TObjetInterfacable(false) {}

    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        if (!AvecEnvois && (IID == IComportementSynchrone::IID || IID == IComportementAsynchrone::IID)) return false;
        return InterfacesDe<IInterlocuteur, IComportementSynchrone, IComportementAsynchrone>(this, IID, Obj) ||
               TObjetInterfacable::ChercherInterface(IID, Obj);
    }

    void GetContexte(ComPtr<IInterface>& AContexte) override { AContexte = nullptr; }
    void SetContexte(IInterface*) override {}
    TListeProxiesServicesInvocables* GetListeProxiesParDefaut() override { return nullptr; }
    int32_t GetIdentifiant() override { return 3; }
    TClasseComportementCS GetComportementParDefaut() override { return ComportementParDefaut; }
    void SetComportementParDefaut(TClasseComportementCS AComportement) override {
        ComportementParDefaut = AComportement;
    }
    TListeProxiesServicesInvocables* GetListeProxies(const TGUID&) override { return nullptr; }
    void AjouterListeProxies(TListeProxiesServicesInvocables*) override {}
    void RetirerListeProxies(TListeProxiesServicesInvocables*) override {}

    void EnvoyerOrdreSynchrone(TOrdreReseau* AOrdre, int32_t AArgument, ComPtr<IResultat>& AResultat) override {
        Envoyer(AOrdre, AArgument, AResultat);
        if (Reponse.empty()) return;
        TMemoryStream flux;
        Remplir(flux, Reponse);
        TBinaryFormatter formateur(nullptr, true, &flux, false);
        String nom;
        formateur.ReadString(nom);
        if (!AnsiSameText(nom, AOrdre->ClassName())) {
            // Another order answers: the exception order raises its exception here.
            flux.SetPosition(0);
            std::unique_ptr<TObject> autre(formateur.ReadObject(&TFSModeReponse::ClassInfo));
            dynamic_cast<TOrdreReseau&>(*autre).ExecuterLocalement(AResultat);
            return;
        }
        DeserialiserContenu(&TFSModeReponse::ClassInfo, AOrdre, &formateur);
        EXPECT_EQ(flux.Position(), flux.Size());
        AResultat = AOrdre->GetResultatTraiter();
    }

    void EnvoyerOrdreAsynchrone(TOrdreReseau* AOrdre, int32_t AArgument, ComPtr<IResultat>& AResultat) override {
        Envoyer(AOrdre, AArgument, AResultat);
    }

    TClasseComportementCS ComportementParDefaut = nullptr;
    bool AvecEnvois = true;
    bool EchecEnvoi = false;
    int Envois = 0;
    int32_t Argument = 0;
    // The connection on which the peer sees the orders arrive, as its endpoint would set it.
    uint32_t DonneesConnexion = 0;
    TBytes Requete;
    TBytes Reponse;

private:
    void Envoyer(TOrdreReseau* AOrdre, int32_t AArgument, ComPtr<IResultat>& AResultat) {
        AResultat = nullptr;
        if (EchecEnvoi) throw EInOutError(u"connexion perdue");
        ++Envois;
        Argument = AArgument;
        Requete = EcrireObjet(AOrdre, &TFSModeRequete::ClassInfo);
        Reponse = Recevoir(Requete);
    }

public:
    // The peer: reads the order, runs it, answers when the sender waits. Another way to the
    // peer (a socket) replaces it.
    virtual TBytes Recevoir(const TBytes& ARequete) {
        std::unique_ptr<TObject> objet;
        bool avecReponse = true; // an order that cannot be read is answered
        try {
            objet.reset(LireObjet(ARequete, &TFSModeRequete::ClassInfo));
            auto& ordre = dynamic_cast<TOrdreReseau&>(*objet);
            avecReponse = ordre.AvecReponse();
            EXPECT_FALSE(ordre.Interlocuteur());
            ordre.SetInterlocuteur(this);
            ordre.DonneesConnexion = DonneesConnexion;
            ComPtr<IResultat> resultat;
            ordre.ExecuterLocalement(resultat);
            return avecReponse ? EcrireObjet(&ordre, &TFSModeReponse::ClassInfo) : TBytes{};
        } catch (const Exception& e) {
            if (!avecReponse) return {};
            TOrdreDeclencherException exception(e, this);
            return EcrireObjet(&exception, &TFSModeReponse::ClassInfo);
        }
    }
};
