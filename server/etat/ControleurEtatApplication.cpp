#include "server/etat/ControleurEtatApplication.h"

#include "data/persistence/ListeNetBases.h"
#include "data/xi/Publisher.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/objects/JournauxEvenements.h"
#include "foundation/text/ChainesRessources.h"
#include "users/AccesBaseUtilisateurs.h"
#include "users/TablesUtilisateurs.h"

#include <algorithm>

TLX_CLASS_IMPL(TControleurEtatApplication)
TLX_CLASS_IMPL(TErreurVerifierAvantMiseEnService)
TLX_CLASS_IMPL(TResultatVerifierAvantMiseEnService)
TLX_CLASS_IMPL(TErrSauvegardeLectureSeule)
TLX_CLASS_IMPL(TErrArchivageLectureSeule)

TLX_RESOURCESTRING(ControleurEtatApplication, RS_MiseEnServiceImpossible, u"Mise en service impossible")
TLX_RESOURCESTRING(ControleurEtatApplication, RS_ConseilMiseEnService, u"Conseil")
TLX_RESOURCESTRING(ControleurEtatApplication, RS_ErrSauvegardeLectureSeule,
                   u"Le répertoire de destination de la sauvegarde automatique n'est pas accessible")
TLX_RESOURCESTRING(ControleurEtatApplication, RS_ErrArchivageLectureSeule,
                   u"Le répertoire de destination de l'archivage n'est pas accessible")

namespace {

struct TDeclarationControleurEtat {
    TDeclarationControleurEtat() {
        for (TClasseObjetSerialisable classe :
             {&TErreurVerifierAvantMiseEnService::ClassInfo, &TResultatVerifierAvantMiseEnService::ClassInfo,
              &TErrSauvegardeLectureSeule::ClassInfo, &TErrArchivageLectureSeule::ClassInfo})
            classe->DeclarerMetaInfoClasse();
    }
} g_declarationControleurEtat;

// The event's kind from the segments below "ETATAPPLICATION"; ECA_Tous without one.
TypeRaccourciEvenementEtatApplication QuelEvenementEtat(std::span<const String> AEvenement) {
    if (AEvenement.empty()) return ECA_Tous;
    const int64_t valeur = GetEnumValue(TypeInfo<TypeRaccourciEvenementEtatApplication>(), AEvenement[0]);
    return valeur < 0 ? ECA_Tous : TypeRaccourciEvenementEtatApplication(valeur);
}

// The subject, first of the parameters; False when the event has none.
bool SujetEvenementEtat(void* AArg, String& ASujet) {
    const auto* parametres = static_cast<const std::vector<String>*>(AArg);
    if (!parametres || parametres->empty()) return false;
    ASujet = parametres->front();
    return true;
}

} // namespace

std::vector<String> EvenementEtatApplication(TypeRaccourciEvenementEtatApplication AEvenement) {
    std::vector<String> evenement{controleur_etat_messages::SEvenementEtatApplication};
    if (AEvenement != ECA_Tous) evenement.push_back(GetEnumName(AEvenement));
    return evenement;
}

void PublierEvenementEtatApplication(TPublisher* APublisher, TypeRaccourciEvenementEtatApplication AEvenement,
                                     const std::vector<String>& AParametres) {
    if (!APublisher) return;
    std::vector<String> parametres = AParametres;
    APublisher->Notifier(EvenementEtatApplication(AEvenement), &parametres);
}

// The results ------------------------------------------------------------------------------------

void TErreurVerifierAvantMiseEnService::GetLibelle(String& ALibelle) {
    ALibelle = RS_MiseEnServiceImpossible;
}

void TResultatVerifierAvantMiseEnService::GetLibelle(String& ALibelle) {
    ALibelle = RS_ConseilMiseEnService;
}

void TErrSauvegardeLectureSeule::GetLibelle(String& ALibelle) {
    ALibelle = RS_ErrSauvegardeLectureSeule;
}

void TErrArchivageLectureSeule::GetLibelle(String& ALibelle) {
    ALibelle = RS_ErrArchivageLectureSeule;
}

// The controller -----------------------------------------------------------------------------------

TControleurEtatApplication::TControleurEtatApplication(bool AModeJournal)
    : TObjetInterfacable(true), FModeJournal(AModeJournal), FTableUtilisateurs(&GetXiUtilisateur) {}

TControleurEtatApplication::~TControleurEtatApplication() = default;

int32_t TControleurEtatApplication::AjouterControle(IControleEtatApplication* AControle) {
    FControles.emplace_back(AControle);
    return int32_t(FControles.size()) - 1;
}

bool TControleurEtatApplication::RetirerControle(IControleEtatApplication* AControle) {
    auto it = std::find_if(FControles.begin(), FControles.end(),
                           [&](const ComPtr<IControleEtatApplication>& c) { return c.get() == AControle; });
    if (it == FControles.end()) return false;
    FControles.erase(it);
    return true;
}

void TControleurEtatApplication::VerifierAvantMiseEnService(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    const std::vector<ComPtr<IControleEtatApplication>> controles = FControles;
    for (const ComPtr<IControleEtatApplication>& controle : controles) {
        ComPtr<IResultat> resultat;
        controle->VerifierEtat(resultat);
        if (!resultat) continue;
        if (!AResultat) {
            if (resultat->EstErreur())
                AResultat = new TErreurVerifierAvantMiseEnService(true);
            else
                AResultat = new TResultatVerifierAvantMiseEnService(true);
        }
        AResultat->AjouterResultat(resultat.get());
    }
}

void TControleurEtatApplication::Abonner(TPublisher* APublisher) {
    if (!APublisher) return;
    const std::vector<String> evenement = EvenementEtatApplication(ECA_Tous);
    APublisher->Abonner(evenement, {&TControleurEtatApplication::SurEchec, this});
    APublisher->Abonner(evenement, {&TControleurEtatApplication::SurPurge, this});
}

void TControleurEtatApplication::Desabonner(TPublisher* APublisher) {
    if (!APublisher) return;
    const std::vector<String> evenement = EvenementEtatApplication(ECA_Tous);
    APublisher->Desabonner(evenement, {&TControleurEtatApplication::SurEchec, this});
    APublisher->Desabonner(evenement, {&TControleurEtatApplication::SurPurge, this});
}

void TControleurEtatApplication::SurEchec(void* AObjet, TPublisher*, std::span<const String> AEvenement,
                                          void* AArg) {
    try {
        const TypeRaccourciEvenementEtatApplication evenement = QuelEvenementEtat(AEvenement);
        String sujet;
        if (evenement == ECA_PurgeRepertoireSauvegarde || !SujetEvenementEtat(AArg, sujet)) return;
        static_cast<TControleurEtatApplication*>(AObjet)->TraiterEchec(evenement, sujet);
    } catch (...) {
    }
}

void TControleurEtatApplication::SurPurge(void* AObjet, TPublisher*, std::span<const String> AEvenement,
                                          void* AArg) {
    try {
        String fichier;
        if (QuelEvenementEtat(AEvenement) != ECA_PurgeRepertoireSauvegarde || !SujetEvenementEtat(AArg, fichier))
            return;
        static_cast<TControleurEtatApplication*>(AObjet)->TraiterPurge(fichier);
    } catch (...) {
    }
}

void TControleurEtatApplication::TraiterEchec(TypeRaccourciEvenementEtatApplication AEvenement,
                                              const String& ASujet) {
    ComPtr<TMessageAvecInfo> message;
    if (AEvenement == ECA_EchecArchivage)
        message = new TMessageEchecArchivage(true);
    else if (AEvenement == ECA_EchecSauvegarde)
        message = new TMessageEchecSauvegarde(true);
    // An event that names no failure has no message to give.
    if (!message) return;
    message->Info = ASujet;
    if (FModeJournal) {
        if (ComPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
            journaux->Ecrire(controleur_etat_messages::SCategorieJournal, priorites_journal::Anomalie,
                             controleur_etat_messages::STexteCourtJournal,
                             TexteResultats(message.get(), false, u"-"), 1);
        return;
    }
    AjouterMessageSuperviseur(NomCourtNetBase(NumeroDeNetBase(GetNetBaseCourante())), message.get());
}

void TControleurEtatApplication::TraiterPurge(const String& AFichier) {
    FAgentPurge.SetRepertoirePurge(ExtractFilePath(AFichier));
    FAgentPurge.SetNomSauvegarde(ChangeFileExt(ExtractFileName(AFichier), u""));
    FAgentPurge.LancerPurge();
}

// Messages -------------------------------------------------------------------------------------------

ComPtr<TListeMessagesParDestinataire> TControleurEtatApplication::GetMessages(std::span<const String> AContextes,
                                                                              uint8_t AGenre, uint32_t ANumero) {
    ComPtr<TListeMessagesParDestinataire> messages =
        FMessages.GetMessages(AContextes, TListeMessagesAEnvoyer::Destinataire(AGenre, ANumero));
    Enregistrer();
    return messages;
}

void TControleurEtatApplication::AjouterMessageSuperviseur(const String& AContexte, IResultat* AMessage) {
    TXiUtilisateur* utilisateurs = FTableUtilisateurs ? FTableUtilisateurs() : nullptr;
    TypeUtilisateur superviseur{};
    if (!utilisateurs || !utilisateurs->LireUtilisateur(utilisateurs->NumeroSuperUtilisateur, superviseur))
        throw Exception(controleur_etat_messages::SSuperviseurNonTrouve);
    AjouterMessage(AContexte, 0, superviseur.Ident, AMessage);
}

void TControleurEtatApplication::AjouterMessage(const String& AContexte, uint8_t AGenre, uint32_t ANumero,
                                                IResultat* AMessage) {
    try {
        FMessages.AjouterMessage(AContexte, TListeMessagesAEnvoyer::Destinataire(AGenre, ANumero), AMessage);
        Enregistrer();
    } catch (...) {
    }
}

void TControleurEtatApplication::InitialiserPersistance(IPersistanceParametresApplicatif* APersistance) {
    FPersistance = APersistance;
    try {
        TNoeudXML racine;
        if (FPersistance) FPersistance->GetRacine(racine);
        FMessages.InitialiserPersistance(racine);
    } catch (const Exception&) {
        // Kept in memory only: neither the file nor its messages are touched again.
        FPersistance = nullptr;
        FMessages.InitialiserPersistance(TNoeudXML());
    }
}

void TControleurEtatApplication::Enregistrer() {
    if (FPersistance) FPersistance->Enregistrer();
}
