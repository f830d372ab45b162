#include "messaging/GestionProfilsMessagerie.h"

#include "declarations/ServiceBrv.h"
#include "foundation/crypto/Hexa.h"
#include "foundation/math/VqFactoryGUID.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/rtl/Format.h"
#include "host/ModeCommit.h"
#include "messaging/ParametresSmtp.h"
#include "transport/invocation/InfoServiceInvocable.h"

TLX_CLASS_IMPL(TGestionProfilsMessagerie)
TLX_CLASS_IMPL(TServiceProfilsMessagerie)

namespace {

constexpr int32_t VersionProfilsMessagerie = 2;

String TexteEnfantProfil(const TNoeudXML& AProfil, const char16_t* ANom) {
    const TNoeudXML enfant = AProfil.SelectSingleNode(ANom);
    return enfant ? enfant.Text() : String();
}

int64_t EntierProfil(const TNoeudXML& AProfil, const char16_t* ANom, int64_t AMax) {
    int64_t valeur;
    return TryStrToInt64(Trim(TexteEnfantProfil(AProfil, ANom)), valeur) && valeur >= 0 && valeur <= AMax ? valeur : 0;
}

bool BooleenProfil(const TNoeudXML& AProfil, const char16_t* ANom) {
    return SameText(Trim(TexteEnfantProfil(AProfil, ANom)), u"true");
}

void AjouterTexte(const TDocumentXML& ADocument, const TNoeudXML& AParent, const char16_t* ANom, const String& ATexte) {
    AParent.AppendChild(ADocument.CreateElement(ANom)).SetText(ATexte);
}

// The profile in the place of the one of its identifier, or last when there is none.
void Placer(TArrayProfilMessagerie& AProfils, TypeProfilMessagerie AProfil) {
    const auto existant = std::find_if(AProfils.begin(), AProfils.end(), [&](const TypeProfilMessagerie& e) {
        return e.Identifiant == AProfil.Identifiant;
    });
    if (existant != AProfils.end())
        *existant = std::move(AProfil);
    else
        AProfils.push_back(std::move(AProfil));
}

template <class T>
void LireTexteHexa(T& AValeur, const String& ATexte) {
    try {
        AValeur.DeChaineHexa(Trim(ATexte));
    } catch (const Exception&) {
        AValeur = T(); // a value that cannot be read has to be typed again
    }
}

} // namespace

// TGestionProfilsMessagerie ---------------------------------------------------------------------

TGestionProfilsMessagerie::TGestionProfilsMessagerie(IPersistanceParametresApplicatif* APersistance)
    : TObjetInterfacable(true), FPersistance(APersistance) {
    Charger();
}

TypeMotDePasseChiffre TGestionProfilsMessagerie::ConvertirMotDePasseVersion1(const String& ATexte) {
    TypeMotDePasseChiffre motDePasse;
    String clair;
    const String hexa = UpperCase(Trim(ATexte));
    TBytes octets(hexa.size() / 2);
    if (hexa.size() % 2 == 0 && TryHexaEnOctets(hexa, octets.data(), octets.size()))
        clair = DechiffrerMotDePasseAncien(octets);
    motDePasse.DeChaine(clair);
    return motDePasse;
}

void TGestionProfilsMessagerie::Charger() {
    FProfils.clear();
    if (!FPersistance) return;
    TNoeudXML section;
    int32_t version = 0;
    // Profiles of an older version's settings are copied into the current ones: that copy is
    // consulted only until the first settings file is saved.
    if (!ChercherSectionApplicative(FPersistance.get(), SSectionProfilsMessagerie, section, version) || !section)
        return;
    for (TNoeudXML noeud = section.FirstChild(); noeud; noeud = noeud.NextSibling()) {
        if (noeud.NodeType() != ntElement || noeud.NodeName() != u"PROFIL") continue;
        TypeProfilMessagerie profil;
        profil.Parametres = ParametresSmtpParDefaut();
        TypeParametresSmtp& p = profil.Parametres;
        profil.Identifiant = TexteEnfantProfil(noeud, u"IDENTIFIANTPROFIL");
        profil.Nom = TexteEnfantProfil(noeud, u"NOM");
        p.NomServeur = TexteEnfantProfil(noeud, u"NOMSERVEUR");
        p.PortIpServeur = uint16_t(EntierProfil(noeud, u"PORTIPSERVEUR", UINT16_MAX));
        p.AvecAuthentification = BooleenProfil(noeud, u"AVECAUTHENTIFICATION");
        if (version == 1) {
            p.Identifiant.DeChaine(TexteEnfantProfil(noeud, u"IDENTIFIANT"));
            p.Identifiant.FModeComparaison = 0;
            p.MotDePasse = ConvertirMotDePasseVersion1(TexteEnfantProfil(noeud, u"MOTDEPASSE"));
        } else {
            LireTexteHexa(p.Identifiant, TexteEnfantProfil(noeud, u"IDENTIFIANT"));
            LireTexteHexa(p.MotDePasse, TexteEnfantProfil(noeud, u"MOTDEPASSE"));
        }
        p.TLSImplicite = BooleenProfil(noeud, u"TLSIMPLICITE");
        p.IgnorerStartTls = BooleenProfil(noeud, u"IGNORERSTARTTLS");
        p.TimeOut = uint32_t(EntierProfil(noeud, u"TIMEOUT", UINT32_MAX));
        Placer(FProfils, std::move(profil));
    }
}

TArrayProfilMessagerie TGestionProfilsMessagerie::RecupererListe() {
    return FProfils;
}

void TGestionProfilsMessagerie::VerifierNomUnique(const String& ANom, const String& AIdentifiantExclu) const {
    for (const TypeProfilMessagerie& p : FProfils)
        if (AnsiSameText(p.Nom, ANom) && p.Identifiant != AIdentifiantExclu)
            throw Exception(Format(SProfilMessagerieExistant, ANom));
}

void TGestionProfilsMessagerie::AjouterProfil(const TypeProfilMessagerie& AProfil) {
    VerifierNomUnique(AProfil.Nom, String());
    TArrayProfilMessagerie anciens = FProfils;
    TypeProfilMessagerie copie = AProfil;
    copie.Identifiant = TVqFactoryGUID::CreateGUID();
    FProfils.push_back(std::move(copie));
    Enregistrer(std::move(anciens));
}

void TGestionProfilsMessagerie::ModifierProfil(const String& AIdentifiant, const TypeProfilMessagerie& AProfil) {
    VerifierNomUnique(AProfil.Nom, AIdentifiant);
    TArrayProfilMessagerie anciens = FProfils;
    TypeProfilMessagerie copie = AProfil;
    copie.Identifiant = AIdentifiant;
    Placer(FProfils, std::move(copie));
    Enregistrer(std::move(anciens));
}

void TGestionProfilsMessagerie::SupprimerProfil(const String& AIdentifiant) {
    TArrayProfilMessagerie anciens = FProfils;
    std::erase_if(FProfils, [&](const TypeProfilMessagerie& e) { return e.Identifiant == AIdentifiant; });
    Enregistrer(std::move(anciens));
}

void TGestionProfilsMessagerie::Enregistrer(TArrayProfilMessagerie AAnciens) {
    if (!FPersistance) return;
    try {
        TNoeudXML section;
        FPersistance->DonnerNoeud(SSectionProfilsMessagerie, VersionProfilsMessagerie, section, true);
        if (!section) throw Exception(SProfilsMessagerieNonEnregistres);
        const TDocumentXML document = section.OwnerDocument();
        for (const TypeProfilMessagerie& profil : FProfils) {
            const TypeParametresSmtp& p = profil.Parametres;
            const TNoeudXML noeud = section.AppendChild(document.CreateElement(u"PROFIL"));
            AjouterTexte(document, noeud, u"IDENTIFIANTPROFIL", profil.Identifiant);
            AjouterTexte(document, noeud, u"NOM", profil.Nom);
            AjouterTexte(document, noeud, u"NOMSERVEUR", p.NomServeur);
            AjouterTexte(document, noeud, u"PORTIPSERVEUR", UIntToStr(p.PortIpServeur));
            AjouterTexte(document, noeud, u"AVECAUTHENTIFICATION", p.AvecAuthentification ? u"true" : u"false");
            AjouterTexte(document, noeud, u"IDENTIFIANT", p.Identifiant.EnChaineHexa());
            AjouterTexte(document, noeud, u"MOTDEPASSE", p.MotDePasse.EnChaineHexa());
            AjouterTexte(document, noeud, u"TLSIMPLICITE", p.TLSImplicite ? u"true" : u"false");
            AjouterTexte(document, noeud, u"IGNORERSTARTTLS", p.IgnorerStartTls ? u"true" : u"false");
            AjouterTexte(document, noeud, u"TIMEOUT", UIntToStr(p.TimeOut));
        }
        if (!FPersistance->Enregistrer()) throw Exception(SProfilsMessagerieNonEnregistres);
    } catch (const Exception&) {
        // What is in memory stays what the file holds.
        FProfils = std::move(AAnciens);
        throw Exception(SProfilsMessagerieNonEnregistres);
    }
}

// TServiceProfilsMessagerie ---------------------------------------------------------------------

TServiceProfilsMessagerie::TServiceProfilsMessagerie(TListeProxiesServicesInvocables* AListe,
                                                     IGestionProfilsMessagerie* AGestion)
    : TServiceInvocable(AListe), FGestion(AGestion) {}

void TServiceProfilsMessagerie::DeclarerProxies() {
    // No base changes through it: exclusive mode holds none of its operations back.
    ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(IServiceProfilsMessagerie::Declaration()));
    EnregistrerProxy(CreerProxy(info.get(), false, -1).get());
}

TArrayProfilMessagerie TServiceProfilsMessagerie::RecupererListe() {
    return FGestion->RecupererListe();
}

void TServiceProfilsMessagerie::AjouterProfil(const TypeProfilMessagerie& AProfil) {
    FGestion->AjouterProfil(AProfil);
}

void TServiceProfilsMessagerie::ModifierProfil(const String& AIdentifiant, const TypeProfilMessagerie& AProfil) {
    FGestion->ModifierProfil(AIdentifiant, AProfil);
}

void TServiceProfilsMessagerie::SupprimerProfil(const String& AIdentifiant) {
    FGestion->SupprimerProfil(AIdentifiant);
}

ComPtr<IGestionProfilsMessagerie> ObtenirGestionProfilsMessagerie() {
    return ExtensionDe<IGestionProfilsMessagerie>();
}

ComPtr<IServiceProfilsMessagerie> ObtenirServiceProfilsMessagerie(IListeServicesInvocables* AListe) {
    ComPtr<IServiceProfilsMessagerie> service;
    GetServiceDeListe(AListe, service);
    return service;
}
