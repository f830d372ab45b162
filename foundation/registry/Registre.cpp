#include "foundation/registry/Registre.h"

#include "foundation/files/File.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/rtl/Format.h"
#include "foundation/xml/DocumentXML.h"
#include "platform/KnownFolders.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>

TLX_CLASS_IMPL(TRegistre)

namespace {

constexpr const char16_t* RS_EchecOuvertureCle = u"Échec à l'ouverture de la clé de registre \"%s\". Erreur #%d";
constexpr const char16_t* RS_ValeurAbsente = u"Key \"%s\" not found in path \"%s\"";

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
