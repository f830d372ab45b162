#include "messaging/EnvoiCourriersHtml.h"

#include "foundation/crypto/Aleatoire.h"
#include "foundation/rtl/Format.h"
#include "foundation/serialisation/Erreur.h"
#include "host/ModeCommit.h"
#include "messaging/ClientSmtp.h"
#include "messaging/ParametresSmtp.h"
#include "platform/Reseau.h"

#include <algorithm>
#include <atomic>

TLX_CLASS_IMPL(TResultatEnvoiCourriersHtml)
TLX_CLASS_IMPL(TEnvoiCourriersHtml)

using namespace envoi_courriers_messages;

namespace {

constexpr const char16_t* CRLFEnvoi = u"\r\n";

std::atomic<TEditeurParametresSmtp> g_editeurParametresSmtp{nullptr};

// Eight random hexadecimal digits: two batches of the same second differ by them.
String AleaEnvoi() {
    uint8_t octets[4];
    OctetsAleatoires(octets, sizeof octets);
    static constexpr char Hexa[] = "0123456789abcdef";
    String r;
    for (const uint8_t o : octets) {
        r += char16_t(Hexa[o >> 4]);
        r += char16_t(Hexa[o & 15]);
    }
    return r;
}

// A plain text as HTML: &, < and > escaped, each line break (CR LF, CR or LF) a "<br>".
String TexteEnHtml(const String& ATexte) {
    String r;
    r.reserve(ATexte.size() + ATexte.size() / 8);
    for (size_t i = 0; i < ATexte.size(); ++i) {
        const char16_t c = ATexte[i];
        switch (c) {
        case u'&': r += u"&amp;"; break;
        case u'<': r += u"&lt;"; break;
        case u'>': r += u"&gt;"; break;
        case u'\r':
            if (i + 1 < ATexte.size() && ATexte[i + 1] == u'\n') ++i;
            [[fallthrough]];
        case u'\n': r += String(u"<br>") + CRLFEnvoi; break;
        default: r += c;
        }
    }
    return r;
}

// Why a mail was not sent: the recipients named as the SMTP client names them, then the cause.
String NonDelivre(const std::vector<String>& ADestinataires, const String& ACause) {
    String r;
    if (ADestinataires.size() == 1) {
        r = Format(SNonDelivreA, ADestinataires[0]);
    } else {
        r = SNonDelivreAPlusieurs;
        for (const String& d : ADestinataires) r += u"\r\n\t" + d;
    }
    return r + CRLFEnvoi + ACause;
}

// Who a mail was for when none of its recipients has an address (a family whose field is
// empty): the names its entries carry ("Léa Martin" of "\"Léa Martin\" <>"), so that the summary
// says who was not reached.
std::vector<String> NomsSansAdresse(const TCourrierHtml& ACourrier) {
    std::vector<String> noms;
    for (const TypeDestinataire genre : {TypeDestinataire::Direct, TypeDestinataire::EnCopie, TypeDestinataire::EnCopieCachee})
        for (const String& entree : ACourrier.Destinataires(genre)) {
            String nom = Trim(entree.substr(0, entree.find(u'<')));
            if (nom.size() >= 2 && nom.front() == u'"' && nom.back() == u'"')
                nom = ReplaceAll(ReplaceAll(nom.substr(1, nom.size() - 2), u"\\\"", u"\""), u"\\\\", u"\\");
            // Each parent once, though his field held several empty pieces.
            if (!nom.empty() && std::find(noms.begin(), noms.end(), nom) == noms.end()) noms.push_back(std::move(nom));
        }
    return noms;
}

} // namespace

// TResultatEnvoiCourriersHtml ------------------------------------------------------------------

void TResultatEnvoiCourriersHtml::GetLibelle(String& ALibelle) {
    const int32_t envoyes = FNombreEnvoyes;
    const int32_t refuses = FNombreEchecs;
    const int32_t total = envoyes + refuses;
    if (total == 0) {
        ALibelle = SAucunEnvoye;
    } else if (refuses == 0) {
        ALibelle = total == 1 ? String(SUnEnvoye) : Format(STousEnvoyes, total);
    } else if (envoyes == 0) {
        ALibelle = total == 1 ? String(SUnNonEnvoye) : Format(SAucunSur, total);
    } else {
        ALibelle = envoyes == 1 ? Format(SUnEnvoyeSur, total) : Format(SPlusieursEnvoyesSur, envoyes, total);
        ALibelle += CRLFEnvoi;
        ALibelle += refuses == 1 ? Format(SUnNonEnvoyeSur, total) : Format(SPlusieursNonEnvoyesSur, refuses, total);
    }
    // A mail that named nobody at all leaves no one to list.
    if (refuses == 0 || FDestinatairesEnEchec.Count() == 0) return;
    if (FDestinatairesEnEchec.Count() == 1) {
        ALibelle += CRLFEnvoi + Format(SDestinataireConcerne, FDestinatairesEnEchec.GetVal(0));
        return;
    }
    ALibelle += CRLFEnvoi;
    ALibelle += SDestinatairesConcernes;
    for (const String& d : FDestinatairesEnEchec) ALibelle += String(CRLFEnvoi) + u"\t" + d;
}

void TResultatEnvoiCourriersHtml::AjouterEchec(const String& AMessage, std::span<const String> ADestinataires) {
    ++FNombreEchecs;
    AjouterResultat(ComPtr<IResultat>(new TErreur(AMessage)).get());
    for (const String& d : ADestinataires) FDestinatairesEnEchec.Add(d);
}

// TEnvoiCourriersHtml --------------------------------------------------------------------------

TEnvoiCourriersHtml::TEnvoiCourriersHtml(const String& ANomGeneriqueProduit, const String& ANomProduitEtVersion)
    : FPartieVariable(FormatDateTime(u"yyyymmddhhnnss", Now()) + u"-" + AleaEnvoi()),
      FNomMailer(ANomProduitEtVersion) {
    // A Message-ID needs a domain: a machine whose name cannot be read uses a reserved one.
    String hote = FromUtf8(platform::NomHoteLocal());
    if (hote.empty()) hote = u"tlx.invalid";
    FSuffixeMessageId = u"." + ReplaceAll(ANomGeneriqueProduit, u" ", u"_") + u"@" + hote;
}

TEnvoiCourriersHtml::~TEnvoiCourriersHtml() = default;

String TEnvoiCourriersHtml::PartieSuivante() const {
    return FPartieVariable + IntToStr(int32_t(FCourriers.size()));
}

void TEnvoiCourriersHtml::Preparer(TCourrierHtml& ACourrier, const String& APartie) const {
    ACourrier.SetNomMailer(FNomMailer);
    ACourrier.SetIdentifiant(APartie + FSuffixeMessageId);
}

void TEnvoiCourriersHtml::Interrompre() {
    if (FClientSmtp) FClientSmtp->Interrompre();
}

void TEnvoiCourriersHtml::EnvoyerTout(const TypeParametresSmtp& AParametres, IAttenteRetourAsynchrone* AAttente,
                                      ComPtr<IResultat>& AResultat, TCustomTraceur* ATraceur) {
    if (FClientSmtp) throw Exception(SReentrance);
    ComPtr<TResultatEnvoiCourriersHtml> resultat(new TResultatEnvoiCourriersHtml);
    AResultat = resultat.get();
    if (FCourriers.empty()) {
        AResultat = ComPtr<IResultat>(new TErreur(SAucunCourrier));
        return;
    }
    // The batch is emptied and the client freed however the sending ends.
    struct TFinEnvoi {
        TEnvoiCourriersHtml* Envoi;
        ~TFinEnvoi() {
            Envoi->FClientSmtp.reset();
            Envoi->FCourriers.clear();
        }
    } fin{this};
    try {
        FClientSmtp = std::make_unique<TClientSmtp>(AParametres, AAttente, ATraceur);
        FClientSmtp->DebutSessionSmtp();
        EnvoyerCourriers(AParametres, *resultat);
        FClientSmtp->FinSessionSmtp();
    } catch (const Exception& e) {
        if (FClientSmtp) FClientSmtp->FinSessionSmtp();
        AResultat = ComPtr<IResultat>(new TErreur(e.Message()));
        AResultat->AjouterResultat(resultat.get());
    }
}

void TEnvoiCourriersHtml::EnvoyerCourriers(const TypeParametresSmtp& AParametres,
                                           TResultatEnvoiCourriersHtml& AResultat) {
    // One date for the whole batch.
    const String date = TCourrierHtml::GetDateRfc822();
    for (const auto& courrier : FCourriers) courrier->Finaliser(date);
    bool sessionRompue = false;
    for (const auto& courrier : FCourriers) {
        const std::vector<String> adresses = courrier->AdressesDestinataires();
        const std::vector<String> concernes = adresses.empty() ? NomsSansAdresse(*courrier) : adresses;
        if (sessionRompue) {
            AResultat.AjouterEchec(NonDelivre(concernes, SSessionRompue), concernes);
            continue;
        }
        // A mail that cannot be written (a header with a line break) is that mail's failure.
        try {
            FClientSmtp->Envoyer(courrier->EntetesEtContenu(AParametres), adresses);
            const auto& refuses = FClientSmtp->DestinatairesRefuses();
            if (refuses.empty()) {
                AResultat.CompterEnvoi();
            } else {
                // The mail reached the family's other addresses; those refused are its failure,
                // so that the summary neither says it was sent to all nor names those reached.
                std::vector<String> adressesRefusees;
                String motifs;
                for (const auto& r : refuses) {
                    adressesRefusees.push_back(r.Adresse);
                    if (motifs.find(r.Motif) == String::npos) motifs += r.Motif;
                }
                AResultat.AjouterEchec(NonDelivre(adressesRefusees, motifs), adressesRefusees);
            }
        } catch (const Exception& e) {
            // The client names the recipients it tried; a mail it could try for nobody is named here.
            AResultat.AjouterEchec(adresses.empty() && !concernes.empty() ? NonDelivre(concernes, e.Message())
                                                                          : e.Message(),
                                   concernes);
            sessionRompue = FClientSmtp->SessionRompue();
            continue;
        }
        if (!AParametres.ConserverUneCopie) continue;
        try {
            courrier->CreerCopieDeSauvegarde(AParametres.AdresseDesCopies);
            FClientSmtp->Envoyer(courrier->EntetesEtContenu(AParametres), courrier->AdressesDestinataires());
        } catch (const Exception&) {
            // The copy's failure is not the mail's; a broken session still ends the batch.
            sessionRompue = FClientSmtp->SessionRompue();
        }
    }
}

void TEnvoiCourriersHtml::EnvoyerTout(ComPtr<IResultat>& AResultat) {
    TypeParametresSmtp parametres;
    ObtenirParametresSmtp(parametres);
    const ComPtr<IAttenteRetourAsynchrone> attente = CreerAttenteRetourAsynchrone();
    EnvoyerTout(parametres, attente.get(), AResultat, nullptr);
}

bool TEnvoiCourriersHtml::EnvoyerUnEMailIsole(const String& ANomGeneriqueProduit, const String& ANomProduitEtVersion,
                                              const String& ADestinataire, const String& AObjet, const String& ACorps,
                                              const TypeParametresSmtp& AParametres,
                                              IAttenteRetourAsynchrone* AAttente, TCustomTraceur* ATraceur) {
    try {
        TEnvoiCourriersHtml envoi(ANomGeneriqueProduit, ANomProduitEtVersion);
        TCourrierHtml* courrier = envoi.Ajouter<TCourrierHtml>();
        courrier->AjouterDestinataire(u"<" + ADestinataire + u">", TypeDestinataire::Direct);
        courrier->SetTitre(AObjet);
        courrier->SetContenuHtml(TCourrierHtml::DebutHTML(AObjet) + TexteEnHtml(ACorps) + CRLFEnvoi +
                                 TCourrierHtml::FinHTML());
        ComPtr<IResultat> resultat;
        envoi.EnvoyerTout(AParametres, AAttente, resultat, ATraceur);
        return resultat && !resultat->EstErreur();
    } catch (...) {
        // Whatever went wrong, the caller only learns that the mail did not go.
        return false;
    }
}

// The stored parameters -------------------------------------------------------------------------

void DefinirEditeurParametresSmtp(TEditeurParametresSmtp AEditeur) {
    g_editeurParametresSmtp = AEditeur;
}

void ObtenirParametresSmtp(TypeParametresSmtp& AParametres) {
    ChargerParametresSmtp(AParametres);
    if (!AParametres.SontIncomplets()) return;
    const TEditeurParametresSmtp editeur = g_editeurParametresSmtp;
    if (!editeur || !editeur(AParametres)) throw EAbort(SParametresSmtpIncomplets);
    EnregistrerParametresSmtp(AParametres);
}
