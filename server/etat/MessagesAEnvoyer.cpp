#include "server/etat/MessagesAEnvoyer.h"

#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "foundation/text/ChainesRessources.h"
#include "foundation/text/FluxTexte.h"

TLX_CLASS_IMPL(TMessageAvecInfo)
TLX_CLASS_IMPL(TMessageEchecArchivage)
TLX_CLASS_IMPL(TMessageEchecSauvegarde)
TLX_CLASS_IMPL(TMessageMiseAJourClient)
TLX_CLASS_IMPL(TMessageMiseAJourClientSurDisqueDistant)
TLX_CLASS_IMPL(TMessageMiseAJourClientSpecifique)
TLX_CLASS_IMPL(TListeMessagesParDestinataire)
TLX_CLASS_IMPL(TFormateurTexteMessages)
TLX_CLASS_IMPL(ExceptionListeMessagesAEnvoyer)

TLX_RESOURCESTRING(MessageAEnvoyer, MessageAEnvoyer_RS_EchecArchivage, u"Echec de l'archivage du %s")
TLX_RESOURCESTRING(MessageAEnvoyer, MessageAEnvoyer_RS_EchecSauvegarde, u"Echec de la sauvegarde de %s")
TLX_RESOURCESTRING(MessageAEnvoyer, MessageAEnvoyer_RS_AvertissementAnterieurDisqueDistant,
                   u"Le %s installé sur le lecteur réseau (%s) n'est pas à jour par rapport au serveur.\r\n"
                   u"Nous vous conseillons d'installer la mise à jour %s sur ce lecteur réseau.")
TLX_RESOURCESTRING(MessageAEnvoyer, MessageAEnvoyer_RS_AvertissementAnterieurClientSpecifique,
                   u"Le %s installé sur %s s'est connecté le %s à %s au serveur.\r\n"
                   u"Sa version (%s) était antérieure à celle du serveur (%s), nous vous conseillons de "
                   u"procéder à sa mise à jour.")

namespace {

const TypeClasseFormatSerialisation cFormatMessages = &TFSComplet::ClassInfo;

struct TDeclarationMessagesAEnvoyer {
    TDeclarationMessagesAEnvoyer() {
        for (TClasseObjetSerialisable classe :
             {&TMessageEchecArchivage::ClassInfo, &TMessageEchecSauvegarde::ClassInfo,
              &TMessageMiseAJourClientSurDisqueDistant::ClassInfo, &TMessageMiseAJourClientSpecifique::ClassInfo,
              &TListeMessagesParDestinataire::ClassInfo})
            classe->DeclarerMetaInfoClasse();
    }
} g_declarationMessagesAEnvoyer;

String LibelleMessage(IResultat* AMessage) {
    String libelle;
    if (AMessage) AMessage->GetLibelle(libelle);
    return libelle;
}

} // namespace

// Messages ---------------------------------------------------------------------------------------

void TMessageAvecInfo::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TResultatAvecTitre::Serialiser(AFormateur, AFormat);
    AFormateur->WriteString(Info);
}

void TMessageAvecInfo::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TResultatAvecTitre::Deserialiser(AFormateur, AFormat);
    AFormateur->ReadString(Info);
}

void TMessageEchecArchivage::GetLibelle(String& ALibelle) {
    ALibelle = Format(String(MessageAEnvoyer_RS_EchecArchivage), Info);
}

void TMessageEchecSauvegarde::GetLibelle(String& ALibelle) {
    ALibelle = Format(String(MessageAEnvoyer_RS_EchecSauvegarde), Info);
}

void TMessageMiseAJourClient::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TResultat::Serialiser(AFormateur, AFormat);
    AFormateur->WriteString(NomApplication);
    AFormateur->WriteString(VersionClient);
    AFormateur->WriteString(VersionServeur);
    AFormateur->WriteString(Poste);
    AFormateur->WriteDouble(DateConnexion);
}

void TMessageMiseAJourClient::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TResultat::Deserialiser(AFormateur, AFormat);
    AFormateur->ReadString(NomApplication);
    AFormateur->ReadString(VersionClient);
    AFormateur->ReadString(VersionServeur);
    AFormateur->ReadString(Poste);
    double date = 0;
    AFormateur->ReadDouble(date);
    DateConnexion = date;
}

void TMessageMiseAJourClientSurDisqueDistant::GetLibelle(String& ALibelle) {
    ALibelle = Format(String(MessageAEnvoyer_RS_AvertissementAnterieurDisqueDistant), Trim(NomApplication), Poste,
                      VersionServeur);
}

void TMessageMiseAJourClientSpecifique::GetLibelle(String& ALibelle) {
    ALibelle = Format(String(MessageAEnvoyer_RS_AvertissementAnterieurClientSpecifique), NomApplication, Poste,
                      FormatDateTime(u"c", DateOf(DateConnexion)), FormatDateTime(u"t", DateConnexion),
                      VersionClient, VersionServeur);
}

// The list of one key ------------------------------------------------------------------------------

void TListeMessagesParDestinataire::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    AFormateur->WriteInteger(int32_t(FMessages.size()));
    for (const ComPtr<IResultat>& message : FMessages) AFormateur->WriteInterface(message.get(), AFormat);
}

void TListeMessagesParDestinataire::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    FMessages.clear();
    int32_t nombre = 0;
    AFormateur->ReadInteger(nombre);
    // Every message takes more than one byte of the stream, in either format.
    if (nombre < 0 || int64_t(nombre) > AFormateur->GetStream()->Size())
        throw EReadError(rtl_messages::SReadError);
    for (int32_t i = 0; i < nombre; ++i) {
        ComPtr<IInterface> lu = AFormateur->ReadInterface(AFormat);
        if (ComPtr<IResultat> message = Supports<IResultat>(lu)) FMessages.push_back(message);
    }
}

int32_t TListeMessagesParDestinataire::Ajouter(IResultat* AMessage) {
    FMessages.emplace_back(AMessage);
    return int32_t(FMessages.size()) - 1;
}

void TListeMessagesParDestinataire::Affecter(std::span<const ComPtr<IResultat>> AMessages) {
    FMessages.assign(AMessages.begin(), AMessages.end());
}

ComPtr<TListeMessagesParDestinataire> TListeMessagesParDestinataire::Cloner() const {
    ComPtr<TListeMessagesParDestinataire> copie(new TListeMessagesParDestinataire(true));
    copie->FMessages = FMessages;
    return copie;
}

void TListeMessagesParDestinataire::Fusionner(const TListeMessagesParDestinataire& AAutre) {
    FMessages.insert(FMessages.end(), AAutre.FMessages.begin(), AAutre.FMessages.end());
}

String TListeMessagesParDestinataire::EnChaine() {
    TFluxMemoireTexte flux;
    {
        TFormateurTexteMessages formateur(&flux, true);
        Serialiser(&formateur, cFormatMessages);
    }
    String texte;
    flux.LireContenu(texte, TEncoding::UTF8());
    return texte;
}

void TListeMessagesParDestinataire::DeChaine(const String& ATexte) {
    TFluxMemoireTexte flux;
    flux.EcrireContenu(ATexte, *TEncoding::UTF8());
    flux.SetPosition(0);
    TFormateurTexteMessages formateur(&flux, true);
    Deserialiser(&formateur, cFormatMessages);
}

// The text formatter of the messages ---------------------------------------------------------------

TFormateurTexteMessages::TFormateurTexteMessages(TStream* AFlux, bool AStrict)
    : TCustomFormateurTexte(TEncoding::UTF8(), false, AFlux, AStrict, String(1, u'\uFEFF')) {}

int32_t TFormateurTexteMessages::EcrireTexte(const String& AText) {
    return TCustomFormateurTexte::EcrireTexte(AText + Separateur);
}

int32_t TFormateurTexteMessages::LireTexte(String& AText) {
    AText.clear();
    if (!FTexteLu) {
        FStream->SetPosition(0);
        LireTexteDeFlux(*FStream, FTexte, TEncoding::UTF8());
        FTexteLu = true;
        FCurseur = 0;
    }
    const size_t fin = FTexte.find(Separateur, FCurseur);
    if (fin == String::npos) {
        if (FStrict) throw EReadError(rtl_messages::SReadError);
        return -1;
    }
    AText = FTexte.substr(FCurseur, fin - FCurseur);
    FCurseur = fin + 1;
    return int32_t(AText.size());
}

// The store ------------------------------------------------------------------------------------------

TListeMessagesAEnvoyer::TListeMessagesAEnvoyer() {
    TListeMessagesParDestinataire::ClassInfo.DeclarerMetaInfoClasse();
}

String TListeMessagesAEnvoyer::Destinataire(uint8_t AGenre, uint32_t ANumero) {
    return Format(u"%.2x_%.8x", AGenre, ANumero);
}

String TListeMessagesAEnvoyer::Cle(const String& AContexte, const String& ADestinataire) {
    return AContexte + u"|" + ADestinataire;
}

void TListeMessagesAEnvoyer::InitialiserPersistance(const TNoeudXML& ARacine) {
    FRacinePersistance = ARacine;
    Charger();
}

void TListeMessagesAEnvoyer::AjouterMessage(const String& AContexte, const String& ADestinataire,
                                            IResultat* AMessage) {
    ComPtr<TListeMessagesParDestinataire>& liste = FListeMessages[Cle(AContexte, ADestinataire)];
    if (!liste) {
        liste = ComPtr<TListeMessagesParDestinataire>(new TListeMessagesParDestinataire(true));
    } else {
        const String texte = LibelleMessage(AMessage);
        for (const ComPtr<IResultat>& message : liste->Messages())
            if (LibelleMessage(message.get()) == texte) return;
    }
    liste->Ajouter(AMessage);
    Persister();
}

ComPtr<TListeMessagesParDestinataire> TListeMessagesAEnvoyer::GetMessages(std::span<const String> AContextes,
                                                                          const String& ADestinataire) {
    ComPtr<TListeMessagesParDestinataire> resultat;
    for (const String& contexte : AContextes) {
        auto it = FListeMessages.find(Cle(contexte, ADestinataire));
        if (it == FListeMessages.end()) continue;
        if (!resultat)
            resultat = it->second->Cloner();
        else
            resultat->Fusionner(*it->second);
        FListeMessages.erase(it);
    }
    Persister();
    return resultat;
}

void TListeMessagesAEnvoyer::Persister() {
    using namespace messages_a_envoyer;
    if (!FRacinePersistance) return;
    if (TNoeudXML ancien = FRacinePersistance.SelectSingleNode(SNoeudMessages))
        FRacinePersistance.RemoveChild(ancien);
    const TDocumentXML document = FRacinePersistance.OwnerDocument();
    TNoeudXML noeudMessages;
    for (const auto& [cle, liste] : FListeMessages) {
        if (!noeudMessages) noeudMessages = FRacinePersistance.AppendChild(document.CreateElement(SNoeudMessages));
        TNoeudXML message = noeudMessages.AppendChild(document.CreateElement(SNoeudMessage));
        message.AppendChild(document.CreateElement(SNoeudCle)).SetText(cle);
        message.AppendChild(document.CreateElement(SNoeudListe)).SetText(liste->EnChaine());
    }
}

void TListeMessagesAEnvoyer::Charger() {
    using namespace messages_a_envoyer;
    if (!FRacinePersistance) return;
    const TNoeudXML noeudMessages = FRacinePersistance.SelectSingleNode(SNoeudMessages);
    if (!noeudMessages) return;
    for (const TNoeudXML& message : noeudMessages.SelectNodes(SNoeudMessage)) {
        const TNoeudXML noeudCle = message.SelectSingleNode(SNoeudCle);
        if (!noeudCle) continue;
        const String cle = noeudCle.Text();
        if (cle.empty()) throw ExceptionListeMessagesAEnvoyer(SCleNonRenseignee);
        const TNoeudXML noeudListe = message.SelectSingleNode(SNoeudListe);
        if (!noeudListe) throw ExceptionListeMessagesAEnvoyer(Format(SNoeudManquant, String(SNoeudListe)));
        if (FListeMessages.count(cle)) throw ExceptionListeMessagesAEnvoyer(SDoubleDeserialisation);
        ComPtr<TListeMessagesParDestinataire> liste(new TListeMessagesParDestinataire(true));
        liste->DeChaine(noeudListe.Text());
        FListeMessages[cle] = liste;
    }
}
