#include "transport/invocation/NotificationsReseau.h"

#include "data/persistence/CommandeNotification.h"
#include "data/persistence/LectureEcritureCommandesModifications.h"
#include "foundation/objects/ConversionObjet.h"
#include "foundation/rtl/Streams.h"
#include "storage/NetDonneeNotification.h"
#include "transport/InterlocuteursReseau.h"
#include "transport/invocation/Interlocuteurs.h"
#include "transport/invocation/InvocateursMultiplesCS.h"
#include "transport/orders/ComportementsCS.h"

TLX_CLASS_IMPL(TNotificationsReseau)
TLX_CLASS_IMPL(TNetNotifiantReseau)
TLX_CLASS_IMPL(TNetInvocateurNotifications)

namespace {

struct TDeclarationNotificationsReseau {
    TDeclarationNotificationsReseau() { TNotificationsReseau::ClassInfo.DeclarerMetaInfoClasse(); }
} g_declarationNotificationsReseau;

bool DiffuseAuxClients(const TypeCommandeSerialisee& ACommande) {
    return ACommande.Actions.Contains(ACS_DiffusionClient);
}

} // namespace

// TNotificationsReseau -----------------------------------------------------------------------------

void TNotificationsReseau::Traiter(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    if (FOctetsRecus.empty() || !FNetBase || !FNetBase->LectureEcritureCommandes()) return;
    FNetBase->LectureEcritureCommandes()->LireCommandes(FOctetsRecus);
}

void TNotificationsReseau::SerialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TCommandeReseau::SerialiserRequete(AFormateur, AFormat);
    int64_t total = 0;
    for (const TypeCommandeSerialisee& commande : FEnvoyees)
        if (DiffuseAuxClients(commande)) total += int64_t(commande.Flux.size());
    if (total > INT32_MAX) throw EWriteError(rtl_messages::SWriteError);
    AFormateur->WriteInteger(int32_t(total));
    for (const TypeCommandeSerialisee& commande : FEnvoyees)
        if (DiffuseAuxClients(commande) && !commande.Flux.empty())
            AFormateur->WriteBuffer(commande.Flux.data(), int32_t(commande.Flux.size()));
    // Sent once: the commands are let go at once.
    FEnvoyees = {};
    FCommandes.clear();
}

void TNotificationsReseau::DeserialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TCommandeReseau::DeserialiserRequete(AFormateur, AFormat);
    FOctetsRecus.clear();
    ComPtr<IContexteSerialisation> contexte = AFormateur->GetContexte();
    if (!contexte) return;
    FNetBase = dynamic_cast<TNetBase*>(contexte->GetObjet(TNetBase::SNomContexte));
    int32_t nombre = 0;
    AFormateur->ReadInteger(nombre);
    TStream* flux = AFormateur->GetStream();
    if (nombre < 0 || nombre > flux->Size() - flux->Position()) throw EReadError(rtl_messages::SReadError);
    FOctetsRecus.assign(size_t(nombre), 0);
    if (nombre > 0) AFormateur->ReadBuffer(FOctetsRecus.data(), nombre);
}

// TNetNotifiantReseau ------------------------------------------------------------------------------

TNetNotifiantReseau::TNetNotifiantReseau(int32_t AAutorisationsSpeciales)
    : TObjetInterfacable(true), FAutorisationsSpeciales(AAutorisationsSpeciales) {}

void TNetNotifiantReseau::NotifierCommandes(std::span<const TypeCommandeSerialisee> ACommandes) {
    ComPtr<IGestionnaireInterlocuteurs> gestionnaire = GetGestionnaireInterlocuteurs();
    ComPtr<IInterlocuteur> interlocuteur = gestionnaire ? gestionnaire->GetInterlocuteur(1) : nullptr;
    if (!interlocuteur) return;
    // Nobody took the base: the commands are not written for nobody. (The cast's answer kept:
    // every commit asks it of the same interlocutor.)
    if (auto* reseau = ConversionObjet<TInterlocuteurReseau>(ObjetDe(interlocuteur.get()));
        reseau && !reseau->ADesDestinataires(FAutorisationsSpeciales))
        return;
    TNotificationsReseau ordre(interlocuteur.get());
    // The order is sent and ended here: it reads the caller's commands without a copy.
    ordre.SetCommandesEmpruntees(ACommandes);
    ComPtr<IResultat> resultat;
    ordre.Envoyer(&TComportementAsynchrone::ClassInfo, FAutorisationsSpeciales, resultat);
}

// TNetInvocateurNotifications ---------------------------------------------------------------------

TNetInvocateurNotifications::TNetInvocateurNotifications(TNetBaseTrans* ANetBase, int32_t ATypesDeClient)
    : TObjetInterfacable(true), FNetBase(ANetBase), FTypesDeClient(ATypesDeClient) {}

void TNetInvocateurNotifications::Invoquer(const TGUID& AGuidService, int32_t ANumeroMethode, const TBytes& ARequete,
                                           int32_t, bool, TBytes& AReponse) {
    TCommandeNotification commande(FNetBase->GetNetDonneeParNom(TNetDonneeNotification::SNom), ARequete,
                                   ANumeroMethode, AGuidService);
    FNetBase->AjouterCommande(&commande, false);
    AReponse.clear();
}

void TNetInvocateurNotifications::GetContexteSerialisation(ComPtr<IContexteSerialisation>& AContexte) {
    AContexte = FNetBase->Contexte();
}

void LierNotificationsReseau(TNetDonneeNotification* ANotifications, TBaseXi* ABaseXi) {
    ANotifications->SetInvocateur([ABaseXi](const TGUID& AGuid, int32_t AMethode, const TBytes& AOctets) {
        auto* gestionnaire = dynamic_cast<TGestionnaireInvocateursMultiplesCS*>(ABaseXi->GestionnaireInvocateursMultiplesCS());
        if (!gestionnaire) return;
        TBytes reponse;
        gestionnaire->InvoquerViaProxy(AGuid, AMethode, nullptr, AOctets, {}, reponse);
    });
}
