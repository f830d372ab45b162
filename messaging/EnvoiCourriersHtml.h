#pragma once
// The way any part of the system sends mail: a batch of HTML mails (ObjetMime.h) sent over one
// SMTP session (ClientSmtp.h), each followed by its backup copy when the parameters ask for
// one, and a result whose text says how many went out and which recipients failed.
//
//   batch.Ajouter<TCourrierHtml>() ... -> EnvoyerTout -> one session: DebutSessionSmtp,
//   for each mail Envoyer (then its copy), FinSessionSmtp -> the batch is emptied
//
// The n-th mail of a batch (from 0) is made with the boundary "NouvelleSection" + part and the
// identifier part + "." + product name ("_" for its blanks) + "@" + host, where part is the
// batch's creation time "yyyymmddhhnnss", a dash and 8 random hexadecimal digits, then n: its
// Message-ID is unique, whatever other batch this or another process makes in the same
// second; its copy's is "Copy" + the same.
//
// A failure of one mail is recorded in the result and the batch goes on with the next; a
// failure of the session (parameters, connection, greeting, TLS, authentication) ends it, the
// error result holding the partial result as its child. A session that broke while a mail was
// sent (timed out, closed) sends nothing more, since a reply that came late would be taken for
// the next command's: the mails left are recorded as failed (SSessionRompue, after the names
// of their recipients).
// A mail the server refused for some of its recipients only went to the others: it counts as
// refused, for those recipients alone (the reason of each refusal kept once).
// A mail none of whose recipients has an address (a family whose field is empty) fails before the
// server, named by the names its entries carry. A failed backup copy is ignored.

#include "declarations/messaging/ParametresSmtp.h"
#include "foundation/collections/EnsembleDe.h"
#include "foundation/serialisation/Resultat.h"
#include "messaging/ObjetMime.h"

#include <concepts>
#include <memory>
#include <span>
#include <vector>

class TClientSmtp;
class TCustomTraceur;
struct IAttenteRetourAsynchrone;

namespace envoi_courriers_messages {
inline constexpr const char16_t* SReentrance = u"Erreur interne (réentrance)";
inline constexpr const char16_t* SAucunCourrier = u"Il n'y a aucun courrier électronique à envoyer.";
inline constexpr const char16_t* SAucunEnvoye = u"Aucun courrier électronique n'a été envoyé";
inline constexpr const char16_t* SUnEnvoye = u"Le courrier électronique a été envoyé avec succès.";
inline constexpr const char16_t* STousEnvoyes = u"Les %d courriers électroniques ont été envoyés avec succès.";
inline constexpr const char16_t* SUnNonEnvoye = u"Le courrier électronique n'a pas pu être envoyé.";
inline constexpr const char16_t* SAucunSur = u"Aucun courrier électronique sur %d n'a pu être envoyé.";
inline constexpr const char16_t* SUnEnvoyeSur = u"Un courrier électronique sur %d a été envoyé avec succès.";
inline constexpr const char16_t* SPlusieursEnvoyesSur = u"%0:d courriers électroniques sur %1:d ont été envoyés avec succès.";
inline constexpr const char16_t* SUnNonEnvoyeSur = u"Un courrier électronique sur %d n'a pas pu être envoyé.";
inline constexpr const char16_t* SPlusieursNonEnvoyesSur =
    u"%0:d courriers électroniques sur %1:d n'ont pas pu être envoyés.";
inline constexpr const char16_t* SDestinataireConcerne = u"Le destinataire concerné est %s.";
inline constexpr const char16_t* SDestinatairesConcernes = u"Les destinataires concernés sont :";
inline constexpr const char16_t* SSessionRompue = u"La session SMTP a été rompue lors d'un envoi précédent.";
} // namespace envoi_courriers_messages

// The outcome of a batch: the mails sent and refused, the recipients of the refused ones, one
// error child per refused mail with its failure text. An error when a mail was refused.
class TResultatEnvoiCourriersHtml : public TResultat {
    TLX_CLASS(TResultatEnvoiCourriersHtml, TResultat)
public:
    explicit TResultatEnvoiCourriersHtml(bool AvecComptageReferences = true) : TResultat(AvecComptageReferences) {}

    // The summary: how many of how many were sent, then the recipients concerned.
    void GetLibelle(String& ALibelle) override;
    bool EstErreur() override { return FNombreEchecs != 0; }

    void AjouterEchec(const String& AMessage, std::span<const String> ADestinataires);
    void CompterEnvoi() { ++FNombreEnvoyes; }

    int32_t NombreEnvoyes() const { return FNombreEnvoyes; }
    int32_t NombreEchecs() const { return FNombreEchecs; }
    const TypeEnsembleString& DestinatairesEnEchec() const { return FDestinatairesEnEchec; }

private:
    int32_t FNombreEnvoyes = 0;
    int32_t FNombreEchecs = 0;
    TypeEnsembleString FDestinatairesEnEchec;
};

class TEnvoiCourriersHtml : public TObject {
    TLX_CLASS(TEnvoiCourriersHtml, TObject)
public:
    // Its creation time (Now()) and the machine's host name make its identifiers.
    TEnvoiCourriersHtml(const String& ANomGeneriqueProduit, const String& ANomProduitEtVersion);
    ~TEnvoiCourriersHtml() override;

    // A new mail of the class T, appended and owned by the batch.
    template <class T = TCourrierHtml>
    requires std::derived_from<T, TCourrierHtml> && std::constructible_from<T, const String&>
    T* Ajouter() {
        const String partie = PartieSuivante();
        auto courrier = std::make_unique<T>(u"NouvelleSection" + partie);
        T* r = courrier.get();
        Preparer(*r, partie);
        FCourriers.push_back(std::move(courrier));
        return r;
    }

    TCourrierHtml* CourrierHtml(int32_t APosition) const { return FCourriers.at(size_t(APosition)).get(); }
    int32_t NombreCourriersHtml() const { return int32_t(FCourriers.size()); }

    // Sends every mail over one session (the wait object and the tracer may be null), then
    // empties the batch. AResultat: a TResultatEnvoiCourriersHtml, or a TErreur when there is
    // nothing to send or the session failed (its child the partial result). Raises only
    // Exception(SReentrance) for a call made while the batch is being sent.
    void EnvoyerTout(const TypeParametresSmtp& AParametres, IAttenteRetourAsynchrone* AAttente,
                     ComPtr<IResultat>& AResultat, TCustomTraceur* ATraceur);
    // The same with a new wait object, no tracer, and the parameters of ObtenirParametresSmtp
    // (which raises EAbort when they stay incomplete).
    void EnvoyerTout(ComPtr<IResultat>& AResultat);
    // Stops the running session, if any, at its next step.
    void Interrompre();

    // One mail to ADestinataire, of subject AObjet, its plain text body in HTML (&, < and >
    // escaped, line breaks kept). True when it was sent; any failure gives False.
    static bool EnvoyerUnEMailIsole(const String& ANomGeneriqueProduit, const String& ANomProduitEtVersion,
                                    const String& ADestinataire, const String& AObjet, const String& ACorps,
                                    const TypeParametresSmtp& AParametres, IAttenteRetourAsynchrone* AAttente,
                                    TCustomTraceur* ATraceur);

    const String& PartieVariable() const { return FPartieVariable; }
    const String& NomMailer() const { return FNomMailer; }
    const String& SuffixeMessageId() const { return FSuffixeMessageId; }

private:
    String PartieSuivante() const;
    void Preparer(TCourrierHtml& ACourrier, const String& APartie) const;
    void EnvoyerCourriers(const TypeParametresSmtp& AParametres, TResultatEnvoiCourriersHtml& AResultat);

    std::vector<std::unique_ptr<TCourrierHtml>> FCourriers;
    String FPartieVariable;
    String FNomMailer;
    String FSuffixeMessageId;
    // Set only while EnvoyerTout runs.
    std::unique_ptr<TClientSmtp> FClientSmtp;
};

// The stored SMTP parameters (ParametresSmtp.h). When they are incomplete, the editor the
// window module installs lets the user complete them (they are then saved); without one, or
// when the user declines, raises EAbort(SParametresSmtpIncomplets).
void ObtenirParametresSmtp(TypeParametresSmtp& AParametres);
// The editor of ObtenirParametresSmtp: True when the user validated the parameters. Null
// removes it.
using TEditeurParametresSmtp = bool (*)(TypeParametresSmtp& AParametres);
void DefinirEditeurParametresSmtp(TEditeurParametresSmtp AEditeur);
