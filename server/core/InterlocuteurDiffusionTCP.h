#pragma once
// The interlocutor through which the server sends an order to a group of its TCP clients,
// chosen by the sending flags, and whose list of proxies it publishes to them. Orders go
// without waiting. Flags: 0x20 every connected client, else 0x40 every logged-in client, else
// 0x80 every logged-in client that asked for the published base, else every connected client.

#include "transport/InterlocuteursReseau.h"

inline constexpr int32_t EnvoiATousLesConnectes = 0x20;
inline constexpr int32_t EnvoiATousLesLogues = 0x40;
inline constexpr int32_t EnvoiATousLesLoguesAvecBasePubliee = 0x80;

class TInterlocuteurDiffusionTCP : public TInterlocuteurClient {
    TLX_CLASS(TInterlocuteurDiffusionTCP, TInterlocuteurClient)
public:
    // The server must outlive the interlocutor; the list is not owned and may be null.
    TInterlocuteurDiffusionTCP(int32_t AIdentifiant, ICommuniquantReseau* AServeur,
                               TListeProxiesServicesInvocables* AListe = nullptr);

    void AdressageEchange(int32_t AArgument, TypeInfosEchange& AInfos) override;
    TListeProxiesServicesInvocables* GetListeProxiesParDefaut() override { return FListe; }

private:
    TListeProxiesServicesInvocables* FListe;
};
