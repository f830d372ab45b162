#pragma once
// Messages waiting for their recipients: what happened while nobody watched (a failed backup
// or archive, a workstation running an older version) kept for a person, by context (a base
// name) and recipient, until that person asks for them. The store persists in the
// application settings file, under its root:
//
//   <MESSAGES>
//     <MESSAGE><CLE>Lycee|00_0000002A</CLE><LISTE>text form of the list</LISTE></MESSAGE>
//   </MESSAGES>
//
// The key is the context and the recipient joined by "|"; a recipient is "%.2x_%.8x" of its
// kind (a byte) and number. The text form of a list is its serialisation through the message
// text formatter: every elementary value as text followed by "|" (UTF-8 with a byte-order
// mark in its stream), objects as their class name then their values:
//
//   1|TMessageEchecSauvegarde|0|Lycee|
//   count, then each message: class, the result's children (0), then its own fields

#include "foundation/serialisation/Erreur.h"
#include "foundation/xml/DocumentXML.h"
#include "host/FormateurTexte.h"

#include <map>
#include <memory>
#include <span>

// A result with a text of information.
class TMessageAvecInfo : public TResultatAvecTitre {
    TLX_CLASS(TMessageAvecInfo, TResultatAvecTitre)
public:
    using TResultatAvecTitre::TResultatAvecTitre;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    String Info;
};

// "Echec de l'archivage du <Info>".
class TMessageEchecArchivage : public TMessageAvecInfo {
    TLX_CLASS(TMessageEchecArchivage, TMessageAvecInfo)
public:
    using TMessageAvecInfo::TMessageAvecInfo;
    void GetLibelle(String& ALibelle) override;
};

// "Echec de la sauvegarde de <Info>".
class TMessageEchecSauvegarde : public TMessageAvecInfo {
    TLX_CLASS(TMessageEchecSauvegarde, TMessageAvecInfo)
public:
    using TMessageAvecInfo::TMessageAvecInfo;
    void GetLibelle(String& ALibelle) override;
};

// A client program connected with an older version than the server's.
class TMessageMiseAJourClient : public TResultat {
    TLX_CLASS(TMessageMiseAJourClient, TResultat)
public:
    using TResultat::TResultat;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    String NomApplication;
    String VersionClient;
    String VersionServeur;
    String Poste;
    TDateTime DateConnexion = 0;
};

// The program lies on a network drive that should be updated.
class TMessageMiseAJourClientSurDisqueDistant : public TMessageMiseAJourClient {
    TLX_CLASS(TMessageMiseAJourClientSurDisqueDistant, TMessageMiseAJourClient)
public:
    using TMessageMiseAJourClient::TMessageMiseAJourClient;
    void GetLibelle(String& ALibelle) override;
};

// A workstation that should be updated.
class TMessageMiseAJourClientSpecifique : public TMessageMiseAJourClient {
    TLX_CLASS(TMessageMiseAJourClientSpecifique, TMessageMiseAJourClient)
public:
    using TMessageMiseAJourClient::TMessageMiseAJourClient;
    void GetLibelle(String& ALibelle) override;
};

// The messages of one key, in their order of arrival.
class TListeMessagesParDestinataire : public TObjetSerialisable {
    TLX_CLASS(TListeMessagesParDestinataire, TObjetSerialisable)
public:
    using TObjetSerialisable::TObjetSerialisable;

    // The count, then each message as an object. A count that the bytes left cannot hold
    // raises EReadError.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    // The position of the message.
    int32_t Ajouter(IResultat* AMessage);
    void Affecter(std::span<const ComPtr<IResultat>> AMessages);
    void GetMessages(IResultats& AMessages) const { AMessages = FMessages; }
    const IResultats& Messages() const { return FMessages; }
    // A new, counted list holding the same messages.
    ComPtr<TListeMessagesParDestinataire> Cloner() const;
    void Fusionner(const TListeMessagesParDestinataire& AAutre);

    // The text form; reading replaces the messages (EReadError when the text is not one).
    String EnChaine();
    void DeChaine(const String& ATexte);

private:
    IResultats FMessages;
};

// Every elementary value as its text followed by "|"; reading cuts the whole text (read once,
// at the first read) at each "|". A read with no "|" left answers -1, or raises EReadError
// when the formatter is strict.
class TFormateurTexteMessages : public TCustomFormateurTexte {
    TLX_CLASS(TFormateurTexteMessages, TCustomFormateurTexte)
public:
    static constexpr char16_t Separateur = u'|';

    // UTF-8, with its byte-order mark in front of the first value of an empty stream.
    TFormateurTexteMessages(TStream* AFlux, bool AStrict);
    int32_t EcrireTexte(const String& AText) override;
    int32_t LireTexte(String& AText) override;
    // Sections leave no trace.
    int32_t BeginWriteSection(const String&) override { return 0; }
    int32_t BeginReadSection(const String&) override { return 0; }
    int32_t EndWriteSection() override { return 0; }
    int32_t EndReadSection() override { return 0; }

private:
    bool FTexteLu = false;
    String FTexte;
    size_t FCurseur = 0;
};

TLX_DECLARE_EXCEPTION(ExceptionListeMessagesAEnvoyer, Exception)

// The store of every list, by key, owning them.
class TListeMessagesAEnvoyer {
public:
    TListeMessagesAEnvoyer();

    // "%.2x_%.8x" of the kind and the number.
    static String Destinataire(uint8_t AGenre, uint32_t ANumero);
    static String Cle(const String& AContexte, const String& ADestinataire);

    // Remembers the root element (none: memory only) and loads the store from it. A fault
    // raises ExceptionListeMessagesAEnvoyer (or the failure of a list that cannot be read) and
    // stops the load.
    void InitialiserPersistance(const TNoeudXML& ARacine);
    // Appended unless the key's list holds a message of the same text; the store is then
    // persisted.
    void AjouterMessage(const String& AContexte, const String& ADestinataire, IResultat* AMessage);
    // The lists of the contexts for the recipient, in the order of the contexts, taken out of
    // the store (then persisted); nil when none.
    ComPtr<TListeMessagesParDestinataire> GetMessages(std::span<const String> AContextes, const String& ADestinataire);

    const std::map<String, ComPtr<TListeMessagesParDestinataire>>& Listes() const { return FListeMessages; }

private:
    void Persister();
    void Charger();

    std::map<String, ComPtr<TListeMessagesParDestinataire>> FListeMessages;
    TNoeudXML FRacinePersistance;
};

namespace messages_a_envoyer {
inline constexpr const char16_t* SNoeudMessages = u"MESSAGES";
inline constexpr const char16_t* SNoeudMessage = u"MESSAGE";
inline constexpr const char16_t* SNoeudCle = u"CLE";
inline constexpr const char16_t* SNoeudListe = u"LISTE";
inline constexpr const char16_t* SCleNonRenseignee = u"Clé non renseignée";
inline constexpr const char16_t* SNoeudManquant = u"Noeud manquant :%s";
inline constexpr const char16_t* SDoubleDeserialisation = u"Double désérialisation des messages d'une même clé";
} // namespace messages_a_envoyer
