#pragma once
// The order that carries a remote call: it names the proxy list (the null GUID: the receiving
// interlocutor's default list), the service and the method number, and carries the request's
// bytes (the in-parameters) and the annex bytes; executed on the receiver, it runs the proxy's
// Invoquer and carries back the reply's bytes (the out-parameters). It is a request: it always
// travels with reply expected.
//
//   request (after "TORDREINVOCATIONSERVICE" | 01):
//     list GUID (16) | service GUID (16) | Integer method | Integer p | p bytes | Integer a | a bytes
//   reply (after property 0 ResultatTraiter):
//     Integer r | r bytes
//
// GUIDs in their memory layout; no byte follows a count of 0. An unknown list, service or method
// fails on the receiver and comes back as the exception order.

#include "transport/invocation/ListeProxiesServices.h"
#include "transport/orders/OrdreReseau.h"

#include <utility>

class TOrdreInvocationService : public TRequeteReseau {
    TLX_CLASS(TOrdreInvocationService, TRequeteReseau)
public:
    explicit TOrdreInvocationService(bool AvecComptageReferences = false) : TRequeteReseau(AvecComptageReferences) {}
    // An owned order for AInterlocuteur.
    TOrdreInvocationService(IInterlocuteur* AInterlocuteur, const TGUID& AListe, const TGUID& AGuidService,
                            int32_t ANumeroMethode, TBytes ARequete, TBytes AAnnexes = {});

    // Looks the list up on the interlocutor and invokes the proxy with the interlocutor's
    // context; the result stays none.
    void Traiter(ComPtr<IResultat>& AResultat) override;

    void SerialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    const TGUID& Liste() const { return FListe; }
    const TGUID& GuidService() const { return FGuidService; }
    int32_t NumeroMethode() const { return FNumeroMethode; }
    const TBytes& Requete() const { return FRequete; }
    const TBytes& Annexes() const { return FAnnexes; }
    const TBytes& Reponse() const { return FReponse; }
    // The reply's bytes, taken from the order.
    TBytes PrendreReponse() { return std::move(FReponse); }

private:
    TGUID FListe{};
    TGUID FGuidService{};
    int32_t FNumeroMethode = 0;
    TBytes FRequete;
    TBytes FAnnexes;
    TBytes FReponse;
};

// The transport of a client-side proxy: each call becomes an invocation order sent
// synchronously to the interlocutor, addressed to the list AListe of the peer.
class TInvocateurServiceInterlocuteur : public TObjetInterfacable, public virtual IInvocateurService {
    TLX_CLASS(TInvocateurServiceInterlocuteur, TObjetInterfacable)
    TLX_INTERFACES(IInvocateurService)
public:
    TInvocateurServiceInterlocuteur(IInterlocuteur* AInterlocuteur, const TGUID& AListe, int32_t ATypesDeClient = -1);

    // Raises the exception the peer answered with; an error result from the carrying is raised.
    void Invoquer(const TGUID& AGuidService, int32_t ANumeroMethode, const TBytes& ARequete,
                  int32_t AAutorisationsSpeciales, bool AAsynchronePossible, TBytes& AReponse) override;
    int32_t GetTypesDeClient() override { return FTypesDeClient; }
    bool EstAsynchrone() override { return false; }
    bool AttendReponse() override { return true; }
    void Ouvrir() override {}
    // The interlocutor's context, when it is one.
    void GetContexteSerialisation(ComPtr<IContexteSerialisation>& AContexte) override;
    void GetInterlocuteur(ComPtr<IInterface>& AInterlocuteur) override { AInterlocuteur = FInterlocuteur; }
    void Fermer() override {}

    // The annex bytes sent with each call.
    void SetGestionDonneesAnnexes(IGestionDonneesAnnexes* AGestion) { FGestionDonneesAnnexes = AGestion; }

private:
    ComPtr<IInterlocuteur> FInterlocuteur;
    TGUID FListe;
    int32_t FTypesDeClient;
    ComPtr<IGestionDonneesAnnexes> FGestionDonneesAnnexes;
};
