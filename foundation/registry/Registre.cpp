#include "foundation/registry/Registre.h"

#include "foundation/files/File.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/rtl/Format.h"
#include "foundation/xml/DocumentXML.h"
#include "platform/FileSystem.h"
#include "platform/KnownFolders.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>

TLX_CLASS_IMPL(TRegistre)

namespace {

constexpr const char16_t* RS_EchecOuvertureCle = u"Échec à l'ouverture de la clé de registre \"%s\". Erreur #%d";
constexpr const char16_t* RS_ValeurAbsente = u"Key \"%s\" not found in path \"%s\"";
constexpr const char16_t* RS_EchecCreationCle = u"CreateKey failed for path \"%s\"";
constexpr const char16_t* RS_EchecEcritureValeur = u"RegSetValueEx failed for path \"%s\" key \"%s\"";
constexpr const char16_t* RS_EchecOuvertureCleTexte = u"OpenKey failed for path \"%s\"";
// The buffer a string value is read into, in bytes (UTF-16, with its terminating zero).
constexpr size_t TailleTamponValeur = 16383;

std::mutex g_verrou;
String g_dossier;

String Variable(const char* ANom) {
    const char* valeur = std::getenv(ANom);
    return valeur && *valeur ? CheminDeSysteme(valeur) : String();
}

String DossierParDefaut() {
    if (String d = Variable("TLX_REGISTRY_DIR"); !d.empty()) return d;
    return IncludeTrailingPathDelimiter(CheminDeSysteme(platform::ConfigurationFolder())) + u"Veltrane";
}

// The child element of ANoeud named ANom (without regard to case) of the kind AElement.
TNoeudXML Enfant(const TNoeudXML& ANoeud, StringView AElement, StringView ANom) {
    for (TNoeudXML n = ANoeud.FirstChild(); n; n = n.NextSibling())
        if (n.NodeType() == ntElement && n.NodeName() == AElement && AnsiSameText(n.GetAttribute(u"Nom"), ANom))
            return n;
    return {};
}

// The element of the key path; null when a part is missing.
TNoeudXML Cle(const TNoeudXML& ARacine, StringView AChemin) {
    TNoeudXML noeud = ARacine;
    size_t debut = 0;
    while (noeud && debut <= AChemin.size()) {
        const size_t fin = std::min(AChemin.find(u'\\', debut), AChemin.size());
        if (fin > debut) noeud = Enfant(noeud, u"Cle", AChemin.substr(debut, fin - debut));
        debut = fin + 1;
    }
    return noeud;
}

// The element of the key path under ARacine, the missing parts created.
TNoeudXML CreerCle(const TDocumentXML& ADocument, const TNoeudXML& ARacine, StringView AChemin) {
    TNoeudXML noeud = ARacine;
    size_t debut = 0;
    while (debut <= AChemin.size()) {
        const size_t fin = std::min(AChemin.find(u'\\', debut), AChemin.size());
        if (fin > debut) {
            const String nom(AChemin.substr(debut, fin - debut));
            TNoeudXML enfant = Enfant(noeud, u"Cle", nom);
            if (!enfant) {
                enfant = ADocument.CreateElement(u"Cle");
                enfant.SetAttribute(u"Nom", nom);
                noeud.AppendChild(enfant);
            }
            noeud = enfant;
        }
        debut = fin + 1;
    }
    return noeud;
}

// The root's document: the file's, or a new one when there is no file; null when the file
// exists but does not hold a store.
TDocumentXML DocumentRacine(const String& AFichier) {
    TDocumentXML document = TDocumentXML::Creer();
    if (!TFile::Exists(AFichier)) {
        document.SetDeclaration(u"1.0", u"UTF-8");
        document.SetDocumentElement(document.CreateElement(u"Registre"));
        return document;
    }
    if (!document.Load(AFichier) || !document.DocumentElement() || document.DocumentElement().NodeName() != u"Registre")
        return {};
    return document;
}

bool LireDWord(const TNoeudXML& AValeur, uint32_t& ANombre) {
    if (AValeur.GetAttribute(u"Type") != u"REG_DWORD") return false;
    const String texte = Trim(AValeur.Text());
    int64_t nombre;
    if (!TryStrToInt64(texte, nombre) || nombre < 0 || nombre > int64_t(UINT32_MAX)) return false;
    ANombre = uint32_t(nombre);
    return true;
}

} // namespace

String DossierRegistre() {
    std::lock_guard garde(g_verrou);
    return g_dossier.empty() ? DossierParDefaut() : g_dossier;
}

void DefinirDossierRegistre(const String& ADossier) {
    std::lock_guard garde(g_verrou);
    g_dossier = ADossier;
}

String FichierRacineRegistre(TypeRacineRegistre ARacine) {
    return IncludeTrailingPathDelimiter(DossierRegistre()) +
           (ARacine == rrLocalMachine ? u"HKEY_LOCAL_MACHINE.xml" : u"HKEY_CURRENT_USER.xml");
}

void TRegistre::Echec(String AMessage) {
    fWasError = true;
    fErrorMessage = std::move(AMessage);
}

void TRegistre::EcrireClef(const String& APath, const String& ANom, const String& AValeur) {
    Ecrire(rrLocalMachine, APath, ANom, AValeur);
}

void TRegistre::EcrireUserClef(const String& APath, const String& ANom, const String& AValeur) {
    Ecrire(rrCurrentUser, APath, ANom, AValeur);
}

void TRegistre::LireClef(const String& APath, const String& ANom, String& AValeur) {
    Lire(rrLocalMachine, APath, ANom, AValeur);
}

void TRegistre::LireUserClef(const String& APath, const String& ANom, String& AValeur) {
    Lire(rrCurrentUser, APath, ANom, AValeur);
}

void TRegistre::Ecrire(TypeRacineRegistre ARacine, const String& APath, const String& ANom, const String& AValeur) {
    fWasError = false;
    fErrorMessage.clear();
    // One writer at a time in the process: each write rereads and rewrites the whole root.
    static std::mutex verrouEcriture;
    std::lock_guard garde(verrouEcriture);
    const String fichier = FichierRacineRegistre(ARacine);
    TDocumentXML document;
    try {
        if (platform::EnsurePrivateFolder(CheminSysteme(DossierRegistre()))) document = DocumentRacine(fichier);
    } catch (const Exception&) {
        document = {};
    }
    if (!document) return Echec(Format(RS_EchecCreationCle, APath));
    const TNoeudXML cle = CreerCle(document, document.DocumentElement(), APath);
    TNoeudXML valeur = Enfant(cle, u"Valeur", ANom);
    if (!valeur) {
        valeur = document.CreateElement(u"Valeur");
        valeur.SetAttribute(u"Nom", ANom);
        cle.AppendChild(valeur);
    }
    valeur.SetAttribute(u"Type", u"REG_SZ");
    valeur.SetText(AValeur);
    try {
        document.Save(fichier);
    } catch (const Exception&) {
        Echec(Format(RS_EchecEcritureValeur, APath, ANom));
    }
}

void TRegistre::Lire(TypeRacineRegistre ARacine, const String& APath, const String& ANom, String& AValeur) {
    AValeur.clear();
    fWasError = false;
    fErrorMessage.clear();
    const String fichier = FichierRacineRegistre(ARacine);
    TDocumentXML document = TDocumentXML::Creer();
    bool lu = false;
    try {
        lu = TFile::Exists(fichier) && document.Load(fichier);
    } catch (const Exception&) {
        lu = false;
    }
    const TNoeudXML cle = lu ? Cle(document.DocumentElement(), APath) : TNoeudXML();
    if (!cle) return Echec(Format(RS_EchecOuvertureCleTexte, APath));
    const TNoeudXML valeur = Enfant(cle, u"Valeur", ANom);
    const String texte = valeur ? valeur.Text() : String();
    if (!valeur || valeur.GetAttribute(u"Type") != u"REG_SZ" || (texte.size() + 1) * 2 > TailleTamponValeur)
        return Echec(Format(RS_ValeurAbsente, ANom, APath));
    AValeur = texte.substr(0, texte.find(u'\0'));
}

int32_t TRegistre::LireEntier(const String& ANom, int32_t ADefaut, int32_t) {
    fWasError = false;
    fErrorMessage.clear();
    const String fichier = FichierRacineRegistre(rrLocalMachine);
    const TDocumentXML document = TDocumentXML::Creer();
    const bool lu = TFile::Exists(fichier) && document.Load(fichier);
    const int32_t code = lu || !TFile::Exists(fichier) ? ERROR_FILE_NOT_FOUND : ERROR_BADDB;
    const TNoeudXML cle = lu ? Cle(document.DocumentElement(), Racine) : TNoeudXML();
    if (!cle) {
        fWasError = true;
        fErrorMessage = Format(RS_EchecOuvertureCle, Racine, code);
        return ADefaut;
    }
    uint32_t valeur;
    const TNoeudXML noeud = Enfant(cle, u"Valeur", ANom);
    if (!noeud || !LireDWord(noeud, valeur)) {
        fWasError = true;
        fErrorMessage = Format(RS_ValeurAbsente, ANom, Racine);
        return ADefaut;
    }
    return int32_t(valeur);
}
