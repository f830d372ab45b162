#include "foundation/registry/Registre.h"

#include "foundation/crypto/Hexa.h"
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
TLX_CLASS_IMPL(TCleRegistre)
TLX_CLASS_IMPL(ERegistryException)

namespace {

constexpr const char16_t* RS_EchecOuvertureCle = u"Échec à l'ouverture de la clé de registre \"%s\". Erreur #%d";
constexpr const char16_t* RS_ValeurAbsente = u"Key \"%s\" not found in path \"%s\"";
constexpr const char16_t* RS_EchecCreationCle = u"CreateKey failed for path \"%s\"";
constexpr const char16_t* RS_EchecEcritureValeur = u"RegSetValueEx failed for path \"%s\" key \"%s\"";
constexpr const char16_t* RS_EchecOuvertureCleTexte = u"OpenKey failed for path \"%s\"";
constexpr const char16_t* RS_ValeurInvalide = u"Invalid data type for '%s'";
constexpr const char16_t* RS_EchecEcritureCle = u"Failed to set data for '%s'";
// The buffer a string value is read into, in bytes (UTF-16, with its terminating zero).
constexpr size_t TailleTamponValeur = 16383;

std::mutex g_verrou;
String g_dossier;
// One writer of a root's file at a time in the process: each write rereads and rewrites it.
std::mutex g_verrouEcriture;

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

// The root's document as its file holds it; null when there is no file or it does not load.
TDocumentXML DocumentLu(const String& AFichier) {
    TDocumentXML document = TDocumentXML::Creer();
    try {
        if (TFile::Exists(AFichier) && document.Load(AFichier)) return document;
    } catch (const Exception&) {
    }
    return {};
}

// The root's document to write into, its folder made private; null when either cannot be.
TDocumentXML DocumentAEcrire(const String& AFichier) {
    try {
        if (platform::EnsurePrivateFolder(CheminSysteme(DossierRegistre()))) return DocumentRacine(AFichier);
    } catch (const Exception&) {
    }
    return {};
}

// The value of the key element set to that kind and text, the element added when missing.
void PoserValeur(const TDocumentXML& ADocument, const TNoeudXML& ACle, const String& ANom,
                 const String& AType, const String& ATexte) {
    TNoeudXML valeur = Enfant(ACle, u"Valeur", ANom);
    if (!valeur) {
        valeur = ADocument.CreateElement(u"Valeur");
        valeur.SetAttribute(u"Nom", ANom);
        ACle.AppendChild(valeur);
    }
    valeur.SetAttribute(u"Type", AType);
    valeur.SetText(ATexte);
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
    std::lock_guard garde(g_verrouEcriture);
    const String fichier = FichierRacineRegistre(ARacine);
    const TDocumentXML document = DocumentAEcrire(fichier);
    if (!document) return Echec(Format(RS_EchecCreationCle, APath));
    PoserValeur(document, CreerCle(document, document.DocumentElement(), APath), ANom, u"REG_SZ", AValeur);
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
    const TDocumentXML document = DocumentLu(FichierRacineRegistre(ARacine));
    const TNoeudXML cle = document ? Cle(document.DocumentElement(), APath) : TNoeudXML();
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

// TCleRegistre ----------------------------------------------------------------------------------

bool TCleRegistre::Ouvrir(TypeRacineRegistre ARacine, const String& AChemin, bool ACreer) {
    FRacine = ARacine;
    FChemin = AChemin;
    FOuverte = false;
    FValeurs.clear();
    FSousCles.clear();
    FEcritures.clear();
    const TDocumentXML document = DocumentLu(FichierRacineRegistre(ARacine));
    const bool lu =
        document && document.DocumentElement() && document.DocumentElement().NodeName() == u"Registre";
    const TNoeudXML cle = lu ? Cle(document.DocumentElement(), AChemin) : TNoeudXML();
    if (cle) {
        for (TNoeudXML n = cle.FirstChild(); n; n = n.NextSibling()) {
            if (n.NodeType() != ntElement) continue;
            if (n.NodeName() == u"Valeur")
                FValeurs.push_back({n.GetAttribute(u"Nom"), n.GetAttribute(u"Type"), n.Text()});
            else if (n.NodeName() == u"Cle")
                FSousCles.push_back(n.GetAttribute(u"Nom"));
        }
    }
    FOuverte = bool(cle) || ACreer;
    return FOuverte;
}

bool TCleRegistre::Valeur(const String& ANom, String& AType, String& ATexte) const {
    // A value written and not yet saved reads as written.
    for (auto it = FEcritures.rbegin(); it != FEcritures.rend(); ++it)
        if (AnsiSameText(it->Nom, ANom)) {
            AType = it->Type;
            ATexte = it->Texte;
            return !AType.empty(); // an empty kind marks a removal
        }
    for (const TEcriture& v : FValeurs)
        if (AnsiSameText(v.Nom, ANom)) {
            AType = v.Type;
            ATexte = v.Texte;
            return true;
        }
    return false;
}

bool TCleRegistre::ValeurExiste(const String& ANom) const {
    String type, texte;
    return Valeur(ANom, type, texte);
}

std::vector<String> TCleRegistre::SousCles() const {
    return FSousCles;
}

String TCleRegistre::LireChaine(const String& ANom) const {
    String type, texte;
    if (!Valeur(ANom, type, texte)) return String();
    if (type != u"REG_SZ") throw ERegistryException(Format(RS_ValeurInvalide, ANom));
    return texte.substr(0, texte.find(u'\0'));
}

int32_t TCleRegistre::LireEntier(const String& ANom) const {
    String type, texte;
    int64_t nombre;
    if (!Valeur(ANom, type, texte) || type != u"REG_DWORD" || !TryStrToInt64(Trim(texte), nombre) || nombre < 0 ||
        nombre > int64_t(UINT32_MAX))
        throw ERegistryException(Format(RS_ValeurInvalide, ANom));
    return int32_t(uint32_t(nombre));
}

bool TCleRegistre::LireBooleen(const String& ANom) const {
    return LireEntier(ANom) != 0;
}

TBytes TCleRegistre::LireOctets(const String& ANom) const {
    String type, texte;
    if (!Valeur(ANom, type, texte) || type != u"REG_BINARY") throw ERegistryException(Format(RS_ValeurInvalide, ANom));
    const String hexa = Trim(texte);
    TBytes octets(hexa.size() / 2);
    if (hexa.size() % 2 != 0 || !TryHexaEnOctets(hexa, octets.data(), octets.size()))
        throw ERegistryException(Format(RS_ValeurInvalide, ANom));
    return octets;
}

void TCleRegistre::Garder(const String& ANom, const String& AType, const String& ATexte) {
    FEcritures.push_back({ANom, AType, ATexte});
}

void TCleRegistre::EcrireChaine(const String& ANom, const String& AValeur) {
    Garder(ANom, u"REG_SZ", AValeur);
}

void TCleRegistre::EcrireEntier(const String& ANom, int32_t AValeur) {
    Garder(ANom, u"REG_DWORD", UIntToStr(uint32_t(AValeur)));
}

void TCleRegistre::EcrireBooleen(const String& ANom, bool AValeur) {
    EcrireEntier(ANom, AValeur ? 1 : 0);
}

void TCleRegistre::EcrireOctets(const String& ANom, const TBytes& AValeur) {
    Garder(ANom, u"REG_BINARY", OctetsEnHexa(AValeur.data(), AValeur.size()));
}

void TCleRegistre::SupprimerValeur(const String& ANom) {
    Garder(ANom, String(), String());
}

void TCleRegistre::Enregistrer() {
    std::vector<TEcriture> ecritures;
    ecritures.swap(FEcritures);
    if (ecritures.empty() && !FOuverte) return;
    std::lock_guard garde(g_verrouEcriture);
    const String fichier = FichierRacineRegistre(FRacine);
    const TDocumentXML document = DocumentAEcrire(fichier);
    if (!document) throw ERegistryException(Format(RS_EchecCreationCle, FChemin));
    const TNoeudXML cle = CreerCle(document, document.DocumentElement(), FChemin);
    for (const TEcriture& e : ecritures) {
        if (!e.Type.empty())
            PoserValeur(document, cle, e.Nom, e.Type, e.Texte);
        else if (const TNoeudXML valeur = Enfant(cle, u"Valeur", e.Nom))
            cle.RemoveChild(valeur);
    }
    try {
        document.Save(fichier);
    } catch (const Exception&) {
        throw ERegistryException(Format(RS_EchecEcritureCle, FChemin));
    }
    // What was written now reads as the file holds it.
    for (const TEcriture& e : ecritures) {
        auto it = std::find_if(FValeurs.begin(), FValeurs.end(), [&](const TEcriture& v) { return AnsiSameText(v.Nom, e.Nom); });
        if (e.Type.empty()) {
            if (it != FValeurs.end()) FValeurs.erase(it);
        } else if (it == FValeurs.end())
            FValeurs.push_back(e);
        else
            *it = e;
    }
    FOuverte = true;
}
